/*
 * Checks the colourspace converter against arithmetic written out in the tests, against OpenCV and
 * against its own results on other row widths and kernels. Convert runs the effect for a single
 * target format, and the tests compare the planes of the frame it returns. Moves between packed
 * layouts are held to exact bytes, conversions through luma and chroma to a few levels of the
 * formula, since both are rounded. The tests of wide and narrow rows and of the two kernel widths
 * need no reference: the same pixels must give the same bytes either way.
 */
#include "EffectsFixture.h"

#include <Paramstore/SettingsColorspaceConverter.h>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <utility>

using namespace Zantro;
using namespace Zantro::Proc;
using Zantro::Proc::Testing::EffectsFixture;

namespace {

// BT.601 written out: the reference the converter is held to.
struct Yuv
{
    double y, u, v;
};

// Returns luma and chroma for a colour of 0 to 255. The divisors are 2 * (1 - 0.114) and 2 * (1 -
// 0.299), which bring chroma to -127.5 to 127.5 around 128. White gives 255, 128, 128 in full
// range and 16 + 219 = 235, 128, 128 in the limited one.
Yuv Reference(double r, double g, double b, bool full)
{
    const double y = 0.299 * r + 0.587 * g + 0.114 * b;
    const double u = (b - y) / 1.772, v = (r - y) / 1.402;
    if (full)
        return {y, 128 + u, 128 + v};
    return {16 + y * 219 / 255, 128 + u * 224 / 255, 128 + v * 224 / 255};
}

// The way back, in the order red, green, blue. Limited values are first stretched to full range,
// so one matrix serves both: luma 235 becomes 219 * 255 / 219 = 255. The result can leave 0 to
// 255, so it is clamped where it is compared.
cv::Vec3d ReferenceRgb(double y, double u, double v, bool full)
{
    if (!full) {
        y = (y - 16) * 255 / 219;
        u = (u - 128) * 255 / 224 + 128;
        v = (v - 128) * 255 / 224 + 128;
    }
    return {y + 1.402 * (v - 128), y - 0.344136 * (u - 128) - 0.714136 * (v - 128), y + 1.772 * (u - 128)};
}

// A byte cannot follow the formula out of range: luma 255 with v 255 asks for a red of 433, and
// the converter can only give 255.
double Clamp255(double v)
{
    return std::min(255.0, std::max(0.0, v));
}

class Converter : public EffectsFixture
{
protected:
    // The list holds only the target, so the frame comes back in that format or Run throws. A
    // frame that already has the format is handed back itself, not copied.
    boost::intrusive_ptr<IDataVideo> Convert(boost::intrusive_ptr<IDataVideo> frame, PixFmt target)
    {
        return Run(SettingsColorspaceConverter(target, true), frame);
    }

