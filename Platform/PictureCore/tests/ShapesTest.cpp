/*
 * Exercises the picture engine's shape handling through its public interface, on a photo of 600 x
 * 400 pixels. A test typically applies or changes shape records, reads them back to learn their
 * ids, and then compares records, events, history count and image pixels before and after Undo and
 * Redo. The fixture's recorder logs events as they arrive, and taking them empties the log, so
 * tests drain it after their setup and before the step under test. Small renderers and a scene
 * stand in for the drawing side, which turns a live shape into pixels. Later tests cover
 * selections, painting runs and collage frames, with OpenCV masks as an independent reference for
 * the selected areas.
 */
#include "TestSupport.h"

#include <PictureCore/BalloonInfo.h>
#include <PictureCore/BorderInfo.h>
#include <PictureCore/CollageInfo.h>
#include <PictureCore/CutSettings.h>
#include <PictureCore/GroupInfo.h>
#include <PictureCore/IDrawable.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/ISettingsPainter.h>
#include <PictureCore/IShapeRenderer.h>
#include <PictureCore/LassoInfo.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/PixmapInfo.h>
#include <PictureCore/ResetSettings.h>
#include <PictureCore/SettingsSave.h>
#include <PictureCore/TextInfo.h>
#include <PictureCore/TranscalableImageInfo.h>

#include <ZQtMediaUtil/ImageUtils.h>

#include <QPainter>

#include <opencv2/imgproc.hpp>

#include <functional>
#include <limits>
#include <set>

using namespace Zantro;
using namespace Zantro::PictureCore;
using namespace Zantro::PictureCore::Test;

namespace {

using Handler = IDrawerEventHandler;

// Records the shape events with their records.
class ShapeEvents : public EventRecorder
{
public:
    // The base call comes before the lock, so the base recorder does not run with this mutex held.
    // Both logs get the event: the base's through Take, the records here through TakeShapes.
    void HandleChangeShapeItem(const DrawerEventShapeItem& event) override
    {
        EventRecorder::HandleChangeShapeItem(event);
        std::lock_guard<std::mutex> lock(mutex);
        shapes.push_back({event.shape, event.change});
    }
    // Moves the list out under the lock, which leaves it empty. A second call therefore returns
    // just the events that came after the first.
    std::vector<std::pair<ShapeInfo, int>> TakeShapes()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::move(shapes);
    }

    // Guards shapes in the handler and in TakeShapes. Go through TakeShapes instead of reading the
    // list directly.
    std::mutex mutex;
    std::vector<std::pair<ShapeInfo, int>> shapes;
};

// An engine on the coffee photo.
class ShapesTest : public ::testing::Test
{
protected:
    // The pixels are captured before anything edits the picture, as the reference for later
    // comparisons. The recorder is registered last, so nothing raised during creation ends up in
    // its logs.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        core = IPictureCore::Create(MakeInitializer(dir, PHOTO));
        original = Pixels(core->GetCurrentImage());
        core->RegisterCoreEventHandler(&events);
        core->RegisterDrawerEventHandler(&events);
    }
    // The engine holds a plain pointer to events, and events is destroyed before core because it
    // is declared after it. Unregistering here keeps the engine from calling a recorder that is
    // gone.
    void TearDown() override
    {
        core->UnregisterCoreEventHandler(&events);
        core->UnregisterDrawerEventHandler(&events);
    }

    // Gives a fresh record that has not been stored. Tests that need the id it gets read the
    // record back with GetShapes after applying it.
    static TextInfo Text(const std::string& text)
    {
        TextInfo info(9);
        info.rendering.text = text;
        return info;
    }

    // The ids and texts of the document's shapes, in stacking order.
    std::vector<std::pair<int, std::string>> Texts() const
    {
        std::vector<std::pair<int, std::string>> texts;
        for (const ShapeInfo& shape : core->GetShapes(SHAPE_TYPE_ALL)) {
            const auto* text = shape->As<TextInfo>();
            // A shape that is not a text contributes its class id, so a shape of an unexpected
            // kind shows up in the comparison instead of being dropped.
            texts.emplace_back(shape->GetId(), text ? text->rendering.text : shape->GetClassId());
        }
        return texts;
    }

    // Declared first and so destroyed last: the folder is still there while the fixture lets go of
    // its engine.
    QTemporaryDir dir;
    boost::intrusive_ptr<IPictureCore> core;
    // Bytes of the unedited photo. Undo is expected to come back to exactly these, without
    // tolerance.
    std::vector<std::uint8_t> original;
    ShapeEvents events;
};

// Each operation on a document holding the texts "a" and "b".
struct ShapeCase
{
    const char* name;
    // Receives the shapes as stored, in stacking order and with their ids: index 0 is "a" and
    // index 1 is "b".
    std::function<void(IPictureCore&, const std::vector<ShapeInfo>&)> run;
    // The texts afterwards.
    std::vector<std::string> after;
    // Whether it makes a history entry.
    bool entry;
    // The change kinds its shape events carry, in order.
    std::vector<int> kinds;
};

