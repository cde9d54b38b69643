/*
 * Runs the engine's image effects on small frames with known pixels and compares the resulting
 * bytes with values worked out by hand, by a scalar formula or by OpenCV. Frames come from the
 * fixture's FrameOf or from the helpers below, and pass through Run for one input or Two for two.
 * Process takes the frame pointer by reference and may swap it, so the tests read the frame that
 * comes back and, where it matters, check whether the object or the input's pixels changed. Plane
 * is a view into a frame, so a matrix that must outlive its frame is cloned in the same
 * expression.
 */
#include "EffectsFixture.h"

#include <EffectParams/SettingsEffectCLAHE.h>
#include <EffectParams/SettingsEffectSplitToning.h>
#include <EffectParams/SettingsEffectVibrance.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsEffectAlphaExtractor.h>
#include <Paramstore/SettingsEffectAlphaInserter.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsEffectExtraAlphaExtractor.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <Paramstore/SettingsEffectImageBlender.h>
#include <Paramstore/SettingsEffectMidEqualizer.h>
#include <Paramstore/SettingsEffectNoiseVideo.h>
#include <Paramstore/SettingsEffectPad.h>
#include <Paramstore/SettingsEffectPosterize.h>
#include <Paramstore/SettingsEffectRotate.h>
#include <Paramstore/SettingsEffectTranspose.h>
#include <Paramstore/SettingsResizer.h>
#include <ProcIface/IBlend.h>

#include <opencv2/imgproc.hpp>

#include <memory>

using namespace Zantro;
using namespace Zantro::Proc;
using Zantro::Proc::Testing::EffectsFixture;

namespace {

// Adds short ways to build input frames: one flat colour, a grey picture from a matrix, and a tiny
// matrix from a list of bytes. LevelTables below derives from it to reuse them.
class PlatformEffects : public EffectsFixture
{
protected:
    // The colour is given as red, green, blue whatever the format, and Fill stores it in the
    // frame's own layout: Color(50, 100, 150) in a BGR24 frame reads back as the bytes 150, 100,
    // 50.
    boost::intrusive_ptr<IDataVideo> Flat(PixFmt format, int width, int height, const Color& colour)
    {
        auto frame = NewFrame(format, width, height);
        frame->Fill(colour);
        return frame;
    }

    // FrameOf copies the pixels, so a temporary matrix may be passed and the caller's matrix stays
    // usable as the untouched original.
    boost::intrusive_ptr<IDataVideo> Grey(const cv::Mat& values) { return FrameOf(PIX_FMT_GRAY8, values); }

    // The values are listed row by row and the width follows from their number: six values in 2
    // rows make a matrix 3 wide and 2 high. The number of values must be a multiple of rows, or
    // reshape throws.
    static cv::Mat Bytes(std::initializer_list<std::uint8_t> values, int rows)
    {
        // The true makes the matrix copy the vector's bytes. The vector is a temporary, and
        // without the copy the returned matrix would point into freed memory.
        return cv::Mat(std::vector<std::uint8_t>(values), true).reshape(1, rows);
    }
};

TEST_F(PlatformEffects, DefaultFindsEveryPlatformEffectAndMakesNewInstances)
{
    // Held as base class pointers, because the factory is asked with nothing but the class id that
    // each settings object reports.
    const std::unique_ptr<SettingsBase> oneInput[] = {
        std::make_unique<SettingsColorspaceConverter>(),
        std::make_unique<SettingsResizer>(),
        std::make_unique<SettingsEffectFlip>(),
        std::make_unique<SettingsEffectTranspose>(),
        std::make_unique<SettingsEffectPad>(),
        std::make_unique<SettingsEffectBlur>(),
        std::make_unique<SettingsEffectCLAHE>(),
        std::make_unique<SettingsEffectColorBalance>(),
        std::make_unique<SettingsEffectSplitToning>(),
        std::make_unique<SettingsEffectVibrance>(),
        std::make_unique<SettingsEffectAlphaExtractor>(),
        std::make_unique<SettingsEffectExtraAlphaExtractor>(),
        std::make_unique<SettingsEffectPosterize>(),
        std::make_unique<SettingsEffectNoiseVideo>(),
        std::make_unique<SettingsEffectRotate>(),
    };
    for (const auto& s : oneInput) {
        // Created without settings, unlike in One, so each effect must also come up with defaults
        // of its own class; the check on GetSettingsBase below relies on that.
        auto a = Effects().CreateEffect(s->GetClassId(), ImplNames::DEFAULT);
        auto b = Effects().CreateEffect(s->GetClassId(), ImplNames::PLATFORM);
        ASSERT_TRUE(a && b) << s->GetClassId();
        // Both objects are alive here, so equal addresses would mean a shared instance, where
        // settings made by one caller would change the effect of another.
        EXPECT_NE(a.get(), b.get()) << s->GetClassId();
        EXPECT_EQ(a->GetSettingsBase().GetClassId(), s->GetClassId());
    }
    const std::unique_ptr<SettingsBase> twoInput[] = {
        std::make_unique<SettingsEffectImageBlender>(),
        std::make_unique<SettingsEffectAlphaInserter>(),
        std::make_unique<SettingsEffectMidEqualizer>(),
    };
    for (const auto& s : twoInput)
        EXPECT_TRUE(Effects().CreateTwoInputEffect(s->GetClassId(), ImplNames::DEFAULT)) << s->GetClassId();
    auto blender = Effects().CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT);
    // Callers may also reach the blender through IBlend, so the object made by the factory has to
    // implement that interface next to the two-input one.
    EXPECT_NE(dynamic_cast<IBlend*>(blender.get()), nullptr);
    // Settings of another effect must be refused by a throw, not read as if they were the effect's
    // own.
    EXPECT_THROW(One(SettingsEffectFlip())->SetSettings(SettingsEffectTranspose()), std::bad_cast);
}

