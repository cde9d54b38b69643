/*
 * Drives a preset controller against a real engine with a photo open, and checks the outcome as
 * exact pixels, history steps and usage events. Small builders write the JSON of presets, sliders
 * and intensities, and Make runs the controller's setup calls in the order the tests rely on. The
 * expected picture comes from a second engine that applies a hand-built package, so a preset is
 * compared with what the engine itself gives. The lock emitter is a QObject declared in a source
 * file, which is why the moc output is included at the end.
 */
#include "PresetsTestSupport.h"

#include <VarnelPresetsUtil/IntensitySettings/BlendingSetting.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureUtilInt/SerializerString.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <Paramstore/SettingsEffectColorBalance.h>

#include <QObject>

namespace Zantro::Varnel::VarnelPresets::Test {

// Sends the drawer's lock state, as the window does.
class LockEmitter : public QObject
{
    Q_OBJECT
signals:
    void lock(bool locked);
};

namespace {

using PictureCore::EffectsSettings;
using PictureCore::IEffectSettings;
using PictureCore::IPictureCoreDrawer;

// The presets under test carry TOOL, and OTHER marks a step that some other tool put into the
// history. Two different names are needed because a preset treats a step of its own package
// differently from a foreign one.
const std::string TOOL = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DENOISE;
const std::string OTHER = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST;
const char* BLENDING = R"({"type": 1})";
// Maps intensity 0 to 100 one to one onto the Brightness parameter, so intensity 60 means
// Brightness 60.
std::string BrightnessIntensity()
{
    return R"({"type": 2, "sliderSetting": {"@class": ")" + Proc::SettingsEffectColorBalance::CLASS_ID +
           R"(", "begin": 0, "end": 100, "variables": [{"setting": "Brightness", "begin": 0, "end": 100}]}})";
}

// The display name is made to differ from the id, so a test can tell which of them was used:
// Entry("bright", 40) has the id "bright" and the name "Preset bright". The id goes into the JSON
// unescaped, so it must hold no quotes or backslashes.
std::string Entry(const std::string& id, int brightness, int contrast = 0)
{
    return R"({"name": "Preset )" + id + R"(", "id": ")" + id + R"(", "EFFECTS": [{"EFFECT": {"@class": ")" +
           Proc::SettingsEffectColorBalance::CLASS_ID + R"(", "Brightness": )" + std::to_string(brightness) +
           R"(, "Contrast": )" + std::to_string(contrast) + "}}]}";
}

// Builds the package that a preset's step should amount to. Presets with a blending intensity
// start at blend amount 1, while the slider intensity is compared with blend 0.
EffectsSettings Balance(int brightness, int contrast = 0, int blend = 0)
{
    EffectsSettings package(
        IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(brightness, contrast)));
    package.SetBlendAmount(blend);
    return package;
}

// Slider and parameter share the range -100 to 100, so the slider's value is the brightness itself
// and can be compared with the number given to Entry.
SliderSetting BrightnessSlider(bool strict = false)
{
    SliderSetting slider(strict);
    slider.Deserialize(PictureUtil::SerializerString::Create(
        R"({"@class": ")" + Proc::SettingsEffectColorBalance::CLASS_ID + R"(", "title": "Brightness", "begin": -100,
            "end": 100, "variables": [{"setting": "Brightness", "begin": -100, "end": 100}]})"));
    return slider;
}

// Points at an effect that Entry never writes, so this slider finds nothing to act on. The strict
// flag decides whether that is tolerated.
SliderSetting BlurSlider(bool strict)
{
    SliderSetting slider(strict);
    slider.Deserialize(PictureUtil::SerializerString::Create(std::string(
        R"({"@class": "EFFECT_BLUR", "begin": 0, "end": 10, "variables": [{"setting": "DevX", "end": 10}]})")));
    return slider;
}

class PresetControllerTest : public EngineTest
{
protected:
    // The entry is read before the sliders are set up, because they take their starting values
    // from its effects. A null intensity is handed on as a null serializer, which gives a preset
    // without intensity.
    boost::intrusive_ptr<TestPresetController> Make(const std::string& entry, const char* intensity = BLENDING,
                                                    const SliderSetting::List& sliders = {BrightnessSlider()})
    {
        boost::intrusive_ptr<TestPresetController> preset(new TestPresetController(TOOL));
        static_cast<IEffectPresetController&>(*preset).Deserialize(PictureUtil::SerializerString::Create(entry));
        preset->SetGroupInfo("Main", false);
        preset->InitDefaultSettings(sliders);
        preset->InitIntensity(intensity ? PictureUtil::SerializerString::Create(std::string(intensity)) : nullptr);
        preset->SetWorkspaceController(workspace);
        return preset;
    }

