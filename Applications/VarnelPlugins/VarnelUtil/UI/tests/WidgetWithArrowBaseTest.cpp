/*
 * Places a frame next to an anchor inside a 600 by 400 window and compares exact positions. A
 * placement joins a side or corner of the anchor to one of the frame, moves the frame away by the
 * offset and keeps it inside the parent. It happens when the frame is shown and when the anchor
 * moves.
 */
#include <VarnelUtil/UI/WidgetWithArrowBase.h>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

class WidgetWithArrowBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(600, 400);
        anchor->setGeometry(100, 50, 40, 20);
        window.show();
    }

    void Place(int anchorCorner, int widgetCorner, QPoint offset, QSize size)
    {
        frame->resize(size);
        frame->SetAnchorWidget(anchor);
        frame->UpdatePositionSettings({anchorCorner, widgetCorner});
        frame->SetOffset(offset);
        // Showing a visible widget does nothing, so it is hidden first to force a new placement.
        frame->hide();
        frame->show();
    }

    QWidget window;
    QWidget* anchor = new QWidget(&window);
    WidgetWithArrowBase* frame = new WidgetWithArrowBase(&window);
};

TEST_F(WidgetWithArrowBaseTest, WorkedPlacements)
{
    Place(1 | 4, 2 | 4, {5, 8}, {200, 100}); // Bottom | Left on Top | Left
    // x = 100 - 5 = 95. The anchor's last row is 50 + 20 - 1 = 69, so y = 69 + 8 = 77.
    EXPECT_EQ(QPoint(95, 77), frame->pos());
    Place(8, 4, {6, 0}, {30, 11}); // Right on Left
    // x = 139 + 6 = 145. The centres are aligned: y = 59 - 11 / 2 = 54.
    EXPECT_EQ(QPoint(145, 54), frame->pos());
}

TEST_F(WidgetWithArrowBaseTest, AnAnchorAtTheEdgeLeavesTheFrameWholeInsideTheParent)
{
    anchor->setGeometry(570, 370, 30, 30);
    Place(1, 2, {0, 8}, {200, 100}); // Bottom on Top: below the anchor's centre
    // Unlimited, the top would be 399 + 8 = 407; the limits are 600 - 200 = 400 and 400 - 100 =
    // 300.
    EXPECT_EQ(QRect(400, 300, 200, 100), frame->geometry());
    anchor->setGeometry(0, 0, 10, 10);
    Place(4, 8, {5, 0}, {200, 100}); // Left on Right: left of the anchor
    EXPECT_EQ(QPoint(0, 0), frame->pos());
}

TEST_F(WidgetWithArrowBaseTest, FollowsTheAnchorOnlyWhileItLives)
{
    Place(8, 4, {6, 0}, {30, 11});
    anchor->move(200, 50);
    EXPECT_EQ(QPoint(245, 54), frame->pos());
    window.resize(650, 420); // the parent's events do not place it
    EXPECT_EQ(QPoint(245, 54), frame->pos());

    QWidget* other = new QWidget(&window);
    other->setGeometry(10, 10, 10, 10);
    // A new anchor does not move the frame by itself, but the old one loses its hold at once.
    frame->SetAnchorWidget(other);
    anchor->move(300, 50);
    EXPECT_EQ(QPoint(245, 54), frame->pos());
    delete other;
    frame->hide();
    frame->show();
    EXPECT_EQ(QPoint(245, 54), frame->pos());
}

} // namespace
} // namespace Zantro::Varnel
