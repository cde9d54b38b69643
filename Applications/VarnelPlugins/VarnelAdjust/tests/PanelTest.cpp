// The rest of the adjust panel in the running editor: the plug-in's registration, the white
// balance pipette, the question before a selection is lost, the package the painters are given,
// a panel made again, and the automatic adjustment and HDR lighting against test effects.
#include "AdjustTestSupport.h"

#include <FailureLog.h>
#include <PanelLook.h>

#include <VarnelFactory/VarnelFactory.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/IPhotoPlugin.h>
#include <Interfaces/IRequestManager.h>
#include <Interfaces/PaintTools.h>
#include <Interfaces/PluginNames.h>

#include <ConfIface/ImplNames.h>
#include <CoreIface/RefCounted.h>
#include <EffectParams/SettingsEffectDeepAdjuster.h>
#include <EffectParams/SettingsEffectDeepEnhancer.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/SettingsPainterEffectsPackage.h>
#include <ProcIface/IEffectRegistrar.h>
#include <ProcIface/IOneInputEffectVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <TestSupport/LogCapture.h>

#include <gmock/gmock.h>

#include <QAbstractSpinBox>
#include <QLabel>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>

namespace Zantro::Varnel::VarnelAdjust::Test {
namespace {

using PictureCore::IPictureCoreDrawer;

// Predicts fixed values, as the neural adjuster would for this photo.
class TestAdjuster final : public RefCounted<Proc::IOneInputEffectVideo>
{
public:
    // The three effect settings carry no properties the tests need, so an empty one is returned.
    Core::Property GetProperties() const override { return Core::Property(); }
    void SetSettings(const Proc::SettingsBase& settings) override
    {
        // The reference cast throws std::bad_cast when settings of another effect arrive, so a
        // wrong pairing cannot pass unnoticed.
        settings_ = dynamic_cast<const Proc::SettingsEffectDeepAdjuster&>(settings);
    }
    // This is the way the prediction gets out: Process writes its values into settings_, and the
    // caller reads them here afterwards.
    const Proc::SettingsBase& GetSettingsBase() const override { return settings_; }
    void SetHint(std::int32_t) override {}
    void Reset() override {}
    void SetThreadCount(std::int32_t) override {}
    // The frame parameter is left unnamed because the picture is not touched. The result of a run
    // is the changed settings_ alone, so any change in the photo must come from applying those
    // values.
    void Process(boost::intrusive_ptr<Proc::IDataVideo>&) override
    {
        // The six values all differ and one is negative, so a value that lands on the wrong slider
        // or loses its sign shows up in the test that compares each slider.
        settings_.SetBrightness(30);
        settings_.SetContrast(20);
        settings_.SetSaturation(15);
        settings_.SetExposure(10);
        settings_.SetShadows(12);
        settings_.SetHighlights(-8);
    }
    static boost::intrusive_ptr<Proc::IOneInputEffectVideo>
    Create(const boost::intrusive_ptr<Proc::IEffectFactory>&,
           const boost::intrusive_ptr<const Proc::IFactoryDataVideo>&)
    {
        // The raw pointer converts to the returned intrusive_ptr, and the count kept through
        // RefCounted then governs the object's life.
        return new TestAdjuster();
    }

private:
    Proc::SettingsEffectDeepAdjuster settings_;
};

// Inverts the colours, standing in for the deep enhancement; counts its runs.
class TestEnhancer final : public RefCounted<Proc::IOneInputEffectVideo>
{
public:
    // Static, because the instances are made through the registered Create and a test never holds
    // one. The count carries over between tests in the same process, so a test must zero it before
    // relying on it.
    static int runs;

