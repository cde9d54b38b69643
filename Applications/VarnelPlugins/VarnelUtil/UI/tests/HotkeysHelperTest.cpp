/*
 * Checks how HotkeysHelper builds its table from the defaults and the user's JSON file and writes
 * changes back, and how HotkeyManager passes the table on to editors and actions. Making a helper
 * reads the file and hands the table to the manager. Edits go straight into the groups returned by
 * hotkeysMap and reach the disk only through saveHotkeys. The fixture removes the user's hotkey
 * folder before and after its tests, so a file is there only when a test has put it there.
 */
#include <VarnelUtil/UI/Hotkey/HotkeyManager.h>
#include <VarnelUtil/UI/Hotkey/HotkeysHelper.h>

#include <AppTools/AbstractParser.h>
#include <AppTools/HotkeyActionHandler.h>
#include <AppTools/Tags.h>
#include <TestSupport/LogCapture.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>

#include <sys/stat.h>

namespace Zantro::Varnel {
namespace {

// A QObject, so the manager, which outlives every test, lets go of it when it is destroyed.
struct RecordingEditor : QObject, App::IHotkeyEditor
{
    void setHotkeyMap(const App::HotkeyMap& m) override
    {
        map = m;
        ++calls;
    }
    App::HotkeyMap map;
    int calls = 0;
};

class HotkeysHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before the path is asked for: test mode moves Qt's standard locations away
        // from the user's real settings, and the folder found there is deleted next.
        QStandardPaths::setTestModeEnabled(true);
        userPath = HotkeysHelper::UserHotkeysPath();
        QDir(QFileInfo(userPath).absolutePath()).removeRecursively();
    }
    void TearDown() override { QDir(QFileInfo(userPath).absolutePath()).removeRecursively(); }

    std::unique_ptr<HotkeysHelper> Make(std::vector<std::string> plugins = {"VarnelCopyPaste"})
    {
        // The parser and the owner are members of the fixture, so they outlive a helper held by a
        // test.
        return std::make_unique<HotkeysHelper>(parser, plugins, &owner);
    }

