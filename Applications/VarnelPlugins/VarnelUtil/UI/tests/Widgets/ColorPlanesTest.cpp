/*
 * Drives the swatch and picker colour planes with synthetic mouse events, slider changes and
 * SetColor, then checks the colour they hold and how often colorChanged fires. A known six-colour
 * picture makes each clicked point predictable for the swatches, while the picker is reached
 * through its child slider and plane, found by object name. The tests share one rule: input from
 * the user or the slider is reported by signal, and SetColor changes the colour silently.
 */
#include <VarnelUtil/UI/Widgets/PickerColorSelectPlane.h>
#include <VarnelUtil/UI/Widgets/PickerPlane.h>
#include <VarnelUtil/UI/Widgets/SwatchesColorSelectPlane.h>

#include <VarnelUtil/UI/Widgets/ClickSlider.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

// 3 columns by 2 rows of 10 x 10 cells, each its own colour.
const QColor kCells[2][3] = {{Qt::red, Qt::green, Qt::blue}, {Qt::cyan, Qt::magenta, Qt::yellow}};

QPixmap Grid()
{
    QPixmap pixmap(30, 20);
    QPainter painter(&pixmap);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            painter.fillRect(column * 10, row * 10, 10, 10, kCells[row][column]);
    return pixmap;
}

class Swatches : public SwatchesColorSelectPlane
{
public:
    Swatches()
    {
        // The 30 x 20 picture is not stretched over the 60 x 40 widget, so a click at (45, 30)
        // lands beside it.
        SetColorPixmap(Grid());
        SetCountSwatches(3, 2);
        resize(60, 40); // larger than its picture
    }
};

TEST(SwatchesPlane, ClickReportsTheCellCentreColour)
{
    Swatches plane;
    QSignalSpy changed(&plane, &SwatchesColorSelectPlane::colorChanged);
    // 19 / 10 = 1 and 10 / 10 = 1, so the hit is kCells[1][1], magenta.
    QTest::mouseClick(&plane, Qt::LeftButton, {}, QPoint(19, 10)); // last pixel of column 1, row 1
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QColor>(), QColor(Qt::magenta));
    EXPECT_EQ(plane.GetColor(), QColor(Qt::magenta));
}

TEST(SwatchesPlane, ClicksBesideThePictureReportNothing)
{
    Swatches plane;
    QSignalSpy changed(&plane, &SwatchesColorSelectPlane::colorChanged);
    QTest::mouseClick(&plane, Qt::LeftButton, {}, QPoint(45, 30));
    EXPECT_EQ(changed.count(), 0);
}

TEST(SwatchesPlane, SetColorFindsACellOrKeepsTheOldPoint)
{
    Swatches plane;
    QSignalSpy changed(&plane, &SwatchesColorSelectPlane::colorChanged);
    plane.SetColor(Qt::yellow);
    EXPECT_EQ(plane.GetColor(), QColor(Qt::yellow));
    plane.SetColor(QColor(1, 2, 3));
    EXPECT_EQ(plane.GetColor(), QColor(Qt::yellow)) << "unknown colour keeps the old point";
    EXPECT_EQ(changed.count(), 0);
}

TEST(PickerPlane, SquareFollowsHueSaturationAndValue)
{
    PickerColorSelectPlane picker;
    auto* hue = picker.findChild<ClickSlider*>("hueSlider");
    ASSERT_NE(hue, nullptr);
    QSignalSpy changed(&picker, &PickerColorSelectPlane::colorChanged);

    picker.SetColor(QColor::fromHsv(120, 255, 255));
    EXPECT_EQ(hue->value(), 120);
    EXPECT_EQ(picker.GetColor(), QColor::fromHsv(120, 255, 255).toRgb());

    // A grey has no hue in QColor, so the slider must keep the 120 set before instead of jumping.
    picker.SetColor(QColor(128, 128, 128)); // grey: no hue
    EXPECT_EQ(hue->value(), 120);
    const QColor grey = picker.GetColor();
    EXPECT_EQ(grey.saturation(), 0);
    EXPECT_NEAR(grey.value(), 128, 2);
    EXPECT_EQ(changed.count(), 0);

    // 360 and 0 are the same angle on the hue circle, so both slider ends must give one colour.
    hue->setValue(360);
    ASSERT_EQ(changed.count(), 1);
    const QColor atFull = picker.GetColor();
    hue->setValue(0);
    EXPECT_EQ(picker.GetColor(), atFull);
}

TEST(PickerPlane, DragOutsideStaysOnTheBorder)
{
    PickerColorSelectPlane picker;
    picker.SetColor(Qt::red);
    auto* plane = picker.findChild<PickerPlane*>("pickerPlane");
    plane->resize(216, 155);
    QSignalSpy changed(&picker, &PickerColorSelectPlane::colorChanged);
    QTest::mousePress(plane, Qt::LeftButton, {}, QPoint(10, 10));
    // The event is sent directly so that a point outside the 216 x 155 plane reaches it. The press
    // gave the first signal. The move is clamped to the right and top edges, full saturation and
    // full value, which is pure red.
    QMouseEvent move(QEvent::MouseMove, QPointF(500, -40), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plane, &move);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).value<QColor>(), QColor(Qt::red)) << "top-right corner of the red square";
}

} // namespace
} // namespace Zantro::Varnel