    Core::Property GetProperties() const override { return Core::Property(); }
    void SetSettings(const Proc::SettingsBase& settings) override
    {
        // As in the adjuster, settings of a foreign type throw here instead of being ignored.
        settings_ = dynamic_cast<const Proc::SettingsEffectDeepEnhancer&>(settings);
    }
    const Proc::SettingsBase& GetSettingsBase() const override { return settings_; }
    void SetHint(std::int32_t) override {}
    void Reset() override {}
    void SetThreadCount(std::int32_t) override {}
    void Process(boost::intrusive_ptr<Proc::IDataVideo>& frame) override
    {
        ++runs;
        // The frame goes through a QImage, and the caller's pointer is replaced by a new frame
        // rather than edited in place. InvertRgb turns each colour channel v into 255 - v, so 40
        // becomes 215, and leaves alpha alone. That lets a test work out the expected picture
        // itself with cv::bitwise_not.
        QImage image = Util::ImageUtils().FrameToImage(frame);
        image.invertPixels(QImage::InvertRgb);
        frame = Util::ImageUtils::ImageToFrame(image);
    }
    static boost::intrusive_ptr<Proc::IOneInputEffectVideo>
    Create(const boost::intrusive_ptr<Proc::IEffectFactory>&,
           const boost::intrusive_ptr<const Proc::IFactoryDataVideo>&)
    {
        return new TestEnhancer();
    }

private:
    Proc::SettingsEffectDeepEnhancer settings_;
};
int TestEnhancer::runs = 0;

// Asks before the tab changes, as the tool bar's request manager does.
class Requester : public QObject
{
    Q_OBJECT

public:
    Requester()
    {
        // Registering the signal under the shared identifier lets the panel's side receive it
        // without either object knowing the other.
        Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::REQUEST_TOOL_CHANGE, this,
                                                &Requester::requestToolChange);
    }

signals:
    // The response goes by reference and the tests read it right after the emit, so the receiver
    // has to answer before the emit returns. A queued delivery would leave the default answer in
    // place.
    void requestToolChange(RequestResponse& response);
};

// Deriving from the registrator gives these static functions access to its static containers. They
// hand out const references, so a test sees the live registry and not a copy, and no object is
// needed.
struct RegistryPeek : IPaintToolsRegistrator
{
    static const std::map<std::string, PaintMode>& Modes() { return s_paintModes; }
    static const std::set<std::string>& Cached() { return s_cachedPaintModes; }
};

// Adds the test effects and a few shortcuts into the panel to the shared fixture, which supplies
// the panel, the drawer, the controller and the original photo.
class PanelTest : public AdjustTest
{
protected:
    // Runs once, before the first test of the suite and before its SetUp, so both test effects are
    // in the factory by the time a test makes a panel use them.
    static void SetUpTestSuite()
    {
        // The effect factory is also the registrar. The reference cast throws if that ever stops
        // being true, which fails the suite here rather than later in a puzzling way.
        auto& registrar = dynamic_cast<Proc::IEffectRegistrar&>(*Core::ServiceHub::Instance().GetEffectFactory());
        registrar.RegisterEffect(Proc::SettingsEffectDeepAdjuster::CLASS_ID, ImplNames::DEFAULT, &TestAdjuster::Create,
                                 0);
        registrar.RegisterEffect(Proc::SettingsEffectDeepEnhancer::CLASS_ID, ImplNames::DEFAULT, &TestEnhancer::Create,
                                 0);
    }

