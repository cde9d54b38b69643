/*
 * Checks the settings of the neural-network effects: how model paths are formed, when settings are
 * valid, their defaults, construction from a base-class reference, comparison and cloning. The
 * classes form a hierarchy in which the bases hold what describes the model and its use, while
 * concrete classes such as the predictor add results. Comparison follows the model: the path and,
 * where present, patch size, channel count and channel order count, whereas results, size limits,
 * overlaps and crop do not. Emptiness and validity are separate questions, since settings without
 * a model path can be non-empty and still invalid.
 */
#include "SettingsCases.h"

#include <EffectParams/SettingsEffectDeepAdjuster.h>
#include <EffectParams/SettingsEffectDeepAligner.h>
#include <EffectParams/SettingsEffectDeepDenoiser.h>
#include <EffectParams/SettingsEffectDeepEnhancer.h>
#include <EffectParams/SettingsEffectDeepLumaUpscaler.h>
#include <EffectParams/SettingsEffectDeepNeuralFragmentor.h>
#include <EffectParams/SettingsEffectDeepNeuralPredictor.h>
#include <EffectParams/SettingsEffectDeepNeuralProcessor.h>
#include <EffectParams/SettingsEffectDeepRestorerEx.h>

#include <gtest/gtest.h>

namespace Zantro::Proc {
namespace {

using namespace Testing;

// The path is the folder, a slash, the name and the extension .dat. A name that is refused gives
// an empty string, not an exception, so callers have to check for an empty path before they open a
// file.
TEST(NeuralSettings, ModelPathOfAName)
{
    struct Case
    {
        const char* folder;
        const char* name;
        const char* expected;
    };
    // Separators are restricted in the name only: the folder is taken as it stands, backslashes
    // included, and joined with a forward slash. Both kinds of slash in a name lead to refusal,
    // whatever the platform.
    const Case cases[] = {
        {"models", "net", "models/net.dat"},
        {"C:\\models", "net", "C:\\models/net.dat"},
        // No folder: no path, rather than a file at the file-system root.
        {"", "net", ""},
        // Names that would lead outside the folder are refused.
        {"models", "../net", ""},
        {"models", "..", ""},
        {"models", "sub/net", ""},
        {"models", "sub\\net", ""},
        {"models", "/etc/passwd", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " + " + c.name);
        EXPECT_EQ(SettingsEffectDeepDenoiser(c.folder).GetModelPath(c.name), c.expected);
    }
}

TEST(NeuralSettings, Validity)
{
    SettingsEffectDeepNeuralPredictor model(0, 0, 0, "model.dat");
    // Through a reference to the base the call gives true, and on the predictor itself false, so
    // IsValid is not dispatched virtually. The base looks only at what it knows, such as the path;
    // the patch and channel checks need the concrete type.
    EXPECT_TRUE(static_cast<const BaseSettingsNeural&>(model).IsValid());
    EXPECT_FALSE(model.IsValid());
    // Zero is what makes a dimension invalid, not its sign: -1, 7 and -3 pass, while the next case
    // fails because of a single 0.
    model = SettingsEffectDeepNeuralPredictor(-1, 7, -3, "model.dat");
    EXPECT_TRUE(model.IsValid());
    model = SettingsEffectDeepNeuralPredictor(1, 1, 0, "model.dat");
    EXPECT_FALSE(model.IsValid());
    // Good dimensions do not make up for a missing path.
    EXPECT_FALSE(SettingsEffectDeepNeuralPredictor(1, 1, 1, "").IsValid());
    EXPECT_FALSE(SettingsEffectDeepDenoiser().IsValid());
}

TEST(NeuralSettings, Defaults)
{
    // Five ways of construction, among them conversion from three other settings classes, must end
    // with the same channels and limits. The list keeps its own copies of the temporaries for the
    // duration of the loop.
    for (const SettingsEffectDeepNeuralProcessor& processor :
         {SettingsEffectDeepNeuralProcessor(), SettingsEffectDeepNeuralProcessor("m"),
          SettingsEffectDeepNeuralProcessor(SettingsEffectDeepDenoiser()),
          SettingsEffectDeepNeuralProcessor(SettingsEffectDeepEnhancer("m")),
          SettingsEffectDeepNeuralProcessor(SettingsEffectDeepLumaUpscaler())}) {
        EXPECT_EQ(processor.GetChannels(), 3);
        EXPECT_EQ(processor.GetWidthLimit(), 3072);
        EXPECT_EQ(processor.GetHeightLimit(), 3072);
    }

    const SettingsEffectDeepAdjuster adjuster;
    // One zero for each of the six adjustments: the vector has its full length before any result
    // has been set.
    EXPECT_EQ(adjuster.GetFullResults(), std::vector<int>(6, 0));
    EXPECT_TRUE(adjuster.GetModelPath().empty());

    const SettingsEffectDeepNeuralPredictor predictor(4, 5, 6, "p");
    // True unless it is turned off, so tests that want to see this flag carried over or compared
    // set it to false.
    EXPECT_TRUE(predictor.GetSwapRB());
    EXPECT_TRUE(predictor.GetResult().empty());
    EXPECT_TRUE(predictor.GetLayerIndices().empty());

    const SettingsEffectDeepNeuralFragmentor fragmentor;
    EXPECT_TRUE(fragmentor.GetSwapRB());
    EXPECT_EQ(fragmentor.GetPatchWidth(), 0);
    EXPECT_EQ(fragmentor.GetCropInfo(), CropInfo());
    EXPECT_EQ(fragmentor.GetClassId(), "EFFECT_DEEP_NEURAL_FRAGMENTOR");

    // The element type is spelled out because the three pointers have different types, from which
    // a plain braced list could not deduce a common one. Calling through the base also shows that
    // IsEmpty answers for the concrete class; the adjuster is non-empty although it has no model
    // path.
    for (const SettingsBase* settings :
         std::initializer_list<const SettingsBase*>{&adjuster, &predictor, &fragmentor}) {
        EXPECT_FALSE(settings->IsEmpty());
    }
}

// Consumers read this vector by position, so its order is part of the interface: brightness,
// contrast, saturation, exposure, shadows, highlights. The values are distinct and not ascending,
// 7 before 5 and 6, so neither a swap nor a sorted vector would pass.
TEST(NeuralSettings, ResultsInDeclarationOrder)
{
    SettingsEffectDeepAdjuster adjuster;
    adjuster.SetBrightness(1);
    adjuster.SetContrast(2);
    adjuster.SetSaturation(3);
    adjuster.SetExposure(7);
    adjuster.SetShadows(5);
    adjuster.SetHighlights(6);
    EXPECT_EQ(adjuster.GetFullResults(), std::vector<int>({1, 2, 3, 7, 5, 6}));
}

TEST(NeuralSettings, ConstructionFromAnIntermediateBaseTakesItsSharedModelPath)
{
    SettingsEffectDeepNeuralPredictor source(8, 9, 1, "model.dat");
    // Set to the opposite of the default, so that finding false in the new object proves it was
    // taken over.
    source.SetSwapRB(false);
    source.SetResult({{1.0f}});
    // The cast selects the constructor that takes the base; without it this would be an ordinary
    // copy. Only the base part is transferred: path, patch size, channels and channel order
    // arrive, while the result set above stays behind.
    const SettingsEffectDeepNeuralPredictor fromModel(static_cast<const BaseSettingsNeuralModel&>(source));
    EXPECT_EQ(fromModel.GetModelPath(), "model.dat");
    EXPECT_EQ(fromModel.GetPatchWidth(), 8);
    EXPECT_EQ(fromModel.GetPatchHeight(), 9);
    EXPECT_EQ(fromModel.GetNumChannels(), 1);
    EXPECT_FALSE(fromModel.GetSwapRB());
    EXPECT_TRUE(fromModel.GetResult().empty());

    // The same idea one branch over: the processor base carries the path, both overlaps and the
    // crop, so a restorer can be rebuilt from it in full. The overlaps 16 and 24 differ, so
    // exchanging x and y would show.
    const SettingsEffectDeepRestorerEx restorer("folder", 16, 24, CropInfo(1, 2, 3, 4));
    const SettingsEffectDeepRestorerEx fromProcessor(
        static_cast<const BaseSettingsEffectDeepNeuralProcessor&>(restorer));
    EXPECT_EQ(fromProcessor.GetModelPath(), "folder");
    EXPECT_EQ(fromProcessor.GetOverlapX(), 16);
    EXPECT_EQ(fromProcessor.GetOverlapY(), 24);
    EXPECT_EQ(fromProcessor.GetCropInfo(), CropInfo(1, 2, 3, 4));

    // The numeric arguments run from 1 to 9 without repetition, so a value that ends up in the
    // wrong member of the clone cannot match by chance.
    const SettingsEffectDeepNeuralFragmentor fragmentor(1, 2, 3, "f", 4, 5, CropInfo(6, 7, 8, 9));
    const std::unique_ptr<SettingsBase> clone(fragmentor.Clone());
    const auto& copy = dynamic_cast<const SettingsEffectDeepNeuralFragmentor&>(*clone);
    EXPECT_EQ(copy.GetModelPath(), "f");
    EXPECT_EQ(copy.GetNumChannels(), 3);
    EXPECT_EQ(copy.GetOverlapY(), 5);
    EXPECT_EQ(copy.GetCropInfo(), CropInfo(6, 7, 8, 9));
}

TEST(NeuralSettings, ComparisonLooksAtTheModelOnly)
{
    // The path has to be set to the same value as on the other side; otherwise the paths would
    // differ and the row would say nothing about the results.
    const auto adjusterWithResults = With<SettingsEffectDeepAdjuster>([](auto& s) {
        s.SetModelPath("m");
        s.SetExposure(40);
    });
    SettingsEffectDeepNeuralPredictor predictorWithResult(1, 2, 3, "m");
    predictorWithResult.SetResult({{0.5f}});
    // Paths are compared character by character: a trailing blank makes them different.
    const EqualityCase cases[] = {
        Pair("adjuster results", SettingsEffectDeepAdjuster("m"), adjusterWithResults, true),
        Pair("adjuster paths", SettingsEffectDeepAdjuster("m"), SettingsEffectDeepAdjuster("m "), false),
    };
    for (const EqualityCase& c : cases) {
        ExpectComparisons(c);
    }

    // Holds both sides as pointers to the common base, so that one table can mix classes and
    // compare them through the virtual IsEqualTo. Both pointers in a row must refer to the same
    // class, because the comparison is made between equal types.
    struct Case
    {
        const char* name;
        std::shared_ptr<const SettingsBase> a;
        std::shared_ptr<const SettingsBase> b;
        bool equal;
    };
    // For processors and restorers the path alone decides, so changed limits, overlaps or crops
    // leave them equal. For predictors and fragmentors the shape of the model counts as well: a
    // patch height of 2 against 3, or 3 channels against 4, makes them unequal even with the same
    // path.
    const Case byIsEqualTo[] = {
        {"aligner results", std::make_shared<SettingsEffectDeepAligner>("m"),
         std::make_shared<SettingsEffectDeepAligner>(With<SettingsEffectDeepAligner>([](auto& s) {
             s.SetModelPath("m");
             s.SetAngle(3.5);
             s.SetHorizonDetected(true);
         })),
         true},
        {"processor limits", std::make_shared<SettingsEffectDeepNeuralProcessor>("m"),
         std::make_shared<SettingsEffectDeepNeuralProcessor>(1, 10, 10, "m"), true},
        {"processor paths", std::make_shared<SettingsEffectDeepNeuralProcessor>("m"),
         std::make_shared<SettingsEffectDeepNeuralProcessor>("n"), false},
        {"restorer overlaps and crop", std::make_shared<SettingsEffectDeepRestorerEx>("m", 1, 1, CropInfo()),
         std::make_shared<SettingsEffectDeepRestorerEx>("m", 8, 9, CropInfo(1, 1, 1, 1)), true},
        {"predictor result", std::make_shared<SettingsEffectDeepNeuralPredictor>(1, 2, 3, "m"),
         std::make_shared<SettingsEffectDeepNeuralPredictor>(predictorWithResult), true},
        {"predictor patch", std::make_shared<SettingsEffectDeepNeuralPredictor>(1, 2, 3, "m"),
         std::make_shared<SettingsEffectDeepNeuralPredictor>(1, 3, 3, "m"), false},
        {"fragmentor overlaps", std::make_shared<SettingsEffectDeepNeuralFragmentor>(1, 2, 3, "m", 0, 0, CropInfo()),
         std::make_shared<SettingsEffectDeepNeuralFragmentor>(1, 2, 3, "m", 16, 16, CropInfo(1, 2, 3, 4)), true},
        {"fragmentor channels", std::make_shared<SettingsEffectDeepNeuralFragmentor>(1, 2, 3, "m", 0, 0, CropInfo()),
         std::make_shared<SettingsEffectDeepNeuralFragmentor>(1, 2, 4, "m", 0, 0, CropInfo()), false},
        {"fragmentor channel order",
         std::make_shared<SettingsEffectDeepNeuralFragmentor>(1, 2, 3, "m", 0, 0, CropInfo()),
         std::make_shared<SettingsEffectDeepNeuralFragmentor>(With<SettingsEffectDeepNeuralFragmentor>([](auto& s) {
             // The assignment replaces the whole object and thereby resets the flag to its default
             // of true, so it has to come before SetSwapRB(false).
             s = {1, 2, 3, "m", 0, 0, CropInfo()};
             s.SetSwapRB(false);
         })),
         false},
    };
    for (const Case& c : byIsEqualTo) {
        SCOPED_TRACE(c.name);
        // Checked both ways round, since equality has to be symmetric and each call runs on a
        // different object.
        EXPECT_EQ(c.a->IsEqualTo(*c.b), c.equal);
        EXPECT_EQ(c.b->IsEqualTo(*c.a), c.equal);
    }
}

TEST(NeuralSettings, CloneIsIndependent)
{
    ExpectIndependentClone(SettingsEffectDeepAdjuster("m"), [](auto& s) { s.SetModelPath("other"); });

    // The opposite direction to a changed copy: here the original is altered after cloning, and
    // the clone must still have the state of the moment it was made, with no result and the path
    // m.
    SettingsEffectDeepNeuralPredictor predictor(1, 2, 3, "m");
    const std::unique_ptr<SettingsBase> clone(predictor.Clone());
    predictor.SetResult({{1.0f, 2.0f}});
    predictor.SetModelPath("changed");
    const auto& copy = dynamic_cast<const SettingsEffectDeepNeuralPredictor&>(*clone);
    EXPECT_TRUE(copy.GetResult().empty());
    EXPECT_EQ(copy.GetModelPath(), "m");
}

} // namespace
} // namespace Zantro::Proc
