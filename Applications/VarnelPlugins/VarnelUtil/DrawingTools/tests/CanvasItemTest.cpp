// The canvas item: which frames it fetches and shows, the scene rectangle, and the scaled copy
// it paints at other zooms than 100 %, made by a counting stand-in for the engine's resizer.
#include "Fakes.h"
#include <VarnelUtil/DrawingTools/CanvasItem.h>
#include <VarnelUtil/DrawingTools/FramePixmap.h>
#include <VarnelUtil/DrawingTools/ScreenResample.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <Paramstore/SettingsResizer.h>

#include <ProcIface/IEffectFactory.h>
#include <ProcIface/IEffectRegistrar.h>

#include <ServiceHub/ServiceHub.h>

#include <ConfIface/ImplNames.h>

#include <CoreIface/Property.h>
#include <CoreIface/RefCounted.h>
#include <QCoreApplication>

#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <TestSupport/WaitUntil.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

namespace Zantro::Varnel::Test {
namespace {

// Process can run on a pool thread for large frames while a test watches from the GUI thread. It
// raises processed before it writes lastSize, so with a large frame a test reads lastSize only
// after the finished copy has been seen on screen, not as soon as the counter moves.
struct ResizerLog
{
    // Atomic because tests poll it while a pool thread may be inside Process.
    std::atomic<int> processed = 0;
    int resets = 0;
    QSize lastSize;
};
// One global log, because Create receives nothing that could carry a log of its own. The fixture's
// constructor clears it, so the counts in a test start from zero.
ResizerLog resizerLog;
// A test that holds it keeps the resizer waiting, for three seconds at most.
std::timed_mutex resizerGate;

// Scales with Qt, after writing into the frame it is given as an in-place effect may.
class CountingResizer final : public RefCounted<Proc::IOneInputEffectVideo>
{
public:
    Core::Property GetProperties() const override { return Core::Property(); }
    void SetSettings(const Proc::SettingsBase& settings) override
    {
        // The cast to a reference throws std::bad_cast if settings of another effect arrive. The
        // copy kept here is where Process finds the output size, so SetSettings has to come before
        // Process.
        settings_ = dynamic_cast<const Proc::SettingsResizer&>(settings);
    }
    const Proc::SettingsBase& GetSettingsBase() const override { return settings_; }
    void SetHint(std::int32_t) override {}
    void Reset() override { ++resizerLog.resets; }
    void SetThreadCount(std::int32_t) override {}
    // Replaces the caller's pointer with a new, scaled frame, but first writes into the old one. A
    // canvas that handed over its shown frame instead of a copy would therefore show up in
    // ZoomedPaintUsesOneCachedCopyOfTheExactScreenSize.
    void Process(boost::intrusive_ptr<Proc::IDataVideo>& frame) override
    {
        // This constructor tries the lock for up to three seconds and then goes on whether it got
        // it or not, so a test that never lets go slows the resizer but can't hang it. The
        // destructor unlocks only if the lock was obtained.
        const std::unique_lock<std::timed_mutex> held(resizerGate, std::chrono::seconds(3));
        ++resizerLog.processed;
        *frame->GetPlane(0).GetData() = 0x5A;
        const Conf::FrameInfo& out = settings_.GetOutputFrameInfo();
        resizerLog.lastSize = QSize(int(out.width), int(out.height));
        // Without further arguments Qt ignores the aspect ratio, so the result has exactly the
        // asked size, and it picks nearest pixels instead of blending, so the colour checks in the
        // tests can compare exact values.
        const QImage scaled = Util::ImageUtils().FrameToImage(frame).scaled(resizerLog.lastSize);
        frame = Util::ImageUtils::ImageToFrame(scaled);
    }

