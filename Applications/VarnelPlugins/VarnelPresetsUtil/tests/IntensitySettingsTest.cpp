/*
 * Tests the three kinds of intensity setting apart from any model: a slider that maps whole
 * numbers onto effect parameters, a blend setting that maps a user range onto the blend amount,
 * and the empty one. Settings are built from JSON records or directly, then loaded from and saved
 * to small effect lists, and the resulting parameter values are compared. The last test covers the
 * factory that picks the kind from a record.
 */
#include <VarnelPresetsUtil/IntensitySettings/BlendingSetting.h>
#include <VarnelPresetsUtil/IntensitySettings/IntensitySettingEmpty.h>
#include <VarnelPresetsUtil/IntensitySettings/IntensitySettingsFactory.h>
#include <VarnelPresetsUtil/IntensitySettings/SliderSetting.h>

#include <VarnelUtil/Utils/InvokeEffectHelper.h>

#include <PictureCore/EffectsSettings.h>
#include <PictureUtilInt/SerializerString.h>

#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsEffectDenoiseChromaLuma.h>

#include <QVariant>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelPresets::Test {
namespace {

using PictureCore::EffectSettingsList;
using PictureCore::IEffectSettings;

const std::string DENOISE = Proc::SettingsEffectDenoiseChromaLuma::CLASS_ID;
const std::string BALANCE = Proc::SettingsEffectColorBalance::CLASS_ID;

// A slider as a tool defines one, read from its record.
SliderSetting ReadSlider(const std::string& json, bool strict = true)
{
    // Strictness is given at construction and is not part of the record that is read next.
    SliderSetting slider(strict);
    slider.Deserialize(PictureUtil::SerializerString::Create(json));
    return slider;
}

// The variables text is spliced in as it stands, so it may be empty or hold several objects
// separated by commas.
std::string SliderJson(double begin, double end, const std::string& variables)
{
    return R"({"@class": ")" + DENOISE + R"(", "title": "Luma", "begin": )" + std::to_string(begin) + R"(, "end": )" +
           std::to_string(end) + R"(, "variables": [)" + variables + "]}";
}

// A list of exactly one denoise effect, so anything aimed at another effect class finds no target.
EffectSettingsList Denoise(double luma, double chroma = 0.0)
{
    Proc::SettingsEffectDenoiseChromaLuma settings;
    settings.SetLumaStrength(luma);
    settings.SetChromaStrength(chroma);
    return {IEffectSettings::CreateEffectSettings(settings)};
}

double Luma(const EffectSettingsList& effects)
{
    // Reads the first effect, so the list must not be empty.
    return InvokeEffectHelper::InvokeGet("LumaStrength", effects.front());
}

TEST(SliderSetting, ReadsItsRecordAndMapsBothWays)
{
    // Each row loads a parameter and then saves another slider value. In the first, 1.0 is halfway
    // through 0 to 2 and loads as 50, and 25 saves as 0.5. In the last, 2.9 gives 1 + 1.9 * 19 /
    // 9, about 5.01, so 5; saving 6 gives 1 + 5 * 9 / 19, about 3.37.
    struct Case
    {
        double begin, end, varBegin, varEnd;
        double parameter; // loaded from
        int loaded;
        int saved; // saved as
        double written;
    } cases[] = {
        {0, 100, 0.0, 2.0, 1.0, 50, 25, 0.5},
        {0, 10, 0.0, 1.0, 0.25, 3, 3, 0.3},    // x = 2.5 rounds away from zero
        {-10, 0, 0.0, 1.0, 0.75, -3, -5, 0.5}, // x = -2.5
        {1, 20, 1.0, 10.0, 2.9, 5, 6, 1.0 + 5.0 * 9.0 / 19.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        SliderSetting slider =
            ReadSlider(SliderJson(c.begin, c.end,
                                  R"({"setting": "LumaStrength", "begin": )" + std::to_string(c.varBegin) +
                                      R"(, "end": )" + std::to_string(c.varEnd) + "}"));
        EXPECT_EQ(slider.EffectID(), DENOISE) << "the node's class id names the effect";
        ASSERT_EQ(slider.Variables().size(), 1u);
        EXPECT_EQ(slider.Variables()[0].effectId, DENOISE) << "a variable without effectID takes the slider's";
        EXPECT_TRUE(slider.LoadValue(Denoise(c.parameter)));
        EXPECT_EQ(slider.Value(), c.loaded);
        slider.SetValue(c.saved);
        // The list is const, but its effects are not: saving writes into them in place.
        const EffectSettingsList effects = Denoise(0.0);
        EXPECT_TRUE(slider.SaveValue(effects));
        EXPECT_NEAR(Luma(effects), c.written, 1e-9);
    }
}

// The record's limits are fractions while the slider's are whole numbers: -9.9 becomes -9, where
// rounding down would give -10.
TEST(SliderSetting, MinAndMaxTruncateTowardZero)
{
    EXPECT_EQ(ReadSlider(SliderJson(9.9, 20, "")).Min(), 9);
    EXPECT_EQ(ReadSlider(SliderJson(-9.9, 20, "")).Min(), -9);
    EXPECT_EQ(ReadSlider(SliderJson(0, 99.9, "")).Max(), 99);
}

TEST(SliderSetting, RefusesUnknownParametersAndEmptyRanges)
{
    // Some messages are only the tail of the full text, so the check looks for them inside it.
    struct Case
    {
        std::string json;
        std::string message;
    } cases[] = {
        {SliderJson(0, 10, R"({"setting": "LumaStrength", "end": 1}, {"setting": "Nope", "end": 1})"),
         "Slider Setting(effectID: " + DENOISE + ", parameter: Nope) is not valid!"},
        {SliderJson(5, 5, R"({"setting": "LumaStrength", "end": 1})"), "has an empty range!"},
        {SliderJson(100, 1, R"({"setting": "LumaStrength", "end": 1})"), "has a reversed range!"},
        {SliderJson(0, 1e12, R"({"setting": "LumaStrength", "end": 1})"), "has a range beyond a slider's!"},
        {SliderJson(-1e12, 0, R"({"setting": "LumaStrength", "end": 1})"), "has a range beyond a slider's!"},
        {SliderJson(0, 10, R"({"setting": "LumaStrength", "begin": 3, "end": 3})"),
         "Slider Setting(effectID: " + DENOISE + ", parameter: LumaStrength) has an empty range!"},
    };
    for (const Case& c : cases) {
        SliderSetting slider(true);
        try {
            slider.Deserialize(PictureUtil::SerializerString::Create(c.json));
            ADD_FAILURE() << c.json;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    // Variables read before the bad one stay; a later variable may hold a fixed value.
    SliderSetting partial(true);
    EXPECT_THROW(partial.Deserialize(PictureUtil::SerializerString::Create(
                     SliderJson(0, 10, R"({"setting": "LumaStrength", "end": 1}, {"setting": "Nope", "end": 1})"))),
                 std::invalid_argument);
    EXPECT_EQ(partial.Variables().size(), 1u);
    // The second variable begins and ends at 100, so it writes 100 for any slider position. The
    // first may not be fixed like this, as the 3 to 3 case above shows.
    const SliderSetting fixed = ReadSlider(SliderJson(
        0, 100, R"({"setting": "LumaStrength", "end": 100}, {"setting": "ChromaStrength", "begin": 100, "end": 100})"));
    const EffectSettingsList effects = Denoise(0.0, 5.0);
    fixed.SaveValue(effects);
    EXPECT_EQ(InvokeEffectHelper::InvokeGet("ChromaStrength", effects.front()), 100.0);
}

// A strict slider throws where a lenient one returns false; both cases use a slider with one
// variable whose effect is absent from the list.
TEST(SliderSetting, MissingEffectsAreErrorsOnlyWhenStrict)
{
    const std::string two = SliderJson(0, 10,
                                       R"({"setting": "LumaStrength", "end": 10}, {"effectID": ")" + BALANCE +
                                           R"(", "setting": "Brightness", "end": 10})");
    SliderSetting lenient = ReadSlider(two, false);
    lenient.SetValue(4);
    const EffectSettingsList effects = Denoise(0.0);
    EXPECT_FALSE(lenient.SaveValue(effects)) << "the last variable's effect is missing";
    // The variable names no begin and so starts at 0; slider value 4 of 0 to 10 then gives 4.0.
    EXPECT_EQ(Luma(effects), 4.0) << "the first variable is written all the same";
    EXPECT_FALSE(lenient.LoadValue(EffectSettingsList{})) << "the first effect is missing";
    // A failed load leaves the previous value in place.
    EXPECT_EQ(lenient.Value(), 4);

    const SliderSetting strict = ReadSlider(two, true);
    try {
        strict.SaveValue(effects);
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     ("Slider Setting(effectID: " + BALANCE + ", parameter: Brightness) can't be set for effects list!")
                         .c_str());
    }
    SliderSetting strictLoad = ReadSlider(two, true);
    EXPECT_THROW(strictLoad.LoadValue(EffectSettingsList{}), std::invalid_argument);
    EXPECT_EQ(strict.GetEffectIDs(), (std::set<std::string>{BALANCE, DENOISE}));
}

TEST(SliderSetting, ComesBackEqualFromItsOwnRecordAndInAVariant)
{
    SliderSetting slider = ReadSlider(SliderJson(1, 20, R"({"setting": "LumaStrength", "begin": 1, "end": 10})"));
    std::string text;
    // The serializer writes into the string it was created on, which is then read back by a new
    // one.
    PictureUtil::SerializerString::Create(text)->WriteObject(SliderSetting::CLASS_ID, slider);
    SliderSetting back(true);
    ASSERT_TRUE(PictureUtil::SerializerString::Create(text)->ReadObject(SliderSetting::CLASS_ID, back));
    EXPECT_EQ(back.EffectID(), DENOISE) << "the effect id travels although the node records the slider's id";
    EXPECT_EQ(back, slider);
    EXPECT_EQ(back.Title(), "Luma");

    SliderSetting retitled = ReadSlider(
        R"({"@class": ")" + DENOISE +
        R"(", "title": "Other", "begin": 1, "end": 20, "variables": [{"setting": "LumaStrength", "begin": 1, "end": 10}]})");
    EXPECT_EQ(retitled, slider) << "the title is not compared";
    // Once the titles are out of the comparison, the value alone has to make the two differ.
    retitled.SetValue(3);
    EXPECT_NE(retitled, slider);

    const QVariant variant = QVariant::fromValue(SliderSetting::List{slider, retitled});
    EXPECT_STREQ(variant.typeName(), "Zantro::Varnel::VarnelPresets::SliderSetting::List");
    EXPECT_EQ(variant.value<SliderSetting::List>().at(1).Value(), 3);
    // A lookup by name finds a type only under the exact name it was registered with, so this pins
    // the fully qualified spelling.
    EXPECT_EQ(QMetaType::type("Zantro::Varnel::VarnelPresets::TuneSettingType"), qMetaTypeId<TuneSettingType>());
    EXPECT_EQ(QMetaType::type("Zantro::Varnel::VarnelPresets::IntensitySettingType"),
              qMetaTypeId<IntensitySettingType>());
}