    void WriteUserFile(const QByteArray& text)
    {
        // SetUp has removed the folder, and QFile creates a file but not the folders above it.
        QDir().mkpath(QFileInfo(userPath).absolutePath());
        QFile file(userPath);
        // A failed ASSERT returns from this function only; the test is marked as failed but goes
        // on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Gives the text of one sequence, with index 0 for the primary and 1 for the secondary. An
    // absent group gives "<missing>", but an absent name or index gives the text of a default-made
    // KeySequence, so an empty result does not prove that the hotkey exists.
    static QString Text(const HotkeysHelper::Groups& groups, const std::string& group, const QString& name, int index)
    {
        for (const auto& g : groups)
            if (g.first == group)
                return g.second.value(name).value(index).toString();
        return QStringLiteral("<missing>");
    }

    QObject owner;
    App::AbstractParser parser;
    QString userPath;
};

TEST_F(HotkeysHelperTest, DefaultsFilteredByPluginWithEditableFlagsAndAGroupNamedAgainReplaced)
{
    auto helper = Make();
    auto& groups = helper->hotkeysMap();
    ASSERT_EQ(2u, groups.size()); // "Brush size" only exists for the retouch plug-in
    EXPECT_EQ("File actions", groups[0].first);
    EXPECT_FALSE(groups[0].second.contains("obsolete")) << "the later group of the same name replaces it";
    EXPECT_EQ("Image actions", groups[1].first);
    // The order is asked for by the position of the group: 0 is "File actions", 1 is "Image
    // actions".
    EXPECT_EQ((std::list<QString>{"open", "save", "undo", "print"}), helper->hotkeysOrder(0));
    EXPECT_EQ((std::list<QString>{"compareOverlay", "paste", "cut"}), helper->hotkeysOrder(1));

    struct Case
    {
        const char* name;
        const char* primary;
        const char* secondary;
        bool primaryEditable;
        bool secondaryEditable;
    };
    for (const Case& c : {Case{"open", "Ctrl+O", "", true, true}, Case{"undo", "Ctrl+Z", "Alt+Backspace", true, true},
                          Case{"print", "Ctrl+P", "", true, true}, Case{"compareOverlay", "B", "", false, false},
                          Case{"paste", "Ctrl+V", "Shift+Ins", false, true}, Case{"cut", "Ctrl+X", "", true, false}}) {
        // The first three names are in group 0, the others in group 1. The std::string matters,
        // since == on two char pointers would compare addresses and not text.
        const auto& map =
            groups[c.name == std::string("open") || c.name == std::string("undo") || c.name == std::string("print") ? 0
                                                                                                                    : 1]
                .second;
        const QList<KeySequence> values = map.value(c.name);
        // Each hotkey holds two values even when it has no secondary, which is then an empty
        // sequence.
        ASSERT_EQ(2, values.size()) << c.name;
        EXPECT_EQ(c.primary, values[0].toString()) << c.name;
        EXPECT_EQ(c.secondary, values[1].toString()) << c.name;
        // There is no user file here, so the current text and the default are the same.
        EXPECT_EQ(c.primary, values[0].Default()) << c.name;
        EXPECT_EQ(c.primaryEditable, values[0].Editable()) << c.name;
        EXPECT_EQ(c.secondaryEditable, values[1].Editable()) << c.name;
    }
}

TEST_F(HotkeysHelperTest, UserFileRoundTrips)
{
    {
        auto helper = Make();
        auto& groups = helper->hotkeysMap();
        // Assigning through the table changes the text only; the entry keeps its own default and
        // editable flag.
        groups[0].second["save"][0] = KeySequence("Ctrl+Shift+W");
        groups[1].second["compareOverlay"][0] = KeySequence("Ctrl+B"); // fixed: not kept on reload
        helper->saveHotkeys();
    }
    {
        // The first helper is gone by now, so the new one can know the change only from the file.
        auto helper = Make();
        EXPECT_EQ("Ctrl+Shift+W", Text(helper->hotkeysMap(), "File actions", "save", 0));
        EXPECT_EQ("B", Text(helper->hotkeysMap(), "Image actions", "compareOverlay", 0));
        EXPECT_EQ("Ctrl+O", Text(helper->hotkeysMap(), "File actions", "open", 0));
    }

    // Replaces the file saved above, so "save" is back at its default Ctrl+S. Names and fields
    // that the new text leaves out keep their defaults as well.
    WriteUserFile(R"({"config": {"schemaVersion": 0, "HotkeyGroups": [
        {"Group": "File actions", "Sequences": [
            {"name": "open", "primary": "Ctrl+Shift+O", "secondary": "F3"}]},
        {"Group": "Image actions", "Sequences": [{"name": "cut", "primary": "Ctrl+K"}]}]}})");
    auto helper = Make();
    EXPECT_EQ("Ctrl+Shift+O", Text(helper->hotkeysMap(), "File actions", "open", 0));
    EXPECT_EQ("F3", Text(helper->hotkeysMap(), "File actions", "open", 1));
    EXPECT_EQ("Ctrl+K", Text(helper->hotkeysMap(), "Image actions", "cut", 0));
    EXPECT_EQ("Ctrl+S", Text(helper->hotkeysMap(), "File actions", "save", 0));
    EXPECT_EQ("", Text(helper->hotkeysMap(), "File actions", "save", 1));
}