    static boost::intrusive_ptr<Proc::IOneInputEffectVideo>
    Create(const boost::intrusive_ptr<Proc::IEffectFactory>&,
           const boost::intrusive_ptr<const Proc::IFactoryDataVideo>&)
    {
        return new CountingResizer();
    }

private:
    Proc::SettingsResizer settings_;
};

// The default colour is the one the large-frame tests look for. None of its components equals
// 0x5A, the byte the resizer writes, so a frame that was written into can be told from an
// untouched one.
boost::intrusive_ptr<Proc::IDataVideo> MakeFrame(int width, int height, QImage::Format format = QImage::Format_RGB888,
                                                 const QColor& colour = QColor(10, 200, 30))
{
    QImage image(width, height, format);
    image.fill(colour);
    return Util::ImageUtils::ImageToFrame(image);
}

// Stands for a brush tool on the connector.
class BrushTool : public QObject
{
    Q_OBJECT

public:
    BrushTool()
    {
        using ID = VarnelInt::IObjectsConnectorID;
        // Both signals are registered under the connector's ids, so a test emits them directly and
        // reaches the canvas without the two objects knowing each other.
        Util::ObjectsConnector::RegisterEmitter(ID::SHOW_IMAGE_WITH_MASK, this, &BrushTool::showWithMask);
        Util::ObjectsConnector::RegisterEmitter(ID::RESET_FRAME, this, &BrushTool::resetFrame);
    }

signals:
    void showWithMask(bool show, bool update);
    void resetFrame();
};

// Each test gets its own drawer, controller, scene and view, while the resizer registered in
// SetUpTestSuite is shared by the whole suite and reports through the global log.
class CanvasItemTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Core::ServiceHub& hub = Core::ServiceHub::Instance();
        // Whatever an earlier suite in the same process left in the hub is dropped first, so the
        // registration below goes into a fresh effect factory.
        hub.Uninitialize();
        hub.Initialize({});
        // Has to follow Initialize, since the factory is fetched from the hub. The cast to a
        // reference throws if the factory takes no registrations, which stops the suite here
        // instead of letting the tests count nothing.
        dynamic_cast<Proc::IEffectRegistrar&>(*hub.GetEffectFactory())
            .RegisterEffect(Proc::SettingsResizer::CLASS_ID, ImplNames::PLATFORM, &CountingResizer::Create, 0);
    }

    CanvasItemTest()
    {
        resizerLog.processed = 0;
        resizerLog.resets = 0;
        resizerLog.lastSize = QSize();
        // Without a frame the viewport can use the full 640 x 480 of the view. The tests on copies
        // that fit or exceed the viewport rely on about this size.
        view.setFrameShape(QFrame::NoFrame);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(640, 480);
        view.show();
    }

    // Paints the canvas as the view would at `scale`.
    QImage PaintAt(CanvasItem& canvas, double scale)
    {
        // The view and the painter get the same scale, so the canvas finds one zoom whether it
        // asks the view or the painter.
        view.setTransform(QTransform::fromScale(scale, scale));
        QImage target(view.viewport()->size(), QImage::Format_ARGB32);
        target.fill(Qt::black);
        QPainter painter(&target);
        painter.setWorldTransform(QTransform::fromScale(scale, scale));
        QStyleOptionGraphicsItem option;
        // The viewport is passed as the widget, as a view does when it paints. The full-size test
        // for large frames passes null instead and so covers a paint that belongs to no view.
        canvas.paint(&painter, &option, view.viewport());
        return target;
    }

    // Members are destroyed from the bottom up: the view, then the scene with the canvases it
    // owns, then the controller, the drawer and these utils. A canvas in the scene can thus still
    // unregister from a living controller; moving scene above controller would break that.
    Util::ImageUtils utils;
    boost::intrusive_ptr<FakeDrawer> drawer{new FakeDrawer};
    FakeController controller{drawer};
    QGraphicsScene scene;
    QGraphicsView view{&scene};
};

TEST_F(CanvasItemTest, ControllerCanvasShowsTheMaskedFrameAndListensWhileItLives)
{
    // Set before the canvas is built, because the constructor already fetches its first frame: the
    // check below finds exactly one request, made with the mask flag.
    drawer->currentImage = MakeFrame(40, 30);
    {
        CanvasItem canvas(utils, &controller, nullptr);
        EXPECT_TRUE(controller.IsRegistered(&canvas));
        EXPECT_EQ(drawer->requestedFlags, std::vector<int>{PictureCore::FrameRequest::FLAG_WITH_MASK});
        EXPECT_EQ(canvas.pixmap().size(), QSize(40, 30));
        EXPECT_EQ(canvas.zValue(), 0.0);
    }
    // The inner block has ended the canvas's life, so an empty list shows that its destructor took
    // it off the controller.
    EXPECT_TRUE(controller.handlers.empty());
}

