// The auto-restore tool in the running editor on scikit-image's astronaut, with an identity
// restorer and the neutral colorizer fetched from a loopback server: the download page, one
// restore with both options, toggles that never run the restorer again, a crop kept by a later
// toggle, saving, and undo back to the photo byte for byte.
#include <VarnelAutoRestorer/UI/AutoRestorerWidget.h>

#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>
#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <VarnelUtil/DownloadingUtil/tests/LoopbackContent.h>
#include <VarnelUtil/UI/ToolWidget.h>
#include <VarnelUtil/UI/Widgets/InfoTipWidget.h>
#include <VarnelUtil/Utils/ApplicationServices.h>

#include <Interfaces/IPaintTool.h>
#include <Interfaces/PaintTools.h>

#include <ConfIface/ImplNames.h>
#include <CoreIface/RefCounted.h>
#include <EffectParams/SettingsEffectAutoEnhance.h>
#include <EffectParams/SettingsEffectDeepColorizer.h>
#include <EffectParams/SettingsEffectDeepRestorer.h>
#include <Neural/DownloadableResourse.h>
#include <Paramstore/SettingsEffectCrop.h>
#include <PathTools/PathTools.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureUtilInt/Checksum.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/IEffectRegistrar.h>
#include <ProcIface/IOneInputEffectVideo.h>
#include <ServiceHub/ServiceHub.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>

#include <atomic>

#include <TestSupport/OwnProcess.h>

namespace Zantro::Varnel::VarnelAutoRestorer::Test {
namespace {

using PictureCore::IPictureCoreDrawer;
using VarnelDrawingTools::Test::MatOf;
using Zantro::Testing::WaitUntil;

// A signal source registered under the connector id for tool activation, so that a test switches
// the editor's tool by emitting changeTool with a tool id.
class ToolSelector : public QObject
{
    Q_OBJECT

public:
    ToolSelector()
    {
        Util::ObjectsConnector::RegisterEmitter(Varnel::IObjectsConnectorID::START_ACTIVATE_TOOL_WIDGET, this,
                                                &ToolSelector::changeTool);
    }

signals:
    void changeTool(int id);
};

// The real restorer, counted: it stands first in the factory and runs the library's own.
class CountedRestorer final : public RefCounted<Proc::IOneInputEffectVideo>
{
public:
    // Static because the factory creates the instances and the tests hold none of them; atomic so
    // that it can be read while Process runs on another thread.
    static std::atomic<int> runs;

