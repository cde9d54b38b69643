/*
 * Exercises WorkspaceControllerProvider, which hands out a picture engine for a file and keeps
 * engines by path in a Cache. GetCore is the direct way in: it returns a kept engine or makes a
 * new one. The other way in is a folder event from FolderBand, after which neighbours are loaded
 * in the background, so those tests wait on the cache instead of reading it at once. Shrink and
 * the file collecting functions are also tested alone, from tables of cases. Settings are changed
 * before the provider they are meant for is built.
 */
#include "WorkspaceTestSupport.h"

#include <VarnelUtil/Workspace/IObjectsConnectorID.h>
#include <VarnelUtil/Workspace/WorkspaceControllerProvider.h>
#include <VarnelUtil/Workspace/WorkspaceControllerProviderCache.h>

#include <PictureCore/IEffectSettings.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/IStatisticsEventHandler.h>

#include <Paramstore/SettingsEffectFlip.h>

#include <PrefsHub/ISettingsManager.h>
#include <TestSupport/LogCapture.h>
#include <TestSupport/WaitUntil.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QTest>

#include <chrono>

namespace Zantro::Varnel {
namespace {

using Cache = WorkspaceControllerProvider::Cache;
using PictureCore::IPictureCore;
constexpr std::uint64_t LIMIT = WorkspaceControllerProvider::CACHE_MEMORY_LIMIT;

// Emits the folder band's events.
class FolderBand : public QObject
{
    Q_OBJECT
public:
    // Registering under the two ids is the whole link to the provider: no test connects the band
    // to it directly. A band must therefore exist before its signals are emitted.
    FolderBand()
    {
        Util::ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::FILE_LIST_CHANGED, this,
                                                &FolderBand::fileListChanged, false);
        Util::ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::FILE_INDEX_CHANGED, this,
                                                &FolderBand::fileIndexChanged, false);
    }
signals:
    void fileListChanged(const std::vector<std::string>& files, int index);
    void fileIndexChanged(int index);
};

// Upper bound for work done on other threads. It is generous because running out of it fails a
// test.
constexpr int WAIT_MS = 15000;

class EngineCacheTest : public Testing::WorkspaceTest
{
protected:
    // Builds an engine without a provider, so that a test can put it into a Cache by hand. Each
    // engine gets a freshly generated session id and a folder named after it, so engines made in a
    // row do not share session files.
    boost::intrusive_ptr<IPictureCore> MakeEngine(const std::string& name)
    {
        IPictureCore::Initializer init;
        init.path = ioPath(WriteImage(QString::fromStdString(name) + ".png", 40, 30));
        init.sessionId = GenerateSessionName();
        init.sessionFolder = ioPath(Sessions().toStdString() + init.sessionId + "/");
        return IPictureCore::Create(init);
    }
};

// One call of Shrink. The sizes of real engines are not known in advance, so the extra bytes are
// given relative to the limit. With keys a, c, d and offset 0, extra is LIMIT - (a + c + d):
// together with those three engines it makes exactly LIMIT, and all stay. Offset 1 makes it one
// byte too many, and d, the last wanted key, goes.
struct ShrinkCase
{
    const char* name;
    std::string current;
    std::vector<std::string> wanted;
    // Extra bytes as the limit minus the recorded sizes of these keys, plus an offset.
    std::vector<std::string> extraFromLimitMinus;
    std::int64_t offset;
    // Must be in alphabetical order, because the test collects the surviving keys by walking a
    // std::map.
    std::vector<std::string> remaining;
};