    EffectsSettings Latest() const { return core->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT); }
};

TEST_F(PresetControllerTest, AppliesAsOneNamedStepAndResetsToTheExactPhoto)
{
    // Taken before anything is applied, as the baseline that a reset must match pixel for pixel.
    const QImage photo = Current();
    const auto preset = Make(Entry("bright", 40));
    EXPECT_EQ(preset->GetIntensitySettingType(), IntensitySettingType::Blending);
    EXPECT_EQ(preset->GetSettings().at(0).Value(), 40) << "the slider reads the preset's brightness";

    // The second argument says whether the engine is to be called; with false only the preset's
    // mark changes.
    preset->SetApplied(true, true);
    EXPECT_EQ(core->GetHistoryCount(), 1);
    const EffectsSettings entry = Latest();
    EXPECT_EQ(entry.GetPackageName(), TOOL);
    EXPECT_EQ(entry.GetPresetName(), "bright") << "the id, not the display name";
    EXPECT_EQ(entry.GetResetIndex(), 0u);
    EXPECT_EQ(entry.GetBlendAmount(), 1) << "the intensity starts at its strongest";
    EXPECT_EQ(Current(), Expected(Balance(40, 0, 1)));
    EXPECT_NE(Current(), photo);

    preset->SetApplied(false, true);
    EXPECT_EQ(Current(), photo);
    EXPECT_EQ(workspace->statistics.events, (std::vector<std::string>{"click", "reset"}));
    // The last parameters belong to the reset event. They carry the group given to SetGroupInfo in
    // Make and the display name, whereas the history step carries the id.
    EXPECT_EQ(workspace->statistics.last.at(PictureCore::IStatisticsEventHandler::KEY_EFFECT_GROUP), "Main");
    EXPECT_EQ(workspace->statistics.last.at(PictureCore::IStatisticsEventHandler::KEY_EFFECT_NAME), "Preset bright");
}

TEST_F(PresetControllerTest, ResetIndicesFollowWhatIsOnTopOfTheHistory)
{
    const QImage photo = Current();
    const auto a = Make(Entry("a", 40));
    const auto b = Make(Entry("b", -30, 20));

    // A then B of one tool: B replaces A's look and resets to where A began.
    a->SetApplied(true, true);
    // Takes only the mark off A and leaves its look in the engine, so that B finds A's step on top
    // of the history.
    a->SetApplied(false, false);
    b->SetApplied(true, true);
    EXPECT_EQ(core->GetHistoryCount(), 2);
    EXPECT_EQ(Latest().GetResetIndex(), 0u);
    EXPECT_EQ(Current(), Expected(Balance(-30, 20, 1))) << "B alone, not B on A";
    b->SetApplied(false, true);
    EXPECT_EQ(Current(), photo);

    // Goes straight to the engine, past the presets, so none of them knows about this step.
    const auto applyForeign = [this] {
        EffectsSettings foreign = Balance(0, 50);
        foreign.SetPackageName(OTHER);
        core->ApplyEffectsSettings(foreign, {});
    };

    // A reset package on top keeps the stored index: the look goes back onto the photo.
    a->SetApplied(true, true);
    applyForeign();
    a->SetApplied(false, true);
    EXPECT_EQ(Latest().GetPackageName(), IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET);
    a->SetApplied(true, true);
    EXPECT_EQ(Latest().GetPackageName(), TOOL);
    EXPECT_EQ(Latest().GetResetIndex(), 0u);
    EXPECT_EQ(Current(), Expected(Balance(40, 0, 1)));

    // A foreign package on top: the next application starts from the current state.
    applyForeign();
    // Read before A is applied, since applying adds a step and moves the position on.
    const int foreignTop = core->GetHistoryPosition();
    a->SetApplied(true, true);
    EXPECT_EQ(Latest().GetResetIndex(), unsigned(foreignTop));
}

