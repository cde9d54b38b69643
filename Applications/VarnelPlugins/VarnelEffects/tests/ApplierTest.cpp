/*
 * Drives EffectApplier against an engine with an open image and checks what previews, drags,
 * Commit and Reset leave in the history and on the picture. Glass builds a preset, the fixture's
 * Preview and Drag hand it to the applier, and the tests compare history count, newest entry,
 * applied id and rendered image. The last tests use the same fixture for the event tracker and the
 * thumbnail generator. DrawerLock declares a signal inside this source file, which is why the file
 * ends by including its own moc output.
 */
#include "ItemsTestSupport.h"
#include "PresetsTestSupport.h"

#include <VarnelEffects/ModelEffectPreset/EffectApplier.h>
#include <VarnelEffects/ModelEffectPreset/EffectEventTracker.h>
#include <VarnelEffects/ModelEffectPreset/Item/ItemModelEffectPreset.h>
#include <VarnelEffects/ModelEffectPreset/PreviewGenerator.h>
#include <VarnelPresetsUtil/IntensitySettings/IIntensitySetting.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <EffectParams/SettingsEffectTexture.h>
#include <Paramstore/SettingsEffectColorFilter.h>
#include <PictureCore/EffectsSettings.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsCore.h>
#include <TestSupport/CancelledProgress.h>
#include <TestSupport/LogCapture.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QPixmap>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelEffects::Test {

// Sends the drawer's lock state, as the window does.
class DrawerLock : public QObject
{
    Q_OBJECT
signals:
    void lock(bool locked);
};

namespace {

using PictureCore::IPictureCoreDrawer;
using VarnelPresets::Test::EngineTest;

// The tests tell the effects tool's own history entries from those of other tools by this package
// name.
const std::string& PACKAGE = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_EFFECTS;

// Builds a preset with a single colour filter, whose name also serves as its id. With slider set,
// the intensity maps 0 to 100 onto the filter's Density; otherwise it is a blending setting from 0
// to 127 that starts at 0.
std::unique_ptr<ItemModelEffectPreset> Glass(const std::string& name, int density, bool slider)
{
    const std::string intensity =
        slider ? R"({"type": 2, "sliderSetting": )" +
                     Stored("", R"("begin": 0, "end": 100, "variables": [{"effectID": "$$EffectColorFilter$$",
                                   "setting": "Density", "begin": 0.0, "end": 100.0}])") +
                     "}"
               : R"({"type": 1, "blendSetting": )" + Stored("", R"("begin": 0, "end": 127, "value": 0)") + "}";
    // The colour is a packed ARGB number: 4286222560 is 0xFF7A90E0, an opaque blue.
    return std::make_unique<ItemModelEffectPreset>(
        Node(R"({"name": ")" + name + R"(", "settings": )" +
             Effects(Effect("$$EffectColorFilter$$", R"("Color": 4286222560, "Density": )" + std::to_string(density))) +
             "}"),
        Node(intensity));
}

class Applier : public EngineTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, as the applier is then given the workspace that goes
        // with the opened image.
        EngineTest::SetUp();
        applier.SetWorkspaceController(workspace);
    }

    // The settings at the current history position, which after an undo is not the last entry
    // made.
    PictureCore::SettingsCore Newest() const { return core->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT); }
    void Preview(ItemModelEffectPreset& item)
    {
        applier.Apply(item.GetEffectsConst(), *item.GetIntensitySetting(), item.GetId());
    }
    // One step of an intensity drag: the item takes the value first, then its effects and setting
    // go to the applier. A drag is a row of these calls closed by IntensityChangeEnd.
    void Drag(ItemModelEffectPreset& item, int value)
    {
        item.SetIntensity(value);
        applier.SetIntensity(item.GetEffects(), *item.GetIntensitySetting(), item.GetId());
    }

    EffectApplier applier;
};

