// The third step's settings to the engine: the cut-out starts at the centre of the selection's
// box, an image background is limited to what the view shows, each new background renders on
// the state the first began on; what Apply reports for each kind of background; the sliders
// showing the cut-out's values; a handle clicked without a drag; Apply right after a drop of a
// cut-out that adapts its colours; and a picked colour that equals the no-colour mark.
#include "ToolTestSupport.h"

#include <VarnelDrawingTools/SceneItems/ResizeRotate.h>
#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>
#include <VarnelUtil/UI/Widgets/ColorPickerWidget.h>

#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/IStatisticsEventHandler.h>

#include <QGraphicsSceneMouseEvent>
#include <QTimer>

#include <functional>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {
namespace {

using Stats = IStatisticsEventHandler;
using Effect = Proc::SettingsEffectRemoveBackground;

// Drives the background step through the panel's own buttons, sliders and slots, then reads the
// outcome back from the drawer: its settings, cut-out record, history position and rendered
// picture. Rendering may end after the click that asked for it, so a test first waits for a
// visible sign, such as the page, the channel count or a pixel, and then calls Settle before it
// compares. The pixel at (20, 20) lies on the wall that is cut away, so its alpha tells the
// background: 0 for transparency, 255 for an opaque colour or image. History positions are read
// just before an action, so that the difference counts that action's undo steps.
class BackgroundStepTest : public ToolTest
{
protected:
    SettingsCore Current() const { return drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT); }
    // The result points into the effects of `settings`, so the caller keeps those settings in a
    // local variable for as long as it uses the pointer. Null when the settings hold no such
    // effect; the cast relies on CLASS_ID naming exactly this class.
    const Effect* Placed(const SettingsCore& settings) const
    {
        const auto found = IEffectSettings::Find(settings.EffectsConst(), Effect::CLASS_ID);
        return found ? &static_cast<const Effect&>(found->GetSettings()) : nullptr;
    }
    // An image file chosen as the background, as the library reports it.
    void Choose(const QString& path, int source)
    {
        // The slot is found by its name and the text of its argument types, so a renamed slot or
        // enum fails here at run time, not when compiling. The enum travels as the address of an
        // int. Source 1 is reported as a library image and 0 as the user's own, as the table of
        // reports below expects.
        ASSERT_TRUE(QMetaObject::invokeMethod(panel, "OnBackgroundFileChanged", Q_ARG(QString, path),
                                              QGenericArgument("ImageLibraryWidget::ImageSource", &source)));
        // A sign that the image has come only if the pixel was not opaque before: over an opaque
        // colour the condition would hold at once. A failed ASSERT leaves just this helper, so a
        // caller that must stop has to check for the failure itself.
        ASSERT_TRUE(WaitUntil([this] { return Image().at<cv::Vec4b>(20, 20)[3] == 255; }));
        Settle();
    }
    // A mouse event straight to a handle of the cut-out, as the scene hands it on.
    void ToHandle(QGraphicsItem& handle, QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setButton(Qt::LeftButton);
        event.setButtons(buttons);
        event.setScenePos(at);
        // Mapped afresh for each event, since a handle that follows the drag has another place in
        // the scene by the next one.
        event.setPos(handle.mapFromScene(at));
        event.setScreenPos(view->mapToGlobal(view->mapFromScene(at)));
        event.setButtonDownScenePos(Qt::LeftButton, at);
        event.setButtonDownPos(Qt::LeftButton, handle.mapFromScene(at));
        // Sent to the item directly, without the scene's search for what lies under the pointer,
        // so an item on top of the handle cannot take the event.
        view->scene()->sendEvent(&handle, &event);
    }
    QString Photo(const char* name) const
    {
        const QString path = Folder() + "/" + name;
        // QFile::copy refuses to overwrite, so a second call with the same name fails to copy and
        // passes because the file exists. The content is the same photo whatever the name; even
        // "forest.jpg" holds PNG data, and just the name matters to the report.
        EXPECT_TRUE(QFile::copy(SKIMAGE_DATA_DIR "/coffee.png", path) || QFile::exists(path));
        return path;
    }
};