// One blend of a grey 250 square into a grey 10 picture. The three sample points lie on the
// diagonal, so they tell apart an object placed at the top left, one at the bottom right and one
// that covers the whole picture.
struct BlendCase
{
    const char* name;
    int alpha;
    // Where the second input's top left corner lands in the first; negative values push it out
    // over the left and top edges.
    int x, y;
    bool halfMask;
    // Expected grey levels: at (0, 0), at (3, 3), at (7, 7) of an 8 x 8 first input.
    int at00, at33, at77;
};

TEST_F(PlatformEffects, BlenderMixesSecondIntoFirst)
{
    // First: grey 10 everywhere; second: grey 250, 4 x 4 or 8 x 8.
    const BlendCase cases[] = {
        {"alpha 0 keeps the first", 0, 0, 0, false, 10, 10, 10},
        {"alpha 255 takes the second", 255, 0, 0, false, 250, 250, 250},
        {"alpha 128 mixes", 128, 0, 0, false, 130, 130, 130},
        {"offset clips to the first", 255, 4, 4, false, 10, 10, 250},
        {"negative offset clips too", 255, -5, -5, false, 250, 250, 10},
        {"mask 0 on the left half keeps it", 255, 0, 0, true, 10, 10, 250},
    };
    for (const auto& c : cases) {
        auto first = Grey(cv::Mat(8, 8, CV_8U, cv::Scalar(10)));
        // Process may put another frame into the pointer, so the address is noted beforehand to
        // prove that the blender worked in place.
        const IDataVideo* object = first.get();
        // Without an offset the second covers the whole first. With a positive one it is 4 wide,
        // and at -5 it is 4 + 5 = 9 wide, so that columns -5 to 3 are covered and 4 x 4 pixels
        // remain visible in the corner.
        const int size = c.x == 0 && c.y == 0 ? 8 : 4 + (c.x < 0 ? 5 : 0);
        auto second = Grey(cv::Mat(size, size, CV_8U, cv::Scalar(250)));
        if (c.halfMask) {
            cv::Mat mask(size, size, CV_8U, cv::Scalar(255));
            mask.colRange(0, size / 2).setTo(0);
            second->SetExtraAlphaPlane(
                0, PlaneReadOnly(mask.data, std::ptrdiff_t(mask.step), std::uint32_t(size), std::uint32_t(size)));
        }
        Two(SettingsEffectImageBlender(c.x, c.y, c.alpha))->Process(first, second);
        EXPECT_EQ(first.get(), object) << c.name << ": writes into its first input";
        const cv::Mat out = Plane(*first, 0);
        EXPECT_EQ(out.at<std::uint8_t>(0, 0), c.at00) << c.name;
        EXPECT_EQ(out.at<std::uint8_t>(3, 3), c.at33) << c.name;
        EXPECT_EQ(out.at<std::uint8_t>(7, 7), c.at77) << c.name;
    }
}

TEST_F(PlatformEffects, BlenderWeighsBySecondAlphaAndTreatsFirstAlphaByMode)
{
    struct Case
    {
        const char* name;
        SettingsEffectImageBlender::BlendAlphaMode mode;
        int alpha;
    };
    // The setting's alpha is 255, so the second's own alpha of 128 is the whole weight: 200 * 128
    // / 255 = 100.4 gives 100, and 100 and 50 give 50 and 25. The colours agree in both modes,
    // because the first's alpha takes no part in the mix. The alpha byte differs: KEEP leaves the
    // first's 0, OVER gives 128 + 0 * (1 - 128 / 255) = 128.
    for (const Case c : {Case{"keep", SettingsEffectImageBlender::BLEND_ALPHA_KEEP, 0},
                         Case{"over", SettingsEffectImageBlender::BLEND_ALPHA_OVER, 128}}) {
        auto first = FrameOf(PIX_FMT_BGRA, cv::Mat(2, 2, CV_8UC4, cv::Scalar(0, 0, 0, 0)));
        auto second = FrameOf(PIX_FMT_BGRA, cv::Mat(2, 2, CV_8UC4, cv::Scalar(200, 100, 50, 128)));
        Two(SettingsEffectImageBlender(0, 0, 255, c.mode))->Process(first, second);
        EXPECT_EQ(Plane(*first, 0).at<cv::Vec4b>(1, 1), cv::Vec4b(100, 50, 25, std::uint8_t(c.alpha))) << c.name;
    }
}

// v / 255 rounded: the blender's one rounding.
int Div255(int v)
{
    // Adding a half before the division is done in whole numbers by doubling both sides: v / 255 +
    // 1 / 2 = (2v + 255) / 510. So 127 gives 509 / 510 = 0 and 128 gives 511 / 510 = 1. It holds
    // for v >= 0, since integer division cuts towards zero.
    return (v * 2 + 255) / 510;
}

