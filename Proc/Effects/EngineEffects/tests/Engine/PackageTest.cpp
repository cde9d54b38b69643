/*
 * Tests how the picture core records, replaces, resets and merges edits in its history, checking
 * the rendered pixels as well as the entry counts. The fixture opens a photo in a core, and a test
 * then drives that core through packages, painter strokes or transactions. Expected pixels usually
 * come from running the same effects on a chosen frame through ProcessFrame, which adds no history
 * entry, so a mismatch shows that an edit was rendered on the wrong base. The reset index ties
 * these parts together: it is the history position whose image a package renders on, and Tool
 * carries it from one package to the next.
 */
#include "TestSupport.h"

#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/IUndoTransactionManager.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/ResetSettings.h>
#include <PictureCore/SettingsPainterEffectsPackage.h>
#include <PictureCore/SettingsPainterOneInputEffect.h>

#include <EffectParams/SettingsEffectEmpty.h>
#include <EffectParams/SettingsEffectFaceDetection.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsResizer.h>

#include <cmath>
#include <stdexcept>

using namespace Zantro;
using namespace Zantro::PictureCore;
using namespace Zantro::PictureCore::Test;

namespace {

// Means that no reset index is held. FindResetPosition also returns it when there is no position
// to go back to.
const unsigned int NONE = EffectsSettings::RESET_INDEX_NONE;

// Only the first of the four colour balance values is set, so two of these effects differ in
// nothing but that value.
boost::intrusive_ptr<IEffectSettings> Brightness(int value)
{
    return IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(value, 0, 0, 0));
}

// A tool's preset applied and reset as the preset controller does: consecutive packages of the
// tool carry the reset index recorded with the first of them.
struct Tool
{
    std::string name;
    // History position under the first package of the current run. It is NONE before the first
    // Apply and again once the run is broken, and Reset may clear it too, because
    // FindResetPosition writes to its argument.
    unsigned int stored = NONE;

    void Apply(IPictureCore& core, const boost::intrusive_ptr<IEffectSettings>& effect)
    {
        // Index -1 asks for the top entry, while positive indexes count entries from 1 at the
        // bottom.
        const SettingsCore top = core.GetEffectsSettings(-1);
        // The index this package would get without any memory: that of the top entry if this tool
        // made it, otherwise the current position. With one adjust and one effects entry in the
        // history, the adjust tool gets 2 here.
        const unsigned int b = top.GetPackageName() == name ? top.GetResetIndex() : unsigned(core.GetHistoryPosition());
        const bool resetOnTop = top.GetPackageName() == IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET;
        // The remembered index is dropped in two cases: the history now lies below it, so its
        // state is no longer underneath, or another tool's package is on top. A reset entry on top
        // is exempt. With stored 0 and a reset as third entry, b is 3 and stored stays 0, so the
        // new package still renders on the opened image.
        if (b < stored || (!resetOnTop && top.GetPackageName() != name))
            stored = NONE;
        const unsigned int r = stored == NONE ? b : stored;
        EffectsSettings package(effect);
        package.SetPackageName(name);
        package.SetResetIndex(r);
        core.ApplyEffectsSettings(package, {});
        // Recorded only after the core took the package, so the next Apply or Reset starts from
        // the index really in use.
        stored = r;
    }

    // Asks the core where the stored index lies now and goes back there. Nothing happens when the
    // position is gone. Whether entries are removed or a reset entry is added on top is decided by
    // the core, depending on what lies above the position.
    void Reset(IPictureCore& core)
    {
        const unsigned int n = core.FindResetPosition(stored);
        if (n != NONE)
            core.Reset(ResetSettings(n));
    }
};