TEST_F(Applier, ASecondPreviewTakesThePlaceOfTheFirst)
{
    const auto first = Glass("Blue", 40, true);
    const auto second = Glass("Deep blue", 90, true);
    Preview(*first);
    ASSERT_EQ(core->GetHistoryCount(), 1);
    // The wait flag marks an entry as a preview that has not been committed yet.
    EXPECT_TRUE(Newest().IsWaitApply());
    const QImage once = Current();

    Preview(*second);
    EXPECT_EQ(core->GetHistoryCount(), 1) << "one pending entry of the tool";
    EXPECT_EQ(Newest().GetPackageName(), PACKAGE);
    EXPECT_EQ(Newest().GetPresetName(), "Deep blue");
    EXPECT_EQ(applier.GetAppliedPresetId(), "Deep blue");
    // The two presets differ only in density, 40 against 90, so a changed picture proves that the
    // second one was really rendered.
    EXPECT_NE(Current(), once);

    // On top of another tool's entry a preview starts a new one.
    Proc::SettingsEffectColorFilter red;
    red.SetColor(Color(200, 10, 10, 255));
    red.SetDensity(50);
    PictureCore::EffectsSettings other(PictureCore::IEffectSettings::CreateEffectSettings(red));
    // The other package name makes this entry foreign to the tool, so the next preview may not
    // replace it although it is the newest.
    other.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST);
    core->ApplyEffectsSettings(other, {});
    Preview(*first);
    // The history now holds the pending Deep blue, the red filter and the new Blue.
    EXPECT_EQ(core->GetHistoryCount(), 3);

    // A position forced by the panel wins over both.
    applier.SetPackagePosition(0);
    Preview(*second);
    // Position 0 lies before the first entry, so all three earlier entries give way to the single
    // new one.
    EXPECT_EQ(core->GetHistoryCount(), 1);
    EXPECT_EQ(Newest().GetPresetName(), "Deep blue");
}

TEST_F(Applier, CommitKeepsThePreviewAndResetTakesItOut)
{
    const QImage original = Current();
    const auto item = Glass("Blue", 60, false);
    Preview(*item);
    const QImage previewed = Current();
    applier.Commit();
    // The applied id stands for a pending preview, so Commit empties it while picture and entry
    // stay.
    EXPECT_TRUE(applier.GetAppliedPresetId().empty());
    EXPECT_EQ(Current(), previewed);
    EXPECT_EQ(core->GetHistoryCount(), 1);
    EXPECT_FALSE(Newest().IsWaitApply());

    // The next preview goes on top of the applied one and never replaces it.
    Preview(*item);
    // The same preset is previewed again, but its first entry no longer waits, so it counts as a
    // finished step to build on.
    EXPECT_EQ(core->GetHistoryCount(), 2);
    EXPECT_NE(Current(), previewed);
    applier.Reset();
    EXPECT_TRUE(applier.GetAppliedPresetId().empty());
    EXPECT_EQ(Current(), previewed) << "the applied preset stays";
    // Reset took out just the second preview; this undo goes one step further and removes the
    // committed preset.
    core->Undo();
    EXPECT_EQ(Current(), original);
    core->Redo();

    // Without an entry of the tool nothing is undone.
    const int position = core->GetHistoryPosition();
    const int count = core->GetHistoryCount();
    // The newest entry is the committed one again, so no preview is pending. Reset must then clear
    // the leftover id and leave position and count alone.
    applier.SetAppliedPresetId("stale");
    applier.Reset();
    EXPECT_EQ(core->GetHistoryPosition(), position);
    EXPECT_EQ(core->GetHistoryCount(), count);
    EXPECT_TRUE(applier.GetAppliedPresetId().empty());
}

