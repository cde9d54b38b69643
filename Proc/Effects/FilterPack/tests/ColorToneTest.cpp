/*
 * Runs colour and tone effects on small frames built in memory and compares the resulting bytes
 * with worked values, with a second path to the same result, or with OpenCV. A test fills a
 * settings object, gets an effect for it from the fixture's One() or Two(), and calls Process()
 * with a frame pointer. Process() may write into the frame or point its argument at a new one, so
 * tests that check for an untouched input keep a second pointer or a copy of the bytes first.
 * Random content comes from fixed seeds, so a failure can be repeated.
 */
#include "FilterPackFixture.h"

#include <EffectParams/SettingsEffectAutoEnhance.h>
#include <EffectParams/SettingsEffectBalanceLuma.h>
#include <EffectParams/SettingsEffectBlackWhite.h>
#include <EffectParams/SettingsEffectColorBalanceAuto.h>
#include <EffectParams/SettingsEffectColorReduce.h>
#include <EffectParams/SettingsEffectGradient.h>
#include <EffectParams/SettingsEffectGradientPosterize.h>
#include <EffectParams/SettingsEffectHistogram.h>
#include <EffectParams/SettingsEffectReduceLocalLuma.h>
#include <EffectParams/SettingsEffectReplaceChroma.h>
#include <EffectParams/SettingsEffectTintTemperature.h>
#include <EffectParams/SettingsEffectWhiteBalance.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <ProcIface/ProcException.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

using namespace Zantro;
using namespace Zantro::Proc;
using Zantro::Proc::Testing::FilterPackFixture;

namespace {

// Adds frame builders and two shortcuts to the common fixture. Its helpers are static and keep no
// state, so what one test does to a frame cannot reach another through this class.
class ColorTone : public FilterPackFixture
{
protected:
    // A frame of planar 4:4:4 (limited range) whose luma row is 0 .. 255.
    static boost::intrusive_ptr<IDataVideo> LumaRamp()
    {
        // With a height of 1 the samples can be indexed straight from GetData(), with no pitch to
        // follow. Sample x of plane 0 holds x, so in a test out[in] is directly the output for the
        // input level in.
        auto frame = NewFrame(PIX_FMT_YUV444P, 256, 1);
        for (int p = 0; p < 3; ++p)
            for (int x = 0; x < 256; ++x)
                frame->GetPlane(std::uint8_t(p)).GetData()[x] = std::uint8_t(p == 0 ? x : 128);
        return frame;
    }

    // The pointer is taken by value: if the effect replaces the frame, the bytes come from the
    // replacement while the caller's pointer still names the old one. An effect that works in
    // place does change the caller's pixels, so copy them before the call if they are needed
    // later.
    static std::vector<std::uint8_t> Run(const SettingsBase& settings, boost::intrusive_ptr<IDataVideo> frame,
                                         int plane = 0)
    {
        One(settings)->Process(frame);
        return Bytes(*frame, plane);
    }

    static boost::intrusive_ptr<IDataVideo> Uniform(PixFmt format, std::uint32_t w, std::uint32_t h, const Color& c)
    {
        auto frame = NewFrame(format, w, h);
        frame->Fill(c);
        return frame;
    }

    // frame as the colour converter delivers it for a list of formats, the best match chosen.
    static boost::intrusive_ptr<IDataVideo> Convert(boost::intrusive_ptr<IDataVideo> frame, std::vector<PixFmt> formats)
    {
        // The formats are moved into the settings, which must outlive the CreateEffect() call that
        // reads them through a pointer. Process() then repoints the local frame, so the caller
        // keeps its own unconverted one.
        const SettingsColorspaceConverter to(std::move(formats), true);
        EffectFactory()->CreateEffect(to.GetClassId(), ImplNames::DEFAULT, &to)->Process(frame);
        return frame;
    }

