/*
 * Exercises what is built upon single downloads: lists that report for a whole set, the
 * process-wide monitor that says when media may be fetched, the buttons that show the state, and
 * the search for packs already installed. The ResourceListsTest fixture supplies a loopback
 * server, a temporary data folder and a switch for the network. Present and Listed prepare files
 * and checksums, while handlers and signal spies record what comes back. Results may arrive
 * through the event loop, so tests wait for a condition before checking them. The monitor outlives
 * a single test.
 */
#include "LoopbackServer.h"
#include "TestFiles.h"

#include <VarnelUtil/DownloadingUtil/ConfigProvider.h>
#include <VarnelUtil/DownloadingUtil/DownloadableButton.h>
#include <VarnelUtil/DownloadingUtil/DownloadableResourceButton.h>
#include <VarnelUtil/DownloadingUtil/DownloadableResourceList.h>
#include <VarnelUtil/DownloadingUtil/DownloadableResourceMonitor.h>
#include <VarnelUtil/DownloadingUtil/IndexedDownloadableResourceList.h>
#include <VarnelUtil/DownloadingUtil/InstalledResources.h>
#include <VarnelUtil/DownloadingUtil/ResourceValidator.h>
#include <VarnelUtil/Utils/ApplicationServices.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <AppTools/NetworkCheck.h>
#include <PathTools/PathTools.h>
#include <TestSupport/LogCapture.h>
#include <TestSupport/WaitUntil.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <TestSupport/OwnProcess.h>

#include <gtest/gtest.h>

using namespace Zantro;
using namespace Zantro::Varnel;
using Zantro::Testing::WaitUntil;

namespace {

// The workspace window's announcement that media may be downloaded, through the event bus.
void Announce()
{
    // A timer plays the window: it is registered as the emitter, and its timeout is the
    // announcement. The leading 2 in "2timeout()" is the code that Qt's SIGNAL macro puts before a
    // signal's name.
    QTimer window;
    window.setSingleShot(true);
    Util::ObjectsConnector::registerEmitter(VarnelInt::IObjectsConnectorID::READY_FOR_DOWNLOADING_MEDIA, &window,
                                            "2timeout()", false);
    bool fired = false;
    QObject::connect(&window, &QTimer::timeout, [&] { fired = true; });
    window.start(0);
    // The timer is gone when this function returns, so it has to fire before that.
    WaitUntil([&] { return fired; }, 2000);
}

// Keeps the states in order of arrival, so that a test can look at the first and the last.
class StateRecorder : public IDownloadStatusHandler
{
public:
    void HandleStatus(const DownloadInfo& info) override { states.push_back(info.state); }
    std::vector<std::int32_t> states;
};

class ResourceListsTest : public ::testing::Test
{
protected:
    ResourceListsTest()
    {
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
        ApplicationServices services;
        services.url = [this](int) {
            return server_.Url("/").toString() + "%1/%2.%3";
        };
        ApplicationServices::Set(services);
        models_ = QString::fromStdString(PictureUtil::GetDownloadableResourcesPath("models"));
        configs_ = QString::fromStdString(
            PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_CONFIGS));
        // The function reads online_ at each call, so a test may change it after the fixture is
        // built.
        App::SetInternetConnectionCheck([this] { return online_; });
    }
    ~ResourceListsTest() override
    {
        // Both functions capture this fixture and are withdrawn before its members go.
        App::SetInternetConnectionCheck({});
        ApplicationServices::Set({});
    }

    // models/<name> in the checksum list of its folder.
    void Listed(const QString& name, const QByteArray& content)
    {
        // The list grows with each call and the file is rewritten whole. listed_ keeps a comma
        // after each entry, and chopped(1) takes off the last one, since JSON allows none there.
        listed_ += QString(R"({"name": "%1", "hash": "%2"},)").arg(name, Crc(content));
        Write(configs_ + "/models.json", ("{\"items\": [" + listed_.chopped(1) + "]}").toUtf8());
    }
    // A valid local copy of models/<name>.
    void Present(const QString& name, const QByteArray& content)
    {
        Write(models_ + "/" + name, content);
        Listed(name, content);
    }

