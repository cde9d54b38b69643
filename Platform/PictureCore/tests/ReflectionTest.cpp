/*
 * Checks access to effect parameters by name, where a class id leads to a meta class that reads
 * and writes the members of a settings object as doubles. The tests cover plain sliders, lookups
 * that must fail, and the conversion of whole numbers, flags and enumerations. The last one copies
 * complete objects member by member, which works only for classes whose description covers their
 * whole value.
 */
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/Reflection/IMetaClass.h>
#include <PictureCore/Reflection/IMetaClassContainer.h>

#include <EffectParams/SettingsEffectBlackWhite.h>
#include <EffectParams/SettingsEffectBlurAdaptive.h>
#include <EffectParams/SettingsEffectEyeExtending.h>
#include <EffectParams/SettingsEffectPixelate.h>
#include <EffectParams/SettingsEffectTexture.h>
#include <EffectParams/SettingsEffectTiltShift.h>
#include <EffectParams/SettingsEffectVignette.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <Paramstore/SettingsEffectPosterize.h>
#include <Paramstore/SettingsEffectTranspose.h>
#include <Paramstore/SettingsResizer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <typeinfo>

using namespace Zantro;
using namespace Zantro::PictureCore;
using Reflection::IMetaClass;

namespace {

// Gives an empty pointer for a class without a description, so a test checks the result before use
// wherever that is in question.
std::shared_ptr<const IMetaClass> MetaClassOf(const std::string& classId)
{
    return GetReflectionContainer()->GetMetaClass(classId);
}

TEST(ReflectionTest, SliderParametersResolveByName)
{
    struct Case
    {
        boost::intrusive_ptr<IEffectSettings> effect;
        const char* name;
    };
    const Case cases[] = {
        {IEffectSettings::CreateEffectSettings(Proc::SettingsEffectPixelate()), "Strength"},
        {IEffectSettings::CreateEffectSettings(Proc::SettingsEffectEyeExtending()), "Strength"},
        {IEffectSettings::CreateEffectSettings(Proc::SettingsEffectBlurAdaptive()), "Radius"},
        {IEffectSettings::CreateEffectSettings(Proc::SettingsEffectBlurAdaptive()), "Sigma"},
        {IEffectSettings::CreateEffectSettings(Proc::SettingsEffectBlackWhite()), "Threshold"},
        {IEffectSettings::CreateEffectSettings(Proc::SettingsEffectTexture()), "Alpha"},
        {IEffectSettings::CreateEffectSettings(Proc::SettingsEffectBlur()), "DevX"},
    };
    for (const Case& c : cases) {
        const auto metaClass = MetaClassOf(c.effect->GetClassId());
        ASSERT_TRUE(metaClass) << c.effect->GetClassId();
        EXPECT_EQ(metaClass->GetMemberKind(c.name), Reflection::MEMBER_KIND_DOUBLE) << c.name;
        // 12.25 has an exact binary form, so the value read back can be compared even if a member
        // stores it with less precision than a double.
        metaClass->SetDouble(c.effect->GetSettings(), c.name, 12.25);
        EXPECT_DOUBLE_EQ(metaClass->GetDouble(c.effect->GetSettings(), c.name), 12.25) << c.name;
    }
    // Reading back by name would also succeed if both directions used the same wrong field, so
    // here the class's own getter confirms the target.
    Proc::SettingsEffectPixelate pixelate;
    MetaClassOf(pixelate.GetClassId())->SetDouble(pixelate, "Strength", 7.5);
    EXPECT_DOUBLE_EQ(pixelate.GetStrength(), 7.5);
}

TEST(ReflectionTest, UndescribedClassesAndMembersAreNotFound)
{
    // The masks of these two are the framework's table's, so the engine leaves them out.
    EXPECT_FALSE(MetaClassOf(Proc::SettingsEffectTiltShift::CLASS_ID));
    EXPECT_FALSE(MetaClassOf(Proc::SettingsEffectVignette::CLASS_ID));
    EXPECT_FALSE(MetaClassOf("NO_SUCH_EFFECT"));

    const auto pixelate = MetaClassOf(Proc::SettingsEffectPixelate::CLASS_ID);
    // Names are case-sensitive: "Strength" exists, "strength" doesn't. Asking for the kind reports
    // that quietly, while reading the value throws.
    EXPECT_EQ(pixelate->GetMemberKind("strength"), Reflection::MEMBER_KIND_NONE);
    EXPECT_EQ(pixelate->GetMemberKind(""), Reflection::MEMBER_KIND_NONE);
    Proc::SettingsEffectPixelate settings;
    EXPECT_THROW(pixelate->GetDouble(settings, "strength"), std::invalid_argument);
    Proc::SettingsEffectFlip flip;
    // The name is right but the object is of another class. The type must be checked before the
    // write, or a flip would be written to as if it were a pixelate.
    EXPECT_THROW(pixelate->SetDouble(flip, "Strength", 1.0), std::bad_cast);
}

TEST(ReflectionTest, WholeNumbersEnumerationsAndFlagsConvert)
{
    Proc::SettingsEffectPosterize posterize;
    const auto metaClass = MetaClassOf(posterize.GetClassId());
    EXPECT_EQ(metaClass->GetMemberKind("ColorsNumber"), Reflection::MEMBER_KIND_INTEGER);
    EXPECT_EQ(metaClass->GetMemberKind("IndexOutput"), Reflection::MEMBER_KIND_FLAG);
    // Whole numbers are rounded to the nearest, so 6.6 gives 7 and not 6. A flag is set by 0.5 too
    // and then reads back as 1.0, not as the number written.
    metaClass->SetDouble(posterize, "ColorsNumber", 6.6);
    metaClass->SetDouble(posterize, "IndexOutput", 0.5);
    EXPECT_EQ(posterize.GetColorsNumber(), 7);
    EXPECT_TRUE(posterize.IsIndexOutput());
    EXPECT_DOUBLE_EQ(metaClass->GetDouble(posterize, "IndexOutput"), 1.0);

    // Neither large value fits a 32-bit integer, and NaN has no integer value. C++ leaves
    // converting such doubles undefined, so they must be refused beforehand, and the 7 set above
    // has to survive each failed attempt.
    for (double bad : {1e12, -1e12, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(metaClass->SetDouble(posterize, "ColorsNumber", bad), std::out_of_range) << bad;
        EXPECT_EQ(posterize.GetColorsNumber(), 7);
    }

    Proc::SettingsEffectTranspose turn;
    // An enumeration is written through its numeric value, here 3 for the 270 degree turn.
    MetaClassOf(turn.GetClassId())->SetDouble(turn, "Rotation", 3.0);
    EXPECT_EQ(turn.GetRotation(), Proc::SettingsEffectTranspose::ROTATION_270);
}

TEST(ReflectionTest, AWholeValueIsRebuiltFromItsMembers)
{
    Proc::SettingsEffectBlur blur(Proc::SettingsEffectBlur::ALGORITHM_GAUSSIAN);
    blur.SetDevX(2.5);
    blur.SetKernelLength(9);
    blur.SetPlanesMask(0x5);
    blur.SetScaleY(0.5);
    // The resizer's target frame is a record: each of its sides is a member of its own.
    Proc::SettingsResizer resizer;
    resizer.SetResizeMode(Proc::SettingsResizer::RESIZE_TO_FRAME);
    resizer.SetCustomMode(Proc::SettingsResizer::CUSTOM_KEEP_PROPORTIONS);
    resizer.SetOutputFrameInfo(Conf::FrameInfo(Proc::SettingsResizer::FREE_SIDE, 600, 4, 3));
    resizer.SetScaleFactor(0.25);
    resizer.SetOddHeightAllowed(true);
    resizer.SetResizeMethod(Proc::SettingsResizer::METHOD_LANCZOS);
    // The list type is spelled out because the two addresses have different types, from which a
    // plain braced list could not deduce a common one.
    for (const Proc::SettingsBase* original : std::initializer_list<const Proc::SettingsBase*>{&blur, &resizer}) {
        const auto metaClass = MetaClassOf(original->GetClassId());
        ASSERT_TRUE(metaClass && metaClass->DescribesWholeValue()) << original->GetClassId();
        // Starts from a fresh object, so a set value that the member names fail to cover would be
        // missing from the copy and show up in `IsEqualTo`. Modes, masks and flags all make the
        // trip as doubles.
        const std::unique_ptr<Proc::SettingsBase> rebuilt = metaClass->Create();
        for (const std::string& name : metaClass->GetMemberNames())
            metaClass->SetDouble(*rebuilt, name, metaClass->GetDouble(*original, name));
        EXPECT_TRUE(rebuilt->IsEqualTo(*original)) << original->GetClassId();
    }

    // A class may be described in part: the texture's "Alpha" resolves in the first test, yet its
    // members alone can't rebuild the object, and the meta class has to say so.
    EXPECT_FALSE(MetaClassOf(Proc::SettingsEffectTexture::CLASS_ID)->DescribesWholeValue());
}

} // namespace