// The test framework builds a new fixture for each test, so history and files do not carry over
// from one test to the next.
class PackageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the tests can use core without
        // checking it.
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::exists(PHOTO)) << PHOTO;
        core = IPictureCore::Create(MakeInitializer(dir, PHOTO));
        // Pixels before any edit, the reference for a history undone or reset to its start.
        photo = MatOf(core->GetCurrentImage());
    }

    // The effect run on a frame directly, outside the history.
    cv::Mat Direct(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                   const std::vector<boost::intrusive_ptr<IEffectSettings>>& effects)
    {
        SettingsCore settings;
        settings.Effects() = effects;
        std::vector<ShapeInfo> shapes;
        std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{frame};
        // The result is left in the frames vector, so it is read from there and not from frame,
        // which keeps its own pixels.
        core->ProcessFrame(shapes, frames, settings, 0);
        return MatOf(frames.front());
    }

    cv::Mat Current() { return MatOf(core->GetCurrentImage()); }

    // Declared before core on purpose of order: members are destroyed in reverse, so the core is
    // released before its directory is removed.
    QTemporaryDir dir;
    boost::intrusive_ptr<IPictureCore> core;
    cv::Mat photo;
};

// The first Apply finds position 0 and stores 0. The second finds its own package on top, takes
// over index 0 and so renders 80 on the opened image instead of on the result of 40.
TEST_F(PackageTest, ConsecutivePackagesOfAToolReplaceEachOthersLook)
{
    Tool adjust{IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST};
    adjust.Apply(*core, Brightness(40));
    adjust.Apply(*core, Brightness(80));
    ASSERT_EQ(core->GetHistoryCount(), 2);
    EXPECT_EQ(core->GetEffectsSettings(1).GetResetIndex(), 0u);
    EXPECT_EQ(core->GetEffectsSettings(2).GetResetIndex(), 0u) << "B carries the index recorded with A";
    EXPECT_EQ(Differing(Current(), Direct(core->GetOriginalImage(), {Brightness(80)})), 0)
        << "B renders on the opened image: its value is absolute";
    // Replacing the look does not replace the entry: the package with 40 is still a step of its
    // own that undo returns to.
    core->Undo();
    EXPECT_EQ(Differing(Current(), Direct(core->GetOriginalImage(), {Brightness(40)})), 0);
    core->Redo();

    // Resetting B asks for the position of that same index.
    unsigned int index = adjust.stored;
    // The call takes its argument by reference and may set it to NONE, so a copy is passed and
    // adjust.stored stays intact for the Reset that follows.
    EXPECT_EQ(core->FindResetPosition(index), 0u);
    adjust.Reset(*core);
    EXPECT_EQ(core->GetHistoryCount(), 0) << "only the tool's own entries were above";
    EXPECT_EQ(Differing(Current(), photo), 0);
}

// Adjust stores 0, effects stores 1, and the second adjust finds effects on top at position 2. It
// drops its 0 and takes 2, so the effects edit stays visible under the new brightness.
TEST_F(PackageTest, AForeignPackageOnTopStartsANewLook)
{
    Tool adjust{IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST};
    Tool effects{IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_EFFECTS};
    adjust.Apply(*core, Brightness(40));
    effects.Apply(*core, IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(0, 30, 0, 0)));
    // A deep copy of the image at position 2, taken before the third package changes the current
    // image, because that package must render on exactly these pixels.
    const boost::intrusive_ptr<Proc::IDataVideo> foreign = core->GetCurrentImage()->Clone(Proc::IDataVideo::CLONE_DEEP);
    adjust.Apply(*core, Brightness(80));
    ASSERT_EQ(core->GetHistoryCount(), 3);
    EXPECT_EQ(core->GetEffectsSettings(3).GetResetIndex(), 2u) << "the stored index is dropped";
    EXPECT_EQ(Differing(Current(), Direct(foreign, {Brightness(80)})), 0);
}