TEST_F(PresetControllerTest, DraggingTheIntensityPreviewsAndCommitsOneStepOnRelease)
{
    const QImage photo = Current();
    const auto preset = Make(Entry("bright", 40));
    preset->SetApplied(true, true);
    const int steps = core->GetHistoryCount();
    // Converts through BlendingSetting itself, with the ranges 1 to 255 and 1 to 100, so the
    // expected blend amount follows the same direction and rounding as the preset's.
    const auto blendOf = [&preset](int value) {
        BlendingSetting blend({1, 255}, {1, 100});
        blend.SetValue(value);
        return blend.ValueToCore();
    };

    preset->SetIntensity(50, true);
    EXPECT_TRUE(core->IsPainting());
    EXPECT_EQ(core->GetHistoryCount(), steps) << "a preview is no step yet";
    EXPECT_EQ(Current(), Expected(Balance(40, 0, blendOf(50))));
    preset->SetIntensity(30, true);
    // The same value twice in a row must neither end the preview nor change the picture.
    preset->SetIntensity(30, true);
    EXPECT_EQ(Current(), Expected(Balance(40, 0, blendOf(30))));
    preset->IntensityChangeEnd();
    EXPECT_FALSE(core->IsPainting());
    // Three preview calls end in a single step: the history goes from one step to two.
    EXPECT_EQ(core->GetHistoryCount(), steps + 1);
    EXPECT_EQ(Current(), Expected(Balance(40, 0, blendOf(30))));
    preset->IntensityChangeEnd();
    EXPECT_EQ(core->GetHistoryCount(), steps + 1) << "ending without a change does nothing";

    preset->SetIntensity(70, false);
    EXPECT_FALSE(core->IsPainting()) << "without apply the value is only stored";
    EXPECT_EQ(preset->GetIntensity(), 70);
    // The reset takes back both the first application and the step from the drag.
    preset->SetApplied(false, true);
    EXPECT_EQ(Current(), photo);
}

TEST_F(PresetControllerTest, ASliderIntensityPreviewsItsParameters)
{
    const auto preset = Make(Entry("bright", 40), BrightnessIntensity().c_str());
    // Unlike blending, a slider intensity does not start at its strongest: it reads the entry's
    // brightness, 40 on a scale of 0 to 100.
    EXPECT_EQ(preset->GetIntensity(), 40);
    preset->SetApplied(true, true);
    preset->SetIntensity(60, true);
    EXPECT_EQ(Current(), Expected(Balance(60)));
    preset->IntensityChangeEnd();
    EXPECT_EQ(Current(), Expected(Balance(60)));

    const auto none = Make(Entry("plain", 40), nullptr);
    // Applied first, so that the missing preview below comes from the missing intensity and not
    // from the preset being off.
    none->SetApplied(true, true);
    none->SetIntensity(10, true);
    EXPECT_FALSE(core->IsPainting()) << "a preset without intensity never paints";
}

TEST_F(PresetControllerTest, ALockedDrawerSkipsApplyingButThePresetIsMarked)
{
    LockEmitter emitter;
    // The lock reaches the preset through the connector by its id, with no direct link between the
    // two objects. The emitter is declared before the preset and so outlives it.
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::CORE_DRAWER_LOCK, &emitter,
                                            &LockEmitter::lock);
    const auto preset = Make(Entry("bright", 40));
    emit emitter.lock(true);
    preset->SetApplied(true, true);
    EXPECT_TRUE(preset->IsApplied());
    EXPECT_EQ(core->GetHistoryCount(), 0);
    EXPECT_EQ(workspace->statistics.events, std::vector<std::string>{"click"});
    emit emitter.lock(false);
    // The preset is still marked from the locked attempt, yet applying it again must reach the
    // engine.
    preset->SetApplied(true, true);
    EXPECT_EQ(core->GetHistoryCount(), 1);
}

TEST_F(PresetControllerTest, MarkingAloneNeverReachesTheEngine)
{
    const auto preset = Make(Entry("bright", 40));
    preset->SetApplied(true, false);
    // Taking the mark off with the engine allowed calls the reset even though nothing was applied,
    // hence one reset and no history step. The second call finds the preset already off and does
    // nothing.
    preset->SetApplied(false, true);
    preset->SetApplied(false, true);
    EXPECT_EQ(preset->applies, 0);
    EXPECT_EQ(preset->resets, 1);
    preset->SetApplied(false, true);
    EXPECT_EQ(preset->resets, 1) << "un-applying a preset that is not applied calls nothing";
    EXPECT_EQ(core->GetHistoryCount(), 0);

    // A committed preset taken off is not reported as a reset.
    preset->SetApplied(true, true);
    preset->SaveChanges();
    preset->SetApplied(false, true);
    // The "reset" comes from the marking part above, then "click" from applying and "apply" from
    // SaveChanges. Marking alone sent no event, and the last call added none.
    EXPECT_EQ(workspace->statistics.events, (std::vector<std::string>{"reset", "click", "apply"}));
}

