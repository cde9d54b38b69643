// The patch distance the object fill compares pieces by: its 16-byte form, which takes every patch
// whole inside the frame, gives what the pixel-by-pixel form gives, byte for byte of the patch.

#include "../ObjectFill.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <climits>

using namespace Zantro::Proc::PlatformEffects;

namespace {

constexpr int kHalf = 3;

// Patches anywhere on frames of odd and even widths, past the frame's edge too, with and without
// a bound: either form stops at the bound only once its sum reaches it, never past the whole sum.
TEST(ObjectPatchDistance, TheWideFormSumsWhatTheScalarOneDoesOnRandomPatches)
{
    cv::RNG rng(0x0b1ec7);
    for (const cv::Size size :
         {cv::Size(7, 7), cv::Size(8, 7), cv::Size(11, 9), cv::Size(16, 13), cv::Size(21, 10), cv::Size(33, 17)}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        cv::Mat bgr(size, CV_8UC3);
        rng.fill(bgr, cv::RNG::UNIFORM, 0, 256);
        for (int i = 0; i < 400; ++i) {
            const cv::Point p(rng.uniform(0, size.width), rng.uniform(0, size.height));
            const cv::Point s(rng.uniform(kHalf, size.width - kHalf), rng.uniform(kHalf, size.height - kHalf));
            const int whole = ObjectPatchDistanceScalar(bgr, p, s, INT_MAX);
            ASSERT_EQ(ObjectPatchDistance(bgr, p, s, INT_MAX), whole) << "at " << p << " from " << s;
            const int bound = rng.uniform(0, 2 * whole + 2);
            for (const int stopped :
                 {ObjectPatchDistance(bgr, p, s, bound), ObjectPatchDistanceScalar(bgr, p, s, bound)}) {
                if (whole < bound)
                    ASSERT_EQ(stopped, whole) << "at " << p << " from " << s << " below " << bound;
                else
                    ASSERT_TRUE(stopped >= bound && stopped <= whole) << stopped << " at " << p << " from " << s;
            }
        }
    }
}

// Two like patches with one byte changed, each byte in turn, on a frame of odd width whose patch
// ends on its last byte: the distance is that byte's square, every byte counted once.
TEST(ObjectPatchDistance, EveryByteOfThePatchCountsOnce)
{
    cv::RNG rng(0x5eed);
    cv::Mat bgr(9, 15, CV_8UC3);
    rng.fill(bgr, cv::RNG::UNIFORM, 0, 200);
    const cv::Point p(11, 5), s(3, 3);
    const cv::Rect at(p.x - kHalf, p.y - kHalf, 2 * kHalf + 1, 2 * kHalf + 1);
    bgr(at).copyTo(bgr(cv::Rect(s.x - kHalf, s.y - kHalf, at.width, at.height)));
    for (int y = 0; y < at.height; ++y)
        for (int byte = 0; byte < 3 * at.width; ++byte) {
            cv::Mat changed = bgr.clone();
            changed.ptr<std::uint8_t>(at.y + y)[3 * at.x + byte] += 37;
            EXPECT_EQ(ObjectPatchDistance(changed, p, s, INT_MAX), 37 * 37) << "row " << y << ", byte " << byte;
            EXPECT_EQ(ObjectPatchDistanceScalar(changed, p, s, INT_MAX), 37 * 37) << "row " << y << ", byte " << byte;
        }
}

} // namespace