// Runs each case on an engine of its own and checks texts, history count and event kinds. Cases
// that make an entry are then undone and redone.
TEST_F(ShapesTest, ShapeOperationsAreUndoneAndRedoneWithTheirEvents)
{
    const std::vector<ShapeCase> cases = {
        {"ApplyShape adds",
         [](IPictureCore& c, const auto&) {
             boost::intrusive_ptr<IRefCountable> handle;
             c.ApplyShape(ShapeInfo(Text("c")), handle);
         },
         {"a", "b", "c"},
         true,
         {Handler::CHANGE_OPEN}},
        {"ApplyShape replaces by id",
         [](IPictureCore& c, const auto& shapes) {
             // The record still has the id it was stored under. That makes ApplyShape replace the
             // shape and report CHANGE_APPLY, where the new record in the case above is added with
             // CHANGE_OPEN.
             ShapeInfo changed = shapes[0];
             changed->As<TextInfo>()->rendering.text = "A";
             boost::intrusive_ptr<IRefCountable> handle;
             c.ApplyShape(changed, handle);
         },
         {"A", "b"},
         true,
         {Handler::CHANGE_APPLY}},
        {"ChangeShapes keeps ids",
         [](IPictureCore& c, const auto& shapes) {
             ShapeInfo first = shapes[0];
             ShapeInfo second = shapes[1];
             first->As<TextInfo>()->rendering.text = "A";
             second->As<TextInfo>()->rendering.text = "B";
             // Two records with known ids and one new one in a single call: the first two are
             // replaced in place, the third goes on top, and all three share one history entry.
             c.ChangeShapes({first, second, ShapeInfo(Text("c"))});
         },
         {"A", "B", "c"},
         true,
         {Handler::CHANGE_APPLY, Handler::CHANGE_APPLY, Handler::CHANGE_OPEN}},
        {"AddShapes drops ids",
         [](IPictureCore& c, const auto& shapes) { c.AddShapes({shapes[0]}); },
         {"a", "b", "a"},
         true,
         {Handler::CHANGE_OPEN}},
        {"RemoveShapes",
         [](IPictureCore& c, const auto&) { c.RemoveShapes(SHAPE_TYPE_TEXT); },
         {},
         true,
         {Handler::CHANGE_REMOVED, Handler::CHANGE_REMOVED}},
        {"Remove All: texts, balloons and the drawing tools' shapes",
         [](IPictureCore& c, const auto&) {
             // Kinds in the mask that the document does not hold add nothing. The two texts give
             // two removal events but one entry.
             c.RemoveShapes(SHAPE_TYPE_TEXT | SHAPE_TYPE_BALLOON | SHAPE_TYPE_GENERIC);
         },
         {},
         true,
         {Handler::CHANGE_REMOVED, Handler::CHANGE_REMOVED}},
        {"RemoveShapes of another kind",
         [](IPictureCore& c, const auto&) { c.RemoveShapes(SHAPE_TYPE_BORDER); },
         {"a", "b"},
         false,
         {}},
        {"UpdateShape",
         [](IPictureCore& c, const auto& shapes) {
             // UpdateShape changes the stored text and raises an event but makes no history entry,
             // so this case skips the undo part below.
             ShapeInfo changed = shapes[1];
             changed->As<TextInfo>()->rendering.text = "B";
             boost::intrusive_ptr<IRefCountable> handle;
             c.UpdateShape(changed, handle);
         },
         {"a", "B"},
         false,
         {Handler::CHANGE_APPLY}},
        {"ChangeShapeInPlace",
         [](IPictureCore& c, const auto& shapes) {
             // As with UpdateShape, the change is visible at once and has no entry of its own.
             ShapeInfo changed = shapes[0];
             changed->As<TextInfo>()->rendering.text = "A";
             c.ChangeShapeInPlace(changed);
         },
         {"A", "b"},
         false,
         {Handler::CHANGE_APPLY}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's index comes from the distance between its address and the first element's, so
        // c must stay a reference. It gives session names s0, s1 and so on, which keeps one case
        // from opening the session of another.
        core = IPictureCore::Create(MakeInitializer(dir, PHOTO, std::string("s") + std::to_string(&c - &cases[0])));
        core->RegisterDrawerEventHandler(&events);
        // Both texts go in with one call before the history is counted, so count already includes
        // the setup.
        core->ChangeShapes({ShapeInfo(Text("a")), ShapeInfo(Text("b"))});
        // Holds ids as well as texts, so the comparison after Undo also proves that the shapes get
        // their old ids back.
        const auto before = Texts();
        const int count = core->GetHistoryCount();
        // Drops the events of the two texts just added, leaving the list to the operation under
        // test.
        events.TakeShapes();

        c.run(*core, core->GetShapes(SHAPE_TYPE_ALL));
        const auto after = Texts();
        std::vector<std::string> texts;
        for (const auto& t : after)
            texts.push_back(t.second);
        // Ids are left out here because the table cannot know which id a newly added shape gets.
        EXPECT_EQ(texts, c.after);
        EXPECT_EQ(core->GetHistoryCount(), count + (c.entry ? 1 : 0));
        std::vector<int> kinds;
        for (const auto& [shape, kind] : events.TakeShapes()) {
            kinds.push_back(kind);
            // The record sent with a removal is already marked as not present, so a handler can
            // tell from the record alone.
            EXPECT_EQ(shape->IsPresent(), kind != Handler::CHANGE_REMOVED);
        }
        EXPECT_EQ(kinds, c.kinds);
        // Live shapes are kept beside the image: adding, changing or removing them leaves its
        // pixels alone.
        EXPECT_EQ(Pixels(core->GetCurrentImage()), original);

        // Without an entry of the operation's own, Undo would take back the setup of "a" and "b"
        // instead.
        if (c.entry) {
            core->Undo();
            // The loop that follows checks the kind of each event but not how many there are. The
            // number is checked for Redo.
            EXPECT_EQ(Texts(), before);
            for (const auto& [shape, kind] : events.TakeShapes())
                EXPECT_EQ(kind, Handler::CHANGE_UNDO);
            core->Redo();
            // Compares ids too: a shape that the operation added must return under the same id,
            // not a new one.
            EXPECT_EQ(Texts(), after);
            const auto redone = events.TakeShapes();
            EXPECT_EQ(redone.size(), c.kinds.size());
            for (const auto& [shape, kind] : redone)
                EXPECT_EQ(kind, Handler::CHANGE_REDO);
        }
        // The next pass replaces core, and TearDown sees just the last engine, so the recorder is
        // taken off this one here.
        core->UnregisterDrawerEventHandler(&events);
    }
}

// Both ApplyShape and UpdateShape must throw for such a record and leave history, events and the
// stored shape untouched.
TEST_F(ShapesTest, RecordsWithANonFinitePositionOrSizeAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    TextInfo stored = Text("a");
    boost::intrusive_ptr<IRefCountable> handle;
    core->ApplyShape(ShapeInfo(stored), handle);
    // Reads the record back so that it has its id. The text cases below then try to replace an
    // existing shape instead of adding a new one.
    stored = *core->GetShapes(SHAPE_TYPE_TEXT).at(0)->As<TextInfo>();
    BalloonInfo balloon(9);
    // This record was never stored, so it covers the refusal of a new shape, and with a negative
    // infinity.
    balloon.rendering.relativeHeight = -inf;
    const std::vector<std::pair<const char*, ShapeInfo>> cases = {
        {"centre x",
         [&] {
             // Works on a copy, so one bad value is tested at a time and stored stays usable for
             // the final comparison.
             TextInfo t = stored;
             t.SetPosition({nan, 0.5, 0.0});
             return ShapeInfo(t);
         }()},
        {"angle",
         [&] {
             TextInfo t = stored;
             t.SetPosition({0.5, 0.5, inf});
             return ShapeInfo(t);
         }()},
        {"natural width",
         [&] {
             TextInfo t = stored;
             t.rendering.naturalWidth = nan;
             return ShapeInfo(t);
         }()},
        {"balloon height", ShapeInfo(balloon)},
    };
    const int count = core->GetHistoryCount();
    // Clears the event of the valid ApplyShape above. Otherwise the check for no events after the
    // loop would fail.
    events.TakeShapes();
    for (const auto& [name, shape] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(core->ApplyShape(shape, handle), PictureCoreException);
        EXPECT_THROW(core->UpdateShape(shape, handle), PictureCoreException);
    }
    EXPECT_EQ(core->GetHistoryCount(), count);
    EXPECT_TRUE(events.TakeShapes().empty());
    ASSERT_EQ(core->CountShapes(SHAPE_TYPE_ALL), 1);
    // The count alone would not show a refused record that had still overwritten the position.
    EXPECT_EQ(core->GetShapes(SHAPE_TYPE_TEXT).at(0)->GetPosition().x, stored.GetPosition().x);
}

// Placing a shape changes the document but not the frame, so listeners must not be told of a new
// frame.
TEST_F(ShapesTest, AShapeEntryRaisesNoFrameEvent)
{
    boost::intrusive_ptr<IRefCountable> handle;
    core->ApplyShape(ShapeInfo(Text("a")), handle);
    const std::vector<std::string> recorded = events.Take();
    // Calling rfind with position 0 can match at the start alone, so this is a prefix test: it
    // counts entries such as "Frame:" followed by a number.
    EXPECT_EQ(std::count_if(recorded.begin(), recorded.end(), [](const auto& e) { return e.rfind("Frame", 0) == 0; }),
              0);
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "Undo"), 1);
    // The document counts as changed although the image pixels are the same, since the shape
    // belongs to it too.
    EXPECT_FALSE(core->GetIO().IsDocumentUnchanged());
}