// The file is read group by group: a group that names a hotkey or group the defaults do not
// define ends the reading without a word, and the groups before it stay applied. A key text Qt
// would read as another shortcut is passed over, with a warning.
TEST_F(HotkeysHelperTest, AUserFileIsMergedUpToItsFirstUnknownHotkey)
{
    // The start of each file below: one valid group that must apply whatever follows. The JSON is
    // left open here, and laterGroups closes it.
    const char* firstGroup = R"({"config": {"schemaVersion": 0, "HotkeyGroups": [
        {"Group": "File actions", "Sequences": [{"name": "open", "primary": "Ctrl+Shift+O"}]},
        )";
    // A group is taken whole or not at all when it names an unknown hotkey: in the second row
    // "cut" stays at Ctrl+X although it comes before "gone". A bad key text costs only itself, so
    // in the garbage row "paste" still gets F4. Key text in other case is accepted and comes out
    // in Qt's spelling, "ctrl+k" as Ctrl+K.
    const struct
    {
        const char* name;
        const char* laterGroups;
        const char* cut;
        const char* pasteSecondary;
        bool warned;
    } cases[] = {
        {"a later group without sequences", R"({"Group": "Image actions"}]}})", "Ctrl+X", "Shift+Ins", true},
        {"an unknown name after a known one",
         R"({"Group": "Image actions", "Sequences": [{"name": "cut", "primary": "Ctrl+K"},
            {"name": "gone", "primary": "Ctrl+G"}]}]}})",
         "Ctrl+X", "Shift+Ins", false},
        {"an unknown group", R"({"Group": "No such group", "Sequences": [{"name": "cut", "primary": "Ctrl+1"}]},
            {"Group": "Image actions", "Sequences": [{"name": "cut", "primary": "Ctrl+K"}]}]}})",
         "Ctrl+X", "Shift+Ins", false},
        {"garbage key text",
         R"({"Group": "Image actions", "Sequences": [{"name": "cut", "primary": "x,,y+"},
            {"name": "paste", "primary": "Ctrl+1", "secondary": "F4"}]}]}})",
         "Ctrl+X", "F4", true},
        {"key text in other case",
         R"({"Group": "Image actions", "Sequences": [{"name": "cut", "primary": "ctrl+k"}]}]}})", "Ctrl+K", "Shift+Ins",
         false},
        {"a group that is no object", R"(7]}})", "Ctrl+X", "Shift+Ins", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteUserFile(QByteArray(firstGroup) + c.laterGroups);
        // Started before the helper is made, because the file is read, and the warnings are
        // written, while it is made.
        Testing::LogCapture log;
        auto helper = Make();
        EXPECT_EQ("Ctrl+Shift+O", Text(helper->hotkeysMap(), "File actions", "open", 0));
        EXPECT_EQ(c.cut, Text(helper->hotkeysMap(), "Image actions", "cut", 0));
        // The garbage row asks for Ctrl+1 here. A sequence that is not editable passes over the
        // user's text without ending the group.
        EXPECT_EQ("Ctrl+V", Text(helper->hotkeysMap(), "Image actions", "paste", 0)) << "a fixed sequence";
        EXPECT_EQ(c.pasteSecondary, Text(helper->hotkeysMap(), "Image actions", "paste", 1));
        EXPECT_EQ(!log.Lines(google::GLOG_WARNING).empty(), c.warned);
    }
}

// The hotkey file is written only when the table differs from what the file holds: a file that
// could not be read (damaged, or far beyond what a hotkey file takes, which is refused unread
// with its size in the warning) stays as it is until the user saves a change, and then it is
// replaced by the whole table. Nothing is copied aside.
TEST_F(HotkeysHelperTest, AnUnreadUserFileIsReplacedOnlyByASaveThatChangesTheTable)
{
    // Correct by itself, so when it is padded with 2 << 20 spaces, 2097152 bytes, only the size
    // can be the reason for refusing it. The 1048576 expected in that warning is the limit.
    const QByteArray valid = R"({"config": {"schemaVersion": 0, "HotkeyGroups": [
        {"Group": "File actions", "Sequences": [{"name": "open", "primary": "Ctrl+Shift+O"}]}]}})";
    const struct
    {
        const char* name;
        QByteArray content;
        const char* warning;
    } cases[] = {
        {"damaged", "{\"config\": {\"HotkeyGroups\": [ not json", "malformed JSON"},
        {"beyond the size cap", valid + QByteArray(2 << 20, ' '), "1048576"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteUserFile(c.content);
        Testing::LogCapture log;
        auto helper = Make();
        EXPECT_EQ("Ctrl+O", Text(helper->hotkeysMap(), "File actions", "open", 0));
        const std::vector<std::string> warnings = log.Lines(google::GLOG_WARNING);
        ASSERT_FALSE(warnings.empty());
        EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];

        // The table is still as it was loaded, so this save must leave the unread file byte for
        // byte as it is.
        helper->saveHotkeys();
        QFile file(userPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both contents on a failure, and
        // one of them exceeds two megabytes.
        EXPECT_TRUE(file.readAll() == c.content) << "an unchanged table was written";
        // The same QFile is opened again after the next save, and open fails on a file that is
        // already open.
        file.close();

        helper->hotkeysMap()[0].second["save"][0] = KeySequence("Ctrl+Shift+W");
        helper->saveHotkeys();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonObject config = QJsonDocument::fromJson(file.readAll()).object().value("config").toObject();
        const QJsonArray savedGroups = config.value("HotkeyGroups").toArray();
        // Only one entry was changed, yet both groups are in the file.
        ASSERT_EQ(2, savedGroups.size());
        const QJsonObject entry = savedGroups[0].toObject().value("Sequences").toArray()[0].toObject();
        EXPECT_TRUE(entry.contains("primary"));
        EXPECT_TRUE(entry.contains("secondary"));
        // The editable flag stays out of the user's file, so the file cannot free a fixed
        // sequence.
        EXPECT_FALSE(entry.contains("editable"));
        // With QDir::Hidden the listing would also show a temporary or backup file whose name
        // starts with a dot.
        EXPECT_EQ(QDir(QFileInfo(userPath).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"UsersHotkeys.json"});
    }
    // The same file within the cap applies.
    WriteUserFile(valid);
    // The temporary helper lives to the end of the whole expression, long enough for Text to copy
    // the string out of its table.
    EXPECT_EQ("Ctrl+Shift+O", Text(Make()->hotkeysMap(), "File actions", "open", 0));
}