    // The levels of a row of RGB pixels whose three channels all run 0 .. 255.
    static boost::intrusive_ptr<IDataVideo> RgbRamp(PixFmt format = PIX_FMT_RGB24)
    {
        // Only for formats with the colours in the first three bytes of a pixel; with a leading
        // fourth byte the ramp would land in the wrong channels. In a four-byte format the last
        // byte keeps the filler 77, which lets a test see whether an effect touched it.
        const int bpp = PixFmtDescription::Find(format)->GetBytesPerPixel(0);
        std::vector<std::uint8_t> bytes(std::size_t(256 * bpp), 77);
        for (int x = 0; x < 256; ++x)
            for (int c = 0; c < 3; ++c)
                bytes[std::size_t(x * bpp + c)] = std::uint8_t(x);
        return Row(format, bytes);
    }
};

// Checks chosen levels of the luma curve, one setting at a time. Exposure 25 fits a doubling that
// stops at 255 (127 gives 254, 128 gives 255). Exposure -25 fits a halving with halves rounded up:
// 1 gives 0.5 and so 1, 3 gives 1.5 and so 2, 255 gives 127.5 and so 128.
TEST_F(ColorTone, BalanceLumaWorkedValues)
{
    struct Case
    {
        const char* name;
        SettingsEffectBalanceLuma settings;
        std::vector<std::pair<int, int>> levels; // input luma -> output luma
    } cases[] = {
        {"exposure 25", SettingsEffectBalanceLuma(0, 0, 25), {{0, 0}, {1, 2}, {127, 254}, {128, 255}, {255, 255}}},
        {"exposure -25", SettingsEffectBalanceLuma(0, 0, -25), {{1, 1}, {2, 1}, {3, 2}, {255, 128}}},
        {"shadows 49", SettingsEffectBalanceLuma(49, 0, 0), {{0, 14}, {128, 135}, {255, 255}}},
        {"highlights 49", SettingsEffectBalanceLuma(0, 49, 0), {{0, 0}, {1, 0}, {128, 134}, {255, 255}}},
        // Fewer than 1000 pixels clip nothing at either end: the stretch is the identity.
        {"auto contrast, small image", SettingsEffectBalanceLuma(0, 0, 0, true), {{0, 0}, {100, 100}, {255, 255}}},
    };
    for (const Case& c : cases) {
        // The ramp is built anew for every case, because an effect that works in place would hand
        // its result on to the next one.
        const auto out = Run(c.settings, LumaRamp());
        for (const auto& [in, expected] : c.levels)
            EXPECT_EQ(out[std::size_t(in)], expected) << c.name << " at " << in;
    }
    // Only the luma plane changes.
    EXPECT_EQ(Run(SettingsEffectBalanceLuma(0, 0, 25), LumaRamp(), 1), std::vector<std::uint8_t>(256, 128));
}

TEST_F(ColorTone, BalanceLumaAutoContrastOfOneLevelIsTheIdentity)
{
    // 20000 pixels are enough for the clip counts to be above zero, unlike the 256 of the ramp.
    // Both ends of the stretch then meet at level 90, a range of width zero that must not be
    // divided by or spread out.
    auto frame = Uniform(PIX_FMT_GRAY8, 200, 100, Color(90, 90, 90));
    const auto out = Run(SettingsEffectBalanceLuma(0, 0, 0, true), frame);
    EXPECT_EQ(out, std::vector<std::uint8_t>(200 * 100, 90));
}

// Exposure 10 is a factor of 1.3 on each colour byte, rounded to nearest and capped at 255. The
// expected table is computed with the same formula, in a red-first and in a blue-first format.
TEST_F(ColorTone, ColorBalanceAutoExposureTable)
{
    for (PixFmt format : {PIX_FMT_RGB24, PIX_FMT_BGRA}) {
        SettingsEffectColorBalanceAuto settings;
        settings.SetExposure(10);
        const auto out = Run(settings, RgbRamp(format));
        const int bpp = PixFmtDescription::Find(format)->GetBytesPerPixel(0);
        for (int x = 0; x < 256; ++x) {
            const int expected = std::min(255, int(x * 1.3 + 0.5));
            ASSERT_EQ(out[std::size_t(x * bpp)], expected) << "level " << x;
            if (bpp == 4) {
                ASSERT_EQ(out[std::size_t(x * bpp + 3)], 77) << "the fourth byte stays";
            }
        }
        // The two levels around the cap, written out so that they do not depend on the formula
        // above: 196 * 1.3 = 254.8 rounds to 255, while 195 * 1.3 = 253.5 rounds to 254.
        EXPECT_EQ(out[196 * bpp], 255);
        EXPECT_EQ(out[195 * bpp], 254);
    }
}

TEST_F(ColorTone, ColorBalanceAutoLeavesUniformImagesUnchanged)
{
    SettingsEffectColorBalanceAuto white;
    white.SetWhiteBalance(true);
    // The large image finds (v, v) clip pairs; on the small one the high clip counts truncate
    // to 0, which must not stretch v to black.
    for (std::uint32_t side : {256u, 100u, 1u}) {
        const Color grey(120, 120, 120);
        const auto out = Run(white, Uniform(PIX_FMT_RGB24, side, side, grey));
        EXPECT_EQ(out, std::vector<std::uint8_t>(std::size_t(side * side * 3), 120)) << side << " x " << side;
    }
}

// With one level in the image the automatic stretch has nothing to measure but that level, so the
// whole correction can be recomputed by hand and compared exactly.
TEST_F(ColorTone, ColorBalanceAutoLightBalanceOfAUniformImageIsTheGammaOnly)
{
    SettingsEffectColorBalanceAuto light;
    light.SetLightBalance(true);
    const double g = std::pow(1 / std::sqrt(10.0) + 0.7036920932599899, 2);
    // The gamma works on levels scaled to 0 .. 1. The exponent g is about 1.04, so mid levels get
    // slightly darker while 0 and 255 stay where they are.
    const auto gamma = [g](int v) {
        return int(std::pow(v / 255.0, g) * 255 + 0.5);
    };
    // Spreads 50 .. 177 over 0 .. 255; the divisor 127 is 177 - 50. The clamp comes before the
    // rounding, so levels outside the pair end at 0 or 255.
    const auto stretch = [](int v) {
        return int(std::clamp((v - 50) * 255.0 / 127, 0.0, 255.0) + 0.5);
    };
    // Every pair (100, 100) widens to (50, 177), which maps 100 to 100; each channel goes
    // through its stretch and the gamma, then through the luma stretch and the gamma.
    const auto out = Run(light, Uniform(PIX_FMT_RGB24, 20, 10, Color(100, 100, 100)));
    // Level 100 becomes 50 * 255 / 127 = 100.4, hence 100. The steps on the next line then run
    // 100, 96 after the gamma, 92 after the second stretch and 88 after the second gamma. Rounding
    // after each step matters, so the calls must stay nested in this order.
    EXPECT_EQ(stretch(100), 100);
    EXPECT_EQ(out[0], gamma(stretch(gamma(stretch(100)))));
    EXPECT_EQ(out, std::vector<std::uint8_t>(out.size(), out[0]));
}

// The same picture is stored in both channel orders and corrected twice. A mix-up of red and blue
// in the statistics or in the writing would show as a difference, since the random channels are
// unlike each other.
TEST_F(ColorTone, ColorBalanceAutoBlueFirstMatchesRedFirst)
{
    SettingsEffectColorBalanceAuto settings;
    settings.SetWhiteBalance(true);
    settings.SetLightBalance(true);
    auto rgb = NewFrame(PIX_FMT_RGB24, 64, 48);
    Randomize(*rgb, 5);
    auto bgr = NewFrame(PIX_FMT_BGR24, 64, 48);
    const PlaneReadOnly s = rgb->GetConstPlane(0);
    const PlaneWritable t = bgr->GetPlane(0);
    // Copies byte by byte with the channel index mirrored: c = 0 reads byte 2, c = 1 stays in the
    // middle. The offsets are in bytes, three to a pixel, and GetOffsetPtr() takes care of the
    // pitch of either frame.
    for (std::uint32_t y = 0; y < 48; ++y)
        for (std::uint32_t x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c)
                t.GetOffsetPtr(3 * x, y)[c] = s.GetOffsetPtr(3 * x, y)[2 - c];
    One(settings)->Process(rgb);
    One(settings)->Process(bgr);
    for (std::uint32_t y = 0; y < 48; ++y)
        for (std::uint32_t x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(rgb->GetConstPlane(0).GetOffsetPtr(3 * x, y)[c],
                          bgr->GetConstPlane(0).GetOffsetPtr(3 * x, y)[2 - c]);
}

// A frame outside an effect's working formats is corrected in the converter's copy: the bytes
// are those of the effect run on that copy, converted back to the input's format.
TEST_F(ColorTone, LumaAndColourBalancesCorrectAConvertedInputAsTheyDoTheConvertedFrame)
{
    // These settings are named locals because the cases below hold references to them and to the
    // two format lists. They have to stay declared before the cases and in the same scope.
    SettingsEffectColorBalanceAuto exposure;
    exposure.SetExposure(-7);
    SettingsEffectColorBalanceAuto automatic;
    automatic.SetWhiteBalance(true);
    automatic.SetLightBalance(true);
    automatic.SetExposure(4);
    const SettingsEffectBalanceLuma shadows(30, -20, 0);
    const SettingsEffectBalanceLuma contrast(12, 25, 6, true);
    const std::vector<PixFmt> luma = {PIX_FMT_YUV444P, PIX_FMT_YUV420P,  PIX_FMT_YUV422P,
                                      PIX_FMT_YUV440P, PIX_FMT_YUVA444P, PIX_FMT_YUVA420P};
    const std::vector<PixFmt> packed = {PIX_FMT_RGB24, PIX_FMT_BGR24, PIX_FMT_RGBA,
                                        PIX_FMT_BGRA,  PIX_FMT_RGB0,  PIX_FMT_BGR0};
    struct Case
    {
        const char* name;
        const SettingsBase& settings;
        const std::vector<PixFmt>& working;
        std::vector<PixFmt> inputs;
    } cases[] = {
        {"shadows and highlights", shadows, luma, {PIX_FMT_RGB24, PIX_FMT_BGRA}},
        {"luma with auto contrast", contrast, luma, {PIX_FMT_BGR24, PIX_FMT_ARGB, PIX_FMT_GRAY8, PIX_FMT_YUVJ422P}},
        {"exposure", exposure, packed, {PIX_FMT_YUV444P, PIX_FMT_ARGB}},
        {"white, light and exposure",
         automatic,
         packed,
         {PIX_FMT_YUV420P, PIX_FMT_YUVA444P, PIX_FMT_ABGR, PIX_FMT_GBRP}},
    };
    // Over 10000 pixels, so that every clip count finds levels; odd sides meet the subsampling.
    const std::uint32_t width = 121, height = 91;
    // Each input goes two ways: converted by hand, corrected and converted back, and then handed
    // straight to the effect. The bytes of the two must be equal, not just close, so both have to
    // use the same conversions in the same order.
    for (const Case& c : cases) {
        for (const PixFmt format : c.inputs) {
            const std::string what = std::string(c.name) + " on " + PixFmtDescription::Find(format)->GetName();
            auto input = NewFrame(format, width, height);
            // The seed depends on the format, so that every format gets its own picture and yet
            // the same one in each run.
            Randomize(*input, unsigned(format) * 7 + 1);
            auto working = Convert(input, c.working);
            // Guards the case itself: were the format one of the working ones, no conversion would
            // take place and the comparison below would say nothing about converted inputs.
            ASSERT_NE(working->GetPixFmt(), format) << what;
            One(c.settings)->Process(working);
            const auto expected = Convert(working, {format});

            // The original frame is used a second time here. That works because the conversion
            // above gave the first way a frame of its own in another format.
            auto frame = input;
            One(c.settings)->Process(frame);
            ASSERT_EQ(frame->GetPixFmt(), format) << what;
            EXPECT_EQ(AllBytes(*frame), AllBytes(*expected)) << what;
        }
    }
}

TEST_F(ColorTone, ColorReduceWorkedValues)
{
    // The darkest pixel is black, so the offsets are 0: red-dominated pixels become grey.
    auto frame = Row(PIX_FMT_RGB24, {200, 50, 50, 50, 200, 50, 0, 0, 0, 255, 0, 0});
    // The pixel led by green and the black one must come through unchanged; the two led by red
    // come out with three equal channels.
    EXPECT_EQ(Run(SettingsEffectColorReduce(), frame),
              (std::vector<std::uint8_t>{59, 59, 59, 50, 200, 50, 0, 0, 0, 0, 0, 0}));

    // A bright grey with the cast of a dark red pixel saturates instead of wrapping to dark.
    SettingsEffectColorReduce low;
    // The threshold is lowered so that the slight cast of (255, 250, 250) already counts as red.
    // The dark pixel (10, 0, 0) provides the cast and is itself left as it was.
    low.SetThreshold(0.2);
    frame = Row(PIX_FMT_RGB24, {10, 0, 0, 255, 250, 250});
    EXPECT_EQ(Run(low, frame), (std::vector<std::uint8_t>{10, 0, 0, 255, 255, 255}));

    // Blue reduction in a format whose colours follow the fourth byte.
    SettingsEffectColorReduce blue;
    blue.SetReducedColor(SettingsEffectColorReduce::Blue);
    // In this order the bytes of the first pixel are alpha 33, blue 255, green 20, red 20. The
    // colours must become 78 each with 33 untouched, and the black second pixel keeps its 44. An
    // effect that took the first byte for a colour would change the 33 or choose the wrong
    // channel.
    frame = Row(PIX_FMT_ABGR, {33, 255, 20, 20, 44, 0, 0, 0});
    EXPECT_EQ(Run(blue, frame), (std::vector<std::uint8_t>{33, 78, 78, 78, 44, 0, 0, 0}));
}

// The value 3 is cast into the enumeration, which the compiler accepts, so the refusal has to come
// at run time. The throw must also leave the caller's pointer on the frame it had.
TEST_F(ColorTone, ColorReduceRejectsAnUnknownChannel)
{
    SettingsEffectColorReduce bad;
    bad.SetReducedColor(SettingsEffectColorReduce::ReducedColor(3));
    auto frame = Row(PIX_FMT_RGB24, {200, 50, 50});
    const auto* before = frame.get();
    EXPECT_THROW(One(bad)->Process(frame), std::runtime_error);
    EXPECT_EQ(frame.get(), before);
}

TEST_F(ColorTone, BlackWhiteWritesThreeBytePixelsAsThePaletteGivesTheirFourByteForms)
{
    // The three-byte formats take a direct path; their four-byte forms go through the palette.
    struct Case
    {
        PixFmt packed, withAlpha;
    } cases[] = {{PIX_FMT_RGB24, PIX_FMT_RGBA}, {PIX_FMT_BGR24, PIX_FMT_BGRA}};
    SettingsEffectBlackWhite settings;
    settings.SetThreshold(0.45);
    settings.SetBlack(Color(20, 40, 90));
    settings.SetWhite(Color(250, 230, 200));
    for (const Case& c : cases) {
        SCOPED_TRACE(PixFmtDescription::Find(c.packed)->GetName());
        auto packed = NewFrame(c.packed, 37, 23);
        Randomize(*packed, 11);
        auto withAlpha = NewFrame(c.withAlpha, 37, 23);
        // Taken before either run, because the effect may overwrite the packed frame in place. The
        // four-byte copy is built from these bytes with an opaque 255 added to each pixel.
        const std::vector<std::uint8_t> source = Bytes(*packed);
        std::vector<std::uint8_t> four;
        for (std::size_t i = 0; i < source.size(); i += 3)
            four.insert(four.end(), {source[i], source[i + 1], source[i + 2], 255});
        // Copied row by row, 148 bytes at a time, since the frame's pitch may be larger than its
        // 37 pixels need.
        for (std::uint32_t y = 0; y < 23; ++y)
            std::memcpy(withAlpha->GetPlane(0).GetOffsetPtr(0, y), four.data() + y * 37 * 4, 37 * 4);
        const auto direct = Run(settings, packed);
        const auto palette = Run(settings, withAlpha);
        // Three bytes against four for the same number of pixels. Checking the sizes first keeps
        // the indexing below within both arrays.
        ASSERT_EQ(direct.size() * 4 / 3, palette.size());
        int blacks = 0;
        for (std::size_t p = 0; p < direct.size() / 3; ++p) {
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(direct[p * 3 + std::size_t(k)], palette[p * 4 + std::size_t(k)]) << "pixel " << p;
            // Green is the middle byte in both orders, 40 in the black colour and 230 in the white
            // one, so this counts black pixels for either format. The checks after the loop need
            // both colours, since a picture of one colour would hardly test the choice between
            // them.
            blacks += direct[p * 3 + 1] == 40;
        }
        EXPECT_GT(blacks, 0);
        EXPECT_LT(blacks, int(direct.size() / 3)) << "both colours appear";
    }
}

// The cut is the threshold times 256, rounded and held within 0 .. 256; levels below it turn
// black. 0.3 gives 76.8 and so 77, and 0.5 gives 128. A factor of 255 would make level 255 white
// at threshold 1.0, where the table wants no white at all.
TEST_F(ColorTone, BlackWhiteCutsAtTheRoundedThreshold)
{
    std::vector<std::uint8_t> ramp(256);
    std::iota(ramp.begin(), ramp.end(), 0);
    struct Case
    {
        double threshold;
        int firstWhite;
    } cases[] = {{0.3, 77}, {0.5, 128}, {0.0, 0}, {1.0, 256}, {-3.0, 0}, {7.5, 256}};
    for (const Case& c : cases) {
        SettingsEffectBlackWhite settings;
        settings.SetThreshold(c.threshold);
        const auto out = Run(settings, Row(PIX_FMT_GRAY8, ramp));
        for (int v = 0; v < 256; ++v)
            ASSERT_EQ(out[std::size_t(v)], v < c.firstWhite ? 0 : 255) << "threshold " << c.threshold << " level " << v;
    }
}

TEST_F(ColorTone, BlackWhiteUsesTheDefaultsBeforeAnySettingsAndItsOwnColours)
{
    const auto registrar = Registrations();
    // Made directly from the registration instead of through One(), so that no settings object
    // ever reaches it. Levels 127 and 128 then show that the built-in threshold already cuts at
    // 128, with plain black and white.
    auto fresh = registrar.oneInput.at(SettingsEffectBlackWhite::CLASS_ID)(EffectFactory(), FrameFactory());
    auto frame = Row(PIX_FMT_GRAY8, {127, 128});
    fresh->Process(frame);
    EXPECT_EQ(Bytes(*frame), (std::vector<std::uint8_t>{0, 255}));

    SettingsEffectBlackWhite colours;
    colours.SetBlack(Color(10, 20, 30));
    colours.SetWhite(Color(200, 100, 50));
    frame = Row(PIX_FMT_RGB24, {0, 0, 0, 255, 255, 255});
    EXPECT_EQ(Run(colours, frame), (std::vector<std::uint8_t>{10, 20, 30, 200, 100, 50}));
}

// Seven grey levels pass through one table per channel. The expected values fit a line from 0 that
// takes the cast's level to 216, the average of 250, 200 and 200 cut to a whole number, and a
// second line above it: red 100 gives 86.4 and so 86, green 100 gives 108.
TEST_F(ColorTone, WhiteBalanceWorkedTables)
{
    std::vector<std::uint8_t> bytes;
    // The levels lie on and just past the bends of the tables at 200 and 250. The fourth byte is 9
    // throughout, to show that it is carried over.
    for (int v : {0, 100, 200, 201, 250, 251, 255})
        bytes.insert(bytes.end(), {std::uint8_t(v), std::uint8_t(v), std::uint8_t(v), 9});
    auto input = Row(PIX_FMT_RGBA, bytes);
    auto frame = input;
    One(SettingsEffectWhiteBalance(Color(250, 200, 200)))->Process(frame);
    ASSERT_NE(frame.get(), input.get());
    EXPECT_EQ(Bytes(*input), bytes) << "the input frame is never written";
    const auto out = Bytes(*frame);
    // Reaching 255 from 216 within five levels would need a slope of 7.8. The limit of 2 makes 251
    // give 218 and 255 only 226, so red never gets to full white.
    const int red[] = {0, 86, 172, 173, 216, 218, 226};    // steep: slope 2 above 250
    // Here 55 levels are left for the remaining 39, a slope of about 0.71, so 255 stays 255: 201
    // gives 216.7 and so 216, 250 gives 251.5 and so 251. Blue shares this table because its cast
    // is 200 as well.
    const int green[] = {0, 108, 216, 216, 251, 252, 255}; // gentle
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(out[std::size_t(4 * i)], red[i]) << i;
        EXPECT_EQ(out[std::size_t(4 * i + 1)], green[i]) << i;
        EXPECT_EQ(out[std::size_t(4 * i + 2)], green[i]) << i;
        EXPECT_EQ(out[std::size_t(4 * i + 3)], 9);
    }
}

TEST_F(ColorTone, TintTemperatureSaturatesExtremeAmounts)
{
    SettingsEffectTintTemperature hot;
    // The largest int: added to any channel above 0 in plain int arithmetic it would overflow, so
    // the amount has to be limited before or during the sum.
    hot.SetTemperature(2147483647);
    auto frame = Row(PIX_FMT_RGB24, {10, 20, 30, 200, 100, 50});
    One(hot)->Process(frame);
    const auto out = Bytes(*frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    // Red up, blue down: the luma is then put back, so only the order of the channels is sure.
    EXPECT_GT(out[0], out[2]);
    // Both pixels must end with red above blue. The first began the other way round, 10 against
    // 30, so it shows that the shift really took place.
    EXPECT_GT(out[3], out[5]);
}

// The result is what the converter makes of the input's luma and the shifted colours' chroma,
// back in the input's format: the tables, two conversions and a plane copy give the same bytes.
TEST_F(ColorTone, TintTemperatureIsTheInputsLumaWithTheShiftedColoursChroma)
{
    SettingsEffectTintTemperature settings;
    settings.SetTint(12);
    settings.SetTemperature(-30);
    for (const PixFmt format : {PIX_FMT_RGB24, PIX_FMT_BGR24, PIX_FMT_RGB0, PIX_FMT_BGRA, PIX_FMT_RGBA}) {
        SCOPED_TRACE(format);
        const bool blueFirst = format == PIX_FMT_BGR24 || format == PIX_FMT_BGRA;
        const int bpp = PixFmtDescription::Find(format)->GetBytesPerPixel(0);
        std::vector<std::uint8_t> bytes(std::size_t(37 * bpp));
        // The factor 97 is odd, so the bytes repeat only after 256 steps. The longest row has 148,
        // which makes every byte in it different and a swapped or shifted channel visible.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = std::uint8_t(i * 97 + 13);
        std::vector<std::uint8_t> shifted = bytes;
        for (std::size_t i = 0; i < shifted.size(); i += std::size_t(bpp)) {
            const int red = blueFirst ? 2 : 0;
            // The temperature moves red and blue in opposite directions: -30 takes 30 from red and
            // gives 30 to blue, while the tint of 12 goes to green. The index 2 - red finds blue
            // in either channel order.
            shifted[i + std::size_t(red)] = std::uint8_t(std::clamp(shifted[i + std::size_t(red)] - 30, 0, 255));
            shifted[i + 1] = std::uint8_t(std::clamp(shifted[i + 1] + 12, 0, 255));
            shifted[i + std::size_t(2 - red)] =
                std::uint8_t(std::clamp(shifted[i + std::size_t(2 - red)] + 30, 0, 255));
        }
        const std::vector<PixFmt> luma = {PIX_FMT_YUV444P, PIX_FMT_YUVA444P};
        const auto before = Convert(Row(format, bytes), luma);
        auto expected = Convert(Row(format, shifted), luma);
        // Puts the unshifted picture's luma under the shifted picture's chroma. A single copy of
        // 37 bytes is enough, because the frame is one row high and luma has one byte per pixel.
        std::memcpy(expected->GetPlane(0).GetData(), before->GetConstPlane(0).GetData(), 37);
        expected = Convert(expected, {format});

        auto frame = Row(format, bytes);
        One(settings)->Process(frame);
        ASSERT_EQ(frame->GetPixFmt(), format);
        EXPECT_EQ(Bytes(*frame), Bytes(*expected));
    }
}

// White replaces what is close to the black key. Keeping the luma is switched off, so a replaced
// pixel shows the full 255 and not a white at the old brightness, and the tested greys lie clear
// of the range where the two would blend.
TEST_F(ColorTone, ReplaceChromaKeyedMaskFollowsTheThresholds)
{
    SettingsEffectReplaceChroma settings(Color(255, 255, 255), Color(0, 0, 0));
    settings.SetKeepLuma(false);
    settings.SetMaxThreshold(0.1);
    settings.SetMinThreshold(0.3);
    struct Case
    {
        int level;
        bool replaced; // closeness of the grey to the black key: at least 247 or at most 199
    } cases[] = {{0, true}, {25, true}, {80, false}, {255, false}};
    for (const Case& c : cases) {
        const Color grey(std::uint8_t(c.level), std::uint8_t(c.level), std::uint8_t(c.level));
        const auto out = Run(settings, Uniform(PIX_FMT_RGBA, 4, 4, grey));
        const std::uint8_t expected = c.replaced ? 255 : std::uint8_t(c.level);
        EXPECT_EQ(out[0], expected) << "grey " << c.level;
        EXPECT_EQ(out[1], expected) << "grey " << c.level;
    }
}

TEST_F(ColorTone, ReplaceChromaWithEqualThresholdsIsAStep)
{
    SettingsEffectReplaceChroma settings(Color(255, 0, 0), Color(0, 0, 0));
    settings.SetKeepLuma(false);
    // With both thresholds equal the blend between them has no width, so a ramp computed by
    // dividing by their difference would divide by zero.
    settings.SetMaxThreshold(0.2);
    settings.SetMinThreshold(0.2);
    EXPECT_EQ(Run(settings, Uniform(PIX_FMT_RGBA, 2, 2, Color(10, 10, 10)))[0], 255);
    // Green is checked here because the replacing red has 0 there: a value of 200 proves that the
    // grey was kept. In the line above, red tells 255 from the original 10.
    EXPECT_EQ(Run(settings, Uniform(PIX_FMT_RGBA, 2, 2, Color(200, 200, 200)))[1], 200);
}

TEST_F(ColorTone, ReplaceChromaFillKeepsTheLumaAndABasePointOutsideIsClamped)
{
    SettingsEffectReplaceChroma fill(Color(0, 0, 255), Color(0, 0, 0));
    // Without a base colour nothing is compared with a key, so every pixel takes the new colour
    // whatever it was.
    fill.SetUseBaseColor(false);
    fill.SetKeepLuma(false);
    EXPECT_EQ(Run(fill, Uniform(PIX_FMT_RGB24, 3, 3, Color(1, 2, 3))), std::vector<std::uint8_t>({
                                                                           0, 0, 255, 0, 0, 255, 0, 0, 255, //
                                                                           0, 0, 255, 0, 0, 255, 0, 0, 255, //
                                                                           0, 0, 255, 0, 0, 255, 0, 0, 255, //
                                                                       }));

    SettingsEffectReplaceChroma keyed(Color(0, 200, 0), Color(0, 0, 0));
    keyed.SetCorrectLuma(true);
    // The point lies far outside the 5 x 3 frame, to the right and above. Reading a pixel there
    // without limiting the coordinates would go beyond the plane.
    keyed.SetBasePointX(5000);
    keyed.SetBasePointY(-7);
    auto frame = Uniform(PIX_FMT_RGB24, 5, 3, Color(20, 20, 20));
    EXPECT_NO_THROW(One(keyed)->Process(frame));
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
}

// Make-up as the retouch brushes set it up: the key is the skin under the first press, which is
// also the base point. The colour must show as chosen there, in hue and lightness, and the skin's
// shading must stay: every row keeps its step of luma to the next (OpenCV's conversions as the
// oracle of hue, lightness and luma).
TEST_F(ColorTone, ReplaceChromaShowsTheChosenColourOverShadedSkinAndKeepsTheShading)
{
    // Skin (212, 170, 153) lit from above: 24 rows from 0.86 to 1.12 of it.
    const int width = 16, height = 24;
    // Rows differ only in brightness and columns not at all, so one pixel per row is enough for
    // the checks further down. The brightest row reaches 212 * 1.12 = 237, which leaves the skin
    // itself unclipped.
    cv::Mat skin(height, width, CV_8UC4);
    for (int y = 0; y < height; ++y) {
        const double light = 0.86 + 0.26 * y / (height - 1);
        skin.row(y).setTo(cv::Scalar(212 * light, 170 * light, 153 * light, 255));
    }
    // Column 8, row 12. The light there is about 0.996, so the key is (211, 169, 152) and not
    // quite the nominal skin colour; it has to be read from the picture.
    const cv::Point basePoint(width / 2, height / 2);
    const cv::Vec4b base = skin.at<cv::Vec4b>(basePoint);
    const auto luma = [](const cv::Mat& rgba) {
        cv::Mat grey;
        cv::cvtColor(rgba, grey, cv::COLOR_RGBA2GRAY);
        // The differences taken later can be negative, which needs a signed type.
        grey.convertTo(grey, CV_32F);
        return grey;
    };
    const auto hsv = [](const cv::Mat& rgba) {
        cv::Mat rgb, out;
        cv::cvtColor(rgba, rgb, cv::COLOR_RGBA2RGB);
        // Float input in 0 .. 1 makes OpenCV return the hue as 0 .. 360 degrees; for 8-bit input
        // it would be halved to fit a byte.
        rgb.convertTo(rgb, CV_32FC3, 1.0 / 255);
        cv::cvtColor(rgb, out, cv::COLOR_RGB2HSV);
        return out; // hue in degrees
    };
    // For float input the first Lab channel runs from 0 to 100, so the tolerance of 3 further down
    // is in those units and not in byte levels.
    const auto lightness = [](const cv::Vec4b& rgba) {
        cv::Mat pixel(1, 1, CV_32FC3, cv::Scalar(rgba[0] / 255.0, rgba[1] / 255.0, rgba[2] / 255.0)), lab;
        cv::cvtColor(pixel, lab, cv::COLOR_RGB2Lab);
        return lab.at<cv::Vec3f>(0)[0];
    };
    const cv::Mat skinLuma = luma(skin);

    struct Case
    {
        const char* name;
        Color colour;
        bool keyed;
    } cases[] = {
        {"lipstick red", Color(231, 19, 59), true},      {"deep lipstick", Color(115, 1, 20), true},
        {"blusher", Color(234, 128, 145), true},         {"dark foundation", Color(150, 108, 71), true},
        {"pale foundation", Color(242, 227, 200), true}, {"eye shadow blue", Color(115, 151, 202), true},
        {"dark hair", Color(47, 28, 8), true},           {"eye colour green", Color(49, 123, 81), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsEffectReplaceChroma settings(c.colour, Color(base[0], base[1], base[2]));
        settings.SetBasePointX(basePoint.x);
        settings.SetBasePointY(basePoint.y);
        settings.SetMinThreshold(0.5);
        settings.SetUseBaseColor(c.keyed);
        settings.SetCorrectLuma(true);
        auto frame = NewFrame(PIX_FMT_RGBA, width, height);
        // Matrix and frame may pad their rows differently, so rows are copied singly, here and on
        // the way back.
        for (int y = 0; y < height; ++y)
            std::memcpy(frame->GetPlane(0).GetOffsetPtr(0, std::uint32_t(y)), skin.ptr(y), std::size_t(width) * 4);
        One(settings)->Process(frame);
        ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_RGBA);
        cv::Mat out(height, width, CV_8UC4);
        for (int y = 0; y < height; ++y)
            std::memcpy(out.ptr(y), frame->GetConstPlane(0).GetOffsetPtr(0, std::uint32_t(y)), std::size_t(width) * 4);

        const cv::Vec4b chosen(c.colour.r, c.colour.g, c.colour.b, 255);
        const cv::Vec4b atBase = out.at<cv::Vec4b>(basePoint);
        // The base point is where the colour must look as chosen, so the channels are compared
        // directly; the other rows are checked by hue and by their step of luma.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(atBase[k], chosen[k], 8) << "channel " << k << " at the base point";
        EXPECT_NEAR(lightness(atBase), lightness(chosen), 3.0) << "lightness at the base point";

        const cv::Mat chosenHsv = hsv(cv::Mat(1, 1, CV_8UC4, cv::Scalar(chosen)));
        const cv::Mat outHsv = hsv(out);
        const float chosenHue = chosenHsv.at<cv::Vec3f>(0)[0];
        const cv::Mat outLuma = luma(out);
        // The change of luma at the base point serves as the measure for the other rows. A row
        // that moved by a different amount would have lost or gained shading.
        const float shift = outLuma.at<float>(basePoint) - skinLuma.at<float>(basePoint);
        // Hue and shading are compared where no channel was clipped, hue where bright enough to tell.
        int compared = 0;
        for (int y = 0; y < height; ++y) {
            const cv::Vec4b p = out.at<cv::Vec4b>(y, 0);
            const int low = std::min({p[0], p[1], p[2]}), high = std::max({p[0], p[1], p[2]});
            // A channel at 0 or 255 may have been cut off there, which bends both hue and luma, so
            // such rows are left out.
            if (low == 0 || high == 255)
                continue;
            ++compared;
            // The luma moves by one offset: the shading keeps its steps.
            EXPECT_NEAR(outLuma.at<float>(y, 0) - skinLuma.at<float>(y, 0), shift, 3.0f) << "luma of row " << y;
            // Hue is a circle: 349 and 1 degree differ by 348 here but lie only 12 apart, hence
            // the smaller of turn and 360 - turn. The lipstick reds sit near 349, close to that
            // seam.
            const float turn = std::abs(outHsv.at<cv::Vec3f>(y, 0)[0] - chosenHue);
            if (high >= 48) {
                EXPECT_LE(std::min(turn, 360 - turn), 8.0f) << "hue of row " << y;
            }
        }
        // At least 8 of the 24 rows must have been compared. Otherwise a result clipped nearly
        // everywhere would pass without a check.
        EXPECT_GE(compared, height / 3);
    }
}

// With a single stop there is nothing to interpolate, so the grey takes that stop's chroma. The
// reference frame, filled with the stop's colour, supplies the expected chroma values, and a
// difference of 1 is allowed for rounding.
TEST_F(ColorTone, GradientOfOneStopGivesItsChromaAndKeepsTheLuma)
{
    const Color stop(200, 40, 90);
    auto frame = Uniform(PIX_FMT_YUV444P, 4, 2, Color(128, 128, 128));
    const auto inputLuma = Bytes(*frame, 0);
    One(SettingsEffectGradient({100, stop}))->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_YUV444P);
    for (std::size_t i = 0; i < inputLuma.size(); ++i)
        EXPECT_NEAR(Bytes(*frame, 0)[i], inputLuma[i], 1);
    auto reference = Uniform(PIX_FMT_YUV444P, 1, 1, stop);
    EXPECT_NEAR(Bytes(*frame, 1)[0], Bytes(*reference, 1)[0], 1);
    EXPECT_NEAR(Bytes(*frame, 2)[0], Bytes(*reference, 2)[0], 1);
}

TEST_F(ColorTone, GradientPosterizeOfOneBandGivesTheAverageChroma)
{
    SettingsEffectGradientPosterize one;
    one.SetColorCount(1);
    auto frame = NewFrame(PIX_FMT_YUV420P, 5, 3);
    Randomize(*frame, 11);
    const auto input = AllBytes(*frame);
    // Copies the pointer and not the pixels: Process() may repoint result, while frame keeps the
    // input alive for the check after it.
    auto result = frame;
    One(one)->Process(result);
    EXPECT_EQ(AllBytes(*frame), input) << "the input frame is never written";
    ASSERT_EQ(result->GetPixFmt(), PIX_FMT_YUV420P);
    EXPECT_EQ(Bytes(*result, 0), input[0]);
    for (int p = 1; p < 3; ++p) {
        const auto& chroma = input[std::size_t(p)];
        // Integer division cuts the mean down, and the effect must do likewise, since the planes
        // are compared exactly. The odd 5 x 3 size gives chroma planes of 3 x 2, so the average is
        // over 6 samples.
        const int mean = std::accumulate(chroma.begin(), chroma.end(), 0) / int(chroma.size());
        EXPECT_EQ(Bytes(*result, p), std::vector<std::uint8_t>(chroma.size(), std::uint8_t(mean))) << "plane " << p;
    }
}

// The picture is drawn above a ramp strip: rows 0 to 49 hold the columns and row 55 lies in the
// strip. Offsets are in bytes, so column x starts at 4 * x.
TEST_F(ColorTone, HistogramPicture)
{
    auto frame = Uniform(PIX_FMT_RGB24, 64, 48, Color(100, 150, 200));
    One(SettingsEffectHistogram())->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_RGBA);
    ASSERT_EQ(frame->GetFrameInfo().width, 256u);
    ASSERT_EQ(frame->GetFrameInfo().height, 62u);
    const PlaneReadOnly p = frame->GetConstPlane(0);
    // The ramp strip: (x, x, x, 255).
    EXPECT_EQ(p.GetOffsetPtr(4 * 77, 55)[0], 77);
    EXPECT_EQ(p.GetOffsetPtr(4 * 77, 55)[3], 255);
    // Each single-level column rises to the top (a bin at the maximum lights every row whose
    // threshold lies strictly below it); other columns stay unlit.
    EXPECT_EQ(p.GetOffsetPtr(4 * 100, 1)[0], 255);
    // The uniform colour fills one bin per channel: red at column 100, green at 150, blue at 200.
    // Column 120 belongs to none of them and must keep the transparent background.
    EXPECT_EQ(p.GetOffsetPtr(4 * 150, 1)[1], 255);
    EXPECT_EQ(p.GetOffsetPtr(4 * 200, 49)[2], 255);
    EXPECT_EQ(p.GetOffsetPtr(4 * 120, 49)[3], Color::Black(Color::TRANSPARENT).a);

