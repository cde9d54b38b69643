// Values typed into the adjust panel's boxes on a photo larger than the view shows: each shows
// at once, scaled to the screen, while the full photo renders beside the window; quick values
// each land in their own box and history step, in order; the boxes keep taking typing; and the
// sliders show the photo's state after the tab was left and shown again.
#include "AdjustTestSupport.h"

#include <PictureCore/IToolsId.h>

#include <QAbstractSpinBox>

namespace Zantro::Varnel::VarnelAdjust::Test {
namespace {

class TypedValues : public AdjustTest
{
protected:
    void SetUp() override { OpenLargePhoto(); }

    // Clicks into the box, replaces its text and presses Enter, as the user types; the window
    // gets no time in between, as when values come quicker than a render.
    void Type(const Typed& typed)
    {
        auto* box = Slider(typed.slider)->findChild<QAbstractSpinBox*>();
        ASSERT_NE(box, nullptr) << typed.slider;
        QApplication::setActiveWindow(window.get());
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, QString::number(typed.value));
        QTest::keyClick(box, Qt::Key_Return);
    }
};

TEST_F(TypedValues, EachShowsAtOnceAndLandsInItsOwnBoxAndStepInOrder)
{
    RenderWatch watch;
    controller->RegisterDrawerEventHandler(&watch);
    const Typed typed[] = {{"brightnessWidget", 30}, {"contrastWidget", -20}, {"saturationWidget", 25},
                           {"brightnessWidget", 10}, {"hueWidget", 15},       {"contrastWidget", 35}};
    const int before = drawer->GetHistoryPosition();
    for (const Typed& t : typed) {
        Type(t);
        // The window's thread showed the value before any full render ended.
        const QGraphicsPixmapItem* look = LivePreview();
        EXPECT_NE(look, nullptr) << t.slider << " " << t.value << ": the screen-sized look shows at once";
    }
    EXPECT_EQ(watch.onWindowThread, 0) << "no full render on the window's thread";
    // The last box loses the focus: its value is taken.
    Child("resetButton")->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + int(std::size(typed)); }))
        << drawer->GetHistoryPosition() - before << " steps";
    Settle();
    EXPECT_EQ(drawer->GetHistoryPosition(), before + int(std::size(typed))) << "each value once";
    EXPECT_TRUE(WaitUntil([&] { return LivePreview() == nullptr; })) << "the full photo replaces the look";

    // Each step holds the values typed up to it: undo walks them back in the order typed.
    struct Boxes
    {
        int brightness, contrast, saturation, hue;
    };
    const Boxes afterEach[] = {{30, 0, 0, 0},    {30, -20, 0, 0},   {30, -20, 25, 0},
                               {10, -20, 25, 0}, {10, -20, 25, 15}, {10, 35, 25, 15}};
    for (int step = int(std::size(afterEach)) - 1; step >= 0; --step) {
        SCOPED_TRACE(step);
        const Boxes& b = afterEach[step];
        EXPECT_TRUE(WaitUntil([&] {
            return Slider("brightnessWidget")->GetValue() == b.brightness &&
                   Slider("contrastWidget")->GetValue() == b.contrast &&
                   Slider("saturationWidget")->GetValue() == b.saturation && Slider("hueWidget")->GetValue() == b.hue;
        }));
        EXPECT_EQ(Slider("sharpenWidget")->GetValue(), 0) << "a box never typed into";
        Undo();
    }
    EXPECT_EQ(Differing(Image(), original), 0);

    // The boxes still take typing, and the photo is the one package of what they hold.
    Redo();
    Redo();
    Type({"contrastWidget", -10});
    Child("resetButton")->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 3; }));
    ASSERT_TRUE(WaitUntil([&] { return LivePreview() == nullptr; }));
    Settle();
    EXPECT_EQ(Slider("brightnessWidget")->GetValue(), 30);
    EXPECT_EQ(Slider("contrastWidget")->GetValue(), -10);
    const cv::Mat typedLook = Image();
    for (int i = 0; i < 3; ++i)
        Undo();
    ApplyAdjustDirectly(30, -10);
    EXPECT_EQ(Differing(Image(), typedLook), 0);
    controller->UnregisterDrawerEventHandler(&watch);
}

TEST_F(TypedValues, ABoxBeingTypedIntoKeepsItsTextWhenAnEarlierValueLands)
{
    const int before = drawer->GetHistoryPosition();
    Type({"brightnessWidget", 30});
    auto* box = Slider("saturationWidget")->findChild<QAbstractSpinBox*>();
    ASSERT_NE(box, nullptr);
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, "2");
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 1; }))
        << drawer->GetHistoryPosition() - before << " steps";
    Settle();
    // Nothing that came with the first value (its render, the slider's tip) took the focus, and
    // with it the half-typed text as a step of its own.
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(drawer->GetHistoryPosition(), before + 1);
    QTest::keyClicks(box, "5");
    QTest::keyClick(box, Qt::Key_Return);
    Child("resetButton")->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 2; }));
    Settle();
    EXPECT_EQ(Slider("brightnessWidget")->GetValue(), 30);
    EXPECT_EQ(Slider("saturationWidget")->GetValue(), 25);
}

// A save started while values are still on their way holds them all.
TEST_F(TypedValues, ASaveRightAfterTypingHoldsEveryTypedValue)
{
    const int before = drawer->GetHistoryPosition();
    SaveAnnouncer save;
    Type({"brightnessWidget", 30});
    Type({"contrastWidget", -10});
    emit save.saveFileBefore();
    EXPECT_EQ(drawer->GetHistoryPosition(), before + 2) << "both values are in the history when the save starts";
    const cv::Mat saved = Image().clone();
    Undo();
    Undo();
    ApplyAdjustDirectly(30, -10);
    EXPECT_EQ(Differing(saved, Image()), 0);
}

TEST_F(TypedValues, TheSlidersShowThePhotosStateAfterTheTabWasLeftAndShownAgain)
{
    Drag("brightnessWidget", 30);
    Drag("contrastWidget", -20);
    ToolSelector selector;
    emit selector.changeTool(PictureCore::IToolsId::ROTATE);
    ASSERT_TRUE(WaitUntil([this] { return !panel->isVisible(); }));
    emit selector.changeTool(PictureCore::IToolsId::ADJUST);
    ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
    Settle();
    EXPECT_EQ(Slider("brightnessWidget")->GetValue(), 30);
    EXPECT_EQ(Slider("contrastWidget")->GetValue(), -20);
    EXPECT_TRUE(Child("resetButton")->isEnabled());
}

} // namespace
} // namespace Zantro::Varnel::VarnelAdjust::Test