TEST_F(PresetControllerTest, EntriesAndCopiesKeepTheirEffectsAndDefaults)
{
    const auto preset = Make(Entry("bright", 40));
    preset->SetIntensity(40, false);
    // A copy of the list: the preset keeps its own values until SetSettingsValues, which returns
    // true only when something changed.
    SliderSetting::List moved = preset->GetSettings();
    moved[0].SetValue(-50);
    EXPECT_TRUE(preset->SetSettingsValues(moved));
    EXPECT_FALSE(preset->SetSettingsValues(moved));

    std::string text;
    static_cast<const PictureUtil::ISerializableBase&>(*preset).Serialize(PictureUtil::SerializerString::Create(text));
    const auto back = Make(text, nullptr);
    // Make left the intensity out, so it is read here from the written entry's own "intensity"
    // child, which shows that the saved value of 40 survives.
    back->InitIntensity(PictureUtil::SerializerString::Create(text)->GetChild("intensity"));
    EXPECT_EQ(back->GetID(), "bright");
    EXPECT_EQ(back->GetName(), "Preset bright");
    EXPECT_EQ(back->GetSettings().at(0).Value(), 40) << "the default slider values are written";
    EXPECT_EQ(back->GetIntensitySettingType(), IntensitySettingType::Blending);
    EXPECT_EQ(back->GetIntensity(), 40);

    const boost::intrusive_ptr<TestPresetController> copy(new TestPresetController(*preset));
    // A copy gets a fresh id in braces: 36 characters of a UUID and the two braces make 38.
    EXPECT_EQ(copy->GetID().size(), 38u);
    EXPECT_EQ(copy->GetID().front(), '{');
    EXPECT_EQ(copy->GetName(), preset->GetName());
    EXPECT_EQ(copy->GetSettingsDefault().at(0).Value(), -50) << "the source's current sliders become the defaults";
    EXPECT_FALSE(copy->IsApplied());
    EXPECT_EQ(copy->GetIntensity(), 40);
    // Copying the object must not copy its reference count, or one of the two would be freed at
    // the wrong time.
    EXPECT_EQ(copy->GetRefCount(), 1u);
    EXPECT_EQ(preset->GetRefCount(), 1u);

    // The source's sliders stood at -50; going back to 40 shows that copying left its defaults
    // alone.
    EXPECT_TRUE(preset->ResetSettingsValues());
    EXPECT_EQ(preset->GetSettings().at(0).Value(), 40);
}

TEST_F(PresetControllerTest, EntriesNameTheirEffectsInPlaceOrUnderSettings)
{
    // With no id in the entry, the name serves as the id.
    const auto bare = Make(R"({"name": "Only a name", "settings": {"EFFECTS": [{"EFFECT": {"@class": ")" +
                           Proc::SettingsEffectColorBalance::CLASS_ID + R"(", "Brightness": 10}}]}})");
    EXPECT_EQ(bare->GetID(), "Only a name");
    EXPECT_EQ(bare->GetSettings().at(0).Value(), 10);
    const QImage thumbnail = bare->GetPreviewImage();
    EXPECT_EQ(thumbnail.size(), QSize(90, 60));

    EXPECT_THROW(Make(R"({"name": "x", "EFFECTS": [{"EFFECT": {"@class": "EFFECT_NOPE"}}]})"), std::invalid_argument);

    // A tool slider over an effect the preset lacks: left out, or an error when strict.
    const auto lenient = Make(Entry("b", 1), BLENDING, {BlurSlider(false), BrightnessSlider()});
    EXPECT_EQ(lenient->GetSettings().size(), 1u);
    EXPECT_THROW(Make(Entry("b", 1), BLENDING, {BlurSlider(true)}), std::invalid_argument);

    // Built without Make, so it has no workspace: saving throws, while the thumbnail is merely a
    // null image.
    const boost::intrusive_ptr<TestPresetController> closed(new TestPresetController(TOOL));
    EXPECT_THROW(closed->SaveChanges(), std::logic_error) << "no open image";
    EXPECT_TRUE(closed->GetPreviewImage().isNull());
}

} // namespace
} // namespace Zantro::Varnel::VarnelPresets::Test

#include "PresetControllerTest.moc"