    // Gives null when there is no painter or it is of another type, so callers must check before
    // reading it. The pointer is borrowed and should be asked for again after each action that may
    // replace the painter.
    const PictureCore::SettingsPainterEffectsPackage* Painter() const
    {
        return dynamic_cast<const PictureCore::SettingsPainterEffectsPackage*>(drawer->GetPainter().get());
    }
    QWidget* Hdr() const { return Child<QWidget>("HDRLightingWidget"); }
    // The current page tells which state the lighting is in: the tests know it by its object name,
    // "magicButton" before a run and "magicIntensity" after one.
    QWidget* Page() const { return Hdr()->findChild<QStackedWidget*>("stackedWidget")->currentWidget(); }
};

TEST_F(PanelTest, ThePluginRegistersItsSevenPaintModesAndOneAdjustTab)
{
    const std::string modes[] = {PaintTools::ADJUST_DEFAULT,        PaintTools::ADJUST_SELECT_BRUSH,
                                 PaintTools::ADJUST_SELECT_ERASE,   PaintTools::ADJUST_SELECT_LASSO,
                                 PaintTools::ADJUST_SELECT_POLYGON, PaintTools::ADJUST_SELECT_RECT,
                                 PaintTools::ADJUST_SELECT_WAND};
    for (const std::string& mode : modes) {
        SCOPED_TRACE(mode);
        const auto found = RegistryPeek::Modes().find(mode);
        // An ASSERT, because the lines below read through the iterator, which must not be the end
        // of the map.
        ASSERT_NE(found, RegistryPeek::Modes().end());
        EXPECT_EQ(found->second.toolId, 0);
        EXPECT_EQ(RegistryPeek::Cached().count(mode), 0u);
        // The default mode has an empty statistics name, while the six selection modes share one
        // event name.
        EXPECT_EQ(found->second.statisticSettings.name,
                  mode == PaintTools::ADJUST_DEFAULT
                      ? std::string()
                      : PictureCore::IStatisticsEventHandler::NAME_SELECTION_TOOL_SELECTED);
    }
    // Qt reports the class name with its namespaces. Comparing with a std::string compares the
    // text, where two plain character pointers would compare addresses.
    EXPECT_EQ(panel->metaObject()->className(), std::string("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget"));
}

TEST_F(PanelTest, APanelMadeAgainByThePluginStillAdjusts)
{
    // The modules folder belongs to a process-wide singleton, so it is set just for Create and set
    // again straight after, before anything else in the test can load through it.
    Core::ModuleLoader::Instance().SetModulesFolder(TEST_MODULES_DIR);
    const boost::intrusive_ptr<IPluginFactory> factory = VarnelFactory::Create({PluginNames::ADJUST});
    Core::ModuleLoader::Instance().SetModulesFolder("");
    const auto plugins = factory->CreatePluginsCollection({}, {});
    ASSERT_EQ(plugins.count(PluginNames::ADJUST), 1u);
    const std::vector<PhotoPluginItem>& items = plugins.at(PluginNames::ADJUST)->GetPluginItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].toolId, 0);
    EXPECT_EQ(items[0].name, "adjust");
    // The first panel is made and destroyed at once. The second one then has to work after the
    // first one's destructor has run, which fails if that tears down something both share.
    delete items[0].widgetFactory();
    std::unique_ptr<QWidget> again(items[0].widgetFactory());
    // The new panel works on the fixture's own controller, so its changes reach the same drawer
    // and history the test checks.
    dynamic_cast<IWorkspaceUser&>(*again).SetWorkspaceController(controller);
    auto* brightness = again->findChild<AbstractSliderWidget*>("brightnessWidget");
    ASSERT_NE(brightness, nullptr);
    // The signals are emitted by hand in the order of a drag: started, changing, finished.
    // SetValue comes before the changing signal so that the widget and the signal agree on 45.
    emit brightness->valueChangeStarted();
    brightness->SetValue(45);
    emit brightness->valueChanging(45);
    emit brightness->valueChangeFinished();
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == 1; }));
    EXPECT_GT(cv::mean(Gray(Image()))[0], cv::mean(Gray(original))[0]);
    // The fixture's panel was not touched, yet it shows the same photo, so its slider has to move
    // to 45 as well.
    EXPECT_TRUE(WaitUntil([&] { return Slider("brightnessWidget")->GetValue() == 45; })) << "the tab's panel follows";
}

