// The background removal panel over the engine: the step and the selection buttons it shows
// for each engine state, what leaving the tab asks, the lasso outlines coming back in one step, and the picture's
// stored panel node, read back as written, cleared for a picture without one and refused when damaged.
#include "ToolTestSupport.h"

#include <Neural/DownloadableResourse.h>
#include <PathTools/PathTools.h>
#include <PictureCore/LassoInfo.h>
#include <PictureUtilInt/Checksum.h>
#include <PictureUtilInt/ISerializable.h>
#include <PictureUtilInt/SerializerString.h>

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {
namespace {

// Key under the root that Written looks up and Read inserts. It has to match the name the panel
// itself uses, or Written would return an empty object.
const std::string NODE = "EraseBackgroundToolsWidget";

// The node the panel writes for its state, as a JSON object.
QJsonObject Written(PictureUtil::ISerializable& panel)
{
    // The scope releases the serializer before text is parsed, so anything it writes on release is
    // included. If the text is not valid JSON or has no such node, Qt's value() chain gives an
    // empty object instead of failing.
    std::string text;
    {
        const PictureUtil::SerializerPtr root = PictureUtil::SerializerString::Create(text);
        panel.Serialize(root);
    }
    return QJsonDocument::fromJson(QByteArray::fromStdString(text))
        .object()
        .value(QString::fromStdString(NODE))
        .toObject();
}

// An empty node is left out of the root altogether, so Read(panel, {}) stands for a picture that
// has no panel node, not for one whose node is empty.
void Read(PictureUtil::ISerializable& panel, const QJsonObject& node)
{
    QJsonObject root;
    if (!node.isEmpty())
        root.insert(QString::fromStdString(NODE), node);
    panel.Deserialize(PictureUtil::SerializerString::Create(QJsonDocument(root).toJson().toStdString()));
}

// A closed square outline of the lasso, as the engine keeps it.
ShapeInfo Square(int x, int y, int side, bool minus = false)
{
    // Only the four corners are listed, the first one not repeated. Square(150, 100, 120) gives
    // (150, 100), (270, 100), (270, 220) and (150, 220). With minus set the outline is marked as a
    // subtracting one.
    LassoInfo lasso(8);
    LassoInfoDetails::Lasso outline;
    outline.points = {{x, y, true}, {x + side, y, true}, {x + side, y + side, true}, {x, y + side, true}};
    outline.minus = minus;
    lasso.lassos.push_back(outline);
    return ShapeInfo(lasso);
}

// The stored form of an outline.
QJsonObject StoredOutline(const ShapeInfo& shape)
{
    // Written under the key "info", so each stored outline is an object of the form {"info": ...}.
    // The damaged nodes further down copy that form with wrong contents.
    std::string text;
    {
        const PictureUtil::SerializerPtr root = PictureUtil::SerializerString::Create(text);
        shape.Serialize(root, "info");
    }
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

class PanelStateTest : public ToolTest
{
protected:
    // The panel is reached through its serializing interface by a cross cast, which gives null if
    // the widget does not implement it. A fatal failure in SetUp makes gtest skip the test body,
    // so tests may use state unchecked. The pointer is borrowed; the base fixture's panel stays
    // the owner of the object.
    void SetUp() override
    {
        ToolTest::SetUp();
        state = dynamic_cast<PictureUtil::ISerializable*>(panel);
        ASSERT_NE(state, nullptr);
    }
    bool Enabled(const char* name) const { return Child(name)->isEnabled(); }

    PictureUtil::ISerializable* state = nullptr;
};

TEST_F(PanelStateTest, TheStepAndTheSelectionButtonsFollowTheEngine)
{
    // Each act runs on the state the previous row left, so the rows form one session and cannot be
    // reordered or run alone.
    struct Row
    {
        const char* what;
        std::function<void()> act;
        int page;
        // Expected enabled state of adjustEdgesBtn, and below it of resetSelectionButton. Both are
        // compared only in rows that expect page 0.
        bool next;
        bool reset;
    };
    const int start = drawer->GetHistoryPosition();
    const auto undo = [this] {
        Undo();
    };
    const Row rows[] = {
        {"nothing marked", [] {}, 0, false, false},
        {"the cat marked",
         [this] {
             // Marks of the object alone allow a reset but not the next step; that needs
             // background marks too, which the next row adds.
             Child("brushForegroundButton")->click();
             Stroke({{160, 120}, {200, 140}, {240, 150}});
         },
         0, false, true},
        {"the wall marked too",
         [this] {
             Child("brushBackgroundButton")->click();
             Stroke({{20, 20}, {20, 120}, {430, 20}});
         },
         0, true, true},
        {"the edge stage",
         [this] {
             Child("adjustEdgesBtn")->click();
             // An ASSERT inside a lambda leaves only the lambda. The loop below therefore looks
             // for a fatal failure after each act, or the later rows would run on a state that was
             // never reached.
             ASSERT_TRUE(WaitUntil([this] { return drawer->GetMaskInfo(-1).state == MaskInfo::STATE_EDGE; }));
             Settle();
         },
         1, true, true},
        {"the background replaced",
         [this] {
             Child("removeBackgroundBtn")->click();
             // Four channels mean the picture now carries transparency, which is how the test
             // recognises that the cut-out is finished.
             ASSERT_TRUE(WaitUntil([this] { return Image().channels() == 4; }));
             Settle();
         },
         2, true, true},
        {"the cut-out undone", undo, 1, true, true},
        {"the edge stage undone", undo, 0, true, true},
        {"the wall's marks undone", undo, 0, false, true},
        {"the cat's marks undone", undo, 0, false, false},
        {"an outline on the lasso tab",
         [this] {
             // Unlike a brush mark of the object alone, a single outline is enough for the next
             // step, since it already parts inside from outside.
             Child<QTabWidget>("selectionTabWidget")->setCurrentIndex(1);
             Settle();
             drawer->AddShapes({Square(150, 100, 120)});
             Settle();
         },
         0, true, true},
        {"an outline that encloses no pixel",
         [this] {
             // The undo removes the good outline first. The new square runs from (-400, -400) to
             // (-300, -300), wholly outside the picture: there is an outline to reset, but no
             // pixel selected to go on with.
             Undo();
             drawer->AddShapes({Square(-400, -400, 100)});
             Settle();
         },
         0, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.act();
        if (::testing::Test::HasFatalFailure())
            return;
        EXPECT_EQ(Page(), row.page);
        // Other pages do not show these buttons, so the flags given in their rows are not
        // compared.
        if (row.page != 0)
            continue;
        EXPECT_EQ(Enabled("adjustEdgesBtn"), row.next);
        EXPECT_EQ(Enabled("resetSelectionButton"), row.reset);
    }
    // The four undo rows must take back only what this test did and not reach into the history
    // from before it.
    EXPECT_GE(drawer->GetHistoryPosition(), start);
}

TEST_F(PanelStateTest, UndoAndRedoAfterLeavingTheTabAndComingBackRestoreEachStep)
{
    ReachTheBackgroundStep();
    Child("toolButtonColor3")->click();
    // Waits for the result instead of a fixed time. Pixel (20, 20) lies where the wall is marked,
    // so opaque black there means the chosen colour is drawn behind the cut-out. Reading a Vec4b
    // needs the four-channel picture that the background step provides.
    ASSERT_TRUE(WaitUntil([this] { return Image().at<cv::Vec4b>(20, 20) == cv::Vec4b(0, 0, 0, 255); }));
    Settle();
    const cv::Mat cutout = Image();
    Child("applyToolButton")->click();
    Settle();
    // Position right after applying. Since applying is one history step, a single undo must land
    // on applied - 1 and a redo must return to this very number.
    const int applied = drawer->GetHistoryPosition();
    const cv::Mat result = Image();

    // Another tab, then back: the applied photo is no work to lose.
    Requester requester;
    Activator activator;
    RequestResponse leave;
    // The answer is read from leave right after the emit, so the panel has to fill it in before
    // the signal returns.
    emit requester.requestToolChange(leave);
    EXPECT_TRUE(leave.allowed);
    emit activator.activateToolWidget(PictureCore::IToolsId::ADJUST);
    Settle();
    emit activator.activateToolWidget(PictureCore::IToolsId::BACKGROUND_REMOVE);
    Settle();

    Undo();
    EXPECT_EQ(drawer->GetHistoryPosition(), applied - 1);
    EXPECT_EQ(VarnelDrawingTools::Test::Differing(Image(), cutout), 0) << "the cut-out over black is back";
    // Applying merges the cut-out into the photo, so the foreground shape disappears; undoing it
    // must bring back the shape and not just the pixels. The redo below checks the opposite, from
    // one shape to none.
    EXPECT_EQ(drawer->CountShapes(SHAPE_TYPE_FOREGROUND), 1);
    EXPECT_EQ(Page(), 2) << "the step follows the engine";
    ASSERT_TRUE(controller->GetUndoEngine()->CanRedo());
    Redo();
    EXPECT_EQ(drawer->GetHistoryPosition(), applied);
    EXPECT_EQ(VarnelDrawingTools::Test::Differing(Image(), result), 0) << "redo applies the cut-out again";
    EXPECT_EQ(drawer->CountShapes(SHAPE_TYPE_FOREGROUND), 0);
    EXPECT_EQ(Page(), 0);

    // Undone in another tab and redone after coming back.
    emit requester.requestToolChange(leave);
    emit activator.activateToolWidget(PictureCore::IToolsId::ADJUST);
    Settle();
    // This undo happens while the other tool is active. The panel is not the current tool at that
    // moment, so on activation it has to take its step from the engine, not from what it last
    // showed.
    Undo();
    emit activator.activateToolWidget(PictureCore::IToolsId::BACKGROUND_REMOVE);
    Settle();
    EXPECT_EQ(Page(), 2);
    Redo();
    EXPECT_EQ(drawer->GetHistoryPosition(), applied);
    EXPECT_EQ(VarnelDrawingTools::Test::Differing(Image(), result), 0);
    EXPECT_EQ(Page(), 0);
}

// The cut-out dragged twice over white, then applied: each undo shows the background step with
// the cut-out where it was at that step, never the bare white nor the edge step.
TEST_F(PanelStateTest, EachUndoAfterApplyShowsTheCutOutWhereItWasAtThatStep)
{
    ReachTheBackgroundStep();
    Child("toolButtonColor1")->click();
    ASSERT_TRUE(WaitUntil([this] { return Image().at<cv::Vec4b>(20, 20) == cv::Vec4b(255, 255, 255, 255); }));
    Settle();
    // Position of the cut-out as the engine stores it, or (-1, -1) when there is no foreground
    // shape.
    const auto place = [this] {
        const std::vector<ShapeInfo> foregrounds = drawer->GetShapes(SHAPE_TYPE_FOREGROUND);
        return foregrounds.empty() ? PositionType{-1, -1} : foregrounds.front()->As<ForegroundInfo>()->GetPosition();
    };
    // The cut-out's item on the canvas, where the user sees it.
    const auto shown = [this]() -> QRectF {
        // Several pixmaps may be on the scene. The one wanted is visible, has a parent item and a
        // pixmap that is not null. Qt lists items from the topmost down, so the first match is the
        // uppermost; no match gives an empty rectangle, which the checks below treat as not shown.
        for (QGraphicsItem* item : view->scene()->items())
            if (item->isVisible() && dynamic_cast<QGraphicsPixmapItem*>(item) && item->parentItem() &&
                !dynamic_cast<QGraphicsPixmapItem*>(item)->pixmap().isNull())
                return item->sceneBoundingRect();
        return {};
    };
    struct Step
    {
        int page;
        PositionType at;
        QRectF item;
    };
    // steps[0] is the state before any drag. Each drag adds one entry, so there are three in the
    // end, and steps[i] is what the picture looked like after i drags.
    std::vector<Step> steps = {{Page(), place(), shown()}};
    ASSERT_FALSE(steps.back().item.isEmpty()) << "the cut-out shows";
    for (const QPointF by : {QPointF(-40, -20), QPointF(30, 10)}) {
        const PositionType was = place();
        // The stored position is a fraction of the picture's size, so it is scaled up to get the
        // point to grab: 0.5 in a picture 400 pixels wide gives 200.
        const QPointF grip(was.x * original.cols, was.y * original.rows);
        VarnelDrawingTools::Test::Drag(*view, grip, by);
        // The two drags move x by -40 and then 30, so a changed x proves that the engine has taken
        // the move. Recording the step earlier would store the old place.
        ASSERT_TRUE(WaitUntil([&] { return place().x != was.x; }));
        Settle();
        steps.push_back({Page(), place(), shown()});
    }
    Child("applyToolButton")->click();
    Settle();
    ASSERT_EQ(Page(), 0);
    const cv::Mat applied = Image();

    // The decrement sits in the condition because i is unsigned: it runs 2, 1, 0 and stops without
    // wrapping. The first undo takes back the applying and must show steps[2], the second takes
    // back the last drag and must show steps[1], the third steps[0].
    for (std::size_t i = steps.size(); i-- > 0;) {
        SCOPED_TRACE(testing::Message() << "undo to step " << i);
        Undo();
        EXPECT_EQ(Page(), 2) << "the background step, not the edges";
        EXPECT_DOUBLE_EQ(place().x, steps[i].at.x);
        const QRectF item = shown();
        EXPECT_FALSE(item.isEmpty()) << "the cut-out shows, not the bare white";
        // The stored place and the item on the canvas are checked separately, since one can be
        // right while the other lags. A tolerance below one unit still tells the steps apart: even
        // the first and the last are offset by the sum of both drags, (-10, -10).
        EXPECT_LT((item.center() - steps[i].item.center()).manhattanLength(), 1.0);
    }
    // Goes forward again through both drags and the applying, which also leaves the applied photo
    // as the starting point for the part below.
    while (controller->GetUndoEngine()->CanRedo())
        Redo();
    EXPECT_EQ(VarnelDrawingTools::Test::Differing(Image(), applied), 0) << "redo applies the same photo";

    // Undone from another tab: the cut-out is seen only in this tool, which comes back with it.
    emit toolBar.clickTool(PictureCore::IToolsId::ADJUST, 0);
    ASSERT_TRUE(WaitUntil([this] { return !panel->isVisible(); }));
    Undo();
    // No tool is clicked between the undo and this wait: the undo itself must bring the panel
    // back.
    ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
    Settle();
    EXPECT_EQ(Page(), 2);
    EXPECT_LT((shown().center() - steps.back().item.center()).manhattanLength(), 1.0);
}

TEST_F(PanelStateTest, LeavingTheTabAsksByStepAndReasonAndContinuingResets)
{
    // The message depends on two things: reason 0 starts it with "Leaving the tab" and 2 with
    // "Pasting the image", while pages 0 and 1 speak of the selection and page 2 of all changes.
    // Each row starts from an unmarked picture, which both branches at the end of the loop
    // restore.
    struct Row
    {
        const char* what;
        int page;
        int reason;
        QMessageBox::StandardButton answer;
        QString text;
        // Applied, then undone back to the cut-out.
        bool undone = false;
    };
    const Row rows[] = {
        {"marks, leave, cancel", 0, 0, QMessageBox::Cancel, "Leaving the tab leads to loss of selection."},
        {"marks, paste, continue", 0, 2, QMessageBox::Ok, "Pasting the image leads to loss of selection."},
        {"edges, leave, cancel", 1, 0, QMessageBox::Cancel, "Leaving the tab leads to loss of selection."},
        {"edges, paste, continue", 1, 2, QMessageBox::Ok, "Pasting the image leads to loss of selection."},
        {"cut-out, paste, cancel", 2, 2, QMessageBox::Cancel, "Pasting the image will discard all changes."},
        {"cut-out, leave, continue", 2, 0, QMessageBox::Ok, "Leaving the tab will discard all changes."},
        {"undone cut-out, leave, continue", 2, 0, QMessageBox::Ok, "Leaving the tab will discard all changes.", true},
    };
    Requester requester;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MarkCatAndWall();
        // Page 2 is reached only by way of the edge step, so its rows pass through here as well.
        if (row.page >= 1) {
            Child("adjustEdgesBtn")->click();
            ASSERT_TRUE(WaitUntil([this] { return Page() == 1; }));
            Settle();
        }
        if (row.page == 2) {
            Child("removeBackgroundBtn")->click();
            // The page and the picture are both awaited because either may change before the
            // other.
            ASSERT_TRUE(WaitUntil([this] { return Page() == 2 && Image().channels() == 4; }));
            Settle();
        }
        // Reaches the same page by another way: the cut-out is applied and then undone, so it is
        // unsaved work again and leaving must ask as if it had never been applied.
        if (row.undone) {
            Child("applyToolButton")->click();
            ASSERT_TRUE(WaitUntil([this] { return Page() == 0 && drawer->CountShapes(SHAPE_TYPE_FOREGROUND) == 0; }));
            Settle();
            Undo();
            ASSERT_TRUE(WaitUntil([this] { return Page() == 2 && Image().channels() == 4; }));
            Settle();
        }
        // The log is emptied and the answer put in place before the request, because the question
        // comes up while the request is being handled. Exactly one alert may follow, so asking
        // twice fails too.
        alerts.clear();
        answers = {row.answer};
        RequestResponse response;
        response.reason = row.reason;
        emit requester.requestToolChange(response);
        Settle();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts.front(), row.text);
        const bool continued = row.answer == QMessageBox::Ok;
        EXPECT_EQ(response.allowed, continued);
        // Continuing throws the work away completely: marks of both kinds, the mask, the
        // transparency and the page must all be back to the start.
        if (continued) {
            ASSERT_TRUE(WaitUntil([this] { return !drawer->HasMarks({Brush::INDEX_SELECT_FOREGROUND}); }));
            ASSERT_TRUE(WaitUntil([this] { return Image().channels() == original.channels(); }));
            Settle();
            EXPECT_EQ(Page(), 0);
            EXPECT_FALSE(drawer->HasMarks({Brush::INDEX_SELECT_FOREGROUND, Brush::INDEX_SELECT_BACKGROUND}));
            EXPECT_EQ(cv::countNonZero(Mask()), 0) << "no selection is left for the next tool to show";
            EXPECT_EQ(VarnelDrawingTools::Test::Differing(Image(), original), 0);
        } else {
            EXPECT_EQ(Page(), row.page) << "a refusal keeps the work";
            // Marks are demanded only at page 0; on the later pages the unchanged page is the
            // proof that the work is kept.
            EXPECT_TRUE(drawer->HasMarks({Brush::INDEX_SELECT_FOREGROUND}) || row.page != 0);
            // After a refusal the test clears the work itself, step by step back to page 0. Page()
            // is asked again instead of using row.page, because the reset from page 2 may land on
            // page 1, from where the back button is still needed.
            if (row.page == 2) {
                Child("resetToolButton")->click();
                ASSERT_TRUE(WaitUntil([this] { return Image().channels() == original.channels(); }));
                Settle();
            }
            if (Page() == 1) {
                Child("backButton")->click();
                ASSERT_TRUE(WaitUntil([this] { return Page() == 0; }));
                Settle();
            }
            Child("resetSelectionButton")->click();
            Settle();
            ASSERT_FALSE(drawer->HasMarks({Brush::INDEX_SELECT_FOREGROUND}));
        }
    }
}

TEST_F(PanelStateTest, GoingBackRestoresTheLassoOutlinesInOneUndoStep)
{
    Child<QTabWidget>("selectionTabWidget")->setCurrentIndex(1);
    Settle();
    // The outlines are added in two calls, so they are two separate steps in the history. That
    // makes the single step expected on the way back a real difference and not just a repeat of
    // how they were made.
    drawer->AddShapes({Square(150, 100, 120)});
    Settle();
    drawer->AddShapes({Square(40, 40, 60)});
    Settle();
    ASSERT_EQ(drawer->GetShapes(SHAPE_TYPE_LASSO).size(), 2u);
    const cv::Mat outlined = Mask();
    Child("adjustEdgesBtn")->click();
    ASSERT_TRUE(WaitUntil([this] { return Page() == 1; }));
    ASSERT_TRUE(WaitUntil([this] { return drawer->GetMaskInfo(-1).state == MaskInfo::STATE_EDGE; }));
    Settle();

    const int before = drawer->GetHistoryPosition();
    Child("backButton")->click();
    // Both the panel and the engine must have returned; the page alone does not show that the mask
    // is back in its marks state.
    ASSERT_TRUE(WaitUntil([this] { return Page() == 0 && drawer->GetMaskInfo(-1).state == MaskInfo::STATE_MARKS; }));
    Settle();
    EXPECT_EQ(drawer->GetShapes(SHAPE_TYPE_LASSO).size(), 2u) << "each outline once";
    // Lets any late work finish before the history is counted, so that a second step arriving
    // afterwards would be caught.
    Settle();
    EXPECT_EQ(drawer->GetHistoryPosition(), before + 1) << "the outlines come back as one step";
    EXPECT_EQ(VarnelDrawingTools::Test::Differing(Mask(), outlined), 0);
    EXPECT_TRUE(Child("lassoPlusButton")->isChecked());
}

TEST_F(PanelStateTest, TheStoredNodeReadsBackAsWrittenAndIsClearedForAPictureWithoutOne)
{
    // The node names a file and asks for image mode, so the file must really exist for the panel
    // to load it and write the same path back.
    const QString coffee = Folder() + "/coffee.png";
    ASSERT_TRUE(QFile::copy(SKIMAGE_DATA_DIR "/coffee.png", coffee));
    QJsonArray outlines;
    // One adding and one subtracting outline, so the round trip also shows that the sign is kept.
    for (const ShapeInfo& shape : {Square(10, 10, 50), Square(20, 20, 10, true)})
        outlines.append(StoredOutline(shape));
    // The colour is stored as a double because 0x80332211 is 2150834705, more than a signed 32-bit
    // int can hold; a double keeps it exactly. The comparison below covers the whole object, so a
    // lost, changed or extra key fails.
    const QJsonObject withSnapshot{
        {"color", double(0x80332211u)},
        {"isColorChosen", true},
        {"file", coffee},
        {"imageType", 1},
        {"isImageMode", true},
        {"isForegroundScaleCorrected", true},
        {"selectStepSettings", QJsonObject{{"index", 3}, {"lasso", outlines}}},
    };
    Read(*state, withSnapshot);
    EXPECT_EQ(Written(*state), withSnapshot);
    EXPECT_TRUE(Child("toolButtonImage")->isChecked()) << "the stored image is the chosen background";

    // Read straight after the fuller node: the outlines read before must not linger, and the key
    // must be absent from the output, not written with an empty value.
    QJsonObject withoutSnapshot = withSnapshot;
    withoutSnapshot.remove("selectStepSettings");
    withoutSnapshot["color"] = double(0xFF000000u);
    withoutSnapshot["imageType"] = 0;
    Read(*state, withoutSnapshot);
    EXPECT_EQ(Written(*state), withoutSnapshot);

    // The colour that marks none chosen, chosen: the flag tells them apart; a node without the
    // flag, as written before it, goes by the colour.
    const double mark = double(0x7FFFFFFFu);
    QJsonObject markChosen = withoutSnapshot;
    markChosen["color"] = mark;
    Read(*state, markChosen);
    EXPECT_EQ(Written(*state), markChosen);
    QJsonObject older = withoutSnapshot;
    older.remove("isColorChosen");
    older["color"] = mark;
    Read(*state, older);
    EXPECT_FALSE(Written(*state).value("isColorChosen").toBool());
    older["color"] = double(0xFF000000u);
    Read(*state, older);
    EXPECT_TRUE(Written(*state).value("isColorChosen").toBool());

    // Puts outlines and a non-zero image kind back first. The node read just before has neither,
    // so without this line the clearing would have nothing to clear.
    Read(*state, withSnapshot);
    // A picture without a node keeps neither the outlines nor the image kind of the one before.
    Read(*state, {});
    const QJsonObject cleared = Written(*state);
    EXPECT_FALSE(cleared.contains("selectStepSettings"));
    // The default of -1 separates a missing key from a stored 0.
    EXPECT_EQ(cleared.value("imageType").toInt(-1), 0);
}

TEST_F(PanelStateTest, AHostileNodeIsRefusedOrCutAndNeverLoadsAFileBeyondTheLimits)
{
    // The panel's untouched state is both the starting point of every row and the expected result
    // of a refusal. It must not be empty, since Read would then leave the node out, and must have
    // image mode off, so that a true later could only come from the row.
    const QJsonObject plain = Written(*state);
    ASSERT_FALSE(plain.isEmpty());
    ASSERT_FALSE(plain.value("isImageMode").toBool());
    const QJsonObject outline = StoredOutline(Square(10, 10, 50));

    // A PNG that declares 60000 x 60000 pixels in a few bytes.
    const QString bomb = Folder() + "/bomb.png";
    {
        // A real one-pixel PNG is saved and then altered in place, so everything but the size is
        // valid. After the 8-byte signature and 4 length bytes the name IHDR stands at 12, the
        // width at 16 and the height at 20, both with the high byte first: 0xEA60 is 234 * 256 +
        // 96 = 60000.
        QImage tiny(1, 1, QImage::Format_Grayscale8);
        tiny.fill(0);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(tiny.save(&buffer, "PNG"));
        QByteArray png = buffer.data();
        ASSERT_EQ(png.mid(12, 4), QByteArray("IHDR"));
        for (int field : {16, 20}) {
            const char size[] = {0, 0, char(0xEA), char(0x60)}; // 60000
            png.replace(field, 4, QByteArray(size, 4));
        }
        // The checksum covers the name and the 13 data bytes, 17 in all from offset 12, and is
        // stored right behind them at 29. Without a new one a reader could reject the file for its
        // checksum, and the size limit would not be tested.
        const std::uint32_t crc = PictureUtil::crc32(png.constData() + 12, 17);
        const char crcBytes[] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
        png.replace(29, 4, QByteArray(crcBytes, 4));
        QFile file(bomb);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(png);
    }
    const QString fifo = Folder() + "/fifo.png";
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and here no
    // one does. A loader that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    QJsonArray many;
    for (int i = 0; i < 100000; ++i)
        many.append(outline);

    struct Row
    {
        const char* what;
        QJsonObject node;
        // Expected: refused whole (the plain node), or the written outlines and image mode.
        bool refused;
        // Number of outlines expected in the written node, or -1 in the rows about files, where it
        // is not compared.
        int outlines;
    };
    const auto file = [](const QString& path) {
        return QJsonObject{{"file", path}, {"isImageMode", true}, {"imageType", 0}};
    };
    // An Undefined lasso leaves the key out, which makes a selection with an index and no
    // outlines, a different case from an empty or wrong list.
    const auto select = [](const QJsonValue& index, const QJsonValue& lasso) {
        QJsonObject settings{{"index", index}};
        if (!lasso.isUndefined())
            settings.insert("lasso", lasso);
        return QJsonObject{{"selectStepSettings", settings}};
    };
    // Two outcomes are told apart. A value of the wrong type or range, such as 1e12 against an int
    // limit of 2147483647, refuses the whole node. Bad entries inside a proper list are only
    // dropped: of 5, {"info": 7}, {} and one real outline, one stays. A list that is too long is
    // cut, 100000 to 1000.
    const Row rows[] = {
        {"a colour as text", {{"color", "red"}}, true, 0},
        {"a chosen flag as text", {{"isColorChosen", "maybe"}}, true, 0},
        {"a negative colour", {{"color", -5}}, true, 0},
        {"an image mode as a list", {{"isImageMode", QJsonArray{1}}}, true, 0},
        {"an image kind beyond int", {{"imageType", 1e12}}, true, 0},
        {"the selection as a number", {{"selectStepSettings", 5}}, true, 0},
        {"a history index as text", select("many", QJsonValue::Undefined), true, 0},
        {"a history index beyond int", select(1e12, QJsonValue::Undefined), true, 0},
        {"outlines as an object", select(0, QJsonObject{}), true, 0},
        {"outlines that are no shapes", select(0, QJsonArray{5, QJsonObject{{"info", 7}}, QJsonObject{}, outline}),
         false, 1},
        {"100000 outlines", select(0, many), false, 1000},
        {"/dev/zero", file("/dev/zero"), false, -1},
        {"a FIFO", file(fifo), false, -1},
        {"a folder", file(Folder()), false, -1},
        {"a 60000 x 60000 PNG", file(bomb), false, -1},
    };
    const int history = drawer->GetHistoryPosition();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Puts the panel back to the plain state before each row, so that nothing accepted from
        // the previous node can pass for a result of this one.
        Read(*state, plain);
        ASSERT_NO_THROW(Read(*state, row.node));
        const QJsonObject written = Written(*state);
        if (row.refused) {
            EXPECT_EQ(written, plain);
            continue;
        }
        // The file rows ask for image mode with a path that cannot be used, so both the mode and
        // the path must be gone afterwards. The outline rows do not name a file and keep the plain
        // values.
        EXPECT_FALSE(written.value("isImageMode").toBool());
        EXPECT_EQ(written.value("file").toString(), QString()) << "no file beyond the loader's limits";
        const QJsonArray kept = written.value("selectStepSettings").toObject().value("lasso").toArray();
        if (row.outlines >= 0) {
            EXPECT_EQ(kept.size(), row.outlines);
        }
    }
    EXPECT_FALSE(Child("toolButtonImage")->isVisible());
    EXPECT_EQ(drawer->GetHistoryPosition(), history) << "reading a node changes no picture";
}

TEST_F(PanelStateTest, TheAutomaticSelectionMarksThePictureOrSaysOnceThatItFoundNothing)
{
    // The path where the engine looks for the downloaded model. The test puts small models of its
    // own there, so the result is known in advance and nothing has to be fetched.
    const std::string model = Proc::DownloadableResourse::GetResourcePath(
        PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_LIBRARIES),
        Proc::DownloadableResourse::RiriDuzavavid512);
    std::filesystem::create_directories(std::filesystem::path(model).parent_path());
    // Swaps the model file and starts the selection. Overwriting is needed because the second run
    // finds the first model in place, and that run expects another result, so the replaced file
    // has to take effect. The slot is called by name; invokeMethod returns false if the panel has
    // no such method.
    const auto run = [&](const char* name) {
        std::filesystem::copy_file(std::string(SEGMENTATION_TEST_MODELS_DIR) + "/" + name + ".onnx", model,
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(QMetaObject::invokeMethod(panel, "OnAutoSegmentationClicked"));
    };
    const QString nothing = QStringLiteral("AutoSegmentation did not find objects.");
    // Counts only this one message, so other alerts do not disturb the check that it came exactly
    // once.
    const auto told = [&] {
        return std::count(alerts.begin(), alerts.end(), nothing);
    };

    // A map just below the threshold finds nothing: one alert, and none for later frames.
    run("map-0900");
    ASSERT_TRUE(WaitUntil([&] { return told() == 1; }));
    Settle();
    EXPECT_FALSE(drawer->HasMarks({Brush::INDEX_SELECT_FOUND}));
    // Two strokes and their two undos make the engine deliver further masks without leaving marks
    // behind. None of them may be taken for the outcome of the automatic selection.
    MarkCatAndWall();
    Undo();
    Undo();
    EXPECT_EQ(told(), 1) << "a later frame is no failed automatic selection";

    // Just above it, the whole picture is the object.
    const int before = drawer->GetHistoryPosition();
    run("map-0902");
    ASSERT_TRUE(WaitUntil([&] { return drawer->HasMarks({Brush::INDEX_SELECT_FOUND}); }));
    Settle();
    EXPECT_EQ(drawer->GetHistoryPosition(), before + 1);
    // Every pixel counts as found, so the number of set mask pixels equals rows times columns. The
    // alert count stays at 1, since this run did find something.
    EXPECT_EQ(cv::countNonZero(Mask()), original.rows * original.cols);
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(Page(), 0);
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test
