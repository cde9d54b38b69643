// The adjust tool end to end, in the running window on python3-skimage's chelsea photo: the
// fixture opens the photo and waits for the adjust tab to show; each of the twelve sliders
// changes the picture the way it should, a release is one history step, undo restores the photo
// byte for byte, the sliders follow the history, Reset returns the photo to its look before the
// adjustments, and the result saves.
#include "AdjustTestSupport.h"

#include <PictureCore/IDrawerEventHandler.h>

#include <QAbstractSpinBox>

#include <cmath>
#include <functional>
#include <mutex>

namespace Zantro::Varnel::VarnelAdjust::Test {
namespace {

double MeanLuma(const cv::Mat& rgb)
{
    return cv::mean(Gray(rgb))[0];
}
double LumaSpread(const cv::Mat& rgb)
{
    cv::Scalar mean, deviation;
    cv::meanStdDev(Gray(rgb), mean, deviation);
    return deviation[0];
}
double Chroma(const cv::Mat& rgb)
{
    cv::Mat hsv;
    cv::cvtColor(rgb, hsv, cv::COLOR_RGB2HSV);
    return cv::mean(hsv)[1];
}
// The circular mean of the hue angle over the whole photo, in degrees.
double HueAngle(const cv::Mat& rgb)
{
    cv::Mat lab;
    cv::cvtColor(rgb, lab, cv::COLOR_RGB2Lab);
    const cv::Scalar mean = cv::mean(lab);
    return std::atan2(mean[2] - 128, mean[1] - 128) * 180 / M_PI;
}
double Detail(const cv::Mat& rgb)
{
    cv::Mat laplacian;
    cv::Laplacian(Gray(rgb), laplacian, CV_64F);
    cv::Scalar mean, deviation;
    cv::meanStdDev(laplacian, mean, deviation);
    return deviation[0] * deviation[0];
}
double RedMinusBlue(const cv::Mat& rgb)
{
    const cv::Scalar mean = cv::mean(rgb);
    return mean[0] - mean[2];
}
double Green(const cv::Mat& rgb)
{
    return cv::mean(rgb)[1];
}

struct SliderCase
{
    const char* slider;
    int value;
    const char* measured;
    std::function<double(const cv::Mat&)> measure;
    // +1: the measure grows, -1: it falls.
    int direction;
};

using AdjustEndToEnd = AdjustTest;

TEST_F(AdjustEndToEnd, EachSliderChangesThePhotoAsItShouldInOneUndoableStepThatTheSliderFollows)
{
    const SliderCase cases[] = {
        {"brightnessWidget", 40, "mean luma", MeanLuma, +1},
        {"contrastWidget", 50, "luma spread", LumaSpread, +1},
        {"saturationWidget", 60, "chroma", Chroma, +1},
        {"exposureWidget", 50, "mean luma", MeanLuma, +1},
        {"highlightsWidget", -80, "mean luma", MeanLuma, -1},
        {"shadowsWidget", 80, "mean luma", MeanLuma, +1},
        {"sharpenWidget", 80, "laplacian variance", Detail, +1},
        {"detailsWidget", 80, "laplacian variance", Detail, +1},
        {"blurWidget", 60, "laplacian variance", Detail, -1},
        {"temperatureWidget", 60, "red minus blue", RedMinusBlue, +1},
        {"tintWidget", 60, "green", Green, +1},
        {"hueWidget", 90, "hue angle", HueAngle, +1},
    };
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(c.slider);
        const int position = drawer->GetHistoryPosition();
        Drag(c.slider, c.value);
        const cv::Mat adjusted = Image();
        const double change = c.measure(adjusted) - c.measure(original);
        EXPECT_GT(change * c.direction, 0) << c.measured << " changed by " << change;
        EXPECT_EQ(Slider(c.slider)->GetValue(), c.value);
        EXPECT_TRUE(Child("resetButton")->isEnabled());

        Undo();
        EXPECT_EQ(drawer->GetHistoryPosition(), position);
        EXPECT_EQ(Differing(Image(), original), 0) << "undo restores byte for byte";
        EXPECT_TRUE(WaitUntil([&] { return Slider(c.slider)->GetValue() == 0; })) << "the slider follows the undo";
        EXPECT_FALSE(Child("resetButton")->isEnabled());
        Redo();
        EXPECT_TRUE(WaitUntil([&] { return Slider(c.slider)->GetValue() == c.value; })) << "and the redo";
        EXPECT_EQ(Differing(Image(), adjusted), 0);
        Undo();
    }
}

// Hands the window's thread one action from the engine's report of a render on the worker: it
// arrives inside the long operation's event loop while the run still renders, as the window's
// events (a hotkey, a relayed engine event) may.
class DuringRender : public RenderWatch
{
public:
    void Next(std::function<void()> action)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        action_ = std::move(action);
    }
    void HandleFrameTemporary(const DrawerEventFrameTemporary& event) override
    {
        RenderWatch::HandleFrameTemporary(event);
        if (QThread::currentThread() == qApp->thread())
            return;
        const std::lock_guard<std::mutex> lock(mutex_);
        if (action_)
            QMetaObject::invokeMethod(qApp, std::exchange(action_, {}), Qt::QueuedConnection);
    }

private:
    std::mutex mutex_;
    std::function<void()> action_;
};