// Adjust has index 0 but an effects entry lies above it. Cutting the history back to 0 would lose
// that entry, so the core appends a reset entry that shows the image of position 0.
TEST_F(PackageTest, AResetBelowOtherToolsEntriesKeepsThemUndoable)
{
    Tool adjust{IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST};
    Tool effects{IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_EFFECTS};
    adjust.Apply(*core, Brightness(40));
    effects.Apply(*core, IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(0, 30, 0, 0)));
    const cv::Mat edited = Current();

    adjust.Reset(*core);
    ASSERT_EQ(core->GetHistoryCount(), 3) << "both edits stay, below a reset entry";
    EXPECT_EQ(core->GetEffectsSettings(-1).GetPackageName(),
              IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET);
    EXPECT_EQ(Differing(Current(), photo), 0);
    core->Undo();
    EXPECT_EQ(Differing(Current(), edited), 0) << "the other tool's edit comes back with undo";
    // Puts the reset entry back on top, which the next Apply depends on: with the effects entry on
    // top it would drop the stored index and take 2.
    core->Redo();

    // A reset package on top keeps the stored index while the history is not below it.
    adjust.Apply(*core, Brightness(80));
    EXPECT_EQ(core->GetEffectsSettings(-1).GetResetIndex(), 0u);
    EXPECT_EQ(Differing(Current(), Direct(core->GetOriginalImage(), {Brightness(80)})), 0);

    // Reset All is still the plain return to the opened image.
    core->Reset(ResetSettings(ResetSettings::RESET_ALL));
    // Unlike the reset to index 0 above, this one removes the entries and leaves no reset entry
    // behind.
    EXPECT_EQ(core->GetHistoryCount(), 0);
}

TEST_F(PackageTest, SliderStrokesOfOnePackageAreAbsolute)
{
    const int MAX = IPictureCoreDrawerPainter::MAX_POS;
    auto painter = SettingsPainterOneInputEffectStub::Create();
    painter->SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST);
    // One complete slider stroke. The settings have to arrive between Paint and EndPaint, while
    // the stroke is open. All strokes share one painter, and each adds one history entry.
    const auto slide = [&](const boost::intrusive_ptr<IEffectSettings>& effect) {
        core->SetPainter(painter);
        core->Paint(MAX, MAX);
        core->UpdateSettings(EffectsSettings(effect), false);
        core->EndPaint(MAX, MAX, 0);
    };
    Proc::SettingsEffectBlur blurSettings(Proc::SettingsEffectBlur::ALGORITHM_GAUSSIAN);
    blurSettings.SetDevX(2.0);
    blurSettings.SetDevY(2.0);
    const auto blur = IEffectSettings::CreateEffectSettings(blurSettings);
    slide(Brightness(30));
    slide(blur);
    EXPECT_EQ(Differing(Current(), Direct(core->GetOriginalImage(), {Brightness(30), blur})), 0)
        << "the second slider keeps the first one's value";
    // The new value takes the place of 30 in the gathered list and keeps its position before the
    // blur. The expected list is therefore 10 then blur, not 30, blur, 10.
    slide(Brightness(10));
    EXPECT_EQ(Differing(Current(), Direct(core->GetOriginalImage(), {Brightness(10), blur})), 0)
        << "a slider's value replaces its own earlier one";
    // Three strokes give three undo steps, although each one renders on the opened image.
    EXPECT_EQ(core->GetHistoryCount(), 3);
    EXPECT_EQ(core->GetEffectsSettings(3).GetResetIndex(), 0u);

    // A tool that changed its package starts a new look on top.
    const boost::intrusive_ptr<Proc::IDataVideo> before = core->GetCurrentImage()->Clone(Proc::IDataVideo::CLONE_DEEP);
    // Makes the next stroke take the current image as its base instead of position 0. The 10 and
    // the blur already in the image stay, and the second 10 is added over them.
    painter->SetResetBasicFrameIndex(true);
    slide(Brightness(10));
    EXPECT_EQ(Differing(Current(), Direct(before, {Brightness(10)})), 0);
}

