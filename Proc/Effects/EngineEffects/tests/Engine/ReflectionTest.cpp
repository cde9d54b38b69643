/*
 * Reads and writes effect settings by member name through their meta classes. A test takes the
 * class id of a settings object, fetches the meta class for it from the reflection container,
 * writes a member by name and reads it back through the meta class or the object's own getter.
 * Values travel as doubles, texts or nested settings, depending on the member's kind. Refusals
 * count as much as successes: unknown names, wrong kinds, foreign objects and values out of range
 * must throw. The last test copies objects member by member, which needs a meta class that
 * describes the whole value.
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

// The result is null for an id that has no described class. Tests that use the result straight
// away therefore pass ids they expect to be described.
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
        // 12.25 has an exact binary form, so the round trip loses nothing even if a member is
        // stored in a narrower floating type.
        metaClass->SetDouble(c.effect->GetSettings(), c.name, 12.25);
        EXPECT_DOUBLE_EQ(metaClass->GetDouble(c.effect->GetSettings(), c.name), 12.25) << c.name;
    }
    // The loop reads back through the same meta class that wrote. Here the typed getter reads,
    // which shows that the name reaches the real field.
    Proc::SettingsEffectPixelate pixelate;
    MetaClassOf(pixelate.GetClassId())->SetDouble(pixelate, "Strength", 7.5);
    EXPECT_DOUBLE_EQ(pixelate.GetStrength(), 7.5);
}

TEST(ReflectionTest, UndescribedClassesAndMembersAreNotFound)
{
    EXPECT_FALSE(MetaClassOf("NO_SUCH_EFFECT"));

    const auto pixelate = MetaClassOf(Proc::SettingsEffectPixelate::CLASS_ID);
    // Names are matched with their case. Asking for the kind of an unknown name answers
    // MEMBER_KIND_NONE, while reading its value throws.
    EXPECT_EQ(pixelate->GetMemberKind("strength"), Reflection::MEMBER_KIND_NONE);
    EXPECT_EQ(pixelate->GetMemberKind(""), Reflection::MEMBER_KIND_NONE);
    Proc::SettingsEffectPixelate settings;
    EXPECT_THROW(pixelate->GetDouble(settings, "strength"), std::invalid_argument);
    EXPECT_THROW(pixelate->GetText(settings, "Strength"), std::invalid_argument) << "a scalar is no text";
    Proc::SettingsEffectFlip flip;
    EXPECT_THROW(pixelate->SetDouble(flip, "Strength", 1.0), std::bad_cast);
}

TEST(ReflectionTest, ColoursFacesAndNestedSettingsAreMembers)
{
    // A vignette's shape mask is nested settings; its size stays addressable by the sliders.
    Proc::SettingsEffectVignette vignette;
    const auto vignetteClass = MetaClassOf(vignette.GetClassId());
    ASSERT_TRUE(vignetteClass && vignetteClass->DescribesWholeValue());
    EXPECT_EQ(vignetteClass->GetMemberKind("Alpha"), Reflection::MEMBER_KIND_SETTINGS);
    vignetteClass->SetDouble(vignette, "Width", 0.375);
    EXPECT_DOUBLE_EQ(vignette.GetAlpha().GetWidth(), 0.375);
    // The addresses are compared: the nested settings are handed out by reference, not as a copy.
    EXPECT_EQ(&vignetteClass->GetSettings(vignette, "Alpha"), &vignette.GetAlpha());
    EXPECT_EQ(vignetteClass->GetMemberKind("Color"), Reflection::MEMBER_KIND_TEXT);
    // Two hexadecimal digits each for red, green, blue and alpha: 0A is 10, 14 is 20, 1E is 30 and
    // 28 is 40.
    vignetteClass->SetText(vignette, "Color", "#0A141E28");
    EXPECT_EQ(vignette.GetColor(), Color(10, 20, 30, 40));
    EXPECT_EQ(vignetteClass->GetText(vignette, "Color"), "#0A141E28");
    // In turn: the alpha digits are left out, the # is missing, G is no hexadecimal digit, and a
    // space follows a complete colour.
    for (const char* bad : {"#0A141E", "0A141E28", "#0A141E2G", "#0A141E28 "})
        EXPECT_THROW(vignetteClass->SetText(vignette, "Color", bad), std::invalid_argument) << bad;

    // Eyes go as their points and pupils.
    Proc::SettingsEffectEyeExtending eyes;
    const auto eyesClass = MetaClassOf(eyes.GetClassId());
    ASSERT_TRUE(eyesClass->DescribesWholeValue());
    // The eyes differ in their number of points, and one has a default pupil, so a text that mixed
    // them up would not rebuild an equal value.
    const Proc::Face::Eye left(Proc::Face::FaceItemBase({{1, 2}, {3, 4}}), Proc::Face::Pupil(2, 3));
    const Proc::Face::Eye right(Proc::Face::FaceItemBase({{10, 2}, {12, 4}, {11, 5}}), Proc::Face::Pupil());
    eyes.SetEyes(Proc::Face::Eyes(left, right));
    Proc::SettingsEffectEyeExtending rebuilt;
    eyesClass->SetText(rebuilt, "Eyes", eyesClass->GetText(eyes, "Eyes"));
    EXPECT_EQ(rebuilt.GetEyes(), eyes.GetEyes());
    EXPECT_THROW(eyesClass->SetText(rebuilt, "Eyes", "2 1 2 3"), std::invalid_argument);
    EXPECT_THROW(eyesClass->SetText(rebuilt, "Eyes", eyesClass->GetText(eyes, "Eyes") + " 9"), std::invalid_argument);
    EXPECT_EQ(rebuilt.GetEyes(), eyes.GetEyes()) << "a refused text changes nothing";
}

TEST(ReflectionTest, WholeNumbersEnumerationsAndFlagsConvert)
{
    Proc::SettingsEffectPosterize posterize;
    const auto metaClass = MetaClassOf(posterize.GetClassId());
    EXPECT_EQ(metaClass->GetMemberKind("ColorsNumber"), Reflection::MEMBER_KIND_INTEGER);
    EXPECT_EQ(metaClass->GetMemberKind("IndexOutput"), Reflection::MEMBER_KIND_FLAG);
    // Whole numbers are rounded, not cut off: 6.6 becomes 7. A flag is set by a value other than
    // zero, so 0.5 turns it on and it reads back as 1.
    metaClass->SetDouble(posterize, "ColorsNumber", 6.6);
    metaClass->SetDouble(posterize, "IndexOutput", 0.5);
    EXPECT_EQ(posterize.GetColorsNumber(), 7);
    EXPECT_TRUE(posterize.IsIndexOutput());
    EXPECT_DOUBLE_EQ(metaClass->GetDouble(posterize, "IndexOutput"), 1.0);

    // NaN compares false with both ends of a range, so a check written as "below the minimum or
    // above the maximum" would let it through.
    for (double bad : {1e12, -1e12, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(metaClass->SetDouble(posterize, "ColorsNumber", bad), std::out_of_range) << bad;
        EXPECT_EQ(posterize.GetColorsNumber(), 7);
    }

    Proc::SettingsEffectTranspose turn;
    MetaClassOf(turn.GetClassId())->SetDouble(turn, "Rotation", 3.0);
    EXPECT_EQ(turn.GetRotation(), Proc::SettingsEffectTranspose::ROTATION_270);
}

TEST(ReflectionTest, AWholeValueIsRebuiltFromItsMembers)
{
    // A member missing from GetMemberNames keeps its default in the rebuilt object and fails the
    // comparison, but only if the value set here differs from that default.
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
    // The list's type is spelled out because the two addresses have different types, from which a
    // plain braced list could not deduce one.
    for (const Proc::SettingsBase* original : std::initializer_list<const Proc::SettingsBase*>{&blur, &resizer}) {
        const auto metaClass = MetaClassOf(original->GetClassId());
        ASSERT_TRUE(metaClass && metaClass->DescribesWholeValue()) << original->GetClassId();
        const std::unique_ptr<Proc::SettingsBase> rebuilt = metaClass->Create();
        // Each member goes through a double, so this loop suits classes made of scalars. Text
        // members, such as the vignette's colour, would need GetText and SetText.
        for (const std::string& name : metaClass->GetMemberNames())
            metaClass->SetDouble(*rebuilt, name, metaClass->GetDouble(*original, name));
        EXPECT_TRUE(rebuilt->IsEqualTo(*original)) << original->GetClassId();
    }

    EXPECT_TRUE(MetaClassOf(Proc::SettingsEffectTexture::CLASS_ID)->DescribesWholeValue());
}

} // namespace
