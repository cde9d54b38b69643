// The six area tools on real photos: a marked area confines the later drags, the eraser takes
// from it, the rectangle follows its corner radius, the wand follows its sensitivity, the lasso
// and the polygon take their outlines from mouse events, and the area can be cleared and inverted.
#include "AdjustTestSupport.h"

#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/SettingsBrush.h>
#include <PictureCore/SettingsPainterOneInputEffect.h>

#include <QImage>
#include <QKeyEvent>

namespace Zantro::Varnel::VarnelAdjust::Test {
namespace {

using AreaToolsTest = AdjustTest;

// Pixels that differ from `from` in any channel.
cv::Mat Changed(const cv::Mat& image, const cv::Mat& from)
{
    cv::Mat diff;
    cv::absdiff(image, from, diff);
    cv::Mat any;
    cv::cvtColor(diff, any, cv::COLOR_RGB2GRAY);
    // The comparison turns the single-channel difference into an 8-bit mask of 255 and 0, so
    // callers can combine it with a selection mask by & and count its pixels.
    return any != 0;
}

// Takes x before y, while the matrix is indexed by row and then column, hence the swap. A partly
// selected pixel, such as one on a feathered edge, counts as selected because only 0 means
// outside.
bool Selected(const cv::Mat& mask, int x, int y)
{
    return mask.at<std::uint8_t>(y, x) != 0;
}

// Records the corner radius the panel announces to the rectangle tool.
class RadiusListener : public QObject
{
    Q_OBJECT

public:
    RadiusListener()
    {
        Util::ObjectsConnector::RegisterReceiver(QStringLiteral("ADJUST_RECT_RADIUS_CHANGED"), this,
                                                 &RadiusListener::OnRectRadiusChanged);
    }
    // Each announcement is appended and none removed, so a test that triggers several has to look
    // at the last entry.
    std::vector<int> radii;

public slots:
    void OnRectRadiusChanged(int radius) { radii.push_back(radius); }
};

TEST_F(AreaToolsTest, ABrushedAreaConfinesTheLaterDragsAndTheEraserTakesFromIt)
{
    Child("brushButton")->click();
    // Returns only after the history has grown by exactly one step, so the mask read next already
    // holds this stroke.
    Stroke({{100, 100}, {160, 120}, {220, 150}});
    const cv::Mat mask = Mask();
    ASSERT_GT(cv::countNonZero(mask), 0);
    EXPECT_EQ(Differing(Image(), original), 0) << "marking changes no pixel";

    Drag("brightnessWidget", 50);
    const cv::Mat changed = Changed(Image(), original);
    // mask == 0 is 255 outside the area, so the & keeps just the changed pixels that lie beyond
    // the selection; a single one fails the check.
    EXPECT_EQ(cv::countNonZero(changed & (mask == 0)), 0) << "pixels outside the area are unchanged";
    EXPECT_GT(cv::countNonZero(changed), cv::countNonZero(mask) / 2);
    EXPECT_EQ(Slider("brightnessWidget")->GetValue(), 50);

    auto* eraser = Child("eraseButton");
    // The button is enabled once the panel has heard of the selection, which can come later than
    // the history step that Stroke waits for.
    ASSERT_TRUE(WaitUntil([&] { return eraser->isEnabled(); })) << "the eraser needs a selection";
    eraser->click();
    ASSERT_TRUE(Selected(Mask(), 100, 100));
    // This short stroke runs over (100, 100), the start of the brushed line, and stays more than
    // 100 pixels away from its far end at (220, 150), which is why that end must survive.
    Stroke({{95, 100}, {110, 102}});
    EXPECT_FALSE(Selected(Mask(), 100, 100));
    EXPECT_TRUE(Selected(Mask(), 220, 150)) << "the rest of the area stays";
}

TEST_F(AreaToolsTest, TheRectangleSelectsItsAreaWithTheCornerRadiusOfItsSlider)
{
    RadiusListener listener;
    AbstractSliderWidget* round = Slider("sliderRectRound");
    for (int radius : {0, 100}) {
        SCOPED_TRACE(radius);
        // The value is set and its signal emitted by hand, and the rectangle tool is picked
        // afterwards. The listener keeps the entries of the first pass, so on the second one the
        // comparison with the last entry is what tells the radii apart.
        round->SetValue(radius);
        emit round->valueChanging(radius);
        Child("rectButton")->click();
        ASSERT_FALSE(listener.radii.empty());
        EXPECT_EQ(listener.radii.back(), radius) << "the tool hears the painter's radius";
        // Read after the tool was picked, so the one step awaited below can only be the
        // rectangle's own.
        const int before = drawer->GetHistoryPosition();
        Hover({100, 80});
        Press({100, 80});
        Move({200, 150});
        Move({300, 220});
        Release({300, 220});
        ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 1; }));
        const cv::Mat mask = Mask();
        EXPECT_TRUE(Selected(mask, 200, 150));
        EXPECT_FALSE(Selected(mask, 60, 150));
        EXPECT_FALSE(Selected(mask, 340, 150));
        // The rectangle starts at (100, 80), so this point lies 4 pixels inside on both axes.
        // Square corners include it, while a corner arc cuts it off once its radius exceeds about
        // 14 pixels.
        EXPECT_EQ(Selected(mask, 104, 84), radius == 0) << "a rounded corner leaves the corner out";
        // Takes the area back so that the second radius starts without a selection, and its mask
        // shows nothing of the first rectangle.
        Undo();
    }
}

