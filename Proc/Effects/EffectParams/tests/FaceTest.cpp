/*
 * Pins down the behaviour of Face: when it is empty, which points it lists, what equality looks
 * at, how the full frame is derived and how the text form is written and read. Equality ignores
 * the frame rectangles, so tests that care about a frame compare it separately through
 * GetFramePoints or GetFullFramePoints. The full frame depends on both outline and detection
 * frame, and it has to stay in step with them through construction, copying and reading from a
 * stream.
 */
#include "TestFaces.h"

#include <EffectParams/Face.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace Zantro::Proc {
namespace {

using namespace Testing;
using Points = Face::Points;

TEST(Face, EmptinessAndPupils)
{
    EXPECT_TRUE(Face().IsEmpty());
    EXPECT_FALSE(FullFace().IsEmpty());

    // One missing group of points is enough to make the whole face empty.
    EXPECT_TRUE(FaceWithoutInnerLip().IsEmpty());

    // A pupil is absent as soon as one coordinate is negative. Zero is a valid coordinate, so (0,
    // 0) counts as present.
    EXPECT_FALSE(Face::Eye(Item({{1, 1}}), Face::Pupil(-1, 5)).HasPupil());
    EXPECT_FALSE(Face::Eye(Item({{1, 1}}), Face::Pupil(5, -1)).HasPupil());
    EXPECT_TRUE(Face::Eye(Item({{1, 1}}), Face::Pupil(0, 0)).HasPupil());
    EXPECT_FALSE(Face::Eye().HasPupil());
}

// The pupils come last in the list, left before right. They go in as a pair: 18 points with both,
// and 16, not 17, when only one is there.
TEST(Face, AllPointsTakePupilsOnlyWhenBothArePresent)
{
    const Face full = FullFace();
    const Points all = full.GetAllPoints();
    ASSERT_EQ(all.size(), 18u);
    EXPECT_EQ(all.front(), Face::Point(10, 40));
    EXPECT_EQ(all[all.size() - 2], Face::Point(30, 45));
    EXPECT_EQ(all.back(), Face::Point(90, 45));

    // The right eye is rebuilt from its contour alone and so has no pupil, while the left eye
    // keeps its own.
    const Face oneEyed(full.GetOutline(), full.GetEyebrows(), full.GetNose(),
                       Face::Eyes(full.GetEyes().GetLeft(), Face::Eye(full.GetEyes().GetRight().GetContour())),
                       full.GetMouth(), full.GetFramePoints());
    const Points withoutPupils = oneEyed.GetAllPoints();
    ASSERT_EQ(withoutPupils.size(), 16u);
    EXPECT_EQ(withoutPupils.back(), Face::Point(50, 102));
}

TEST(Face, ComparisonIgnoresRectangles)
{
    EXPECT_EQ(FullFace({{0, 0}, {1, 1}}), FullFace({{5, 5}, {9, 9}}));

    const Face full = FullFace();
    const Face otherPupil(
        full.GetOutline(), full.GetEyebrows(), full.GetNose(),
        Face::Eyes(full.GetEyes().GetLeft(), Face::Eye(full.GetEyes().GetRight().GetContour(), Face::Pupil(91, 45))),
        full.GetMouth(), full.GetFramePoints());
    // EXPECT_NE uses operator!= and the next line operator==, so both operators are exercised and
    // must agree.
    EXPECT_NE(full, otherPupil);
    EXPECT_FALSE(full == otherPupil);
}

// The outline's extremes set the left, right and bottom edges, each moved outwards by a twentieth
// of the width or height, truncated; the top edge is taken from the detection frame. For x from 10
// to 110 the margin is 100 / 20 = 5, giving 5 and 115, and the bottom becomes 140 + 5 = 145.
TEST(Face, FullFrameWidensTheOutline)
{
    struct Case
    {
        const char* name;
        Points outline;
        int frameTop;
        Face::Rect expected;
    };
    // In the second row 99 / 20 truncates to 4, so x runs from -4 to 103: negative coordinates are
    // not clamped. The height is 0, so the bottom gets no margin and stays at 0, even above the
    // top of 7.
    const Case cases[] = {
        {"width 100, height 100", {{10, 40}, {110, 140}, {60, 90}}, 20, {{5, 20}, {115, 145}}},
        {"width 99 truncates the margin to 4", {{0, 0}, {99, 0}}, 7, {{-4, 7}, {103, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Face face(Face::Outline(Item(c.outline)), Face::Eyebrows(), Face::Nose(), Face::Eyes(), Face::Mouth(),
                        {{0, c.frameTop}, {1, 1}});
        EXPECT_EQ(face.GetFullFramePoints(), c.expected);
        // A copy must give the same full frame as its source.
        const Face copy = face;
        EXPECT_EQ(copy.GetFullFramePoints(), c.expected);
    }
}

// Without outline points there are no extremes to widen, so the detection frame is returned
// unchanged.
TEST(Face, FullFrameOfAFaceWithoutOutlineIsTheDetectionFrame)
{
    const Face face(Face::Outline(), Face::Eyebrows(), Face::Nose(), Face::Eyes(), Face::Mouth(), {{3, 4}, {30, 40}});
    EXPECT_EQ(face.GetFullFramePoints(), Face::Rect({3, 4}, {30, 40}));
}

TEST(Face, TextRoundTrip)
{
    const Face original = FullFace({{7, -8}, {700, 800}});
    std::stringstream text;
    text << original;

    Face read;
    text >> read;
    ASSERT_FALSE(text.fail());
    EXPECT_EQ(read, original);
    // Needed in addition to the comparison above, which would accept a wrong frame.
    EXPECT_EQ(read.GetFramePoints(), original.GetFramePoints());
    EXPECT_EQ(read.GetEyes().GetRight().GetPupil(), original.GetEyes().GetRight().GetPupil());
    // The text starts with the two corners of the frame, one per line, then a blank line and the
    // count of the first point list. The 15 characters are 5 + 8 + 1 for these lines and one for
    // the first digit of the count.
    EXPECT_EQ(text.str().substr(0, 15), "7 -8\n700 800\n\n3");
}

// Reading into a face that already has an outline must not leave the old full frame behind. The
// new outline spans 1000 to 1100, so with a margin of 5 and a top of 990 the result is (995,
// 990)-(1105, 1105).
TEST(Face, ReadingRecomputesTheFullFrameOfTheNewOutline)
{
    const Face first = FullFace();
    Face target = FullFace();
    const Face::Rect before = target.GetFullFramePoints();

    Face moved(Face::Outline(Item({{1000, 1000}, {1100, 1100}})), first.GetEyebrows(), first.GetNose(), first.GetEyes(),
               first.GetMouth(), {{0, 990}, {1, 1}});
    std::stringstream text;
    text << moved;
    text >> target;
    ASSERT_FALSE(text.fail());
    EXPECT_NE(target.GetFullFramePoints(), before);
    EXPECT_EQ(target.GetFullFramePoints(), moved.GetFullFramePoints());
}

// Reading is all or nothing: a failure at any of these places sets the stream's fail state and
// leaves the target as it was.
TEST(Face, MalformedTextFailsTheStreamAndLeavesTheFaceUnchanged)
{
    std::stringstream wellFormed;
    wellFormed << FullFace();
    const std::string good = wellFormed.str();

    struct Case
    {
        const char* name;
        std::string text;
    };
    // Counts cannot be relied on before the points have been read. The huge one is the largest
    // 64-bit unsigned value, and a stream reading -1 into an unsigned type wraps it around instead
    // of failing. The last row cuts six characters off a good text, so the failure comes only
    // after most of the face has been parsed.
    const Case cases[] = {
        {"empty", ""},
        {"frame only", "1 2\n3 4\n"},
        {"count beyond the points present", "1 2\n3 4\n\n5\n1 1\n2 2\n"},
        {"huge count", "1 2\n3 4\n\n18446744073709551615\n1 1\n"},
        {"negative count", "1 2\n3 4\n\n-1\n1 1\n"},
        {"letters in a point", "1 2\n3 4\n\n1\nx y\n"},
        {"truncated at the end", good.substr(0, good.size() - 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This frame differs from the 1 2 / 3 4 in the texts, so a frame taken over before the
        // later failure would show up in the last check.
        const Face before = FullFace({{9, 9}, {99, 99}});
        Face face = before;
        std::istringstream in(c.text);
        in >> face;
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(face, before);
        EXPECT_EQ(face.GetFramePoints(), before.GetFramePoints());
    }
}

} // namespace
} // namespace Zantro::Proc