// Whatever path a blend takes (vector kernels or the per-sample loop), every byte is
// first * (1 - w) + second * w rounded once, w being alpha times the mask; the first's own
// alpha byte stays.
TEST_F(PlatformEffects, BlenderMatchesTheRoundedMixInEveryLayout)
{
    struct Case
    {
        const char* name;
        PixFmt format;
        int channels;
        int alphaByte; // -1: none
        // Where the per-pixel mask comes from: the second's own alpha byte or a separate plane. At
        // most one is set in a case, and with neither the mask counts as 255.
        bool ownAlphaMask, extraMask;
    };
    const Case cases[] = {
        {"grey, constant", PIX_FMT_GRAY8, 1, -1, false, false},
        {"grey, mask", PIX_FMT_GRAY8, 1, -1, false, true},
        {"rgb, constant", PIX_FMT_RGB24, 3, -1, false, false},
        {"rgb, mask", PIX_FMT_RGB24, 3, -1, false, true},
        {"bgra, its own alpha", PIX_FMT_BGRA, 4, 3, true, false},
        {"argb, its own alpha", PIX_FMT_ARGB, 4, 0, true, false},
        {"bgra, mask", PIX_FMT_BGRA, 4, 3, false, true},
    };
    // A width of 37 is no multiple of 8 or 16, so vector loops leave pixels over at the end of a
    // row. Alpha 201 is neither 0 nor 255, so each case is a real mix and not a plain copy.
    const int width = 37, height = 9, alpha = 201;
    for (const Case& c : cases) {
        const cv::Mat a = Random(width, height, c.channels, 1), b = Random(width, height, c.channels, 2);
        const cv::Mat extra = Random(width, height, 1, 3);
        auto first = FrameOf(c.format, a);
        auto second = FrameOf(c.format, b);
        if (c.extraMask)
            second->SetExtraAlphaPlane(
                0, PlaneReadOnly(extra.data, std::ptrdiff_t(extra.step), std::uint32_t(width), std::uint32_t(height)));
        Two(SettingsEffectImageBlender(0, 0, alpha))->Process(first, second);
        const cv::Mat out = Plane(*first, 0);
        // Mismatches are counted and checked once per case, so a broken layout gives one failure
        // with a number and not one for every byte.
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The expected value is built from the matrices a and b, which FrameOf copied; the
                // frame first already holds the result. Rows are reached through ptr, because a
                // frame's pitch may be larger than its pixels.
                const std::uint8_t* pa = a.ptr<std::uint8_t>(y) + x * c.channels;
                const std::uint8_t* pb = b.ptr<std::uint8_t>(y) + x * c.channels;
                const std::uint8_t* po = out.ptr<std::uint8_t>(y) + x * c.channels;
                const int m = c.extraMask ? extra.at<std::uint8_t>(y, x) : c.ownAlphaMask ? pb[c.alphaByte] : 255;
                // The weight is rounded to a byte before the mix is rounded in turn, and the order
                // matters for exact equality: alpha 201 with a mask of 128 gives 25728 / 255 =
                // 100.9, so w = 101. Without a mask the weight is alpha itself.
                const int w = c.extraMask || c.ownAlphaMask ? Div255(alpha * m) : alpha;
                for (int k = 0; k < c.channels; ++k)
                    wrong += po[k] != (k == c.alphaByte ? pa[k] : Div255(pa[k] * (255 - w) + pb[k] * w));
            }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

// Effects that work on colours in any order give the same bytes in every packed layout, so
// working in the frame's own layout costs no conversion and changes nothing.
// Vibrance runs sixteen pixels at a time with a pixel loop for the rest of a row: every pixel,
// in the lanes and after them, must get the bytes of the one-pixel formula.
TEST_F(PlatformEffects, VibranceGivesThePixelFormulasBytesAtEveryWidth)
{
    // The further a pixel is from full saturation, the more its channels are moved away from its
    // grey. With strength 0.5 and channels 100, 100, 200 the gain is 1 + 0.5 * (1 - 100 / 255) =
    // 1.30. With a spread of 255 the gain is 1, and a grey pixel stays because its distance from
    // grey is 0.
    const auto formula = [](cv::Vec3b bgr, float strength) {
        const int hi = std::max({bgr[0], bgr[1], bgr[2]}), lo = std::min({bgr[0], bgr[1], bgr[2]});
        const float grey = 0.114f * bgr[0] + 0.587f * bgr[1] + 0.299f * bgr[2];
        const float gain = 1.0f + strength * (1.0f - (hi - lo) / 255.0f);
        cv::Vec3b out;
        for (int c = 0; c < 3; ++c)
            out[c] = cv::saturate_cast<std::uint8_t>(grey + (bgr[c] - grey) * gain);
        return out;
    };
    // Widths 1 and 15 have the pixel loop alone, 16 fills the lanes exactly, 17 leaves one pixel
    // over, and 40 is two rounds of sixteen plus eight. The strengths include both ends and 0,
    // where the gain is 1.
    for (const PixFmt format : {PIX_FMT_BGR24, PIX_FMT_BGRA})
        for (const int width : {1, 15, 16, 17, 40})
            for (const int strength : {-100, -37, 0, 55, 100}) {
                const int channels = format == PIX_FMT_BGRA ? 4 : 3;
                // The seed depends on width and strength, so the pictures vary between
                // combinations yet are the same on every run; a negative sum just wraps to a large
                // unsigned seed.
                const cv::Mat in = Random(width, 5, channels, width + strength);
                SettingsEffectVibrance vibrance;
                vibrance.SetStrength(strength);
                const auto frame = Run(vibrance, FrameOf(format, in));
                const cv::Mat out = Plane(*frame, 0);
                int wrong = 0;
                for (int y = 0; y < in.rows; ++y)
                    for (int x = 0; x < width; ++x) {
                        const std::uint8_t* p = in.ptr<std::uint8_t>(y) + x * channels;
                        const std::uint8_t* q = out.ptr<std::uint8_t>(y) + x * channels;
                        const cv::Vec3b want = formula(cv::Vec3b(p[0], p[1], p[2]), strength / 100.0f);
                        wrong +=
                            q[0] != want[0] || q[1] != want[1] || q[2] != want[2] || (channels == 4 && q[3] != p[3]);
                    }
                EXPECT_EQ(wrong, 0) << "format " << format << ", width " << width << ", strength " << strength;
            }
}

TEST_F(PlatformEffects, ColourEffectsGiveTheSameColoursInEveryPackedLayout)
{
    SettingsEffectVibrance vibrance;
    vibrance.SetStrength(60);
    SettingsEffectSplitToning toning;
    toning.SetColorFirst(Color(20, 10, 60));
    toning.SetColorSecond(Color(255, 230, 180));
    struct Layout
    {
        // The offsets of red, green and blue within a pixel of bpp bytes. The remaining byte of a
        // four-byte layout is not compared here.
        PixFmt format;
        int bpp, r, g, b;
    };
    const Layout layouts[] = {{PIX_FMT_RGB24, 3, 0, 1, 2},
                              {PIX_FMT_RGBA, 4, 0, 1, 2},
                              {PIX_FMT_ARGB, 4, 1, 2, 3},
                              {PIX_FMT_BGRA, 4, 2, 1, 0},
                              {PIX_FMT_RGB0, 4, 0, 1, 2}};
    const cv::Mat bgr = Random(23, 7, 3, 4);
    for (const SettingsBase* settings : std::initializer_list<const SettingsBase*>{&vibrance, &toning}) {
        // The clone is needed: the frame Run returns dies at the end of this statement, and Plane
        // would be left pointing into it.
        const cv::Mat reference = Plane(*Run(*settings, FrameOf(PIX_FMT_BGR24, bgr)), 0).clone();
        for (const Layout& l : layouts) {
            // The frame is first brought into the layout and then run through the effect. Between
            // packed RGB layouts that only reorders the colour bytes, so the result can be held to
            // exact equality with the BGR24 reference.
            auto frame = Run(*settings, Run(SettingsColorspaceConverter(l.format, true), FrameOf(PIX_FMT_BGR24, bgr)));
            ASSERT_EQ(frame->GetPixFmt(), l.format);
            const cv::Mat out = Plane(*frame, 0);
            int wrong = 0;
            for (int y = 0; y < bgr.rows; ++y)
                for (int x = 0; x < bgr.cols; ++x) {
                    const cv::Vec3b want = reference.at<cv::Vec3b>(y, x);
                    const std::uint8_t* p = out.ptr<std::uint8_t>(y) + x * l.bpp;
                    wrong += p[l.b] != want[0] || p[l.g] != want[1] || p[l.r] != want[2];
                }
            EXPECT_EQ(wrong, 0) << settings->GetClassId() << " in format " << l.format;
        }
    }
}

// Each pixel takes the ramp's colour at its grey level, (299 r + 587 g + 114 b + 500) / 1000,
// rounded between the two colours, on rows long enough for the vector loops; alpha stays.
TEST_F(PlatformEffects, SplitToningTakesTheRampAtEachGreyLevel)
{
    SettingsEffectSplitToning toning;
    const Color lo(20, 10, 60), hi(255, 230, 180);
    toning.SetColorFirst(lo);
    toning.SetColorSecond(hi);
    cv::Mat bgra;
    // A random alpha from another seed than the colours, so that a byte taken from the wrong
    // channel shows up.
    cv::merge(std::vector<cv::Mat>{Random(77, 5, 3, 8), Random(77, 5, 1, 9)}, bgra);
    // Adding 127 rounds to the nearest, and the ends are exact: level 0 gives from, level 255
    // gives to. From 20 to 255 at level 100 it is (3100 + 25500 + 127) / 255 = 112.
    const auto ramp = [](int from, int to, int level) {
        return (from * (255 - level) + to * level + 127) / 255;
    };
    for (const PixFmt format : {PIX_FMT_BGRA, PIX_FMT_RGB24, PIX_FMT_ARGB}) {
        const auto source = Run(SettingsColorspaceConverter(format, true), FrameOf(PIX_FMT_BGRA, bgra));
        // The expected values start from what the source format holds, not from bgra: RGB24 has no
        // alpha, so s[3] below must be the one the conversion back supplies. The clone is taken
        // before toning, so a change made to source in place could not reach it.
        const cv::Mat in = Plane(*Run(SettingsColorspaceConverter(PIX_FMT_BGRA, true), source), 0).clone();
        const auto toned = Run(toning, source);
        ASSERT_EQ(toned->GetPixFmt(), format);
        const cv::Mat out = Plane(*Run(SettingsColorspaceConverter(PIX_FMT_BGRA, true), toned), 0).clone();
        int wrong = 0;
        for (int y = 0; y < in.rows; ++y)
            for (int x = 0; x < in.cols; ++x) {
                const cv::Vec4b s = in.at<cv::Vec4b>(y, x);
                // The bytes are in BGRA order, so s[2] is red. The weights add up to 1000, which
                // keeps level within 0..255: red 200, green 100, blue 50 give 124700 / 1000 = 124.
                const int level = (299 * s[2] + 587 * s[1] + 114 * s[0] + 500) / 1000;
                const cv::Vec4b want(std::uint8_t(ramp(lo.b, hi.b, level)), std::uint8_t(ramp(lo.g, hi.g, level)),
                                     std::uint8_t(ramp(lo.r, hi.r, level)), s[3]);
                wrong += out.at<cv::Vec4b>(y, x) != want;
            }
        EXPECT_EQ(wrong, 0) << "format " << format;
    }
}

TEST_F(PlatformEffects, BlenderOnSubsampledFramesUsesTheChromaMask)
{
    auto first = Flat(PIX_FMT_YUV420P, 8, 8, Color(0, 0, 255));
    auto second = Flat(PIX_FMT_YUV420P, 8, 8, Color(255, 0, 0));
    auto expected = NewFrame(PIX_FMT_YUV420P, 8, 8);
    // The mask lets the second through in rows 4 to 7. The chroma planes are 4 x 4, so there the
    // border must fall between their rows 1 and 2.
    cv::Mat mask(8, 8, CV_8U, cv::Scalar(0));
    mask.rowRange(4, 8).setTo(255);
    auto maskFrame = Grey(mask);
    // Shrinks the full-size mask to the size of the chroma planes of 4:2:0. The blender takes it
    // as extra alpha plane 1, and this one mask serves both chroma planes, while plane 0 is for
    // luma.
    auto chroma = Run(SettingsEffectExtraAlphaExtractor(PIX_FMT_YUV420P), maskFrame);
    ASSERT_EQ(chroma->GetFrameInfo().width, 4u);
    second->SetExtraAlphaPlane(0, maskFrame->GetConstPlane(0));
    second->SetExtraAlphaPlane(1, chroma->GetConstPlane(0));
    // One-pixel frames supply the bytes that red and blue have in each plane, so the test does not
    // have to spell out the conversion from RGB.
    auto red = Flat(PIX_FMT_YUV420P, 1, 1, Color(255, 0, 0));
    auto blue = Flat(PIX_FMT_YUV420P, 1, 1, Color(0, 0, 255));
    Two(SettingsEffectImageBlender())->Process(first, second);
    for (int p = 0; p < 3; ++p) {
        const cv::Mat out = Plane(*first, p);
        EXPECT_EQ(out.at<std::uint8_t>(0, 0), Plane(*blue, p).at<std::uint8_t>(0, 0)) << "top, plane " << p;
        EXPECT_EQ(out.at<std::uint8_t>(out.rows - 1, 0), Plane(*red, p).at<std::uint8_t>(0, 0))
            << "bottom, plane " << p;
    }
}

TEST_F(PlatformEffects, BlenderIntoARegionReachesTheParentFrame)
{
    auto parent = Grey(cv::Mat(6, 6, CV_8U, cv::Scalar(0)));
    // A shared clone uses the parent's pixels, and SetRegion narrows only the clone to the 2 x 2
    // square at (2, 2). The parent keeps its full size, which lets the test look around the
    // square.
    auto region = parent->Clone(IDataVideo::CLONE_SHARED);
    region->SetRegion(2, 2, 2, 2);
    auto second = Grey(cv::Mat(2, 2, CV_8U, cv::Scalar(200)));
    Two(SettingsEffectImageBlender())->Process(region, second);
    const cv::Mat out = Plane(*parent, 0);
    // Exactly four changed pixels show that nothing spilled over the region's edges; the check at
    // (2, 2) shows that they start in the right place.
    EXPECT_EQ(cv::countNonZero(out), 4);
    EXPECT_EQ(out.at<std::uint8_t>(2, 2), 200);
}

TEST_F(PlatformEffects, ResizerSizes)
{
    struct Case
    {
        const char* name;
        SettingsResizer::CustomModes mode;
        std::uint32_t w, h;
        std::uint32_t ew, eh;
        std::uint32_t eh420; // 4:2:0 rounds an odd height up unless odd sizes are allowed
    };
    // The source is 400 x 300. A width of 100 with a free height gives 100 * 300 / 400 = 75.
    // Fitting into 64 x 64 takes the smaller scale, 64 / 400 = 0.16, hence 64 x 48. The last case
    // enlarges one side while it shrinks the other.
    const Case cases[] = {
        {"exact stretch", SettingsResizer::CUSTOM_EXACT, 50, 50, 50, 50, 50},
        {"free height keeps proportions", SettingsResizer::CUSTOM_EXACT, 100, SettingsResizer::FREE_SIDE, 100, 75, 76},
        {"fit inside", SettingsResizer::CUSTOM_KEEP_PROPORTIONS, 64, 64, 64, 48, 48},
        {"enlarge", SettingsResizer::CUSTOM_EXACT, 1000, 20, 1000, 20, 20},
    };
    for (const auto& c : cases) {
        SettingsResizer s;
        s.SetResizeMode(SettingsResizer::RESIZE_TO_FRAME);
        s.SetCustomMode(c.mode);
        s.SetOutputFrameInfo(Conf::FrameInfo(c.w, c.h));
        for (PixFmt format : {PIX_FMT_BGR24, PIX_FMT_YUV420P, PIX_FMT_BGRA, PIX_FMT_GRAY8}) {
            auto frame = Run(s, Flat(format, 400, 300, Color(90, 120, 30)));
            EXPECT_EQ(frame->GetFrameInfo().width, c.ew) << c.name << ", format " << format;
            EXPECT_EQ(frame->GetFrameInfo().height, format == PIX_FMT_YUV420P ? c.eh420 : c.eh)
                << c.name << ", format " << format;
            EXPECT_EQ(frame->GetPixFmt(), format);
            // A flat picture stays flat whatever the interpolation.
            const cv::Mat p0 = Plane(*frame, 0);
            cv::Mat firstPixel;
            // Spreads the first pixel over the whole size, so one comparison covers each pixel of
            // the plane. One level of difference is allowed for rounding in the interpolation.
            cv::repeat(p0(cv::Rect(0, 0, 1, 1)), p0.rows, p0.cols, firstPixel);
            EXPECT_LE(MaxDiff(p0, firstPixel), 1.0) << c.name << ", format " << format;
        }
    }
    SettingsResizer same;
    same.SetResizeMode(SettingsResizer::RESIZE_BY_SCALE);
    auto frame = Flat(PIX_FMT_BGR24, 10, 10, Color::White());
    // With nothing to scale the same object has to come back, not an equal copy, so the pointers
    // are compared.
    EXPECT_EQ(Run(same, frame).get(), frame.get()) << "scale 1 hands the frame back";
}

TEST_F(PlatformEffects, GeometryEffects)
{
    const cv::Mat row = Bytes({1, 2, 3, 4, 5, 6}, 2); // 3 x 2
    struct Case
    {
        const char* name;
        // A function and not an object, because the cases need settings of different classes and
        // some need setters called after construction.
        std::function<std::unique_ptr<SettingsBase>()> settings;
        cv::Mat expected;
    };
    // The input is 1 2 3 over 4 5 6. A clockwise turn brings the left column, read upwards, to the
    // top: 4 1, then 5 2, then 6 3. In CropInfo the first value pads the left, the second the
    // right, the fourth the bottom. Mirroring does not repeat the edge pixel, and past the frame's
    // width it reflects again: 1 2 3 | 2 1 2 3 2. Wrapping starts over: 1 2 3 | 1 2 3 1.
    const Case cases[] = {
        {"flip left-right", [] { return std::make_unique<SettingsEffectFlip>(true, false); },
         Bytes({3, 2, 1, 6, 5, 4}, 2)},
        {"flip top-bottom", [] { return std::make_unique<SettingsEffectFlip>(false, true); },
         Bytes({4, 5, 6, 1, 2, 3}, 2)},
        {"turn clockwise",
         [] { return std::make_unique<SettingsEffectTranspose>(SettingsEffectTranspose::ROTATION_90); },
         Bytes({4, 1, 5, 2, 6, 3}, 3)},
        {"turn half", [] { return std::make_unique<SettingsEffectTranspose>(SettingsEffectTranspose::ROTATION_180); },
         Bytes({6, 5, 4, 3, 2, 1}, 2)},
        {"pad with colour",
         [] {
             auto s = std::make_unique<SettingsEffectPad>(CropInfo(1, 0, 0, 1), SettingsEffectPad::MODE_COLOR);
             s->SetColor(Color(9, 9, 9));
             return s;
         },
         Bytes({9, 1, 2, 3, 9, 4, 5, 6, 9, 9, 9, 9}, 3)},
        {"pad mirrored",
         [] { return std::make_unique<SettingsEffectPad>(CropInfo(1, 1, 0, 0), SettingsEffectPad::MODE_MIRROR); },
         Bytes({2, 1, 2, 3, 2, 5, 4, 5, 6, 5}, 2)},
        {"pad wrapped",
         [] { return std::make_unique<SettingsEffectPad>(CropInfo(0, 4, 0, 0), SettingsEffectPad::MODE_WRAP); },
         Bytes({1, 2, 3, 1, 2, 3, 1, 4, 5, 6, 4, 5, 6, 4}, 2)},
        {"pad mirrored beyond the frame",
         [] { return std::make_unique<SettingsEffectPad>(CropInfo(0, 5, 0, 0), SettingsEffectPad::MODE_MIRROR); },
         Bytes({1, 2, 3, 2, 1, 2, 3, 2, 4, 5, 6, 5, 4, 5, 6, 5}, 2)},
    };
    for (const auto& c : cases) {
        auto input = Grey(row);
        auto out = Run(*c.settings(), input);
        // The size is asserted first, because cv::norm throws on matrices of different sizes and
        // would hide which case failed.
        ASSERT_EQ(Plane(*out, 0).size(), c.expected.size()) << c.name;
        EXPECT_EQ(MaxDiff(Plane(*out, 0), c.expected), 0.0) << c.name;
        // Run works on its own copy of the pointer, so input still names the original frame; this
        // fails if the effect wrote into it.
        EXPECT_EQ(MaxDiff(Plane(*input, 0), row), 0.0) << c.name << ": the input frame is left alone";
    }
}

TEST_F(PlatformEffects, TurningA422FrameKeepsItsFormat)
{
    auto frame = Flat(PIX_FMT_YUV422P, 6, 4, Color(200, 30, 40));
    auto turned = Run(SettingsEffectTranspose(SettingsEffectTranspose::ROTATION_90), frame);
    EXPECT_EQ(turned->GetPixFmt(), PIX_FMT_YUV422P);
    EXPECT_EQ(turned->GetFrameInfo().width, 4u);
    EXPECT_EQ(turned->GetFrameInfo().height, 6u);
    // 4:2:2 halves the chroma across but not down. The 6 x 4 frame has chroma of 3 x 4, and a mere
    // turn would make that 4 x 3, while the turned 4 x 6 frame needs 2 x 6. So the chroma must be
    // resampled, which may cost one level even on a flat colour.
    EXPECT_LE(MaxDiff(Plane(*turned, 1), cv::Mat(6, 2, CV_8U, cv::Scalar(Plane(*frame, 1).at<std::uint8_t>(0, 0)))),
              1.0);
}

TEST_F(PlatformEffects, BlurSpreadsAndKeepsFlatAreas)
{
    for (double deviation : {2.0, 100.0}) {
        SettingsEffectBlur s;
        s.SetDevX(deviation);
        auto flat = Run(s, Flat(PIX_FMT_BGR24, 300, 200, Color(50, 100, 150)));
        // A flat picture also tests the borders: if pixels beyond the edge counted as black, the
        // rim would darken by far more than one level.
        EXPECT_LE(MaxDiff(Plane(*flat, 0), cv::Mat(200, 300, CV_8UC3, cv::Scalar(150, 100, 50))), 1.0) << deviation;

        // A bright square softens the same way as OpenCV's reference Gaussian.
        cv::Mat square(400, 400, CV_8U, cv::Scalar(0));
        square(cv::Rect(150, 150, 100, 100)).setTo(255);
        cv::Mat reference;
        // Size(0, 0) lets OpenCV derive the kernel size from the deviation. The reference blurs
        // both ways although only SetDevX was called, so the effect must use the X deviation for Y
        // when Y is not set.
        cv::GaussianBlur(square, reference, cv::Size(0, 0), deviation, deviation, cv::BORDER_REFLECT_101);
        auto blurred = Run(s, Grey(square));
        EXPECT_LE(MaxDiff(Plane(*blurred, 0), reference), deviation > 10 ? 4.0 : 1.0) << deviation;
    }
    SettingsEffectBlur lumaOnly;
    lumaOnly.SetDevX(3.0);
    // Bit 0 of the mask stands for plane 0, so luma is blurred and the chroma must stay byte for
    // byte.
    lumaOnly.SetPlanesMask(1);
    auto yuv = Run(SettingsColorspaceConverter(PIX_FMT_YUV444P, true), FrameOf(PIX_FMT_BGR24, Random(32, 32, 3)));
    auto out = Run(lumaOnly, yuv);
    EXPECT_EQ(MaxDiff(Plane(*out, 1), Plane(*yuv, 1)), 0.0);
    // This needs yuv to be untouched as well: had the blur worked in place, both planes would be
    // the same memory and the difference 0.
    EXPECT_GT(MaxDiff(Plane(*out, 0), Plane(*yuv, 0)), 0.0);
}

TEST_F(PlatformEffects, AlphaOutAndIn)
{
    cv::Mat bgra(2, 2, CV_8UC4, cv::Scalar(10, 20, 30, 77));
    auto withAlpha = FrameOf(PIX_FMT_BGRA, bgra);
    auto alpha = Run(SettingsEffectAlphaExtractor(), withAlpha);
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(MaxDiff(Plane(*alpha, 0), cv::Mat(2, 2, CV_8U, cv::Scalar(77))), 0.0);
    // A format without alpha is no error for the extractor: it yields a null frame, so callers
    // have to test the result before using it.
    EXPECT_FALSE(Run(SettingsEffectAlphaExtractor(), Flat(PIX_FMT_RGB24, 2, 2, Color::White())));

    const cv::Mat mask = Bytes({0, 64, 128, 255}, 2);
    struct Case
    {
        PixFmt input;
        PixFmt expected;
    };
    // A frame that already has alpha keeps its format; the others move to one that has room for
    // it. Process therefore replaces the frame in the pointer, and taking the alpha out again must
    // give back the very bytes of the mask.
    for (const Case c : {Case{PIX_FMT_BGRA, PIX_FMT_BGRA}, Case{PIX_FMT_RGB24, PIX_FMT_RGBA},
                         Case{PIX_FMT_YUV420P, PIX_FMT_YUVA420P}, Case{PIX_FMT_GRAY8, PIX_FMT_BGRA}}) {
        auto frame = Flat(c.input, 2, 2, Color(1, 2, 3));
        Two(SettingsEffectAlphaInserter())->Process(frame, Grey(mask));
        EXPECT_EQ(frame->GetPixFmt(), c.expected) << c.input;
        auto back = Run(SettingsEffectAlphaExtractor(), frame);
        EXPECT_EQ(MaxDiff(Plane(*back, 0), mask), 0.0) << c.input;
    }
    auto small = Flat(PIX_FMT_BGRA, 3, 3, Color::White());
    // A 2 x 2 mask for a 3 x 3 frame is refused, not stretched.
    EXPECT_THROW(Two(SettingsEffectAlphaInserter())->Process(small, Grey(mask)), EffectException);
}

TEST_F(PlatformEffects, AlphaInsertedIntoARegionReachesTheParentFrame)
{
    auto parent = FrameOf(PIX_FMT_BGRA, cv::Mat(4, 4, CV_8UC4, cv::Scalar(1, 2, 3, 255)));
    auto region = parent->Clone(IDataVideo::CLONE_SHARED);
    region->SetRegion(2, 2, 2, 2);
    // BGRA already has an alpha byte, so the mask can be written straight into the shared pixels.
    // A new frame would leave the parent at 255.
    Two(SettingsEffectAlphaInserter())->Process(region, Grey(cv::Mat(2, 2, CV_8U, cv::Scalar(0))));
    const cv::Mat out = Plane(*parent, 0);
    EXPECT_EQ(out.at<cv::Vec4b>(2, 2)[3], 0);
    EXPECT_EQ(out.at<cv::Vec4b>(1, 1)[3], 255);
}

TEST_F(PlatformEffects, ToneEffects)
{
    const cv::Mat mid(4, 4, CV_8UC3, cv::Scalar(128, 128, 128));
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<SettingsBase>()> settings;
        // The first byte of a BGR24 pixel is blue, which is why the split toning case varies blue
        // alone.
        int lo, hi; // expected range of the result's first byte
    };
    // The input is grey 128 throughout. Two posterize levels are 0 and 255, and 128 goes to the
    // upper one; of four indices 0 to 3 it gets 2. The toning ramp from 100 to 200 gives (100 *
    // 127 + 200 * 128 + 127) / 255 = 150. Vibrance has nothing to push apart in a pixel whose
    // channels are equal.
    const Case cases[] = {
        {"brighter", [] { return std::make_unique<SettingsEffectColorBalance>(50); }, 180, 200},
        {"darker gamma", [] { return std::make_unique<SettingsEffectColorBalance>(0, 0, 0, -25); }, 70, 100},
        {"flat contrast", [] { return std::make_unique<SettingsEffectColorBalance>(0, -100); }, 127, 128},
        {"posterize to two", [] { return std::make_unique<SettingsEffectPosterize>(2); }, 255, 255},
        {"posterize indices", [] { return std::make_unique<SettingsEffectPosterize>(4, true); }, 2, 2},
        {"split toning ramp",
         [] {
             auto s = std::make_unique<SettingsEffectSplitToning>();
             s->SetColorFirst(Color(0, 0, 100));
             s->SetColorSecond(Color(0, 0, 200));
             return s;
         },
         149, 151},
        {"vibrance leaves grey",
         [] {
             auto s = std::make_unique<SettingsEffectVibrance>();
             s->SetStrength(80);
             return s;
         },
         128, 128},
    };
    for (const auto& c : cases) {
        auto out = Run(*c.settings(), FrameOf(PIX_FMT_BGR24, mid));
        const int v = Plane(*out, 0).at<cv::Vec3b>(0, 0)[0];
        EXPECT_GE(v, c.lo) << c.name;
        EXPECT_LE(v, c.hi) << c.name;
    }
}