TEST_F(ShapesTest, GetShapesFiltersByTypeMask)
{
    LassoInfo lasso(7);
    lasso.lassos.push_back({{{1, 2, true}, {30, 4, false}, {5, 60, true}}, false});
    BorderInfo border(24);
    core->ChangeShapes({ShapeInfo(Text("a")), ShapeInfo(lasso), ShapeInfo(border)});
    ASSERT_EQ(core->GetShapes(SHAPE_TYPE_LASSO).size(), 1u);
    // Compares the whole outline, so the flags of the points and of the outline have to survive
    // storing along with the coordinates.
    EXPECT_EQ(core->GetShapes(SHAPE_TYPE_LASSO)[0]->As<LassoInfo>()->lassos, lasso.lassos);
    // Mask bits combine as a union: the lasso and the border match, the text does not, which makes
    // 2 of the 3 shapes.
    EXPECT_EQ(core->GetShapes(SHAPE_TYPE_LASSO | SHAPE_TYPE_BORDER).size(), 2u);
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_ALL), 3);
    EXPECT_TRUE(core->GetShapes(SHAPE_TYPE_COLLAGE).empty());
}

} // namespace

namespace {

// A 10-pixel red border around the picture, for border shapes only.
class BorderRenderer : public IShapeRenderer
{
public:
    // Added on all four sides, so the framed picture grows by 20 pixels in each direction.
    static constexpr int MARGIN = 10;

    // The returned region is relative to the incoming picture, so its origin is negative. For 600
    // x 400 it is (-10, -10) with a size of 620 x 420.
    Result Render(const boost::intrusive_ptr<Proc::IDataVideo>& frame, const ShapeInfo& shape) override
    {
        ++calls;
        // The empty result tells the engine that there is nothing to commit for this shape. The
        // call has been counted by then.
        if (shape->GetType() != SHAPE_TYPE_BORDER)
            return {};
        const QImage picture = Util::ImageUtils().FrameToImage(frame);
        QImage framed(picture.width() + 2 * MARGIN, picture.height() + 2 * MARGIN, QImage::Format_RGB32);
        framed.fill(Qt::red);
        // The painter is a temporary that ends with this statement, so drawing is finished before
        // framed is converted below.
        QPainter(&framed).drawImage(MARGIN, MARGIN, picture);
        return {Util::ImageUtils::ImageToFrame(framed), {-MARGIN, -MARGIN, framed.width(), framed.height()}};
    }

    // Counts the refused shapes as well, which lets a test see how many shapes the engine offered.
    int calls = 0;
};

// Fails as a renderer does for a picture beyond the largest size.
class ThrowingRenderer : public IShapeRenderer
{
public:
    // Throws before producing anything, so a test can check that the engine keeps the image and
    // the shape when a commit fails.
    Result Render(const boost::intrusive_ptr<Proc::IDataVideo>&, const ShapeInfo&) override
    {
        throw PictureCoreException() << TagDescription("Too large frame")
                                     << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
    }
};

// The scene as the workspace has it: every border shape still in the document is drawn
// around the image.
class BorderScene : public IDrawable
{
public:
    explicit BorderScene(IPictureCore& core) : core_(core) {}

    boost::intrusive_ptr<Proc::IDataVideo> Render(const Margins&) override
    {
        // Starts from the current image, which already contains a committed border. If the shape
        // were still listed, the loop would draw that border a second time.
        boost::intrusive_ptr<Proc::IDataVideo> frame = core_.GetCurrentImage();
        BorderRenderer renderer;
        // Borders nest: each pass wraps the frame made by the one before, so two border shapes
        // would add 40 pixels to width and height.
        for (const ShapeInfo& shape : core_.GetShapes(SHAPE_TYPE_BORDER))
            frame = renderer.Render(frame, shape).frame;
        return frame;
    }

private:
    // Not owned. The engine must outlive the scene, as the fixture's does for a scene local to a
    // test.
    IPictureCore& core_;
};

// QImage's comparison also looks at the format, so both sides are brought to RGB32, where the
// unused byte does not count.
QImage ImageOf(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    return Util::ImageUtils().FrameToImage(frame).convertToFormat(QImage::Format_RGB32);
}

// Committing shapes paints the border into the image as one entry, ends the border shape and moves
// the text to match the larger picture.
TEST_F(ShapesTest, RenderShapesOnceThenUndoRestoresSizeAndPixels)
{
    TextInfo text = Text("kept");
    text.SetPosition({0.25, 0.75, 0.0});
    core->ChangeShapes({ShapeInfo(BorderInfo(24)), ShapeInfo(text)});
    const QImage before = ImageOf(core->GetCurrentImage());
    const int count = core->GetHistoryCount();
    events.TakeShapes();

    BorderRenderer renderer;
    core->RenderShapes(renderer);
    // The text is offered to the renderer too. It gets an empty result and so remains a live
    // shape.
    EXPECT_EQ(renderer.calls, 2);
    EXPECT_EQ(core->GetHistoryCount(), count + 1);
    const QImage framed = ImageOf(core->GetCurrentImage());
    ASSERT_EQ(framed.size(), before.size() + QSize(20, 20));
    // The photo must sit unscaled inside the border, starting 10 pixels from the left and the top.
    EXPECT_EQ(framed.copy(10, 10, before.width(), before.height()), before);
    EXPECT_EQ(framed.pixel(0, 0), QColor(Qt::red).rgb());
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_BORDER), 0) << "a committed border ends its shape";
    // The text stays where it was on the photo, now inside the border.
    const ShapeInfo moved = core->GetShapes(SHAPE_TYPE_TEXT).at(0);
    // Positions are fractions of the image, so a larger image needs new ones. Here x goes from
    // 0.25 * 600 = 150 to 160 of 620, about 0.258, and y from 300 of 400 to 310 of 420, about
    // 0.738.
    EXPECT_DOUBLE_EQ(moved->GetPosition().x, (0.25 * 600 + 10) / 620.0);
    EXPECT_DOUBLE_EQ(moved->GetPosition().y, (0.75 * 400 + 10) / 420.0);
    std::vector<int> kinds;
    for (const auto& [shape, kind] : events.TakeShapes())
        kinds.push_back(kind);
    // The border ends with CHANGE_RENDERED. The text reports CHANGE_APPLY because its stored
    // position was rewritten.
    EXPECT_EQ(kinds, (std::vector<int>{Handler::CHANGE_RENDERED, Handler::CHANGE_APPLY}));

    core->Undo();
    EXPECT_EQ(ImageOf(core->GetCurrentImage()), before);
    EXPECT_EQ(Pixels(core->GetCurrentImage()), original);
    // The border is a live shape again, no longer part of the pixels, so it could be edited or
    // committed anew.
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_BORDER), 1);
    core->Redo();
    EXPECT_EQ(ImageOf(core->GetCurrentImage()), framed);
}