// A preset previewed as a pending entry, its intensity dragged and applied, as the effects tool
// does: the drags amend the preview, and once applied it is one step of its own.
TEST_F(PackageTest, DragsOverAPendingPreviewAmendItUntilItIsApplied)
{
    const int MAX = IPictureCoreDrawerPainter::MAX_POS;
    const std::string& effects = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_EFFECTS;
    // Adds an entry that is shown but still waits to be applied. Package and preset name are what
    // later strokes are matched against.
    const auto preview = [&](const std::string& preset) {
        EffectsSettings entry(Brightness(40));
        entry.SetPackageName(effects);
        entry.SetPresetName(preset);
        entry.SetWaitApply(true);
        core->ApplyEffectsSettings(entry, {});
    };
    // The default painter is created anew on every call, so successive drags use different painter
    // objects. That they still amend one entry shows that the names and the kind of painter count,
    // not the object.
    const auto drag = [&](const std::string& package, const std::string& preset, int value,
                          boost::intrusive_ptr<SettingsPainterEffectsPackage> painter =
                              SettingsPainterEffectsPackageOneInput::Create()) {
        painter->SetPackageName(package);
        painter->SetPresetName(preset);
        core->SetPainter(painter);
        core->BeginPaint(MAX, MAX);
        core->UpdateSettings(EffectsSettings(Brightness(value)), false);
        core->EndPaint(MAX, MAX, 0);
    };
    preview("Warm");
    drag(effects, "Warm", 80);
    drag(effects, "Warm", 60);
    ASSERT_EQ(core->GetHistoryCount(), 1) << "the drags amend the preview";
    EXPECT_TRUE(core->GetEffectsSettings(-1).IsWaitApply());
    // The amended entry still has the opened image as its base. The values 40, 80 and 60 therefore
    // do not add up, and only the last one is visible.
    EXPECT_EQ(core->GetEffectsSettings(-1).GetFrameIndex(), 0u);
    EXPECT_EQ(Differing(Current(), Direct(core->GetOriginalImage(), {Brightness(60)})), 0);

    // An empty effect serves as the confirmation: it clears the waiting flag of the pending entry
    // and leaves pixels and entry count to that entry.
    core->ApplyEffect(EffectSettingsImpl<Proc::SettingsEffectEmpty, EmptySettings>::Create(), {});
    EXPECT_EQ(core->GetHistoryCount(), 1) << "applying adds no step";
    EXPECT_FALSE(core->GetEffectsSettings(-1).IsWaitApply());
    const cv::Mat applied = Current();
    // Package and preset match as before, but the entry no longer waits, so it must not be
    // amended.
    drag(effects, "Warm", 20);
    EXPECT_EQ(core->GetHistoryCount(), 2) << "a drag after Apply is a step of its own";
    // The first undo takes back only the last drag. The second takes back the preview together
    // with the drags that amended it, in one step.
    core->Undo();
    EXPECT_EQ(Differing(Current(), applied), 0);
    core->Undo();
    EXPECT_EQ(Differing(Current(), photo), 0);

    // Over another package's or another preset's pending entry a run is a step of its own, and
    // so is a brush painter's run (the adjust tool's) over its own.
    const struct
    {
        std::string package;
        std::string preset;
        boost::intrusive_ptr<SettingsPainterEffectsPackage> painter;
    } others[] = {
        {effects, "Cold", SettingsPainterEffectsPackageOneInput::Create()},
        {IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST, "Warm",
         SettingsPainterEffectsPackageOneInput::Create()},
        {effects, "Warm", SettingsPainterOneInputEffectStub::Create()},
    };
    // Each case differs from the pending preview in one respect only: the preset, the package, or
    // the kind of painter. A count of 1 would mean that the core overlooked that difference.
    for (const auto& other : others) {
        SCOPED_TRACE(other.package + " " + other.preset + " " + other.painter->GetClassId());
        // Clears the two entries of the previous case, so the expected count of 2 is the preview
        // plus the drag.
        core->Reset(ResetSettings(ResetSettings::RESET_ALL));
        preview("Warm");
        drag(other.package, other.preset, 80, other.painter);
        EXPECT_EQ(core->GetHistoryCount(), 2);
    }
}

// The first package takes position 1, so the tool stores 1. Two undos bring the history to 0,
// below that index, and the lookup must both return NONE and clear the variable it was given.
TEST_F(PackageTest, AResetIndexWhoseStateIsGoneIsForgotten)
{
    Tool adjust{IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST};
    core->ApplyEffectsSettings(EffectsSettings(Brightness(10)), {});
    adjust.Apply(*core, Brightness(40));
    core->Undo();
    core->Undo();
    unsigned int index = adjust.stored;
    ASSERT_EQ(index, 1u);
    EXPECT_EQ(core->FindResetPosition(index), NONE);
    EXPECT_EQ(index, NONE);
    // Looking up an index that is already NONE is allowed and finds nothing.
    unsigned int none = NONE;
    EXPECT_EQ(core->FindResetPosition(none), NONE);
}