TEST_F(PanelTest, ThePipettesWhiteBalanceTurnsThePickedPatchNeutralInOneStep)
{
    // The pixel the pipette took.
    const cv::Rect patch(300, 200, 1, 1);
    // The mean over a patch of one pixel is that pixel. Channels 0, 1 and 2 are taken as red,
    // green and blue.
    const cv::Scalar picked = cv::mean(original(patch));
    const QColor colour{int(picked[0]), int(picked[1]), int(picked[2])};
    // A precondition: on a patch that is already grey the checks below would pass without any
    // balancing.
    ASSERT_GT(std::abs(colour.red() - colour.blue()), 10) << "the patch is not neutral yet";
    QWidget* whiteBalance = Child<QWidget>("whiteBalanceWidget");
    RenderWatch watch;
    // The watch is registered before the pick so that the first render counts, and taken off
    // before its counts are read and before it leaves the stack.
    controller->RegisterDrawerEventHandler(&watch);
    // The slot is called by name, so a renamed slot or a changed argument type is found at run
    // time, when invokeMethod returns false.
    ASSERT_TRUE(QMetaObject::invokeMethod(whiteBalance, "OnApplyWhiteBalance", Q_ARG(QColor, colour)));
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == 1; }));
    controller->UnregisterDrawerEventHandler(&watch);
    EXPECT_EQ(watch.renders, 1);
    EXPECT_EQ(watch.onWindowThread, 0) << "the pick renders beside the window's thread";
    const cv::Scalar balanced = cv::mean(Image()(patch));
    // Green is the reference for both others, within 2 levels to allow for rounding: 118, 120, 121
    // would pass, 117, 120, 121 would not.
    EXPECT_NEAR(balanced[0], balanced[1], 2);
    EXPECT_NEAR(balanced[2], balanced[1], 2);
    EXPECT_EQ(drawer->GetEffectsSettings(-1).GetPackageName(),
              IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_WHITE_BALANCE);
}

TEST_F(PanelTest, LeavingTheTabOrPastingWithASelectionAsksFirst)
{
    Requester requester;
    RequestResponse none;
    // With no selection the response must come back with its permission intact and no message box
    // shown.
    emit requester.requestToolChange(none);
    EXPECT_TRUE(none.allowed);
    EXPECT_TRUE(alerts.empty()) << "no selection, no question";

    Child("brushButton")->click();
    Stroke({{120, 120}, {180, 140}});
    // The answer has to be laid out before the emit, because the question is asked and answered
    // while the signal is being delivered.
    answers = {QMessageBox::Cancel};
    RequestResponse leave;
    emit requester.requestToolChange(leave);
    EXPECT_FALSE(leave.allowed);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts.back(), "Leaving the tab leads to loss of selection.");
    // Cancel must refuse the change and also leave the selection as it was.
    EXPECT_TRUE(drawer->GetSelectionMask(-1));

    answers = {QMessageBox::Ok};
    RequestResponse paste;
    // Reason 2 selects the wording about pasting; the untouched default above gives the one about
    // leaving the tab.
    paste.reason = 2;
    emit requester.requestToolChange(paste);
    EXPECT_TRUE(paste.allowed);
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts.back(), "Pasting the image leads to loss of selection.");
    // The mask is checked after the pending work has run, since permission alone does not show
    // that the selection has been cleared.
    Settle();
    EXPECT_FALSE(drawer->GetSelectionMask(-1)) << "Continue clears the selection";
}