// Frames big enough to be looked up in stripes of rows, of a width no vector length divides,
// against cv::LUT through the tables the effect gives a ramp of every level.
class LevelTables : public PlatformEffects
{
protected:
    // Pixel i of the ramp has the value i in each channel, so after the effect it holds what level
    // i maps to: the 256-entry table cv::LUT expects. This works for effects whose output depends
    // on nothing but the level in the same channel.
    cv::Mat TablesOf(const SettingsEffectColorBalance& settings, int channels)
    {
        cv::Mat ramp(1, 256, CV_8UC(channels));
        for (int i = 0; i < 256; ++i)
            for (int c = 0; c < channels; ++c)
                ramp.ptr<std::uint8_t>()[i * channels + c] = std::uint8_t(i);
        return Plane(*Run(settings, FrameOf(channels == 1 ? PIX_FMT_GRAY8 : PIX_FMT_BGR24, ramp)), 0).clone();
    }
};

TEST_F(LevelTables, LevelsMapEveryPixelOfEveryRowThroughOneTableAndKeepAlpha)
{
    const SettingsEffectColorBalance levels(20, 15);
    // A table with one channel is applied by cv::LUT to every channel of the source, so the test
    // also demands that grey, blue, green and red share one curve.
    const cv::Mat table = TablesOf(levels, 1);
    for (const auto& [format, channels] : {std::pair{PIX_FMT_GRAY8, 1}, {PIX_FMT_BGR24, 3}, {PIX_FMT_BGRA, 4}}) {
        const cv::Mat source = Random(641, 480, channels);
        const auto out = Run(levels, FrameOf(format, source));
        cv::Mat expected;
        cv::LUT(source, table, expected);
        // cv::LUT has mapped the alpha channel too, so the source's alpha is put back before
        // comparing.
        if (channels == 4) {
            cv::Mat alpha;
            cv::extractChannel(source, alpha, 3);
            cv::insertChannel(alpha, expected, 3);
        }
        EXPECT_EQ(0, MaxDiff(Plane(*out, 0), expected)) << "format " << format;
    }
}