TEST_F(BackgroundStepTest, TheCutOutStartsAtTheSelectionsCentreAndImagesAreLimitedToTheView)
{
    MarkCatAndWall();
    Child("adjustEdgesBtn")->click();
    ASSERT_TRUE(WaitUntil([this] { return drawer->GetMaskInfo(-1).state == MaskInfo::STATE_EDGE; }));
    Settle();
    const CropInfo box = drawer->GetMaskInfo(-1).crop;
    // Guards the centre computed below: an empty box would give no meaningful place to compare
    // with.
    ASSERT_LT(box.left, box.right);
    Child("removeBackgroundBtn")->click();
    ASSERT_TRUE(WaitUntil([this] { return Page() == 2 && Image().channels() == 4; }));
    Settle();
    const SettingsCore first = Current();
    // Points into `first`, which therefore has to live until the last comparison, after the image
    // is chosen.
    const Effect* placed = Placed(first);
    ASSERT_NE(placed, nullptr);
    // Positions are fractions of the photo. A box from 100 to 300 on a photo 400 wide gives (100 +
    // 200 * 0.5) / 400 = 0.5.
    EXPECT_DOUBLE_EQ(placed->GetPositionX(), (box.left + (box.right - box.left) * 0.5) / original.cols);
    EXPECT_DOUBLE_EQ(placed->GetPositionY(), (box.top + (box.bottom - box.top) * 0.5) / original.rows);
    EXPECT_EQ(first.GetPackageName(), IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND);

    // At half size the view shows twice its viewport of the picture: the image needs no more.
    view->setTransform(QTransform::fromScale(0.5, 0.5));
    Choose(Photo("coffee.png"), 0);
    const SettingsCore withImage = Current();
    const boost::intrusive_ptr<BackgroundSettings>& background = withImage.GetBackgroundSettings();
    ASSERT_TRUE(background);
    const QSize viewport = view->viewport()->size();
    // The limit is the viewport divided by the scale: 800 pixels at 0.5 span 800 / 0.5 = 1600
    // picture pixels.
    EXPECT_EQ(background->GetSizeLimitWidth(), std::uint32_t(viewport.width() * 2));
    EXPECT_EQ(background->GetSizeLimitHeight(), std::uint32_t(viewport.height() * 2));
    EXPECT_EQ(withImage.GetResetIndex(), first.GetResetIndex()) << "a new background renders on the same state";
    ASSERT_NE(Placed(withImage), nullptr);
    EXPECT_DOUBLE_EQ(Placed(withImage)->GetPositionX(), placed->GetPositionX()) << "the cut-out stays where it is";
}

// Cutting the photo out and applying it run beside the window: a timer due at once runs before
// the click returns, and both end as before.
TEST_F(BackgroundStepTest, TheWindowRunsItsTimersWhileTheCutOutIsMadeAndApplied)
{
    // The timer notes whether the click had already returned when it fired. Had the click blocked
    // the thread, the timer would first run in processEvents, with `returned` true, and the result
    // would be false. That call is also needed because the timer's lambda refers to local
    // variables, so it must fire before they are gone.
    const auto ranDuring = [](QAbstractButton* button) {
        bool returned = false;
        bool during = false;
        QTimer::singleShot(0, [&] { during = !returned; });
        button->click();
        returned = true;
        QApplication::processEvents();
        return during;
    };
    MarkCatAndWall();
    Child("adjustEdgesBtn")->click();
    ASSERT_TRUE(WaitUntil([this] { return drawer->GetMaskInfo(-1).state == MaskInfo::STATE_EDGE; }));
    Settle();
    EXPECT_TRUE(ranDuring(Child("removeBackgroundBtn"))) << "Remove background";
    ASSERT_TRUE(WaitUntil([this] { return Page() == 2 && Image().channels() == 4; }));
    Settle();
    EXPECT_EQ(Image().at<cv::Vec4b>(20, 20)[3], 0) << "the wall is cut away";
    // Read after the cut-out is made, so the one step expected below is Apply's alone.
    const int before = drawer->GetHistoryPosition();
    EXPECT_TRUE(ranDuring(Child("applyToolButton"))) << "Apply";
    Settle();
    EXPECT_EQ(drawer->GetHistoryPosition(), before + 1);
    EXPECT_TRUE(drawer->GetShapes(SHAPE_TYPE_FOREGROUND).empty()) << "the cut-out is flattened";
}

