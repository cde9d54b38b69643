// Properties every settings class shares: its class id, Clone, and comparison with settings of
// other classes.
#include <EffectParams/BaseSettingsEffectDeepNeuralProcessor.h>
#include <EffectParams/BaseSettingsNeural.h>
#include <EffectParams/ImplPhotoNames.h>
#include <EffectParams/SettingsEffectAcid.h>
#include <EffectParams/SettingsEffectAutoEnhance.h>
#include <EffectParams/SettingsEffectAutoGlareRemove.h>
#include <EffectParams/SettingsEffectBalanceLuma.h>
#include <EffectParams/SettingsEffectBiColorToning.h>
#include <EffectParams/SettingsEffectBlackWhite.h>
#include <EffectParams/SettingsEffectBlendPalette.h>
#include <EffectParams/SettingsEffectBlurAdaptive.h>
#include <EffectParams/SettingsEffectBlurBokeh.h>
#include <EffectParams/SettingsEffectBlurMotion.h>
#include <EffectParams/SettingsEffectBlurRadial.h>
#include <EffectParams/SettingsEffectCLAHE.h>
#include <EffectParams/SettingsEffectCharcoal.h>
#include <EffectParams/SettingsEffectColorBalanceAuto.h>
#include <EffectParams/SettingsEffectColorReduce.h>
#include <EffectParams/SettingsEffectColoredGlass.h>
#include <EffectParams/SettingsEffectCompose.h>
#include <EffectParams/SettingsEffectCreateVideo.h>
#include <EffectParams/SettingsEffectCustom.h>
#include <EffectParams/SettingsEffectCutter.h>
#include <EffectParams/SettingsEffectDeepAdjuster.h>
#include <EffectParams/SettingsEffectDeepAligner.h>
#include <EffectParams/SettingsEffectDeepColorizer.h>
#include <EffectParams/SettingsEffectDeepDenoiser.h>
#include <EffectParams/SettingsEffectDeepEnhancer.h>
#include <EffectParams/SettingsEffectDeepLumaUpscaler.h>
#include <EffectParams/SettingsEffectDeepMotionDeblurer.h>
#include <EffectParams/SettingsEffectDeepNeuralFragmentor.h>
#include <EffectParams/SettingsEffectDeepNeuralPredictor.h>
#include <EffectParams/SettingsEffectDeepNeuralProcessor.h>
#include <EffectParams/SettingsEffectDeepRestorer.h>
#include <EffectParams/SettingsEffectDeepRestorerEx.h>
#include <EffectParams/SettingsEffectDeepSuperResolutor.h>
#include <EffectParams/SettingsEffectDetailsEnhance.h>
#include <EffectParams/SettingsEffectDetailsEnhanceEx.h>
#include <EffectParams/SettingsEffectDirectionalAreaDeformation.h>
#include <EffectParams/SettingsEffectDrawContours.h>
#include <EffectParams/SettingsEffectDrawFace.h>
#include <EffectParams/SettingsEffectDrawShape.h>
#include <EffectParams/SettingsEffectDreamscope.h>
#include <EffectParams/SettingsEffectEdgeRemove.h>
#include <EffectParams/SettingsEffectEmpty.h>
#include <EffectParams/SettingsEffectEyeExtending.h>
#include <EffectParams/SettingsEffectFaceDetection.h>
#include <EffectParams/SettingsEffectFaceMask.h>
#include <EffectParams/SettingsEffectFaceRecognition.h>
#include <EffectParams/SettingsEffectFaceRecognitionTrainer.h>
#include <EffectParams/SettingsEffectFaceThinning.h>
#include <EffectParams/SettingsEffectFindContours.h>
#include <EffectParams/SettingsEffectFloodFill.h>
#include <EffectParams/SettingsEffectGradient.h>
#include <EffectParams/SettingsEffectGradientPosterize.h>
#include <EffectParams/SettingsEffectGrayscale.h>
#include <EffectParams/SettingsEffectGuidedFilter.h>
#include <EffectParams/SettingsEffectHistogram.h>
#include <EffectParams/SettingsEffectImplode.h>
#include <EffectParams/SettingsEffectInpaint.h>
#include <EffectParams/SettingsEffectInverseDiffusion.h>
#include <EffectParams/SettingsEffectMatting.h>
#include <EffectParams/SettingsEffectMorphology.h>
#include <EffectParams/SettingsEffectPixelate.h>
#include <EffectParams/SettingsEffectRawDecoder.h>
#include <EffectParams/SettingsEffectReduceLocalLuma.h>
#include <EffectParams/SettingsEffectRemapping.h>
#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <EffectParams/SettingsEffectReplaceChroma.h>
#include <EffectParams/SettingsEffectSegmentation.h>
#include <EffectParams/SettingsEffectSepia.h>
#include <EffectParams/SettingsEffectShade.h>
#include <EffectParams/SettingsEffectShapeMask.h>
#include <EffectParams/SettingsEffectSketch.h>
#include <EffectParams/SettingsEffectSplitToning.h>
#include <EffectParams/SettingsEffectStitcher.h>
#include <EffectParams/SettingsEffectTexture.h>
#include <EffectParams/SettingsEffectTiltShift.h>
#include <EffectParams/SettingsEffectTintTemperature.h>
#include <EffectParams/SettingsEffectVibrance.h>
#include <EffectParams/SettingsEffectVideoGenerator.h>
#include <EffectParams/SettingsEffectVideoIO.h>
#include <EffectParams/SettingsEffectVignette.h>
#include <EffectParams/SettingsEffectWhiteBalance.h>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace Zantro::Proc {
namespace {

// One row of the table that the ClassId tests walk through. It hides the concrete type behind two
// functions, so one loop can build and test objects of unrelated classes through SettingsBase.
struct Entry
{
    std::string className;
    // A reference, not a copy: ObjectsReportTheirClassIdAndCloneToTheSameClass compares its
    // address with that of the string GetClassId returns, and a copied string would never match.
    // It must therefore be bound to the static CLASS_ID, which outlives the table.
    const std::string& classId;
    // Null for a class that cannot be built on its own.
    std::function<std::unique_ptr<SettingsBase>()> make;
    // Whether an object is of this class or of a class derived from it.
    std::function<bool(const SettingsBase&)> isA;
};

// Builds the row for a class with a public default constructor. Neither lambda captures anything;
// the type T is all they need, and each call of make gives a fresh object owned by the caller.
template <class T>
Entry Make(std::string className)
{
    return {std::move(className), T::CLASS_ID, [] { return std::unique_ptr<SettingsBase>(new T()); },
            [](const SettingsBase& object) {
                // The pointer form of dynamic_cast gives null for an unrelated class, where the
                // reference form would throw std::bad_cast.
                return dynamic_cast<const T*>(&object) != nullptr;
            }};
}

// Takes the row's name from the type itself by #T, so the name fed to the naming rule cannot drift
// from the class tested.
#define SETTINGS(T) Make<T>(#T)

// The list behind all the ClassId tests. A new settings class is covered only once it has a row
// here, and the expected count of identifiers has to grow with it.
const std::vector<Entry>& AllClasses()
{
    // Built at the first call and then shared, so the returned reference stays valid for the whole
    // test. BaseSettingsNeural is entered by hand with null functions because Make would need to
    // construct it; loops that build objects must skip it.
    static const std::vector<Entry> all = {
        {"BaseSettingsNeural", BaseSettingsNeural::CLASS_ID, nullptr, nullptr},
        SETTINGS(BaseSettingsEffectDeepNeuralProcessor),
        SETTINGS(SettingsEffectAcid),
        SETTINGS(SettingsEffectAutoEnhance),
        SETTINGS(SettingsEffectAutoGlareRemove),
        SETTINGS(SettingsEffectBalanceLuma),
        SETTINGS(SettingsEffectBiColorToning),
        SETTINGS(SettingsEffectBlackWhite),
        SETTINGS(SettingsEffectBlendPalette),
        SETTINGS(SettingsEffectBlurAdaptive),
        SETTINGS(SettingsEffectBlurBokeh),
        SETTINGS(SettingsEffectBlurMotion),
        SETTINGS(SettingsEffectBlurRadial),
        SETTINGS(SettingsEffectCLAHE),
        SETTINGS(SettingsEffectCharcoal),
        SETTINGS(SettingsEffectColorBalanceAuto),
        SETTINGS(SettingsEffectColorReduce),
        SETTINGS(SettingsEffectColoredGlass),
        SETTINGS(SettingsEffectCompose),
        SETTINGS(SettingsEffectCreateVideo),
        SETTINGS(SettingsEffectCustom),
        SETTINGS(SettingsEffectCutter),
        SETTINGS(SettingsEffectDeepAdjuster),
        SETTINGS(SettingsEffectDeepAligner),
        SETTINGS(SettingsEffectDeepColorizer),
        SETTINGS(SettingsEffectDeepDenoiser),
        SETTINGS(SettingsEffectDeepEnhancer),
        SETTINGS(SettingsEffectDeepLumaUpscaler),
        SETTINGS(SettingsEffectDeepMotionDeblurer),
        SETTINGS(SettingsEffectDeepNeuralFragmentor),
        SETTINGS(SettingsEffectDeepNeuralPredictor),
        SETTINGS(SettingsEffectDeepNeuralProcessor),
        SETTINGS(SettingsEffectDeepRestorer),
        SETTINGS(SettingsEffectDeepRestorerEx),
        SETTINGS(SettingsEffectDeepSuperResolutor),
        SETTINGS(SettingsEffectDetailsEnhance),
        SETTINGS(SettingsEffectDetailsEnhanceEx),
        SETTINGS(SettingsEffectDirectionalAreaDeformation),
        SETTINGS(SettingsEffectDrawContours),
        SETTINGS(SettingsEffectDrawFace),
        SETTINGS(SettingsEffectDrawShape),
        SETTINGS(SettingsEffectDreamscope),
        SETTINGS(SettingsEffectEdgeRemove),
        SETTINGS(SettingsEffectEmpty),
        SETTINGS(SettingsEffectEyeExtending),
        SETTINGS(SettingsEffectFaceDetection),
        SETTINGS(SettingsEffectFaceMask),
        SETTINGS(SettingsEffectFaceRecognition),
        SETTINGS(SettingsEffectFaceRecognitionTrainer),
        SETTINGS(SettingsEffectFaceThinning),
        SETTINGS(SettingsEffectFindContours),
        SETTINGS(SettingsEffectFloodFill),
        SETTINGS(SettingsEffectGradient),
        SETTINGS(SettingsEffectGradientPosterize),
        SETTINGS(SettingsEffectGrayscale),
        SETTINGS(SettingsEffectGuidedFilter),
        SETTINGS(SettingsEffectHistogram),
        SETTINGS(SettingsEffectImplode),
        SETTINGS(SettingsEffectInpaint),
        SETTINGS(SettingsEffectInverseDiffusion),
        SETTINGS(SettingsEffectMatting),
        SETTINGS(SettingsEffectMorphology),
        SETTINGS(SettingsEffectPixelate),
        SETTINGS(SettingsEffectRawDecoder),
        SETTINGS(SettingsEffectReduceLocalLuma),
        SETTINGS(SettingsEffectRemapping),
        SETTINGS(SettingsEffectRemoveBackground),
        SETTINGS(SettingsEffectReplaceChroma),
        SETTINGS(SettingsEffectSegmentation),
        SETTINGS(SettingsEffectSepia),
        SETTINGS(SettingsEffectShade),
        SETTINGS(SettingsEffectShapeMask),
        SETTINGS(SettingsEffectSketch),
        SETTINGS(SettingsEffectSplitToning),
        SETTINGS(SettingsEffectStitcher),
        SETTINGS(SettingsEffectTexture),
        SETTINGS(SettingsEffectTiltShift),
        SETTINGS(SettingsEffectTintTemperature),
        SETTINGS(SettingsEffectVibrance),
        SETTINGS(SettingsEffectVideoGenerator),
        SETTINGS(SettingsEffectVideoIO),
        SETTINGS(SettingsEffectVignette),
        SETTINGS(SettingsEffectWhiteBalance),
    };
    return all;
}

// The naming rule: "EFFECT_" and the words of the name after "SettingsEffect", upper case,
// joined by underscores. A word starts at a capital after a lower-case letter, and at the last
// capital of a run when a lower-case letter follows it.
std::string IdByRule(const std::string& className)
{
    // Names whose identifier the rule would not give. SettingsEffectDetailsEnhance, for one, would
    // become EFFECT_DETAILS_ENHANCE, and SettingsEffectWhiteBalance would lack _PHOTO. The two
    // Base names do not even start with the prefix.
    const std::map<std::string, std::string> exceptions = {
        {"BaseSettingsNeural", "BASE_NEURAL"},
        {"BaseSettingsEffectDeepNeuralProcessor", "EFFECT_NEURAL_PROCESSOR"},
        {"SettingsEffectDetailsEnhance", "EFFECT_DETAILS"},
        {"SettingsEffectDetailsEnhanceEx", "EFFECT_DETAILS_EX"},
        {"SettingsEffectWhiteBalance", "EFFECT_WHITE_BALANCE_PHOTO"},
    };
    // Must come before the prefix check, which would reject the two Base names.
    if (const auto found = exceptions.find(className); found != exceptions.end()) {
        return found->second;
    }
    const std::string prefix = "SettingsEffect";
    // compare copes with a name shorter than the prefix, and passing this check guarantees that
    // the substr below starts within the string.
    if (className.compare(0, prefix.size(), prefix) != 0) {
        // Equals no identifier in use, so a wrongly named class fails the comparison and this text
        // appears in the message.
        return "not a settings class name";
    }
    const std::string name = className.substr(prefix.size());
    // Both helpers answer false past the end, so the rule can look one letter ahead at the last
    // position. The cast is needed because isupper and islower are undefined for negative char
    // values.
    const auto upper = [&](std::size_t i) {
        return i < name.size() && std::isupper(static_cast<unsigned char>(name[i]));
    };
    const auto lower = [&](std::size_t i) {
        return i < name.size() && std::islower(static_cast<unsigned char>(name[i]));
    };
    std::string id = "EFFECT";
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool startsWord = i == 0 || (upper(i) && (lower(i - 1) || (upper(i - 1) && lower(i + 1))));
        if (startsWord) {
            // The first letter also counts as a word start, which supplies the underscore after
            // EFFECT.
            id += '_';
        }
        id += static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
    }
    return id;
}