    // A BGR picture whose 2 x 2 blocks are flat, so that any chroma subsampling keeps it.
    static cv::Mat BlockPicture(int width, int height)
    {
        // Rounds the block count up, so an odd width also gets its last block, and the cut below
        // takes off the surplus column or row: 37 columns come from 19 blocks.
        cv::Mat small = Random((width + 1) / 2, (height + 1) / 2, 3, 11), big;
        cv::resize(small, big, cv::Size(), 2, 2, cv::INTER_NEAREST);
        return big(cv::Rect(0, 0, width, height)).clone();
    }
};

// One layout of a packed pixel: its size in bytes and where each component sits in it. In ARGB red
// is at 1, green at 2, blue at 3 and alpha at 0.
struct PackedCase
{
    PixFmt format;
    int bpp;
    int r, g, b, a; // byte offsets; a -1 when the fourth byte is no alpha
};

// Reads each layout by its offsets, then converts it to BGR again. The source has no alpha, so a
// real alpha byte must come out as 255; a fourth byte that is no alpha is left to the next test.
TEST_F(Converter, PackedLayoutsRoundTripExactly)
{
    const PackedCase cases[] = {
        {PIX_FMT_RGB24, 3, 0, 1, 2, -1}, {PIX_FMT_BGRA, 4, 2, 1, 0, 3},  {PIX_FMT_RGBA, 4, 0, 1, 2, 3},
        {PIX_FMT_ARGB, 4, 1, 2, 3, 0},   {PIX_FMT_ABGR, 4, 3, 2, 1, 0},  {PIX_FMT_0RGB, 4, 1, 2, 3, -1},
        {PIX_FMT_RGB0, 4, 0, 1, 2, -1},  {PIX_FMT_0BGR, 4, 3, 2, 1, -1}, {PIX_FMT_BGR0, 4, 2, 1, 0, -1},
    };
    const cv::Mat bgr = Random(37, 23, 3);
    for (const auto& c : cases) {
        auto frame = Convert(FrameOf(PIX_FMT_BGR24, bgr), c.format);
        ASSERT_EQ(frame->GetPixFmt(), c.format);
        const cv::Mat packed = Plane(*frame, 0);
        int wrong = 0;
        for (int y = 0; y < bgr.rows; ++y)
            for (int x = 0; x < bgr.cols; ++x) {
                const cv::Vec3b s = bgr.at<cv::Vec3b>(y, x);
                const std::uint8_t* p = packed.ptr<std::uint8_t>(y) + x * c.bpp;
                wrong += p[c.r] != s[2] || p[c.g] != s[1] || p[c.b] != s[0] || (c.a >= 0 && p[c.a] != 255);
            }
        EXPECT_EQ(wrong, 0) << "format " << c.format;
        EXPECT_EQ(MaxDiff(Plane(*Convert(frame, PIX_FMT_BGR24), 0), bgr), 0.0) << "format " << c.format;
    }
}

// Every packed or grey source into every packed target, against the bytes written out: the
// colours move, a fourth byte takes the source's alpha when both have one and 255 otherwise.
TEST_F(Converter, EveryPackedPairMovesTheSameBytes)
{
    // Grey has all three offsets at 0, so red, green and blue are each expected to equal the one
    // grey byte.
    const PackedCase layouts[] = {
        {PIX_FMT_RGB24, 3, 0, 1, 2, -1}, {PIX_FMT_BGR24, 3, 2, 1, 0, -1}, {PIX_FMT_BGRA, 4, 2, 1, 0, 3},
        {PIX_FMT_RGBA, 4, 0, 1, 2, 3},   {PIX_FMT_ARGB, 4, 1, 2, 3, 0},   {PIX_FMT_ABGR, 4, 3, 2, 1, 0},
        {PIX_FMT_0RGB, 4, 1, 2, 3, -1},  {PIX_FMT_RGB0, 4, 0, 1, 2, -1},  {PIX_FMT_0BGR, 4, 3, 2, 1, -1},
        {PIX_FMT_BGR0, 4, 2, 1, 0, -1},  {PIX_FMT_GRAY8, 1, 0, 0, 0, -1},
    };
    for (const PackedCase& from : layouts) {
        const cv::Mat pixels = Random(19, 5, from.bpp, from.format);
        for (const PackedCase& to : layouts) {
            // Grey as a target is a weighted sum and not a move of bytes, so it has its own test.
            if (to.bpp == 1 || to.format == from.format)
                continue;
            const auto frame = Convert(FrameOf(from.format, pixels), to.format);
            ASSERT_EQ(frame->GetPixFmt(), to.format);
            const cv::Mat out = Plane(*frame, 0);
            int wrong = 0;
            for (int y = 0; y < pixels.rows; ++y)
                for (int x = 0; x < pixels.cols; ++x) {
                    const std::uint8_t* s = pixels.ptr<std::uint8_t>(y) + x * from.bpp;
                    const std::uint8_t* d = out.ptr<std::uint8_t>(y) + x * to.bpp;
                    wrong += d[to.r] != s[from.r] || d[to.g] != s[from.g] || d[to.b] != s[from.b];
                    if (to.bpp == 4) {
                        // The offsets of four bytes add up to 0 + 1 + 2 + 3 = 6, so taking off the
                        // three colours leaves the fourth: for ARGB 6 - 1 - 2 - 3 = 0. This finds
                        // the pad byte too, where a is -1.
                        const int fourth = 6 - to.r - to.g - to.b;
                        wrong += d[fourth] != (to.a >= 0 && from.a >= 0 ? s[from.a] : 255);
                    }
                }
            EXPECT_EQ(wrong, 0) << "from " << from.format << " to " << to.format;
        }
    }
}

// sw and sh are the shifts from a pixel's column and row to its chroma sample: 1 and 1 for 4:2:0,
// 1 and 0 for 4:2:2. full says that luma spans 0 to 255, not 16 to 235.
struct PlanarCase
{
    PixFmt format;
    bool full;
    int sw, sh;
};

// Measures the two directions apart. The way there is compared with the formula for the source
// colour, the way back with the formula for the bytes really stored, so rounding in the first does
// not count against the second.
TEST_F(Converter, PlanarFormatsMatchBt601WithinOneLevel)
{
    const PlanarCase cases[] = {
        {PIX_FMT_YUV444P, false, 0, 0}, {PIX_FMT_YUVJ444P, true, 0, 0},  {PIX_FMT_YUV420P, false, 1, 1},
        {PIX_FMT_YUVJ420P, true, 1, 1}, {PIX_FMT_YUV422P, false, 1, 0},  {PIX_FMT_YUVJ422P, true, 1, 0},
        {PIX_FMT_YUV440P, false, 0, 1}, {PIX_FMT_YUVA420P, false, 1, 1}, {PIX_FMT_YUVA444P, false, 0, 0},
    };
    // Flat blocks make the mean chroma of a block equal to that of each pixel, so one reference
    // per pixel holds for subsampled formats.
    const cv::Mat bgr = BlockPicture(34, 22);
    for (const auto& c : cases) {
        auto frame = Convert(FrameOf(PIX_FMT_BGR24, bgr), c.format);
        ASSERT_EQ(frame->GetPixFmt(), c.format);
        const cv::Mat py = Plane(*frame, 0), pu = Plane(*frame, 1), pv = Plane(*frame, 2);
        const auto back = Convert(frame, PIX_FMT_BGR24);
        double forward = 0, backward = 0;
        for (int y = 0; y < bgr.rows; ++y)
            for (int x = 0; x < bgr.cols; ++x) {
                const cv::Vec3b s = bgr.at<cv::Vec3b>(y, x);
                const Yuv want = Reference(s[2], s[1], s[0], c.full);
                const int Y = py.at<std::uint8_t>(y, x);
                const int U = pu.at<std::uint8_t>(y >> c.sh, x >> c.sw), V = pv.at<std::uint8_t>(y >> c.sh, x >> c.sw);
                forward = std::max({forward, std::abs(Y - want.y), std::abs(U - want.u), std::abs(V - want.v)});
                const cv::Vec3d rgb = ReferenceRgb(Y, U, V, c.full);
                const cv::Vec3b got = Plane(*back, 0).at<cv::Vec3b>(y, x);
                for (int k = 0; k < 3; ++k)
                    backward = std::max(backward, std::abs(got[2 - k] - Clamp255(rgb[k])));
            }
        EXPECT_LE(forward, 1.0) << "to format " << c.format;
        EXPECT_LE(backward, 1.0) << "from format " << c.format;
        // Quantising to 8-bit luma and chroma costs at most two levels on the way back.
        EXPECT_LE(MaxDiff(Plane(*back, 0), bgr), c.full ? 2.0 : 3.0) << c.format;
    }
}

// Rows of 16 pixels and more go through the vectorised loop, narrower ones through the plain
// one: slices of a wide picture, cut on chroma blocks, come back as the same bytes.
TEST_F(Converter, WideAndNarrowRowsComeBackFromLumaChromaAlike)
{
    cv::Mat bgra;
    const cv::Mat alpha = Random(40, 6, 1, 5);
    cv::merge(std::vector<cv::Mat>{BlockPicture(40, 6), alpha}, bgra);
    const PixFmt planar[] = {PIX_FMT_YUV444P, PIX_FMT_YUVJ444P, PIX_FMT_YUV420P, PIX_FMT_YUVJ422P,
                             PIX_FMT_YUV440P, PIX_FMT_YUVA444P, PIX_FMT_YUVA420P};
    const PixFmt packed[] = {PIX_FMT_BGR24, PIX_FMT_RGB24, PIX_FMT_BGRA, PIX_FMT_RGBA,
                             PIX_FMT_ARGB,  PIX_FMT_ABGR,  PIX_FMT_RGB0, PIX_FMT_0BGR};
    for (const PixFmt from : planar) {
        const auto wideFrame = Convert(FrameOf(PIX_FMT_BGRA, bgra), from);
        for (const PixFmt to : packed) {
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
            const auto wide = Convert(wideFrame, to);
            // Slices of 8 stay under the 16 pixels and start on even columns, so no chroma block
            // is split.
            for (int x0 = 0; x0 < bgra.cols; x0 += 8) {
                const auto narrow =
                    Convert(Convert(FrameOf(PIX_FMT_BGRA, bgra.colRange(x0, x0 + 8).clone()), from), to);
                EXPECT_EQ(MaxDiff(Plane(*wide, 0).colRange(x0, x0 + 8), Plane(*narrow, 0)), 0.0) << "at " << x0;
            }
        }
    }
}

// The same the other way: packed rows of 16 pixels and more are summed in vector lanes, narrow
// ones pixel by pixel, and both give the same luma, chroma and alpha bytes, whatever the layout.
TEST_F(Converter, WideAndNarrowRowsGoToLumaChromaAlike)
{
    // Noise will do here, without flat blocks, because both ways average the same pixels. With
    // seven rows, formats halved in height have a last chroma row that covers a single pixel row.
    cv::Mat bgra;
    cv::merge(std::vector<cv::Mat>{Random(40, 7, 3, 21), Random(40, 7, 1, 22)}, bgra);
    const PixFmt packed[] = {PIX_FMT_BGR24, PIX_FMT_RGB24, PIX_FMT_BGRA, PIX_FMT_RGBA,
                             PIX_FMT_ARGB,  PIX_FMT_ABGR,  PIX_FMT_RGB0, PIX_FMT_0BGR};
    const PixFmt planar[] = {PIX_FMT_YUV444P, PIX_FMT_YUVJ444P, PIX_FMT_YUV420P,  PIX_FMT_YUVJ420P, PIX_FMT_YUV422P,
                             PIX_FMT_YUV440P, PIX_FMT_YUVA420P, PIX_FMT_YUVA444P, PIX_FMT_GRAY8};
    for (const PixFmt from : packed) {
        const auto wideFrame = Convert(FrameOf(PIX_FMT_BGRA, bgra), from);
        for (const PixFmt to : planar) {
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
            const PixFmtDescription& d = *PixFmtDescription::Find(to);
            const auto wide = Convert(wideFrame, to);
            for (int x0 = 0; x0 < bgra.cols; x0 += 8) {
                const auto narrow =
                    Convert(Convert(FrameOf(PIX_FMT_BGRA, bgra.colRange(x0, x0 + 8).clone()), from), to);
                for (int p = 0; p < d.GetPlaneCount(); ++p) {
                    // Only planes 1 and 2 are subsampled; luma and alpha keep the full width. With
                    // a shift of 1 the slice at 8 is compared with columns 4 to 7.
                    const int shift = p == 1 || p == 2 ? d.GetChromaShiftW() : 0;
                    EXPECT_EQ(MaxDiff(Plane(*wide, p).colRange(x0 >> shift, (x0 + 8) >> shift), Plane(*narrow, p)), 0.0)
                        << "plane " << p << " at " << x0;
                }
            }
        }
    }
}

// Grey is (299 r + 587 g + 114 b) / 1000 rounded, for every colour, whichever loop takes it.
TEST_F(Converter, GreyIsTheRoundedWeightedSumOfEveryColour)
{
    // 4096 * 4096 is 2 to the power of 24, so each pixel can hold a different colour, and its
    // index written in three bytes gives them all.
    cv::Mat rgb(4096, 4096, CV_8UC3);
    for (int y = 0; y < rgb.rows; ++y)
        for (int x = 0; x < rgb.cols; ++x) {
            const int i = y * rgb.cols + x;
            rgb.at<cv::Vec3b>(y, x) = cv::Vec3b(std::uint8_t(i >> 16), std::uint8_t(i >> 8), std::uint8_t(i));
        }
    const auto grey = Convert(FrameOf(PIX_FMT_RGB24, rgb), PIX_FMT_GRAY8);
    const cv::Mat plane = Plane(*grey, 0);
    int wrong = 0;
    for (int y = 0; y < rgb.rows; ++y)
        for (int x = 0; x < rgb.cols; ++x) {
            const cv::Vec3b c = rgb.at<cv::Vec3b>(y, x);
            // Adding 500 before the whole-number division rounds to nearest: blue 4 alone gives
            // 956 / 1000 = 0, blue 5 gives 1070 / 1000 = 1.
            wrong += plane.at<std::uint8_t>(y, x) != (299 * c[0] + 587 * c[1] + 114 * c[2] + 500) / 1000;
        }
    EXPECT_EQ(wrong, 0);
}

// Runs a conversion on the AVX2 kernels (where the processor has them) and on the 128-bit ones.
class WideAndBaseline : public Converter
{
protected:
    // The planes of source in target, from the kernels of each width; the same count of planes.
    std::pair<std::vector<cv::Mat>, std::vector<cv::Mat>> BothWays(boost::intrusive_ptr<IDataVideo> source,
                                                                   PixFmt target)
    {
        const auto planes = [&] {
            const auto frame = Convert(source, target);
            std::vector<cv::Mat> out;
            // The planes are cloned because the frame is released when the lambda returns.
            for (int p = 0; p < PixFmtDescription::Find(target)->GetPlaneCount(); ++p)
                out.push_back(Plane(*frame, p).clone());
            return out;
        };
        const auto wide = planes();
        // The switch holds for the whole process, so it goes back on before the result is used;
        // later tests would otherwise run on the baseline kernels.
        cv::setUseOptimized(false);
        const auto baseline = planes();
        cv::setUseOptimized(true);
        return {wide, baseline};
    }