    // Asks for the library's effect by its ZANTRO name. This class is registered under DEFAULT, so
    // asking for DEFAULT here could bring back another counting wrapper instead of the real
    // effect.
    explicit CountedRestorer(const boost::intrusive_ptr<Proc::IEffectFactory>& factory)
        : real_(boost::dynamic_pointer_cast<Proc::IOneInputEffectVideo>(
              factory->CreateEffect(Proc::SettingsEffectDeepRestorer::CLASS_ID, ImplNames::ZANTRO)))
    {}
    Core::Property GetProperties() const override { return real_->GetProperties(); }
    void SetSettings(const Proc::SettingsBase& settings) override { real_->SetSettings(settings); }
    const Proc::SettingsBase& GetSettingsBase() const override { return real_->GetSettingsBase(); }
    void SetHint(std::int32_t hint) override { real_->SetHint(hint); }
    void Reset() override { real_->Reset(); }
    void SetThreadCount(std::int32_t count) override { real_->SetThreadCount(count); }
    void Process(boost::intrusive_ptr<Proc::IDataVideo>& frame) override
    {
        // Counted before the work, so a run that throws counts too.
        ++runs;
        real_->Process(frame);
    }
    // Has the shape RegisterEffect takes. The frame factory goes unused, since the wrapped effect
    // comes from the effect factory.
    static boost::intrusive_ptr<Proc::IOneInputEffectVideo>
    Create(const boost::intrusive_ptr<Proc::IEffectFactory>& factory,
           const boost::intrusive_ptr<const Proc::IFactoryDataVideo>&)
    {
        return new CountedRestorer(factory);
    }

private:
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> real_;
};

std::atomic<int> CountedRestorer::runs{0};

// Packs the content as the single entry of an archive in memory. The entry must be closed before
// the archive, and the archive before the bytes are taken: closing writes the zip's directory,
// without which the result cannot be read.
QByteArray Zip(const QByteArray& content, const QString& name)
{
    QBuffer buffer;
    QuaZip zip(&buffer);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    QuaZipFile entry(&zip);
    EXPECT_TRUE(entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
    entry.write(content);
    entry.close();
    zip.close();
    return buffer.data();
}

// Runs the tool in a real window against a loopback server. The constructor publishes the models
// and their catalogue, SetUp opens the photo, selects the tool and looks up its controls, and the
// helpers then drive the panel and wait for the history to move. Tests compare positions relative
// to the one they start from, not absolute ones.
class AutoRestorerToolTest : public Varnel::Testing::WorkspaceWindowTest
{
protected:
    AutoRestorerToolTest() : WorkspaceWindowTest(TEST_MODULES_DIR)
    {
        // Points the user's data directory at the temporary folder before the resources path is
        // asked for below.
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
        QString listed;
        for (auto item : {Proc::DownloadableResourse::DeepRestorerEntire, Proc::DownloadableResourse::DeepChromatron}) {
            const QString name = QString::fromStdString(Proc::DownloadableResourse::GetResourceName(item)) + ".dat";
            QFile file(QStringLiteral(RESTORER_TEST_MODELS_DIR "/") + name);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            const QByteArray model = file.readAll();
            server_.Serve("/libraries/" + name + ".zip", {200, Zip(model, name)});
            // The checksum is taken over the unpacked model, not over the zip that is served.
            const auto crc = PictureUtil::crc32(model.constData(), std::size_t(model.size()));
            // The hash is eight upper-case hex digits padded with zeros, so 0x1a2b becomes
            // 00001A2B. Both values go in through one arg call, which keeps a percent sign in the
            // name from being taken for a placeholder.
            listed += QString(R"({"name": "%1", "hash": "%2"},)")
                          .arg(name, QString("%1").arg(crc, 8, 16, QChar('0')).toUpper());
        }
        // Every item was written with a trailing comma; the last one is cut off because JSON does
        // not allow it.
        const QByteArray catalogue = ("{\"items\": [" + listed.chopped(1) + "]}").toUtf8();
        const QString configs = QString::fromStdString(
            PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_CONFIGS));
        // QFile::open creates no folders, so the path has to exist first.
        QDir().mkpath(configs);
        QFile file(configs + "/libraries.json");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(catalogue);
        file.close();
        // The server gives the same bytes as the file on disk, so the local and the fetched
        // catalogue agree.
        server_.Serve("/configs/libraries.json", {200, catalogue});
    }

    // GoogleTest runs this before it builds the suite's first fixture, so the counting restorer is
    // registered before that fixture's window exists.
    static void SetUpTestSuite()
    {
        auto& registrar = dynamic_cast<Proc::IEffectRegistrar&>(*Core::ServiceHub::Instance().GetEffectFactory());
        registrar.RegisterEffect(Proc::SettingsEffectDeepRestorer::CLASS_ID, ImplNames::DEFAULT,
                                 &CountedRestorer::Create, 0);
    }

    void SetUp() override
    {
        const cv::Mat photo = cv::imread(SKIMAGE_DATA_DIR "/astronaut.png", cv::IMREAD_COLOR);
        ASSERT_FALSE(photo.empty());
        // The test works on a copy in its own folder. PNG is lossless, so the copy has the pixels
        // of the source.
        imagePath = (Folder() + "/astronaut.png").toStdString();
        ASSERT_TRUE(cv::imwrite(imagePath, photo));
        window->resize(1200, 900);
        window->show();
        Open();
        emit selector.changeTool(PictureCore::IToolsId::AUTO_RESTORER);
        // The panel need not exist yet when the signal returns, so it is looked up until it does.
        // The lookups below go through this pointer, hence the assertion.
        ASSERT_TRUE(WaitUntil([this] { return (panel = window->findChild<AutoRestorerWidget*>()) != nullptr; }));
        ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
        drawer = controller->GetVarnelDrawer();
        improve = panel->findChild<QCheckBox*>("improveCheckBox");
        colorize = panel->findChild<QCheckBox*>("colorizeCheckBox");
        pages = panel->findChild<QStackedWidget*>("stackedWidget");
        // Pending events are handled first, so that the reference image is taken from a window at
        // rest.
        Settle();
        original = Image();
        // The counter is static and outlives a test, so each one starts it from zero.
        CountedRestorer::runs = 0;
    }

    // Makes several passes because handling one event can post another. It does not wait for
    // background work; for that, use WaitUntil with a condition.
    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    cv::Mat Image() const { return MatOf(drawer->GetCurrentImage()); }
    // Size and type are compared first because cv::norm throws on matrices that differ in them.
    // NORM_INF is the largest difference of any channel value, so zero means that all bytes are
    // equal.
    static bool Same(const cv::Mat& a, const cv::Mat& b)
    {
        return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
    }
    // The luma of the engine's frame, as Qt reads it.
    cv::Mat Luma() const
    {
        // The fixed format gives three bytes per pixel, which the matrix type below relies on.
        const QImage image =
            controller->GetImageUtils().FrameToImage(drawer->GetCurrentImage()).convertToFormat(QImage::Format_RGB888);
        // The matrix borrows the image's pixels and must not outlive it. The stride is passed
        // because QImage pads its rows to four bytes: 301 pixels take 903 bytes in a row of 904.
        // The result is converted into a buffer of its own and can be returned.
        const cv::Mat rgb(image.height(), image.width(), CV_8UC3, const_cast<uchar*>(image.bits()),
                          std::size_t(image.bytesPerLine()));
        cv::Mat luma;
        cv::cvtColor(rgb, luma, cv::COLOR_RGB2GRAY);
        return luma;
    }
    // Class ids of the entry's effects in the order they are applied. The tests pass -1 for the
    // current entry.
    std::vector<std::string> Effects(int position) const
    {
        std::vector<std::string> ids;
        for (const auto& effect : drawer->GetEffectsSettings(position).EffectsConst())
            ids.push_back(effect->GetClassId());
        return ids;
    }
    // The count is the exact position to reach, not a number of new entries. A timeout is a fatal
    // failure, but it leaves just this helper: the test goes on from the line after the call.
    void WaitForHistory(int count)
    {
        ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == count; }, 30000));
        Settle();
    }
    // Selects the tool, then has the models fetched unless the plugin page is already up. The
    // button is clicked on the download page alone, because the same button starts a restore once
    // the models are there.
    void Fetch()
    {
        emit selector.changeTool(PictureCore::IToolsId::AUTO_RESTORER);
        Settle();
        if (pages->currentWidget() != panel->findChild<QWidget*>("pluginPage"))
            panel->findChild<QToolButton*>("restoreButton")->click();
        ASSERT_TRUE(
            WaitUntil([&] { return pages->currentWidget() == panel->findChild<QWidget*>("pluginPage"); }, 30000))
            << "fetched, checked and unpacked";
        Settle();
    }
    void Undo()
    {
        controller->GetUndoEngine()->Undo();
        Settle();
    }

    // Goes away with the fixture, so models fetched by one test are not found by the next, which
    // begins on the download page again.
    QTemporaryDir data_;
    // Must stay declared before server_, which binds to a member of it.
    Varnel::Testing::LoopbackContent content_;
    LoopbackServer& server_ = content_.server;
    ToolSelector selector;
    AutoRestorerWidget* panel = nullptr;
    QCheckBox* improve = nullptr;
    QCheckBox* colorize = nullptr;
    QStackedWidget* pages = nullptr;
    boost::intrusive_ptr<IPictureCoreDrawer> drawer;
    cv::Mat original;
};