TEST_F(ShapesTest, ARendererThatThrowsLeavesThePhotoAsItWas)
{
    core->ChangeShapes({ShapeInfo(BorderInfo(24))});
    const int count = core->GetHistoryCount();
    // Clears what the setup logged, because the log is compared as a whole at the end.
    events.Take();
    ThrowingRenderer renderer;
    // The engine catches the renderer's exception. The caller learns of the failure from the event
    // checked below, not from a throw.
    EXPECT_NO_THROW(core->RenderShapes(renderer));
    EXPECT_EQ(core->GetHistoryCount(), count);
    EXPECT_EQ(Pixels(core->GetCurrentImage()), original);
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_BORDER), 1);
    const std::vector<std::string> recorded = events.Take();
    // Exactly one entry is allowed: no frame, undo or shape event may come from a commit that did
    // not happen.
    EXPECT_EQ(recorded, (std::vector<std::string>{"Throw:" + IStatisticsEventHandler::NAME_PROGRAM_ERROR}));
}

// Guards against a border drawn twice: once in the committed image and once more by the scene
// while saving. That would give 640 x 440 instead of 620 x 420.
TEST_F(ShapesTest, ASaveAfterACommittedBorderEqualsTheCommittedFrame)
{
    BorderScene scene(*core);
    core->SetDrawable(&scene);
    core->ChangeShapes({ShapeInfo(BorderInfo(24))});
    BorderRenderer renderer;
    core->RenderShapes(renderer);
    const QImage committed = ImageOf(core->GetCurrentImage());

    SettingsSave settings = core->GetIO().GetSaveSettings(true);
    settings.SetFileName(dir.filePath("bordered.png").toStdString());
    settings.SetFileExt("png");
    ASSERT_EQ(core->GetIO().Save(settings), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    // The scene is a local that is destroyed before TearDown runs, so the engine must let go of it
    // first.
    core->SetDrawable(nullptr);
    // PNG is lossless, so the reloaded file can be compared pixel for pixel.
    EXPECT_EQ(QImage(dir.filePath("bordered.png")).convertToFormat(QImage::Format_RGB32), committed);
}

TEST_F(ShapesTest, AMergedPasteEndsItsShapeAndUndoBringsItBack)
{
    QImage blue(20, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    PixmapInfo paste(5);
    paste.SetPosition({0.5, 0.5, 0.0});
    core->ApplyShape(ShapeInfo(paste), Util::ImageUtils::ImageToFrame(blue));
    // Read back for the id under which the engine keeps the picture. The local paste record does
    // not have it.
    const ShapeInfo stored = core->GetShapes(SHAPE_TYPE_PIXMAP).at(0);
    // With -1 the answer is for the state the document is in now, which is why the same call gives
    // other results after Undo or a reset.
    const int version = core->GetShapeFrameVersion(stored->GetId(), -1);
    EXPECT_GE(version, 0);
    EXPECT_EQ(ImageOf(core->GetShapeFrame(stored->GetId(), -1)), blue);
    events.TakeShapes();

    core->MergeShape(stored);
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_ALL), 0);
    const QImage merged = ImageOf(core->GetCurrentImage());
    // A 20 x 20 paste centred on 600 x 400 covers x 290 to 309 and y 190 to 209. So (300, 200)
    // must be blue, and (280, 180), outside it, must still be the photo.
    EXPECT_EQ(merged.pixel(300, 200), QColor(Qt::blue).rgb());
    EXPECT_EQ(merged.pixel(280, 180), ImageOf(core->GetOriginalImage()).pixel(280, 180));
    const auto ended = events.TakeShapes();
    ASSERT_EQ(ended.size(), 1u);
    // Merging ends the shape in the same way as a committed border: the event's record is neither
    // present nor visible.
    EXPECT_EQ(ended[0].second, Handler::CHANGE_RENDERED);
    EXPECT_FALSE(ended[0].first->IsPresent());
    EXPECT_FALSE(ended[0].first->IsVisible());

    core->Undo();
    EXPECT_EQ(Pixels(core->GetCurrentImage()), original);
    // Undo restores the very same version number, so a picture cached under that number remains
    // right.
    EXPECT_EQ(core->GetShapeFrameVersion(stored->GetId(), -1), version);
    // Resetting a shape drops its picture: the version becomes -1 and the frame is empty. That is
    // an undoable step, as the next Undo shows.
    core->ResetShape(stored);
    EXPECT_EQ(core->GetShapeFrameVersion(stored->GetId(), -1), -1);
    EXPECT_FALSE(core->GetShapeFrame(stored->GetId(), -1));
    core->Undo();
    EXPECT_EQ(core->GetShapeFrameVersion(stored->GetId(), -1), version);
}

