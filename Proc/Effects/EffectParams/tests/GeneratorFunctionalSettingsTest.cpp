/*
 * Checks the settings for generated images, textures, files, raw decoding, composition and
 * user-supplied functions. Defaults come first, then tables of emptiness and equality cases that
 * are run through the shared helpers, then the behaviour particular to some classes. Settings that
 * hold a function stand apart: they compare unequal even to themselves, yet their function must
 * survive Clone and remain callable. Comparison through the base interface, IsEqualTo, requires
 * both sides to have the same concrete type and throws std::bad_cast otherwise.
 */
#include "SettingsCases.h"

#include <EffectParams/SettingsEffectCompose.h>
#include <EffectParams/SettingsEffectCreateVideo.h>
#include <EffectParams/SettingsEffectCustom.h>
#include <EffectParams/SettingsEffectEmpty.h>
#include <EffectParams/SettingsEffectMatting.h>
#include <EffectParams/SettingsEffectRawDecoder.h>
#include <EffectParams/SettingsEffectRemapping.h>
#include <EffectParams/SettingsEffectTexture.h>
#include <EffectParams/SettingsEffectVideoGenerator.h>
#include <EffectParams/SettingsEffectVideoIO.h>
#include <ProcIface/IDataVideo.h>

#include <gtest/gtest.h>

#include <typeinfo>