// The amount is the weight of the input out of 255: 0 gives the pure effect and 255 the untouched
// input.
TEST_F(PackageTest, TheBlendAmountMixesTheInputBack)
{
    const cv::Mat processed = Direct(core->GetOriginalImage(), {Brightness(90)});
    for (const int amount : {0, 128, 255}) {
        EffectsSettings package(Brightness(90));
        package.SetBlendAmount(amount);
        core->ApplyEffectsSettings(package, {});
        cv::Mat expected(photo.size(), photo.type());
        for (int i = 0; i < int(photo.total() * photo.elemSize()); ++i) {
            // For a processed byte of 200, an input byte of 100 and amount 128 this is 200 * 127 +
            // 100 * 128 = 38200, and divided by 255 it rounds to 150. Since 255 is odd, no
            // quotient ends in exactly one half, so the rounding direction of ties plays no part.
            const int v = processed.data[i] * (255 - amount) + photo.data[i] * amount;
            expected.data[i] = std::uint8_t(std::lround(v / 255.0));
        }
        EXPECT_EQ(Differing(Current(), expected), 0) << "amount " << amount;
        // Back to the opened image, otherwise the next amount would blend with the previous result
        // as its input.
        core->Undo();
    }
    EffectsSettings clamped;
    // A value above the maximum is cut to it instead of being refused.
    clamped.SetBlendAmount(400);
    EXPECT_EQ(clamped.GetBlendAmount(), EffectsSettings::BLEND_AMOUNT_MAX);
}

TEST_F(PackageTest, AnEffectWithAMaxSizeRunsScaledDownAndComesBack)
{
    Proc::SettingsEffectBlur settings(Proc::SettingsEffectBlur::ALGORITHM_GAUSSIAN);
    settings.SetDevX(3.0);
    settings.SetDevY(3.0);
    auto blur = IEffectSettings::CreateEffectSettings(settings);
    // The limits are set on the effect object and not on settings, so the same settings can still
    // build an unlimited blur for the comparison by hand.
    blur->GetHelperSetting().SetMaxWidth(150);
    blur->GetHelperSetting().SetMaxHeight(150);

    // Builds a resize to an exact size, so that the scaling the core does by itself can be written
    // out as separate effects.
    const auto resize = [](std::uint32_t width, std::uint32_t height, Proc::SettingsResizer::ResizeMethods method) {
        Proc::SettingsResizer resizer;
        resizer.SetResizeMode(Proc::SettingsResizer::RESIZE_TO_FRAME);
        resizer.SetCustomMode(Proc::SettingsResizer::CUSTOM_EXACT);
        resizer.SetOutputFrameInfo(Conf::FrameInfo(width, height, 1, 1));
        resizer.SetOddWidthAllowed(true);
        resizer.SetOddHeightAllowed(true);
        resizer.SetResizeMethod(method);
        return IEffectSettings::CreateEffectSettings(resizer);
    };
    // 600 x 400 fits 150 x 150 at 150 x 100.
    const cv::Mat byHand = Direct(core->GetOriginalImage(), {resize(150, 100, Proc::SettingsResizer::METHOD_AREA),
                                                             IEffectSettings::CreateEffectSettings(settings),
                                                             resize(600, 400, Proc::SettingsResizer::METHOD_BICUBIC)});
    // The width sets the scale: 150 / 600 is 0.25 and 150 / 400 is 0.375, and the smaller one
    // wins. The deviation of 3.0 is used as it is on the small frame, not scaled with it.
    const cv::Mat reduced = Direct(core->GetOriginalImage(), {blur});
    ASSERT_EQ(reduced.size(), photo.size());
    EXPECT_EQ(Differing(reduced, byHand), 0);

    // Followed: the next effect gets the reduced frame, and only after it the size comes back.
    blur->GetHelperSetting().SetApplyMode(HelperSetting::APPLY_MODE_FOLLOWED);
    const cv::Mat chained = Direct(core->GetOriginalImage(), {blur, Brightness(30)});
    // Brightness stands before the enlarging step here, so it works on 150 x 100 pixels. Enlarging
    // first could round differently and would not prove the order.
    const cv::Mat chainedByHand =
        Direct(core->GetOriginalImage(),
               {resize(150, 100, Proc::SettingsResizer::METHOD_AREA), IEffectSettings::CreateEffectSettings(settings),
                Brightness(30), resize(600, 400, Proc::SettingsResizer::METHOD_BICUBIC)});
    EXPECT_EQ(Differing(chained, chainedByHand), 0);

    // The helper setting travels with copies of the effect.
    EXPECT_EQ(blur->Clone()->GetHelperSetting(), blur->GetHelperSetting());
}