TEST_F(LevelTables, ColourGammasMapEachChannelThroughItsOwnTable)
{
    SettingsEffectColorBalance gammas;
    gammas.SetGammaWeight(0);
    gammas.SetGammaBlue(40);
    gammas.SetGammaGreen(-30);
    gammas.SetGammaRed(70);
    // With three channels cv::LUT looks up each source channel in the table channel of the same
    // index. The three gammas differ, so swapped channels would not pass.
    const cv::Mat tables = TablesOf(gammas, 3);
    const cv::Mat source = Random(641, 480, 3);
    cv::Mat expected;
    cv::LUT(source, tables, expected);
    EXPECT_EQ(0, MaxDiff(Plane(*Run(gammas, FrameOf(PIX_FMT_BGR24, source)), 0), expected));
}

TEST_F(PlatformEffects, HueTurnsChromaAroundNeutral)
{
    auto yuv = Flat(PIX_FMT_YUV444P, 2, 2, Color(200, 50, 50));
    auto turned = Run(SettingsEffectColorBalance(0, 0, 180), yuv);
    for (int p = 1; p <= 2; ++p)
        EXPECT_LE(std::abs(Plane(*turned, p).at<std::uint8_t>(0, 0) + Plane(*yuv, p).at<std::uint8_t>(0, 0) - 256), 1)
            << "plane " << p;
    // The same turn of an RGB frame: red becomes a cyan of the same luma.
    auto rgb = Run(SettingsEffectColorBalance(0, 0, 180), Flat(PIX_FMT_RGB24, 1, 1, Color(200, 50, 50)));
    // The frame is RGB24, so px[0] is red even though the type is OpenCV's usual BGR vector; red
    // has to end below green and blue, which come out nearly equal.
    const cv::Vec3b px = Plane(*rgb, 0).at<cv::Vec3b>(0, 0);
    EXPECT_LT(px[0], px[1]);
    EXPECT_NEAR(px[1], px[2], 1);
}

