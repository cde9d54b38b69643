/*
 * Drives the text canvas tool with panel signals, engine calls and direct calls on its items, then
 * checks the engine's records, the edit dialog and the drawn scene. A shape applied to the engine
 * is there at once, while the scene items, the measured sizes and the dialog follow when the event
 * loop turns. The tests therefore read the engine directly but wait with WaitUntil for the rest.
 * Two tests at the start need no canvas and check the angle and balloon size arithmetic alone.
 */
#include "TextCanvasTestSupport.h"

#include <VarnelText/SceneItems/BalloonGroupItem.h>
#include <VarnelText/SceneItems/BalloonItem.h>
#include <VarnelText/SceneItems/TextGroupItem.h>
#include <VarnelText/TextEditDialog.h>
#include <VarnelText/TextItem.h>

#include <PictureCore/BalloonInfo.h>

#include <TestSupport/WaitUntil.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <cmath>

namespace Zantro::Varnel::VarnelText::Test {

namespace {

using PictureCore::BalloonInfo;
using PictureCore::ShapeInfo;
using PictureCore::TextInfo;
using Testing::WaitUntil;

// Searches the application's top-level windows, since the tool opens the dialog itself and hands
// out no pointer. A dialog that is closed but not yet deleted is hidden and does not count.
TextEditDialog* OpenDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<TextEditDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// GetShapes can also return records that are not present, so they are filtered out before a test
// counts shapes.
std::vector<ShapeInfo> Present(const PictureCore::IPictureCore& core, int mask)
{
    std::vector<ShapeInfo> shapes;
    for (const ShapeInfo& shape : core.GetShapes(mask))
        if (shape->IsPresent())
            shapes.push_back(shape);
    return shapes;
}

// Replaces the whole text through whichever edit widget the dialog has. FAIL returns from this
// helper alone; the calling test is marked failed but runs on.
void TypeInto(TextEditDialog& dialog, const QString& text)
{
    if (auto* edit = dialog.findChild<QPlainTextEdit*>())
        edit->setPlainText(text);
    else if (auto* rich = dialog.findChild<QTextEdit*>())
        rich->setPlainText(text);
    else
        FAIL() << "the dialog has no text edit";
}

} // namespace

// A sum outside the band from -180 to 180 moves by whole turns: 170 + 20 = 190 becomes -170, and
// 540 becomes -180. A sum a few millionths past 180 is left as it is, so 180.000008 must come back
// unchanged; the tolerance of 1e-9 is fine enough to tell it from 180.
TEST(TextGroupRotationTest, AnglesLeavingTheBandAreBroughtBack)
{
    const struct
    {
        double angle;
        double delta;
        double expected;
    } cases[] = {{170, 20, -170}, {0, 540, -180}, {180, 0.000008, 180.000008}, {175, 5.000005, 180.000005},
                 {-179, -2, 179}, {0, -540, -180}};
    for (const auto& c : cases)
        EXPECT_NEAR(NormalizedAngle(c.angle, c.delta), c.expected, 1e-9) << c.angle << " + " << c.delta;
}

// The text area is 60 x 40 in a balloon of 100 x 80, so a text of 300 x 100 needs factors of 300 /
// 60 = 5 and 100 / 40 = 2.5, giving 500 x 200. The limits are the smallest and largest height over
// width, here 0.4. A minimum of 0.5 raises the height to 250; a maximum of 0.3 widens the balloon
// to 200 / 0.3 = 666.667. A limit is met by growing a side, so the text still fits. Both pointers
// may be null.
TEST(BalloonFitTest, TheMarginsGrowWithTheTextAndTheRatioLimitsHold)
{
    const QRectF outer(0, 0, 100, 80);
    const QRectF inner(20, 20, 60, 40);
    const QSizeF text(300, 100);
    QPointF k;
    EXPECT_EQ(FitBalloonSize(text, outer, inner, nullptr, &k), QSizeF(500, 200));
    EXPECT_EQ(k, QPointF(5, 2.5));
    const QPointF raised(0.5, 2);
    EXPECT_EQ(FitBalloonSize(text, outer, inner, &raised, nullptr), QSizeF(500, 250));
    const QPointF capped(0.1, 0.3);
    const QSizeF wide = FitBalloonSize(text, outer, inner, &capped, nullptr);
    EXPECT_NEAR(wide.width(), 666.667, 1e-3);
    EXPECT_EQ(wide.height(), 200);
    EXPECT_TRUE(FitBalloonSize(text, outer, QRectF(20, 20, 0, 40), nullptr, nullptr).isEmpty())
        << "a text area of no size fits nothing";
    const QPointF noUpperLimit(0.1, 0);
    EXPECT_EQ(FitBalloonSize(text, outer, inner, &noUpperLimit, nullptr), QSizeF(500, 200))
        << "a largest ratio of 0 limits nothing and divides by nothing";
}

// The text lies off the middle, at about (307, 333) of 512 x 512. That leaves more than half of
// the 260 x 240 view on each side, so the scroll range does not keep the view from centring on it.
TEST_F(TextCanvasTest, AddedTextIsInTheEngineAtOnceAndItsEditorOpensAfterTheLoopTurnsCentredOnIt)
{
    TextInfo record = Text("");
    record.MoveTo(0.6, 0.65);
    emit panel.addTextItem(ShapeInfo(record));
    ASSERT_EQ(Present(*core, PictureCore::SHAPE_TYPE_TEXT).size(), 1u) << "applied before the slot returns";
    // No dialog yet, because the event loop has not turned since the signal.
    EXPECT_EQ(OpenDialog(), nullptr);

    ASSERT_TRUE(WaitUntil([] { return OpenDialog() != nullptr; }));
    auto* group = dynamic_cast<TextGroupItem*>(tool->GetCurrentItem());
    ASSERT_NE(group, nullptr);
    const ShapeInfo stored = Present(*core, PictureCore::SHAPE_TYPE_TEXT).front();
    EXPECT_EQ(group->GetShapeInfo()->GetId(), stored->GetId());
    const auto& measured = stored->As<TextInfo>()->rendering;
    // A copy of the record is measured here, independently of the tool, to give the size the
    // engine should hold.
    TextInfo expected = record;
    TextItem::MeasureNaturalSize(expected.rendering);
    EXPECT_DOUBLE_EQ(measured.naturalWidth, expected.rendering.naturalWidth)
        << "the empty text measures the placeholder";
    EXPECT_DOUBLE_EQ(measured.naturalHeight, expected.rendering.naturalHeight);
    const QPointF centre = view.mapToScene(view.viewport()->rect().center());
    EXPECT_LT(QLineF(centre, group->sceneBoundingRect().center()).length(), 3.0) << "the view centred on the text";
    // Closing the dialog keeps a later OpenDialog() from finding this one.
    OpenDialog()->reject();
}

// Typing changes the engine's record without a turn of the event loop, and so does the cancel. The
// natural size has to go back together with the text, or the old text would keep the box of the
// longer one.
TEST_F(TextCanvasTest, EditsReachTheEngineAtOnceAndCancelPutsThePreviousTextBack)
{
    emit panel.addTextItem(ShapeInfo(Text("Before")));
    ASSERT_TRUE(WaitUntil([] { return OpenDialog() != nullptr; }));
    // Reads the engine anew at each call and returns a copy, so the values kept in "before" do not
    // follow later edits.
    const auto text = [this] {
        return Present(*core, PictureCore::SHAPE_TYPE_TEXT).front()->As<TextInfo>()->rendering;
    };
    const auto before = text();
    TypeInto(*OpenDialog(), "After all");
    EXPECT_EQ(text().text, "After all");
    EXPECT_GT(text().naturalWidth, before.naturalWidth) << "the longer text measures wider";
    // The item gets the new text through the engine's event, later than the engine itself, so this
    // has to wait.
    ASSERT_TRUE(WaitUntil([&] {
        return dynamic_cast<TextGroupItem*>(tool->GetCurrentItem())->GetTextItem().GetInfo().rendering.text ==
               "After all";
    })) << "the record comes back to the item through its group";

    OpenDialog()->reject();
    EXPECT_EQ(text().text, before.text);
    EXPECT_EQ(text().naturalWidth, before.naturalWidth);
    EXPECT_EQ(text().naturalHeight, before.naturalHeight);
}

// The dialog opens a turn after the text is added, and by then the canvas may have changed. First
// the text is removed in between; then a balloon is added in between, and the dialog must still
// belong to the text rather than to the current item.
TEST_F(TextCanvasTest, ATextGoneOrABalloonCurrentWhenTheEditorWouldOpenOpensNothing)
{
    emit panel.addTextItem(ShapeInfo(Text("Soon gone")));
    core->RemoveShapes(PictureCore::SHAPE_TYPE_TEXT);
    QApplication::processEvents();
    // Either outcome of the removal will do: no current item, or one whose group is disabled.
    ASSERT_TRUE(
        WaitUntil([this] { return !tool->GetCurrentItem() || !tool->GetCurrentItem()->ToShapeGroup()->IsEnabled(); }));
    EXPECT_EQ(OpenDialog(), nullptr);

    // A balloon added behind the text's back becomes current; the editor still opens on the text.
    emit panel.addTextItem(ShapeInfo(Text("Stays")));
    BalloonInfo balloon(PictureCore::IToolsId::TEXT);
    balloon.presetName = "heart";
    boost::intrusive_ptr<IRefCountable> handle;
    core->ApplyShape(ShapeInfo(balloon), handle);
    ASSERT_TRUE(WaitUntil([] { return OpenDialog() != nullptr; }));
    // Had the editor opened for the balloon, this edit would go to the wrong shape.
    TypeInto(*OpenDialog(), "Still the text");
    ASSERT_TRUE(WaitUntil([this] { return Present(*core, PictureCore::SHAPE_TYPE_BALLOON).size() == 1u; }));
    OpenDialog()->reject();
}

// Taking the tool away while the dialog is open must close the dialog without sending its text or
// adding a history step.
TEST_F(TextCanvasTest, AnEditorWhoseTextGoesAwayClosesWithItAndSendsNothing)
{
    emit panel.addTextItem(ShapeInfo(Text("Kept")));
    ASSERT_TRUE(WaitUntil([] { return OpenDialog() != nullptr; }));
    // A QPointer turns null when the dialog is destroyed, which is what the wait below looks for;
    // a plain pointer would dangle.
    const QPointer<QDialog> dialog = OpenDialog();
    const int history = core->GetHistoryPosition();
    // The canvas tool and its items go, as when the engine's events replace them.
    core->UnregisterDrawerEventHandler(tool.get());
    // Drops the fixture's reference after unregistering, the order TearDown uses too; TearDown
    // then finds no tool and skips its own call.
    tool.reset();
    ASSERT_TRUE(WaitUntil([&] {
        // Outside a running event loop, deferred deletions wait for an explicit turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    })) << "the editor leaves with its text";
    EXPECT_EQ(Present(*core, PictureCore::SHAPE_TYPE_TEXT).front()->As<TextInfo>()->rendering.text, "Kept");
    EXPECT_EQ(core->GetHistoryPosition(), history);
}

// A visible text with a width or height of about zero gets measured: 0 x 25 and 0.000005 x 0 both
// do. A size of 120 x 30 is kept even though it is not the text's true size, and a hidden text
// keeps its 0 x 0.
TEST_F(TextCanvasTest, TextsMeasuredOnceAndOnlyWhenVisibleAndUnmeasured)
{
    const struct
    {
        double width;
        double height;
        bool visible;
        bool measured;
    } cases[] = {{0, 25, true, true}, {0.000005, 0, true, true}, {120, 30, true, false}, {0, 0, false, false}};
    for (const auto& c : cases) {
        TextInfo record = Text("Measure me");
        record.rendering.naturalWidth = c.width;
        record.rendering.naturalHeight = c.height;
        record.SetVisible(c.visible);
        boost::intrusive_ptr<IRefCountable> handle;
        core->ApplyShape(ShapeInfo(record), handle);
        // Several turns give an unwanted measurement time to arrive; without them the cases that
        // expect no change could pass too early.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        // The shapes of earlier rounds stay in the engine, so the newest is taken from the end.
        const auto stored = core->GetShapes(PictureCore::SHAPE_TYPE_TEXT).back();
        const auto& r = stored->As<TextInfo>()->rendering;
        TextInfo expected = record;
        TextItem::MeasureNaturalSize(expected.rendering);
        SCOPED_TRACE(c.width);
        if (c.measured) {
            // A width above 1 tells a measured text from the starting widths of 0 and 0.000005.
            ASSERT_TRUE(WaitUntil(
                [&] { return core->GetShape(stored->GetId(), -1)->As<TextInfo>()->rendering.naturalWidth > 1; }));
            EXPECT_DOUBLE_EQ(core->GetShape(stored->GetId(), -1)->As<TextInfo>()->rendering.naturalWidth,
                             expected.rendering.naturalWidth);
        } else {
            EXPECT_EQ(r.naturalWidth, c.width);
            EXPECT_EQ(r.naturalHeight, c.height);
        }
    }
}

// Rotation is checked for the stored angle and for whether a preview goes out, resizing for the
// font size and the box that result from it.
TEST_F(TextCanvasTest, RotatingPreviewsOnlyRealChangesAndResizingRefitsTheFont)
{
    TextInfo record = Text("Turn");
    // With its size already known, the record needs no measuring by the tool that could interfere
    // with the previews counted later.
    TextItem::MeasureNaturalSize(record.rendering);
    boost::intrusive_ptr<IRefCountable> handle;
    core->ApplyShape(ShapeInfo(record), handle);
    ASSERT_TRUE(WaitUntil([this] { return tool->GetCurrentItem() != nullptr; }));
    auto* group = dynamic_cast<TextGroupItem*>(tool->GetCurrentItem());
    ASSERT_NE(group, nullptr);
    // Keeps the type of each previewed record, which gives both the number of previews and their
    // kind.
    std::vector<int> previews;
    QObject::connect(group, &TextGroupItem::shapeItemPreview,
                     [&previews](const PictureCore::ShapeInfoBase& info) { previews.push_back(info.GetType()); });

    // Here a turn of 0.000008 from 180 counts as no change: the stored angle stays 180 and nothing
    // is previewed. From 175 a turn of 5.000005 is a real one and stores 180.000005, just past the
    // band but within its tolerance.
    const struct
    {
        double start;
        double delta;
        double stored;
        int previews;
    } cases[] = {
        {170, 20, -170, 1}, {0, 540, -180, 1}, {180, 0.000008, 180, 0}, {175, 5.000005, 180.000005, 1}, {30, 0, 30, 0}};
    for (const auto& c : cases) {
        // The start angle goes straight into the record, so the item's own rotation is first set
        // back to 0 and no earlier case leaks in.
        group->SetRotation(0);
        auto position = group->GetShapeInfo()->GetPosition();
        position.angle = c.start;
        group->GetShapeInfo()->SetPosition(position);
        previews.clear();
        group->Rotate(c.delta);
        EXPECT_NEAR(group->GetShapeInfo()->GetPosition().angle, c.stored, 1e-9) << c.start;
        EXPECT_EQ(int(previews.size()), c.previews) << c.start;
    }

    group->SetRotation(0);
    const int fontSize = group->GetTextItem().GetInfo().rendering.fontSize;
    // Taken before the resize; a step of 40 must lengthen this diagonal by 80. The font size is
    // refitted to the new box, so the match is within one unit rather than exact.
    const double diagonal = std::hypot(group->boundingRect().width(), group->boundingRect().height());
    previews.clear();
    group->Resize(40.0, QPointF());
    const auto& r = group->GetTextItem().GetInfo().rendering;
    EXPECT_GT(r.fontSize, fontSize);
    EXPECT_GE(previews.size(), 1u);
    EXPECT_EQ(previews.back(), PictureCore::SHAPE_TYPE_TEXT) << "the preview carries the text record";
    EXPECT_NEAR(std::hypot(r.naturalWidth, r.naturalHeight), diagonal + 80, 1.0) << "the dragged diagonal is kept";
    for (const QString& value : {QString::number(r.naturalWidth), QString::number(r.naturalHeight)})
        EXPECT_FALSE(value.contains("nan")) << "no NaN reaches the record";

    // An empty box has no aspect: nothing changes and nothing is NaN.
    group->GetTextItem().GetInfo().rendering.naturalWidth = 0;
    // With a width of 0, height over width cannot be formed; the resize must leave the height a
    // number.
    group->Resize(10.0, QPointF());
    EXPECT_FALSE(std::isnan(group->GetTextItem().GetInfo().rendering.naturalHeight));
}

// The groups are built directly, without the tool. Each is handed a record of the other's kind and
// must keep its own, since later code reads the record as the group's type.
TEST_F(TextCanvasTest, ARecordOfAnotherKindIsIgnoredByTheGroups)
{
    TextInfo record = Text("Kind");
    TextItem::MeasureNaturalSize(record.rendering);
    TextGroupItem text(view, *core, record);
    BalloonInfo balloon(PictureCore::IToolsId::TEXT);
    text.SetShapeInfo(balloon);
    EXPECT_EQ(text.GetShapeInfo()->GetType(), PictureCore::SHAPE_TYPE_TEXT);
    BalloonGroupItem bubble(view, *core, balloon);
    bubble.SetShapeInfo(record);
    EXPECT_EQ(bubble.GetShapeInfo()->GetType(), PictureCore::SHAPE_TYPE_BALLOON);
}

// An unsized heart becomes 512 / 4 = 128 wide and 128 * 290 / 320 = 116 high, both stored as
// fractions of 512. The cleared fitToText flag shows that the engine holds the finished size.
TEST_F(TextCanvasTest, ANewBalloonTakesAQuarterOfTheFrameAndAFittedOneEnclosesItsText)
{
    BalloonInfo unsized(PictureCore::IToolsId::TEXT);
    unsized.presetName = "heart";
    boost::intrusive_ptr<IRefCountable> handle;
    core->ApplyShape(ShapeInfo(unsized), handle);
    ASSERT_TRUE(WaitUntil([this] {
        const auto shapes = core->GetShapes(PictureCore::SHAPE_TYPE_BALLOON);
        return !shapes.empty() && !shapes.back()->As<BalloonInfo>()->rendering.fitToText;
    }));
    // heart.svg is 320 x 290: the wider side becomes a quarter of the 512-pixel frame.
    auto r = core->GetShapes(PictureCore::SHAPE_TYPE_BALLOON).back()->As<BalloonInfo>()->rendering;
    EXPECT_NEAR(r.relativeWidth, 0.25, 1e-9);
    EXPECT_NEAR(r.relativeHeight, 0.25 * 290 / 320, 1e-9);

    // A balloon for a 0.2 x 0.1 text around (0.5, 0.5): its text area covers the text.
    BalloonInfo fitted(PictureCore::IToolsId::TEXT);
    fitted.presetName = "circle";
    fitted.rendering.relativeWidth = 0.2;
    fitted.rendering.relativeHeight = 0.1;
    fitted.rendering.fitToText = true;
    core->ApplyShape(ShapeInfo(fitted), handle);
    // Waiting for two balloons makes sure that the last one is the circle and not the heart from
    // before.
    ASSERT_TRUE(WaitUntil([this] {
        const auto shapes = core->GetShapes(PictureCore::SHAPE_TYPE_BALLOON);
        return shapes.size() == 2u && !shapes.back()->As<BalloonInfo>()->rendering.fitToText;
    }));
    r = core->GetShapes(PictureCore::SHAPE_TYPE_BALLOON).back()->As<BalloonInfo>()->rendering;
    // circle.svg: 300 x 300 with a 200 x 200 text area and a fixed ratio of 1.
    const double width = 512 * 0.2 * 1.5;
    // The text is 102.4 x 51.2 pixels. The circle is 1.5 times its text area, which asks for 153.6
    // x 76.8, and the fixed ratio of 1 raises the height to 153.6.
    EXPECT_NEAR(r.relativeWidth * 512, width, 1e-6);
    EXPECT_NEAR(r.relativeHeight * 512, width, 1e-6);
}

// Renders the scene, saves and reloads it, and compares it with the photo pixel by pixel. Changes
// must lie in the boxes of the two items and show their colours; a selection handle left in the
// picture would count as a change outside.
TEST_F(TextCanvasTest, ATextAndABalloonBurnInWhereTheCanvasShowsThemWithoutHandles)
{
    BalloonInfo balloon(PictureCore::IToolsId::TEXT);
    balloon.presetName = "ellipse";
    balloon.MoveTo(0.3, 0.25);
    balloon.rendering.fillColor = 0xFF00FFFF; // yellow
    balloon.SetZValue(5);
    boost::intrusive_ptr<IRefCountable> handle;
    core->ApplyShape(ShapeInfo(balloon), handle);
    TextInfo record = Text("Hello");
    record.MoveTo(0.6, 0.7);
    TextItem::MeasureNaturalSize(record.rendering);
    core->ApplyShape(ShapeInfo(record), handle);
    ASSERT_TRUE(WaitUntil([this] { return tool->GetItems().size() == 2u; }));
    // The balloon's fitted record comes back as an update, which selects it again.
    ASSERT_TRUE(WaitUntil([this] {
        const auto shapes = core->GetShapes(PictureCore::SHAPE_TYPE_BALLOON);
        return !shapes.empty() && !shapes.front()->As<BalloonInfo>()->rendering.fitToText;
    }));
    // Lets late updates through before the selection is cleared; one arriving afterwards could
    // select an item again and bring its handles back.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    emit panel.resetSelection();
    QApplication::processEvents();

    // PNG is lossless, so a pixel that differs from the photo was drawn over and not altered by
    // saving.
    const QString file = dir.filePath("burnt.png");
    ASSERT_TRUE(Rendered().save(file));
    const QImage saved = QImage(file).convertToFormat(QImage::Format_RGB888);
    int inkInText = 0;
    int inkInBalloon = 0;
    QRectF textBox;
    QRectF balloonBox;
    // The boxes come from the items themselves; comparing their centres with the record positions
    // below ties them to the fractions given above.
    for (ISceneItem* item : tool->GetItems()) {
        const QRectF box = item->ToGraphicsItem()->GetGraphics()->sceneBoundingRect();
        (item->ToShapeGroup()->GetShapeInfo()->GetType() == PictureCore::SHAPE_TYPE_TEXT ? textBox : balloonBox) = box;
    }
    ASSERT_FALSE(textBox.isEmpty());
    ASSERT_FALSE(balloonBox.isEmpty());
    EXPECT_NEAR(textBox.center().x(), 0.6 * 512, 1);
    EXPECT_NEAR(balloonBox.center().y(), 0.25 * 512, 1);
    // Edges of the blocks are antialiased over the pixels they touch.
    const QRectF textNear = textBox.adjusted(-2, -2, 2, 2);
    // Pixels in the two-unit rim around a box count neither as ink nor as outside.
    const QRectF balloonNear = balloonBox.adjusted(-2, -2, 2, 2);
    int outside = 0;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x) {
            const bool changed = saved.pixel(x, y) != photo.pixel(x, y);
            // The centre of the pixel decides which box it belongs to.
            const QPointF at(x + 0.5, y + 0.5);
            if (textBox.contains(at))
                inkInText += changed && qRed(saved.pixel(x, y)) > 200 && qBlue(saved.pixel(x, y)) < 60;
            else if (balloonBox.contains(at))
                inkInBalloon += changed && qRed(saved.pixel(x, y)) > 200 && qGreen(saved.pixel(x, y)) > 200;
            else if (!textNear.contains(at) && !balloonNear.contains(at))
                outside += changed;
        }
    EXPECT_GT(inkInText, 200) << "red text";
    EXPECT_GT(inkInBalloon, 2000) << "the yellow balloon";
    EXPECT_EQ(outside, 0) << "nothing, no handle, outside the blocks";
}

} // namespace Zantro::Varnel::VarnelText::Test