// A picture made later for a shape's place (a cut-out adapted to its background) joins the entry
// that placed it: undo goes back past both, redo brings both.
TEST_F(ShapesTest, AnUpdateCarryingAPictureGivesTheShapeThatPictureInItsEntry)
{
    QImage blue(20, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // Differs from blue in size as well as colour, so a picture taken from the wrong state cannot
    // pass for the right one.
    QImage red(24, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    PixmapInfo paste(5);
    paste.SetPosition({0.5, 0.5, 0.0});
    core->ApplyShape(ShapeInfo(paste), Util::ImageUtils::ImageToFrame(blue));
    ShapeInfo moved = core->GetShapes(SHAPE_TYPE_PIXMAP).at(0);
    const int id = moved->GetId();
    const int placed = core->GetShapeFrameVersion(id, -1);
    // The move is the entry that the later update must join. It takes the paste from the centre to
    // (0.3, 0.4).
    moved->SetPosition({0.3, 0.4, 0.0});
    boost::intrusive_ptr<IRefCountable> handle;
    core->ApplyShape(moved, handle);
    ASSERT_EQ(core->GetShapeFrameVersion(id, -1), placed) << "a move keeps the picture";
    const int count = core->GetHistoryCount();
    events.TakeShapes();

    ShapeInfo update = core->GetShapes(SHAPE_TYPE_PIXMAP).at(0);
    // The picture is attached to the ShapeInfo around the record, while the position set above
    // belongs to the record itself.
    update.SetFrame(Util::ImageUtils::ImageToFrame(red));
    core->UpdateShape(update, handle);
    EXPECT_EQ(core->GetHistoryCount(), count) << "no entry of its own";
    const int made = core->GetShapeFrameVersion(id, -1);
    EXPECT_NE(made, placed) << "the shape's item sees a new picture";
    EXPECT_EQ(ImageOf(core->GetShapeFrame(id, -1)), red);
    EXPECT_FALSE(core->GetShapes(SHAPE_TYPE_PIXMAP).at(0).GetFrame()) << "stored records carry no picture";
    EXPECT_EQ(events.TakeShapes().size(), 1u);

    // Without a picture an update keeps the one the shape has.
    ShapeInfo plain = core->GetShapes(SHAPE_TYPE_PIXMAP).at(0);
    // An update that carries no frame must not be taken as a wish to remove the picture, so the
    // version stays the same.
    core->UpdateShape(plain, handle);
    EXPECT_EQ(core->GetShapeFrameVersion(id, -1), made);

    // One Undo passes both the update and the move, back to the blue paste as first placed.
    core->Undo();
    EXPECT_EQ(core->GetShapeFrameVersion(id, -1), placed);
    EXPECT_EQ(ImageOf(core->GetShapeFrame(id, -1)), blue);
    core->Redo();
    EXPECT_EQ(core->GetShapeFrameVersion(id, -1), made);
    EXPECT_EQ(ImageOf(core->GetShapeFrame(id, -1)), red);
    // The position shows that Redo brought back the move along with the new picture.
    EXPECT_DOUBLE_EQ(core->GetShapes(SHAPE_TYPE_PIXMAP).at(0)->GetPosition().x, 0.3);
}

// Each row merges the paste with one decoration and samples one pixel that this decoration
// decides.
TEST_F(ShapesTest, AMergedPasteKeepsItsRoundingOutlineAndShadow)
{
    // A blue square of 40 pixels at the image's centre (280..320, 180..220).
    QImage blue(40, 40, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // The untouched photo, for the rows where the sampled pixel lies outside the blue or is
    // darkened by the shadow.
    const QImage before = ImageOf(core->GetOriginalImage());
    using Rendering = PixmapInfoDetails::RenderingType;
    const struct
    {
        const char* what;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*set)(Rendering&);
        QPoint at;
        QRgb expected;
    } rows[] = {
        {"square corners", [](Rendering&) {}, {281, 181}, QColor(Qt::blue).rgb()},
        {"rounded corners", [](Rendering& r) { r.rounding = 1.0; }, {281, 181}, before.pixel(281, 181)},
        {"an outline",
         [](Rendering& r) {
             // The sampled pixel (277, 200) lies 3 pixels left of the square's edge at 280, so it
             // can turn red just by an outline that reaches outwards.
             r.outlineThickness = 0.2;
             r.outlineColor = {255, 0, 0, 255};
         },
         {277, 200},
         qRgb(255, 0, 0)},
        {"a shadow to the right and down",
         [](Rendering& r) {
             // The sampled pixel (322, 222) is past the square's right and bottom edges. The
             // shadow should leave 75/255 of the photo's brightness: a channel of 200 becomes 200
             // * 75 / 255 = 58.
             r.shadowEnabled = true;
             r.shadowDirectionX = Rendering::SHADOW_FORWARD;
             r.shadowDirectionY = Rendering::SHADOW_FORWARD;
         },
         {322, 222},
         qRgb(qRed(before.pixel(322, 222)) * 75 / 255, qGreen(before.pixel(322, 222)) * 75 / 255,
              qBlue(before.pixel(322, 222)) * 75 / 255)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        PixmapInfo paste(5);
        paste.SetPosition({0.5, 0.5, 0.0});
        row.set(paste.rendering);
        core->ApplyShape(ShapeInfo(paste), Util::ImageUtils::ImageToFrame(blue));
        core->MergeShape(core->GetShapes(SHAPE_TYPE_PIXMAP).at(0));
        const QImage merged = ImageOf(core->GetCurrentImage());
        EXPECT_EQ(merged.pixel(300, 200), QColor(Qt::blue).rgb()) << "the picture itself";
        const QRgb got = merged.pixel(row.at);
        // Allows 3 levels per channel for rounding in the blending, where the centre pixel above
        // must match exactly.
        EXPECT_NEAR(qRed(got), qRed(row.expected), 3);
        EXPECT_NEAR(qGreen(got), qGreen(row.expected), 3);
        EXPECT_NEAR(qBlue(got), qBlue(row.expected), 3);
        // Two steps, one for the merge and one for the paste, so the next row starts from the
        // plain photo.
        core->Undo();
        core->Undo();
    }
}

// Closing a shape by applying its record as not present removes it without painting it into the
// image.
TEST_F(ShapesTest, ARecordAppliedAsGoneEndsItsShapeAsOneEntry)
{
    QImage blue(20, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    core->ApplyShape(ShapeInfo(PixmapInfo(5)), Util::ImageUtils::ImageToFrame(blue));
    // FindShape gives a ShapeInfo without a record when nothing matches, so GetImpl is checked
    // before the record is used.
    ShapeInfo closed = core->FindShape(SHAPE_TYPE_PIXMAP);
    ASSERT_TRUE(closed.GetImpl());
    events.TakeShapes();

    // These flags turn the ApplyShape below into a removal. The record keeps its id, so the engine
    // knows which shape to end.
    closed->SetPresent(false);
    closed->SetVisible(false);
    boost::intrusive_ptr<IRefCountable> handle;
    core->ApplyShape(closed, handle);
    EXPECT_FALSE(core->FindShape(SHAPE_TYPE_PIXMAP).GetImpl()) << "a second paste may follow";
    const auto ended = events.TakeShapes();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].first->IsPresent());
    // The blue square must not appear in the image, in contrast to MergeShape.
    EXPECT_EQ(Pixels(core->GetCurrentImage()), original);

    core->Undo();
    EXPECT_TRUE(core->FindShape(SHAPE_TYPE_PIXMAP).GetImpl());
}

TEST_F(ShapesTest, EveryStateKeepsItsShapesThroughASession)
{
    QImage green(8, 6, QImage::Format_RGB32);
    green.fill(Qt::green);
    // Declared outside the block because the version is compared after the first engine has gone
    // out of scope.
    int version = -1;
    {
        // The name "kept" is what ties the two engines together: the second one opens with the
        // same folder and name and finds what this one saved.
        auto session = IPictureCore::Create(MakeInitializer(dir, PHOTO, "kept"));
        session->ApplyShape(ShapeInfo(PixmapInfo(5)), Util::ImageUtils::ImageToFrame(green));
        version = session->GetShapeFrameVersion(session->GetShapes(SHAPE_TYPE_PIXMAP).at(0)->GetId(), -1);
        boost::intrusive_ptr<IRefCountable> handle;
        session->ApplyShape(ShapeInfo(Text("later")), handle);
        // Saved while the engine is still alive, with two states beyond the photo: the paste
        // alone, then the paste with the text.
        session->GetIO().SaveSession();
    }
    auto restored = IPictureCore::Create(MakeInitializer(dir, PHOTO, "kept"));
    ASSERT_EQ(restored->CountShapes(SHAPE_TYPE_ALL), 2);
    const ShapeInfo pasted = restored->GetShapes(SHAPE_TYPE_PIXMAP).at(0);
    // Version numbers are part of the saved session. They are not handed out anew on loading.
    EXPECT_EQ(restored->GetShapeFrameVersion(pasted->GetId(), -1), version);
    EXPECT_EQ(ImageOf(restored->GetShapeFrame(pasted->GetId(), -1)), green);
    // The history is restored too, and each state has its own set of shapes: 2, then the paste
    // alone, then none.
    restored->Undo();
    EXPECT_EQ(restored->CountShapes(SHAPE_TYPE_TEXT), 0);
    EXPECT_EQ(restored->CountShapes(SHAPE_TYPE_PIXMAP), 1);
    restored->Undo();
    EXPECT_EQ(restored->CountShapes(SHAPE_TYPE_ALL), 0);
    // New shapes never take the id of a restored one.
    restored->Redo();
    // Back at the newest state, both restored shapes are in the document when the new one is
    // added.
    restored->Redo();
    boost::intrusive_ptr<IRefCountable> handle;
    restored->ApplyShape(ShapeInfo(Text("new")), handle);
    std::set<int> ids;
    for (const ShapeInfo& shape : restored->GetShapes(SHAPE_TYPE_ALL))
        ids.insert(shape->GetId());
    // A set drops duplicates, so a new shape that took a restored id would leave 2 here instead of
    // 3.
    EXPECT_EQ(ids.size(), 3u);
}

// Creating the frame replaces the photo and adds its shapes as a single step, which can be found
// by its settings name.
TEST_F(ShapesTest, ACustomFrameIsOneStepThatAResetTakesBack)
{
    CustomFrameSettings settings;
    settings.pixFmt = PIX_FMT_BGRA;
    settings.frameInfo = Conf::FrameInfo(300, 200);
    // Alpha comes first, then red, green and blue: opaque green, which the pixel check below
    // expects.
    settings.background = 0xFF00FF00;
    settings.settingsName = IPictureCoreDrawer::VAL_CUSTOM_FRAME_SETTINGS_NAME_COLLAGE;
    settings.fileName = "collage.png";
    EXPECT_EQ(core->FindCustomFrameStep(settings.settingsName), -1);
    events.Take();
    core->CreateCustomFrame(settings, {ShapeInfo(Text("cell"))});
    const std::vector<std::string> recorded = events.Take();
    // Other events may be logged alongside, so this asks just that the frame event is among them.
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), "Frame:" + std::to_string(Handler::CHANGE_APPLY)),
              recorded.end());
    const Conf::FrameInfo size = core->GetImageFrameInfo(-1);
    EXPECT_EQ(size.width, 300u);
    EXPECT_EQ(size.height, 200u);
    EXPECT_EQ(ImageOf(core->GetCurrentImage()).pixel(5, 5), qRgb(0, 255, 0));
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_ALL), 1);
    const int step = core->FindCustomFrameStep(settings.settingsName);
    // The new step is the current one, so the step before it is where the reset below must go.
    EXPECT_EQ(step, core->GetHistoryPosition());

    // Resetting to the step before the frame also removes the shape created with it, and the step
    // can no longer be found by name.
    core->Reset(ResetSettings(unsigned(step - 1)));
    EXPECT_EQ(Pixels(core->GetCurrentImage()), original);
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_ALL), 0);
    EXPECT_EQ(core->FindCustomFrameStep(settings.settingsName), -1);

    // A width of 40000 is beyond what the engine accepts, and it must refuse by throwing.
    settings.frameInfo = Conf::FrameInfo(40000, 10);
    EXPECT_THROW(core->CreateCustomFrame(settings, {}), PictureCoreException);
}