TEST_F(BackgroundStepTest, ApplyReportsTheKindOfBackgroundAndTheEdgeValues)
{
    struct Row
    {
        const char* what;
        std::function<void()> choose;
        // Just the parameters that differ between rows; the edge values common to them are added
        // in the loop.
        ParamListString expected;
    };
    const std::string& type = Stats::KEY_BACKGROUND_RM_BACKGROUND_TYPE;
    const auto pick = [this](QColor colour) {
        auto* picker = panel->findChild<ColorPickerWidget*>("colorPicker");
        ASSERT_NE(picker, nullptr);
        picker->SetColor(colour);
        picker->SetCheckedColorButton(false);
        // Each row begins over transparency, alpha 0, so reaching the picked alpha, 255 or 0x80,
        // shows that the colour was rendered.
        ASSERT_TRUE(WaitUntil([&] { return Image().at<cv::Vec4b>(20, 20)[3] == colour.alpha(); }));
        Settle();
    };
    // In the reported text an opaque colour has six hex digits, red first: 0x10, 0x20, 0x30 gives
    // 102030. With alpha 0x80 the alpha goes in front: 80102030. A library image also reports its
    // file name without the extension, while the user's image reports no name.
    const Row rows[] = {
        {"transparent", [] {}, {{type, Stats::VAL_BACKGROUND_RM_BACKGROUND_TYPE_TRANSPARENT}}},
        {"white",
         [this] {
             Child("toolButtonColor1")->click();
             ASSERT_TRUE(WaitUntil([this] { return Image().at<cv::Vec4b>(20, 20)[3] == 255; }));
             Settle();
         },
         {{type, Stats::VAL_COLOUR}, {Stats::KEY_COLOUR, "FFFFFF"}}},
        {"an opaque colour of the picker",
         [&] { pick(QColor(0x10, 0x20, 0x30)); },
         {{type, Stats::VAL_COLOUR}, {Stats::KEY_COLOUR, "102030"}}},
        {"a half-transparent colour",
         [&] { pick(QColor(0x10, 0x20, 0x30, 0x80)); },
         // Blue first, alpha last, as the engine orders the channels.
         {{type, Stats::VAL_COLOUR}, {Stats::KEY_COLOUR, "80102030"}}},
        {"a library image",
         [this] { Choose(Photo("forest.jpg"), 1); },
         {{type, Stats::VAL_BACKGROUND_RM_BACKGROUND_TYPE_LIBRARY_IMAGE},
          {Stats::KEY_BACKGROUND_RM_LIBRARY_IMAGE, "forest"}}},
        {"the user's image",
         [this] { Choose(Photo("mine.png"), 0); },
         {{type, Stats::VAL_BACKGROUND_RM_BACKGROUND_TYPE_USER_IMAGE}}},
    };
    const int start = drawer->GetHistoryPosition();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ReachTheBackgroundStep();
        row.choose();
        // An ASSERT that fails inside `choose` returns from that lambda only; without this check
        // the row would go on to apply the wrong background.
        if (::testing::Test::HasFatalFailure())
            return;
        // Drops what reaching the step and choosing the background reported, so the search below
        // finds this Apply's event.
        statistics.events.clear();
        Child("applyToolButton")->click();
        Settle();
        const std::string applied = Stats::NAME_BACKGROUND_RM_STEP3 + Stats::SUFFIX_APPLIED;
        const auto event = std::find_if(statistics.events.begin(), statistics.events.end(),
                                        [&](const auto& e) { return e.first == applied; });
        ASSERT_NE(event, statistics.events.end());
        ParamListString expected = row.expected;
        expected[Stats::KEY_BACKGROUND_RM_BLUR_EDGES] = "1";
        expected[Stats::KEY_BACKGROUND_RM_SHIFT_EDGES] = "0";
        expected[Stats::KEY_BACKGROUND_RM_ADJUST_COLOURS_CHANGE] = Stats::VAL_NO;
        // Compares the whole list, so a parameter too many fails as surely as a missing one.
        EXPECT_EQ(event->second, expected);
        // Undoes to a fixed position instead of a fixed number of times, because rows may differ
        // in how many steps they add.
        while (drawer->GetHistoryPosition() > start)
            Undo();
        Child("resetSelectionButton")->click();
        Settle();
    }
}