TEST_F(CanvasItemTest, FrameEventsReachTheCanvasOnTheGuiThread)
{
    drawer->currentImage = MakeFrame(40, 30);
    CanvasItem canvas(utils, &controller, nullptr);

    PictureCore::IDrawerEventHandler::DrawerEventFrameTemporary temporary;
    // The size differs from the drawer's 40 x 30 image, so the pixmap's size alone tells which
    // source the canvas used.
    temporary.frame = MakeFrame(20, 10);
    canvas.HandleFrameTemporary(temporary);
    // The event loop runs after each event and before the pixmap is read, which leaves the canvas
    // free to hand the work over to the GUI thread.
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas.pixmap().size(), QSize(20, 10));

    // An empty frame keeps the picture.
    canvas.HandleFrameTemporary({});
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas.pixmap().size(), QSize(20, 10));

    // A plain frame event without content makes the canvas fetch from the drawer again, so the
    // size goes from the temporary 20 x 10 back to 40 x 30.
    canvas.HandleFrame({});
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas.pixmap().size(), QSize(40, 30));
}

TEST_F(CanvasItemTest, MaskSwitchRefreshesOnlyWhenAskedAndChanged)
{
    drawer->currentImage = MakeFrame(40, 30);
    BrushTool brush;
    CanvasItem canvas(utils, &controller, nullptr);
    // The constructor has already asked for a frame with the mask. Clearing the list leaves only
    // the requests that the signals and events below cause.
    drawer->requestedFlags.clear();

    emit brush.showWithMask(true, true);
    EXPECT_TRUE(drawer->requestedFlags.empty()) << "unchanged value";
    // The value changes from true to false, but no update is asked for, so it is only stored. The
    // next fetch, in HandleFrame, shows it by asking with flags 0.
    emit brush.showWithMask(false, false);
    EXPECT_TRUE(drawer->requestedFlags.empty()) << "stored without refreshing";

    canvas.HandleFrame({});
    QCoreApplication::processEvents();
    EXPECT_EQ(drawer->requestedFlags, std::vector<int>{0});

    emit brush.showWithMask(true, true);
    emit brush.resetFrame();
    const int masked = PictureCore::FrameRequest::FLAG_WITH_MASK;
    // The 0 comes from HandleFrame, the first masked request from the switch back to true with an
    // update, the second from resetFrame. The signals are checked without running the event loop,
    // so they have to take effect inside emit.
    EXPECT_EQ(drawer->requestedFlags, (std::vector<int>{0, masked, masked}));
}

TEST_F(CanvasItemTest, SceneRectFollowsOnlyNewFrameSizes)
{
    auto* canvas = new CanvasItem(utils, &controller, &scene);
    // The scene takes ownership of the item, which is why it is made with new and never deleted
    // here.
    scene.addItem(canvas);
    drawer->currentImage = MakeFrame(1000, 800);
    canvas->HandleFrame({});
    QCoreApplication::processEvents();
    EXPECT_EQ(scene.sceneRect(), QRectF(0, 0, 1000, 800));

    // The frame is 800 high and the view 480, so the bar has room for 100. A recentring would move
    // it away from that value.
    view.verticalScrollBar()->setValue(100);
    // A different frame object of the same size: the size decides whether the scene rectangle is
    // set again, not the identity of the frame.
    drawer->currentImage = MakeFrame(1000, 800);
    canvas->Update();
    EXPECT_EQ(view.verticalScrollBar()->value(), 100) << "an equal size does not recentre";

    drawer->currentImage = MakeFrame(300, 200);
    canvas->Update();
    // A scene rectangle that Qt works out from the items only grows and would stay at 1000 x 800.
    // Shrinking to 300 x 200 needs an explicit setSceneRect.
    EXPECT_EQ(scene.sceneRect(), QRectF(0, 0, 300, 200)) << "set, not grown from the items";
}