const std::string RESTORE = Proc::SettingsEffectDeepRestorer::CLASS_ID;
const std::string COLORIZE = Proc::SettingsEffectDeepColorizer::CLASS_ID;
const std::string ENHANCE = Proc::SettingsEffectAutoEnhance::CLASS_ID;

// Follows positions from start: the restoration is start + 1 and the layer of options start + 2. A
// toggle swaps the layer in place, switching both options off steps back to start + 1, and
// switching one on again brings start + 2 back. The run counter stays at 1 throughout.
TEST_F(AutoRestorerToolTest, ARestoreWithBothOptionsTogglesWithoutRestoringAgainSavesAndUndoes)
{
    EXPECT_EQ(pages->currentWidget(), panel->findChild<QWidget*>("downloadPage")) << "no models yet";
    EXPECT_EQ(dynamic_cast<ToolWidget&>(*panel).GetPaintTool()->GetActiveMode(), PaintTools::AUTO_RESTORER);
    Fetch();
    const int start = drawer->GetHistoryPosition();
    improve->setChecked(true);
    colorize->setChecked(true);
    EXPECT_EQ(drawer->GetHistoryPosition(), start) << "a toggle before a restore sends nothing";

    panel->findChild<QToolButton*>("restoreButton")->click();
    // One click adds two entries, the restoration and the options above it.
    WaitForHistory(start + 2);
    EXPECT_EQ(CountedRestorer::runs, 1);
    EXPECT_EQ(Effects(start + 1), std::vector<std::string>{RESTORE});
    EXPECT_EQ(Effects(start + 2), (std::vector<std::string>{COLORIZE, ENHANCE}));
    EXPECT_TRUE(panel->findChild<QWidget*>("infoWidget")->isVisible()) << "the advice box shows after a restore";
    const cv::Mat both = Image();
    EXPECT_FALSE(Same(both, original));

    // The restored state: the identity restorer gives the photo's grey back.
    Undo();
    // Taken with the layer undone, as the reference for the comparisons below; the redo then puts
    // the layer back for the toggles.
    const cv::Mat restoredLuma = Luma();
    controller->GetUndoEngine()->Redo();
    Settle();

    improve->setChecked(false);
    // The position is start + 2 before and after this toggle, so the wait has to look at the
    // effects instead.
    ASSERT_TRUE(WaitUntil([&] { return Effects(-1) == std::vector<std::string>{COLORIZE}; }, 30000));
    Settle();
    EXPECT_EQ(drawer->GetHistoryPosition(), start + 2) << "the layer replaced the previous one";
    EXPECT_EQ(CountedRestorer::runs, 1) << "a toggle renders only the options";
    // NORM_INF bounds the worst pixel, not the average: no pixel may be off by more than 2 of 255
    // grey levels.
    EXPECT_LE(cv::norm(Luma(), restoredLuma, cv::NORM_INF), 2) << "the colorizer keeps its input's luma";
    EXPECT_FALSE(improve->isChecked());
    EXPECT_TRUE(colorize->isChecked());

    colorize->setChecked(false);
    // With both options off no layer takes the old one's place, so the position itself drops by
    // one.
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == start + 1; }, 30000));
    Settle();
    // Here the bound is zero: the restored state has to come back exactly, not rendered anew with
    // small differences.
    EXPECT_LE(cv::norm(Luma(), restoredLuma, cv::NORM_INF), 0) << "no option: the restored state";
    EXPECT_EQ(CountedRestorer::runs, 1);

    improve->setChecked(true);
    WaitForHistory(start + 2);
    EXPECT_EQ(Effects(-1), std::vector<std::string>{ENHANCE});
    EXPECT_EQ(CountedRestorer::runs, 1);

    const QString saved = Folder() + "/restored.png";
    ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(saved)),
              PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    const cv::Mat reread = cv::imread(saved.toStdString(), cv::IMREAD_COLOR);
    ASSERT_EQ(reread.size(), original.size());

    // The first undo removes the layer and the second the restoration, from start + 2 back to
    // start.
    Undo();
    Undo();
    ASSERT_TRUE(WaitUntil([&] { return Same(Image(), original); })) << "undo gives the photo back byte for byte";
}

