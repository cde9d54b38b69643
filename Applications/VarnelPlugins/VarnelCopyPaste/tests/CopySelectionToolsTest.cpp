// The copy selection tools as the edit menu, the clipboard and the statistics sink see them.
#include "CopyPasteTestSupport.h"

#include <VarnelCopyPaste/DrawingTools/DrawingToolLasso.h>
#include <VarnelCopyPaste/DrawingTools/DrawingToolPolygon.h>
#include <VarnelCopyPaste/DrawingTools/DrawingToolRectangle.h>

#include <PictureCore/IStatisticsEventHandler.h>

#include <functional>

namespace Zantro::Varnel::VarnelCopyPaste::Test {
namespace {

// The three tools share one set of expectations. The kind decides how an outline is drawn and
// which statistics name is expected.
enum class Kind
{
    Lasso,
    Polygon,
    Rectangle,
};

class CopySelectionToolsTest : public CopyToolTest
{
public:
    // Replaces the current tool by a new one. The new tool is created before the assignment lets
    // go of the old one, so both may report here; the log is emptied last to give the test a clean
    // start.
    void Use(Kind kind)
    {
        kind_ = kind;
        switch (kind) {
        case Kind::Lasso:
            tool = DrawingToolLasso::Create(view, core);
            break;
        case Kind::Polygon:
            tool = DrawingToolPolygon::Create(view, core);
            break;
        case Kind::Rectangle:
            tool = DrawingToolRectangle::Create(view, core);
            break;
        }
        menu.Take();
    }
    std::string TypeName() const
    {
        using Stats = PictureCore::IStatisticsEventHandler;
        switch (kind_) {
        case Kind::Lasso:
            return Stats::VAL_TOOL_NAME_LASSO;
        case Kind::Polygon:
            return Stats::VAL_TOOL_NAME_POLIGONAL_LASSO;
        default:
            return Stats::VAL_SELECTON_TOOL_TYPE_FRAME;
        }
    }
    // Outlines the rectangle from `a` to `b` the tool's way; the points the engine gets come back.
    std::vector<cv::Point> Select(const QPoint& a, const QPoint& b)
    {
        // Clockwise from a: for (100, 100) and (300, 300) the corners are (100, 100), (300, 100),
        // (300, 300) and (100, 300).
        const std::vector<QPoint> corners{a, {b.x(), a.y()}, b, {a.x(), b.y()}};
        std::vector<cv::Point> outline;
        for (const QPoint& p : corners)
            outline.emplace_back(p.x(), p.y());
        switch (kind_) {
        case Kind::Lasso:
            // The lasso takes one press and then follows moves with no button held; no release is
            // sent.
            Press(a);
            for (std::size_t i = 1; i < corners.size(); ++i)
                Move(corners[i]);
            // Back at the start circle: the closing point is the outline's last.
            Move(a + QPoint(4, 4));
            outline.emplace_back(a.x() + 4, a.y() + 4);
            break;
        case Kind::Polygon:
            for (const QPoint& p : corners)
                Press(p);
            // The start circle closes an outline that comes back to it.
            Move((a + b) / 2);
            // Unlike the lasso, the polygon adds no point on closing, so its outline stays at the
            // four corners.
            Move(a + QPoint(4, 4));
            break;
        case Kind::Rectangle:
            Drag(a, b);
            // Right and bottom are exclusive: the frame covers a .. b - 1.
            outline = {{a.x(), a.y()}, {b.x() - 1, a.y()}, {b.x() - 1, b.y() - 1}, {a.x(), b.y() - 1}};
            break;
        }
        return outline;
    }
    // Takes the outline by value, so the caller's own stays as it was and can be shifted again
    // from the same start.
    static std::vector<cv::Point> Shifted(std::vector<cv::Point> outline, const cv::Point& offset)
    {
        for (cv::Point& p : outline)
            p += offset;
        return outline;
    }
    // What a copy of `outline` must give.
    QImage Expected(const std::vector<cv::Point>& outline) const { return MaskedCopy(Photo(), Filled(outline)); }
    // Asks for a copy through the menu and returns the picture. No frame, or more than one, gives
    // a null image that matches no expectation. The log is thrown away as well, so call this after
    // the log has been checked.
    QImage CopyNow()
    {
        menu.frames.clear();
        emit menu.action(MenuActionCopy);
        menu.Take();
        return menu.frames.size() == 1 ? Argb(menu.frames.front()) : QImage();
    }