TEST_F(CanvasItemTest, NewFormatResetsTheResizerOnce)
{
    CanvasItem canvas(utils, MakeFrame(10, 10), nullptr);
    // The first frame counts as a new format, so building a canvas resets the resizer once.
    EXPECT_EQ(resizerLog.resets, 1);
    drawer->currentImage = MakeFrame(10, 10);
    CanvasItem follower(utils, &controller, nullptr);
    // Taken after the follower is built, because its own first frame may reset the resizer too.
    // Only the two updates below are measured.
    const int before = resizerLog.resets;
    follower.Update();
    EXPECT_EQ(resizerLog.resets, before) << "same format";
    drawer->currentImage = MakeFrame(10, 10, QImage::Format_ARGB32);
    follower.Update();
    EXPECT_EQ(resizerLog.resets, before + 1);
}

TEST_F(CanvasItemTest, ZoomedPaintUsesOneCachedCopyOfTheExactScreenSize)
{
    const boost::intrusive_ptr<Proc::IDataVideo> frame = MakeFrame(200, 100);
    auto* canvas = new CanvasItem(utils, frame, &scene);
    scene.addItem(canvas);

    // Off by five millionths, which still counts as 100 %, so no copy is made.
    PaintAt(*canvas, 1.000005);
    EXPECT_EQ(resizerLog.processed, 0) << "100 % paints the pixmap itself";

    PaintAt(*canvas, 0.5);
    // The second paint at the same scale has to find the copy of the first: 200 x 100 at 0.5 gives
    // one copy of 100 x 50 for both.
    PaintAt(*canvas, 0.5);
    EXPECT_EQ(resizerLog.processed, 1);
    EXPECT_EQ(resizerLog.lastSize, QSize(100, 50));
    EXPECT_NE(*frame->GetConstPlane(0).GetData(), 0x5A) << "the shown frame is never written";

    // At 2.0 the copy is 400 x 200, which still fits the 640 x 480 viewport, so zooming in also
    // goes through the resizer.
    PaintAt(*canvas, 2.0);
    EXPECT_EQ(resizerLog.processed, 2) << "zoomed in and within the viewport";
    EXPECT_EQ(resizerLog.lastSize, QSize(400, 200));
}

TEST_F(CanvasItemTest, ASceneRenderedIntoAPictureShowsTheWholeFrameAtItsScaleAndKeepsTheViewsCopy)
{
    // Red on the left, blue on the right.
    QImage image(200, 100, QImage::Format_RGB888);
    image.fill(Qt::red);
    // The painter is a temporary and ends with this statement, so the image is no longer being
    // painted on when it is turned into a frame.
    QPainter(&image).fillRect(100, 0, 100, 100, Qt::blue);
    auto* canvas = new CanvasItem(utils, Util::ImageUtils::ImageToFrame(image), &scene);
    scene.addItem(canvas);
    scene.setSceneRect(0, 0, 200, 100);
    // Makes the view's copy of 100 x 50. The renders below are at 0.1 (20 / 200) and 0.8 (160 /
    // 200), so neither matches it.
    PaintAt(*canvas, 0.5);
    ASSERT_EQ(resizerLog.processed, 1);

    // Coarser than the view's copy, and finer than it.
    for (const QSize size : {QSize(20, 10), QSize(160, 80)}) {
        SCOPED_TRACE(std::to_string(size.width()));
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        scene.render(&painter, QRectF(picture.rect()), scene.sceneRect());
        painter.end();
        EXPECT_EQ(picture.pixelColor(size.width() / 4, size.height() / 2), QColor(Qt::red));
        EXPECT_EQ(picture.pixelColor(size.width() * 3 / 4, size.height() / 2), QColor(Qt::blue));
        // The bottom right corner would stay black if the copy were drawn at the wrong scale and
        // did not reach the edge. For the 20 x 10 picture this is pixel (19, 9).
        EXPECT_EQ(picture.pixelColor(size.width() - 1, size.height() - 1), QColor(Qt::blue));
        EXPECT_EQ(resizerLog.processed, 1) << "the view's copy was made again";
    }
    const QImage shown = PaintAt(*canvas, 0.5);
    // The count is still one: rendering into pictures has not displaced the view's copy, and at
    // 0.5 it still fits. Pixels 25 and 75 stand for 50 and 150 in the frame, one in each half.
    EXPECT_EQ(resizerLog.processed, 1);
    EXPECT_EQ(shown.pixelColor(25, 25), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(75, 25), QColor(Qt::blue));
}

