// The rectangle copy selection: the frame's drawing, painting and the rectangle it hands on.
#include "CopyPasteTestSupport.h"

#include <VarnelCopyPaste/DrawingTools/DrawingToolRectangle.h>

#include <QPaintEvent>

namespace Zantro::Varnel::VarnelCopyPaste::Test {
namespace {

class RectangleToolTest : public CopyToolTest
{
protected:
    void SetUp() override
    {
        CopyToolTest::SetUp();
        tool = DrawingToolRectangle::Create(view, core);
        // Takes away what creating the tool has logged, so each test sees only the entries it
        // caused itself.
        menu.Take();
    }
    // Whether the tool paints anything over the viewport.
    bool Paints()
    {
        QImage canvas(view.viewport()->size(), QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        // The copy shares its pixels with the canvas until the tool paints; painting detaches the
        // canvas, and this one stays transparent for the comparison.
        const QImage blank = canvas;
        QPaintEvent event(canvas.rect());
        tool->HandlePaintEvent(&event, &canvas);
        return canvas != blank;
    }
    // Searches the whole log, not just its end, because a statistics entry follows the enabling
    // one after a selection.
    bool Selected() const { return std::find(menu.log.begin(), menu.log.end(), "enabled 14") != menu.log.end(); }
};

TEST_F(RectangleToolTest, ANewFrameIsPaintedOnlyOnceThePointerHasMoved)
{
    EXPECT_FALSE(Paints());
    Press({100, 100});
    EXPECT_FALSE(Paints()) << "pressed, not moved";
    // A single pixel of movement with the button down is enough for the frame to appear.
    Move({101, 101}, Qt::LeftButton);
    EXPECT_TRUE(Paints());
    Move({300, 250}, Qt::LeftButton);
    Release({300, 250});
    EXPECT_TRUE(Paints());
    EXPECT_TRUE(Selected());
}

TEST_F(RectangleToolTest, AClickWithoutADragOrOutsideTheImageSelectsNothing)
{
    const std::vector<std::pair<const char*, QPointF>> clicks = {{"an empty click", {100, 100}},
                                                                 {"outside the image", {-20, -20}}};
    for (const auto& [name, at] : clicks) {
        SCOPED_TRACE(name);
        Press(at);
        Release(at);
        EXPECT_FALSE(Selected());
        EXPECT_EQ(menu.log.back(), "enabled 0");
        menu.Take();
        // The copy command is sent although nothing is selected: it must yield no picture.
        emit menu.action(MenuActionCopy);
        EXPECT_TRUE(menu.frames.empty());
        EXPECT_TRUE(Outlines().empty());
        EXPECT_FALSE(Paints());
    }
}

TEST_F(RectangleToolTest, MovesAndResizesLeaveOneOutlineAndAClickInsideSelectsAgain)
{
    // The first drag gives a frame from (100, 100) to (300, 250). Moving it by (60, -20) puts it
    // at (160, 80) to (360, 230), and pulling that last corner to (420, 300) leaves 260 x 220
    // pixels, the area the copy is compared with.
    Drag({100, 100}, {300, 250});
    Drag({200, 200}, {260, 180}); // moved by its inside
    Drag({360, 230}, {420, 300}); // resized by its bottom-right corner
    ASSERT_EQ(Outlines().size(), 1u);
    EXPECT_EQ(OutlineCorner(), QPointF(160, 80));
    // Drops the entries of the three drags, so the comparison below covers the click alone.
    menu.Take();
    Press({200, 150});
    Release({200, 150});
    EXPECT_EQ(menu.Take(), (std::vector<std::string>{
                               "enabled 14", "NAME_SELECTON_TOOL_APPLIED KEY_TOOL_TYPE=VAL_SELECTON_TOOL_TYPE_FRAME"}));
    emit menu.action(MenuActionCopy);
    ASSERT_EQ(menu.frames.size(), 1u);
    EXPECT_EQ(Argb(menu.frames.front()), Photo().copy(160, 80, 260, 220)) << "right and bottom exclusive";
    EXPECT_EQ(Outlines().size(), 1u) << "copy keeps the outline";
    EXPECT_TRUE(Paints()) << "and the frame";
}

TEST_F(RectangleToolTest, CutAndDeleteHideTheFrameAndTakeTheOutline)
{
    for (MenuActionType type : {MenuActionCut, MenuActionRemove}) {
        SCOPED_TRACE(type);
        Drag({100, 100}, {300, 250});
        emit menu.action(type);
        EXPECT_TRUE(Outlines().empty());
        EXPECT_FALSE(Paints());
        // Takes back the cut or delete, so the second round drags over the same photo as the
        // first.
        core->Undo();
    }
}

} // namespace
} // namespace Zantro::Varnel::VarnelCopyPaste::Test