namespace Zantro::Proc {
namespace {

using namespace Testing;
using Generator = SettingsEffectVideoGenerator;

// Builds texture settings that name an image in the Textures group. Emptiness depends on both name
// and alpha, so a test varies one argument and gives the other a value that would not make the
// settings empty by itself.
SettingsEffectTexture Texture(const char* name, double alpha)
{
    return With<SettingsEffectTexture>([&](auto& s) {
        s.SetTexture(Generator(Generator::Textures, name));
        s.SetAlpha(alpha);
    });
}

TEST(GeneratorFunctionalSettings, Defaults)
{
    // A generator on its own starts without a prefix, while the one inside texture settings starts
    // with Textures, so a texture needs only a name to refer to an image.
    EXPECT_EQ(Generator().GetPrefix(), Generator::NoPrefix);
    const SettingsEffectTexture texture;
    EXPECT_EQ(texture.GetTexture().GetPrefix(), Generator::Textures);
    EXPECT_EQ(texture.GetResizeMode(), 0);
    EXPECT_EQ(texture.GetPosX(), 0.5);
    EXPECT_EQ(texture.GetPosY(), 0.5);
    // Flip and transpose are settings objects of their own, nested in the texture; their default
    // state is compared as a whole.
    EXPECT_EQ(texture.GetFlip(), SettingsEffectFlip());
    EXPECT_EQ(texture.GetTranspose(), SettingsEffectTranspose());
    EXPECT_EQ(SettingsEffectCreateVideo().GetColor(), Color(0, 0, 0, 255));
    // Quality and codec are not constructor arguments here, so these checks show their initial
    // values of 1 and an empty string.
    const SettingsEffectVideoIO io(SettingsEffectVideoIO::Operation(1), "out.jpg");
    EXPECT_EQ(io.GetFileName(), "out.jpg");
    EXPECT_EQ(io.GetQuality(), 1);
    EXPECT_TRUE(io.GetCodecID().empty());

    // The parameter block is a plain value with its own defaults, which a decoder setting starts
    // from. A change to one of them alters the result for callers who never set that field.
    const RAW::RawDecoderParameters raw;
    EXPECT_EQ(raw.whiteBalance, 1);
    EXPECT_EQ(raw.customWhiteBalance, 6500);
    EXPECT_EQ(raw.customWhiteBalanceGreen, 1.0f);
    EXPECT_TRUE(raw.useAutoBrightness);
    EXPECT_EQ(raw.brightness, 1.0f);
    EXPECT_FALSE(raw.useNoiseReduction);
    EXPECT_EQ(raw.noiseThreshold, 0);
    EXPECT_FALSE(raw.useExposure);
    EXPECT_EQ(raw.exposureShift, 1.0f);
    EXPECT_EQ(raw.outputColorSpace, 1);
    // The default lies outside the non-negative operator values used in the other tests, so a
    // default composition differs from one with a chosen operator.
    EXPECT_EQ(SettingsEffectCompose().GetOperator(), -1);
}

// A texture is empty without a name or with an alpha up to and including the tolerance, whatever
// the other value is: no name with alpha 50 is empty, and so is a name with alpha 0.000005. A zero
// width alone does not make a created image empty. The raw decoder is non-empty even without a
// file name.
TEST(GeneratorFunctionalSettings, Emptiness)
{
    // The two classes that hold a function differ here: a default custom setting is empty until it
    // gets a function, whereas a default remapping is already non-empty.
    const EmptinessCase cases[] = {
        Emptiness("generator default", Generator(), true),
        Emptiness("generator with a name", Generator(Generator::Textures, "paper"), false),
        Emptiness("texture default", SettingsEffectTexture(), true),
        Emptiness("texture alpha 0.000005", Texture("paper", 0.000005), true),
        Emptiness("texture alpha at the tolerance", Texture("paper", kTolerance), true),
        Emptiness("texture alpha 0.5", Texture("paper", 0.5), false),
        Emptiness("texture without name", Texture("", 50.0), true),
        Emptiness("create default", SettingsEffectCreateVideo(), true),
        Emptiness("create 0 x 100", SettingsEffectCreateVideo(0, 100, Color()), false),
        Emptiness("file default", SettingsEffectVideoIO(), true),
        Emptiness("file operation 1", SettingsEffectVideoIO(SettingsEffectVideoIO::Operation(1)), false),
        Emptiness("raw decoder", SettingsEffectRawDecoder(), false),
        Emptiness("compose", SettingsEffectCompose(), false),
        Emptiness("custom default", SettingsEffectCustom(), true),
        Emptiness("custom with a function", SettingsEffectCustom([](boost::intrusive_ptr<IDataVideo>&) {}), false),
        Emptiness("remapping", SettingsEffectRemapping(), false),
        Emptiness("empty", SettingsEffectEmpty(), true),
    };
    for (const EmptinessCase& c : cases) {
        ExpectEmptiness(c);
    }
}

TEST(GeneratorFunctionalSettings, Equality)
{
    // Kept in named variables because the rows below pass the same object as both sides; two
    // separate lambdas would not show that even an object paired with itself is unequal.
    const SettingsEffectRemapping remapping([](int x, int y) { return std::pair<float, float>(x, y); });
    const SettingsEffectCustom custom([](boost::intrusive_ptr<IDataVideo>&) {});
    // Brightness 1.000001 against the default of 1 is a difference of about 0.000001 and passes as
    // equal, while the green factor 1.0001 is off by 0.0001 and does not. The generator rows keep
    // the name the same, so only the folder or the prefix can account for the inequality.
    const EqualityCase cases[] = {
        Pair("generators differing in folder", Generator(Generator::Textures, "a", "x"),
             Generator(Generator::Textures, "a", "y"), false),
        Pair("generators differing in prefix", Generator(Generator::Textures, "a"), Generator(Generator::Bokeh, "a"),
             false),
        Changed<SettingsEffectTexture>(
            "texture position y 0.01", [](auto& s) { s.SetPosY(0.51); }, false),
        Changed<SettingsEffectTexture>(
            "texture position y 0.000005", [](auto& s) { s.SetPosY(0.500005); }, true),
        Changed<SettingsEffectTexture>(
            "texture alpha at the tolerance", [](auto& s) { s.SetAlpha(kTolerance); }, true),
        Changed<SettingsEffectTexture>(
            "texture flip", [](auto& s) { s.SetFlip(SettingsEffectFlip(true)); }, false),
        Changed<SettingsEffectTexture>(
            "texture image", [](auto& s) { s.SetTexture(Generator(Generator::Textures, "p")); }, false),
        Pair("create colour", SettingsEffectCreateVideo(1, 1, Color(0, 0, 0, 255)),
             SettingsEffectCreateVideo(1, 1, Color(0, 0, 0, 0)), false),
        Changed<SettingsEffectVideoIO>(
            "file codec", [](auto& s) { s.SetCodecID("hevc"); }, true),
        Changed<SettingsEffectVideoIO>(
            "file quality", [](auto& s) { s.SetQuality(90); }, true),
        Changed<SettingsEffectVideoIO>(
            "file extension", [](auto& s) { s.SetFileExtension("png"); }, false),
        Changed<SettingsEffectRawDecoder>(
            "raw brightness 1.000001", [](auto& s) { s.SetBrightness(1.000001f); }, true, false),
        Changed<SettingsEffectRawDecoder>(
            "raw green factor beyond", [](auto& s) { s.SetCustomWhiteBalanceGreen(1.0001f); }, false, false),
        Changed<SettingsEffectRawDecoder>(
            "raw noise threshold", [](auto& s) { s.SetNoiseTreshold(1); }, false, false),
        Changed<SettingsEffectRawDecoder>(
            "raw file", [](auto& s) { s.SetFileName("a.cr2"); }, false, false),
        Pair("compose, same operator", SettingsEffectCompose(SettingsEffectCompose::Operator(3)),
             SettingsEffectCompose(SettingsEffectCompose::Operator(3)), true),
        Pair("compose operator", SettingsEffectCompose(), SettingsEffectCompose(SettingsEffectCompose::Operator(8)),
             false),
        Pair("custom with itself", custom, custom, false),
        Pair("remapping with itself", remapping, remapping, false),
        Changed<SettingsEffectEmpty>(
            "empty", [](auto&) {}, true),
    };
    for (const EqualityCase& c : cases) {
        ExpectComparisons(c);
    }
}

// C++ has no general way to tell whether two callables do the same, so the answer is a fixed no.
// Code that looks for changes by comparing settings will therefore treat these as changed each
// time.
TEST(GeneratorFunctionalSettings, FunctionalSettingsAreNeverEqualEvenToThemselves)
{
    // Left without a function on purpose: the rule holds even when neither side has anything to
    // compare.
    const SettingsEffectCustom custom;
    const SettingsEffectRemapping remapping;
    EXPECT_FALSE(custom == custom);
    EXPECT_TRUE(custom != custom);
    // The virtual route must give the same answer as the operators.
    EXPECT_FALSE(custom.IsEqualTo(custom));
    EXPECT_FALSE(remapping == remapping);
    EXPECT_TRUE(remapping != remapping);
    EXPECT_FALSE(remapping.IsEqualTo(remapping));
    // The counterpart to the classes above: settings without any content are equal to each other.
    EXPECT_TRUE(SettingsEffectEmpty().IsEqualTo(SettingsEffectEmpty()));
    // Tested in both directions, because each call runs the implementation of the object on its
    // left. Callers must make sure that the types match before they compare through the base
    // class.
    EXPECT_THROW(SettingsEffectEmpty().IsEqualTo(SettingsEffectMatting()), std::bad_cast);
    EXPECT_THROW(SettingsEffectMatting().IsEqualTo(SettingsEffectEmpty()), std::bad_cast);
    // The type mismatch is reported before the fixed answer of unequal is given, so even these
    // classes do not quietly return false for a foreign type.
    EXPECT_THROW(custom.IsEqualTo(remapping), std::bad_cast);
}

TEST(GeneratorFunctionalSettings, HeldFunctionsTravelWithCopies)
{
    // Captured by reference in the functor and in its copy inside the clone, so the counter has to
    // outlive both; it is declared first and therefore destroyed last.
    int calls = 0;
    SettingsEffectCustom custom;
    custom.SetFunctor([&calls](boost::intrusive_ptr<IDataVideo>&) { ++calls; });
    const std::unique_ptr<SettingsBase> clone(custom.Clone());
    boost::intrusive_ptr<IDataVideo> frame;
    // The cast to a reference throws std::bad_cast if Clone did not keep the concrete type. The
    // frame is a null pointer, which is fine here because the functor ignores its argument.
    dynamic_cast<const SettingsEffectCustom&>(*clone).GetFunctor()(frame);
    custom.GetFunctor()(frame);
    // One call came through the clone and one through the original. Both reach the same counter,
    // which shows that copying the functor keeps its capture.
    EXPECT_EQ(calls, 2);

    const SettingsEffectRemapping remapping([](int x, int y) { return std::pair<float, float>(x * 0.5f, y + 1.0f); });
    const std::unique_ptr<SettingsBase> remapClone(remapping.Clone());
    const auto& copy = dynamic_cast<const SettingsEffectRemapping&>(*remapClone);
    EXPECT_EQ(copy.GetFunction()(4, 7), remapping.GetFunction()(4, 7));
    // The comparison above would also pass if both functions were wrong in the same way, so the
    // values are fixed here: 4 * 0.5 = 2 and 7 + 1 = 8.
    EXPECT_EQ(copy.GetFunction()(4, 7), std::make_pair(2.0f, 8.0f));
}

// The setters write into one parameter block, which GetParameters hands out whole. The values
// chosen here differ from the defaults, for example 5000 against 6500, so a setter that wrote
// nothing or hit the wrong field would be noticed.
TEST(GeneratorFunctionalSettings, RawParametersWrittenOneByOne)
{
    SettingsEffectRawDecoder raw("a.nef");
    raw.SetWhiteBalance(RAW::WhiteBalance(3));
    raw.SetCustomWhiteBalance(5000);
    raw.SetUseExposure(true);
    raw.SetExposureShift(2.0f);
    raw.SetOutputColorSpace(RAW::OutputColorSpace(2));
    const RAW::RawDecoderParameters& p = raw.GetParameters();
    EXPECT_EQ(p.whiteBalance, 3);
    EXPECT_EQ(p.customWhiteBalance, 5000);
    EXPECT_TRUE(p.useExposure);
    EXPECT_EQ(p.exposureShift, 2.0f);
    EXPECT_EQ(p.outputColorSpace, 2);
    // Covers the inequality operator of the block itself, which is separate from the comparison of
    // the settings around it.
    EXPECT_NE(p, RAW::RawDecoderParameters());
}

TEST(GeneratorFunctionalSettings, CloneIsIndependent)
{
    // The changed member has to be one that takes part in the comparison, as the folder does, or
    // the change could not be seen by comparing.
    ExpectIndependentClone(Generator(Generator::Bokeh, "heart", "/packs"), [](auto& s) { s.SetFolderPath("/other"); });
    // Here the change goes into a nested settings object, which must be copied along with the
    // texture and not shared with it.
    ExpectIndependentClone(Texture("paper", 50.0), [](auto& s) {
        s.SetTranspose(SettingsEffectTranspose(SettingsEffectTranspose::ROTATION_90));
    });
    ExpectIndependentClone(SettingsEffectVideoIO(SettingsEffectVideoIO::Operation(2), "a.png"),
                           [](auto& s) { s.SetFileName("b.png"); });
}

} // namespace
} // namespace Zantro::Proc
