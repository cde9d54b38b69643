/*
 * Saves picture sessions and projects, opens them again and compares pixels, history, shapes and
 * settings with what was there before. A typical test edits a core created under a session id,
 * calls SaveSession, and creates a second core with the same id, which restores from that id's
 * folder. SaveSession returns while the files are still being written, so a test must call
 * FlushSession, save a project or destroy the core before it relies on the folder. Other tests
 * plant damaged manifests or archives and expect an exception instead of a fresh document.
 */
#include "TestSupport.h"

#include <PictureCore/IImageMetadata.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/Settings.h>

#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsEffectPosterize.h>
#include <Paramstore/SettingsEffectTranspose.h>
#include <PictureUtilInt/ISerializer.h>

#include <CoreIface/Property.h>
#include <ZantroIO/PropertySerializer.h>

#include <TestSupport/StepCounter.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>

#include <atomic>
#include <chrono>
#include <random>

using namespace Zantro;
using namespace Zantro::PictureCore;
using namespace Zantro::PictureCore::Test;

namespace {

// GoogleTest builds a new fixture for each test, so session ids may repeat between tests without
// one seeing the other's folder.
class SessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // folder.
        ASSERT_TRUE(dir.isValid());
        path = WriteImage(dir, "photo.png", MakeImage(30, 20, true));
    }

    // The names tell otherwise identical flips apart after a restore: package "first" comes with
    // preset "preset-first".
    EffectsSettings FlipEntry(const std::string& package)
    {
        EffectsSettings settings;
        settings.Effects().push_back(Flip());
        settings.SetPackageName(package);
        settings.SetPresetName("preset-" + package);
        return settings;
    }

    // Session folders lie inside this directory under their ids. The fixture outlives the cores
    // local to a test body, so they are closed before the directory is removed.
    QTemporaryDir dir;
    std::string path;
};

TEST_F(SessionTest, ARestoredSessionHasItsHistory)
{
    REQUIRE_FLIP_EFFECT();
    std::vector<std::uint8_t> opened, flipped;
    {
        auto core = IPictureCore::Create(MakeInitializer(dir, path, "kept"));
        opened = Pixels(core->GetCurrentImage());
        core->ApplyEffectsSettings(FlipEntry("first"), {});
        flipped = Pixels(core->GetCurrentImage());
        core->ApplyEffectsSettings(FlipEntry("second"), {});
        // Stepping back leaves the session at position 1 of 2, so the restore has to bring back a
        // state to undo to and one to redo, not just the newest picture.
        core->Undo();
        core->SetToolId(IToolsId::EFFECTS);
        core->GetIO().SaveSession();
        // The core is still alive when the manifest is looked for, so the write has to be waited
        // for explicitly.
        core->GetIO().FlushSession();
        EXPECT_TRUE(
            QFileInfo::exists(QString::fromStdString(core->GetIO().GetSessionFolder().utf8string()) + "manifest.json"));
    }
    auto restored = IPictureCore::Create(MakeInitializer(dir, path, "kept"));
    EXPECT_EQ(restored->GetIO().GetSessionId(), "kept");
    EXPECT_EQ(restored->GetHistoryCount(), 2);
    EXPECT_EQ(restored->GetHistoryPosition(), 1);
    EXPECT_TRUE(restored->CanRedo());
    EXPECT_EQ(restored->GetToolId(), IToolsId::EFFECTS);
    EXPECT_EQ(restored->GetEffectsSettings(1).GetPackageName(), "first");
    EXPECT_EQ(restored->GetEffectsSettings(2).GetPresetName(), "preset-second");
    EXPECT_EQ(restored->GetCurrentImage()->GetPixFmt(), PIX_FMT_BGRA);
    EXPECT_EQ(Pixels(restored->GetCurrentImage()), flipped);
    restored->Undo();
    EXPECT_EQ(Pixels(restored->GetCurrentImage()), opened);
    // Back at position 0 the document must count as unchanged, although a redo is still possible,
    // and its path must be the photo's, not that of a state file.
    EXPECT_TRUE(restored->GetIO().IsDocumentUnchanged());
    EXPECT_EQ(restored->GetIO().GetFilePath().utf8string(), path);
}