// The platform's face detector on a portrait: the faces it finds reach the caller's own settings.
TEST_F(PackageTest, ProcessFrameWritesWhatEffectsFoundIntoThePackage)
{
    QTemporaryDir portraitDir;
    ASSERT_TRUE(portraitDir.isValid());
    const auto portrait = IPictureCore::Create(MakeInitializer(portraitDir, SKIMAGE_DATA_DIR "/astronaut.png"));
    const cv::Mat before = MatOf(portrait->GetCurrentImage());
    // The caller keeps its own reference to the settings it puts into the package.
    const boost::intrusive_ptr<IEffectSettings> detection =
        IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFaceDetection());
    SettingsCore package;
    package.Effects().push_back(detection);
    std::vector<ShapeInfo> shapes;
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{portrait->GetCurrentImage()};
    // Holds on to the input frame, since the entry in frames may point to another frame after the
    // call.
    const boost::intrusive_ptr<Proc::IDataVideo> given = frames.front();
    portrait->ProcessFrame(shapes, frames, package, 0);

    // Read through the caller's own pointer, so the count can only be there if the core wrote to
    // this very object and not to a copy. The cast throws if the settings have another type, which
    // fails the test.
    const auto& found = dynamic_cast<const Proc::SettingsEffectFaceDetection&>(detection->GetSettings());
    EXPECT_EQ(found.GetFacesCount(), 1u);
    EXPECT_EQ(Differing(MatOf(given), before), 0) << "the frame given is never written";
    EXPECT_EQ(Differing(MatOf(portrait->GetCurrentImage()), before), 0) << "nor is the current image";
    EXPECT_EQ(portrait->GetHistoryCount(), 0);
}

TEST_F(PackageTest, ThreeStepsInATransactionAreOneEntry)
{
    {
        // The second argument asks for a commit when the guard closes. Until then the steps are
        // ordinary entries, and on closing they merge into one.
        RAII::UndoTransactionGuard guard(core->GetTransactionManager(), true);
        for (int value : {20, 40, 60})
            core->ApplyEffectsSettings(EffectsSettings(Brightness(value)), {});
        EXPECT_EQ(core->GetHistoryCount(), 3) << "the steps apply one by one";
    }
    ASSERT_EQ(core->GetHistoryCount(), 1);
    const cv::Mat done = Current();
    // The merged entry starts from the image before the first step, so a single undo passes all
    // three.
    EXPECT_EQ(core->GetEffectsSettings(1).GetFrameIndex(), 0u);
    core->Undo();
    EXPECT_EQ(Differing(Current(), photo), 0);
    core->Redo();
    EXPECT_EQ(Differing(Current(), done), 0);

    // Nested guards merge once, when the outermost closes.
    {
        RAII::UndoTransactionGuard outer(core->GetTransactionManager(), true);
        core->ApplyEffectsSettings(EffectsSettings(Brightness(10)), {});
        {
            RAII::UndoTransactionGuard inner(core->GetTransactionManager(), true);
            core->ApplyEffectsSettings(EffectsSettings(Brightness(10)), {});
        }
        // Closing the inner guard merges nothing yet: one earlier entry plus the two open steps
        // make 3. The outer guard then turns its two into one and leaves the earlier entry alone,
        // which gives 2.
        EXPECT_EQ(core->GetHistoryCount(), 3);
    }
    EXPECT_EQ(core->GetHistoryCount(), 2);
    EXPECT_FALSE(core->GetTransactionManager().IsInTransaction());
}

