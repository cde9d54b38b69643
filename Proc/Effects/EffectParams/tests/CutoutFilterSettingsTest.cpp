/*
 * Checks the settings for cutting out subjects and for the related filters: segmentation, matting,
 * background and edge removal, guided filter, morphology, inverse diffusion and inpainting.
 * Defaults are checked directly, emptiness and equality through tables of named rows, and clones
 * through edits that must not reach the source. The rows pin where types disagree, such as which
 * fields an algorithm compares and whether the tolerance itself still counts as equal.
 */
#include "SettingsCases.h"

#include <EffectParams/SettingsEffectEdgeRemove.h>
#include <EffectParams/SettingsEffectGuidedFilter.h>
#include <EffectParams/SettingsEffectInpaint.h>
#include <EffectParams/SettingsEffectInverseDiffusion.h>
#include <EffectParams/SettingsEffectMatting.h>
#include <EffectParams/SettingsEffectMorphology.h>
#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <EffectParams/SettingsEffectSegmentation.h>

#include <gtest/gtest.h>

namespace Zantro::Proc {
namespace {

using namespace Testing;
using Operation = SettingsEffectMorphology::Operation;
using Kernel = SettingsEffectMorphology::Kernel;

// Keeps the amplitude at 0.5, so two results can differ only in algorithm or edge. The algorithm
// comes in as a plain number and is cast, which keeps the rows short.
SettingsEffectInverseDiffusion Diffusion(int algorithm, double edge)
{
    return With<SettingsEffectInverseDiffusion>([&](auto& s) {
        s.SetAlgorithm(SettingsEffectInverseDiffusion::Algorithm(algorithm));
        s.SetAmplitude(0.5);
        s.SetEdge(edge);
    });
}

// The values are compared exactly, doubles included. Several rows further down depend on them, for
// example the removal position of 0.5 that is shifted to 0.500005 and 0.501.
TEST(CutoutFilterSettings, Defaults)
{
    const SettingsEffectSegmentation segmentation;
    EXPECT_EQ(segmentation.GetAlgorithm(), 2);
    EXPECT_EQ(segmentation.GetForeground(), 255);
    EXPECT_EQ(segmentation.GetBackground(), 0);
    EXPECT_EQ(segmentation.GetAlpha(), 255);
    EXPECT_EQ(segmentation.GetSmooth(), 0);
    EXPECT_FALSE(segmentation.GetKeepSelection());
    EXPECT_TRUE(segmentation.ShowProgress());
    EXPECT_TRUE(segmentation.GetModelPath().empty());
    const SettingsEffectRemoveBackground removal;
    EXPECT_EQ(removal.GetPositionX(), 0.5);
    EXPECT_EQ(removal.GetScaleY(), 1.0);
    EXPECT_EQ(SettingsEffectEdgeRemove().GetMaxValue(), 255);
    const SettingsEffectGuidedFilter guided;
    EXPECT_EQ(guided.GetRadius(), 10);
    EXPECT_EQ(guided.GetDepth(), -1);
    // This default decides the emptiness of a default guided filter: radius 10 and depth -1 would
    // pass, but the epsilon is too small to count.
    EXPECT_EQ(guided.GetEpsilon(), 0.00001);
    const SettingsEffectMorphology morphology;
    EXPECT_EQ(morphology.GetIterations(), 1);
    EXPECT_EQ(morphology.GetKernelSize(), 2);
    // Only the amplitude is passed, so this also checks that the one-argument constructor leaves
    // algorithm and edge at their defaults.
    const SettingsEffectInverseDiffusion diffusion(0.25);
    EXPECT_EQ(diffusion.GetAlgorithm(), 0);
    EXPECT_EQ(diffusion.GetEdge(), 1.0);
    EXPECT_EQ(SettingsEffectInpaint().GetPatchSize(), 11);
}

// Segmentation, matting, background removal and inpainting are non-empty as constructed.
// Morphology starts out empty despite its one iteration and kernel size of 2, so those two values
// alone do not make it count.
TEST(CutoutFilterSettings, Emptiness)
{
    // A guided filter is empty as soon as one of its three values is missing: radius 0, depth 0 or
    // an epsilon within the band. The depth is checked against zero and not for being positive,
    // since -1 with radius 10 and epsilon 0.01 is non-empty.
    const EmptinessCase cases[] = {
        Emptiness("segmentation", SettingsEffectSegmentation(), false),
        Emptiness("matting", SettingsEffectMatting(), false),
        Emptiness("background removal", SettingsEffectRemoveBackground(), false),
        Emptiness("edge removal default", SettingsEffectEdgeRemove(), true),
        Emptiness("edge removal radius 1", With<SettingsEffectEdgeRemove>([](auto& s) { s.SetRadius(1); }), false),
        // The default epsilon lies on the edge of the band.
        Emptiness("guided filter default", SettingsEffectGuidedFilter(), true),
        Emptiness("guided filter epsilon 0.01", SettingsEffectGuidedFilter(10, -1, 0.01), false),
        Emptiness("guided filter epsilon beyond", SettingsEffectGuidedFilter(10, -1, kBeyond), false),
        Emptiness("guided filter radius 0", SettingsEffectGuidedFilter(0, -1, 0.01), true),
        Emptiness("guided filter depth 0", SettingsEffectGuidedFilter(10, 0, 0.01), true),
        Emptiness("morphology default", SettingsEffectMorphology(), true),
        Emptiness("morphology without iterations", SettingsEffectMorphology(Operation(1), 0, Kernel(0), 2), true),
        Emptiness("morphology (2, 3, 0, 2)", SettingsEffectMorphology(Operation(2), 3, Kernel(0), 2), false),
        Emptiness("diffusion 0.000005", SettingsEffectInverseDiffusion(0.000005), true),
        Emptiness("diffusion 0.5", SettingsEffectInverseDiffusion(0.5), false),
        Emptiness("inpaint", SettingsEffectInpaint(), false),
    };
    for (const EmptinessCase& c : cases) {
        ExpectEmptiness(c);
    }
}

// The matting row has an empty edit and therefore compares two untouched defaults.
TEST(CutoutFilterSettings, Equality)
{
    // Takes both values so that a row can hold one of them: lookup sizes 3.0 and 3.000005 are
    // equal at patch 11, and patches 11 and 9 differ at the same lookup size.
    const auto inpaint = [](double lookup, int patch) {
        return With<SettingsEffectInpaint>([&](auto& s) {
            s.SetLookupSize(lookup);
            s.SetPatchSize(patch);
        });
    };
    // Inverse diffusion compares the edge depending on the algorithm: edges 1.0 and 2.0 are equal
    // under algorithm 0 but differ under 1, where a shift of kInside is still accepted. Different
    // algorithms are unequal even when the edges match. Segmentation compares its model path
    // character by character, so a single blank counts, and the progress flag takes part as well.
    // The guided epsilon has a closed band, unlike the inpaint lookup size.
    const EqualityCase cases[] = {
        Changed<SettingsEffectSegmentation>(
            "segmentation model path with a trailing blank", [](auto& s) { s.SetModelPath(" "); }, false),
        Changed<SettingsEffectSegmentation>(
            "segmentation progress", [](auto& s) { s.SetShowProgress(false); }, false),
        Changed<SettingsEffectSegmentation>(
            "segmentation algorithm", [](auto& s) { s.SetAlgorithm(SettingsEffectSegmentation::Algorithm(0)); }, false),
        Changed<SettingsEffectMatting>(
            "matting", [](auto&) {}, true),
        Changed<SettingsEffectRemoveBackground>(
            "removal position 0.000005", [](auto& s) { s.SetPositionX(0.500005); }, true),
        Changed<SettingsEffectRemoveBackground>(
            "removal position 0.001", [](auto& s) { s.SetPositionX(0.501); }, false),
        Changed<SettingsEffectRemoveBackground>(
            "removal morph", [](auto& s) { s.SetMorph(-2); }, false),
        Changed<SettingsEffectEdgeRemove>(
            "edge removal second point",
            [](auto& s) {
                // Points are passed as a whole list, so the edit has to repeat the first one in
                // order to change the second.
                s.SetPoints({{0, 0}, {0, 1}});
            },
            false),
        Changed<SettingsEffectEdgeRemove>(
            "edge removal crop", [](auto& s) { s.SetCropInfo(CropInfo(0, 0, 0, 1)); }, false),
        Pair("guided epsilons 0.000005 apart", SettingsEffectGuidedFilter(10, -1, 0.01),
             SettingsEffectGuidedFilter(10, -1, 0.010005), true),
        Pair("guided epsilon at the tolerance", SettingsEffectGuidedFilter(10, -1, 0.0),
             SettingsEffectGuidedFilter(10, -1, kTolerance), true),
        Pair("guided depth", SettingsEffectGuidedFilter(), SettingsEffectGuidedFilter(10, 0), false),
        Pair("morphology kernel size", SettingsEffectMorphology(),
             SettingsEffectMorphology(Operation(0), 1, Kernel(0), 3), false),
        Pair("diffusion algorithm 0 ignores the edge", Diffusion(0, 1.0), Diffusion(0, 2.0), true, false),
        Pair("diffusion algorithm 1 compares it", Diffusion(1, 1.0), Diffusion(1, 2.0), false, false),
        Pair("diffusion algorithm 1 edge inside", Diffusion(1, 1.0), Diffusion(1, 1.0 + kInside), true, false),
        Pair("diffusion algorithms differ", Diffusion(0, 1.0), Diffusion(1, 1.0), false, false),
        Pair("inpaint lookup 0.000005 apart", inpaint(3.0, 11), inpaint(3.000005, 11), true),
        // The inpaint band is open: the tolerance itself already differs.
        Pair("inpaint lookup at the tolerance", inpaint(0.0, 11), inpaint(kTolerance, 11), false),
        Pair("inpaint patch", inpaint(3.0, 11), inpaint(3.0, 9), false),
    };
    for (const EqualityCase& c : cases) {
        ExpectComparisons(c);
    }
}

// The edits cover a string, a nested crop value and a plain number, three kinds of member that a
// clone has to copy.
TEST(CutoutFilterSettings, CloneIsIndependent)
{
    // The source is given a path first, so the clone starts with real text of its own and the edit
    // replaces net.dat in one object only.
    ExpectIndependentClone(With<SettingsEffectSegmentation>([](auto& s) { s.SetModelPath("net.dat"); }),
                           [](auto& s) { s.SetModelPath("other.dat"); });
    ExpectIndependentClone(SettingsEffectEdgeRemove(), [](auto& s) { s.SetCropInfo(CropInfo(1, 2, 3, 4)); });
    ExpectIndependentClone(SettingsEffectMorphology(Operation(2), 2, Kernel(0), 2),
                           [](auto& s) { s.SetIterations(5); });
}

} // namespace
} // namespace Zantro::Proc