TEST_F(PanelTest, ThePaintersGetThePackageOfTheLastControlAndAResetFlagOnlyWhenItChanged)
{
    // A selection tool is chosen first, so that there is a painter whose package the steps can
    // change.
    Child("brushButton")->click();
    auto* pipette = Child("pipetteButton");
    AbstractSliderWidget* brightness = Slider("brightnessWidget");
    auto* intensity = Hdr()->findChild<QSlider*>("intensitySlider");
    ASSERT_NE(intensity, nullptr);
    struct Step
    {
        const char* what;
        std::function<void()> act;
        // Refers to the constant itself and makes no copy, so what is listed in the table must
        // outlive it.
        const std::string& package;
        bool reset;
    };
    // Each step builds on the one before, so the order matters. The flag follows a change against
    // the previous package: white balance sets it, white balance again does not, adjust and deep
    // enhance each do. The last step returns to adjust, used two steps earlier, and still expects
    // true, so having been used before is not enough to clear it.
    const Step steps[] = {
        {"the pipette", [&] { emit pipette->clicked(); },
         IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_WHITE_BALANCE, true},
        {"the pipette again", [&] { emit pipette->clicked(); },
         IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_WHITE_BALANCE, false},
        {"a slider", [&] { emit brightness->valueChangeStarted(); },
         IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST, true},
        {"the HDR intensity", [&] { QMetaObject::invokeMethod(intensity, "sliderPressedBeforeChanged"); },
         IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_ENHANCE, true},
        {"a slider again", [&] { emit brightness->valueChangeStarted(); },
         IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // Painter() is asked anew after every step, and a null one ends the test before it is
        // read.
        ASSERT_NE(Painter(), nullptr);
        EXPECT_EQ(Painter()->GetPackageName(), step.package);
        EXPECT_EQ(Painter()->IsResetBasicFrameIndex(), step.reset);
    }
    // Ends the change that the slider steps opened, so the test does not finish in the middle of a
    // drag.
    emit brightness->valueChangeFinished();
}

TEST_F(PanelTest, AutomaticAdjustmentPaintsTheSixPredictedValuesInOneStep)
{
    auto* button = Child("AutoAdjustButton");
    Settle();
    // A real mouse click passes through the button's own event handling, which may hold the click
    // back. Emitting clicked() further down skips that and reaches the receivers directly.
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
    EXPECT_EQ(drawer->GetHistoryPosition(), 0) << "a click without the model packs fetches them instead";
    // With the packs present the button reports the click.
    emit button->clicked();
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == 1; }));
    // All twelve sliders are listed, not just the six predicted ones: the others must stay at 0,
    // which catches a value written to the wrong control.
    const std::pair<const char*, int> expected[] = {
        {"brightnessWidget", 30}, {"contrastWidget", 20},   {"saturationWidget", 15}, {"exposureWidget", 10},
        {"shadowsWidget", 12},    {"highlightsWidget", -8}, {"hueWidget", 0},         {"blurWidget", 0},
        {"sharpenWidget", 0},     {"detailsWidget", 0},     {"temperatureWidget", 0}, {"tintWidget", 0},
    };
    // Each slider is waited for, because it may follow the new history entry a little later.
    for (const auto& [name, value] : expected)
        EXPECT_TRUE(WaitUntil([&] { return Slider(name)->GetValue() == value; })) << name << " " << value;
    // The test adjuster leaves the frame alone, so a difference here proves that the predicted
    // values were really painted.
    EXPECT_GT(Differing(Image(), original), 0);
    EXPECT_TRUE(Child("resetButton")->isEnabled());
}