    bool online_ = true;
    QString listed_;
    QTemporaryDir data_;
    LoopbackServer server_;
    QString models_;
    QString configs_;
    ConfigProviderManager provider_;
    ResourceValidatorManager validator_;
};

TEST_F(ResourceListsTest, IndexedListReportsOneStateForTheWholeSet)
{
    Present("a.bin", "model a");
    server_.Serve("/models/b.bin", {200, "model b"});
    Listed("b.bin", "model b");
    StateRecorder handler;
    IndexedDownloadableResourceList list({&handler});
    list.StartDownload();
    EXPECT_TRUE(handler.states.empty()) << "no items, nothing sent";

    list.SetResources({{"a", "bin", "models"}, {"b", "bin", "models"}});
    EXPECT_FALSE(list.IsResourcesExists()) << "answers for the new items at once";
    list.StartDownload();
    // The wait's own result is not tested; the ASSERT after it keeps front() and back() from being
    // called on an empty vector.
    WaitUntil([&] { return !handler.states.empty() && handler.states.back() == Downloaded; });
    ASSERT_FALSE(handler.states.empty());
    // a is present and b is not, so the set as a whole begins as NotDownloaded and ends as
    // Downloaded once b has come.
    EXPECT_EQ(handler.states.front(), NotDownloaded);
    EXPECT_EQ(handler.states.back(), Downloaded);
    EXPECT_TRUE(list.IsResourcesExists());
}

TEST_F(ResourceListsTest, OfflineAPresentValidSetIsReadyAndAMissingFileFails)
{
    online_ = false;
    Present("a.bin", "model a");
    StateRecorder handler;
    IndexedDownloadableResourceList present({&handler});
    present.SetResources({{"a", "bin", "models"}});
    present.StartDownload();
    WaitUntil([&] { return !handler.states.empty(); });
    ASSERT_FALSE(handler.states.empty());
    EXPECT_EQ(handler.states.back(), Downloaded);

    StateRecorder missingHandler;
    IndexedDownloadableResourceList missing({&missingHandler});
    // One missing file decides for the set: a alone was ready above, a together with gone fails.
    missing.SetResources({{"a", "bin", "models"}, {"gone", "bin", "models"}});
    missing.StartDownload();
    WaitUntil([&] { return !missingHandler.states.empty(); });
    ASSERT_FALSE(missingHandler.states.empty());
    EXPECT_EQ(missingHandler.states.back(), Failed);
}

TEST_F(ResourceListsTest, IndexedListChecksTheUnpackedName)
{
    // No checksum list is written, so the question is about presence alone. The item net with
    // onnx.zip matches net.onnx, its name after unpacking.
    Write(models_ + "/net.onnx", "weights");
    IndexedDownloadableResourceList list({});
    list.SetResources({{"net", "onnx.zip", "models"}});
    EXPECT_TRUE(list.IsResourcesExists());
    list.SetResources({{"net", "onnx.zip", ".."}});
    EXPECT_FALSE(list.IsResourcesExists()) << "a folder outside the resources names no file";
}

TEST_F(ResourceListsTest, ListWithoutMembersReportsSuccessAtOnce)
{
    int calls = 0;
    bool result = false;
    // Made with new, because the flag in the initializer has the list delete itself after
    // reporting.
    auto* list = new DownloadableResourceList({{},
                                               [&](bool all, const IDownloadableResourceList&) {
                                                   ++calls;
                                                   result = all;
                                               },
                                               true},
                                              true);
    QPointer<QObject> guard = list;
    // The report came from within the constructor. The deletion is only posted, so the list may
    // still be asked on the next lines.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(result);
    EXPECT_TRUE(list->IsResourcesExists());
    // The deletion is sent by its type, since processEvents leaves it waiting when no event loop
    // is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << "deleted once it reported";
}

