/*
 * Drives the picture core through its public interface and checks the undo history together with
 * what depends on it: previews, painting runs, events, shapes and the memory figure. The history
 * tests share a fixture that supplies an open picture as `core`, its untouched pixels as
 * `original` and a recorder of raised events as `events`. A typical test applies one or two flip
 * entries, moves through the history, then compares positions, pixels or events. `events.Take()`
 * hands out what was recorded and empties the recorder, so where it is called decides which calls
 * a check covers. The tracker tests at the end do without the fixture.
 */
#include "TestSupport.h"

#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/IPictureCoreTracker.h>
#include <PictureCore/PictureCoreException.h>

#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsEffectDenoiseDct.h>
#include <Paramstore/SettingsEffectFlip.h>

#include <CoreIface/IProgressController.h>

#include <atomic>
#include <chrono>
#include <future>

#include <thread>

using namespace Zantro;
using namespace Zantro::PictureCore;
using namespace Zantro::PictureCore::Test;

namespace {

class HistoryTest : public EngineTest
{
protected:
    // Builds an entry with a single flip under the given package name. Two equal flips cancel out,
    // so the pixels tell an odd number of applied entries from an even one, while the package name
    // tells the entries apart.
    EffectsSettings FlipEntry(const std::string& package)
    {
        EffectsSettings settings;
        settings.Effects().push_back(Flip());
        settings.SetPackageName(package);
        return settings;
    }
};

const std::string ADJUST = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST;
const std::string EFFECTS = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_EFFECTS;

// Holds the effect that reports to it at its first report, until released.
class GateProgress : public Core::IProgressController
{
public:
    unsigned int AddRef() const override { return ++refs_; }
    unsigned int GetRefCount() const override { return refs_; }
    // Only counts down and deletes nothing, because the gate lives on the stack of the test.
    unsigned int Release() const override { return --refs_; }
    void Notify(NotifyEvent) override {}
    void SetMaximum(long long) override
    {
        // The exchange lets just the first report through to the promise. A second `set_value`
        // would throw, and later reports must pass without waiting.
        if (!reached_.exchange(true)) {
            reachedPromise_.set_value();
            released_.wait();
        }
    }
    void SetProgress(long long) override {}
    void IncProgress(long long) override {}
    bool CheckForStop() const override { return false; }

    // The wait is bounded, so an effect that reports nothing gives false here instead of blocking
    // the test.
    bool WaitReached() { return reachedFuture_.wait_for(std::chrono::seconds(20)) == std::future_status::ready; }
    // May be called once per gate, since a promise accepts a single value.
    void Open() { releasePromise_.set_value(); }

private:
    mutable std::atomic<unsigned int> refs_{1};
    std::atomic<bool> reached_{false};
    std::promise<void> reachedPromise_;
    // Members are initialised in the order of declaration, so each promise has to stand above the
    // future taken from it.
    std::future<void> reachedFuture_ = reachedPromise_.get_future();
    std::promise<void> releasePromise_;
    std::shared_future<void> released_ = releasePromise_.get_future().share();
};

TEST_F(HistoryTest, ReadersAreNotHeldUpWhileAnEntryRenders)
{
    REQUIRE_FLIP_EFFECT();
    GateProgress gate;
    core->SetProgressController(&gate);
    Proc::SettingsEffectDenoiseDct denoise;
    denoise.SetSigma(10);
    EffectsSettings entry(IEffectSettings::CreateEffectSettings(denoise));
    entry.SetPackageName(EFFECTS);
    // Runs on its own thread because the call blocks inside `SetMaximum` until the gate opens.
    // Once `WaitReached` returns true, the entry is known to be in the middle of rendering.
    std::thread worker([&] { core->ApplyEffectsSettings(entry, {}); });
    ASSERT_TRUE(gate.WaitReached()) << "the denoise reports its tiles";

    // Asks from a third thread. Were the lock held, a direct call here would deadlock, as this
    // thread is the one that opens the gate; this way it shows as a timeout.
    auto reader = std::async(std::launch::async, [&] { return core->GetHistoryPosition(); });
    const bool answered = reader.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // Opened before the result is checked and whatever it is: the worker can't be joined while the
    // effect waits, and a reader stuck behind a lock can only finish after it.
    gate.Open();
    worker.join();
    EXPECT_TRUE(answered) << "the engine held its lock while the effect rendered";
    // The entry counts only once it has rendered, so a reader in the meantime sees position 0, and
    // 1 is seen after the join.
    EXPECT_EQ(reader.get(), 0) << "the state before the entry";
    EXPECT_EQ(core->GetHistoryPosition(), 1);
    // The gate ends with this test body while the fixture's core lives on, so the core must let go
    // of it first.
    core->SetProgressController(nullptr);
}

TEST_F(HistoryTest, EffectUndoAndRedoRestoreExactPixels)
{
    REQUIRE_FLIP_EFFECT();
    core->ApplyEffectsSettings(FlipEntry(ADJUST), {});
    const std::vector<std::uint8_t> flipped = Pixels(core->GetCurrentImage());
    // Guards the checks below: if the flip changed nothing, comparing pixels after undo and redo
    // would prove nothing.
    ASSERT_NE(flipped, original);
    EXPECT_TRUE(core->CanUndo());
    EXPECT_FALSE(core->CanRedo());
    EXPECT_FALSE(core->GetIO().IsDocumentUnchanged());

    core->Undo();
    EXPECT_EQ(Pixels(core->GetCurrentImage()), original);
    EXPECT_FALSE(core->CanUndo());
    EXPECT_TRUE(core->CanRedo());
    EXPECT_TRUE(core->GetIO().IsDocumentUnchanged());

    core->Redo();
    EXPECT_EQ(Pixels(core->GetCurrentImage()), flipped);
    // Apply, undo and redo each raise the same three events. The frame number keeps rising, 2, 3,
    // 4, even where undo brings back pixels that were shown before.
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"Undo", "Frame:2", "ChangeToSave", "Undo", "Frame:3",
                                                       "ChangeToSave", "Undo", "Frame:4", "ChangeToSave"}));
}