TEST_F(EngineCacheTest, ShrinkCases)
{
    const std::vector<ShrinkCase> cases = {
        {"unwanted engines go, current stays", "b", {"a", "b"}, {}, 0, {"a", "b"}},
        {"nothing left returns 0", "", {}, {}, 123, {}},
        {"only the current one left returns extra", "b", {}, {}, 555, {"b"}},
        {"at the limit all stay", "b", {"a", "b", "c", "d"}, {"a", "c", "d"}, 0, {"a", "b", "c", "d"}},
        {"one byte over evicts from the list's end", "b", {"a", "b", "c", "d"}, {"a", "c", "d"}, 1, {"a", "b", "c"}},
        {"the current one is never evicted", "b", {"b"}, {}, std::int64_t(LIMIT) * 2, {"b"}},
    };
    // Holds its own reference to each engine, so one evicted by a case stays alive for the next
    // case and can be added to a new cache.
    std::map<std::string, boost::intrusive_ptr<IPictureCore>> engines;
    for (const char* key : {"a", "b", "c", "d"})
        engines[key] = MakeEngine(key);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Cache cache(false);
        for (const auto& [key, engine] : engines)
            cache.Add(key, engine);
        cache.SetCurrent(c.current);
        // Without keys to subtract, extra is just the offset, for example 555. With keys it starts
        // from LIMIT and loses the size the cache recorded for each of them.
        std::uint64_t extra = c.extraFromLimitMinus.empty() ? 0 : LIMIT;
        for (const auto& key : c.extraFromLimitMinus)
            extra -= cache.GetMemory(key);
        extra += c.offset;

        const std::uint64_t total = cache.Shrink(extra, c.wanted);

        std::vector<std::string> remaining;
        // The expected total is extra plus the surviving engines other than the current one, whose
        // own size is not counted. So 555 extra bytes with only b left, and b current, give 555.
        // An emptied cache gives 0, even with 123 extra bytes.
        std::uint64_t expected = c.remaining.empty() ? 0 : extra;
        for (const auto& [key, engine] : engines) {
            if (cache.Get(key)) {
                remaining.push_back(key);
                if (key != c.current)
                    expected += engine->GetMemorySize();
            }
        }
        EXPECT_EQ(remaining, c.remaining);
        EXPECT_EQ(total, expected);
        cache.SetCurrent("");
    }
}

// Positions stand for files. From index 4 of 5, the next two wrap round to 0 and 1; from index 2,
// the previous two are 1 and then 0, nearest first. Collecting ends on coming back to the current
// file, even if fewer than count were found: 2 files and a count of 2 give one neighbour, and a
// single file gives none.
struct CollectCase
{
    int files;
    int index;
    bool next;
    int count;
    std::vector<int> expected;
};