// Checks the helper against literal strings, so that a mistake in it is told apart from a wrong
// CLASS_ID in the test that follows. The cases include a run of capitals as the whole name, a run
// at the end and a two-letter last word.
TEST(ClassId, TheRuleItselfOnTheDocumentedExamples)
{
    EXPECT_EQ(IdByRule("SettingsEffectBlurBokeh"), "EFFECT_BLUR_BOKEH");
    EXPECT_EQ(IdByRule("SettingsEffectCLAHE"), "EFFECT_CLAHE");
    EXPECT_EQ(IdByRule("SettingsEffectVideoIO"), "EFFECT_VIDEO_IO");
    EXPECT_EQ(IdByRule("SettingsEffectBiColorToning"), "EFFECT_BI_COLOR_TONING");
    EXPECT_EQ(IdByRule("SettingsEffectDeepRestorerEx"), "EFFECT_DEEP_RESTORER_EX");
    EXPECT_EQ(IdByRule("SettingsEffectFaceRecognitionTrainer"), "EFFECT_FACE_RECOGNITION_TRAINER");
}

TEST(ClassId, EveryClassFollowsTheNamingRuleOrItsListedException)
{
    for (const Entry& entry : AllClasses()) {
        // EXPECT does not stop the loop, so one run reports every class that breaks the rule; the
        // streamed name says which.
        EXPECT_EQ(entry.classId, IdByRule(entry.className)) << entry.className;
    }
}