// Keeps the alpha channel, which ImageOf drops. Tests of copied and cut areas need it to tell
// transparent from black.
QImage ArgbOf(const boost::intrusive_ptr<const Proc::IDataVideo>& frame)
{
    return Util::ImageUtils().FrameToImage(frame).convertToFormat(QImage::Format_ARGB32);
}

// The photo's pixels where `mask` is set, transparent elsewhere, cut to the mask's extent: what a
// copy of the selection must give.
QImage MaskedCopy(const QImage& photo, const cv::Mat& mask)
{
    // The box encloses the pixels that are set in the mask. Coordinates in the result are relative
    // to it, so the loop adds box.x and box.y when it looks into the mask.
    const cv::Rect box = cv::boundingRect(mask);
    QImage expected = photo.copy(box.x, box.y, box.width, box.height).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            if (mask.at<std::uint8_t>(box.y + y, box.x + x) == 0)
                expected.setPixel(x, y, 0);
    return expected;
}

// An outline given as a polygon or, with rectangle set, as left, right, top, bottom.
struct ContourCase
{
    const char* name;
    std::vector<IMaskContours::Point> outline;
    bool rectangle;
    // False also for outlines without an area, such as two points, although OpenCV would still
    // draw a line of pixels for them.
    bool valid;
};