TEST(CollectFiles, WrapAroundAndStopAtTheCurrentFile)
{
    const std::vector<CollectCase> cases = {
        {1, 0, true, 2, {}},     {2, 0, true, 2, {1}},    {3, 1, true, 2, {2, 0}},
        {5, 2, true, 2, {3, 4}}, {5, 4, true, 2, {0, 1}}, {5, 2, false, 2, {1, 0}},
        {5, 0, false, 1, {4}},   {2, 1, false, 2, {0}},   {3, 0, false, 1, {2}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> files;
        for (int i = 0; i < c.files; ++i)
            files.push_back("p" + std::to_string(i));
        std::vector<std::string> out;
        (c.next ? CollectNextFiles : CollectPreviousFiles)(out, files, c.index, c.count);
        std::vector<std::string> expected;
        for (int i : c.expected)
            expected.push_back("p" + std::to_string(i));
        EXPECT_EQ(out, expected) << c.files << " files, index " << c.index << (c.next ? " next" : " previous");
    }
}

// The two names differ only in case, so the test needs a file system that tells them apart. The
// widths 20 and 24 show which of the files an engine was made from.
TEST_F(EngineCacheTest, FileKeysKeepTheCaseAndAnUneditedEngineIsHandedOutAgain)
{
    WorkspaceControllerProvider provider(false, nullptr, false);
    const std::string upper = WriteImage("Photo.png", 20, 20);
    const std::string lower = WriteImage("photo.png", 24, 20);
    const auto first = provider.GetCore(ioPath(upper), "", QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
    const auto other = provider.GetCore(ioPath(lower), "", QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
    EXPECT_NE(first, other);
    EXPECT_EQ(other->GetImageFrameInfo(-1).width, 24u);
    // Photo.png stopped being current; unedited, its engine stays for a return to it.
    EXPECT_EQ(provider.GetCache().Get(upper), first);
    // Asks first for the file that is already current and then for the one left earlier; neither
    // request may build a new engine.
    EXPECT_EQ(provider.GetCore(ioPath(lower), "", QPixmap(), PictureCore::IMAGE_SOURCE_FILE), other);
    EXPECT_EQ(provider.GetCore(ioPath(upper), "", QPixmap(), PictureCore::IMAGE_SOURCE_FILE), first);
}

TEST_F(EngineCacheTest, AFileWrittenSinceItsEngineWasMadeIsReadAgain)
{
    WorkspaceControllerProvider provider(false, nullptr, false);
    const std::string photo = WriteImage("photo.png", 60, 40);
    const auto first = provider.GetCore(ioPath(photo), "", QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
    // Opening another file makes photo.png no longer current, so its unedited engine is merely
    // kept when the file changes on disk. The path stays the same, so a lookup by path alone would
    // return the old 60 x 40 picture.
    provider.GetCore(ioPath(WriteImage("other.png", 20, 20)), "", QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
    // Resized and saved over itself by another program.
    WriteImage("photo.png", 30, 20);
    const auto again = provider.GetCore(ioPath(photo), "", QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->GetImageFrameInfo(-1).width, 30u);
    EXPECT_EQ(again->GetImageFrameInfo(-1).height, 20u);
}

TEST_F(EngineCacheTest, ADamagedFileOpensWithAMessageSayingSo)
{
    WorkspaceControllerProvider provider(false, nullptr, false);
    const QString whole = QString::fromStdString(WriteImage("whole.jpg", 640, 480));
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    const QString cut = Folder() + "/cut.jpg";
    QFile damaged(cut);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The first half keeps the start of the JPEG, header included, so the picture can still be
    // opened while the end of its data is missing.
    damaged.write(bytes.left(bytes.size() / 2));
    damaged.close();

    QStringList shown;
    // Takes the place of a message box: it records the text and answers at once, so the test does
    // not wait for a user.
    provider.SetAlertPresenter([&](const WorkspaceAlert& alert) {
        shown << alert.text;
        EXPECT_EQ(alert.buttons, QMessageBox::Ok);
        return QMessageBox::Ok;
    });
    // The undamaged file goes first, to show that opening a JPEG does not by itself raise an
    // alert.
    provider.GetCore(ioPath(whole.toStdString()), "", QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
    EXPECT_TRUE(shown.isEmpty());
    const auto engine = provider.GetCore(ioPath(cut.toStdString()), "", QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
    EXPECT_TRUE(engine->GetIO().GetInputCodec().IsDamaged());
    EXPECT_EQ(shown, QStringList{"The file is damaged; part of the image could not be read."});
}

TEST_F(EngineCacheTest, AnEditedEngineIsRebuiltInANewSession)
{
    WorkspaceControllerProvider provider(false, nullptr, false);
    const std::string path = WriteImage("edited.png", 20, 20);
    const auto first = provider.GetCore(ioPath(path), "", QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
    first->ApplyEffect(PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(true, false)), {});
    // An assertion, not an expectation: if the flip left nothing to undo, the engine would count
    // as unedited and the rest would test another case.
    ASSERT_TRUE(first->CanUndo());
    const auto second = provider.GetCore(ioPath(path), "", QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
    EXPECT_NE(second, first);
    // A new session id means the rebuilt engine does not work in the session of the edited one.
    // Under the same path the cache now holds the rebuilt engine.
    EXPECT_NE(second->GetIO().GetSessionId(), first->GetIO().GetSessionId());
    EXPECT_EQ(provider.GetCache().Get(path), second);
}

TEST_F(EngineCacheTest, SessionIdsOfAnotherFormAreIgnored)
{
    WorkspaceControllerProvider provider(false, nullptr, false);
    const std::string path = WriteImage("outside.png", 20, 20);
    // A path leading upwards, an absolute path, an id that is too short, and one that has 32
    // hexadecimal digits but ends in a capital F.
    for (const std::string id : {"../../escape", "/tmp/elsewhere", "tmpZZ", "tmp0123456789abcdef0123456789abcdeF"}) {
        const auto engine = provider.GetCore(ioPath(path), id, QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
        EXPECT_TRUE(IsSessionId(engine->GetIO().GetSessionId())) << id;
        // rfind with position 0 can match only at the very start, so this checks that the session
        // folder path begins with the sessions folder.
        EXPECT_EQ(engine->GetIO().GetSessionFolder().utf8string().rfind(Sessions().toStdString(), 0), 0u) << id;
    }
}

TEST_F(EngineCacheTest, NeighboursAheadArePreloadedInTheDirectionOfTravel)
{
    std::vector<std::string> files;
    for (int i = 1; i <= 5; ++i)
        files.push_back(WriteImage(QString("p%1.png").arg(i), 16, 16));
    WorkspaceControllerProvider provider(false, nullptr, false);
    FolderBand band;
    provider.GetCore(ioPath(files[2]), "", QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
    // With index 2 of five files, those ahead are 3 and 4. Once both are loaded, 0 and 1 must
    // still be absent: nothing behind is fetched.
    emit band.fileListChanged(files, 2);
    auto& cache = provider.GetCache();
    ASSERT_TRUE(Zantro::Testing::WaitUntil([&]() { return cache.Get(files[3]) && cache.Get(files[4]); }, WAIT_MS));
    EXPECT_FALSE(cache.Get(files[0]));
    EXPECT_FALSE(cache.Get(files[1]));

    // Backward from the fourth to the third: ahead are the second and the first.
    emit band.fileIndexChanged(3);
    // The step from 3 to 2 is what turns the direction round. The event before it, from 2 to 3,
    // still went forward.
    emit band.fileIndexChanged(2);
    ASSERT_TRUE(Zantro::Testing::WaitUntil([&]() { return cache.Get(files[1]) && cache.Get(files[0]); }, WAIT_MS));
}

TEST_F(EngineCacheTest, ANeighbourThatCannotBeReadIsLoggedAndTheNextOneIsStillLoaded)
{
    std::vector<std::string> files;
    for (int i = 1; i <= 5; ++i)
        files.push_back(WriteImage(QString("p%1.png").arg(i), 16, 16));
    {
        // The inner block closes the file, which writes the bytes out before any provider can read
        // them. Truncating removes the valid picture first.
        QFile broken(QString::fromStdString(files[3]));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a picture");
    }
    // Capturing starts before the provider exists, so that no warning from its background work is
    // missed.
    Zantro::Testing::LogCapture log;
    WorkspaceControllerProvider provider(false, nullptr, false);
    FolderBand band;
    provider.GetCore(ioPath(files[2]), "", QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
    emit band.fileListChanged(files, 2);
    // Waits for the file after the broken one: its arrival shows that the failure did not end the
    // pass.
    ASSERT_TRUE(Zantro::Testing::WaitUntil([&]() { return bool(provider.GetCache().Get(files[4])); }, WAIT_MS));
    EXPECT_FALSE(provider.GetCache().Get(files[3]));
    std::vector<std::string> failures;
    // The prefix has to match the logged message letter for letter. If that message is reworded,
    // no line is found and the count below drops to 0.
    for (const std::string& line : log.Lines(google::GLOG_WARNING))
        if (line.rfind("Backgrownd code loading failed", 0) == 0)
            failures.push_back(line);
    EXPECT_EQ(failures.size(), 1u) << "one line for the file, and no retry in the pass";
}

TEST_F(EngineCacheTest, ThreadStopsPromptlyAndAListRightAfterStartIsNotLost)
{
    const std::string a = WriteImage("a.png", 16, 16), b = WriteImage("b.png", 16, 16), c = WriteImage("c.png", 16, 16);
    for (int round = 0; round < 20; ++round) {
        const auto start = std::chrono::steady_clock::now();
        WorkspaceControllerProvider provider(false, nullptr, false);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
    WorkspaceControllerProvider provider(false, nullptr, false);
    FolderBand band;
    // Sent straight after construction, with no wait and no GetCore before it, so this one event
    // alone must lead to b, the file after index 0, being loaded.
    emit band.fileListChanged({a, b, c}, 0);
    EXPECT_TRUE(Zantro::Testing::WaitUntil([&]() { return bool(provider.GetCache().Get(b)); }, WAIT_MS));
}

TEST_F(EngineCacheTest, CacheDisabledLoadsNothing)
{
    Settings().SetBool("CoreCacheEnabled", false);
    const std::string a = WriteImage("a.png", 16, 16), b = WriteImage("b.png", 16, 16), c = WriteImage("c.png", 16, 16);
    WorkspaceControllerProvider provider(false, nullptr, false);
    FolderBand band;
    emit band.fileListChanged({a, b, c}, 0);
    // No event tells that a load did not happen, so the test leaves some time for one, with the
    // event loop running, and then looks.
    QTest::qWait(300);
    EXPECT_FALSE(provider.GetCache().Get(b));
}

TEST_F(EngineCacheTest, FileOpenedStatisticsRoundSizesUpTo500)
{
    struct Case
    {
        int width, height;
        const char *longSide, *shortSide;
    };
    // Declared before the provider, which gets its address, and so destroyed after it.
    Testing::RecordingStatistics statistics;
    WorkspaceControllerProvider provider(false, &statistics, true);
    // The longer side is reported as the width, whatever the orientation: 300 x 700 gives 1000 and
    // 500. Each side goes up to the next multiple of 500, so 1001 becomes 1500 and 499 becomes
    // 500, while an exact 500 stays.
    for (const Case c : {Case{500, 300, "500", "500"}, Case{1001, 499, "1500", "500"}, Case{300, 700, "1000", "500"}}) {
        provider.GetCore(ioPath(WriteImage(QString("s%1.png").arg(c.width), c.width, c.height)), "", QPixmap(),
                         PictureCore::IMAGE_SOURCE_FILE);
        ASSERT_FALSE(statistics.events.empty());
        const auto& [name, params] = statistics.events.back();
        EXPECT_EQ(name, PictureCore::IStatisticsEventHandler::NAME_FILE_OPENED);
        EXPECT_EQ(params.at(PictureCore::IStatisticsEventHandler::KEY_WIDTH), c.longSide) << c.width;
        EXPECT_EQ(params.at(PictureCore::IStatisticsEventHandler::KEY_HEIGHT), c.shortSide) << c.width;
        EXPECT_EQ(params.at(PictureCore::IStatisticsEventHandler::KEY_OPENING_TYPE),
                  PictureCore::IStatisticsEventHandler::VAL_TYPE_NEW);
        EXPECT_EQ(params.at(PictureCore::IStatisticsEventHandler::KEY_FILE_EXTENSION), "png");
    }
}

TEST_F(EngineCacheTest, FileOpenedStatisticsReportTheFilesOwnSize)
{
    Testing::RecordingStatistics statistics;
    WorkspaceControllerProvider provider(false, &statistics, true);
    for (const auto& [name, side] : {std::pair{"small.png", 512}, std::pair{"large.jpg", 1300}}) {
        const std::string path = WriteImage(name, side, side);
        provider.GetCore(ioPath(path), "", QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
        ASSERT_FALSE(statistics.events.empty());
        const auto& params = statistics.events.back().second;
        // The size is that of the file on disk in whole units of 1024 bytes, rounded down: 2500
        // bytes are reported as 2. The size of the decoded picture plays no part.
        EXPECT_EQ(params.at(PictureCore::IStatisticsEventHandler::KEY_SIZE),
                  std::to_string(QFileInfo(QString::fromStdString(path)).size() >> 10))
            << name;
    }
}

// Edits that each leave a frame of their own: mirrors one way and the other.
void EditTimes(IPictureCore& engine, int times)
{
    for (int i = 0; i < times; ++i)
        engine.ApplyEffect(
            PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(i % 2 == 0, i % 2 == 1)), {});
}

TEST_F(EngineCacheTest, TheHistoryKeepsToTheBudgetTheSettingsName)
{
    // 300 x 300 RGB frames of 270 kB: ten edits hold 2.7 MB without a budget.
    const std::string path = WriteImage("budget.png", 300, 300);
    constexpr std::uint64_t MIB = 1 << 20;
    {
        // This first provider and its engine are gone before the setting changes. They show that
        // the ten edits really outgrow the later budget: 2,700,000 bytes of frames against the
        // 2,097,152 checked here.
        WorkspaceControllerProvider provider(false, nullptr, false);
        const auto engine = provider.GetCore(ioPath(path), "", QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
        EditTimes(*engine, 10);
        EXPECT_GT(engine->GetMemorySize(), 2 * MIB);
    }
    // The value counts units of 1,048,576 bytes, as the check against MIB shows. That is less than
    // four of the 270,000-byte frames.
    Settings().SetInt(WorkspaceControllerProvider::HISTORY_MEMORY_BUDGET_KEY, 1);
    WorkspaceControllerProvider provider(false, nullptr, false);
    const auto engine = provider.GetCore(ioPath(path), "", QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
    EditTimes(*engine, 10);
    // States past the budget are set aside on the engine's own thread.
    EXPECT_TRUE(Zantro::Testing::WaitUntil([&] { return engine->GetMemorySize() <= MIB; }, WAIT_MS))
        << engine->GetMemorySize();
    // Keeping to the budget must not cost the user the history: undo is still offered after states
    // were set aside.
    EXPECT_TRUE(engine->CanUndo());
}

} // namespace
} // namespace Zantro::Varnel

#include "EngineCacheTest.moc"