// The entries are the restoration at start + 1, its layer at start + 2, the crop at start + 3, the
// reset at start + 4 and the new layer at start + 5. The toggle has to build on start + 1 without
// removing the crop between them.
TEST_F(AutoRestorerToolTest, AToggleOverAPartialResetKeepsALaterCropUndoable)
{
    Fetch();
    const int start = drawer->GetHistoryPosition();
    improve->setChecked(true);
    colorize->setChecked(false);
    panel->findChild<QToolButton*>("restoreButton")->click();
    WaitForHistory(start + 2);
    const unsigned int restored = unsigned(start + 1);

    drawer->ApplyEffect(PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectCrop(10, 10, 300, 200)),
                        {});
    WaitForHistory(start + 3);
    const cv::Mat cropped = Image();
    // The crop is 300 wide and 200 high from the point 10, 10, so the width shows that it took
    // effect.
    ASSERT_EQ(cropped.cols, 300);
    // Back to the restored state: the crop stays below the reset entry.
    controller->GetUndoEngine()->Reset(PictureCore::ResetSettings(restored));
    // This reset is an entry of its own: the position rises from start + 3 to start + 4 instead of
    // falling to the restored one.
    WaitForHistory(start + 4);
    EXPECT_TRUE(improve->isChecked()) << "the entry below the reset is the crop's";

    colorize->setChecked(true);
    WaitForHistory(start + 5);
    EXPECT_EQ(Effects(-1), (std::vector<std::string>{COLORIZE, ENHANCE}));
    // A layer rendered on the crop would be 300 by 200; the full size shows that it was rendered
    // on the restoration.
    EXPECT_EQ(Image().size(), original.size()) << "rendered on the restored state";
    EXPECT_EQ(CountedRestorer::runs, 1);
    // The first undo takes back the new layer and the second the reset, which leaves the crop at
    // start + 3 as the current state.
    Undo();
    Undo();
    EXPECT_TRUE(Same(Image(), cropped)) << "the crop is reachable by undo";
}

