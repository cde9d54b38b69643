/*
 * Checks the settings classes of the face effects: their defaults, when they count as empty, what
 * their comparison looks at, what Clear drops and whether a clone stands alone. Emptiness and
 * equality are table-driven: a row holds a label, the settings and the expected answer, and a loop
 * hands the rows to the shared helpers ExpectEmptiness and ExpectComparisons. Face data comes from
 * FullFace and FaceWithoutInnerLip, and variants are rebuilt from the parts of a full face so that
 * a single detail differs. A pattern runs through the tables: inputs of a request take part in
 * comparison, while results that an effect writes back, such as descriptors or detected faces, do
 * not.
 */
#include "SettingsCases.h"
#include "TestFaces.h"

#include <EffectParams/SettingsEffectAutoGlareRemove.h>
#include <EffectParams/SettingsEffectDirectionalAreaDeformation.h>
#include <EffectParams/SettingsEffectDrawFace.h>
#include <EffectParams/SettingsEffectEyeExtending.h>
#include <EffectParams/SettingsEffectFaceDetection.h>
#include <EffectParams/SettingsEffectFaceMask.h>
#include <EffectParams/SettingsEffectFaceRecognition.h>
#include <EffectParams/SettingsEffectFaceRecognitionTrainer.h>
#include <EffectParams/SettingsEffectFaceThinning.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace Zantro::Proc {
namespace {

using namespace Testing;

// Returned by value, so the eyes outlive the temporary face they are taken from.
Face::Eyes EyesWithContours()
{
    return FullFace().GetEyes();
}

TEST(FaceSettings, Defaults)
{
    // The two ways of constructing the drawing settings fill different members: a list of faces
    // leaves the model path empty, and a model path leaves the list of faces empty. Thickness is 1
    // either way.
    const SettingsEffectDrawFace fromFaces(std::vector<Face>{FullFace()});
    EXPECT_EQ(fromFaces.GetThickness(), 1);
    // The fourth component is alpha, so these defaults are opaque. The seven colours differ from
    // one another, which means that two getters or two members swapped by mistake cannot pass
    // unnoticed.
    EXPECT_EQ(fromFaces.GetColorOutline(), Color(0, 0, 255, 255));
    EXPECT_EQ(fromFaces.GetColorEyebrows(), Color(0, 255, 0, 255));
    EXPECT_EQ(fromFaces.GetColorNose(), Color(0, 255, 255, 255));
    EXPECT_EQ(fromFaces.GetColorEyes(), Color(255, 0, 0, 255));
    EXPECT_EQ(fromFaces.GetColorMouthOuter(), Color(255, 0, 255, 255));
    EXPECT_EQ(fromFaces.GetColorMouthInner(), Color(255, 255, 0, 255));
    EXPECT_EQ(fromFaces.GetColorRect(), Color(255, 255, 255, 255));
    EXPECT_TRUE(fromFaces.GetFaceModelPath().empty());
    const SettingsEffectDrawFace fromPath(std::string("model"));
    EXPECT_TRUE(fromPath.GetFaces().empty());
    EXPECT_EQ(fromPath.GetThickness(), 1);

    const SettingsEffectFaceMask mask;
    EXPECT_EQ(mask.GetMode(), 0);
    EXPECT_FALSE(mask.GetUseBlur());
    EXPECT_EQ(mask.GetFace(), Face());

    const SettingsEffectDirectionalAreaDeformation deformation(0.3);
    EXPECT_EQ(deformation.GetStrength(), 0.3);
    // The bitwise OR of the five integers is 0 only if each of them is 0, so one check covers both
    // end points and the size. Constructing from a strength alone must leave them at zero.
    EXPECT_EQ(deformation.GetFromX() | deformation.GetFromY() | deformation.GetToX() | deformation.GetToY() |
                  deformation.GetSize(),
              0);

    const SettingsEffectEyeExtending eyes;
    // Default eyes report no pupil, so a default-constructed setting cannot be mistaken for one
    // with a pupil at (0, 0), which is a valid position.
    EXPECT_FALSE(eyes.GetEyes().GetLeft().HasPupil());
    EXPECT_EQ(eyes.GetStrength(), 0.0);
}

// What makes settings empty differs by class. Recognition needs a model and a rectangle other than
// (0, 0)-(0, 0), the trainer needs a model and a complete face, thinning and deformation depend on
// the strength, and detection, mask and drawing are not empty even when default-constructed.
TEST(FaceSettings, Emptiness)
{
    // The left eye has its contour and the right eye is default-constructed, which makes exactly
    // one contour missing.
    const Face::Eyes oneEyeMissing(EyesWithContours().GetLeft(), Face::Eye());
    // The rectangle (0, 0)-(0, 1) has no width but still counts as set, so the check is against
    // the zero rectangle and not against zero area. For strengths the tolerance itself still
    // belongs to the empty side, also when negative: -kTolerance gives an empty thinning, kBeyond
    // does not.
    const EmptinessCase cases[] = {
        Emptiness("recognition without model", SettingsEffectFaceRecognition({{0, 0}, {5, 5}}), true),
        Emptiness("recognition with a zero rectangle", SettingsEffectFaceRecognition({{0, 0}, {0, 0}}, "m"), true),
        Emptiness("recognition with ((0, 0), (0, 1))", SettingsEffectFaceRecognition({{0, 0}, {0, 1}}, "m"), false),
        Emptiness("trainer with a face lacking the inner lip",
                  SettingsEffectFaceRecognitionTrainer(FaceWithoutInnerLip(), "m"), true),
        Emptiness("trainer without model", SettingsEffectFaceRecognitionTrainer(FullFace(), ""), true),
        Emptiness("trainer with face and model", SettingsEffectFaceRecognitionTrainer(FullFace(), "m"), false),
        Emptiness("detection", SettingsEffectFaceDetection(), false),
        Emptiness("mask", SettingsEffectFaceMask(), false),
        Emptiness("drawing", SettingsEffectDrawFace(), false),
        Emptiness("thinning at the tolerance",
                  With<SettingsEffectFaceThinning>([](auto& s) { s.SetStrength(-kTolerance); }), true),
        Emptiness("thinning beyond the tolerance",
                  With<SettingsEffectFaceThinning>([](auto& s) { s.SetStrength(kBeyond); }), false),
        Emptiness("eyes with strength 0", SettingsEffectEyeExtending(EyesWithContours()), false),
        Emptiness("one eye contour missing", With<SettingsEffectEyeExtending>([&](auto& s) {
                      // Strength does not decide emptiness for this class: complete contours with
                      // strength 0 are expected to be non-empty, and here a strength of 50 does
                      // not make up for the missing right contour.
                      s.SetEyes(oneEyeMissing);
                      s.SetStrength(50);
                  }),
                  true),
        Emptiness("glare with a default face", SettingsEffectAutoGlareRemove(), true),
        Emptiness("glare with a face", SettingsEffectAutoGlareRemove(FullFace()), false),
        Emptiness("deformation at the tolerance", SettingsEffectDirectionalAreaDeformation(kTolerance), true),
        Emptiness("deformation 0.3", SettingsEffectDirectionalAreaDeformation(0.3), false),
    };
    for (const EmptinessCase& c : cases) {
        ExpectEmptiness(c);
    }
}

TEST(FaceSettings, Equality)
{
    // Shared by the rows below, whose lambdas capture it by reference; the cases are built and
    // compared while it is still alive.
    const Face full = FullFace();
    // Same face except for the right pupil, which moves to (1, 1). The contour of that eye is
    // passed on unchanged, so a row that expects a difference can only get it from the pupil.
    const Face otherPupil(
        full.GetOutline(), full.GetEyebrows(), full.GetNose(),
        Face::Eyes(full.GetEyes().GetLeft(), Face::Eye(full.GetEyes().GetRight().GetContour(), Face::Pupil(1, 1))),
        full.GetMouth(), full.GetFramePoints());
    // Ignored differences are the descriptor, the detected faces, the model path of the mask, the
    // frame of a glare face and a strength change within the tolerance. The model path of the
    // detection does count, as do the recognition rectangle, the trainer's face, mode and blur of
    // the mask, and the outline for thinning. The drawing settings compare their faces and even a
    // single step of alpha, 254 against 255.
    const EqualityCase cases[] = {
        Changed<SettingsEffectFaceDetection>(
            "detection faces", [&](auto& s) { s.AddFace(full); }, true),
        Changed<SettingsEffectFaceDetection>(
            "detection model", [](auto& s) { s.SetFaceModelPath("m"); }, false),
        Changed<SettingsEffectFaceRecognition>(
            "recognition descriptor", [](auto& s) { s.SetDescriptor({1.0f}); }, true),
        Changed<SettingsEffectFaceRecognition>(
            "recognition rectangle",
            [](auto& s) {
                // The smallest change away from a zero rectangle, one unit in one coordinate, must
                // already make the settings unequal.
                s.SetFaceRect({{0, 0}, {0, 1}});
            },
            false),
        Changed<SettingsEffectFaceRecognitionTrainer>(
            "trainer descriptor", [](auto& s) { s.SetDescriptor({1.0f}); }, true),
        Changed<SettingsEffectFaceRecognitionTrainer>(
            "trainer face", [&](auto& s) { s.SetFace(full); }, false),
        Changed<SettingsEffectFaceMask>(
            "mask model path", [](auto& s) { s.SetFaceModelPath("m"); }, true),
        Changed<SettingsEffectFaceMask>(
            "mask mode", [](auto& s) { s.SetMode(SettingsEffectFaceMask::Mode(8)); }, false),
        Changed<SettingsEffectFaceMask>(
            "mask blur", [](auto& s) { s.SetUseBlur(true); }, false),
        Changed<SettingsEffectDrawFace>(
            "drawing, same values", [](auto&) {}, true, false),
        Changed<SettingsEffectDrawFace>(
            "drawing rectangle colour alpha", [](auto& s) { s.SetColorRect(Color(255, 255, 255, 254)); }, false, false),
        Changed<SettingsEffectDrawFace>(
            "drawing faces", [&](auto& s) { s.SetFaces({full}); }, false, false),
        Changed<SettingsEffectFaceThinning>(
            "thinning strength at the tolerance", [](auto& s) { s.SetStrength(kTolerance); }, true),
        Changed<SettingsEffectFaceThinning>(
            "thinning strength beyond", [](auto& s) { s.SetStrength(kBeyond); }, false),
        Changed<SettingsEffectFaceThinning>(
            "thinning outline", [&](auto& s) { s.SetFaceContour(full.GetOutline()); }, false),
        Pair("eyes differing in a pupil", SettingsEffectEyeExtending(full.GetEyes()),
             SettingsEffectEyeExtending(otherPupil.GetEyes()), false),
        Changed<SettingsEffectEyeExtending>(
            "eye strength inside", [](auto& s) { s.SetStrength(-kInside); }, true),
        Pair("glare faces with different frames", SettingsEffectAutoGlareRemove(FullFace({{0, 0}, {1, 1}})),
             SettingsEffectAutoGlareRemove(FullFace({{5, 5}, {6, 6}})), true),
        Pair("glare faces", SettingsEffectAutoGlareRemove(full), SettingsEffectAutoGlareRemove(otherPupil), false),
        Pair("deformation strength inside", SettingsEffectDirectionalAreaDeformation(0.3),
             SettingsEffectDirectionalAreaDeformation(0.3 + kInside), true, false),
        Changed<SettingsEffectDirectionalAreaDeformation>(
            "deformation size", [](auto& s) { s.SetSize(1); }, false, false),
    };
    for (const EqualityCase& c : cases) {
        ExpectComparisons(c);
    }
}

// Clear separates result from request: it empties what the effect produced and keeps the inputs,
// so the same settings object can be run again without setting the model or the rectangle anew.
TEST(FaceSettings, ClearKeepsTheRequest)
{
    SettingsEffectFaceRecognition recognition({{1, 2}, {3, 4}}, "m");
    // The descriptor must hold something before Clear, or the check that it is empty afterwards
    // would pass without Clear doing anything.
    recognition.SetDescriptor({0.5f, 0.25f});
    recognition.Clear();
    EXPECT_TRUE(recognition.GetDescriptor().empty());
    EXPECT_EQ(recognition.GetModelPath(), "m");
    EXPECT_EQ(recognition.GetFaceRect(), Face::Rect({1, 2}, {3, 4}));

    SettingsEffectFaceDetection detection("m");
    detection.AddFace(FullFace());
    // An empty face is stored like any other: nothing is filtered on adding, so the count becomes
    // 2.
    detection.AddFace(Face());
    EXPECT_EQ(detection.GetFacesCount(), 2u);
    EXPECT_EQ(detection.GetFace(0), FullFace());
    // With two faces the valid indices are 0 and 1. An index equal to the count throws instead of
    // reading past the end.
    EXPECT_THROW(detection.GetFace(2), std::out_of_range);
    detection.Clear();
    EXPECT_EQ(detection.GetFacesCount(), 0u);
    // The model path survives, and since it takes part in the comparison, the cleared settings
    // remain equal to a fresh request with the same path.
    EXPECT_EQ(detection.GetFaceModelPath(), "m");
}

// Each change replaces the face data that the settings were constructed with, since a clone that
// shared this data with its source would show the change too.
TEST(FaceSettings, CloneIsIndependent)
{
    ExpectIndependentClone(SettingsEffectFaceMask(FullFace(), SettingsEffectFaceMask::Mode(8)),
                           [](auto& s) { s.SetFace(Face()); });
    ExpectIndependentClone(SettingsEffectEyeExtending(EyesWithContours()), [](auto& s) { s.SetEyes(Face::Eyes()); });
    // Replacing the list with an empty one is the strongest change for a container: a clone that
    // referred to the same vector would lose its face as well.
    ExpectIndependentClone(SettingsEffectDrawFace(std::vector<Face>{FullFace()}), [](auto& s) { s.SetFaces({}); });
}

} // namespace
} // namespace Zantro::Proc