    // An all-black image has nothing in the scaled range: only the ramp is drawn.
    frame = Uniform(PIX_FMT_RGB24, 8, 8, Color(0, 0, 0));
    One(SettingsEffectHistogram())->Process(frame);
    for (std::uint32_t y = 0; y < 50; ++y)
        for (std::uint32_t x = 0; x < 256; ++x)
            ASSERT_EQ(frame->GetConstPlane(0).GetOffsetPtr(4 * x, y)[3], Color::Black(Color::TRANSPARENT).a);

    SettingsEffectHistogram narrow;
    narrow.SetWidth(128);
    narrow.SetSharpen(8);
    frame = Uniform(PIX_FMT_RGB24, 64, 48, Color(100, 150, 200));
    One(narrow)->Process(frame);
    // Only the width follows the setting; the height of 62 stays.
    EXPECT_EQ(frame->GetFrameInfo().width, 128u);
    EXPECT_EQ(frame->GetFrameInfo().height, 62u);
}

TEST_F(ColorTone, ReduceLocalLumaLowersOnlyWhatRisesAboveTheSkinAroundIt)
{
    // Skin at 150 with a shine of 200 in the middle and a dark hair line at 40, the brush over
    // the middle of a 24 x 24 rectangle.
    constexpr std::uint32_t kSide = 24;
    auto frame = NewFrame(PIX_FMT_GRAY8, kSide, kSide);
    auto mask = NewFrame(PIX_FMT_GRAY8, kSide, kSide);
    for (std::uint32_t y = 0; y < kSide; ++y)
        for (std::uint32_t x = 0; x < kSide; ++x) {
            // The shine covers 4 x 4 pixels, well inside the 16 x 16 brush. The hair line at
            // column 6 crosses the brush too, so its unchanged 40 comes from the effect and not
            // from the mask.
            const bool shine = x >= 10 && x < 14 && y >= 10 && y < 14;
            *frame->GetPlane(0).GetOffsetPtr(x, y) = shine ? 200 : x == 6 ? 40 : 150;
            *mask->GetPlane(0).GetOffsetPtr(x, y) = x >= 4 && x < 20 && y >= 4 && y < 20 ? 255 : 0;
        }
    // A second pointer to the same frame. It shows afterwards that the result went into a new one,
    // and it gives the last part of the test its unprocessed picture back.
    auto input = frame;
    Two(SettingsEffectReduceLocalLuma(0, 0, int(kSide), int(kSide)))->Process(frame, mask);
    const auto at = [&frame](std::uint32_t x, std::uint32_t y) {
        return int(*frame->GetConstPlane(0).GetOffsetPtr(x, y));
    };
    EXPECT_LT(at(11, 11), 185) << "the shine comes down";
    EXPECT_GE(at(11, 11), 150) << "not below the skin";
    EXPECT_EQ(at(6, 12), 40) << "the hair stays as dark as it was";
    EXPECT_EQ(at(17, 17), 150) << "the skin away from the shine stays";
    EXPECT_EQ(at(1, 1), 150) << "outside the brush";
    EXPECT_EQ(*input->GetConstPlane(0).GetOffsetPtr(11, 11), 200) << "the input is left alone";

    // A rectangle that ends at the left edge leaves the frame as it was.
    frame = input;
    // The rectangle starts at -24 and is 24 wide, so it covers columns -24 to -1 and shares none
    // with the frame. The pointer itself must stay the same, which rules out even an identical
    // copy.
    Two(SettingsEffectReduceLocalLuma(-int(kSide), 0, int(kSide), 1))->Process(frame, mask);
    EXPECT_EQ(frame.get(), input.get());
}