struct MidRenderCase
{
    const char* name;
    std::vector<Typed> typed;
    // What arrives while each typed value renders.
    std::function<void()> during;
    int brightness;
    int contrast;
    int steps;
};

TEST_F(AdjustEndToEnd, ValuesTypedInQuickSuccessionEndAsTypedWhateverArrivesWhileOneRenders)
{
    // The box takes the focus, its text is selected and replaced, Enter takes the value and
    // moves on to the next box.
    const auto type = [this](const Typed& typed) {
        auto* box = Slider(typed.slider)->findChild<QAbstractSpinBox*>();
        ASSERT_NE(box, nullptr) << typed.slider;
        // What arrives meanwhile (the renders go on beside the window) comes before the click.
        QApplication::processEvents();
        // The click on the box brings the window back from the panel's tip.
        QApplication::setActiveWindow(window.get());
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, QString::number(typed.value));
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
    };
    // The compare hotkey pressed twice: the canvas's tool is replaced, then a new one comes.
    const auto compareTwice = [this] {
        auto* compare = window->findChild<QAbstractButton*>("compareSideBySideBtn");
        ASSERT_NE(compare, nullptr);
        compare->click();
        compare->click();
    };
    const MidRenderCase cases[] = {
        {"the tool replaced",
         {{"brightnessWidget", 40}, {"contrastWidget", -30}, {"brightnessWidget", 25}, {"contrastWidget", 15}},
         compareTwice,
         25,
         15,
         4},
    };
    DuringRender during;
    controller->RegisterDrawerEventHandler(&during);
    for (const MidRenderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = drawer->GetHistoryPosition();
        for (const Typed& typed : c.typed) {
            during.Next(c.during);
            type(typed);
        }
        ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + c.steps; }))
            << drawer->GetHistoryPosition() - before << " steps";
        Settle();
        EXPECT_EQ(drawer->GetHistoryPosition(), before + c.steps);
        EXPECT_EQ(Slider("brightnessWidget")->GetValue(), c.brightness);
        EXPECT_EQ(Slider("contrastWidget")->GetValue(), c.contrast);
        const cv::Mat typedLook = Image();

        // The photo and the history hold the last values: one package of them paints the same.
        for (int i = 0; i < c.steps; ++i)
            Undo();
        ASSERT_EQ(Differing(Image(), original), 0);
        ApplyAdjustDirectly(c.brightness, c.contrast);
        EXPECT_EQ(Differing(Image(), typedLook), 0);
        Undo();
        ASSERT_EQ(Differing(Image(), original), 0);
    }
    controller->UnregisterDrawerEventHandler(&during);
}