    Kind kind_ = Kind::Lasso;
};

const char* NameOf(Kind kind)
{
    return kind == Kind::Lasso ? "lasso" : kind == Kind::Polygon ? "polygon" : "rectangle";
}

// One sequence of user actions after (or without) a selection, and what the menu, the clipboard
// and the statistics get; "%t" stands for the tool's statistics name.
struct Sequence
{
    const char* name;
    bool selected;
    std::function<void(CopySelectionToolsTest&)> steps;
    std::vector<std::string> log;
};

TEST_F(CopySelectionToolsTest, EverySequenceReachesTheEditMenuAsItShould)
{
    using T = CopySelectionToolsTest;
    const std::string made = "NAME_SELECTON_TOOL_APPLIED KEY_TOOL_TYPE=%t";
    const std::string copied = "NAME_COPYPASTE_APPLIED KEY_ACTION_NAME=VAL_COPYPASTE_ACTION_NAME_COPY";
    const std::string cut = "NAME_COPYPASTE_APPLIED KEY_ACTION_NAME=VAL_COPYPASTE_ACTION_NAME_CUT";
    const std::string deleted = "NAME_COPYPASTE_APPLIED KEY_ACTION_NAME=VAL_COPYPASTE_ACTION_NAME_DELETE";
    // Against the selection from (100, 100) to (300, 300) the first click is inside and the second
    // outside. Other sequences use the first point alone to find out whether a selection still
    // exists.
    auto rightClicks = [](T& t) {
        t.Press({200, 200}, Qt::RightButton);
        t.Press({50, 50}, Qt::RightButton);
    };
    const std::vector<Sequence> sequences = {
        {"an outline makes a selection",
         false,
         [](T& t) {
             // Starting an outline disables the actions even with nothing selected before, hence
             // the leading "enabled 0". Closing it enables them and is then counted once.
             t.Select({100, 100}, {300, 300});
         },
         {"enabled 0", "enabled 14", made}},
        {"a right click answers inside, then outside", true, rightClicks, {"inside 14", "inside 0"}},
        {"without a selection a right click is outside", false, rightClicks, {"inside 0", "inside 0"}},
        {"copy keeps the selection",
         true,
         [&](T& t) {
             // The click after the copy still answers "inside 14", which shows that the selection
             // survived.
             emit t.menu.action(MenuActionCopy);
             t.Press({200, 200}, Qt::RightButton);
         },
         {"frame", copied, "inside 14"}},
        {"cut copies, then removes",
         true,
         [&](T& t) {
             // The order matters: the frame has to reach the clipboard before the pixels go, and
             // the statistics come last.
             emit t.menu.action(MenuActionCut);
             t.Press({200, 200}, Qt::RightButton);
         },
         {"frame", "enabled 0", cut, "inside 0"}},
        {"delete removes without copying",
         true,
         [&](T& t) {
             emit t.menu.action(MenuActionRemove);
             t.Press({200, 200}, Qt::RightButton);
         },
         {"enabled 0", deleted, "inside 0"}},
        {"without a selection the edit actions do nothing",
         false,
         [](T& t) {
             for (MenuActionType type : {MenuActionCopy, MenuActionCut, MenuActionRemove})
                 emit t.menu.action(type);
         },
         {}},
        {"paste is not the tools'", true, [](T& t) { emit t.menu.action(MenuActionPaste); }, {}},
        {"the panel resets the selection",
         true,
         [](T& t) {
             emit t.menu.resetSelection();
             t.Press({200, 200}, Qt::RightButton);
         },
         {"enabled 0", "inside 0"}},
        {"a new outline drops the old selection first",
         true,
         [](T& t) {
             // The press at (350, 50) is outside the old selection, so it starts a new outline.
             // Inside it would have begun a move.
             t.Select({350, 50}, {550, 250});
         },
         {"enabled 0", "enabled 14", made}},
        {"a drag inside moves the selection and reports once",
         true,
         [](T& t) {
             // A move sends no "enabled 0" in between, as the selection exists throughout.
             t.Drag({200, 200}, {250, 230});
         },
         {"enabled 14", made}},
        {"a held arrow key moves it and reports once, when let go",
         true,
         [](T& t) {
             // A held key arrives as press, repeated release, repeated press and final release.
             // The tool takes all four, but reports on the last one alone, so a long hold counts
             // as one move.
             EXPECT_TRUE(t.Key(Qt::Key_Right));
             EXPECT_TRUE(t.KeyUp(Qt::Key_Right, true));
             EXPECT_TRUE(t.Key(Qt::Key_Right, true));
             EXPECT_TRUE(t.KeyUp(Qt::Key_Right));
         },
         {"enabled 14", made}},
        {"an arrow key with a modifier is not a move",
         true,
         [](T& t) {
             // False means that the tool leaves the key to others, and the empty log shows that
             // nothing was moved or reported.
             EXPECT_FALSE(t.Key(Qt::Key_Left, false, Qt::ShiftModifier));
             EXPECT_FALSE(t.KeyUp(Qt::Key_Left, false, Qt::ShiftModifier));
         },
         {}},
        {"Escape and Delete leave the selection alone",
         true,
         [](T& t) {
             EXPECT_FALSE(t.Key(Qt::Key_Escape));
             EXPECT_FALSE(t.Key(Qt::Key_Delete));
             t.Press({200, 200}, Qt::RightButton);
         },
         {"inside 14"}},
        {"a workspace reset takes the outline, not the selection",
         true,
         [&](T& t) {
             // The outline item leaves the scene while the contours stay, so the copy that follows
             // still delivers a frame.
             emit t.menu.beforeReset();
             EXPECT_TRUE(t.Outlines().empty());
             emit t.menu.action(MenuActionCopy);
         },
         {"frame", copied}},
        {"the tool's end disables the edit actions", true, [](T& t) { t.tool.reset(); }, {"enabled 0"}},
    };
    for (Kind kind : {Kind::Lasso, Kind::Polygon, Kind::Rectangle}) {
        for (const Sequence& sequence : sequences) {
            SCOPED_TRACE(std::string(NameOf(kind)) + ": " + sequence.name);
            // Remembered before the tool acts, so that the loop at the end knows how far to undo.
            const int position = core->GetHistoryPosition();
            Use(kind);
            if (sequence.selected) {
                Select({100, 100}, {300, 300});
                menu.Take();
            }
            // The selection's own reports were taken out above, so the log now holds the steps
            // alone.
            sequence.steps(*this);
            std::vector<std::string> expected = sequence.log;
            for (std::string& entry : expected)
                if (const auto at = entry.find("%t"); at != std::string::npos)
                    entry.replace(at, 2, TypeName());
            EXPECT_EQ(menu.Take(), expected);
            // Ended after the comparison, since its end adds an "enabled 0" that would otherwise
            // show up in the log. For the sequence that ends the tool itself this does nothing.
            tool.reset();
            menu.Take();
            // Cut and delete change the photo. Undoing them gives the next sequence the same
            // picture and history as this one had.
            while (core->GetHistoryPosition() > position)
                core->Undo();
        }
    }
}

TEST_F(CopySelectionToolsTest, ADragShowsTheClampedOffsetAndMovesTheContoursOnlyOnRelease)
{
    for (Kind kind : {Kind::Lasso, Kind::Polygon}) {
        SCOPED_TRACE(NameOf(kind));
        Use(kind);
        const auto outline = Select({100, 100}, {300, 300});
        ASSERT_EQ(OutlineCorner(), QPointF(100, 100));
        Press({200, 200});
        // Far past the right edge of the 600 pixel wide photo: the outline stops at it.
        Move({900, 180}, Qt::LeftButton);
        // The pointer moved by (700, -20), but the outline reaches to x = 300 and the last column
        // is 599, so it can go 299 to the right: 100 + 299 = 399. Upwards nothing stops it: 100 -
        // 20 = 80.
        EXPECT_EQ(OutlineCorner(), QPointF(399, 80));
        EXPECT_EQ(CopyNow(), Expected(outline)) << "the contours stay put during the drag";
        Release({900, 180});
        EXPECT_EQ(OutlineCorner(), QPointF(399, 80));
        EXPECT_EQ(Outlines().size(), 1u);
        // The contours must take the clamped offset that was shown, not the pointer's 700.
        EXPECT_EQ(CopyNow(), Expected(Shifted(outline, {299, -20})));
    }
}

TEST_F(CopySelectionToolsTest, AnArrowKeyMovesTheSelectionOnePixelAtOnce)
{
    for (Kind kind : {Kind::Lasso, Kind::Polygon, Kind::Rectangle}) {
        SCOPED_TRACE(NameOf(kind));
        Use(kind);
        const auto outline = Select({100, 100}, {300, 300});
        Key(Qt::Key_Down);
        // The repeated press moves too: Down gives (0, 1), then Left makes it (-1, 1). No key is
        // released in this test, so the copy shows that the contours follow each press, not the
        // release.
        Key(Qt::Key_Left, true);
        EXPECT_EQ(CopyNow(), Expected(Shifted(outline, {-1, 1}))) << "before the key is let go";
        // Qt marks keys of the number pad with this modifier, so it must not count as one held by
        // the user. Up takes back the step down, which leaves (-1, 0).
        Key(Qt::Key_Up, false, Qt::KeypadModifier);
        EXPECT_EQ(CopyNow(), Expected(Shifted(outline, {-1, 0}))) << "the keypad's arrows too";
    }
}

TEST_F(CopySelectionToolsTest, OfTwoLiveToolsOnlyTheOneHoldingASelectionActs)
{
    Use(Kind::Lasso);
    const auto outline = Select({100, 100}, {300, 300});
    // Both tools hear the same menu signals, but the polygon has no selection. Its creation may
    // report as well, so the log is emptied afterwards.
    const boost::intrusive_ptr<IDrawingTool> other = DrawingToolPolygon::Create(view, core);
    menu.Take();
    const int position = core->GetHistoryPosition();
    emit menu.action(MenuActionCut);
    ASSERT_EQ(menu.frames.size(), 1u);
    // Compared with the original image, because by now the cut has already removed these pixels
    // from the current one.
    EXPECT_EQ(Argb(menu.frames.front()), MaskedCopy(Argb(core->GetOriginalImage()), Filled(outline)));
    EXPECT_EQ(core->GetHistoryPosition(), position + 1) << "one cut, one undo step";
}

TEST_F(CopySelectionToolsTest, APolygonClosedWithTwoCornersSelectsNothing)
{
    Use(Kind::Polygon);
    Press({100, 100});
    Press({300, 100});
    // The double click ends the outline at its second corner, and two points enclose no area.
    QMouseEvent doubleClick = Mouse(QEvent::MouseButtonDblClick, {300, 100});
    tool->HandleMouseDoubleClickEvent(&doubleClick);
    Press({200, 100}, Qt::RightButton);
    emit menu.action(MenuActionCopy);
    // The first entry comes from starting the outline. No "enabled 14" follows, the click finds
    // nothing, and the copy leaves no entry at all.
    EXPECT_EQ(menu.Take(), (std::vector<std::string>{"enabled 0", "inside 0"}));
    EXPECT_TRUE(Outlines().empty());
}

} // namespace
} // namespace Zantro::Varnel::VarnelCopyPaste::Test