// A minimal text shape whose class id can be chosen, so that one type can be saved both under a
// registered id and under one that no factory answers to.
class SessionText : public ShapeInfoBase
{
public:
    explicit SessionText(std::string classId = "SessionText") : classId_(std::move(classId)) {}
    int GetType() const override { return SHAPE_TYPE_TEXT; }
    std::string GetClassId() const override { return classId_; }
    std::unique_ptr<ShapeInfoBase> Clone() const override { return std::make_unique<SessionText>(*this); }
    void Serialize(const PictureUtil::SerializerPtr& node) const override
    {
        // This class adds only the text. The position that the test checks after the restore is
        // not written here, so the base call must stay.
        ShapeInfoBase::Serialize(node);
        node->Set("text", text);
    }
    void Deserialize(const PictureUtil::ConstSerializerPtr& node) override
    {
        ShapeInfoBase::Deserialize(node);
        text = node->Get("text", "");
    }
    std::string text;

private:
    // Not serialized: a restored shape gets its id from the default constructor argument, which
    // has to match the name given to RegisterKind.
    std::string classId_;
};

TEST_F(SessionTest, ShapesComeBackWithTheSession)
{
    // The factory must be registered before the second core is created, because the restore builds
    // shapes from their saved class ids.
    ShapeInfo::RegisterKind("SessionText", [] { return std::make_unique<SessionText>(); });
    {
        auto core = IPictureCore::Create(MakeInitializer(dir, path, "shapes"));
        EXPECT_TRUE(core->FindShape(SHAPE_TYPE_TEXT).IsEmpty());
        SessionText unknown("NeverRegistered");
        SessionText hello;
        hello.text = "hello";
        hello.SetPosition({0.2, 0.3, 15.0});
        core->AddShapes({ShapeInfo(unknown), ShapeInfo(hello)});
        // No flush is needed: the core is destroyed at the end of this block, and closing it waits
        // for the write.
        core->GetIO().SaveSession();
    }
    auto restored = IPictureCore::Create(MakeInitializer(dir, path, "shapes"));
    const ShapeInfo text = restored->FindShape(SHAPE_TYPE_TEXT | SHAPE_TYPE_BALLOON);
    ASSERT_FALSE(text.IsEmpty()) << "the workspace loads the fonts on this answer";
    // The cast holds because SessionText is the only kind of shape this test adds.
    EXPECT_EQ(static_cast<const SessionText*>(text.GetImpl())->text, "hello");
    EXPECT_DOUBLE_EQ(text->GetPosition().angle, 15.0);
    EXPECT_EQ(restored->CountShapes(SHAPE_TYPE_ALL), 1) << "the shape of an unknown kind is dropped";
    EXPECT_TRUE(restored->FindShape(SHAPE_TYPE_PIXMAP).IsEmpty());
    // Shapes were added without applying an effect, and that alone must make the restored document
    // count as changed.
    EXPECT_FALSE(restored->GetIO().IsDocumentUnchanged());

    restored->AddShapes({ShapeInfo(SessionText())});
    const std::vector<ShapeInfo> shapes = restored->ListShapes(SHAPE_TYPE_ALL);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_GT(shapes[1]->GetId(), shapes[0]->GetId()) << "new shapes never reuse a restored id";
}

// A session is found by its id, not by the photo's path: the same file under a new id starts with
// an empty history.
TEST_F(SessionTest, AnotherSessionIdOpensTheFileAfresh)
{
    REQUIRE_FLIP_EFFECT();
    {
        auto core = IPictureCore::Create(MakeInitializer(dir, path, "one"));
        core->ApplyEffect(Flip(), {});
        core->GetIO().SaveSession();
    }
    auto other = IPictureCore::Create(MakeInitializer(dir, path, "two"));
    EXPECT_EQ(other->GetHistoryCount(), 0);
}