    // Shows that the two runs agree, not that either is right; the tests against the formula cover
    // that. On a processor without AVX2 both runs take the same kernels and the check holds by
    // itself.
    void ExpectSameBytes(boost::intrusive_ptr<IDataVideo> source, PixFmt target)
    {
        const auto [wide, baseline] = BothWays(source, target);
        for (std::size_t p = 0; p < wide.size(); ++p)
            EXPECT_EQ(MaxDiff(wide[p], baseline[p]), 0.0) << "plane " << p;
    }
};

// Every packed layout to and from every planar format, on rows of several vector steps and a
// rest, and an odd number of rows: the same bytes from both kernel widths.
TEST_F(WideAndBaseline, EveryLayoutAndFormatGivesTheSameBytes)
{
    cv::Mat bgra;
    cv::merge(std::vector<cv::Mat>{Random(77, 9, 3, 31), Random(77, 9, 1, 32)}, bgra);
    const PixFmt packed[] = {PIX_FMT_BGR24, PIX_FMT_RGB24, PIX_FMT_BGRA, PIX_FMT_RGBA, PIX_FMT_ARGB,
                             PIX_FMT_ABGR,  PIX_FMT_RGB0,  PIX_FMT_0BGR, PIX_FMT_BGR0};
    const PixFmt planar[] = {PIX_FMT_YUV444P,  PIX_FMT_YUVJ444P, PIX_FMT_YUV420P,  PIX_FMT_YUVJ420P, PIX_FMT_YUV422P,
                             PIX_FMT_YUVJ422P, PIX_FMT_YUV440P,  PIX_FMT_YUVA420P, PIX_FMT_YUVA444P, PIX_FMT_GRAY8};
    for (const PixFmt from : packed) {
        const auto source = Convert(FrameOf(PIX_FMT_BGRA, bgra), from);
        for (const PixFmt to : planar) {
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
            ExpectSameBytes(source, to);
            if (to == PIX_FMT_GRAY8)
                continue;
            SCOPED_TRACE("and back");
            ExpectSameBytes(Convert(source, to), from);
        }
    }
}

// Every colour to full and limited 4:4:4, every luma and chroma triple back to three- and
// four-byte pixels: the kernels agree on all of them.
TEST_F(WideAndBaseline, EveryValueGivesTheSameBytes)
{
    cv::Mat rgb(4096, 4096, CV_8UC3);
    for (int y = 0; y < rgb.rows; ++y)
        for (int x = 0; x < rgb.cols; ++x) {
            const int i = y * rgb.cols + x;
            rgb.at<cv::Vec3b>(y, x) = cv::Vec3b(std::uint8_t(i >> 16), std::uint8_t(i >> 8), std::uint8_t(i));
        }
    const auto colours = FrameOf(PIX_FMT_RGB24, rgb);
    for (const PixFmt planar : {PIX_FMT_YUV444P, PIX_FMT_YUVJ444P}) {
        SCOPED_TRACE(planar);
        ExpectSameBytes(colours, planar);
        auto triples = NewFrame(planar, rgb.cols, rgb.rows);
        std::vector<cv::Mat> planes = {Plane(*triples, 0), Plane(*triples, 1), Plane(*triples, 2)};
        // The matrices in planes view the frame, and split keeps them since size and type fit, so
        // the frame takes the three bytes as luma and chroma. Many of these triples belong to no
        // RGB colour, which tries the clamping of the kernels too.
        cv::split(rgb, planes);
        ExpectSameBytes(triples, PIX_FMT_RGB24);
        ExpectSameBytes(triples, PIX_FMT_BGRA);
    }
}

TEST_F(Converter, FullRangeLumaChromaAgreesWithOpenCv)
{
    const cv::Mat bgr = Random(40, 30, 3);
    auto frame = Convert(FrameOf(PIX_FMT_BGR24, bgr), PIX_FMT_YUVJ444P);
    cv::Mat ycrcb;
    cv::cvtColor(bgr, ycrcb, cv::COLOR_BGR2YCrCb);
    std::vector<cv::Mat> channels;
    cv::split(ycrcb, channels);
    EXPECT_LE(MaxDiff(Plane(*frame, 0), channels[0]), 1.0);
    // OpenCV orders the channels Y, Cr, Cb, so plane 1, which is u, is compared with channel 2.
    EXPECT_LE(MaxDiff(Plane(*frame, 1), channels[2]), 1.0);
    EXPECT_LE(MaxDiff(Plane(*frame, 2), channels[1]), 1.0);
}

TEST_F(Converter, GreyAndBetweenPlanarFormats)
{
    const cv::Mat bgr = BlockPicture(30, 20);
    cv::Mat grey;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    EXPECT_LE(MaxDiff(Plane(*Convert(FrameOf(PIX_FMT_BGR24, bgr), PIX_FMT_GRAY8), 0), grey), 1.0);

    // Grey to limited luma and back to grey, through chroma that stays neutral.
    auto limited = Convert(FrameOf(PIX_FMT_GRAY8, grey), PIX_FMT_YUV420P);
    EXPECT_EQ(cv::countNonZero(Plane(*limited, 1) != 128), 0);
    // Limited luma has 220 steps for 256 greys, so some neighbours share a step and one level can
    // be lost.
    EXPECT_LE(MaxDiff(Plane(*Convert(limited, PIX_FMT_GRAY8), 0), grey), 1.0);

    // 4:2:0 to 4:4:4 and back keeps every sample of a block-flat picture.
    auto yuv420 = Convert(FrameOf(PIX_FMT_BGR24, bgr), PIX_FMT_YUV420P);
    auto back = Convert(Convert(yuv420, PIX_FMT_YUVJ444P), PIX_FMT_YUV420P);
    for (int p = 0; p < 3; ++p)
        EXPECT_LE(MaxDiff(Plane(*back, p), Plane(*yuv420, p)), 1.0) << "plane " << p;
}

TEST_F(Converter, PaletteFramesGoThroughTheirPalette)
{
    auto frame = NewFrame(PIX_FMT_PAL8, 3, 1);
    // Entries of four bytes, blue first and alpha last, as the checks below read them. Only the
    // first three are set, so the indices must stay below 3.
    const std::uint8_t palette[] = {10, 20, 30, 255, 40, 50, 60, 128, 0, 0, 0, 0};
    std::copy(std::begin(palette), std::end(palette), frame->GetPlane(1).GetData());
    std::uint8_t* index = frame->GetPlane(0).GetData();
    index[0] = 1, index[1] = 0, index[2] = 1;
    const auto bgra = Convert(frame, PIX_FMT_BGRA);
    const cv::Mat px = Plane(*bgra, 0);
    EXPECT_EQ(px.at<cv::Vec4b>(0, 0), cv::Vec4b(40, 50, 60, 128));
    EXPECT_EQ(px.at<cv::Vec4b>(0, 1), cv::Vec4b(10, 20, 30, 255));
    // Straight into any other packed or grey target, the bytes of the way through BGRA, also
    // when alpha is laid on a pad colour.
    for (PixFmt target : {PIX_FMT_RGB24, PIX_FMT_BGR24, PIX_FMT_RGBA, PIX_FMT_ARGB, PIX_FMT_RGB0, PIX_FMT_GRAY8}) {
        // Entry 1 has an alpha of 128, so for targets without alpha a pad colour makes the result
        // depend on the blend, and the direct way must blend and round as the one through BGRA.
        for (bool padded : {false, true}) {
            SettingsColorspaceConverter settings(target, true);
            if (padded)
                settings.SetPadColor(200, 100, 0);
            const auto direct = Run(settings, frame);
            const auto stepped = Run(settings, bgra);
            EXPECT_EQ(MaxDiff(Plane(*direct, 0), Plane(*stepped, 0)), 0.0) << "to " << target << " padded " << padded;
        }
    }
}

TEST_F(Converter, DroppingAlphaLaysPixelsOnThePadColour)
{
    cv::Mat bgra(1, 2, CV_8UC4);
    bgra.at<cv::Vec4b>(0, 0) = cv::Vec4b(0, 0, 200, 0);   // transparent red
    bgra.at<cv::Vec4b>(0, 1) = cv::Vec4b(0, 0, 200, 255); // opaque red
    SettingsColorspaceConverter onWhite(PIX_FMT_BGR24, true);
    onWhite.SetPadColor(255, 255, 255);
    auto onWhiteFrame = Run(onWhite, FrameOf(PIX_FMT_BGRA, bgra));
    const cv::Mat white = Plane(*onWhiteFrame, 0);
    EXPECT_EQ(white.at<cv::Vec3b>(0, 0), cv::Vec3b(255, 255, 255));
    EXPECT_EQ(white.at<cv::Vec3b>(0, 1), cv::Vec3b(0, 0, 200));
    auto droppedFrame = Convert(FrameOf(PIX_FMT_BGRA, bgra), PIX_FMT_BGR24);
    const cv::Mat dropped = Plane(*droppedFrame, 0);
    // With no pad colour set, alpha is dropped without a blend and the hidden red shows.
    EXPECT_EQ(dropped.at<cv::Vec3b>(0, 0), cv::Vec3b(0, 0, 200));
    // Through luma/chroma, which lays alpha on RGB first.
    auto yuva = Convert(FrameOf(PIX_FMT_BGRA, bgra), PIX_FMT_YUVA444P);
    auto flattenedFrame = Run(onWhite, yuva);
    const cv::Mat flattened = Plane(*flattenedFrame, 0);
    EXPECT_LE(cv::norm(flattened.at<cv::Vec3b>(0, 0), cv::Vec3b(255, 255, 255), cv::NORM_INF), 1.0);
}

TEST_F(Converter, HandsBackTheSameFrameWhenItFits)
{
    auto frame = FrameOf(PIX_FMT_RGB24, Random(8, 8, 3));
    // The address is a fair test because frame keeps the object alive, so no new frame can be
    // given the same one.
    const IDataVideo* before = frame.get();
    SettingsColorspaceConverter s;
    s.AddPixFmt(PIX_FMT_BGRA);
    s.AddPixFmt(PIX_FMT_RGB24);
    // BGRA stands first in the list, yet the source's own format wins, since it needs no
    // conversion.
    EXPECT_EQ(Run(s, frame).get(), before);
    EXPECT_EQ(Convert(frame, PIX_FMT_RGB24).get(), before);
}

// The result's format alone is checked, so the frames are not filled. The last case turns best
// match off: the first format listed is taken although the source's own is in the list.
TEST_F(Converter, PicksTheListedFormatThatLosesLeast)
{
    struct Case
    {
        const char* name;
        PixFmt source;
        std::vector<PixFmt> list;
        bool bestMatch;
        PixFmt expected;
    };
    const Case cases[] = {
        {"keeps alpha", PIX_FMT_BGRA, {PIX_FMT_BGR0, PIX_FMT_RGB24, PIX_FMT_RGBA}, true, PIX_FMT_RGBA},
        {"keeps colour", PIX_FMT_RGB24, {PIX_FMT_GRAY8, PIX_FMT_YUV444P}, true, PIX_FMT_YUV444P},
        {"keeps the family", PIX_FMT_YUV420P, {PIX_FMT_BGR24, PIX_FMT_YUVA444P}, true, PIX_FMT_YUVA444P},
        {"first on a tie", PIX_FMT_BGR24, {PIX_FMT_BGR0, PIX_FMT_RGB24}, true, PIX_FMT_BGR0},
        {"unknown formats skipped", PIX_FMT_BGR24, {PixFmt(6), PixFmt(140), PIX_FMT_RGB24}, true, PIX_FMT_RGB24},
        {"first listed without best match", PIX_FMT_BGRA, {PIX_FMT_RGB24, PIX_FMT_BGRA}, false, PIX_FMT_RGB24},
    };
    for (const auto& c : cases) {
        auto frame = NewFrame(c.source, 4, 4);
        EXPECT_EQ(Run(SettingsColorspaceConverter(c.list, c.bestMatch), frame)->GetPixFmt(), c.expected) << c.name;
    }
}

// A palette format can be read but not written, and the second number is one the converter has no
// target for. Both must throw, not hand back some other format.
TEST_F(Converter, RejectsWhatItCannotProduce)
{
    auto frame = NewFrame(PIX_FMT_RGB24, 4, 4);
    EXPECT_THROW(Run(SettingsColorspaceConverter(PIX_FMT_PAL8, true), frame), EffectException);
    EXPECT_THROW(Run(SettingsColorspaceConverter(PixFmt(74), true), frame), EffectException);
}

} // namespace