TEST_F(ColorTone, ReduceLocalLumaDarkensAnRgbShineInItsOwnFormatWithoutACast)
{
    // A skin-coloured patch with a paler, brighter spot: the spot darkens and takes on the colour
    // of the skin, and the frame comes back in the format it came in.
    auto frame = NewFrame(PIX_FMT_BGRA, 8, 8);
    for (std::uint32_t y = 0; y < 8; ++y)
        for (std::uint32_t x = 0; x < 8; ++x) {
            const bool spot = x >= 3 && x < 5 && y >= 3 && y < 5;
            // Bytes in the order blue, green, red, alpha. Red lies 60 above green in the skin but
            // only 35 in the spot; blue lies 20 below green in the skin and 15 in the spot.
            const std::uint8_t pixel[4] = {std::uint8_t(spot ? 200 : 150), std::uint8_t(spot ? 215 : 170),
                                           std::uint8_t(spot ? 250 : 230), 255};
            std::memcpy(frame->GetPlane(0).GetOffsetPtr(std::size_t(x) * 4, y), pixel, 4);
        }
    // A deep copy, so that the comparison still has the original pixels even if the effect writes
    // into the frame.
    const auto before = frame->Clone(IDataVideo::CLONE_DEEP);
    auto mask = NewFrame(PIX_FMT_GRAY8, 8, 8);
    // Fills the padding of the rows as well, which is harmless and saves a loop: pitch times the 8
    // rows is the whole plane.
    std::memset(mask->GetPlane(0).GetData(), 255, std::size_t(mask->GetPlane(0).GetPitch()) * 8);
    Two(SettingsEffectReduceLocalLuma(0, 0, 8, 8))->Process(frame, mask);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_BGRA);
    const std::uint8_t* in = before->GetConstPlane(0).GetOffsetPtr(4 * 4, 4);
    const std::uint8_t* out = frame->GetConstPlane(0).GetOffsetPtr(4 * 4, 4);
    for (int c = 0; c < 3; ++c)
        EXPECT_LT(out[c], in[c] - 5) << "channel " << c << " of the spot is darker";
    // Its colour moves towards the skin around it (red over green 60, blue under green 20).
    EXPECT_LT(std::abs(out[2] - out[1] - 60), std::abs(in[2] - in[1] - 60));
    // Blue starts only 5 away from the skin's difference, so standing still is allowed here; red,
    // 25 away, has to come closer.
    EXPECT_LE(std::abs(out[0] - out[1] + 20), std::abs(in[0] - in[1] + 20));
    EXPECT_EQ(out[3], 255);
}

