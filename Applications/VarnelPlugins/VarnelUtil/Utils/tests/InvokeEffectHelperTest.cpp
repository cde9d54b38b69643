/*
 * Checks reading, writing and looking up effect parameters by name on a wrapped settings object.
 * One group of tests uses the shape mask parameters, another a class that the engine's reflection
 * describes, and a third names that neither knows, which must throw. Each test wraps a settings
 * value, passes the wrapper to the helper and reads the result back through the same helper or
 * through GetSettings().
 */
#include <VarnelUtil/Utils/InvokeEffectHelper.h>

#include <EffectParams/SettingsEffectCustom.h>
#include <EffectParams/SettingsEffectTiltShift.h>
#include <EffectParams/SettingsEffectVignette.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/Reflection/IMetaClass.h>
#include <PictureCore/Reflection/IMetaClassContainer.h>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

boost::intrusive_ptr<PictureCore::IEffectSettings> Wrap(const Proc::SettingsBase& settings)
{
    return PictureCore::IEffectSettings::CreateEffectSettings(settings);
}

TEST(InvokeEffectHelperTest, TableKnowsTheShapeMaskParameters)
{
    struct Case
    {
        const char* name;
        const char* classId;
        bool exists;
    };
    // The lookup depends on both the name and the class: Threshold exists for tilt shift but not
    // for vignette. It is case-sensitive too, so "width" is unknown.
    const std::vector<Case> cases = {
        {"Threshold", "EFFECT_VIGNETTE", false}, {"Threshold", "EFFECT_TILT_SHIFT", true},
        {"Width", "EFFECT_BLUR_BOKEH", false},   {"Height", "EFFECT_VIGNETTE", true},
        {"width", "EFFECT_TILT_SHIFT", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InvokeEffectHelper::MethodExists(c.name, c.classId), c.exists) << c.name << " " << c.classId;
}

TEST(InvokeEffectHelperTest, WritingOneMaskFieldKeepsTheRest)
{
    Proc::SettingsEffectVignette vignette;
    auto settings = Wrap(vignette);
    // Read before the write, so the later check does not depend on a particular default width.
    const double width = InvokeEffectHelper::InvokeGet("Width", settings);

    InvokeEffectHelper::InvokeSet("Height", settings, 0.25);
    EXPECT_DOUBLE_EQ(InvokeEffectHelper::InvokeGet("Height", settings), 0.25);
    EXPECT_DOUBLE_EQ(InvokeEffectHelper::InvokeGet("Width", settings), width);
    Proc::SettingsEffectVignette expected = vignette;
    // The mask is edited as a local copy, so it has to be put back with SetAlpha before the
    // comparison.
    Proc::SettingsEffectShapeMask mask = expected.GetAlpha();
    mask.SetHeight(0.25);
    expected.SetAlpha(mask);
    EXPECT_TRUE(settings->GetSettings().IsEqualTo(expected)) << "every other field as it was";

    auto tiltShift = Wrap(Proc::SettingsEffectTiltShift());
    InvokeEffectHelper::InvokeSet("Threshold", tiltShift, -3.5);
    EXPECT_DOUBLE_EQ(InvokeEffectHelper::InvokeGet("Threshold", tiltShift), -3.5) << "stored as given";
}

TEST(InvokeEffectHelperTest, UnknownParametersThrowWithTheirName)
{
    // A class the engine's reflection does not describe.
    auto settings = Wrap(Proc::SettingsEffectCustom());
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"width", "Getwidth function is not registerd for effect EFFECT_CUSTOM\n"},
        {"", "Get function is not registerd for effect EFFECT_CUSTOM\n"},
    };
    for (const auto& [name, prefix] : cases) {
        try {
            InvokeEffectHelper::InvokeGet(name, settings);
            // Without this a call that returns normally would pass unnoticed.
            ADD_FAILURE() << "no throw for " << name;
        } catch (const std::invalid_argument& e) {
            // The name is placed right after "Get", so an empty name gives "Get function". Only
            // the prefix is compared; the text after the line break may vary.
            EXPECT_EQ(std::string(e.what()).substr(0, prefix.size()), prefix);
        }
    }
    EXPECT_THROW(InvokeEffectHelper::InvokeSet("Threshold", Wrap(Proc::SettingsEffectVignette()), 1),
                 std::invalid_argument);
}

TEST(InvokeEffectHelperTest, DescribedClassesGoThroughTheEngineReflection)
{
    Proc::SettingsEffectBlur blur;
    auto settings = Wrap(blur);
    const auto meta = PictureCore::GetReflectionContainer()->GetMetaClass(blur.GetClassId());
    // Fatal checks, because the lines below dereference meta and take the first member name.
    ASSERT_NE(meta, nullptr);
    ASSERT_FALSE(meta->GetMemberNames().empty());
    // Taking the name from the reflection keeps the test free of a fixed member, but the first
    // member must accept 3 and give it back as a number.
    const std::string member = meta->GetMemberNames().front();
    EXPECT_TRUE(InvokeEffectHelper::MethodExists(member, blur.GetClassId()));
    EXPECT_FALSE(InvokeEffectHelper::MethodExists("NoSuchMember", blur.GetClassId()));
    InvokeEffectHelper::InvokeSet(member, settings, 3);
    EXPECT_DOUBLE_EQ(InvokeEffectHelper::InvokeGet(member, settings), 3);
}

} // namespace