// Compares the engine's selection with a mask filled by OpenCV: first bounds and copied picture,
// then the image after cutting. Invalid outlines must give no frame and empty settings.
TEST_F(ShapesTest, MaskContoursSelectWhatOpenCvFillsAndCutLeavesItTransparent)
{
    const std::vector<ContourCase> cases = {
        {"concave", {{100, 100}, {300, 100}, {300, 300}, {200, 150}, {100, 300}}, false, true},
        {"self-touching", {{10, 10}, {60, 10}, {35, 40}, {60, 70}, {10, 70}, {35, 40}}, false, true},
        {"crossing itself", {{400, 20}, {500, 120}, {500, 20}, {400, 120}}, false, true},
        {"partly outside", {{-50, -30}, {80, 10}, {20, 90}}, false, true},
        {"two points", {{5, 5}, {50, 5}}, false, false},
        {"on one line", {{5, 5}, {50, 5}, {90, 5}}, false, false},
        {"outside", {{-50, -50}, {-10, -50}, {-10, -10}}, false, false},
        {"none", {}, false, false},
        {"rectangle", {{100, 140}, {50, 80}}, true, true},
        {"rectangle partly outside", {{580, 620}, {390, 410}}, true, true},
        {"empty click", {{0, 0}, {0, 0}}, true, false},
        {"no width", {{10, 10}, {5, 50}}, true, false},
    };
    const QImage photo = ArgbOf(core->GetCurrentImage());
    for (const ContourCase& c : cases) {
        SCOPED_TRACE(c.name);
        cv::Mat mask = cv::Mat::zeros(photo.height(), photo.width(), CV_8UC1);
        boost::intrusive_ptr<IMaskContours> contours;
        if (c.rectangle) {
            // Right and bottom are exclusive: 100, 140, 50, 80 selects x 100 to 139 and y 50 to
            // 79, which is 40 x 30 pixels.
            const int left = c.outline[0].x, right = c.outline[0].y, top = c.outline[1].x, bottom = c.outline[1].y;
            contours = core->CreateMaskContours(left, right, top, bottom);
            // Skips rectangles without width or height. One that sticks out is clipped by the
            // drawing: 580 to 620 by 390 to 410 leaves 20 x 10 pixels on the photo.
            if (right > left && bottom > top)
                cv::rectangle(mask, cv::Rect(left, top, right - left, bottom - top), cv::Scalar(255), cv::FILLED);
        } else {
            contours = core->CreateMaskContours(c.outline);
            std::vector<cv::Point> points;
            for (const auto& p : c.outline)
                points.emplace_back(p.x, p.y);
            // The case without points leaves the mask empty, so fillPoly is not called with an
            // empty polygon.
            if (!points.empty())
                cv::fillPoly(mask, std::vector<std::vector<cv::Point>>{points}, cv::Scalar(255));
        }
        // An assertion, because the two branches below expect opposite things of the contours.
        ASSERT_EQ(contours->IsValid(), c.valid);
        if (!c.valid) {
            EXPECT_FALSE(contours->GetFrame());
            EXPECT_TRUE(CutSettings::Create(contours)->GetSettings().IsEmpty());
            continue;
        }
        const cv::Rect box = cv::boundingRect(mask);
        // Bounds are those of the part on the image, since the mask has the photo's size and
        // cannot hold anything beyond it.
        EXPECT_EQ(contours->GetBounds(), (FrameRegion{box.x, box.y, box.width, box.height}));
        EXPECT_EQ(ArgbOf(contours->GetFrame()), MaskedCopy(photo, mask));

        core->ApplyEffect(CutSettings::Create(contours), {});
        const QImage cut = ArgbOf(core->GetCurrentImage());
        ASSERT_EQ(cut.size(), photo.size());
        // Counts mismatches and checks once, so a failure gives one message instead of one for
        // each of 240000 pixels.
        int wrong = 0;
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                wrong += cut.pixel(x, y) != (mask.at<std::uint8_t>(y, x) ? 0u : photo.pixel(x, y));
        EXPECT_EQ(wrong, 0);
        // Restores the photo, on which the next case relies for its contours and its comparison.
        core->Undo();
        EXPECT_EQ(Pixels(core->GetCurrentImage()), original);
    }
}

// A wanted offset, and the part of it the area may move by.
struct ClampCase
{
    const char* name;
    std::vector<IMaskContours::Point> outline;
    IMaskContours::Point wanted;
    IMaskContours::Point allowed;
};

TEST_F(ShapesTest, MaskContoursMoveOnlyAsFarAsTheImageAllows)
{
    // The 600 x 400 photo; outlines by their corners.
    const std::vector<IMaskContours::Point> inside{{100, 50}, {139, 50}, {139, 79}, {100, 79}};
    // Starts 20 pixels beyond the left edge. It may not go further out, so -5 becomes 0, but a
    // move of 5 back in is allowed in full.
    const std::vector<IMaskContours::Point> leftOut{{-20, 10}, {29, 10}, {29, 39}, {-20, 39}};
    // Covers x -10 to 700, wider than the image. It may move until an end meets the edge: 700 -
    // 599 = 101 to the left, or 10 to the right.
    const std::vector<IMaskContours::Point> wide{{-10, 10}, {700, 10}, {700, 39}, {-10, 39}};
    // For the area inside, the last column is 599, so 599 - 139 = 460 is the room to the right.
    // Upwards there are 50 rows, so -1000 becomes -50.
    const std::vector<ClampCase> cases = {
        {"inside, far", inside, {1000, -1000}, {460, -50}},
        {"inside, near", inside, {-5, 3}, {-5, 3}},
        {"sticking out, further out", leftOut, {-5, 0}, {0, 0}},
        {"sticking out, in", leftOut, {5, 0}, {5, 0}},
        {"wider, left", wide, {-500, 0}, {-101, 0}},
        {"wider, right", wide, {50, 0}, {10, 0}},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Contours are made anew for each case, so no offset carries over from one to the next.
        EXPECT_EQ(core->CreateMaskContours(c.outline)->ClampOffset(c.wanted), c.allowed);
    }
}