TEST(ClassId, IdentifiersAreDistinctAndEightyThreeInAll)
{
    std::set<std::string> ids;
    for (const Entry& entry : AllClasses()) {
        // insert returns false in second when the identifier is already in the set, which names
        // the duplicate directly.
        EXPECT_TRUE(ids.insert(entry.classId).second) << entry.classId;
    }
    // Counts BaseSettingsNeural as well, although it cannot be built. The number also catches a
    // row dropped from the table, which the loop alone would not notice.
    EXPECT_EQ(ids.size(), 83u);
}

TEST(ClassId, ObjectsReportTheirClassIdAndCloneToTheSameClass)
{
    for (const Entry& entry : AllClasses()) {
        if (!entry.make) {
            continue;
        }
        SCOPED_TRACE(entry.className);
        const std::unique_ptr<SettingsBase> settings = entry.make();
        // Compares addresses: GetClassId has to return the class's own static string, not another
        // one with the same text.
        EXPECT_EQ(&settings->GetClassId(), &entry.classId);
        const std::unique_ptr<SettingsBase> clone(settings->Clone());
        // A Clone that returned the object itself would leave two owners deleting it.
        EXPECT_NE(clone.get(), settings.get());
        // Catches a derived class that inherits Clone from a concrete base: the copy would be of
        // the base class and report the base's identifier.
        EXPECT_EQ(clone->GetClassId(), entry.classId);
    }
}