TEST_F(CanvasItemTest, NoCopyLargerThanTheViewport)
{
    // At 3.0 the height of 60 would fit easily, so one side that is too long is enough to do
    // without a copy.
    auto* canvas = new CanvasItem(utils, MakeFrame(400, 20), &scene);
    scene.addItem(canvas);
    PaintAt(*canvas, 3.0); // 1200 x 60 on screen: wider than the viewport
    EXPECT_EQ(resizerLog.processed, 0);
}

// Just above the size whose pixmap is made in the background.
constexpr int LARGE_WIDTH = 2001;
constexpr int LARGE_HEIGHT = 2000;
// The frame has 4,002,000 pixels. If the limit is raised to that or more, the build stops here
// instead of the tests below quietly taking the path for small frames. The cast makes the product
// 64 bits wide.
static_assert(std::uint64_t(LARGE_WIDTH) * LARGE_HEIGHT > BACKGROUND_RESAMPLE_PIXELS);

TEST_F(CanvasItemTest, ALargeFrameKeepsItsGeometryAndPaintsItsCopyWhileItsPixmapIsMade)
{
    auto* canvas = new CanvasItem(utils, MakeFrame(LARGE_WIDTH, LARGE_HEIGHT), &scene);
    scene.addItem(canvas);
    const QRectF whole(0, 0, LARGE_WIDTH, LARGE_HEIGHT);
    // Checked before the event loop has run: the geometry has to come from the frame, not from a
    // pixmap that may not exist yet.
    EXPECT_EQ(canvas->boundingRect(), whole);
    EXPECT_TRUE(canvas->contains(QPointF(LARGE_WIDTH - 1, LARGE_HEIGHT - 1)));
    PaintAt(*canvas, 0.1);
    EXPECT_TRUE(Zantro::Testing::WaitUntil([&] { return resizerLog.processed == 1; }));
    // An assertion, because the checks after it read the pixmap and mean nothing while it is null.
    ASSERT_TRUE(Zantro::Testing::WaitUntil([&] { return !canvas->pixmap().isNull(); }));
    EXPECT_EQ(canvas->pixmap().size(), QSize(LARGE_WIDTH, LARGE_HEIGHT));
    EXPECT_EQ(canvas->pixmap().toImage().pixelColor(LARGE_WIDTH / 2, LARGE_HEIGHT / 2), QColor(10, 200, 30));
    EXPECT_EQ(canvas->boundingRect(), whole);
}

TEST_F(CanvasItemTest, ALargeFrameAtFullSizeIsPaintedWhetherOrNotItsPixmapIsThere)
{
    const auto paintCentre = [](CanvasItem& canvas) {
        QImage target(64, 64, QImage::Format_ARGB32);
        target.fill(Qt::black);
        QPainter painter(&target);
        // Moves frame pixel (1000, 1000) to the corner of the small target, so pixel (32, 32)
        // shows (1032, 1032), well inside the frame. The scale stays at 1, so the resizer has no
        // part in this.
        painter.setWorldTransform(QTransform::fromTranslate(-1000, -1000));
        QStyleOptionGraphicsItem option;
        canvas.paint(&painter, &option, nullptr);
        painter.end();
        return target.pixelColor(32, 32);
    };
    auto* canvas = new CanvasItem(utils, MakeFrame(LARGE_WIDTH, LARGE_HEIGHT), &scene);
    scene.addItem(canvas);
    EXPECT_EQ(paintCentre(*canvas), QColor(10, 200, 30)) << "painted before the event loop ran";
    ASSERT_TRUE(Zantro::Testing::WaitUntil([&] { return !canvas->pixmap().isNull(); }));
    EXPECT_EQ(paintCentre(*canvas), QColor(10, 200, 30));
    EXPECT_EQ(resizerLog.processed, 0);
}

