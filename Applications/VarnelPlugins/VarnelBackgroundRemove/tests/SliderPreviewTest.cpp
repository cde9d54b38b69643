// The edge sliders of the background step on the cat photo over an image background: each move
// previews live on the canvas with no failure reported, its release keeps what the preview
// showed, Apply flattens exactly that, and undo brings back every byte.
#include "ToolTestSupport.h"

#include <FailureLog.h>
#include <PictureCore/IPictureCore.h>

#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QSlider>
#include <QStyleOptionSlider>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {

namespace {

using VarnelDrawingTools::Test::Differing;

class SliderPreviewTest : public ToolTest
{
protected:
    // What the view shows: the picture and the cut-out over it.
    QImage Canvas() const
    {
        QImage image(view->viewport()->size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        view->render(&painter, QRectF(image.rect()), view->viewport()->rect());
        return image;
    }
    cv::Mat Cutout() const
    {
        const std::vector<ShapeInfo> foregrounds = drawer->GetShapes(SHAPE_TYPE_FOREGROUND);
        return foregrounds.empty()
                   ? cv::Mat()
                   : VarnelDrawingTools::Test::MatOf(drawer->GetShapeFrame(foregrounds.front()->GetId(), -1));
    }
    const ForegroundInfo* Placed() const
    {
        placed = drawer->GetShapes(SHAPE_TYPE_FOREGROUND);
        return placed.empty() ? nullptr : placed.front()->As<ForegroundInfo>();
    }
    // The edge sliders' step with nothing left to render.
    void ReachTheSlidersAtRest()
    {
        ReachTheBackgroundStep();
        Settle();
    }
    // Lets `handler` hear the engine's events while the returned guard lives.
    [[nodiscard]] auto Hearing(PictureCore::IDrawerEventHandler* handler)
    {
        auto* core = dynamic_cast<PictureCore::IPictureCore*>(drawer.get());
        if (!core)
            throw std::logic_error("the drawer is not the engine");
        core->RegisterDrawerEventHandler(handler);
        return qScopeGuard([core, handler] { core->UnregisterDrawerEventHandler(handler); });
    }
    // A drag of `slider` through `values`, let go at the last.
    static void Drag(AbstractSliderWidget* slider, std::initializer_list<int> values)
    {
        emit slider->valueChangeStarted();
        for (int value : values) {
            slider->SetValue(value);
            emit slider->valueChanging(value);
        }
        emit slider->valueChangeFinished();
    }

    Zantro::Testing::FailureLog counter;
    mutable std::vector<ShapeInfo> placed;
};

TEST_F(SliderPreviewTest, EachEdgeSliderPreviewsOnTheCanvasAndApplyKeepsThePreview)
{
    const int start = drawer->GetHistoryPosition();
    ReachTheBackgroundStep();
    const QString back = Folder() + "/back.png";
    ASSERT_TRUE(QFile::copy(SKIMAGE_DATA_DIR "/coffee.png", back));
    int local = 0;
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "OnBackgroundFileChanged", Q_ARG(QString, back),
                                          QGenericArgument("ImageLibraryWidget::ImageSource", &local)));
    ASSERT_TRUE(WaitUntil([this] { return Image().at<cv::Vec4b>(20, 20)[3] == 255; }));
    Settle();
    ASSERT_TRUE(Slider("adaptSlider")->isEnabled()) << "adapting needs an image background";

    const int beforeSliders = drawer->GetHistoryPosition();
    const cv::Mat background = Image();
    const cv::Mat firstCutout = Cutout();
    ASSERT_FALSE(firstCutout.empty());
    const QImage firstCanvas = Canvas();