TEST_F(ResourceListsTest, ListReportsOnceWhetherAllSucceeded)
{
    Present("a.bin", "model a");
    server_.Serve("/models/b.bin", {200, "model b"});
    Listed("b.bin", "model b");
    server_.Serve("/models/c.bin", {404, "no"});
    int calls = 0;
    bool result = true;
    std::vector<std::string> found;
    // a lies on disk, b comes from the server and c is answered with 404, so the result is false.
    // GetResource gives nothing for the failed one, which leaves a and b. The list stands on the
    // stack, so its flag for deleting itself is false.
    DownloadableResourceList list({{{"a", "bin", "models"}, {"b", "bin", "models"}, {"c", "bin", "models"}},
                                   [&](bool all, const IDownloadableResourceList& members) {
                                       ++calls;
                                       result = all;
                                       for (const char* name : {"a", "b", "c"})
                                           if (members.GetResource(name))
                                               found.push_back(name);
                                   },
                                   false},
                                  true);
    WaitUntil([&] { return calls > 0; });
    // One more turn of events, in which a second report would show itself.
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result);
    EXPECT_EQ(found, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ResourceListsTest, MonitorAnnouncesWhenTheWindowAllowsDownloads)
{
    // The monitor is the process's: it starts not ready only in a process of its own.
    Zantro::Testing::InAProcessOfItsOwn([&] {
        DownloadableResourceMonitor& monitor = DownloadableResourceMonitor::Instance();
        QSignalSpy announced(&monitor, &DownloadableResourceMonitor::downloadMedia);
        // The retry timer is reached as a child object of the monitor; its 300000 milliseconds are
        // five minutes.
        auto* retry = monitor.findChild<QTimer*>();
        ASSERT_NE(retry, nullptr);
        EXPECT_EQ(retry->interval(), 300000);

        EXPECT_FALSE(monitor.ReadyForDownload());
        // An error only starts the retry timer. It is the announcement that makes the monitor
        // ready, emits the signal and stops the timer.
        monitor.ReportDownloadingError();
        EXPECT_TRUE(retry->isActive());
        EXPECT_EQ(announced.count(), 0);
        Announce();
        EXPECT_EQ(announced.count(), 1);
        EXPECT_TRUE(monitor.ReadyForDownload());
        EXPECT_FALSE(retry->isActive()) << "the announcement stops the retry";
    });
}

class DownloadButtonTest : public ::testing::Test
{};

TEST_F(DownloadButtonTest, ClickOnOneButtonStartsEveryButtonOfTheSameResource)
{
    DownloadableButton first(nullptr), second(nullptr), other(nullptr);
    first.SetResourceName("model");
    second.SetResourceName("model");
    other.SetResourceName("texture");
    QSignalSpy a(&first, &DownloadableButton::startDownload), b(&second, &DownloadableButton::startDownload),
        c(&other, &DownloadableButton::startDownload);
    // Only first is clicked; second starts too because it has the same resource name, and other,
    // with a different one, does not.
    first.findChild<QToolButton*>("downloadNowButton")->click();
    EXPECT_EQ(a.count(), 1);
    EXPECT_EQ(b.count(), 1);
    EXPECT_EQ(c.count(), 0);
}

TEST_F(DownloadButtonTest, StatesDecideWhatIsShown)
{
    struct Case
    {
        DownloadInfo info;
        bool button;
        bool downloadNow;
        bool progress;
    };
    // Downloading at 0 still offers the download, and from 1 the percentage takes its place.
    // Downloaded hides the whole button; NotAvailable keeps it but shows neither the offer nor a
    // percentage.
    const std::vector<Case> cases = {
        {{Downloading, 0}, true, true, false},    {{Downloading, 1}, true, false, true},
        {{Failed, 0}, true, true, false},         {{NotDownloaded, 0}, true, true, false},
        {{Downloaded, 100}, false, false, false}, {{Downloading, 50}, true, false, true},
        {{NotAvailable, 0}, true, false, false},
    };
    DownloadableButton button(nullptr);
    button.show();
    auto* downloadNow = button.findChild<QToolButton*>("downloadNowButton");
    auto* progress = button.findChild<QLabel*>("progressLabel");
    for (const Case& c : cases) {
        // The Downloaded case hides the button, so it is shown again for each case.
        button.show();
        button.OnStatusChanged(c.info);
        EXPECT_EQ(button.isVisible(), c.button) << c.info.state << "/" << c.info.progress;
        // isVisibleTo asks whether the child would show if the button did, so the child is judged
        // apart from the button's own visibility.
        EXPECT_EQ(downloadNow->isVisibleTo(&button), c.downloadNow) << c.info.state << "/" << c.info.progress;
        EXPECT_EQ(progress->isVisibleTo(&button), c.progress) << c.info.state << "/" << c.info.progress;
    }
    button.OnStatusChanged({Downloading, 42});
    EXPECT_EQ(progress->text(), "42%");
    EXPECT_EQ(button.toolTip(), "Please wait, the image is downloading");
    // NotDownloaded after Failed does not wipe out the explanation, and a new resource name is
    // worked into the tip that is showing.
    button.OnStatusChanged({Failed, 0});
    button.OnStatusChanged({NotDownloaded, 0});
    EXPECT_TRUE(button.toolTip().startsWith("We have a problem downloading the image")) << "the failure tip stays";
    button.SetResourceName("the model");
    EXPECT_TRUE(button.toolTip().startsWith("We have a problem downloading the model"));

    button.OnStatusChanged({NotAvailable, 0});
    EXPECT_EQ(button.toolTip(), "the model is not installed, and no download address is configured.");

    // Failed showed the download button in the table above, so its absence here is due to this
    // call.
    button.SetTransparentForUI(true);
    button.OnStatusChanged({Failed, 0});
    EXPECT_FALSE(downloadNow->isVisibleTo(&button));
}