TEST_F(BackgroundStepTest, TheSlidersFollowTheCutOutWithoutAPreviewOfTheirOwn)
{
    ReachTheBackgroundStep();
    const std::vector<ShapeInfo> foregrounds = drawer->GetShapes(SHAPE_TYPE_FOREGROUND);
    ASSERT_EQ(foregrounds.size(), 1u);
    // A changed copy of the record goes to the drawer without touching the sliders, so they can
    // show the new values only by following the shape.
    ForegroundInfo edited = *foregrounds.front()->As<ForegroundInfo>();
    edited.smooth = 6;
    edited.morph = -2;
    const int before = drawer->GetHistoryPosition();
    boost::intrusive_ptr<IRefCountable> handle;
    drawer->UpdateShape(ShapeInfo(edited), handle);
    Settle();
    EXPECT_EQ(Slider("smoothSlider")->GetValue(), 6) << "the slider shows the cut-out's value";
    EXPECT_EQ(Slider("morphSlider")->GetValue(), -2);
    EXPECT_FALSE(drawer->IsPainting()) << "showing a value starts no preview";
    // The update itself may count as one step; a second would mean that a slider committed the
    // value it was merely showing.
    EXPECT_LE(drawer->GetHistoryPosition(), before + 1);
}

TEST_F(BackgroundStepTest, AHandleClickedInPlaceAddsNoUndoStepAndADragOne)
{
    ReachTheBackgroundStep();
    const QList<QGraphicsItem*> items = view->scene()->items();
    std::vector<QGraphicsItem*> handles;
    for (QGraphicsItem* item : items)
        if (dynamic_cast<VarnelDrawingTools::ResizeRotate*>(item) && item->isVisible())
            handles.push_back(item);
    // Without a visible handle the loop below would check nothing and still pass.
    ASSERT_FALSE(handles.empty());
    // Asks the drawer anew at each call, since a record fetched earlier would not show a later
    // drag or undo.
    const auto scale = [this] {
        const std::vector<ShapeInfo> foregrounds = drawer->GetShapes(SHAPE_TYPE_FOREGROUND);
        return foregrounds.empty() ? ScaleType{0, 0} : foregrounds.front()->As<ForegroundInfo>()->scale;
    };
    const ScaleType placed = scale();
    const int start = drawer->GetHistoryPosition();

    // Pressed and released where it was: no change to undo.
    for (QGraphicsItem* handle : handles) {
        const QPointF at = handle->sceneBoundingRect().center();
        ToHandle(*handle, QEvent::GraphicsSceneMousePress, at, Qt::LeftButton);
        ToHandle(*handle, QEvent::GraphicsSceneMouseRelease, at, Qt::NoButton);
        Settle();
    }
    EXPECT_EQ(drawer->GetHistoryPosition(), start) << "a handle clicked in place adds no undo step";

    // Dragged: one step, whose undo shows the cut-out as it was placed.
    QGraphicsItem& handle = *handles.front();
    const QPointF corner = handle.sceneBoundingRect().center();
    // Three tenths of the way to the photo's centre: from a corner at (0, 0) of a 400 x 300 photo
    // this is (60, 45), sent as four moves of (15, 11.25).
    const QPointF inward = (QPointF(original.cols, original.rows) * 0.5 - corner) * 0.3;
    ToHandle(handle, QEvent::GraphicsSceneMousePress, corner, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        ToHandle(handle, QEvent::GraphicsSceneMouseMove, corner + inward * step / 4.0, Qt::LeftButton);
    ToHandle(handle, QEvent::GraphicsSceneMouseRelease, corner + inward, Qt::NoButton);
    // Waits for exactly one step more: a drag that committed each of its moves would overshoot and
    // time out.
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == start + 1; }));
    Settle();
    EXPECT_LT(scale().x, placed.x * 0.95) << "the drag made the cut-out smaller";
    Undo();
    EXPECT_EQ(scale(), placed);
    Undo();
    EXPECT_EQ(Page(), 1) << "the next undo leaves the background step";
    EXPECT_EQ(Image().channels(), original.channels());
}

