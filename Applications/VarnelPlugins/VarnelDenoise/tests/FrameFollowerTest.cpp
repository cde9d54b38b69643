// How the panel follows the engine's frames, and the one-shot wait of the automatic denoise.
#include <VarnelDenoise/FrameFollower.h>

#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/IPictureCoreDrawer.h>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelDenoise::Test {
namespace {

using PictureCore::IDrawerEventHandler;
using PictureCore::IPictureCoreDrawer;
using Actions = FrameFollower::Actions;

// Feeds hand-made frames to a FrameFollower and compares the actions it returns, and whether it
// still waits afterwards, with what is expected. The first test walks a table with a new follower
// for each row, so no row depends on the one before. The second keeps one follower through several
// Wait, Cancel and OnFrame calls, because the state carried from one call to the next is what it
// checks.
const std::string& DENOISE = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DENOISE;
const std::string& DEEP = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_DENOISE;
const std::string& ADJUST = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST;
const std::string& RESET = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET;
constexpr int APPLY = IDrawerEventHandler::FRAME_REASON_APPLY;
constexpr int PAINT = IDrawerEventHandler::FRAME_REASON_PAINT;
constexpr int UNDO = IDrawerEventHandler::FRAME_REASON_UNDO;
// Marks table rows that start without a wait. The waits in the table use position 2, so -1 cannot
// be mistaken for one of them.
constexpr int NONE = -1;

// The five flags are positional, in the same order in which Describe prints them, so a failure
// message can be read straight against a table row.
Actions Make(bool preset, bool clearIndex, bool discard, bool none, bool run)
{
    Actions a;
    a.activateFramePreset = preset;
    a.clearResetIndex = clearIndex;
    a.discardUserChanges = discard;
    a.activateNone = none;
    a.runAutoDenoise = run;
    return a;
}

// std::to_string turns each flag into 1 or 0, so an undo frame that runs the wait reads "preset 0,
// clear 0, discard 0, none 1, run 1".
std::string Describe(const Actions& a)
{
    return std::string("preset ") + std::to_string(a.activateFramePreset) + ", clear " +
           std::to_string(a.clearResetIndex) + ", discard " + std::to_string(a.discardUserChanges) + ", none " +
           std::to_string(a.activateNone) + ", run " + std::to_string(a.runAutoDenoise);
}

TEST(FrameFollowerTest, EachFrameGivesItsActionsAndTheWaitRunsOnceAtItsPosition)
{
    struct Case
    {
        const char* what;
        int waitFor; // NONE: not waiting
        std::string package;
        std::string preset;
        bool isReset;
        int reason;
        int position;
        Actions expected;
        bool waitingAfter;
    } cases[] = {
        {"a denoise preset's frame marks it", NONE, DENOISE, "dusk", false, APPLY, 3,
         Make(true, false, false, false, false), false},
        {"a denoise frame without preset changes nothing", NONE, DENOISE, "", false, APPLY, 3,
         Make(false, false, false, false, false), false},
        {"another tool's edit clears the reset positions", NONE, ADJUST, "", false, APPLY, 3,
         Make(false, true, false, true, false), false},
        {"a reset frame keeps them", NONE, RESET, "", true, UNDO, 2, Make(false, false, false, true, false), false},
        {"a painted frame discards the sliders' changes", NONE, ADJUST, "", false, PAINT, 3,
         Make(false, true, true, true, false), false},
        {"the deep denoise's frame keeps the reset positions", NONE, DEEP, "", false, APPLY, 3,
         Make(false, false, false, true, false), false},
        {"the frame the reset returned to runs the wait", 2, "", "", true, UNDO, 2,
         Make(false, false, false, true, true), false},
        {"the preset's own frame keeps waiting", 2, DENOISE, "dusk", false, APPLY, 3,
         Make(true, false, false, false, false), true},
        {"a frame elsewhere (the reset failed) ends the wait without running", 2, ADJUST, "", false, APPLY, 5,
         Make(false, true, false, true, false), false},
        {"an undo to another position ends it too", 2, "", "", true, UNDO, 1, Make(false, false, false, true, false),
         false},
        {"the deep denoise's frame ends it", 2, DEEP, "", false, APPLY, 2, Make(false, false, false, true, false),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameFollower follower;
        // Rows marked NONE leave the follower as constructed, so they also cover one that was
        // never asked to wait.
        if (c.waitFor != NONE)
            follower.Wait(c.waitFor);
        const Actions actions = follower.OnFrame({c.package, c.preset, c.isReset, c.reason, c.position});
        EXPECT_EQ(actions, c.expected) << Describe(actions);
        // Read after OnFrame, which may end the wait: with a wait for 2, the preset's own frame at
        // 3 leaves it true, while an undo to 1 makes it false without a run.
        EXPECT_EQ(follower.IsWaiting(), c.waitingAfter);
    }
}

TEST(FrameFollowerTest, TheWaitIsOneShot)
{
    FrameFollower follower;
    follower.Wait(4);
    // Position 4 matches the wait, so this frame runs the denoise and uses the wait up.
    EXPECT_TRUE(follower.OnFrame({ADJUST, "", true, UNDO, 4}).runAutoDenoise);
    // The same position again (an undo back to it later) runs nothing more.
    EXPECT_FALSE(follower.OnFrame({ADJUST, "", true, UNDO, 4}).runAutoDenoise);

    // A new wait can be set once the first is spent. The frame is the one that ran above, so only
    // Cancel can account for the missing run.
    follower.Wait(4);
    follower.Cancel();
    EXPECT_FALSE(follower.OnFrame({ADJUST, "", true, UNDO, 4}).runAutoDenoise) << "a cancelled wait";
    follower.Wait(-1);
    EXPECT_FALSE(follower.IsWaiting()) << "no position, no wait";
}

} // namespace
} // namespace Zantro::Varnel::VarnelDenoise::Test