// Whatever the drags in between, a preview and its Apply are one undo step.
TEST_F(Applier, APreviewDraggedAndAppliedIsOneStep)
{
    for (const bool slider : {true, false}) {
        SCOPED_TRACE(slider ? "slider" : "blend");
        // Each kind of intensity starts with a fresh engine, so the counts below begin at zero.
        // The applier is kept and has to move over to the new workspace.
        core = Open();
        workspace = std::make_shared<VarnelPresets::Test::EngineWorkspace>(core);
        applier.SetWorkspaceController(workspace);
        const QImage original = Current();
        const auto item = Glass("Blue", 40, slider);
        Preview(*item);
        const QImage previewed = Current();
        // Two separate drags hit the same pending preview: the first passes 70 and 80, the second
        // 70, 80 and 90. Neither may add an entry or end the waiting state.
        for (const int drags : {2, 3}) {
            for (int i = 0; i < drags; ++i)
                Drag(*item, 70 + 10 * i);
            applier.IntensityChangeEnd();
            EXPECT_EQ(core->GetHistoryCount(), 1) << "the drag amends the pending preview";
            EXPECT_TRUE(Newest().IsWaitApply());
            EXPECT_EQ(Newest().GetPresetName(), "Blue");
        }
        // Taken after the last drag ended, so it shows the intensity of 90; Commit must not alter
        // this picture.
        const QImage dragged = Current();
        EXPECT_NE(dragged, previewed);
        applier.Commit();
        EXPECT_EQ(core->GetHistoryCount(), 1);
        EXPECT_EQ(Current(), dragged);
        core->Undo();
        EXPECT_EQ(Current(), original) << "one undo step takes the preset out";
        core->Redo();
        EXPECT_EQ(Current(), dragged);
    }
}

TEST_F(Applier, ADragIsOnePaintingRunThatNeverChangesACommittedEntry)
{
    for (const bool slider : {true, false}) {
        SCOPED_TRACE(slider ? "slider" : "blend");
        core = Open();
        workspace = std::make_shared<VarnelPresets::Test::EngineWorkspace>(core);
        applier.SetWorkspaceController(workspace);
        const auto item = Glass("Blue", 40, slider);
        Preview(*item);
        applier.Commit();
        const QImage committed = Current();
        // Taken before the drags, to be compared with the same history entry afterwards. Entries
        // count from 1, as position 0 is the untouched image.
        auto committedEntry = core->GetEffectsSettings(1);

        applier.IntensityChangeEnd();
        EXPECT_EQ(core->GetHistoryCount(), 1) << "an end without a drag does nothing";

        // While the drag runs the engine is painting and the history does not grow; the steps
        // become one entry only when IntensityChangeEnd closes the run.
        for (const int value : {50, 60, 70, 80, 90}) {
            Drag(*item, value);
            EXPECT_TRUE(core->IsPainting());
            EXPECT_EQ(core->GetHistoryCount(), 1);
        }
        EXPECT_NE(Current(), committed) << "the run shows the new intensity";
        applier.IntensityChangeEnd();
        EXPECT_FALSE(core->IsPainting());
        // The committed entry may not be amended, so here the drag ends as an entry of its own,
        // unlike a drag on a pending preview.
        EXPECT_EQ(core->GetHistoryCount(), 2) << "the drag is one step";
        EXPECT_EQ(core->GetEffectsSettings(2).GetPresetName(), "Blue");
        // The slider runs from 0 to 100 and so does Density, so the last value of 90 must be found
        // in the preset as a density of 90.
        if (slider) {
            EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectColorFilter&>(item->GetEffects().at(0)->GetSettings())
                          .GetDensity(),
                      90)
                << "the preset keeps the slider's value";
        }

        // The drag wrote into the preset's objects; the committed entry holds copies.
        auto stored = core->GetEffectsSettings(1);
        EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectColorFilter&>(stored.Effects().at(0)->GetSettings()),
                  dynamic_cast<const Proc::SettingsEffectColorFilter&>(committedEntry.Effects().at(0)->GetSettings()));
        core->Undo();
        EXPECT_EQ(Current(), committed);
        // Going forward and back once more shows that replaying the drag's entry leaves the
        // committed one below it unchanged.
        core->Redo();
        core->Undo();
        EXPECT_EQ(Current(), committed);
    }
}