// The mapping runs backwards: user 1 is core 255 and user 100 is core 1.
TEST(BlendingSetting, MapsTheUserRangeOntoTheBlendAmountFalling)
{
    BlendingSetting blend({1, 255}, {1, 100});
    EXPECT_EQ(blend.Value(), 255) << "starts at the core range's end";
    EXPECT_EQ(blend.Max(), 100);
    // The starting value 255 lies above the user range, so it counts as 100 and gives core 1.
    EXPECT_EQ(blend.ValueToCore(), 1) << "the table clamps the out-of-range start";

    struct Case
    {
        int user, core;
    } cases[] = {{1, 255}, {100, 1}, {0, 255}, {150, 1}};
    for (const Case& c : cases) {
        blend.SetValue(c.user);
        EXPECT_EQ(blend.ValueToCore(), c.core) << c.user;
        PictureCore::EffectsSettings package;
        blend.SaveValue(package);
        EXPECT_EQ(package.GetBlendAmount(), c.core);
    }
    // The core side is clamped too: 300 counts as 255, which is user value 1.
    blend.SetValueFromCore(300);
    EXPECT_EQ(blend.Value(), 1);
    PictureCore::EffectsSettings package;
    package.SetBlendAmount(1);
    blend.LoadValue(package);
    EXPECT_EQ(blend.Value(), 100);

    std::string text;
    blend.SetValue(40);
    PictureUtil::SerializerString::Create(text)->WriteObject(BlendingSetting::CLASS_ID, blend);
    BlendingSetting back({1, 255}, {1, 100});
    PictureUtil::SerializerString::Create(text)->ReadObject(BlendingSetting::CLASS_ID, back);
    EXPECT_EQ(back.Value(), 40);
    EXPECT_EQ(back.ValueToCore(), blend.ValueToCore());
}