TEST_F(HistoryTest, PositionsFollowTheDocumentedLayout)
{
    REQUIRE_FLIP_EFFECT();
    core->ApplyEffectsSettings(FlipEntry(ADJUST), {});
    core->ApplyEffectsSettings(FlipEntry(EFFECTS), {});
    EXPECT_EQ(core->GetHistoryCount(), 2);
    EXPECT_EQ(core->GetHistoryPosition(), 2);
    // Position -1 means the current state, here entry 2. Position 0 is the opened picture, which
    // has no package name, and entries count from 1.
    EXPECT_EQ(core->GetEffectsSettings(-1).GetPackageName(), EFFECTS);
    EXPECT_EQ(core->GetEffectsSettings(1).GetPackageName(), ADJUST);
    EXPECT_EQ(core->GetEffectsSettings(0).GetPackageName(), "");
    // An entry's frame index is the state it was applied to.
    EXPECT_EQ(core->GetEffectsSettings(2).GetFrameIndex(), 1u);
    // The answer is the state the package's entry was applied to, one less than the position of
    // the entry itself: ADJUST is entry 1 and gives 0. That is the number `SetFrameIndex` and
    // `Reset` take in the tests below.
    EXPECT_EQ(core->FindPackagePosition(ADJUST), 0);
    EXPECT_EQ(core->FindPackagePosition(EFFECTS), 1);
    EXPECT_EQ(core->FindPackagePosition("missing"), -1);
    EXPECT_EQ(core->GetNewPackagePosition(), 2);
    // With two entries the positions run from -1 to 2, so 3 and -2 are the nearest ones outside
    // and must throw.
    EXPECT_THROW(core->GetEffectsSettings(3), PictureCoreException);
    EXPECT_THROW(core->GetEffectsSettings(-2), PictureCoreException);
    // Flipped twice: the pixels are the original again, the entries stay.
    EXPECT_EQ(Pixels(core->GetCurrentImage()), original);
}

TEST_F(HistoryTest, AnEntryAtAnEarlierFrameIndexReplacesWhatFollowed)
{
    REQUIRE_FLIP_EFFECT();
    core->ApplyEffectsSettings(FlipEntry(ADJUST), {});
    core->ApplyEffectsSettings(FlipEntry(EFFECTS), {});
    EffectsSettings again = FlipEntry(ADJUST);
    // The index is 0 here, so the new flip goes onto the opened picture. Both former entries drop
    // out, leaving a count of 1 rather than 3, and redo can't bring them back.
    again.SetFrameIndex(unsigned(core->FindPackagePosition(ADJUST)));
    core->ApplyEffectsSettings(again, {});
    EXPECT_EQ(core->GetHistoryCount(), 1);
    EXPECT_FALSE(core->CanRedo());
    // Exactly one flip is left. Had the EFFECTS entry been applied again on top, the two would
    // cancel out and give the original.
    EXPECT_NE(Pixels(core->GetCurrentImage()), original);
}