TEST_F(Applier, ALockedDrawerBlocksPreviewsOnly)
{
    DrawerLock emitter;
    // The lock state reaches the applier through the connector under this id; the test makes no
    // call on the applier for it.
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::CORE_DRAWER_LOCK, &emitter,
                                            &DrawerLock::lock);
    const auto item = Glass("Blue", 40, true);
    Preview(*item);
    emit emitter.lock(true);
    const auto other = Glass("Green", 80, true);
    Preview(*other);
    // The refused preview leaves both the history entry and the applied id with Blue, so the two
    // still agree.
    EXPECT_EQ(Newest().GetPresetName(), "Blue");
    EXPECT_EQ(applier.GetAppliedPresetId(), "Blue");

    const QImage previewed = Current();
    // The drag belongs to the preview that was pending before the lock, and it still amends that
    // entry rather than adding one.
    Drag(*item, 70);
    applier.IntensityChangeEnd();
    EXPECT_NE(Current(), previewed) << "a drag still runs";
    EXPECT_EQ(core->GetHistoryCount(), 1);
    applier.Reset();
    EXPECT_EQ(core->GetHistoryPosition(), 0) << "a reset still takes the preview out";
    emit emitter.lock(false);
    Preview(*other);
    EXPECT_EQ(Newest().GetPresetName(), "Green");
}

using Zantro::Testing::CancelledProgress;

TEST_F(Applier, ACancelledPreviewLeavesThePhotoAndTheListAsTheyWereAndTellsNothing)
{
    const boost::intrusive_ptr<CancelledProgress> progress(new CancelledProgress);
    workspace->SetProgressController(progress);
    const QImage before = Current();
    // The preset uses an effect that reports progress; a cancel can only take hold in an effect
    // that does so, which the check on the steps confirms.
    const auto dramatic = std::make_unique<ItemModelEffectPreset>(
        Node(R"({"name": "Dramatic", "settings": )" + Effects(Effect("EFFECT_DETAILS_EX", R"("Strength": 70)")) + "}"),
        Node(R"({"type": 1, "blendSetting": )" + Stored("", R"("begin": 0, "end": 127, "value": 80)") + "}"));
    // An id set beforehand shows whether a cancelled Apply overwrites it.
    applier.SetAppliedPresetId("earlier");
    // A cancel is an expected outcome: Apply returns false for it and does not throw.
    EXPECT_FALSE(applier.Apply(dramatic->GetEffectsConst(), *dramatic->GetIntensitySetting(), dramatic->GetId()));
    EXPECT_GT(progress->steps, 0) << "the effect reports its steps, so the display offers Cancel";
    EXPECT_EQ(core->GetHistoryPosition(), 0);
    EXPECT_NE(Newest().GetPackageName(), PACKAGE);
    EXPECT_EQ(Current(), before);
    EXPECT_EQ(applier.GetAppliedPresetId(), "earlier");
    workspace->SetProgressController(nullptr);
}

TEST_F(Applier, WithoutAnImageTheEngineCallsFailAndChangeNothing)
{
    EffectApplier alone;
    const auto item = Glass("Blue", 40, true);
    alone.SetAppliedPresetId("kept");
    // Without a workspace there is no engine to call, which counts as a programming error. The
    // exception must come before the applied id is touched, as the check for the kept id shows.
    EXPECT_THROW(alone.Apply(item->GetEffectsConst(), *item->GetIntensitySetting(), "Blue"), std::logic_error);
    EXPECT_THROW(alone.Commit(), std::logic_error);
    EXPECT_THROW(alone.Reset(), std::logic_error);
    EXPECT_EQ(alone.GetAppliedPresetId(), "kept");
    EXPECT_NO_THROW(alone.IntensityChangeEnd()) << "nothing to end";
}