TEST_F(PlatformEffects, ClaheRaisesLocalContrastOfLuma)
{
    cv::Mat dull(64, 64, CV_8U);
    // The upper bound is exclusive, so the levels run from 100 to 119: a narrow band whose spread
    // the effect has to widen by more than half.
    cv::RNG(3).fill(dull, cv::RNG::UNIFORM, 100, 120);
    auto out = Run(SettingsEffectCLAHE(2.0), Grey(dull));
    cv::Scalar meanIn, devIn, meanOut, devOut;
    cv::meanStdDev(dull, meanIn, devIn);
    cv::meanStdDev(Plane(*out, 0), meanOut, devOut);
    EXPECT_GT(devOut[0], devIn[0] * 1.5);
    auto colour = Run(SettingsEffectCLAHE(2.0), FrameOf(PIX_FMT_BGR24, Random(32, 32, 3)));
    EXPECT_EQ(colour->GetPixFmt(), PIX_FMT_BGR24);
}

TEST_F(PlatformEffects, MidEqualizerMovesMediansInANewFrame)
{
    auto first = Flat(PIX_FMT_BGR24, 8, 8, Color(60, 60, 60));
    const IDataVideo* object = first.get();
    auto second = Flat(PIX_FMT_BGR24, 4, 4, Color(160, 100, 60));
    Two(SettingsEffectMidEqualizer())->Process(first, second);
    EXPECT_NE(first.get(), object);
    // The median of a flat channel is its one value, so the first must take on the second's
    // colour, in BGR order 60, 100, 160. The inputs differ in size, which shows that only their
    // levels are matched, not their pixels.
    EXPECT_LE(cv::norm(Plane(*first, 0).at<cv::Vec3b>(0, 0), cv::Vec3b(60, 100, 160), cv::NORM_INF), 1.0);
}