TEST_F(HistoryTest, ResetReturnsToAPosition)
{
    REQUIRE_FLIP_EFFECT();
    core->ApplyEffectsSettings(FlipEntry(ADJUST), {});
    core->ApplyEffectsSettings(FlipEntry(EFFECTS), {});
    // EFFECTS was applied to state 1, so this returns to state 1 and keeps the ADJUST entry alone.
    core->Reset(ResetSettings(unsigned(core->FindPackagePosition(EFFECTS))));
    EXPECT_EQ(core->GetHistoryCount(), 1);
    EXPECT_EQ(core->GetEffectsSettings(-1).GetPackageName(), ADJUST);
    core->Reset(ResetSettings(ResetSettings::RESET_ALL));
    EXPECT_EQ(core->GetHistoryCount(), 0);
    EXPECT_FALSE(core->CanReset());
    EXPECT_EQ(Pixels(core->GetCurrentImage()), original);
}

TEST_F(HistoryTest, StoredSettingsAreDeepCopies)
{
    REQUIRE_FLIP_EFFECT();
    EffectsSettings settings = FlipEntry(ADJUST);
    core->ApplyEffectsSettings(settings, {});
    // A panel keeps changing its own object afterwards.
    auto& flip = static_cast<Proc::SettingsEffectFlip&>(settings.Effects().front()->GetSettings());
    flip.SetHorizontalFlip(false);
    flip.SetVerticalFlip(true);
    const SettingsCore stored = core->GetEffectsSettings(-1);
    auto storedFlip = IEffectSettings::Find(stored.EffectsConst(), Proc::SettingsEffectFlip::CLASS_ID);
    ASSERT_TRUE(storedFlip);
    const auto& kept = static_cast<const Proc::SettingsEffectFlip&>(storedFlip->GetSettings());
    EXPECT_TRUE(kept.GetHorizontalFlip());
    EXPECT_FALSE(kept.GetVerticalFlip());
}

TEST_F(HistoryTest, APaintingRunIsOneUndoStep)
{
    REQUIRE_FLIP_EFFECT();
    const int MAX = IPictureCoreDrawerPainter::MAX_POS;
    core->SetPainter(SettingsPainter::Create());
    core->BeginPaint(MAX, MAX);
    // Live canvas rendering is refused for as long as a run is open and allowed again after
    // `EndPaint`.
    EXPECT_FALSE(core->CanRenderLiveCanvas());
    for (int i = 0; i < 3; ++i)
        core->UpdateSettings(FlipEntry(ADJUST), false);
    // The preview is shown while the run is open, but nothing is recorded yet.
    EXPECT_NE(Pixels(core->GetCurrentImage()), original);
    // `UpdateSettings` changes only the shown picture. The entry comes from `EndPaint`, one for
    // the whole run however many updates it had.
    EXPECT_EQ(core->GetHistoryCount(), 0);
    core->EndPaint(MAX, MAX, 0);
    EXPECT_EQ(core->GetHistoryCount(), 1);
    EXPECT_TRUE(core->GetPaintSettings(-1));
    EXPECT_TRUE(core->CanRenderLiveCanvas());
    core->Undo();
    EXPECT_EQ(Pixels(core->GetCurrentImage()), original);

    const std::vector<std::string> recorded = events.Take();
    // Each of the three updates raises "Temporary". "Undo" comes twice, once for the entry
    // recorded by `EndPaint` and once for the call to `Undo`.
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "Temporary"), 3);
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "Undo"), 2);
}

TEST_F(HistoryTest, ACancelledRunLeavesNoTrace)
{
    REQUIRE_FLIP_EFFECT();
    const int MAX = IPictureCoreDrawerPainter::MAX_POS;
    core->BeginPaint(MAX, MAX);
    core->UpdateSettings(FlipEntry(ADJUST), false);
    // Cancelling drops the preview as well as the run: the original pixels return, and the
    // document counts as unchanged.
    core->CancelPaint(0);
    EXPECT_EQ(core->GetHistoryCount(), 0);
    EXPECT_EQ(Pixels(core->GetCurrentImage()), original);
    EXPECT_TRUE(core->GetIO().IsDocumentUnchanged());
    // The empty effect commits an open run; without one it changes nothing.
    core->ApplyEffect(nullptr, {});
    EXPECT_EQ(core->GetHistoryCount(), 0);
}