    struct Move
    {
        const char* slider;
        int value;
    };
    cv::Mat preview;
    for (const Move& move : {Move{"smoothSlider", 8}, Move{"morphSlider", -2}, Move{"adaptSlider", 80}}) {
        SCOPED_TRACE(move.slider);
        AbstractSliderWidget* slider = Slider(move.slider);
        const int position = drawer->GetHistoryPosition();
        const QImage canvas = Canvas();
        const cv::Mat cutout = Cutout();
        emit slider->valueChangeStarted();
        slider->SetValue(move.value);
        emit slider->valueChanging(move.value);
        // The preview comes from beside the window.
        ASSERT_TRUE(WaitUntil([&] { return Differing(Image(), background) > 100; }));
        Settle();
        preview = Image();
        EXPECT_GT(Differing(preview, background), 100) << "the preview shows the new cut-out over the background";
        EXPECT_TRUE(WaitUntil([&] { return Canvas() != canvas; })) << "the canvas follows the slider";

        emit slider->valueChangeFinished();
        ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == position + 1; }));
        Settle();
        EXPECT_EQ(Differing(Image(), background), 0) << "the background stays below the cut-out";
        EXPECT_GT(Differing(Cutout(), cutout), 100) << "the release places the previewed cut-out";
        EXPECT_NE(Canvas(), canvas);
        EXPECT_EQ(slider->GetValue(), move.value);
        EXPECT_EQ(counter.Count(), 0u) << "no failure reported";
    }
    const ForegroundInfo* record = Placed();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::make_tuple(record->smooth, record->morph, record->adapt), std::make_tuple(8, -2, 80));

    Child("applyToolButton")->click();
    ASSERT_TRUE(WaitUntil([this] { return drawer->GetShapes(SHAPE_TYPE_FOREGROUND).empty(); }));
    Settle();
    EXPECT_EQ(Differing(Image(), preview), 0) << "Apply commits what the last preview showed";
    EXPECT_EQ(counter.Count(), 0u);

    while (drawer->GetHistoryPosition() > beforeSliders)
        Undo();
    EXPECT_EQ(Differing(Image(), background), 0);
    EXPECT_EQ(Differing(Cutout(), firstCutout), 0) << "undo brings back the first cut-out byte for byte";
    EXPECT_EQ(Canvas(), firstCanvas);
    while (drawer->GetHistoryPosition() > start)
        Undo();
    EXPECT_EQ(Differing(Image(), original), 0) << "undo brings back every byte of the photo";
}

// Holds each preview the engine shows until the test lets it go, noting the thread it came on.
class GatedPreviews : public VarnelDrawingTools::Test::DrawerEventsIgnored
{
public:
    void HandleFrameTemporary(const DrawerEventFrameTemporary&) override
    {
        if (std::this_thread::get_id() == window)
            ++onWindow;
        // Bounded: a preview shown on the window's thread, or a release that waits for it, must
        // not hang the test; the bound is reached only then.
        gate.wait_for(std::chrono::seconds(60));
        ++shown;
    }

    const std::thread::id window = std::this_thread::get_id();
    std::promise<void> open;
    std::shared_future<void> gate = open.get_future().share();
    std::atomic<int> shown{0};
    std::atomic<int> onWindow{0};
};

// Lets the engine show as many previews as the test allows, holding the next one.
class CountedPreviews : public VarnelDrawingTools::Test::DrawerEventsIgnored
{
public:
    void HandleFrameTemporary(const DrawerEventFrameTemporary&) override
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Bounded, so that a fault cannot hang the test.
        changed.wait_for(lock, std::chrono::seconds(60), [this] { return shown < allowed; });
        ++shown;
        changed.notify_all();
    }
    void Allow(int count)
    {
        std::lock_guard<std::mutex> lock(mutex);
        allowed = count;
        changed.notify_all();
    }
    int Shown()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return shown;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    int allowed = 0;
    int shown = 0;
};

// A drag renders beside the window: its moves return at once, the picture shown stays until the
// next comes, only the newest of the moves waiting renders, and the release keeps the last one.
TEST_F(SliderPreviewTest, ADragRendersBesideTheWindowAndTheReleaseKeepsTheLastValue)
{
    ReachTheSlidersAtRest();
    const int position = drawer->GetHistoryPosition();
    const QImage shownBefore = Canvas();
    GatedPreviews previews;
    const auto hearing = Hearing(&previews);
    AbstractSliderWidget* slider = Slider("smoothSlider");
    emit slider->valueChangeStarted();
    for (int value : {3, 6, 9}) {
        slider->SetValue(value);
        emit slider->valueChanging(value);
    }
    EXPECT_EQ(previews.shown, 0) << "the moves returned before a preview was shown";
    EXPECT_EQ(Canvas(), shownBefore) << "the picture shown stays meanwhile";
    previews.open.set_value();
    emit slider->valueChangeFinished();
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == position + 1; }));
    Settle();
    EXPECT_EQ(previews.onWindow, 0);
    EXPECT_LE(previews.shown, 2) << "a move waiting behind a newer one is not rendered";
    const ForegroundInfo* record = Placed();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->smooth, 9) << "the release keeps the last value";
    const cv::Mat last = Cutout();

    // The same value in one move, rendered on its own: the same cut-out.
    Undo();
    Drag(slider, {9});
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == position + 1; }));
    Settle();
    EXPECT_EQ(Differing(Cutout(), last), 0);
    EXPECT_EQ(counter.Count(), 0u);
}