// The session is written from a worker while the window changes where the document is saved.
TEST_F(SessionTest, SaveSettingsChangeWhileAWorkerWritesTheSession)
{
    auto core = IPictureCore::Create(MakeInitializer(dir, path, "threads"));
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 10; ++i)
            core->GetIO().SaveSession();
        done = true;
    });
    int changes = 0;
    // The second condition guarantees at least one pass even if the writer finishes first;
    // otherwise nothing would have been changed and the checks after the join would have nothing
    // to compare.
    while (!done || changes == 0) {
        const std::string name = dir.filePath(QString("copy%1.png").arg(++changes)).toStdString();
        core->GetIO().SetSaveFileName(name);
        SettingsSave settings = core->GetIO().GetSaveSettings(true);
        EXPECT_EQ(settings.GetFileName(), name);
        // The flag flips on each pass, so a lost update shows. After the join, changes still holds
        // the last pass's number: had it been 3, the flag must read false.
        settings.SetForceSuffix(changes % 2 == 0);
        core->GetIO().SetSaveSettings(settings);
        EXPECT_TRUE(core->GetIO().GetMetadataSettings().GetMetadata());
    }
    // The thread uses the core and the flag by reference, and destroying a std::thread that was
    // not joined ends the program.
    writer.join();
    EXPECT_EQ(core->GetIO().GetSaveSettings(true).IsForceSuffix(), changes % 2 == 0);
    EXPECT_EQ(IPictureCore::Create(MakeInitializer(dir, path, "threads"))->GetHistoryCount(), 0);
}

TEST_F(SessionTest, ASavedSessionNamesTheProgramVersionThatWroteIt)
{
    // The version is set on the application before the core exists, so whichever moment the core
    // reads it, it finds this value.
    QCoreApplication::setApplicationVersion("3.2.1");
    auto core = IPictureCore::Create(MakeInitializer(dir, path, "versioned"));
    core->GetIO().SaveSession();
    core->GetIO().FlushSession();
    // The settings file is named after the session id and lies in the session folder beside the
    // manifest.
    const ioPath settings = core->GetIO().GetSessionFolder() / ioPath("versioned" + Settings::SAVE_PROPERTY_EXTENTION);
    Core::Property property;
    ASSERT_TRUE(Core::PropertySerializer::Deserialize(property, Core::DataInputFile::Create(settings), false));
    const Core::Property* version = property.GetChild(Settings::VERSION_NUMBER);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->GetValue(), "3.2.1");
}