TEST_F(PackageTest, AGuardLeftByAnExceptionRollsBack)
{
    core->ApplyEffectsSettings(EffectsSettings(Brightness(20)), {});
    const cv::Mat before = Current();
    try {
        // The guard lives inside the try block, so unwinding destroys it before the handler runs
        // and the checks below see the history already rolled back. The exception overrides the
        // commit flag.
        RAII::UndoTransactionGuard guard(core->GetTransactionManager(), true);
        core->ApplyEffectsSettings(EffectsSettings(Brightness(40)), {});
        // Undoing inside the transaction and adding another step makes the rollback restore the
        // state at the start, not merely take back a number of steps.
        core->Undo();
        core->ApplyEffectsSettings(EffectsSettings(Brightness(60)), {});
        throw std::runtime_error("the tool failed half way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(core->GetHistoryCount(), 1);
    EXPECT_EQ(Differing(Current(), before), 0);
    EXPECT_FALSE(core->GetTransactionManager().IsInTransaction());

    // Without the commit flag the guard rolls back even without an exception.
    {
        RAII::UndoTransactionGuard guard(core->GetTransactionManager(), false);
        core->ApplyEffectsSettings(EffectsSettings(Brightness(40)), {});
    }
    EXPECT_EQ(core->GetHistoryCount(), 1);
    // Both guards have closed their transactions, and a commit with none open is an error.
    EXPECT_THROW(core->GetTransactionManager().CommitTransaction(), PictureCoreException);
}

TEST_F(PackageTest, EffectsAreCreatedByClassId)
{
    const auto blur = IEffectSettings::CreateEffectSettings(Proc::SettingsEffectBlur::CLASS_ID);
    ASSERT_TRUE(blur);
    EXPECT_EQ(blur->GetClassId(), Proc::SettingsEffectBlur::CLASS_ID);
    // An effect created from its id alone has the same settings as a default constructed one.
    EXPECT_TRUE(blur->GetSettings().IsEqualTo(Proc::SettingsEffectBlur()));
    try {
        // An unknown id must throw and name the id in the message. An exception of another type is
        // not caught here and fails the test as well.
        IEffectSettings::CreateEffectSettings(std::string("NO_SUCH_EFFECT"));
        ADD_FAILURE() << "an unknown class id was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("NO_SUCH_EFFECT"), std::string::npos) << error.what();
    }
}

// Collects the usage events the engine sends.
class Statistics final : public IStatisticsEventHandler
{
public:
    void TrackEventString(const std::string& name, const ParamListString& params) override
    {
        events.emplace_back(name, params);
    }
    // One-time events and cache resets are ignored, so events holds plain tracked events only, in
    // order of arrival.
    void TrackOnceEventString(const std::string&, const ParamListString&) override {}
    void ResetCache() override {}

    std::vector<std::pair<std::string, ParamListString>> events;
};

TEST_F(PackageTest, AnAppliedPackageSendsItsUsageEvent)
{
    // The core gets this handler as a plain pointer. Declared first, it is destroyed after the
    // core and stays valid for as long as the core can call it.
    Statistics statistics;
    IPictureCore::Initializer init = MakeInitializer(dir, PHOTO, "tracked");
    init.statisticsHandler = &statistics;
    auto tracked = IPictureCore::Create(init);
    EffectsSettings package(Brightness(20));
    StatisticSettings event(IStatisticsEventHandler::NAME_RETOUCH_APPLIED, {{"key", "value"}});
    // Adds to the parameters given in the constructor, and both must arrive in the one event that
    // the applied package sends.
    event.AddSetting(IStatisticsEventHandler::KEY_RETOUCH_NAME, "restore");
    package.SetStatisticSettings(event);
    tracked->ApplyEffectsSettings(package, {});
    ASSERT_EQ(statistics.events.size(), 1u);
    EXPECT_EQ(statistics.events[0].first, IStatisticsEventHandler::NAME_RETOUCH_APPLIED);
    EXPECT_EQ(statistics.events[0].second.at("key"), "value");
    EXPECT_EQ(statistics.events[0].second.at(IStatisticsEventHandler::KEY_RETOUCH_NAME), "restore");
}

} // namespace