// A null serializer, an empty record and an unknown kind number all give the empty setting, never
// a null pointer.
TEST(IntensitySettingsFactory, BuildsTheKindTheRecordNames)
{
    struct Case
    {
        const char* json;
        IntensitySettingType type;
        int min, max, value;
    } cases[] = {
        {nullptr, IntensitySettingType::None, 0, 0, 0},
        {"{}", IntensitySettingType::None, 0, 0, 0},
        {R"({"type": 3})", IntensitySettingType::None, 0, 0, 0},
        {R"({"type": 1})", IntensitySettingType::Blending, 1, 100, 255},
        {R"({"type": 1, "blendSetting": {"value": 30}})", IntensitySettingType::Blending, 1, 100, 30},
        {R"({"type": 2, "sliderSetting": {"@class": "EFFECT_DENOISE_CHROMA_LUMA", "begin": -5, "end": 5,
             "variables": [{"setting": "LumaStrength", "end": 1}]}})",
         IntensitySettingType::Slider, -5, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json ? c.json : "null");
        const auto setting = IntensitySettingsFactory().Create(
            c.json ? PictureUtil::SerializerString::Create(std::string(c.json)) : nullptr);
        ASSERT_TRUE(setting);
        EXPECT_EQ(setting->GetType(), c.type);
        EXPECT_EQ(setting->Min(), c.min);
        EXPECT_EQ(setting->Max(), c.max);
        EXPECT_EQ(setting->Value(), c.value);
        EXPECT_EQ(setting->Clone()->GetType(), c.type);
    }
    const auto slider = IntensitySettingsFactory().Create(PictureUtil::SerializerString::Create(std::string(
        R"({"type": 2, "sliderSetting": {"@class": "EFFECT_DENOISE_CHROMA_LUMA", "begin": 0, "end": 5,
            "variables": [{"setting": "LumaStrength", "end": 1}]}})")));
    // The reference cast throws if the factory built another kind, which also fails the test.
    EXPECT_TRUE(dynamic_cast<const SliderSetting&>(*slider).IsStrict()) << "a preset's slider is strict";
}

} // namespace
} // namespace Zantro::Varnel::VarnelPresets::Test