TEST_F(AdjustEndToEnd, SharpenRendersOnceWhenTheDragEndsAndBesideTheWindowsThread)
{
    RenderWatch watch;
    controller->RegisterDrawerEventHandler(&watch);
    AbstractSliderWidget* slider = Slider("sharpenWidget");
    emit slider->valueChangeStarted();
    for (int value : {20, 50, 80}) {
        slider->SetValue(value);
        emit slider->valueChanging(value);
    }
    Settle();
    EXPECT_EQ(watch.renders, 0) << "the drag moves the handle and the number only";
    EXPECT_EQ(Differing(Image(), original), 0);

    const int before = drawer->GetHistoryPosition();
    emit slider->valueChangeFinished();
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 1; }));
    Settle();
    EXPECT_EQ(watch.renders, 1) << "the released value renders once";
    EXPECT_EQ(watch.onWindowThread, 0);
    EXPECT_GT(Detail(Image()), Detail(original));
    EXPECT_EQ(slider->GetValue(), 80);

    // A drag that ends where it began leaves the photo alone.
    emit slider->valueChangeStarted();
    slider->SetValue(30);
    emit slider->valueChanging(30);
    slider->SetValue(80);
    emit slider->valueChanging(80);
    emit slider->valueChangeFinished();
    Settle();
    EXPECT_EQ(watch.renders, 1);
    EXPECT_EQ(drawer->GetHistoryPosition(), before + 1);
    controller->UnregisterDrawerEventHandler(&watch);
}

TEST_F(AdjustEndToEnd, APhotoTheViewShowsWholeRendersEachDragStepInFull)
{
    RenderWatch watch;
    controller->RegisterDrawerEventHandler(&watch);
    const int before = drawer->GetHistoryPosition();
    MouseDrag("contrastWidget", {0.6, 0.7, 0.8});
    Settle();
    const int steps = watch.renders;
    EXPECT_GE(steps, 3);
    EXPECT_EQ(watch.onWindowThread, steps) << "the steps of a drag follow the pointer at once";
    EXPECT_EQ(LivePreview(), nullptr);
    ReleaseMouse();
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 1; }));
    Settle();
    EXPECT_EQ(watch.renders, steps) << "the release commits the last step";
    controller->UnregisterDrawerEventHandler(&watch);
}

// The adjust tool on chelsea enlarged to four times the pixels the view shows of it.
class AdjustLiveDrag : public AdjustTest
{
protected:
    void SetUp() override { OpenLargePhoto(); }
};

TEST_F(AdjustLiveDrag, DragStepsShowTheScreenSizedLookAndTheReleaseCommitsTheFullRender)
{
    RenderWatch watch;
    controller->RegisterDrawerEventHandler(&watch);
    const int before = drawer->GetHistoryPosition();
    MouseDrag("brightnessWidget", {0.6, 0.7, 0.8});
    Settle();
    const int value = Slider("brightnessWidget")->GetValue();
    ASSERT_GT(value, 0);
    EXPECT_EQ(watch.renders, 0) << "no step renders the full photo";
    EXPECT_EQ(drawer->GetHistoryPosition(), before) << "nothing is recorded before the release";
    EXPECT_EQ(Differing(Image(), original), 0);
    const cv::Mat lookPixels = LivePreviewPixels();
    ASSERT_FALSE(lookPixels.empty());
    EXPECT_GT(MeanLuma(lookPixels), MeanLuma(original) + 5) << "it shows the step's value";

    ReleaseMouse();
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 1; }));
    Settle();
    EXPECT_EQ(watch.renders, 1) << "the release renders the full photo once";
    EXPECT_EQ(watch.onWindowThread, 0);
    EXPECT_EQ(LivePreview(), nullptr);
    EXPECT_EQ(Slider("brightnessWidget")->GetValue(), value);
    const cv::Mat committed = Image();
    controller->UnregisterDrawerEventHandler(&watch);

    // Undo gives the photo back; the same value typed in renders the same pixels.
    Undo();
    EXPECT_EQ(Differing(Image(), original), 0);
    Drag("brightnessWidget", value);
    EXPECT_EQ(Differing(Image(), committed), 0);
}

