/*
 * Checks that RectItemWidget gives a visible widget's rectangle in its parent's coordinates, and a
 * null rectangle or empty region when there is no widget, nothing to cut out or the widget is
 * hidden.
 */
#include <VarnelUtil/UI/RectItemWidget.h>

#include <QRegion>
#include <QWidget>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

TEST(RectItemWidgetTest, RectangleAndRegionInTheParentsCoordinates)
{
    QWidget window;
    window.resize(200, 200);
    auto* child = new QWidget(&window);
    child->setGeometry(10, 20, 30, 40);
    window.show();

    EXPECT_EQ(QRect(10, 20, 30, 40), RectItemWidget(child).GetRectInParentCoords(&window));
    EXPECT_TRUE(RectItemWidget(nullptr).GetRectInParentCoords(&window).isNull());
    EXPECT_TRUE(RectItemWidget(nullptr).GetVisibleRegionInParentCoords(&window).isEmpty());

    child->setAutoFillBackground(true); // opaque: nothing to cut out
    EXPECT_TRUE(RectItemWidget(child).GetVisibleRegionInParentCoords(&window).isEmpty());

    // Hiding the child alone is enough; its geometry is still set, yet no rectangle is reported.
    child->hide();
    EXPECT_TRUE(RectItemWidget(child).GetRectInParentCoords(&window).isNull());
}

} // namespace
} // namespace Zantro::Varnel