TEST_F(CanvasItemTest, ANewerFrameWinsOverAPixmapStillInTheMaking)
{
    drawer->currentImage = MakeFrame(LARGE_WIDTH, LARGE_HEIGHT);
    CanvasItem canvas(utils, &controller, nullptr);
    drawer->currentImage = MakeFrame(40, 30);
    // The large job was started by the constructor and nothing waits for it. It may still be
    // running or already have queued its result when the small frame comes, and both orders have
    // to end with the small one.
    canvas.HandleFrame({});
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas.pixmap().size(), QSize(40, 30));
    // The large frame's job ends and reports; its image is not used.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas.pixmap().size(), QSize(40, 30));
    EXPECT_EQ(canvas.boundingRect(), QRectF(0, 0, 40, 30));
}

TEST_F(CanvasItemTest, ALargeFramesPixmapTakesTheImageMadeBesideTheGuiThreadWithoutCopyingIt)
{
    // The cases are a format without alpha, one with alpha in which every pixel is opaque, and one
    // with real transparency (alpha 128), since a pixmap may treat each of them differently.
    const struct
    {
        const char* what;
        QImage::Format format;
        QColor colour;
    } cases[] = {
        {"a photo", QImage::Format_RGB888, QColor(10, 200, 30)},
        // The pixmap takes an opaque picture with an alpha channel as opaque, in place.
        {"a cut-out on a colour background", QImage::Format_ARGB32, QColor(10, 200, 30)},
        {"a cut-out on no background", QImage::Format_ARGB32, QColor(10, 200, 30, 128)},
    };
    for (const auto& c : cases) {
        QPixmap delivered;
        FramePixmap maker(utils, [&](const QPixmap& pixmap) { delivered = pixmap; });
        maker.Make(MakeFrame(LARGE_WIDTH, LARGE_HEIGHT, c.format, c.colour));
        // Only the address is kept and later compared, never read through, so it doesn't matter
        // that the temporary image is gone. constBits, unlike bits, does not detach and so does
        // not copy.
        const uchar* made = maker.PendingImage().constBits();
        ASSERT_TRUE(Zantro::Testing::WaitUntil([&] { return !delivered.isNull(); })) << c.what;
        EXPECT_EQ(delivered.size(), QSize(LARGE_WIDTH, LARGE_HEIGHT)) << c.what;
        // Equal addresses mean that neither turning the image into a pixmap nor reading it back
        // has copied the pixels.
        EXPECT_EQ(delivered.toImage().constBits(), made) << c.what << " was copied whole on the GUI thread";
    }
}

// The pool runs one job at a time, and none while held.
class HeldPool
{
public:
    // Members are set up in the order they are declared, so hold_ has locked gate_ before the body
    // starts the job that waits for it.
    HeldPool() : pool_(*QThreadPool::globalInstance()), threads_(pool_.maxThreadCount()), hold_(gate_)
    {
        // Jobs left from earlier work finish first. Then the limit of one thread and the job
        // waiting at the gate keep everything started later in the queue.
        pool_.waitForDone();
        pool_.setMaxThreadCount(1);
        pool_.start([this] { const std::lock_guard<std::mutex> held(gate_); });
    }
    ~HeldPool()
    {
        // The release has to come first: waitForDone would otherwise wait forever for the job at
        // the gate. It also covers a test that left early through a failed assertion.
        Release();
        pool_.waitForDone();
        pool_.setMaxThreadCount(threads_);
    }
    void Release()
    {
        // Release is called by the test and again by the destructor. Unlocking a lock that is not
        // held throws, so the second call has to do nothing.
        if (hold_.owns_lock())
            hold_.unlock();
    }

private:
    QThreadPool& pool_;
    const int threads_;
    std::mutex gate_;
    // Declared after gate_, so it is built after the mutex and destroyed before it.
    std::unique_lock<std::mutex> hold_;
};