// A release while the last move still renders returns at once, and the picture shown stays until
// the render comes; what the user does next, Apply or a save, keeps the released value: the same
// picture as that value reached in one move with nothing held.
TEST_F(SliderPreviewTest, TheReleaseReturnsBeforeTheLastRenderAndWhatFollowsKeepsTheReleasedValue)
{
    ReachTheSlidersAtRest();
    const int position = drawer->GetHistoryPosition();
    AbstractSliderWidget* slider = Slider("smoothSlider");
    struct Next
    {
        const char* name;
        // What the user does at once after the release; the picture it leaves.
        std::function<cv::Mat()> run;
    };
    const QString saved = Folder() + "/saved.png";
    const std::vector<Next> nexts = {
        {"Apply",
         [&] {
             Child("applyToolButton")->click();
             EXPECT_TRUE(WaitUntil([&] { return drawer->GetShapes(SHAPE_TYPE_FOREGROUND).empty(); }));
             Settle();
             return Image();
         }},
        {"Save As PNG",
         [&] {
             QFile::remove(saved);
             destinations = {Destination(saved)};
             EXPECT_TRUE(window->OnSaveAs());
             Settle();
             const QImage image = Saved(saved);
             return cv::Mat(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                            std::size_t(image.bytesPerLine()))
                 .clone();
         }},
    };
    for (const Next& next : nexts) {
        SCOPED_TRACE(next.name);
        Drag(slider, {9});
        ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == position + 1; }));
        Settle();
        const cv::Mat expected = next.run();
        ASSERT_FALSE(expected.empty());
        while (drawer->GetHistoryPosition() > position)
            Undo();
        Settle();

        const QImage shownBefore = Canvas();
        GatedPreviews previews;
        const auto hearing = Hearing(&previews);
        Drag(slider, {3, 6, 9});
        EXPECT_EQ(previews.shown, 0) << "the release returned before the render";
        EXPECT_EQ(drawer->GetHistoryPosition(), position) << "the release is recorded when its render comes";
        EXPECT_EQ(Canvas(), shownBefore) << "the picture shown stays meanwhile";
        previews.open.set_value();
        EXPECT_EQ(Differing(next.run(), expected), 0) << "what follows the release keeps the released value";
        EXPECT_EQ(previews.onWindow, 0);
        while (drawer->GetHistoryPosition() > position)
            Undo();
        Settle();
    }
    EXPECT_EQ(counter.Count(), 0u);
}

// A drag of the handle itself while its renders come from beside the window: a render of an earlier
// move that lands while the pointer is further on never sets the handle back, and the handle and
// the record end at the released value.
TEST_F(SliderPreviewTest, AQuickDragEndsAtTheReleasedValueWhileItsRendersComeLater)
{
    ReachTheSlidersAtRest();
    const int position = drawer->GetHistoryPosition();
    AbstractSliderWidget* slider = Slider("smoothSlider");
    auto* handle = slider->findChild<QSlider*>();
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(handle->isVisible());
    QStyleOptionSlider option;
    option.initFrom(handle);
    option.orientation = handle->orientation();
    option.minimum = handle->minimum();
    option.maximum = handle->maximum();
    option.sliderPosition = option.sliderValue = handle->value();
    const QRect groove = handle->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, handle);
    const QRect knob = handle->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, handle);
    const QPoint start = knob.center();
    QPoint at = start;
    // The value the pointer's place gives, as the slider reads a drag of its handle.
    const auto underPointer = [&] {
        return QStyle::sliderValueFromPosition(handle->minimum(), handle->maximum(),
                                               at.x() - (start.x() - knob.x()) - groove.x(),
                                               groove.width() - knob.width());
    };
    const auto send = [handle, &at](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, at, handle->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &event);
        QCoreApplication::processEvents();
    };
    const auto moveOn = [&](int moves) {
        for (int i = 0; i < moves; ++i) {
            at.rx() += 8;
            send(QEvent::MouseMove, Qt::LeftButton);
        }
    };

    CountedPreviews previews;
    const auto hearing = Hearing(&previews);
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    for (int shown = 1; shown <= 2; ++shown) {
        SCOPED_TRACE(shown);
        // The pointer goes on while the render of an earlier move is held; then that one shows.
        moveOn(3);
        previews.Allow(shown);
        ASSERT_TRUE(WaitUntil([&] { return previews.Shown() == shown; }));
        Settle();
        EXPECT_EQ(slider->GetValue(), underPointer()) << "the handle stays under the pointer";
    }
    moveOn(3);
    const int released = underPointer();
    ASSERT_GT(released, 3) << "the drag moved the handle";
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(slider->GetValue(), released);
    previews.Allow(1000);
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == position + 1; }));
    Settle();
    EXPECT_EQ(slider->GetValue(), released) << "the handle stays where it was let go";
    const ForegroundInfo* record = Placed();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->smooth, released) << "the release records the released value";
    EXPECT_EQ(counter.Count(), 0u);
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test