// Classes whose IsEqualTo is the base's identity test, or that are never equal.
bool ClonesCompareEqual(const std::string& className)
{
    // A new class that does not override IsEqualTo with a comparison by value belongs in this set;
    // otherwise the clone test expects true and fails.
    static const std::set<std::string> notByValue = {
        "SettingsEffectBiColorToning", "SettingsEffectSplitToning", "SettingsEffectInverseDiffusion",
        "SettingsEffectRawDecoder",    "SettingsEffectDrawFace",    "SettingsEffectDirectionalAreaDeformation",
        "SettingsEffectCustom",        "SettingsEffectRemapping",
    };
    return notByValue.count(className) == 0;
}

// Classes that keep the base's IsEqualTo, which is true only for the object itself.
bool InheritsTheIdentityTest(const std::string& className)
{
    // Custom and Remapping are left out because, although never equal to a clone, they still throw
    // std::bad_cast for an unrelated class. The other six of the set answer false without a cast.
    return !ClonesCompareEqual(className) && className != "SettingsEffectCustom" &&
           className != "SettingsEffectRemapping";
}

TEST(ClassId, ADefaultObjectIsEqualToItsClone)
{
    for (const Entry& entry : AllClasses()) {
        if (!entry.make) {
            continue;
        }
        SCOPED_TRACE(entry.className);
        const std::unique_ptr<SettingsBase> settings = entry.make();
        const std::unique_ptr<SettingsBase> clone(settings->Clone());
        // Checks both directions: the listed classes must answer false for their clone, just as
        // the others must answer true.
        EXPECT_EQ(settings->IsEqualTo(*clone), ClonesCompareEqual(entry.className));
    }
}