// A FIFO at the user's path, or a link to one, is neither read nor written (opening it would block
// the window), whether the user changed the table or not. A link is followed as for every settings
// file, to a regular file anywhere, whose content is read and replaced in place.
TEST_F(HotkeysHelperTest, OnlyARegularFileIsReadOrWritten)
{
    const QString folder = QFileInfo(userPath).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QTemporaryDir outside;
    const QString fifo = outside.filePath("fifo");
    // A C function needs the path in the encoding of the file system, which encodeName gives.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct
    {
        const char* name;
        std::function<void()> place;
    } places[] = {
        {"a FIFO",
         [&] {
             ASSERT_EQ(::mkfifo(QFile::encodeName(userPath).constData(), 0600), 0);
         }},
        {"a link to a FIFO",
         [&] {
             ASSERT_TRUE(QFile::link(fifo, userPath));
         }},
    };
    for (const auto& place : places) {
        for (const bool changed : {false, true}) {
            SCOPED_TRACE(std::string(place.name) + (changed ? ", table changed" : ", table unchanged"));
            // mkfifo and link both fail on a path that is taken, and the round before has left its
            // FIFO or link there. Removing a link leaves its target alone, so the outside FIFO
            // serves both rounds.
            QFile::remove(userPath);
            place.place();
            Testing::LogCapture log;
            auto helper = Make();
            // Getting here at all is part of the check: a blocking open of a FIFO for reading
            // waits until a writer comes.
            EXPECT_EQ("Ctrl+O", Text(helper->hotkeysMap(), "File actions", "open", 0));
            if (changed)
                helper->hotkeysMap()[0].second["open"][0] = KeySequence("F2");
            // Apart, so that an open that blocks fails the case; a writer then lets it go.
            auto saved = std::async(std::launch::async, [&helper] { helper->saveHotkeys(); });
            if (saved.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
                ADD_FAILURE() << "the save opened " << place.name;
                QFile(userPath).open(QIODevice::WriteOnly);
            }
            // The thread uses the helper by reference, so it has to finish before the helper goes
            // at the end of the round.
            saved.get();
            // isFile follows links and is true only for a regular file, so it would reveal a FIFO
            // that the save had replaced by a file of its own.
            EXPECT_FALSE(QFileInfo(userPath).isFile());
            // An unchanged table gives no reason to write, so only a changed one meets the
            // refusal, which is logged as an error.
            EXPECT_EQ(!log.Errors().empty(), changed);
            EXPECT_FALSE(QFileInfo::exists(userPath + ".bak"));
        }
    }

    const QString target = outside.filePath("hotkeys.json");
    {
        // The end of this block closes the file and so flushes the text before a helper reads it.
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"config": {"schemaVersion": 0, "HotkeyGroups": [
            {"Group": "File actions", "Sequences": [{"name": "open", "primary": "Ctrl+Shift+O"}]}]}})");
    }
    QFile::remove(userPath);
    ASSERT_TRUE(QFile::link(target, userPath));
    auto helper = Make();
    EXPECT_EQ("Ctrl+Shift+O", Text(helper->hotkeysMap(), "File actions", "open", 0));
    helper->hotkeysMap()[0].second["save"][0] = KeySequence("Ctrl+Shift+W");
    helper->saveHotkeys();
    // The path must still be a link: a save that renamed a new file over it would have replaced
    // the link and left the target with the old content.
    EXPECT_TRUE(QFileInfo(userPath).isSymLink());
    EXPECT_EQ("Ctrl+Shift+W", Text(Make()->hotkeysMap(), "File actions", "save", 0));
}