TEST_F(DownloadButtonTest, ButtonMadeOnceDownloadsAreAllowedStartsOnTheNextTurn)
{
    // Once the monitor is ready a new button starts by itself, but one turn of events later, which
    // leaves its maker time to connect to the signal.
    Announce();
    ASSERT_TRUE(DownloadableResourceMonitor::Instance().ReadyForDownload());
    DownloadableButton button(nullptr);
    QSignalSpy started(&button, &DownloadableButton::startDownload);
    EXPECT_EQ(started.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(started.count(), 1);
}

TEST_F(ResourceListsTest, ResourceButtonFollowsTheStateOfItsResources)
{
    online_ = false;
    DownloadableResourceButton button(nullptr);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.property("styleTag").toString(), "normal");

    DownloadableResourceButton::Initializer init;
    init.resources = {{"gone", "bin", "models"}};
    init.tooltip = "Autoadjustment tooltip";
    init.enableOnFailure = true;
    init.text = "Adjust Automatically";
    button.Initialize(std::move(init));
    WaitUntil([&] { return button.property("styleTag").toString() == "needDownload"; });
    EXPECT_EQ(button.property("styleTag").toString(), "needDownload");
    EXPECT_TRUE(button.isEnabled()) << "enabled on failure so that a click retries";
    EXPECT_EQ(button.toolTip(), "Resourses are not downloaded!");
    EXPECT_EQ(button.text(), "Adjust Automatically");

    DownloadableResourceButton::Initializer again;
    again.text = "Other";
    button.Initialize(std::move(again));
    EXPECT_EQ(button.text(), "Adjust Automatically") << "a second call changes nothing";
}

TEST_F(ResourceListsTest, ResourceButtonWithPresentResourcesIsUsable)
{
    Present("a.bin", "model a");
    DownloadableResourceButton button(nullptr);
    DownloadableResourceButton::Initializer init;
    init.resources = {{"a", "bin", "models"}};
    init.tooltip = "Autoadjustment tooltip";
    button.Initialize(std::move(init));
    // Usable at once, before the wait for the result; the tip follows later.
    EXPECT_TRUE(button.isEnabled());
    WaitUntil([&] { return button.toolTip() == "Autoadjustment tooltip"; });
    EXPECT_EQ(button.toolTip(), "Autoadjustment tooltip");
    EXPECT_EQ(button.property("styleTag").toString(), "normal");
}