TEST_F(PlatformEffects, NoiseAndRotate)
{
    auto noisy = Run(SettingsEffectNoiseVideo(100), Flat(PIX_FMT_GRAY8, 64, 64, Color::Black()));
    // Black cannot get darker, so noise that would lower a pixel does not show. The bound is
    // therefore a quarter of the pixels, 1024 of 4096.
    EXPECT_GT(cv::countNonZero(Plane(*noisy, 0)), 64 * 64 / 4);

    struct Case
    {
        SettingsEffectRotate::OutputSizeMode mode;
        double angle;
        std::uint32_t w, h;
    };
    // The input is 40 x 20. CROP keeps its 2:1 shape within the turned picture: at 90 degrees that
    // is 20 wide, so 20 x 10. At 2.5 degrees the height limits the scale to 20 / (40 sin + 20 cos)
    // = 0.92, and 36.8 x 18.4 is cut to 36 x 18.
    for (const Case c : {Case{SettingsEffectRotate::OUTPUT_SIZE_KEEP, 30, 40, 20},
                         Case{SettingsEffectRotate::OUTPUT_SIZE_EXPAND, 90, 20, 40},
                         Case{SettingsEffectRotate::OUTPUT_SIZE_CROP, 90, 20, 10},
                         Case{SettingsEffectRotate::OUTPUT_SIZE_CROP, -2.5, 36, 18}}) {
        auto out = Run(SettingsEffectRotate(c.angle, c.mode), Flat(PIX_FMT_BGRA, 40, 20, Color::White()));
        EXPECT_EQ(out->GetFrameInfo().width, c.w) << c.mode << " " << c.angle;
        EXPECT_EQ(out->GetFrameInfo().height, c.h) << c.mode << " " << c.angle;
        if (c.mode == SettingsEffectRotate::OUTPUT_SIZE_CROP) {
            EXPECT_EQ(Plane(*out, 0).at<cv::Vec4b>(0, 0)[3], 255) << "a cropped turn has no empty corner";
        }
    }
}

TEST_F(PlatformEffects, TimeAndDurationTravelToTheResult)
{
    auto frame = Flat(PIX_FMT_BGR24, 4, 4, Color::White());
    frame->SetTime(1234);
    frame->SetDuration(40);
    // A conversion from packed to planar needs a frame of another format, so the time and the
    // duration have to be carried over to it.
    auto out = Run(SettingsColorspaceConverter(PIX_FMT_YUV420P, true), frame);
    EXPECT_EQ(out->GetTime(), 1234);
    EXPECT_EQ(out->GetDuration(), 40);
}

} // namespace