TEST_F(HotkeysHelperTest, SavingLogsAFolderThatCannotBeMade)
{
    auto helper = Make();
    // A file where the folder should be.
    const QString folder = QFileInfo(userPath).absolutePath();
    // Creates only the folder above, so that the name of the hotkey folder itself is free for the
    // blocking file.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Needed for the test to mean anything, since an unchanged table is not written and would log
    // no error.
    helper->hotkeysMap()[0].second["save"][0] = KeySequence("Ctrl+Shift+W");
    Testing::LogCapture log;
    helper->saveHotkeys();
    EXPECT_FALSE(log.Errors().empty());
    // TearDown removes a folder and its content, not a plain file of that name, which would stay
    // and block later tests.
    QFile::remove(folder);
}

TEST_F(HotkeysHelperTest, ManagerPushesTheTableAndKeepsOldNames)
{
    RecordingEditor early;
    // Added while no helper of this test exists, so the defaults can reach it only by being pushed
    // when the helper is made. The late editor comes after that and must get the current table as
    // it is added.
    HotkeyManager::get().addHandler(&early);
    auto helper = Make();
    EXPECT_EQ(QKeySequence("Ctrl+O"), early.map.value("open").value(0));
    EXPECT_EQ(QKeySequence("Ctrl+P"), early.map.value("print").value(0));

    RecordingEditor late;
    HotkeyManager::get().addHandler(&late);
    EXPECT_EQ(early.map, late.map);

    // Names "open" alone. "print" has to keep Ctrl+P, so an update is merged into the manager's
    // table and does not replace it.
    HotkeyManager::get().updateHotkeys({{"open", {KeySequence("F2"), KeySequence()}}});
    EXPECT_EQ(QKeySequence("F2"), late.map.value("open").value(0));
    EXPECT_EQ(QKeySequence("Ctrl+P"), late.map.value("print").value(0));
}

// The actions' handler is the parent's: it follows the table while the parent lives and goes with it.
TEST_F(HotkeysHelperTest, ParsedActionsFollowTheTableWhileTheirParentLives)
{
    // Puts the defaults back into the manager, whose table may still hold what another test set,
    // so "print" starts at Ctrl+P.
    auto helper = Make();
    QAction action;
    // The property holds the name under which the action's shortcut is looked up in the table.
    action.setProperty(App::Tags::HOTKEY, "print");
    QPointer<App::HotkeyActionHandler> handler;
    {
        QObject parent;
        ParseHotkeyActions({&action}, &parent);
        EXPECT_EQ(QKeySequence("Ctrl+P"), action.shortcut());
        // Found among the parent's children, so the handler is destroyed with the parent at the
        // end of this block, while the action, declared outside, lives on.
        handler = parent.findChild<App::HotkeyActionHandler*>();
        ASSERT_TRUE(handler);
        HotkeyManager::get().updateHotkeys({{"print", {KeySequence("F2"), KeySequence()}}});
        EXPECT_EQ(QKeySequence("F2"), action.shortcut());
    }
    EXPECT_FALSE(handler);
    HotkeyManager::get().updateHotkeys({{"print", {KeySequence("F3"), KeySequence()}}});
    // The action keeps the last shortcut it was given; F3 came when no handler was left to pass it
    // on.
    EXPECT_EQ(QKeySequence("F2"), action.shortcut());
}

TEST(KeySequenceTest, AssignmentKeepsDefaultAndFlagAndResetRestores)
{
    KeySequence value("Ctrl+S", "Ctrl+S");
    // Only the text is taken over. The default that comes with the new value is dropped, so Reset
    // goes back to Ctrl+S.
    value = KeySequence("Ctrl+Shift+W", "ignored");
    EXPECT_EQ("Ctrl+Shift+W", value.toString());
    EXPECT_EQ("Ctrl+S", value.Default());
    value.Reset();
    EXPECT_EQ("Ctrl+S", value.toString());

    KeySequence fixed("B", "B");
    fixed.SetEditable(false);
    fixed = KeySequence("Ctrl+B");
    // Does nothing on a sequence that is not editable, so the text stays at Ctrl+B and does not
    // return to B. The flag does not stop the assignment before it.
    fixed.Reset();
    EXPECT_EQ("Ctrl+B", fixed.toString());
    // A copy takes the flag over, unlike an assignment, which leaves the target's own in place.
    EXPECT_FALSE(KeySequence(fixed).Editable());

    // Text that names no real key is kept as it was given.
    EXPECT_EQ("Ctrl+Nonsense+", KeySequence("Ctrl+Nonsense+").toString());
}

} // namespace
} // namespace Zantro::Varnel