TEST_F(HistoryTest, SetPainterAndPreviewsRaiseNoEvents)
{
    REQUIRE_FLIP_EFFECT();
    // Discards what was recorded so far, so the last check sees only events raised by `SetPainter`
    // and `RenderPreview`.
    events.Take();
    core->SetPainter(SettingsPainter::Create());
    boost::intrusive_ptr<Proc::IDataVideo> preview;
    // The frame pointer starts empty and is filled by the call. The size has another aspect ratio
    // than the 32 x 24 picture, yet the preview must come out at exactly 21 x 14.
    core->RenderPreview(preview, FlipEntry(EFFECTS), Conf::FrameInfo(21, 14), PreviewParams(), -1);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->GetFrameInfo().width, 21u);
    EXPECT_EQ(preview->GetFrameInfo().height, 14u);
    EXPECT_EQ(core->GetHistoryCount(), 0);
    EXPECT_TRUE(events.Take().empty());
}

// Thumbnails of one state share its scaled base; another state, size or position has its own.
TEST_F(HistoryTest, PreviewsFollowTheStateTheyAreDrawnFrom)
{
    REQUIRE_FLIP_EFFECT();
    // The settings are empty, so thumbnails of one size can differ only through the state at
    // `position`.
    const auto preview = [this](std::uint32_t width, int position) {
        boost::intrusive_ptr<Proc::IDataVideo> frame;
        core->RenderPreview(frame, EffectsSettings(), Conf::FrameInfo(width, 12), PreviewParams(), position);
        return MatOf(frame);
    };
    const cv::Mat photo = preview(16, -1);
    EXPECT_EQ(Differing(preview(16, -1), photo), 0);
    core->ApplyEffectsSettings(FlipEntry(ADJUST), {});
    const cv::Mat flipped = preview(16, -1);
    EXPECT_GT(Differing(flipped, photo), 0) << "the new state is scaled anew";
    EXPECT_EQ(Differing(preview(16, 0), photo), 0) << "an earlier position";
    EXPECT_EQ(preview(8, -1).cols, 8) << "another size";
    core->Undo();
    // Position -1 follows the current state: after undo it must give the opened picture's
    // thumbnail again, after redo the flipped one, not whichever was drawn last.
    EXPECT_EQ(Differing(preview(16, -1), photo), 0);
    core->Redo();
    EXPECT_EQ(Differing(preview(16, -1), flipped), 0);
}

TEST_F(HistoryTest, EventsComeFromWorkerThreadsToo)
{
    REQUIRE_FLIP_EFFECT();
    std::thread worker([this] { core->ApplyEffectsSettings(FlipEntry(ADJUST), {}); });
    // After the join the list must be complete, so the events have to be raised before
    // `ApplyEffectsSettings` returns.
    worker.join();
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"Undo", "Frame:2", "ChangeToSave"}));
    core->SetToolId(IToolsId::CROP);
    EXPECT_EQ(events.Take(), std::vector<std::string>{"Tool:4"});
}

TEST_F(HistoryTest, MemoryFigureCountsEveryState)
{
    REQUIRE_FLIP_EFFECT();
    const std::uint64_t opened = core->GetMemorySize();
    // Three bytes for each pixel: 32 x 24 x 3 = 2304. One entry adds a second state of the same
    // size beside the opened one, which makes 4608.
    EXPECT_EQ(opened, 32u * 24u * 3u);
    core->ApplyEffectsSettings(FlipEntry(ADJUST), {});
    EXPECT_EQ(core->GetMemorySize(), 2 * opened);
}

TEST_F(HistoryTest, AFailingEffectLeavesTheHistoryAlone)
{
    EffectsSettings settings;
    settings.Effects().push_back(IEffectSettings::CreateEffectSettings(Proc::SettingsColorspaceConverter(
        std::vector<PixFmt>{PIX_FMT_BGR0}, true))); // Registered, but pointless: must still not break.
    // A settings class whose id names no effect. The id is a static because it is returned by
    // reference and must outlive the call.
    struct Unknown : Proc::SettingsBase
    {
        const std::string& GetClassId() const override
        {
            static const std::string id = "NO_SUCH_EFFECT";
            return id;
        }
        SettingsBase* Clone() const override { return new Unknown(*this); }
    };
    settings.Effects().push_back(IEffectSettings::CreateEffectSettings(Unknown()));
    // An entry succeeds or fails as a whole: the first effect is a known one, but the unknown
    // second must leave neither an entry nor changed pixels.
    EXPECT_THROW(core->ApplyEffectsSettings(settings, {}), PictureCoreException);
    EXPECT_EQ(core->GetHistoryCount(), 0);
    EXPECT_EQ(Pixels(core->GetCurrentImage()), original);
}