// This platform activates every window it shows, the tip too, so that the next tool's taking of
// the focus closes the tip. On X the tip bypasses the window manager and never has the focus:
// nothing but the panel can hide it there.
class KeepFocusOut : public QObject
{
public:
    using QObject::QObject;
    // Returning true swallows the event before the tip sees it; events of other kinds pass.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::FocusOut; }
};

// The editor's own main window, so that the tool's tip shows by itself as in the application.
class AutoRestorerTabTest : public AutoRestorerToolTest
{
protected:
    // The main window is set before the base SetUp, because that is where the panel is first shown
    // and its tip comes up. The services are read, changed in one field and written back, so the
    // others keep their values.
    void SetUp() override
    {
        ApplicationServices services = ApplicationServices::Get();
        services.mainWindow = [this]() -> QWidget* {
            return window.get();
        };
        ApplicationServices::Set(services);
        AutoRestorerToolTest::SetUp();
    }
    // The services outlive the fixture and the function set above captures it, so it has to be
    // cleared before the fixture is destroyed.
    void TearDown() override
    {
        ApplicationServices services = ApplicationServices::Get();
        services.mainWindow = nullptr;
        ApplicationServices::Set(services);
    }
    // The flag is the state the panel should reach: false when another tool is selected, true when
    // coming back to this one.
    void SwitchTo(int tool, bool panelVisible)
    {
        emit selector.changeTool(tool);
        ASSERT_TRUE(WaitUntil([&] { return panel->isVisible() == panelVisible; }));
        Settle();
    }
};

// Shows the tip and the advice box, leaves for the rotate tool and returns. Both must hide on
// leaving and stay hidden on return, with the history, the image and the options untouched.
TEST_F(AutoRestorerTabTest, TheTipAndTheAdviceBoxLeaveWithTheTabAndDoNotComeBack)
{
    // The tab's tip shows once per run: the run is this test's own.
    Zantro::Testing::InAProcessOfItsOwn([&] {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        auto* tip = panel->findChild<InfoTipWidget*>();
        ASSERT_NE(tip, nullptr);
        // The filter is a child of the tip and is deleted with it.
        tip->installEventFilter(new KeepFocusOut(tip));
        ASSERT_TRUE(WaitUntil([&] { return tip->isVisible(); })) << "the tab's first show brings its tip";
        auto* advice = panel->findChild<QWidget*>("infoWidget");
        // Called by name because QWidget::show is not virtual: through this QWidget pointer a
        // plain call would pass by InfoWidget's own show slot and its rule of showing once.
        QMetaObject::invokeMethod(advice, "show");
        ASSERT_TRUE(advice->isVisible());
        const int position = drawer->GetHistoryPosition();

        SwitchTo(PictureCore::IToolsId::ROTATE, false);
        EXPECT_FALSE(tip->isVisible()) << "the tip floats over the canvas: it must leave with the tab";
        // With the panel hidden, isVisible would be false for all its children. isVisibleTo asks
        // whether the box would show if the panel did, so it proves that the box itself was
        // hidden.
        EXPECT_FALSE(advice->isVisibleTo(panel));

        SwitchTo(PictureCore::IToolsId::AUTO_RESTORER, true);
        EXPECT_FALSE(tip->isVisible()) << "the tip shows once";
        EXPECT_FALSE(advice->isVisible()) << "the advice box shows once";
        EXPECT_FALSE(tip->findChild<QCheckBox*>("dontShowCheckBox")->isChecked()) << "leaving is no do-not-show choice";
        EXPECT_EQ(drawer->GetHistoryPosition(), position);
        EXPECT_TRUE(Same(Image(), original));
        // The test has clicked neither box, so these are the panel's starting values: improve on,
        // colorize off.
        EXPECT_TRUE(improve->isChecked());
        EXPECT_FALSE(colorize->isChecked());
    });
}

} // namespace
} // namespace Zantro::Varnel::VarnelAutoRestorer::Test

#include "AutoRestorerToolTest.moc"