TEST_F(AdjustEndToEnd, ConsecutiveDragsMakeOneLookEqualToOnePackageOfBothValues)
{
    Drag("brightnessWidget", 20);
    Drag("contrastWidget", 10);
    const cv::Mat twoDrags = Image();
    EXPECT_EQ(Slider("brightnessWidget")->GetValue(), 20);
    EXPECT_EQ(Slider("contrastWidget")->GetValue(), 10);

    // The same look, painted at once on the photo.
    Undo();
    Undo();
    ASSERT_EQ(Differing(Image(), original), 0);
    ApplyAdjustDirectly(20, 10);
    EXPECT_EQ(Differing(Image(), twoDrags), 0);
}

TEST_F(AdjustEndToEnd, ResetReturnsThePhotoToItsLookBeforeTheAdjustmentsAndTheResultSaves)
{
    auto* reset = Child("resetButton");
    EXPECT_FALSE(reset->isEnabled());
    Drag("brightnessWidget", 30);
    Drag("saturationWidget", -40);
    Drag("tintWidget", 25);
    const cv::Mat adjusted = Image();
    ASSERT_GT(Differing(adjusted, original), 0);
    EXPECT_TRUE(reset->isEnabled());

    const QString target = Folder() + "/adjusted.png";
    destinations = {Destination(target)};
    ASSERT_TRUE(window->OnSaveAs());
    QImage saved(target);
    ASSERT_FALSE(saved.isNull());
    saved = saved.convertToFormat(QImage::Format_RGB888);
    const cv::Mat savedPixels(saved.height(), saved.width(), CV_8UC3, saved.bits(), std::size_t(saved.bytesPerLine()));
    EXPECT_EQ(Differing(savedPixels, adjusted), 0) << "the saved PNG is the frame";

    reset->click();
    Settle();
    EXPECT_EQ(Differing(Image(), original), 0);
    EXPECT_TRUE(WaitUntil([&] { return !reset->isEnabled(); }));
    for (const char* name : {"brightnessWidget", "saturationWidget", "tintWidget"})
        EXPECT_EQ(Slider(name)->GetValue(), 0) << name;

    // The reset is a step of the history: undo brings the adjustments back, redo resets again.
    const auto undo = controller->GetUndoEngine();
    ASSERT_TRUE(undo->CanUndo());
    undo->Undo();
    Settle();
    EXPECT_EQ(Differing(Image(), adjusted), 0);
    EXPECT_TRUE(WaitUntil([&] { return Slider("saturationWidget")->GetValue() == -40; }));
    EXPECT_TRUE(reset->isEnabled());
    ASSERT_TRUE(undo->CanRedo());
    undo->Redo();
    Settle();
    EXPECT_EQ(Differing(Image(), original), 0);
    EXPECT_TRUE(WaitUntil([&] { return Slider("saturationWidget")->GetValue() == 0; }));
}

TEST_F(AdjustEndToEnd, TheSlidersFollowTheImageShownWhenSwitchingPhotos)
{
    Drag("brightnessWidget", 35);
    const std::shared_ptr<IWorkspaceController> first = controller;
    const std::string firstPath = imagePath;
    imagePath = WriteImage("second.png", 64, 48);
    Open();
    Settle();
    EXPECT_TRUE(WaitUntil([&] { return Slider("brightnessWidget")->GetValue() == 0; })) << "the new photo has no edit";
    EXPECT_FALSE(Child("resetButton")->isEnabled());

    // The first photo's engine no longer reaches the panel.
    drawer = controller->GetVarnelDrawer();
    Drag("contrastWidget", 15);
    first->GetUndoEngine()->Undo();
    Settle();
    EXPECT_EQ(Slider("brightnessWidget")->GetValue(), 0);
    EXPECT_EQ(Slider("contrastWidget")->GetValue(), 15);
    first->GetUndoEngine()->Redo();
    Settle();

    window->SetWorkspaceController(first);
    Settle();
    EXPECT_TRUE(WaitUntil([&] { return Slider("brightnessWidget")->GetValue() == 35; }));
    EXPECT_TRUE(Child("resetButton")->isEnabled());
}

} // namespace
} // namespace Zantro::Varnel::VarnelAdjust::Test