TEST_F(HistoryTest, ShapesAreNumberedAndReported)
{
    struct Text : ShapeInfoBase
    {
        int GetType() const override { return SHAPE_TYPE_TEXT; }
        std::string GetClassId() const override { return "TestText"; }
        std::unique_ptr<ShapeInfoBase> Clone() const override { return std::make_unique<Text>(*this); }
    };
    ShapeInfo pasted{Text()};
    // The same shape is passed twice, yet the two must end up with different ids, so the numbers
    // are given on adding and not taken from the caller.
    core->AddShapes({pasted, pasted});
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_TEXT), 2);
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_BALLOON), 0);
    const std::vector<ShapeInfo> shapes = core->ListShapes(SHAPE_TYPE_ALL);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_NE(shapes[0]->GetId(), shapes[1]->GetId());
    EXPECT_FALSE(core->GetIO().IsDocumentUnchanged());
    // Types combine as bit flags. Naming a type of which there is no shape, here the balloon, does
    // no harm.
    core->RemoveShapes(SHAPE_TYPE_TEXT | SHAPE_TYPE_BALLOON);
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_ALL), 0);
    const std::vector<std::string> recorded = events.Take();
    const std::string added = "Shape:" + std::to_string(IDrawerEventHandler::SHAPE_CHANGE_ADDED);
    const std::string removed = "Shape:" + std::to_string(IDrawerEventHandler::SHAPE_CHANGE_REMOVED);
    // Events are raised per shape and not per call: one `AddShapes` and one `RemoveShapes` give
    // two each.
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), added), 2);
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), removed), 2);
}

} // namespace

namespace {

// Keeps every tracked event with its parameters. The "once:" prefix tells the two ways of tracking
// apart, so an event sent the wrong way would not match by name.
class StatisticsRecorder : public IStatisticsEventHandler
{
public:
    void TrackEventString(const std::string& name, const ParamListString& params) override
    {
        events.emplace_back(name, params);
    }
    void TrackOnceEventString(const std::string& name, const ParamListString& params) override
    {
        events.emplace_back("once:" + name, params);
    }
    void ResetCache() override {}

    std::vector<std::pair<std::string, ParamListString>> events;
};

TEST(TrackerTest, EventsCarryTheImageParameters)
{
    QTemporaryDir dir;
    // Declared before the core and so destroyed after it, because the core is given a plain
    // pointer to it.
    StatisticsRecorder statistics;
    auto init = MakeInitializer(dir, WriteImage(dir, "photo.png", MakeImage(40, 30)));
    init.statisticsHandler = &statistics;
    auto core = IPictureCore::Create(init);

    // The caller passes only the tab name. Width and height have to be added on the way from the
    // open image, whose sides differ so that swapping them would show.
    core->GetTracker().TrackEventString(IStatisticsEventHandler::NAME_PIPETTE_TOOL_APPLIED,
                                        {{IStatisticsEventHandler::KEY_TAB_NAME, IToolsId::GetToolName(0)}});
    ASSERT_EQ(statistics.events.size(), 1u);
    const ParamListString& params = statistics.events[0].second;
    EXPECT_EQ(params.at(IStatisticsEventHandler::KEY_TAB_NAME), "adjust");
    EXPECT_EQ(params.at(IStatisticsEventHandler::KEY_WIDTH), "40");
    EXPECT_EQ(params.at(IStatisticsEventHandler::KEY_HEIGHT), "30");

    // A caller's own value wins over the image's.
    ParamListString mine{{IStatisticsEventHandler::KEY_WIDTH, "mine"}};
    // Fills in only the keys that are absent: the width stays "mine", the height becomes 30.
    core->GetTracker().FillParameters(mine);
    EXPECT_EQ(mine.at(IStatisticsEventHandler::KEY_WIDTH), "mine");
    EXPECT_EQ(mine.at(IStatisticsEventHandler::KEY_HEIGHT), "30");
}

TEST(TrackerTest, ToolNamesAndIdsMatch)
{
    const std::pair<int, const char*> cases[] = {
        {IToolsId::ADJUST, "adjust"}, {IToolsId::CROP, "crop"},       {IToolsId::COPY_PASTE, "copyPaste"},
        {IToolsId::TEXT, "text"},     {IToolsId::RETOUCH, "retouch"}, {IToolsId::BORDER, "border"},
    };
    // Each pair is checked in both directions. An unknown name gives -1 and an unknown id an empty
    // name, neither of them an exception.
    for (const auto& c : cases) {
        EXPECT_EQ(IToolsId::GetToolName(c.first), c.second);
        EXPECT_EQ(IToolsId::GetToolID(c.second), c.first);
    }
    EXPECT_EQ(IToolsId::GetToolID("no such tool"), -1);
    EXPECT_EQ(IToolsId::GetToolName(99), "");
}

} // namespace