// A class that compares by value casts the other object to itself: an unrelated class throws
// std::bad_cast, a derived one is compared by this class's fields.
TEST(ClassId, SettingsOfAnUnrelatedClassThrowBadCastAndOfADerivedClassCompare)
{
    const std::vector<Entry>& all = AllClasses();
    // Takes ordered pairs, since the outcome depends on which side is asked: a base accepts a
    // derived object, but not the reverse. With 82 classes that can be built this makes 82 * 81 =
    // 6642 pairs.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i].make) {
            continue;
        }
        const std::unique_ptr<SettingsBase> settings = all[i].make();
        for (std::size_t j = 0; j < all.size(); ++j) {
            if (i == j || !all[j].make) {
                continue;
            }
            const std::unique_ptr<SettingsBase> other = all[j].make();
            const std::string pair = all[i].className + " with " + all[j].className;
            // Comes before the isA test, because an identity comparison answers false even for an
            // object of a derived class.
            if (InheritsTheIdentityTest(all[i].className)) {
                EXPECT_FALSE(settings->IsEqualTo(*other)) << pair;
            } else if (all[i].isA(*other)) {
                // Only the absence of an exception is checked here; whether two default objects
                // are equal depends on the classes' fields.
                EXPECT_NO_THROW(settings->IsEqualTo(*other)) << pair;
            } else {
                EXPECT_THROW(settings->IsEqualTo(*other), std::bad_cast) << pair;
            }
        }
    }
}

TEST(ClassId, ABaseComparesADerivedObjectByItsOwnFieldsAndTheDerivedOneThrows)
{
    // Both get the same argument, so the fields the denoiser inherits match the processor's.
    const SettingsEffectDeepNeuralProcessor processor("models");
    const SettingsEffectDeepDenoiser denoiser("models");
    EXPECT_TRUE(processor.IsEqualTo(denoiser));
    // Another argument makes the result false, which shows that the inherited fields really are
    // compared.
    EXPECT_FALSE(processor.IsEqualTo(SettingsEffectDeepDenoiser("other")));
    EXPECT_THROW(denoiser.IsEqualTo(processor), std::bad_cast);
    // Copying the denoiser into a processor keeps only the base part, and that part is all the
    // comparison looks at.
    EXPECT_TRUE(processor.IsEqualTo(SettingsEffectDeepNeuralProcessor(denoiser)));
}

// Fixes each string on its own because they follow no single pattern: IMAGEMAGICK, ITK and OPENCV
// carry the suffix _IMPL, while the other four equal the constant's name.
TEST(ImplPhotoNames, Values)
{
    EXPECT_EQ(ImplPhotoNames::DLIB, "DLIB");
    EXPECT_EQ(ImplPhotoNames::GMIC, "GMIC");
    EXPECT_EQ(ImplPhotoNames::IMAGEMAGICK, "IMAGEMAGICK_IMPL");
    EXPECT_EQ(ImplPhotoNames::ITK, "ITK_IMPL");
    EXPECT_EQ(ImplPhotoNames::NN, "NN");
    EXPECT_EQ(ImplPhotoNames::OPENCV, "OPENCV_IMPL");
    EXPECT_EQ(ImplPhotoNames::RAW, "RAW");
}

} // namespace
} // namespace Zantro::Proc