TEST_F(PanelTest, HdrLightingRunsOnceThenItsIntensityBlendsAndApplyOrCancelEndIt)
{
    auto* deep = Hdr()->findChild<QAbstractButton*>("deepEnhanceButton");
    ASSERT_NE(deep, nullptr);
    // The button's own height is the measure for both size checks, so they hold for any font or
    // style; the 2 pixels are slack.
    const int buttonHeight = deep->sizeHint().height();
    EXPECT_LE(Hdr()->sizeHint().height(), buttonHeight + 2) << "the button alone, without the slider's room";
    QTest::mouseClick(deep, Qt::LeftButton);
    Settle();
    EXPECT_EQ(drawer->GetHistoryPosition(), 0) << "a click without the model packs fetches them instead";
    auto* intensity = Hdr()->findChild<QSlider*>("intensitySlider");
    cv::Mat inverted;
    // The expected enhancement is worked out from the photo independently, as the test enhancer
    // inverts colours.
    cv::bitwise_not(original, inverted);
    // Clears what earlier tests in the process may have counted.
    TestEnhancer::runs = 0;

    emit deep->clicked();
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == 1; })) << "the run ends on its frame";
    ASSERT_TRUE(WaitUntil([&] { return Page()->objectName() == "magicIntensity"; }));
    EXPECT_EQ(intensity->value(), 70);
    EXPECT_GT(Hdr()->sizeHint().height(), buttonHeight + 2) << "the intensity page has its room";
    const QStringList faults = Zantro::Testing::PanelLook::FaultsInEveryTheme(*Hdr());
    EXPECT_TRUE(faults.isEmpty()) << "the intensity page's apply and cancel show their pictures:\n"
                                  << faults.join('\n').toStdString();
    // The count after the first run is the baseline; the later comparison shows that moving the
    // intensity adds no run to it.
    const int networkRuns = TestEnhancer::runs;

    // Stands for one finished drag and demands exactly one more history entry from it. The lambda
    // must return void, because ASSERT_TRUE leaves it with a plain return.
    const auto setIntensity = [&](int value) {
        const int before = drawer->GetHistoryPosition();
        // QSlider signals a change only when the value differs from the present one. The calls go
        // from 70 to 100, 1 and back to 70, so each of them is a real change.
        intensity->setValue(value);
        emit intensity->sliderReleased();
        ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 1; }));
        Settle();
    };
    setIntensity(100);
    cv::Mat off;
    cv::absdiff(Image(), inverted, off);
    double largest = 0;
    // minMaxLoc wants a single channel when it looks at colour data, so reshape(1) lays the
    // channels side by side. The result is the largest difference in any channel, and up to 1 is
    // allowed for rounding.
    cv::minMaxLoc(off.reshape(1), nullptr, &largest);
    EXPECT_LE(largest, 1) << "intensity 100 is the enhancement";
    setIntensity(1);
    EXPECT_EQ(Differing(Image(), original), 0) << "intensity 1 is the photo";
    EXPECT_EQ(TestEnhancer::runs, networkRuns) << "intensity drags reuse the enhanced frame";
    setIntensity(70);
    // Taken at intensity 70 as the look that both Apply and the later Cancel are measured against.
    const cv::Mat enhanced = Image();

    auto* apply = Hdr()->findChild<QAbstractButton*>("saveBtn");
    apply->click();
    ASSERT_TRUE(WaitUntil([&] { return Page()->objectName() == "magicButton"; }));
    EXPECT_EQ(Differing(Image(), enhanced), 0) << "apply keeps the look";

    // The second run starts from the applied look, so cancelling it has to lead back to that look
    // and not to the original photo.
    emit deep->clicked();
    ASSERT_TRUE(WaitUntil([&] { return Page()->objectName() == "magicIntensity"; }));
    // Read once the run has ended on its intensity page, so a smaller position afterwards means
    // that Cancel took the run's entry back.
    const int entries = drawer->GetHistoryPosition();
    Hdr()->findChild<QAbstractButton*>("resetBtn")->click();
    ASSERT_TRUE(WaitUntil([&] { return Page()->objectName() == "magicButton"; }));
    EXPECT_LT(drawer->GetHistoryPosition(), entries);
    EXPECT_EQ(Differing(Image(), enhanced), 0) << "cancel returns to before the enhancement";
}

// A key moves the intensity without a release to end the run: Apply keeps the keyed value.
TEST_F(PanelTest, HdrLightingAppliesAnIntensityKeyedInWithoutARelease)
{
    emit Hdr()->findChild<QAbstractButton*>("deepEnhanceButton")->clicked();
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == 1; }));
    ASSERT_TRUE(WaitUntil([&] { return Page()->objectName() == "magicIntensity"; }));
    auto* intensity = Hdr()->findChild<QSlider*>("intensitySlider");
    // A slider already at its maximum would not move on the key, and the test would prove nothing.
    ASSERT_NE(intensity->value(), intensity->maximum());
    // What the End key does: the action, with no press or release of the handle.
    intensity->triggerAction(QAbstractSlider::SliderToMaximum);
    Settle();
    ASSERT_EQ(intensity->value(), intensity->maximum()) << "the slider keeps the keyed value while it renders";
    // Apply is clicked with no sliderReleased before it, so Apply itself has to settle the value
    // still pending.
    Hdr()->findChild<QAbstractButton*>("saveBtn")->click();
    ASSERT_TRUE(WaitUntil([&] { return Page()->objectName() == "magicButton"; }));
    cv::Mat inverted, off;
    // At the maximum the blend is the enhancement alone, which for the test enhancer is the
    // inverted photo.
    cv::bitwise_not(original, inverted);
    cv::absdiff(Image(), inverted, off);
    double largest = 0;
    cv::minMaxLoc(off.reshape(1), nullptr, &largest);
    EXPECT_LE(largest, 1) << "the applied photo has the keyed intensity, the whole enhancement";
}