TEST_F(AreaToolsTest, TheWandSensitivityAndTheOpacitySlidersReachThePainters)
{
    // Pairs of slider position and expected wand sensitivity, which falls as the slider rises.
    // They fit a straight line from 100 to 10, rounded up: position 50 gives 100 - 49 * 90 / 99 =
    // 55.45, so 56.
    const std::pair<int, int> sensitivities[] = {{1, 100}, {2, 100}, {10, 92}, {50, 56}, {80, 29}, {99, 11}, {100, 10}};
    AbstractSliderWidget* sense = Slider("sliderWandSense");
    Child("wandButton")->click();
    for (const auto& [slider, expected] : sensitivities) {
        sense->SetValue(slider);
        emit sense->valueChanging(slider);
        const auto* wand = dynamic_cast<const PictureCore::SettingsPainterSelWand*>(drawer->GetPainter().get());
        ASSERT_NE(wand, nullptr);
        EXPECT_EQ(wand->GetSensitivity(), expected) << "slider " << slider;
    }

    // The expected index is the percentage of 255, rounded down: 50 gives 127.5, so 127, and 99
    // gives 252.45, so 252.
    const std::pair<int, int> opacities[] = {{1, 2}, {50, 127}, {99, 252}, {100, 255}};
    AbstractSliderWidget* opacity = Slider("sliderBrushOpacity");
    for (const auto& [slider, index] : opacities) {
        opacity->SetValue(slider);
        // Clicking the brush button after each new value makes the settings read below the ones in
        // force for that opacity.
        Child("brushButton")->click();
        ASSERT_TRUE(drawer->GetBrushSettings());
        EXPECT_EQ(drawer->GetBrushSettings()->GetIndex(), index) << "opacity " << slider;
    }
}

TEST_F(AreaToolsTest, TheWandSelectsTheClickedColourOfATwoColourPicture)
{
    QImage picture(200, 120, QImage::Format_RGB888);
    picture.fill(QColor(40, 60, 200));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < 100; ++x)
            picture.setPixelColor(x, y, QColor(220, 200, 40));
    const QString path = Folder() + "/two-colours.png";
    ASSERT_TRUE(picture.save(path));
    imagePath = path.toStdString();
    Open();
    Settle();
    // The member still refers to the drawer fetched for the first photo, so it has to be fetched
    // again after opening another picture. The original image is not refreshed, and this test
    // makes no comparison with it.
    drawer = controller->GetVarnelDrawer();
    Child("wandButton")->click();
    const int before = drawer->GetHistoryPosition();
    Hover({50, 60});
    Click({50, 60});
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 1; }));
    const cv::Mat mask = Mask();
    // The colours meet at x = 100. Leaving out 10 columns on either side keeps the soft edge away
    // from both counts: columns 0 to 89 must be fully selected and 110 to 199 not at all.
    EXPECT_EQ(cv::countNonZero(mask(cv::Rect(0, 0, 90, 120))), 90 * 120) << "the clicked colour, all of it";
    // The wand's edge is feathered by its smoothness over a few pixels.
    EXPECT_EQ(cv::countNonZero(mask(cv::Rect(110, 0, 90, 120))), 0) << "none of the other";
}

