// A quick drag of the cut-out on a 24 MP photo: wherever moves are held back or undone on the
// way, the cut-out lands where the pointer lets go and the engine is given that place.
#include <VarnelBackgroundRemove/DrawingTools/PixmapGroupItem.h>

#include <VarnelUtil/DrawingTools/tests/Fakes.h>

#include <PictureCore/ForegroundInfo.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {
namespace {

using namespace PictureCore;

constexpr int WIDTH = 6000;
constexpr int HEIGHT = 4000;

// A drawer with one cut-out picture that keeps the record each drag commits.
class DragDrawer : public Varnel::Test::FakeDrawer
{
public:
    int GetShapeFrameVersion(int, int) const override { return 0; }
    boost::intrusive_ptr<Proc::IDataVideo> GetShapeFrame(int, int) const override { return picture; }
    void SetShapeFrame(const Conf::FrameInfo&) override {}
    void ApplyShape(const ShapeInfo& record, boost::intrusive_ptr<IRefCountable>&) override
    {
        committed = *record->As<ForegroundInfo>();
    }

    boost::intrusive_ptr<Proc::IDataVideo> picture;
    std::optional<ForegroundInfo> committed;
};

void Send(QGraphicsView& view, QEvent::Type type, QPointF scenePoint)
{
    const QPoint at = view.mapFromScene(scenePoint);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
}

TEST(CutoutDragTest, AQuickDragEndsWhereThePointerLetGo)
{
    struct Case
    {
        const char* name;
        // Where the cut-out's left top starts, in image pixels.
        QPointF start;
        // The pointer's way, in image pixels, sent in eight quick moves.
        QPointF way;
        // A record from the engine, at the press place, comes after the last move.
        bool engineRecordAfterLastMove;
    };
    const Case cases[] = {
        // The first move brings the left edge within the snap distance: the snap holds the moves
        // that follow it.
        {"a snap on the way", {60, -70}, {-333, 111}, false},
        {"the engine's record after the last move", {0, 0}, {333, -111}, true},
        {"no snap, no record", {0, 0}, {333, -111}, false},
    };
    boost::intrusive_ptr<DragDrawer> drawer(new DragDrawer);
    drawer->frameInfo = Conf::FrameInfo(WIDTH, HEIGHT);
    QImage opaque(WIDTH, HEIGHT, QImage::Format_ARGB32);
    opaque.fill(qRgba(200, 120, 40, 255));
    drawer->picture = Util::ImageUtils::ImageToFrame(opaque);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QGraphicsScene scene(0, 0, WIDTH, HEIGHT);
        QGraphicsView view(&scene);
        view.resize(1200, 800);
        view.scale(0.18, 0.18);
        view.show();
        ForegroundInfo info;
        info.SetId(3);
        info.SetVisible(true);
        info.SetPresent(true);
        info.MoveTo(0.5 + c.start.x() / WIDTH, 0.5 + c.start.y() / HEIGHT);
        drawer->committed.reset();
        PixmapGroupItem item(view, *drawer, info);
        scene.addItem(&item);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item.sceneBoundingRect().width() > WIDTH - 1; }, 20000))
            << "the picture";
        const QPointF from = item.sceneBoundingRect().topLeft();
        ASSERT_NEAR(from.x(), c.start.x(), 1.0);
        ASSERT_NEAR(from.y(), c.start.y(), 1.0);

        // No event loop runs between the moves: the snap's hold lasts through all of them.
        const QPointF press = item.sceneBoundingRect().center();
        Send(view, QEvent::MouseButtonPress, press);
        for (int step = 1; step <= 8; ++step)
            Send(view, QEvent::MouseMove, press + c.way * step / 8.0);
        if (c.engineRecordAfterLastMove)
            item.SetShapeInfo(info);
        Send(view, QEvent::MouseButtonRelease, press + c.way);

        // The view rounds the pointer to its pixels: about 1/0.18 image pixels.
        const double near = 6.0;
        const QPointF landed = item.sceneBoundingRect().topLeft();
        EXPECT_NEAR(landed.x(), c.start.x() + c.way.x(), near);
        EXPECT_NEAR(landed.y(), c.start.y() + c.way.y(), near);
        ASSERT_TRUE(drawer->committed.has_value()) << "the engine is given the place";
        EXPECT_NEAR(drawer->committed->GetPosition().x * WIDTH, WIDTH / 2.0 + c.start.x() + c.way.x(), near);
        EXPECT_NEAR(drawer->committed->GetPosition().y * HEIGHT, HEIGHT / 2.0 + c.start.y() + c.way.y(), near);
        scene.removeItem(&item);
    }
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test