TEST_F(PanelTest, CancellingTheHdrLightingWithoutAnEnhancementKeepsTheHistory)
{
    // Makes the one history entry that a careless cancel would take away.
    Drag("brightnessWidget", 25);
    const cv::Mat adjusted = Image();
    // click() works on an enabled button even while its page is hidden, so the cancel can be
    // reached without a run before it.
    Hdr()->findChild<QAbstractButton*>("resetBtn")->click();
    Settle();
    // Position 1 is the drag's entry; going back to the start would give 0.
    EXPECT_EQ(drawer->GetHistoryPosition(), 1) << "no enhancement: nothing to cancel, not the whole history";
    EXPECT_EQ(Differing(Image(), adjusted), 0);
}

TEST_F(PanelTest, AFailureInASlotIsPublishedAndStaysOutOfTheEventLoop)
{
    Core::ModuleLoader::Instance().SetModulesFolder(TEST_MODULES_DIR);
    const boost::intrusive_ptr<IPluginFactory> factory = VarnelFactory::Create({PluginNames::ADJUST});
    Core::ModuleLoader::Instance().SetModulesFolder("");
    const auto plugins = factory->CreatePluginsCollection({}, {});
    // This panel is given no workspace controller, unlike the ones in the other tests, so its
    // slots have nothing to work on.
    std::unique_ptr<QWidget> alone(plugins.at(PluginNames::ADJUST)->GetPluginItems().at(0).widgetFactory());
    // Created after the panel, so only failures from the slots called below are counted.
    Zantro::Testing::FailureLog listener;
    // No image: the engine calls fail inside the slots.
    EXPECT_TRUE(QMetaObject::invokeMethod(alone.get(), "OnResetClicked"));
    // invokeMethod returned true because the slot was found and called; the failure itself arrives
    // through the listener.
    EXPECT_EQ(listener.Count(), 1u);
    emit alone->findChild<QAbstractButton*>("AutoAdjustButton")->clicked();
    // The count is a running total: one from the reset and one from the automatic adjustment. It
    // is an ASSERT because back() needs an entry to read.
    ASSERT_EQ(listener.Count(), 2u);
    EXPECT_EQ(listener.Names().back(), "NEUROADJUST_ERROR");
    // The fixture's own photo must be untouched by the failures of the separate panel.
    EXPECT_EQ(drawer->GetHistoryPosition(), 0);
}

// While the window closes its plug-ins drop the paint tool before the panels go, and the focus
// still passes from box to box: the panel has no painter left to tell, which is no failure.
TEST_F(PanelTest, APanelWhosePaintToolIsGoneTakesTheFocusAndGoesWithoutAFailure)
{
    // Lowers the log threshold for this scope. It stands first together with the log and the
    // listener, so that making the panel is covered as well.
    const Zantro::Testing::MinLogLevelScope level(google::GLOG_INFO);
    Zantro::Testing::LogCapture log;
    Zantro::Testing::FailureLog listener;
    Core::ModuleLoader::Instance().SetModulesFolder(TEST_MODULES_DIR);
    const boost::intrusive_ptr<IPluginFactory> factory = VarnelFactory::Create({PluginNames::ADJUST});
    Core::ModuleLoader::Instance().SetModulesFolder("");
    auto plugins = factory->CreatePluginsCollection({}, {});
    auto alone = std::unique_ptr<QWidget>(plugins.at(PluginNames::ADJUST)->GetPluginItems().at(0).widgetFactory());
    // The plug-ins go while the panel still lives; this order is the situation under test, and
    // clearing them after the panel would test nothing.
    plugins.clear();
    alone->show();
    // A widget has the keyboard focus only inside the active window, so without this hasFocus()
    // would be false.
    QApplication::setActiveWindow(alone.get());
    for (const char* name : {"brightnessWidget", "contrastWidget"}) {
        auto* box = alone->findChild<AbstractSliderWidget*>(name)->findChild<QAbstractSpinBox*>();
        ASSERT_NE(box, nullptr) << name;
        // Two boxes are used so that the second round also takes the focus away from the first,
        // covering both focus in and focus out.
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus()) << name;
    }
    // The panel is destroyed while the log and the listener are still in place, and Settle then
    // runs the events it left behind.
    alone.reset();
    Settle();
    // Only errors that mention the paint tool count here. Each also holds for an empty list, so no
    // errors at all is a pass.
    EXPECT_THAT(log.Errors(), ::testing::Each(::testing::Not(::testing::HasSubstr("PaintTool"))));
    EXPECT_EQ(listener.Count(), 0u);
}

