/*
 * Checks the blend kernels by giving each kernel and its Scalar counterpart a copy of the same
 * destination and asking for identical bytes. Agreement alone would miss an error shared by both,
 * so the constant-alpha results are also held against a plain rounded division, and a few worked
 * values are written out by hand. The exhaustive tests put all their samples in one long row, with
 * a height of 1 and strides of 0; the last test covers short rows, several rows and padding.
 */
#include <PixelKernels/BlendKernels.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace Zantro::Proc;

namespace {

// Every (source, destination) pair once: source in the high byte of the index.
void AllPairs(std::vector<std::uint8_t>& src, std::vector<std::uint8_t>& dst)
{
    // 65536 is 256 * 256, one element per pair. Index 0x1234 gives source 0x12 and destination
    // 0x34, the cast dropping the high byte.
    src.resize(65536);
    dst.resize(65536);
    for (std::size_t i = 0; i < 65536; ++i) {
        src[i] = std::uint8_t(i >> 8);
        dst[i] = std::uint8_t(i);
    }
}

// The reference rounding. Adding 127 before the division rounds to nearest, and as 255 is odd
// there is no tie to settle: 127 gives 254 / 255 = 0, 128 gives 255 / 255 = 1.
std::uint8_t Nearest255(std::uint32_t t)
{
    return std::uint8_t((t + 127) / 255);
}

TEST(BlendKernels, ConstAlphaMatchesTheScalarTwinAndRoundedDivisionForEveryInput)
{
    std::vector<std::uint8_t> src, dst;
    AllPairs(src, dst);
    for (std::uint32_t a = 0; a < 256; ++a) {
        // The kernels blend in place, so each works on its own copy; dst must stay intact for the
        // sum below and for the next alpha.
        std::vector<std::uint8_t> fast = dst, scalar = dst;
        BlendPlaneConstAlpha(fast.data(), 0, src.data(), 0, 65536, 1, a);
        Scalar::BlendPlaneConstAlpha(scalar.data(), 0, src.data(), 0, 65536, 1, a);
        ASSERT_EQ(fast, scalar) << "alpha " << a;
        // The two weights add up to 255, so the sum is at most 255 * 255 = 65025 and the quotient
        // fits a byte. Since fast equals scalar by now, checking scalar covers both.
        for (std::size_t i = 0; i < 65536; ++i)
            ASSERT_EQ(scalar[i], Nearest255(src[i] * a + dst[i] * (255 - a))) << "alpha " << a << " at " << i;
    }
}

TEST(BlendKernels, MaskAlphaMatchesTheScalarTwinForEveryMaskAndGlobalAlpha)
{
    std::vector<std::uint8_t> src, dst;
    AllPairs(src, dst);
    // Every (mask, global alpha) pair against every (source, destination) pair would take
    // minutes; every mask with all pairs for the edge alphas, and every (mask, alpha) pair.
    for (std::uint32_t g : {0u, 1u, 127u, 128u, 254u, 255u}) {
        for (std::uint32_t m = 0; m < 256; ++m) {
            // One mask value fills the whole row, so that value meets all 65536 pairs.
            const std::vector<std::uint8_t> mask(65536, std::uint8_t(m));
            std::vector<std::uint8_t> fast = dst, scalar = dst;
            BlendPlaneMaskAlpha(fast.data(), 0, src.data(), 0, mask.data(), 0, 65536, 1, g);
            Scalar::BlendPlaneMaskAlpha(scalar.data(), 0, src.data(), 0, mask.data(), 0, 65536, 1, g);
            ASSERT_EQ(fast, scalar) << "mask " << m << " alpha " << g;
        }
    }
    // These fill values are overwritten before any blend; only the sizes matter.
    std::vector<std::uint8_t> mask(65536), s(65536, 255), d(65536, 0);
    for (std::uint32_t g = 0; g < 256; ++g) {
        for (std::size_t i = 0; i < 65536; ++i) {
            // Each mask value holds for a run of 256 samples. 7 and 13 are odd, so within a run s
            // and d each take every byte value once, and adding g pairs them differently for each
            // alpha.
            mask[i] = std::uint8_t(i >> 8);
            s[i] = std::uint8_t(i * 7);
            d[i] = std::uint8_t(i * 13 + g);
        }
        std::vector<std::uint8_t> fast = d, scalar = d;
        BlendPlaneMaskAlpha(fast.data(), 0, s.data(), 0, mask.data(), 0, 65536, 1, g);
        Scalar::BlendPlaneMaskAlpha(scalar.data(), 0, s.data(), 0, mask.data(), 0, 65536, 1, g);
        ASSERT_EQ(fast, scalar) << "alpha " << g;
    }
}

TEST(BlendKernels, PackedAlphaMatchesTheScalarTwinAndKeepsTheFourthByte)
{
    std::vector<std::uint8_t> src(4 * 65536), dst(4 * 65536);
    for (std::uint32_t g : {0u, 1u, 128u, 200u, 255u}) {
        for (std::uint32_t sourceAlpha = 0; sourceAlpha < 256; ++sourceAlpha) {
            for (std::size_t i = 0; i < 65536; ++i) {
                // The first channel goes through every pair and the second through the same pairs
                // with the roles swapped. The fourth destination byte varies along the row and
                // differs from the constant source alpha almost everywhere, so overwriting it
                // would show.
                src[4 * i] = std::uint8_t(i >> 8);
                src[4 * i + 1] = std::uint8_t(i);
                src[4 * i + 2] = std::uint8_t(i * 3);
                src[4 * i + 3] = std::uint8_t(sourceAlpha);
                dst[4 * i] = std::uint8_t(i);
                dst[4 * i + 1] = std::uint8_t(i >> 8);
                dst[4 * i + 2] = std::uint8_t(i * 5);
                dst[4 * i + 3] = std::uint8_t(i * 11);
            }
            std::vector<std::uint8_t> fast = dst, scalar = dst;
            BlendPackedAlpha(fast.data(), 0, src.data(), 0, 65536, 1, g);
            Scalar::BlendPackedAlpha(scalar.data(), 0, src.data(), 0, 65536, 1, g);
            ASSERT_EQ(fast, scalar) << "alpha " << g << " source alpha " << sourceAlpha;
            for (std::size_t i = 0; i < 65536; ++i)
                ASSERT_EQ(fast[4 * i + 3], dst[4 * i + 3]);
        }
    }
}

// The one pass gives what the blend by the global alpha and then the one by the mask give, for
// every (source, back) pair with every mask value among them, and a row ending in a tail.
TEST(BlendKernels, ConstThenMaskMatchesTheTwoBlendsOneAfterTheOther)
{
    std::vector<std::uint8_t> src, back;
    AllPairs(src, back);
    const std::uint32_t pixels = 65536 / 4;
    std::vector<std::uint8_t> mask(pixels), share(65536);
    for (std::uint32_t g : {0u, 1u, 127u, 128u, 254u, 255u}) {
        for (std::uint32_t shift = 0; shift < 256; shift += 51) {
            // Consecutive pixels step the mask by 7, which reaches all 256 values in 256 pixels;
            // shift changes which mask a given pair meets. Pixel 1 has mask 7 at shift 0 and 58 at
            // shift 51.
            for (std::uint32_t i = 0; i < pixels; ++i)
                mask[i] = std::uint8_t(i * 7 + shift);
            // The plane blend wants a mask value for each byte, so a pixel's value is repeated
            // four times. It is inverted because this second blend pulls towards the source: mask
            // 255 gives share 0 and keeps the first blend, mask 0 gives share 255 and brings back
            // the source.
            for (std::uint32_t i = 0; i < 65536; ++i)
                share[i] = std::uint8_t(255 - mask[i / 4]);
            std::vector<std::uint8_t> expected = back;
            // The order matters: the second blend starts from the bytes the first has already
            // rounded.
            BlendPlaneConstAlpha(expected.data(), 0, src.data(), 0, 65536, 1, g);
            BlendPlaneMaskAlpha(expected.data(), 0, src.data(), 0, share.data(), 0, 65536, 1, 255);
            for (std::uint32_t width : {pixels, pixels - 3}) {
                // Both outputs start as 7, so with the narrower width the last 12 bytes must still
                // be 7 afterwards.
                std::vector<std::uint8_t> fast(65536, 7), scalar(65536, 7);
                BlendPackedConstThenMask(fast.data(), 0, back.data(), 0, src.data(), 0, mask.data(), 0, width, 1, g);
                Scalar::BlendPackedConstThenMask(scalar.data(), 0, back.data(), 0, src.data(), 0, mask.data(), 0, width,
                                                 1, g);
                ASSERT_EQ(fast, scalar) << "alpha " << g << " width " << width;
                for (std::uint32_t i = 0; i < 65536; ++i)
                    ASSERT_EQ(fast[i], i < 4 * width ? expected[i] : 7) << "alpha " << g << " at " << i;
            }
        }
    }
}

TEST(BlendKernels, WorkedValues)
{
    struct Case
    {
        std::uint8_t s, d, a, expected;
    } cases[] = {
        {255, 0, 128, 128}, // 32640 / 255 = 128
        {1, 0, 128, 1},     // 128 / 255 rounds to nearest, not down
        {1, 0, 127, 0},     // 127 / 255 rounds to 0
        {77, 33, 0, 33},    // alpha 0 keeps the destination
        {77, 33, 255, 77},  // alpha 255 takes the source
    };
    for (const Case& c : cases) {
        std::uint8_t d = c.d;
        BlendPlaneConstAlpha(&d, 0, &c.s, 0, 1, 1, c.a);
        EXPECT_EQ(d, c.expected) << int(c.s) << " over " << int(c.d) << " at " << int(c.a);
        // The first blend overwrote d, so it is reset. With a global alpha of 255 the mask alone
        // acts as the alpha, and the same expected value applies.
        d = c.d;
        BlendPlaneMaskAlpha(&d, 0, &c.s, 0, &c.a, 0, 1, 1, 255);
        EXPECT_EQ(d, c.expected) << "mask " << int(c.a) << " with global alpha 255";
    }
}

// Rows narrower than a step, a step and a tail, and several steps, with strides wider than
// the rows: nothing outside the rows is read into the result or written.
TEST(BlendKernels, TailsAndStridesTouchOnlyTheRows)
{
    constexpr std::uint8_t guard = 0xA5;
    for (std::uint32_t width : {0u, 1u, 15u, 16u, 17u, 31u, 33u, 47u}) {
        for (std::uint32_t height : {0u, 1u, 3u}) {
            // Sized for four-byte pixels but used for the plane kernels too, whose rows then end
            // after width bytes. The added 7 also keeps the stride above zero at width 0, where
            // check divides by it.
            const std::int32_t dstStride = std::int32_t(4 * width + 7);
            const std::int32_t srcStride = std::int32_t(4 * width + 3);
            const std::int32_t maskStride = std::int32_t(width + 5);
            std::vector<std::uint8_t> src(std::size_t(srcStride) * 3 + 64), mask(std::size_t(maskStride) * 3 + 64);
            for (std::size_t i = 0; i < src.size(); ++i)
                src[i] = std::uint8_t(i * 37 + 11);
            for (std::size_t i = 0; i < mask.size(); ++i)
                mask[i] = std::uint8_t(i * 91 + 3);
            std::vector<std::uint8_t> base(std::size_t(dstStride) * 3 + 64, guard);
            for (std::uint32_t y = 0; y < height; ++y)
                for (std::uint32_t x = 0; x < 4 * width; ++x)
                    base[std::size_t(y) * std::size_t(dstStride) + x] = std::uint8_t(x * 5 + y);

            // rowBytes is how much of each row the kernel may write. At width 1 the stride is 11,
            // so byte 12 is row 1, column 1: outside for a plane kernel, inside for the packed
            // one. A failed ASSERT leaves only this lambda, so the checks after it still run.
            const auto check = [&](const char* kernel, std::uint32_t rowBytes, auto fast, auto scalar) {
                std::vector<std::uint8_t> a = base, b = base;
                fast(a.data());
                scalar(b.data());
                EXPECT_EQ(a, b) << kernel << " width " << width << " height " << height;
                for (std::size_t i = 0; i < a.size(); ++i) {
                    const std::size_t y = i / std::size_t(dstStride);
                    const std::size_t x = i % std::size_t(dstStride);
                    if (y >= height || x >= rowBytes) {
                        ASSERT_EQ(a[i], base[i]) << kernel << " wrote outside the rows at " << i;
                    }
                }
            };
            check(
                "const", width,
                [&](std::uint8_t* d) { BlendPlaneConstAlpha(d, dstStride, src.data(), srcStride, width, height, 99); },
                [&](std::uint8_t* d) {
                    Scalar::BlendPlaneConstAlpha(d, dstStride, src.data(), srcStride, width, height, 99);
                });
            check(
                "mask", width,
                [&](std::uint8_t* d) {
                    BlendPlaneMaskAlpha(d, dstStride, src.data(), srcStride, mask.data(), maskStride, width, height,
                                        201);
                },
                [&](std::uint8_t* d) {
                    Scalar::BlendPlaneMaskAlpha(d, dstStride, src.data(), srcStride, mask.data(), maskStride, width,
                                                height, 201);
                });
            check(
                "packed", 4 * width,
                [&](std::uint8_t* d) { BlendPackedAlpha(d, dstStride, src.data(), srcStride, width, height, 255); },
                [&](std::uint8_t* d) {
                    Scalar::BlendPackedAlpha(d, dstStride, src.data(), srcStride, width, height, 255);
                });
        }
    }
}

} // namespace