TEST_F(SessionTest, SavingAgainDropsStatesThatLeftTheHistory)
{
    REQUIRE_FLIP_EFFECT();
    auto core = IPictureCore::Create(MakeInitializer(dir, path, "prune"));
    core->ApplyEffect(Flip(), {});
    core->GetIO().SaveSession();
    core->GetIO().FlushSession();
    const QDir folder(QString::fromStdString(core->GetIO().GetSessionFolder().utf8string()));
    // One file for the opened photo and one for the flip. The reset leaves a single state, so the
    // next write must also delete the file that is no longer listed.
    EXPECT_EQ(folder.entryList({"state-*.png"}, QDir::Files).size(), 2);
    core->Reset(ResetSettings(ResetSettings::RESET_ALL));
    core->GetIO().SaveSession();
    core->GetIO().FlushSession();
    EXPECT_EQ(folder.entryList({"state-*.png"}, QDir::Files).size(), 1);
    // Nothing half-written is left behind.
    EXPECT_TRUE(folder.entryList({"*.tmp", ".*"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(SessionTest, EffectSettingsComeBackWithTheHistory)
{
    REQUIRE_FLIP_EFFECT();
    EffectsSettings first;
    first.SetPackageName("adjust");
    first.Effects().push_back(Flip());
    first.Effects().push_back(IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(10, -5, 0, 3)));
    first.Effects().push_back(IEffectSettings::CreateEffectSettings(
        Proc::SettingsEffectTranspose(Proc::SettingsEffectTranspose::ROTATION_90)));
    EffectsSettings second(IEffectSettings::CreateEffectSettings(Proc::SettingsEffectPosterize(6, false)));
    {
        auto core = IPictureCore::Create(MakeInitializer(dir, path, "effects"));
        core->ApplyEffectsSettings(first, {});
        core->ApplyEffectsSettings(second, {});
        core->GetIO().SaveSession();
    }
    auto restored = IPictureCore::Create(MakeInitializer(dir, path, "effects"));
    // Positions start at 1 because position 0 is the opened photo, which no effect produced.
    const std::vector<std::pair<int, EffectsSettings*>> entries{{1, &first}, {2, &second}};
    for (const auto& [position, written] : entries) {
        const EffectSettingsConstList read = restored->GetEffectsSettings(position).EffectsConst();
        const EffectSettingsConstList expected = written->EffectsConst();
        // This must stop the test on a mismatch, since the loop below indexes both lists by the
        // size of one.
        ASSERT_EQ(read.size(), expected.size()) << "entry " << position;
        for (std::size_t i = 0; i < read.size(); ++i)
            EXPECT_TRUE(read[i]->GetSettings().IsEqualTo(expected[i]->GetSettings()))
                << "entry " << position << ", effect " << read[i]->GetClassId();
    }
    EXPECT_EQ(restored->GetEffectsSettings(1).GetFrameIndex(), 0u);

    // A value that fits no member is a damaged session, not a silently changed effect.
    const ioPath sessionFolder = restored->GetIO().GetSessionFolder();
    // The core is closed before its manifest is edited, so that it no longer works on the folder.
    restored.reset();
    // The 6 is the value given to the posterize effect above. 1e12 is still valid JSON but exceeds
    // the 2147483647 a 32-bit int can hold, so parsing succeeds and the range check has to refuse
    // it.
    ASSERT_TRUE(ReplaceInManifest(sessionFolder, "\"ColorsNumber\": 6", "\"ColorsNumber\": 1e12"));
    EXPECT_THROW(IPictureCore::Create(MakeInitializer(dir, path, "effects")), IOExceptionVarnel);
}

TEST_F(SessionTest, ADamagedManifestIsAClearError)
{
    // The folder carries the id used below, so the core finds a session there and must report it,
    // not quietly open the photo afresh.
    QDir(dir.path()).mkpath("broken");
    QFile manifest(dir.filePath("broken/manifest.json"));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
    manifest.write("{ not json");
    manifest.close();
    EXPECT_THROW(IPictureCore::Create(MakeInitializer(dir, path, "broken")), IOExceptionVarnel);
}

TEST_F(SessionTest, AProjectRoundTripKeepsTheHistory)
{
    REQUIRE_FLIP_EFFECT();
    const QString project = dir.filePath("work.zpp");
    std::vector<std::uint8_t> flipped;
    {
        auto core = IPictureCore::Create(MakeInitializer(dir, path, "source"));
        core->ApplyEffectsSettings(FlipEntry("first"), {});
        flipped = Pixels(core->GetCurrentImage());
        SettingsSave settings = core->GetIO().GetSaveSettings(true);
        settings.SetFileName(project.toStdString());
        settings.SetFileExt("zpp");
        // A project is saved only when the settings are not in encode mode; the assertion confirms
        // that the zpp extension led there before Save is called.
        ASSERT_FALSE(settings.IsEncodeMode());
        ASSERT_EQ(core->GetIO().Save(settings), IPictureCoreIO::SAVE_RESULT_SUCCESS);
        // A project save does not count as saving the image.
        EXPECT_FALSE(core->GetIO().IsDocumentUnchanged());
    }
    // The new session id rules out a restore from the "source" folder, so whatever comes back was
    // read from the project file.
    auto opened = IPictureCore::Create(MakeInitializer(dir, project.toStdString(), "fromProject"));
    EXPECT_EQ(opened->GetHistoryCount(), 1);
    EXPECT_EQ(Pixels(opened->GetCurrentImage()), flipped);
    EXPECT_EQ(opened->GetEffectsSettings(-1).GetPackageName(), "first");
    const auto flip =
        IEffectSettings::Find(opened->GetEffectsSettings(-1).EffectsConst(), Proc::SettingsEffectFlip::CLASS_ID);
    ASSERT_TRUE(flip);
    EXPECT_TRUE(flip->GetSettings().IsEqualTo(Flip()->GetSettings()));
    // Saving again must go to the project file, not to the photo it was once made from.
    EXPECT_EQ(opened->GetIO().GetSaveSettings(true).GetFileName(), project.toStdString());
    EXPECT_TRUE(opened->GetIO().IsDocumentUnchanged()) << "an opened project is what its file holds";
    opened->Undo();
    EXPECT_NE(Pixels(opened->GetCurrentImage()), flipped);
    EXPECT_FALSE(opened->GetIO().IsDocumentUnchanged());
}

// Noise that PNG cannot squeeze, so that each state takes a while to write.
QImage NoiseImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed gives the same picture on each run. At 1200 by 800 a state holds 960,000
    // random pixels, about 2.9 MB of colour bytes.
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random() | 0xFF000000u);
    return image;
}

// The folder must end in a slash. A file that can't be opened or parsed gives an empty object, so
// the callers' counts read 0 and their expectations fail without a crash.
QJsonObject Manifest(const QString& folder)
{
    QFile file(folder + "manifest.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

TEST_F(SessionTest, ASessionSaveReturnsBeforeItsWriteEnds)
{
    REQUIRE_FLIP_EFFECT();
    auto core = IPictureCore::Create(MakeInitializer(dir, WriteImage(dir, "noise.png", NoiseImage(1200, 800)), "slow"));
    for (int i = 0; i < 6; ++i)
        core->ApplyEffect(Flip(), {});
    using Ms = std::chrono::duration<double, std::milli>;
    const auto start = std::chrono::steady_clock::now();
    core->GetIO().SaveSession();
    const double asked = Ms(std::chrono::steady_clock::now() - start).count();
    core->GetIO().FlushSession();
    const double written = Ms(std::chrono::steady_clock::now() - start).count();
    // Both times run from the same start, and their ratio is tested, not a fixed limit, so the
    // machine's speed matters less: a call that took 10 ms needs a write that ends after more than
    // 50 ms.
    EXPECT_LT(asked * 5, written) << "the caller waited for the state files";
    EXPECT_EQ(
        Manifest(QString::fromStdString(core->GetIO().GetSessionFolder().utf8string()))["states"].toArray().size(), 7);
}

// A save asked for while the one before is still written: whoever waits finds the folder as the
// second save says, with the state the second save no longer lists gone.
TEST_F(SessionTest, TheFolderHoldsTheLastSnapshotOnceTheCallerWaits)
{
    REQUIRE_FLIP_EFFECT();
    const std::string noisy = WriteImage(dir, "noise.png", NoiseImage(1200, 800));
    struct Wait
    {
        const char* session;
        // Takes the pointer by reference so that the "close" case can release the test's own core.
        std::function<void(boost::intrusive_ptr<IPictureCore>&)> wait;
    };
    const std::vector<Wait> waits{
        {"flush",
         [](boost::intrusive_ptr<IPictureCore>& core) {
             core->GetIO().FlushSession();
         }},
        {"project",
         [this](boost::intrusive_ptr<IPictureCore>& core) {
             SettingsSave settings = core->GetIO().GetSaveSettings(true);
             settings.SetFileName(dir.filePath("work.zpp").toStdString());
             settings.SetFileExt("zpp");
             ASSERT_EQ(core->GetIO().Save(settings), IPictureCoreIO::SAVE_RESULT_SUCCESS);
         }},
        {"close",
         [](boost::intrusive_ptr<IPictureCore>& core) {
             core.reset();
         }},
    };
    for (const auto& [session, wait] : waits) {
        SCOPED_TRACE(session);
        boost::intrusive_ptr<IPictureCore> core = IPictureCore::Create(MakeInitializer(dir, noisy, session));
        // Read before the wait, because after the "close" case there is no core left to ask.
        const QString folder = QString::fromStdString(core->GetIO().GetSessionFolder().utf8string());
        for (int i = 0; i < 4; ++i)
            core->ApplyEffect(Flip(), {});
        core->GetIO().SaveSession();
        // The first save lists five states, the photo and four flips. Undoing to position 3 and
        // editing replaces the last one, so the second save also lists five and ends at position
        // 4; a sixth state file would be the dropped one left behind.
        core->Undo();
        core->ApplyEffectsSettings(FlipEntry("second"), {});
        core->GetIO().SaveSession();
        wait(core);
        const QJsonObject manifest = Manifest(folder);
        EXPECT_EQ(manifest["states"].toArray().size(), 5);
        EXPECT_EQ(manifest["position"].toInt(), 4);
        EXPECT_EQ(QDir(folder).entryList({"state-*.png"}, QDir::Files).size(), 5);
        // Does nothing after "close"; in the other cases it ends the first core before a second
        // one opens the same folder.
        core.reset();
        auto restored = IPictureCore::Create(MakeInitializer(dir, noisy, session));
        EXPECT_EQ(restored->GetHistoryCount(), 4);
        EXPECT_EQ(restored->GetEffectsSettings(-1).GetPackageName(), "second");
    }
}

// A restore stopped between its states fails as a damaged one would, and leaves the folder to a
// later restore whole: every state comes back, and undo and redo walk them exactly.
TEST_F(SessionTest, ARestoreStoppedBetweenStatesLeavesTheSessionWhole)
{
    REQUIRE_FLIP_EFFECT();
    // The effects differ from step to step, and the quarter turn makes the 30 by 20 picture 20 by
    // 30, so a state restored in the wrong place or size shows up.
    const std::vector<boost::intrusive_ptr<IEffectSettings>> edits{
        Flip(), IEffectSettings::CreateEffectSettings(Proc::SettingsEffectPosterize(6, false)),
        IEffectSettings::CreateEffectSettings(
            Proc::SettingsEffectTranspose(Proc::SettingsEffectTranspose::ROTATION_90)),
        Flip()};
    // Indexed by history position: entry 0 is the opened photo and entry i the picture after edit
    // i, five in all.
    std::vector<std::vector<std::uint8_t>> states;
    {
        auto core = IPictureCore::Create(MakeInitializer(dir, path, "stopped"));
        states.push_back(Pixels(core->GetCurrentImage()));
        for (const auto& edit : edits) {
            core->ApplyEffect(edit, {});
            states.push_back(Pixels(core->GetCurrentImage()));
        }
        core->Undo();
        core->GetIO().SaveSession();
        core->GetIO().FlushSession();
    }
    // Stops the restore before its first state and again after two of the five. Both attempts use
    // the same folder as the full restore that follows, so any harm they did to it would show
    // there.
    for (const long long stopAfter : {0LL, 2LL}) {
        SCOPED_TRACE(stopAfter);
        Zantro::Testing::StepCounter progress(stopAfter);
        IPictureCore::Initializer init = MakeInitializer(dir, path, "stopped");
        init.progress = &progress;
        EXPECT_THROW(IPictureCore::Create(init), IOExceptionVarnel);
        // The total must be announced before the first state is read: even the run stopped at 0
        // reports a maximum of 5.
        EXPECT_EQ(progress.Maximum(), static_cast<long long>(states.size()));
        EXPECT_EQ(progress.Steps(), stopAfter);
    }

    Zantro::Testing::StepCounter progress;
    IPictureCore::Initializer init = MakeInitializer(dir, path, "stopped");
    init.progress = &progress;
    auto restored = IPictureCore::Create(init);
    EXPECT_EQ(progress.Steps(), static_cast<long long>(states.size()));
    ASSERT_EQ(restored->GetHistoryCount(), int(edits.size()));
    ASSERT_EQ(restored->GetHistoryPosition(), int(edits.size()) - 1);
    // Starts at position 3, where the session was saved, and compares before undoing, down to 0.
    // The index is signed because the loop ends when it reaches -1.
    for (int index = int(edits.size()) - 1; index >= 0; --index) {
        EXPECT_EQ(Pixels(restored->GetCurrentImage()), states[std::size_t(index)]) << "undone to " << index;
        if (index > 0)
            restored->Undo();
    }
    EXPECT_FALSE(restored->CanUndo());
    for (std::size_t index = 1; index < states.size(); ++index) {
        restored->Redo();
        EXPECT_EQ(Pixels(restored->GetCurrentImage()), states[index]) << "redone to " << index;
    }
    EXPECT_FALSE(restored->CanRedo());
}

// Entry names go into the archive just as given, which lets a test write paths that point outside
// a folder. The helper returns void because the ASSERT macros need that.
void WriteZip(const QString& file, const QList<QPair<QString, QByteArray>>& entries)
{
    QuaZip zip(file);
    ASSERT_TRUE(zip.open(QuaZip::mdCreate));
    for (const auto& entry : entries) {
        QuaZipFile out(&zip);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)));
        out.write(entry.second);
        out.close();
    }
    zip.close();
}