TEST_F(PanelTest, TheSliderCaptionsReadInTheChosenLanguageAndTheToneSlidersStayCentred)
{
    const struct
    {
        const char* locale;
        QString brightness, details, hue;
    } cases[] = {
        {"en_US", "Brightness", "Details", "Hue"},
        {"de_DE", "Helligkeit", "Details", "Farbton"},
        {"ja_JP", "明るさ", "ディテール", "色相"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // One translator per language, taken out again at the end of the round so that the next
        // language does not fall back on this one.
        QTranslator catalogue;
        // arg() fills both places of %1, so de_DE gives /de_DE/Varnel_de_DE.qm below the locales
        // folder.
        ASSERT_TRUE(catalogue.load(QStringLiteral(LOCALES_DIR "/%1/Varnel_%1.qm").arg(c.locale)));
        QCoreApplication::installTranslator(&catalogue);
        // Lets the language change events reach the widgets before their captions are read.
        Settle();
        const auto caption = [&](const char* name) {
            return Slider(name)->findChild<QLabel*>("label")->text();
        };
        EXPECT_EQ(caption("brightnessWidget"), c.brightness);
        EXPECT_EQ(caption("detailsWidget"), c.details);
        EXPECT_EQ(caption("hueWidget"), c.hue);
        // The tag is a property and not a caption, so it must read "center" in every language.
        EXPECT_EQ(Slider("brightnessWidget")->property("fillTypeTag").toString(), "center");
        QCoreApplication::removeTranslator(&catalogue);
        Settle();
    }
}

// The tool column of the editor window at its smallest is 371 by 600: in English and the
// languages of the longest words, under the theme, each
// control of the panel stands inside it, or inside the scroll area that scrolls to it, and whole.
TEST_F(PanelTest, InTheColumnOfTheSmallestWindowEveryControlIsInsideThePanel)
{
    using Zantro::Testing::PanelLook;
    // The themes differ in their colours only: one gives every size.
    ASSERT_TRUE(PanelLook::ApplyTheme(PanelLook::Themes().front()));
    Core::ModuleLoader::Instance().SetModulesFolder(TEST_MODULES_DIR);
    const boost::intrusive_ptr<IPluginFactory> factory = VarnelFactory::Create({PluginNames::ADJUST});
    Core::ModuleLoader::Instance().SetModulesFolder("");
    const auto plugins = factory->CreatePluginsCollection({}, {});
    std::unique_ptr<QWidget> alone(plugins.at(PluginNames::ADJUST)->GetPluginItems().at(0).widgetFactory());
    // With the controller the panel is laid out as it is in use, with a photo behind it.
    dynamic_cast<IWorkspaceUser&>(*alone).SetWorkspaceController(controller);
    // Shown wider first, as when the window was larger before.
    alone->resize(640, 900);
    // Shown at 640 by 900 and settled before it is narrowed, so the check also covers a layout
    // that has to shrink and not just one made small from the start.
    alone->show();
    Settle();
    alone->resize(371, 600);
    for (const std::string locale : {"", "de_DE", "ru_RU"}) {
        // An empty locale loads no language. For the others the handle is held to the end of the
        // round, so the check runs while it is still alive.
        const auto language = locale.empty() ? nullptr : PanelLook::SpeakLanguage(locale);
        ASSERT_TRUE(locale.empty() || language) << locale;
        Settle();
        const QStringList overflows = PanelLook::Overflows(*alone);
        // The list names the offending controls, and an EXPECT lets the remaining languages be
        // checked too.
        EXPECT_TRUE(overflows.isEmpty()) << locale << ":\n" << overflows.join('\n').toStdString();
    }
    // The style sheet belongs to the whole application, so it is cleared here to keep the theme
    // out of the tests that follow.
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace Zantro::Varnel::VarnelAdjust::Test

#include "PanelTest.moc"