TEST_F(AreaToolsTest, LassoAndPolygonOutlinesFromMouseEventsBecomeTheArea)
{
    Child("lassoButton")->click();
    const std::vector<QPointF> lasso = {{60, 50}, {300, 60}, {380, 240}, {120, 270}, {62, 52}};
    // One click starts the outline and the moves after it are made with no button held. The last
    // point lies 2 pixels from the first on each axis, and no further click follows before the
    // area is awaited.
    Click(lasso.front());
    for (std::size_t i = 1; i < lasso.size(); ++i)
        Hover(lasso[i]);
    ASSERT_TRUE(WaitUntil([&] { return cv::countNonZero(Mask()) > 0; }));
    EXPECT_TRUE(Selected(Mask(), 220, 150));
    EXPECT_FALSE(Selected(Mask(), 420, 40));
    Undo();
    // The lasso's area has to be gone first, or the polygon checks below could pass on what it
    // left behind.
    ASSERT_EQ(cv::countNonZero(Mask()), 0);

    Child("polygonButton")->click();
    const int before = drawer->GetHistoryPosition();
    for (const QPointF& p : {QPointF(200, 40), QPointF(420, 100), QPointF(300, 280)})
        Click(p);
    QCursor::setPos(view->viewport()->mapToGlobal(view->mapFromScene(QPointF(150, 160))));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The three clicks only place corners; the single history step is awaited after Return, which
    // ends the outline.
    QApplication::sendEvent(view->viewport(), &enter);
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 1; }));
    EXPECT_TRUE(Selected(Mask(), 300, 150));
    EXPECT_FALSE(Selected(Mask(), 40, 260));
}

// While the lasso is dragged, its outline so far is drawn on the canvas.
TEST_F(AreaToolsTest, TheLassoDrawsItsOutlineWhileItIsDragged)
{
    Child("lassoButton")->click();
    QApplication::processEvents();
    // Taken after the events of the tool change were handled, so a repaint caused by picking the
    // lasso does not pass for the outline.
    const QImage before = view->viewport()->grab().toImage();
    Press(QPointF(60, 50));
    // The button stays held here, unlike in the click-and-move lasso. The points follow a line
    // that falls one pixel for every two across, from (70, 55) to (300, 170).
    for (int x = 70; x <= 300; x += 10)
        Move(QPointF(x, 50 + (x - 60) / 2));
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    const QImage during = view->viewport()->grab().toImage();
    int changed = 0;
    // Samples the same line at x = 100, 120 and so on to 260, which makes nine places, all clear
    // of both ends of the drag.
    for (int x = 100; x <= 260; x += 20) {
        const QPoint at = view->mapFromScene(QPointF(x, 50 + (x - 60) / 2));
        bool near = false;
        // Looks up to 2 pixels above and below, since mapping to whole view pixels and the drawing
        // of the line can each shift it slightly.
        for (int dy = -2; dy <= 2 && !near; ++dy)
            near = during.pixel(at + QPoint(0, dy)) != before.pixel(at + QPoint(0, dy));
        changed += near;
    }
    EXPECT_EQ(changed, 9) << "the outline runs along the whole drag";
    Release(QPointF(300, 170));
}

TEST_F(AreaToolsTest, ClearDropsTheAreaAndKeepsThePixelsInvertTurnsItAround)
{
    Child("brushButton")->click();
    Stroke({{150, 150}, {200, 160}});
    Drag("contrastWidget", 40);
    const cv::Mat adjusted = Image();
    const cv::Mat mask = Mask();

    auto* invert = panel->findChild<QAbstractButton*>("invertButton");
    ASSERT_NE(invert, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return invert->isEnabled(); }));
    invert->click();
    Settle();
    // Each mask value must be the exact complement, soft edges included: 200 becomes 55.
    EXPECT_EQ(Differing(Mask(), 255 - mask), 0);
    EXPECT_EQ(Differing(Image(), adjusted), 0);

    auto* clear = panel->findChild<QAbstractButton*>("clearButton");
    ASSERT_NE(clear, nullptr);
    clear->click();
    Settle();
    // Asks the drawer directly, because Mask() returns zeros for a missing mask and could not tell
    // an empty area from none.
    EXPECT_FALSE(drawer->GetSelectionMask(-1));
    EXPECT_EQ(Differing(Image(), adjusted), 0) << "clearing keeps the pixels";
}

} // namespace
} // namespace Zantro::Varnel::VarnelAdjust::Test

#include "AreaToolsTest.moc"