// The cut-out is made anew for its place beside the window: Apply at once after the drop flattens
// that picture, and the drop's undo step holds it.
TEST_F(BackgroundStepTest, ApplyRightAfterADropTakesTheCutOutAdaptedToItsPlace)
{
    ReachTheBackgroundStep();
    Choose(Photo("coffee.png"), 0);
    AbstractSliderWidget* adapt = Slider("adaptSlider");
    // The signals below are emitted by the test and would reach the panel even from a disabled
    // slider, so this has to be checked apart.
    ASSERT_TRUE(adapt->isEnabled());
    const int beforeAdapt = drawer->GetHistoryPosition();
    // Plays one whole slider drag, from start to finish, which has to end as a single undo step.
    emit adapt->valueChangeStarted();
    adapt->SetValue(60);
    emit adapt->valueChanging(60);
    emit adapt->valueChangeFinished();
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == beforeAdapt + 1; }));
    Settle();
    const auto cutout = [this] {
        const std::vector<ShapeInfo> foregrounds = drawer->GetShapes(SHAPE_TYPE_FOREGROUND);
        return foregrounds.empty() ? ForegroundInfo() : *foregrounds.front()->As<ForegroundInfo>();
    };
    const ForegroundInfo placed = cutout();
    ASSERT_EQ(placed.adapt, 60);
    const int version = drawer->GetShapeFrameVersion(placed.GetId(), -1);

    // No event runs between the drop and the click.
    const QPointF grip(placed.GetPosition().x * original.cols, placed.GetPosition().y * original.rows);
    // Taken by its centre and moved 40 right and 20 down. A Settle added after this would let the
    // adapted picture finish first, and the test would no longer show what Apply does while it is
    // still due.
    VarnelDrawingTools::Test::Drag(*view, grip, QPointF(40, 20));
    const int dropped = drawer->GetHistoryPosition();
    // One step for the slider and one for the drop.
    EXPECT_EQ(dropped, beforeAdapt + 2) << "the drop is its undo step at once";
    Child("applyToolButton")->click();
    Settle();
    EXPECT_EQ(drawer->GetHistoryPosition(), dropped + 1);
    EXPECT_TRUE(drawer->GetShapes(SHAPE_TYPE_FOREGROUND).empty()) << "the cut-out is flattened";

    // Takes back the flattening only, so the cut-out returns at its dropped place.
    Undo();
    const ForegroundInfo moved = cutout();
    EXPECT_GT(moved.GetPosition().x, placed.GetPosition().x);
    EXPECT_EQ(moved.pending, 0) << "the drop's picture came before Apply";
    EXPECT_NE(drawer->GetShapeFrameVersion(moved.GetId(), -1), version) << "cut out anew for its place";
}

TEST_F(BackgroundStepTest, APickedColourEqualToTheNoColourMarkIsStillAColour)
{
    ReachTheBackgroundStep();
    // The colour the panel also uses to mean that none was chosen.
    const QColor mark(255, 255, 255, 127);
    auto* picker = panel->findChild<ColorPickerWidget*>("colorPicker");
    ASSERT_NE(picker, nullptr);
    picker->SetColor(mark);
    picker->SetCheckedColorButton(false);
    ASSERT_TRUE(WaitUntil([&] { return Image().at<cv::Vec4b>(20, 20) == cv::Vec4b(255, 255, 255, 127); }));
    Settle();
    // Back to the edges and forward again: the chosen colour comes back, not transparency.
    Child("backButton")->click();
    // Waiting for the photo's own channel count makes sure the old four-channel picture is gone;
    // otherwise the wait after the next click could be met by it.
    ASSERT_TRUE(WaitUntil([this] { return Page() == 1 && Image().channels() == original.channels(); }));
    Settle();
    Child("removeBackgroundBtn")->click();
    ASSERT_TRUE(WaitUntil([this] { return Page() == 2 && Image().channels() == 4; }));
    // Alpha 127 tells the colour from transparency, which would leave 0 here and let the wait run
    // out.
    ASSERT_TRUE(WaitUntil([&] { return Image().at<cv::Vec4b>(20, 20) == cv::Vec4b(255, 255, 255, 127); }));
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test
