// The fine angle: the slider's table, the slider and spin box together, the folding of a
// requested angle, and where the dense grid's lines fall.
#include <VarnelRotate/DrawingTools/DrawingToolRotateLinePainter.h>
#include <VarnelRotate/UI/AngleSlider/AngleSliderWidget.h>
#include <VarnelRotate/UI/RotateToolsWidget/RotateToolsWidget.h>

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Zantro::Varnel::VarnelRotate::Test {
namespace {

// The curve's values recomputed apart from the code, in Python, from the Hermite form with the
// end tangents 276.66666666666663.
TEST(AngleTableTest, PositionsGiveTheCurvesAngles)
{
    // Positions up to 50 either way are worth 0.1 degree each; beyond that the curve steepens, and
    // opposite positions give opposite angles.
    const std::pair<int, double> samples[] = {
        {-100, -45.0}, {-99, -43.63062}, {-75, -18.4375}, {-51, -5.34038}, {-50, -5.0},  {-1, -0.1},    {0, 0.0},
        {1, 0.1},      {50, 5.0},        {51, 5.34038},   {52, 5.69504},   {55, 6.8475}, {56, 7.26208}, {60, 9.08},
        {75, 18.4375}, {80, 22.56},      {90, 32.52},     {99, 43.63062},  {100, 45.0},
    };
    for (const auto& [position, angle] : samples)
        EXPECT_NEAR(AngleSliderWidget::PositionToAngle(position), angle, 1e-9) << position;
    // Covers each neighbouring pair from -100 to 100. The lower bound also proves the table
    // strictly rising, which a search for the first position not below an angle relies on; the
    // upper bound is the last step, 45 - 43.63062.
    for (int p = -100; p < 100; ++p) {
        const double step = AngleSliderWidget::PositionToAngle(p + 1) - AngleSliderWidget::PositionToAngle(p);
        EXPECT_GE(step, 0.1 - 1e-9) << p;
        EXPECT_LE(step, 1.36938 + 1e-9) << p;
    }
}

TEST(AngleTableTest, AnAngleFindsTheFirstPositionNotBelowIt)
{
    // 7.0 lies between position 55 (6.8475) and 56 (7.26208), so it gives 56. Below the table the
    // answer stops at -100, but above it the answer is 101, one past the last position, so a
    // caller has to allow for that.
    const std::pair<double, int> cases[] = {{5.3, 51}, {7.0, 56},   {6.8, 55}, {-0.0, 0},
                                            {0.05, 1}, {-53, -100}, {45, 100}, {46, 101}};
    for (const auto& [angle, position] : cases)
        EXPECT_EQ(AngleSliderWidget::AngleToPosition(angle), position) << angle;
}

class AngleSliderTest : public ::testing::Test
{
public:
    // The range is in slider positions, not degrees.
    AngleSliderTest() { widget.SetRange(-100, 100); }

    // Both lookups go by object name and give null when no child has it; the tests use the result
    // unchecked, so the names must stay as they are.
    QDoubleSpinBox* Spin() { return widget.findChild<QDoubleSpinBox*>("spinBox"); }
    QSlider* Slider() { return widget.findChild<QSlider*>("slider"); }

    // Must be declared before the spy, which connects to it on construction.
    AngleSliderWidget widget;
    QSignalSpy changing{&widget, &AngleSliderWidget::angleChanging};
};

// Either control moves the other; each change is one signal with the spin box's value.
TEST_F(AngleSliderTest, SliderAndSpinBoxFollowEachOther)
{
    struct Case
    {
        const char* name;
        std::function<void(AngleSliderTest&)> act;
        double shown;
        int position;
        double emitted;
    };
    const Case cases[] = {
        {"slider at 50", [](AngleSliderTest& t) { t.Slider()->setValue(50); }, 5.0, 50, 5.0},
        {"slider at 51", [](AngleSliderTest& t) { t.Slider()->setValue(51); }, 5.3, 51, 5.3},
        {"typed 7.0", [](AngleSliderTest& t) { t.Spin()->setValue(7.0); }, 7.0, 56, 7.0},
        // -43.6 lies above -99's -43.63062: the slider follows the box to -98.
        {"slider at -99", [](AngleSliderTest& t) { t.Slider()->setValue(-99); }, -43.6, -98, -43.6},
    };
    // The cases share one widget and run in order, so each must move it away from the values the
    // one before left, or no signal would come.
    for (const Case& c : cases) {
        changing.clear();
        c.act(*this);
        EXPECT_DOUBLE_EQ(Spin()->value(), c.shown) << c.name;
        EXPECT_EQ(Slider()->value(), c.position) << c.name;
        // Exactly one signal means that moving the other control does not echo back as a second
        // change. The assertion stops the test before front() is called on an empty list.
        ASSERT_EQ(changing.count(), 1) << c.name;
        EXPECT_DOUBLE_EQ(changing.front().front().toDouble(), c.emitted) << c.name;
    }
}

TEST_F(AngleSliderTest, ANegativeZeroIsShownAndSentAsZero)
{
    // Starts away from zero so that the next call is a real change; -0.0004 then rounds to a
    // negative zero at one decimal.
    Spin()->setValue(1.0);
    changing.clear();
    Spin()->setValue(-0.0004);
    // Only the sign bit can tell here, since -0.0 == 0.0 is true.
    EXPECT_FALSE(std::signbit(Spin()->value()));
    ASSERT_FALSE(changing.isEmpty());
    EXPECT_EQ(changing.back().front().toDouble(), 0.0);
    EXPECT_FALSE(std::signbit(changing.back().front().toDouble()));
}

TEST_F(AngleSliderTest, SetAngleShowsQuietlyWithinTheRange)
{
    widget.SetAngle(-53);
    EXPECT_DOUBLE_EQ(Spin()->value(), -45);
    EXPECT_EQ(Slider()->value(), -100);
    widget.SetAngle(12.25);
    EXPECT_EQ(Slider()->value(), AngleSliderWidget::AngleToPosition(12.25));
    // The spy is not cleared in this test, so the zero covers both SetAngle calls and the
    // fixture's SetRange as well.
    EXPECT_EQ(changing.count(), 0);
    EXPECT_EQ(widget.GetAngleText(), QStringLiteral("12.3\u00B0")); // the box's one decimal
}

TEST_F(AngleSliderTest, ThePlusKeyTypesNothing)
{
    QLineEdit* edit = Spin()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->clear();
    // The minus is the control: it shows that keys sent this way reach the box, so a missing plus
    // means it was refused. Had the plus been typed, it would stand first.
    for (const auto& [key, text] : {std::pair{Qt::Key_Plus, "+"}, std::pair{Qt::Key_Minus, "-"}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
        QCoreApplication::sendEvent(Spin(), &press);
    }
    EXPECT_EQ(edit->text().left(1), QStringLiteral("-"));
}

// (guide angle, angle already applied) -> the angle the picture is turned to.
TEST(FoldAngleTest, RequestsEndBetweenMinusAndPlus45)
{
    struct Case
    {
        double value, current, folded;
    };
    // Whole quarter turns drop out: 275 loses 270 and gives 5, and 20 on 30 makes 50, which
    // becomes -40. The sum -13 on -40 stays at -53, so an applied angle can lie below the slider's
    // -45.
    const Case cases[] = {
        {5, 0, 5},   {185, 0, 5},  {95, 0, 5}, {275, 0, 5},     {355, 0, -5},       {85, 0, -5},
        {40, 0, 40}, {50, 0, -40}, {0, 0, 0},  {-13, -40, -53}, {359.95, 0, -0.05}, {20, 30, -40},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RotateToolsWidget::FoldAngle(c.value, c.current), c.folded, 1e-9) << c.value << " on " << c.current;
}

// Nine cells per side, the picture's centre in the middle of one.
TEST(GridLinesTest, TheDenseGridIsLaidOutAboutTheCentre)
{
    struct Case
    {
        std::uint32_t length;
        std::vector<double> lines;
    };
    // The cell is the length divided by nine, rounded down. For 100 it is 11, the middle cell runs
    // from 44.5 to 55.5 about the centre 50, and the other lines follow in steps of 11. A line at
    // the length itself is left out, as 90 shows; a length of 8 gives a cell of 0 and no lines.
    const Case cases[] = {
        {90, {0, 10, 20, 30, 40, 50, 60, 70, 80}},
        {100, {0.5, 11.5, 22.5, 33.5, 44.5, 55.5, 66.5, 77.5, 88.5, 99.5}},
        {20, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}},
        {8, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            DrawingToolRotateLinePainter::GridLines(c.length, c.length / DrawingToolRotateLinePainter::GRID_CELLS),
            c.lines)
            << c.length;
}

} // namespace
} // namespace Zantro::Varnel::VarnelRotate::Test