TEST_F(ResourceListsTest, WithoutAnAddressTheButtonNamesTheMissingPackAndTakesUpOneInstalledBesideTheProgram)
{
    ApplicationServices::Set({});
    const QString pack = "BesideProgramTestPack";
    const QString beside = QString::fromStdString(PictureUtil::GetProgramFolder()) + "/" + pack + ".dat";
    // A pack left by an interrupted run would make the button ready from the start.
    QFile::remove(beside);
    struct Remove
    {
        QString path;
        // A failing ASSERT returns from the test early, so the pack is removed by a destructor.
        ~Remove() { QFile::remove(path); }
    } remove{beside};

    const Testing::LogCapture log;
    DownloadableResourceButton button(nullptr);
    DownloadableResourceButton::Initializer init;
    init.resources = {{pack, "dat.zip", "libraries"}};
    init.tooltip = "Autoadjustment tooltip";
    init.enableOnFailure = true;
    button.Initialize(std::move(init));
    ASSERT_TRUE(WaitUntil([&] { return button.property("styleTag").toString() == "needDownload"; }));
    // The tip is the message escaped and wrapped as rich text, while MissingPacksMessage itself
    // returns plain text.
    EXPECT_EQ(button.toolTip(),
              "<qt>" + MissingPacksMessage({{pack, "dat.zip", "libraries"}}).toHtmlEscaped() + "</qt>");
    EXPECT_EQ(MissingPacksMessage({{pack, "dat.zip", "libraries"}}),
              "This feature needs the model for BesideProgramTestPack, which is not installed. To install it, copy "
              "its pack into the folder the program is in.");
    // enableOnFailure is set, as in the offline test, but without an address a retry has nowhere
    // to go and the button stays disabled.
    EXPECT_FALSE(button.isEnabled()) << "the feature looks disabled; its tip says why";
    EXPECT_EQ(server_.Requests(), 0);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(log.Lines(google::GLOG_WARNING).empty());

    Write(beside, "pack");
    // Nothing is called on the button: it finds the new file by itself, and the longer limit of
    // 8000 allows for the delay.
    EXPECT_TRUE(WaitUntil([&] { return button.property("styleTag").toString() == "normal"; }, 8000))
        << "taken up without a restart";
    EXPECT_EQ(button.toolTip(), "Autoadjustment tooltip");
    EXPECT_EQ(FindInstalledResource({pack, "dat.zip", "libraries"}), beside);
}

TEST(MissingPacksMessage, SaysInWordsWhatIsMissingAndWhereItGoes)
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const QString libraries = QString::fromStdString(
        PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_LIBRARIES));
    Write(libraries + "/Present.dat", "pack");
    Write(libraries + "/DeepAligner.dat", "pack");
    const DownloadableItem present{"Present", "dat.zip", "libraries"};
    const DownloadableItem unknown{"MissingA", "dat", "libraries"};
    // Each case pairs packs with the exact sentence expected. In the second, DeepAligner is on
    // disk and goes unnamed. In the third, two packs share the words HDR lighting, so three packs
    // give two phrases, in the plural wording.
    const struct
    {
        const char* what;
        std::vector<DownloadableItem> items;
        QString message;
    } cases[] = {
        {"a pack without words of its own",
         {present, unknown},
         "This feature needs the model for MissingA, which is not installed. To install it, copy its pack into the "
         "folder the program is in."},
        {"an installed pack is left out",
         {ModelPack("DeepHorizonDetector"), ModelPack("DeepAligner")},
         "This feature needs the model for horizon detection, which is not installed. To install it, copy its pack "
         "into the folder the program is in."},
        {"packs of one feature are named once",
         {ModelPack("DeepEnhancerJedi"), ModelPack("DeepEnhancerSyth"), ModelPack("DeepHazeDetector256")},
         "This feature needs the models for HDR lighting, haze detection, which are not installed. To install them, "
         "copy their packs into the folder the program is in."},
        {"the background removal's own pack",
         {{"RiriDuzavavid512", "dat.zip", "libraries"}},
         "This feature needs the model for automatic selection, which is not installed. To install it, copy its "
         "pack into the folder the program is in."},
    };
    const QString folder = QDir::toNativeSeparators(QString::fromStdString(PictureUtil::GetProgramFolder()));
    for (const auto& c : cases) {
        const QString message = MissingPacksMessage(c.items);
        EXPECT_EQ(message, c.message) << c.what;
        EXPECT_FALSE(message.contains(folder)) << c.what << ": no build folder's path";
        EXPECT_FALSE(message.contains(".dat")) << c.what << ": no file names";
    }
    // The item's dat.zip is found as .dat in the libraries folder; a pack that is nowhere gives an
    // empty path.
    EXPECT_EQ(FindInstalledResource(present), libraries + "/Present.dat");
    EXPECT_TRUE(FindInstalledResource(unknown).isEmpty());
}

} // namespace