TEST_F(Applier, TheTrackerSendsNamedEventsOfAnOpenImage)
{
    EffectEventTracker tracker;
    // Of the three calls only the last one arrives: this one has no workspace yet, and the second
    // has an empty name.
    tracker.TrackEvent("EVENT", {{"k", "v"}});
    tracker.SetWorkspaceController(workspace);
    tracker.TrackEvent("", {{"k", "v"}});
    EXPECT_TRUE(workspace->statistics.events.empty());
    tracker.TrackEvent("EVENT", {{"k", "v"}});
    EXPECT_EQ(workspace->statistics.events, std::vector<std::string>{"EVENT"});
    EXPECT_EQ(workspace->statistics.last, (PictureCore::ParamListString{{"k", "v"}}));
}

TEST_F(Applier, ThumbnailsShowTheImageBelowTheToolsPendingEntry)
{
    PreviewGenerator generator;
    const auto item = Glass("Blue", 60, true);
    EXPECT_EQ(generator.GetPreviewSize(), QSize(210, 140));
    const QImage placeholder = generator.GetPreview(item->GetPreviewSettings(), item->GetPreviewParams()).toImage();
    EXPECT_EQ(placeholder.size(), QSize(210, 140)) << "the placeholder without an image";

    generator.SetWorkspaceController(workspace);
    const QImage thumbnail = generator.GetPreview(item->GetPreviewSettings(), item->GetPreviewParams()).toImage();
    ASSERT_EQ(thumbnail.size(), QSize(210, 140));
    EXPECT_NE(thumbnail, placeholder);
    Preview(*item);
    // The glass is already on the picture. A thumbnail rendered on top of it would show the filter
    // twice and come out different from the one taken before.
    EXPECT_EQ(generator.GetPreview(item->GetPreviewSettings(), item->GetPreviewParams()).toImage(), thumbnail)
        << "the pending preview is not rendered twice";

    // Another tool's entry on top is part of what the thumbnail shows.
    applier.Commit();
    Proc::SettingsEffectColorFilter red;
    red.SetColor(Color(200, 10, 10, 255));
    red.SetDensity(50);
    PictureCore::EffectsSettings other(PictureCore::IEffectSettings::CreateEffectSettings(red));
    other.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST);
    core->ApplyEffectsSettings(other, {});
    EXPECT_NE(generator.GetPreview(item->GetPreviewSettings(), item->GetPreviewParams()).toImage(), thumbnail);
}

TEST_F(Applier, AThumbnailTheEngineCannotRenderIsThePlaceholder)
{
    PreviewGenerator generator;
    const QImage placeholder = QPixmap(PreviewGenerator::PLACEHOLDER).toImage();
    // Two null images compare equal, so the check below would prove nothing if the placeholder
    // failed to load.
    ASSERT_FALSE(placeholder.isNull());
    generator.SetWorkspaceController(workspace);
    Testing::LogCapture log;
    PictureCore::EffectsSettings broken(PictureCore::IEffectSettings::CreateEffectSettings("EFFECT_TEXTURE"));
    dynamic_cast<Proc::SettingsEffectTexture&>(broken.Effects().at(0)->GetSettings()).SetAlpha(50.0);
    // The texture effect is given a texture name that does not exist, so rendering has to fail.
    Proc::SettingsEffectVideoGenerator missing(Proc::SettingsEffectVideoGenerator::Textures, "NoSuchTexture");
    dynamic_cast<Proc::SettingsEffectTexture&>(broken.Effects().at(0)->GetSettings()).SetTexture(missing);
    EXPECT_EQ(generator.GetPreview(broken, PictureCore::PreviewParams()).toImage(), placeholder);
    // The failure shows as a warning in the log and as the placeholder in the list; it does not
    // reach the caller as an exception.
    EXPECT_FALSE(log.Lines(google::GLOG_WARNING).empty());
}

} // namespace
} // namespace Zantro::Varnel::VarnelEffects::Test

#include "ApplierTest.moc"