TEST_F(ColorTone, ReduceLocalLumaRefusesAMaskSmallerThanTheFrame)
{
    auto frame = NewFrame(PIX_FMT_GRAY8, 8, 8);
    // One side too short is enough to be refused: the height matches, but columns 4 to 7 of the
    // frame would have no mask value.
    auto mask = NewFrame(PIX_FMT_GRAY8, 4, 8);
    EXPECT_THROW(Two(SettingsEffectReduceLocalLuma(0, 0, 8, 8))->Process(frame, mask), EffectException);
}

TEST_F(ColorTone, AutoEnhanceKeepsTheFormatAndTheAlpha)
{
    auto input = NewFrame(PIX_FMT_RGBA, 40, 30);
    Randomize(*input, 3);
    const auto before = Bytes(*input);
    // Full strength and a half mix are both tried, as the mixing could disturb the alpha even if
    // the enhancement does not. The input is used for both runs, so the check that it stays
    // unchanged also keeps the second one valid.
    for (double intensity : {100.0, 50.0}) {
        auto result = input;
        One(SettingsEffectAutoEnhance(intensity))->Process(result);
        EXPECT_EQ(Bytes(*input), before);
        ASSERT_EQ(result->GetPixFmt(), PIX_FMT_RGBA);
        const auto out = Bytes(*result);
        for (std::size_t i = 3; i < out.size(); i += 4)
            ASSERT_EQ(out[i], before[i]) << "intensity " << intensity;
    }
}

TEST_F(ColorTone, AutoEnhanceMixesByIntensityWithinTheEnds)
{
    auto input = NewFrame(PIX_FMT_RGB24, 40, 30);
    Randomize(*input, 8);
    const auto before = Bytes(*input);
    std::map<double, std::vector<std::uint8_t>> results;
    for (double intensity : {100.0, 50.0, 0.0, 250.0, -40.0}) {
        auto result = input;
        One(SettingsEffectAutoEnhance(intensity))->Process(result);
        // The keys are the very literals used in the loop, so the lookups below match exactly. Any
        // other number would make operator[] add an empty vector and compare against that.
        results[intensity] = Bytes(*result);
    }
    // Intensity 0 gives the input back; beyond 0 to 100 the mix stops at either end.
    EXPECT_EQ(results[0.0], before);
    EXPECT_EQ(results[-40.0], before);
    EXPECT_EQ(results[250.0], results[100.0]);
    EXPECT_NE(results[50.0], results[100.0]);
    EXPECT_NE(results[100.0], before);
}

} // namespace