TEST_F(ShapesTest, MovedContoursCopyAndCutWhereTheyAreNow)
{
    const QImage photo = ArgbOf(core->GetCurrentImage());
    // Selects x 100 to 139 and y 50 to 79, so x = 99 in the checks below is the first column
    // outside.
    const auto contours = core->CreateMaskContours(100, 140, 50, 80);
    EXPECT_TRUE(contours->Contains({120, 60}));
    EXPECT_FALSE(contours->Contains({99, 60}));
    // From here the area covers x 110 to 149 and y 55 to 84. The point (145, 60) is now inside and
    // (105, 60) no longer is.
    contours->Move({10, 5});
    EXPECT_TRUE(contours->Contains({145, 60}));
    EXPECT_FALSE(contours->Contains({105, 60}));
    // Corner points name the last pixel inside: 149 and 84, not the exclusive 150 and 85.
    EXPECT_EQ(contours->GetPolygons(),
              (std::vector<IMaskContours::Polygon>{{{110, 55}, {149, 55}, {149, 84}, {110, 84}}}));
    // The copy is taken from the new place. The pixels under the old one do not travel with the
    // outline.
    EXPECT_EQ(ArgbOf(contours->GetFrame()), photo.copy(110, 55, 40, 30));

    core->ApplyEffect(CutSettings::Create(contours), {});
    const QImage cut = ArgbOf(core->GetCurrentImage());
    QImage cleared(40, 30, QImage::Format_ARGB32);
    // Zero is fully transparent with no colour left, which is what a cut writes.
    cleared.fill(0);
    EXPECT_EQ(cut.copy(110, 55, 40, 30), cleared);
    // Only the moved area: the pixels it left and those beside it keep the photo's.
    EXPECT_EQ(cut.copy(100, 50, 10, 30), photo.copy(100, 50, 10, 30));
    // The strip right of the area starts at 150, the first column after the last selected one, and
    // so catches a cut that is one pixel too wide.
    EXPECT_EQ(cut.copy(150, 55, 10, 30), photo.copy(150, 55, 10, 30));
    core->Undo();
    EXPECT_EQ(Pixels(core->GetCurrentImage()), original);
}

// A shape applied between BeginPaint and EndPaint gets its own entry and must neither end the run
// nor lose its effect.
TEST_F(ShapesTest, AShapeEntryDuringAPaintingRunKeepsTheRun)
{
    REQUIRE_FLIP_EFFECT();
    const int MAX = IPictureCoreDrawerPainter::MAX_POS;
    core->SetPainter(SettingsPainter::Create());
    core->BeginPaint(MAX, MAX);
    EffectsSettings flip;
    flip.Effects().push_back(Flip());
    flip.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST);
    core->UpdateSettings(flip, false);
    boost::intrusive_ptr<IRefCountable> handle;
    core->ApplyShape(ShapeInfo(Text("during")), handle);
    EXPECT_TRUE(core->IsPainting());
    core->EndPaint(MAX, MAX, 0);
    // One entry for the text and one for the finished run.
    EXPECT_EQ(core->GetHistoryCount(), 2);
    EXPECT_NE(Pixels(core->GetCurrentImage()), original);
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_TEXT), 1);
    // The first Undo takes back the painting and keeps the text, although the text was applied
    // after the run began: the run's entry is made when it ends.
    core->Undo();
    EXPECT_EQ(Pixels(core->GetCurrentImage()), original);
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_TEXT), 1);
    core->Undo();
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_TEXT), 0);
}

} // namespace

// Checks that a replaced cell picture gets a higher version, while a scene copy taken earlier
// keeps its content.
TEST_F(ShapesTest, CollageCellFramesAreVersionedAndSceneCopiesStayAsTheyWere)
{
    QImage red(30, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue = red;
    // QImage shares its data until written to, so this fill detaches blue and leaves red as it
    // was.
    blue.fill(Qt::blue);
    TranscalableImageInfo cell(25);
    core->ApplyShape(ShapeInfo(cell), Util::ImageUtils::ImageToFrame(red));
    const ShapeInfo stored = core->GetShapes(SHAPE_TYPE_COLLAGE_IMAGE).at(0);
    const int first = core->GetShapeFrameVersion(stored->GetId(), -1);
    const auto scene = core->GetSceneImage(FrameRegion{0, 0, 40, 30});
    ASSERT_TRUE(scene);
    // Taken before the cell changes, to prove afterwards that the frame behind scene was not
    // written to.
    const QImage sceneBefore = ImageOf(scene);

    // A new photo for the same cell is a new frame version; the old version stays with undo.
    core->ApplyShape(stored, Util::ImageUtils::ImageToFrame(blue));
    const int second = core->GetShapeFrameVersion(stored->GetId(), -1);
    EXPECT_GT(second, first);
    EXPECT_EQ(ImageOf(core->GetShapeFrame(stored->GetId(), -1)), blue);
    // A copy of the scene taken before the change is not changed by it.
    EXPECT_EQ(ImageOf(scene), sceneBefore);
    // The earlier picture is still held under its old version number, so Undo returns to it
    // without making a third version.
    core->Undo();
    EXPECT_EQ(core->GetShapeFrameVersion(stored->GetId(), -1), first);
    EXPECT_EQ(ImageOf(core->GetShapeFrame(stored->GetId(), -1)), red);
}

// The custom frame differs from the photo in size, so this shows that Undo brings back the stored
// photo instead of something computed from the frame.
TEST_F(ShapesTest, UndoingACustomFrameRestoresThePhotoByteForByte)
{
    CustomFrameSettings settings;
    settings.pixFmt = PIX_FMT_BGRA;
    settings.frameInfo = Conf::FrameInfo(3264, 3264);
    settings.background = 0xFFFFFFFF;
    settings.settingsName = IPictureCoreDrawer::VAL_CUSTOM_FRAME_SETTINGS_NAME_COLLAGE;
    CollageInfo collage(25);
    // The 1632 is half of the frame's edge of 3264, to suit a grid of 2 by 2.
    collage.grid = {2, 2, 1632, {{0}, {1}, {2}, {3}}};
    const int count = core->GetHistoryCount();
    // The frame and both shapes make one entry, so the single Undo below has to remove all of them
    // together.
    core->CreateCustomFrame(settings, {ShapeInfo(collage), ShapeInfo(TranscalableImageInfo(25))});
    EXPECT_EQ(core->GetHistoryCount(), count + 1);
    EXPECT_EQ(core->GetImageFrameInfo(-1).width, 3264u);
    core->Undo();
    EXPECT_EQ(Pixels(core->GetCurrentImage()), original);
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_ALL), 0);
}