TEST_F(CanvasItemTest, ABurstOfLargeFramesConvertsOnlyTheNewestAndLetsTheOthersGoAtOnce)
{
    for (const bool paintedMeanwhile : {false, true}) {
        const char* what = paintedMeanwhile ? "painted during the burst" : "not painted";
        std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames;
        for (int i = 0; i < 10; ++i)
            frames.push_back(MakeFrame(LARGE_WIDTH, LARGE_HEIGHT, QImage::Format_RGB888, QColor(20 * i, 100, 50)));
        std::vector<QPixmap> delivered;
        HeldPool pool;
        FramePixmap maker(utils, [&](const QPixmap& pixmap) { delivered.push_back(pixmap); });
        for (const auto& frame : frames)
            maker.Make(frame);
        // A count of 1 is the reference in the vector itself, so the maker and its queued jobs
        // hold nothing of the older frames. The last frame is left out, as the maker still needs
        // it.
        for (std::size_t i = 0; i + 1 < frames.size(); ++i)
            EXPECT_EQ(frames[i]->GetRefCount(), 1u) << what << ": frame " << i << " is still held";
        ASSERT_TRUE(maker.IsPending()) << what;
        const uchar* made = nullptr;
        if (paintedMeanwhile) {
            // Asking for the image while the pool is held makes it on this thread. The newest
            // frame is number 9, so its red is 20 * 9 = 180.
            const QImage image = maker.PendingImage();
            EXPECT_EQ(image.pixelColor(7, 7), QColor(180, 100, 50)) << what;
            made = image.constBits();
        }
        pool.Release();

        ASSERT_TRUE(Zantro::Testing::WaitUntil([&] { return !delivered.empty(); })) << what;
        // Lets leftover jobs end and report before the deliveries are counted. Without this a
        // second, late pixmap could arrive after the check.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        ASSERT_EQ(delivered.size(), 1u) << what;
        EXPECT_EQ(delivered[0].toImage().pixelColor(7, 7), QColor(180, 100, 50)) << what;
        if (made) {
            // The same address shows that the delivered pixmap uses the image made for the paint
            // and the job did not convert the frame again.
            EXPECT_EQ(delivered[0].toImage().constBits(), made) << what << ": converted twice";
        }
        EXPECT_FALSE(maker.IsPending()) << what;
        EXPECT_EQ(frames.back()->GetRefCount(), 1u) << what << ": the newest frame is still held";
    }
}

TEST_F(CanvasItemTest, ALargeFramesCopyIsMadeBesideTheGuiThreadAndTheLastOneShownUntilItComes)
{
    const QColor first(10, 200, 30), second(200, 40, 90);
    drawer->currentImage = MakeFrame(LARGE_WIDTH, LARGE_HEIGHT, QImage::Format_RGB888, first);
    auto* canvas = new CanvasItem(utils, &controller, &scene);
    scene.addItem(canvas);
    // 2001 / 20 and 2000 / 20 both give 100, the middle of the 200 x 200 copy painted at 0.1.
    const QPoint centre(LARGE_WIDTH / 20, LARGE_HEIGHT / 20);
    PaintAt(*canvas, 0.1);
    // The first copy and the pixmap are made and taken.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    ASSERT_EQ(PaintAt(*canvas, 0.1).pixelColor(centre), first);
    const int made = resizerLog.processed;

    // While this is held, a resize of the new frame waits in Process. The limit of one second
    // below has to stay under the gate's three, or a paint that waited for the resizer could pass.
    std::unique_lock<std::timed_mutex> hold(resizerGate);
    drawer->currentImage = MakeFrame(LARGE_WIDTH, LARGE_HEIGHT, QImage::Format_RGB888, second);
    canvas->Update();
    const auto start = std::chrono::steady_clock::now();
    const QImage shown = PaintAt(*canvas, 0.1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "the paint waited for the resizer";
    EXPECT_EQ(shown.pixelColor(centre), first) << "the last copy stays until the new one comes";
    // Released before the wait, so the new copy can be made at once instead of after the gate's
    // time has run out.
    hold.unlock();

    // Each poll paints again, because a paint is what asks for the copy and also what shows that
    // it has arrived.
    EXPECT_TRUE(Zantro::Testing::WaitUntil([&] { return PaintAt(*canvas, 0.1).pixelColor(centre) == second; }));
    EXPECT_GT(resizerLog.processed, made);
    EXPECT_EQ(resizerLog.lastSize, QSize(200, 200));
    // Once the copy is there, paints take it and ask for no more.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    // Read after all jobs have ended and their results were taken, so any increase after it comes
    // from the two paints below.
    const int settled = resizerLog.processed;
    PaintAt(*canvas, 0.1);
    PaintAt(*canvas, 0.1);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(resizerLog.processed, settled);
}

} // namespace
} // namespace Zantro::Varnel::Test

#include "CanvasItemTest.moc"