TEST_F(SessionTest, ProjectEntriesCannotLeaveTheSessionFolder)
{
    // A climb to the parent, an absolute path, a subfolder and a hidden file: a project's entries
    // must be plain visible names directly in the session folder.
    const char* names[] = {"../escaped.json", "/tmp/absolute.json", "sub/inner.json", ".hidden"};
    int index = 0;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const QString project = dir.filePath(QStringLiteral("evil%1.zpp").arg(index++));
        // The manifest is included so that the archive isn't refused merely for lacking one.
        WriteZip(project, {{name, "{}"}, {"manifest.json", "{}"}});
        EXPECT_THROW(IPictureCore::Create(MakeInitializer(dir, project.toStdString(), "evil")), OpenExceptionVarnel);
    }
    // The session folder would be "evil" inside the temporary directory, so "../escaped.json"
    // would land directly in that directory.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("escaped.json")));
    EXPECT_FALSE(QFileInfo::exists("/tmp/absolute.json"));
}

TEST_F(SessionTest, AProjectThatIsNoArchiveIsAClearError)
{
    QFile project(dir.filePath("fake.zpp"));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.write("plain text");
    project.close();
    EXPECT_THROW(IPictureCore::Create(MakeInitializer(dir, project.fileName().toStdString(), "fake")),
                 OpenExceptionVarnel);
    const QString empty = dir.filePath("empty.zpp");
    // This one is a valid archive, but it holds no manifest and so is no project.
    WriteZip(empty, {{"readme.txt", "nothing"}});
    EXPECT_THROW(IPictureCore::Create(MakeInitializer(dir, empty.toStdString(), "empty")), OpenExceptionVarnel);
}

// The picture is a ramp, so that shifted or rescaled values show: columns run from 0 to 29 * 8 =
// 232, which fits a byte without wrapping.
TEST_F(SessionTest, SelectionsRoundTripAsGreyFrames)
{
    auto core = IPictureCore::Create(MakeInitializer(dir, path, "selection"));
    QImage mask(30, 20, QImage::Format_Grayscale8);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            mask.scanLine(y)[x] = uchar(x * 8);
    mask.save(dir.filePath("mask.png"));
    const ioPath file(dir.filePath("mask.png").toStdString());
    auto selection = core->GetIO().ReadSelection(file);
    ASSERT_EQ(selection->GetPixFmt(), PIX_FMT_GRAY8);
    // ReadSelection above only supplies the frame to compare with. The saved copy has to come from
    // the selection loaded into the core here, as SaveSelection is not given that frame.
    core->GetIO().LoadSelection(file);
    const ioPath copy(dir.filePath("copy.png").toStdString());
    core->GetIO().SaveSelection(copy, nullptr);
    EXPECT_EQ(Pixels(core->GetIO().ReadSelection(copy)), Pixels(selection));
}

} // namespace
