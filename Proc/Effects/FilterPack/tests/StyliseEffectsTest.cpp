// The stylise and utility effects through the factory, with the platform effects and the
// stock generator loaded as in the application.

#include "StyliseFixture.h"

#include <EffectParams/SettingsEffectBlendPalette.h>
#include <EffectParams/SettingsEffectBlurBokeh.h>
#include <EffectParams/SettingsEffectBlurRadial.h>
#include <EffectParams/SettingsEffectColoredGlass.h>
#include <EffectParams/SettingsEffectCreateVideo.h>
#include <EffectParams/SettingsEffectCustom.h>
#include <EffectParams/SettingsEffectEmpty.h>
#include <EffectParams/SettingsEffectPixelate.h>
#include <EffectParams/SettingsEffectShapeMask.h>
#include <EffectParams/SettingsEffectSketch.h>
#include <EffectParams/SettingsEffectTiltShift.h>
#include <EffectParams/SettingsEffectVideoGenerator.h>
#include <EffectParams/SettingsEffectVignette.h>
#include <Paramstore/SettingsEffectAlphaInserter.h>
#include <Paramstore/SettingsEffectExtraAlphaExtractor.h>
#include <Paramstore/SettingsEffectNoiseVideo.h>
#include <Paramstore/SettingsEffectOilPaint.h>
#include <Paramstore/SettingsEffectPad.h>
#include <Paramstore/SettingsEffectSmartBlur.h>
#include <Paramstore/SettingsResizer.h>
#include <ProcIface/ProcException.h>

#include <CoreIface/Statistics.h>

#include <cmath>
#include <stdexcept>

using namespace Zantro;
using namespace Zantro::Proc;
using namespace Zantro::Proc::Testing;

namespace {

using Stylise = StyliseFixture;

// The rows assert relative order, not exact positions: each class id must come after the neighbour
// named beside it. Other effects can therefore be registered in between without breaking the test,
// while moving a row ahead of its neighbour fails it.
TEST_F(Stylise, RegistersItsEffectsAtTheirRowsOfTheTable)
{
    const RecordingRegistrar registrar = Registrations();
    std::vector<std::string> order;
    std::map<std::string, int> kind;
    // The registrar records entries of more than one implementation, so foreign ones are dropped
    // first. Positions and kinds below refer to this library's entries alone.
    for (const auto& e : registrar.entries) {
        if (e.implName != ImplNames::ZANTRO)
            continue;
        order.push_back(e.classId);
        kind[e.classId] = e.kind;
        EXPECT_EQ(e.reserved, 0);
    }
    // Each with its neighbour before it in the table that is registered already.
    const struct
    {
        // The reference members let the rows name CLASS_ID constants without copying them. Where a
        // literal such as "EFFECT_TINT_TEMPERATURE" is given, a temporary string is bound, and
        // brace initialisation of an aggregate keeps it alive as long as rows. A constructor on
        // this struct would end that and leave the references dangling.
        const std::string& classId;
        int kind;
        const std::string& after;
    } rows[] = {
        {SettingsEffectBlendPalette::CLASS_ID, 2, "EFFECT_BLACK_WHITE"},
        {SettingsEffectBlurBokeh::CLASS_ID, 1, SettingsEffectBlendPalette::CLASS_ID},
        {SettingsEffectBlurRadial::CLASS_ID, 1, SettingsEffectBlurBokeh::CLASS_ID},
        {SettingsEffectColoredGlass::CLASS_ID, 1, "EFFECT_COLOR_BALANCE_AUTO"},
        {SettingsEffectCreateVideo::CLASS_ID, 1, "EFFECT_COLOR_REDUCE"},
        {SettingsEffectCustom::CLASS_ID, 1, SettingsEffectCreateVideo::CLASS_ID},
        {SettingsEffectEmpty::CLASS_ID, 1, "EFFECT_DETAILS"},
        {SettingsEffectOilPaint::CLASS_ID, 1, "EFFECT_HISTOGRAM"},
        {SettingsEffectPixelate::CLASS_ID, 1, SettingsEffectOilPaint::CLASS_ID},
        {SettingsEffectShapeMask::CLASS_ID, 1, "EFFECT_REPLACE_CHROMA"},
        {SettingsEffectSketch::CLASS_ID, 1, SettingsEffectShapeMask::CLASS_ID},
        {SettingsEffectTiltShift::CLASS_ID, 1, SettingsEffectSketch::CLASS_ID},
        {SettingsEffectVignette::CLASS_ID, 1, "EFFECT_TINT_TEMPERATURE"},
    };
    // An id that was not registered gives order.size(), one past the last valid position. That is
    // why the ASSERT_LT in the loop works as a presence check, and why an unregistered neighbour
    // makes the order check fail.
    const auto position = [&](const std::string& id) {
        return std::find(order.begin(), order.end(), id) - order.begin();
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.classId);
        // Must stop the test rather than continue: kind[...] on an absent id would insert a zero
        // and report a misleading mismatch of kinds.
        ASSERT_LT(position(row.classId), std::ptrdiff_t(order.size()));
        EXPECT_EQ(kind[row.classId], row.kind);
        EXPECT_LT(position(row.after), position(row.classId));
    }
    // Stricter than the loop above: the vignette has to sit directly before this entry, with
    // nothing of the library in between.
    EXPECT_EQ(position(SettingsEffectVignette::CLASS_ID) + 1, position("EFFECT_WHITE_BALANCE_PHOTO"));
}

// The platform registers its raw painter first; callers asking for DEFAULT get the wrapper.
TEST_F(Stylise, TheFactoryGivesTheLibrarysOilPaintByDefault)
{
    // The name is read from the effect's performance statistics, because the interface handed out
    // by the factory is the same for the raw painter and the wrapper. The expected form is the
    // class id, an underscore and the implementation name.
    const auto implName = [](const boost::intrusive_ptr<IOneInputEffectVideo>& effect) {
        return effect->GetStatistic().GetChildValue(Core::PerformanceTimer::IMPL_NAME);
    };
    const auto byDefault = EffectFactory()->CreateEffect(SettingsEffectOilPaint::CLASS_ID, ImplNames::DEFAULT);
    ASSERT_TRUE(byDefault);
    EXPECT_EQ(implName(byDefault), SettingsEffectOilPaint::CLASS_ID + "_" + ImplNames::ZANTRO);
    // Every other effect of this library is the only one of its class id.
    for (const std::string& id : {SettingsEffectBlurRadial::CLASS_ID, SettingsEffectShapeMask::CLASS_ID,
                                  SettingsEffectPixelate::CLASS_ID, SettingsEffectVignette::CLASS_ID})
        EXPECT_EQ(implName(EffectFactory()->CreateEffect(id, ImplNames::DEFAULT)), id + "_" + ImplNames::ZANTRO);
}

// Effects whose default settings are empty pass a frame through before any settings.
TEST_F(Stylise, AFrameBeforeAnySettingsComesBackAsItWentIn)
{
    // The recorded creators are called directly, so the effects get no settings at all. This is
    // the state between construction and the first SetSettings.
    const RecordingRegistrar registrar = Registrations();
    for (const std::string& id :
         {SettingsEffectBlurBokeh::CLASS_ID, SettingsEffectBlurRadial::CLASS_ID, SettingsEffectColoredGlass::CLASS_ID,
          SettingsEffectPixelate::CLASS_ID, SettingsEffectCustom::CLASS_ID, SettingsEffectCreateVideo::CLASS_ID}) {
        SCOPED_TRACE(id);
        auto frame = Noise(PIX_FMT_RGB24, 8, 8);
        // Kept to compare identity as well as content: passing through means that the very same
        // frame object comes back, not an equal copy.
        const IDataVideo* original = frame.get();
        const auto before = Bytes(*frame);
        registrar.oneInput.at(id)(EffectFactory(), FrameFactory())->Process(frame);
        EXPECT_EQ(frame.get(), original);
        EXPECT_EQ(Bytes(*frame), before);
    }
    auto frame = Noise(PIX_FMT_RGB24, 8, 8);
    const auto before = Bytes(*frame);
    // The palette blend takes two inputs and so sits in the other creator map. With no palette
    // set, noise in the index image must not paint anything.
    registrar.twoInput.at(SettingsEffectBlendPalette::CLASS_ID)(EffectFactory(), FrameFactory())
        ->Process(frame, Noise(PIX_FMT_GRAY8, 8, 8));
    EXPECT_EQ(Bytes(*frame), before);
}

// ---- Palette blend

struct PaletteCase
{
    const char* name;
    PixFmt format;
    Color colour;
    int alpha;
    // Bytes are in memory order of the format, so the same red is {255, 0, 0} in RGB24 and {0, 0,
    // 255} in BGR24.
    std::vector<std::uint8_t> before, after; // one pixel whose index is 7
};

// The weight of the palette colour is its opacity times the alpha, both out of 255. For the half
// opaque blue it is 128/255: blue goes from 0 to 128, and the fourth byte from 255 towards 128,
// 255 - 127 * 128 / 255 = 191.25, stored as 191.
TEST_F(Stylise, PaletteBlendMixesByTheColoursOpacityTimesAlpha)
{
    const PaletteCase cases[] = {
        {"opaque red, alpha 255", PIX_FMT_RGB24, Color(255, 0, 0, 255), 255, {9, 9, 9}, {255, 0, 0}},
        {"alpha 128 over black", PIX_FMT_RGB24, Color(255, 0, 0, 255), 128, {0, 0, 0}, {128, 0, 0}},
        {"blue first", PIX_FMT_BGR24, Color(255, 0, 0, 255), 255, {9, 9, 9}, {0, 0, 255}},
        // The fourth byte blends towards the colour's opacity: 191.
        {"half opaque blue on BGRA", PIX_FMT_BGRA, Color(0, 0, 255, 128), 255, {0, 0, 0, 255}, {128, 0, 0, 191}},
        {"RGBA", PIX_FMT_RGBA, Color(10, 20, 30, 255), 255, {0, 0, 0, 0}, {10, 20, 30, 255}},
        // Beyond the kernels' range the alpha is limited, not wrapped.
        {"alpha 300 counts as 255", PIX_FMT_RGB24, Color(255, 0, 0, 255), 300, {9, 9, 9}, {255, 0, 0}},
        {"negative alpha paints nothing", PIX_FMT_RGB24, Color(255, 0, 0, 255), -5, {9, 9, 9}, {9, 9, 9}},
    };
    for (const PaletteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The palette maps an index value to a colour. The single index pixel is 7, so this entry
        // decides the result.
        SettingsEffectBlendPalette settings({{7, c.colour}});
        settings.SetAlpha(c.alpha);
        auto frame = Row(c.format, c.before);
        const auto indices = Row(PIX_FMT_GRAY8, {7});
        // The frame is painted in place and the index image is the second input. Swapping the two
        // would offer a grey frame as the target.
        Two(settings)->Process(frame, indices);
        EXPECT_EQ(Bytes(*frame), c.after);
    }
}

TEST_F(Stylise, PaletteBlendPlacesTheIndexImageAndLeavesOtherPixels)
{
    // Noise rather than a flat colour, so that a pixel touched by mistake shows up in the
    // comparison with the bytes saved before.
    auto frame = Noise(PIX_FMT_RGB24, 10, 10);
    const auto before = Bytes(*frame);
    auto indices = NewFrame(PIX_FMT_GRAY8, 5, 5);
    indices->Fill(Color(1, 1, 1));
    // Index 7 on column 3 of the index image only; index 1 has no entry.
    for (std::uint32_t y = 0; y < 5; ++y)
        *indices->GetPlane(0).GetOffsetPtr(3, y) = 7;
    SettingsEffectBlendPalette settings({{7, Color(1, 2, 3, 255)}});
    // With the image at (-3, 2), its column 3 lands on frame column 0 and its rows 0 to 4 on frame
    // rows 2 to 6. Columns 0 to 2 fall off the left edge, which exercises the clipping at a
    // negative position.
    settings.SetPositionX(-3);
    settings.SetPositionY(2);
    auto effect = Two(settings);
    effect->Process(frame, indices);
    const auto after = Bytes(*frame);
    for (std::uint32_t y = 0; y < 10; ++y)
        for (std::uint32_t x = 0; x < 10; ++x) {
            const std::size_t i = (y * 10 + x) * 3;
            // Everything else must equal the input, including the pixels covered by index 1, which
            // has no palette entry and so counts as transparent.
            const bool painted = x == 0 && y >= 2 && y <= 6;
            const std::vector<std::uint8_t> pixel(after.begin() + long(i), after.begin() + long(i) + 3);
            if (painted)
                EXPECT_EQ(pixel, (std::vector<std::uint8_t>{1, 2, 3})) << x << ", " << y;
            else
                EXPECT_EQ(pixel, std::vector<std::uint8_t>(before.begin() + long(i), before.begin() + long(i) + 3))
                    << x << ", " << y;
        }

    // Settings without a palette move the image and keep palette and alpha.
    SettingsEffectBlendPalette move;
    move.SetPositionX(0);
    move.SetPositionY(0);
    // The alpha of 0 must be ignored since these settings carry no palette. If it were taken over,
    // nothing would be painted and the check at (3, 0) would read 0.
    move.SetAlpha(0);
    effect->SetSettings(move);
    auto second = Uniform(PIX_FMT_RGB24, 10, 10, Color(0, 0, 0));
    effect->Process(second, indices);
    // Column 3 of the index image now lies on frame column 3 and gets the red value 1 of the old
    // palette. At (0, 2), painted at the former position, the fresh black frame stays untouched.
    EXPECT_EQ(At(*second, 3, 0), 1);
    EXPECT_EQ(At(*second, 0, 2), 0);
}

TEST_F(Stylise, PaletteBlendRefusesOtherFormatsOnlyWhenItWouldPaint)
{
    const auto indices = Row(PIX_FMT_GRAY8, {7, 7});
    SettingsEffectBlendPalette settings({{7, Color(255, 0, 0, 255)}});
    auto planar = NewFrame(PIX_FMT_YUV444P, 2, 1);
    // Taken over all the data of the planar frame, to prove that the refusal comes before the
    // first write and not halfway through.
    const auto before = AllBytes(*planar);
    try {
        Two(settings)->Process(planar, indices);
        ADD_FAILURE() << "no error";
    } catch (const EffectException& e) {
        EXPECT_EQ(*boost::get_error_info<TagDescription>(e), "Pixel format is not supported!");
    }
    EXPECT_EQ(AllBytes(*planar), before);
    // The frame is 2 pixels wide, so an image at x = 2 starts just past its last column. With no
    // overlap there is nothing to paint, and the format is not objected to.
    settings.SetPositionX(2); // entirely outside
    EXPECT_NO_THROW(Two(settings)->Process(planar, indices));
    settings.SetPositionX(0);
    // Back on the frame but at alpha 0, the second way of having nothing to paint. Both early
    // exits have to come before the format check.
    settings.SetAlpha(0);
    EXPECT_NO_THROW(Two(settings)->Process(planar, indices));
    EXPECT_EQ(AllBytes(*planar), before);
}

// Reset empties the tables only: the palette stays and is painted again on the next frame.
TEST_F(Stylise, PaletteBlendResetKeepsThePalette)
{
    SettingsEffectBlendPalette settings({{7, Color(255, 0, 0, 255)}});
    auto effect = Two(settings);
    const auto indices = Row(PIX_FMT_GRAY8, {7});
    auto first = Row(PIX_FMT_RGB24, {9, 9, 9});
    effect->Process(first, indices);
    effect->Reset();
    // The comparison runs against the effect's own settings after Reset, so a palette that was
    // lost or emptied would be noticed here even before the second frame.
    EXPECT_TRUE(settings.IsEqualTo(effect->GetSettingsBase()));
    auto second = Row(PIX_FMT_RGB24, {9, 9, 9});
    effect->Process(second, indices);
    EXPECT_EQ(Bytes(*second), (std::vector<std::uint8_t>{255, 0, 0}));
}

TEST_F(Stylise, AWrongInputCountNamesItselfAndTheCallStack)
{
    auto effect = Two(SettingsEffectBlendPalette({{7, Color(255, 0, 0, 255)}}));
    try {
        // One frame where the effect needs two. The generic entry point takes a vector, so the
        // count can be checked only at run time, unlike with the typed Process call.
        effect->ProcessData(std::vector<boost::intrusive_ptr<IData>>{Row(PIX_FMT_RGB24, {9, 9, 9})});
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        const std::string text = e.what();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. The text after the line break differs from build to build and is checked
        // for its presence alone.
        EXPECT_EQ(text.rfind("invalid data count\n", 0), 0u) << text;
        EXPECT_GT(text.size(), std::string("invalid data count\n").size()) << "no call stack";
    }
}

// ---- Utility effects

TEST_F(Stylise, UtilityEffects)
{
    auto frame = Noise(PIX_FMT_RGB24, 4, 4);
    // Time and duration are set here for the custom effect further down, which has to carry them
    // over to a replacement frame.
    frame->SetTime(1234);
    frame->SetDuration(40);
    IDataVideo* original = frame.get();
    One(SettingsEffectEmpty())->Process(frame);
    EXPECT_EQ(frame.get(), original);

    const auto other = Noise(PIX_FMT_GRAY8, 2, 2);
    // The callback gets the frame pointer by reference and may put another frame in its place. The
    // effect then stamps the time and duration of the incoming frame on the new one, so a callback
    // need not copy them itself.
    One(SettingsEffectCustom([&](boost::intrusive_ptr<IDataVideo>& f) { f = other; }))->Process(frame);
    EXPECT_EQ(frame.get(), other.get());
    EXPECT_EQ(frame->GetTime(), 1234);
    EXPECT_EQ(frame->GetDuration(), 40);

    struct Case
    {
        Color colour;
        PixFmt format;
        std::vector<std::uint8_t> pixel;
    };
    // The opacity of the colour chooses the format: 255 gives BGR24 with three bytes per pixel,
    // while 254 is already enough to need the fourth byte of BGRA. Opacity 0 still keeps the
    // colour bytes.
    for (const Case& c : {Case{Color(10, 20, 30, 255), PIX_FMT_BGR24, {30, 20, 10}},
                          Case{Color(10, 20, 30, 254), PIX_FMT_BGRA, {30, 20, 10, 254}},
                          Case{Color(10, 20, 30, 0), PIX_FMT_BGRA, {30, 20, 10, 0}}}) {
        // A 9 x 9 RGB input for a 4 x 2 output shows that neither size nor format is taken from
        // the incoming frame.
        auto made = Noise(PIX_FMT_RGB24, 9, 9);
        One(SettingsEffectCreateVideo(4, 2, c.colour))->Process(made);
        ASSERT_EQ(made->GetPixFmt(), c.format);
        EXPECT_EQ(made->GetFrameInfo(), Conf::FrameInfo(4, 2, 1, 1));
        std::vector<std::uint8_t> expected;
        // The 4 x 2 frame has 8 pixels, so the expected bytes are the pixel pattern repeated 8
        // times.
        for (int i = 0; i < 8; ++i)
            expected.insert(expected.end(), c.pixel.begin(), c.pixel.end());
        EXPECT_EQ(Bytes(*made), expected);
    }
    auto input = Noise(PIX_FMT_RGB24, 2, 2);
    // A negative width is refused with an exception, and the caller's frame has to survive it: the
    // pointer must not be replaced before the size has been accepted.
    EXPECT_THROW(One(SettingsEffectCreateVideo(-4, 2, Color()))->Process(input), EffectException);
    EXPECT_EQ(input->GetFrameInfo().width, 2u);
}

// ---- Coloured glass

TEST_F(Stylise, ColouredGlassTintsAtItsOpacity)
{
    // Opacity is a percentage here, unlike the 0 to 255 alpha of the palette blend. At 50 a value
    // of 200 under black becomes 200 * 0.5 + 0 * 0.5 = 100, and values above 100 are limited to
    // 100.
    struct Case
    {
        const char* name;
        PixFmt format;
        Color colour;
        int opacity;
        std::vector<std::uint8_t> before, after;
    };
    const Case cases[] = {
        {"full black on BGRA", PIX_FMT_BGRA, Color(0, 0, 0, 255), 100, {50, 60, 70, 80}, {0, 0, 0, 255}},
        {"half: 200 under 0 gives 100", PIX_FMT_RGB24, Color(0, 0, 0, 255), 50, {200, 200, 200}, {100, 100, 100}},
        {"blue first", PIX_FMT_BGR24, Color(255, 0, 0, 255), 100, {1, 2, 3}, {0, 0, 255}},
        {"ARGB", PIX_FMT_ARGB, Color(1, 2, 3, 4), 100, {9, 9, 9, 9}, {4, 1, 2, 3}},
        {"opacity 150 counts as 100", PIX_FMT_RGB24, Color(7, 8, 9, 255), 150, {200, 200, 200}, {7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsEffectColoredGlass settings;
        settings.SetColor(c.colour);
        settings.SetAlpha(c.opacity);
        auto frame = Row(c.format, c.before);
        // A second reference to the same frame, not a copy. It keeps the input alive so that the
        // last check can show the tint was written to another frame while the shared input kept
        // its bytes.
        const auto input = frame;
        One(settings)->Process(frame);
        EXPECT_EQ(frame->GetPixFmt(), c.format);
        EXPECT_EQ(Bytes(*frame), c.after);
        EXPECT_EQ(Bytes(*input), c.before);
    }
    // A grey input stays in the format it was converted to.
    SettingsEffectColoredGlass red;
    red.SetColor(Color(255, 0, 0, 255));
    red.SetAlpha(100);
    // Grey cannot hold a red tint, so the effect has to convert the frame first. The target format
    // is left open here; the test requires only that it is no longer grey and the width is kept.
    auto grey = Noise(PIX_FMT_GRAY8, 3, 3);
    One(red)->Process(grey);
    EXPECT_NE(grey->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(grey->GetFrameInfo().width, 3u);
}

// ---- Pixelate

TEST_F(Stylise, PixelateScalesAlongItsCurve)
{
    struct Case
    {
        double strength;
        double scale;
    };
    // The smallest scale, reached at strength 100: 1200 rows shrink to 32. Strength 1 lies between
    // this and full size, 0.50749 * 0.02667 + 0.49251 = 0.50604. Strength 250 is limited to 100
    // and gives s0 again.
    const double s0 = 32.0 / 1200.0;
    // Strength 1: u = 0.495, about 0.506.
    for (const Case c : {Case{1.0, 0.50749 * s0 + 0.49251}, Case{100.0, s0}, Case{250.0, s0}}) {
        SCOPED_TRACE(c.strength);
        auto spies = NewSpyFactory();
        SettingsEffectPixelate settings;
        settings.SetStrength(c.strength);
        auto effect = Spied(spies, settings);
        // Two frames of the same size go through one effect, which is what makes the configuration
        // counts below meaningful. A scale worked out anew for each frame would show as 2.
        for (int i = 0; i < 2; ++i) {
            auto frame = Noise(PIX_FMT_RGB24, 1600, 1200);
            effect->Process(frame);
            EXPECT_EQ(frame->GetFrameInfo().width, 1600u);
            EXPECT_EQ(frame->GetFrameInfo().height, 1200u);
        }
        // The spies are numbered per class id, and both steps use the resizer: number 0 shrinks
        // the frame and number 1 brings it back to its old size.
        SpyEffect& down = spies->One(SettingsResizer::CLASS_ID, 0);
        SpyEffect& up = spies->One(SettingsResizer::CLASS_ID, 1);
        // One configuration for two frames of one geometry.
        ASSERT_EQ(down.configured, 1);
        EXPECT_EQ(up.configured, 1);
        const auto& shrink = down.Last<SettingsResizer>();
        EXPECT_NEAR(shrink.GetScaleFactor(), c.scale, 1e-5);
        // The two methods must not be swapped. Bilinear on the way down blends neighbouring pixels
        // into one, and point sampling on the way up repeats that one as a flat block; bilinear
        // upwards would smear the blocks into a blur.
        EXPECT_EQ(shrink.GetResizeMethod(), SettingsResizer::METHOD_BILINEAR);
        EXPECT_EQ(up.Last<SettingsResizer>().GetResizeMethod(), SettingsResizer::METHOD_POINT);
    }
}

// ---- Shape mask

TEST_F(Stylise, ShapeMaskValuesAtTheProbePoints)
{
    // Default ellipse on 512 x 512: radius 128 about (256, 256), computed at 256 x 256 and
    // scaled up; the ramp runs to twice the radius.
    auto frame = Noise(PIX_FMT_RGB24, 512, 512);
    // The input's content does not matter: the effect takes the size from the frame and returns a
    // grey mask in its place.
    One(SettingsEffectShapeMask())->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    ASSERT_EQ(frame->GetFrameInfo().width, 512u);
    struct Probe
    {
        std::uint32_t x, y;
        int value, tolerance;
    };
    // Full value holds up to distance 128 and zero from 256 on. Distance 192 is the middle of the
    // ramp, hence 128. Distance 160 is a quarter of the way, where a straight line would give 191;
    // the expected 215 means that the ramp is S-shaped. Tolerances apply on the ramp alone, where
    // scaling up shifts the values.
    for (const Probe p : {Probe{256, 256, 255, 0}, Probe{256 + 100, 256, 255, 0}, Probe{256, 256 - 100, 255, 0},
                          Probe{256 + 192, 256, 128, 3}, Probe{256, 256 + 192, 128, 3}, Probe{0, 0, 0, 0},
                          Probe{511, 511, 0, 0}, Probe{0, 256, 0, 0}, Probe{256 + 160, 256, 215, 6}}) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        EXPECT_NEAR(At(*frame, p.x, p.y), p.value, p.tolerance);
    }
}

TEST_F(Stylise, ShapeMaskShapesAndSizes)
{
    using Mask = SettingsEffectShapeMask;
    // Width and height are fractions of the frame, so 0.5 of a 400 pixel wide frame is 200 pixels,
    // or 100 either side of the centre.
    const auto make = [](Mask::Shape shape, double width, double height) {
        Mask m;
        m.SetShape(shape);
        m.SetWidth(width);
        m.SetHeight(height);
        m.SetThreshold(1.0); // a hard edge: no ramp values
        return m;
    };
    // A 400 x 200 frame is evaluated at full size.
    struct Case
    {
        const char* name;
        Mask mask;
        std::uint32_t x, y;
        int value;
    };
    // On the 400 x 200 frame 0.2 of the width is 80 pixels and 0.9 of the height is 180, so the
    // half sizes are 40 and 90. The probes at 35 and 45 down lie on either side of the 40.
    Mask rotated = make(Mask::Rectangle, 0.2, 0.9);
    rotated.SetRotationAngle(90);
    Mask uniform;
    // Equal foreground and background leave no shape to see, so the whole mask has the one value.
    // The probe in the corner, far outside any shape, confirms it.
    uniform.SetForeground(77);
    uniform.SetBackground(77);
    // The probes lie one pixel inside or outside an edge. The square has side 0.5 * 200 = 100, so
    // 49 is in and 51 is out; the circle of width 1.0 has radius 100, so 99 is in and 101 is out.
    const Case cases[] = {
        {"square ignores its height", make(Mask::Square, 0.5, 0.01), 200 + 49, 100 + 49, 255},
        {"square side is width times the shorter side", make(Mask::Square, 0.5, 0.01), 200 + 51, 100, 0},
        {"rectangle", make(Mask::Rectangle, 0.5, 0.5), 200 + 99, 100 + 49, 255},
        {"rectangle, outside", make(Mask::Rectangle, 0.5, 0.5), 200 + 101, 100, 0},
        // Turned by 90 degrees the width (40 pixels either side) runs vertically, the height
        // (90) across.
        {"rotated rectangle across", rotated, 200 + 85, 100, 255},
        {"rotated rectangle, inside down", rotated, 200, 100 + 35, 255},
        {"rotated rectangle, outside down", rotated, 200, 100 + 45, 0},
        {"circle", make(Mask::Circle, 1.0, 0.01), 200 + 99, 100, 255},
        {"circle, outside", make(Mask::Circle, 1.0, 0.01), 200 + 101, 100, 0},
        {"uniform", uniform, 0, 0, 77},
        {"no width: background", make(Mask::Ellipse, 0.0, 0.5), 200, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = Noise(PIX_FMT_BGR24, 400, 200);
        One(c.mask)->Process(frame);
        ASSERT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(400, 200));
        EXPECT_EQ(At(*frame, c.x, c.y), c.value);
    }
    // An odd size is computed reduced, scaled up to even and cropped back.
    auto odd = Noise(PIX_FMT_BGR24, 1001, 601);
    One(Mask())->Process(odd);
    EXPECT_EQ(odd->GetFrameInfo().width, 1001u);
    EXPECT_EQ(odd->GetFrameInfo().height, 601u);
    EXPECT_EQ(odd->GetPixFmt(), PIX_FMT_GRAY8);

    // An unknown shape keeps the evaluator there is.
    auto effect = One(make(Mask::Rectangle, 0.5, 0.5));
    // The value 4 is outside the enumeration. The probe below is near the rectangle's corner, at
    // 99 of 100 across and 49 of 50 down, where an ellipse of the same size would give 0. So 255
    // shows that the rectangle is still in use.
    effect->SetSettings(make(Mask::Shape(4), 0.5, 0.5));
    auto frame = Noise(PIX_FMT_BGR24, 400, 200);
    effect->Process(frame);
    EXPECT_EQ(At(*frame, 200 + 99, 100 + 49), 255);
}

// Circles and squares follow the shorter side: on a 2:1 frame a circle that would cover the
// corners of a square frame leaves them visible, so the vignette and tilt-shift must run.
TEST_F(Stylise, ACircleVignetteOnAWideFrameDarkensTheCorners)
{
    SettingsEffectShapeMask circle;
    circle.SetShape(SettingsEffectShapeMask::Circle);
    // The width of 1.5 is measured on the shorter side, 200, and gives a radius of 150. The corner
    // of the 400 x 200 frame is 223.6 from the centre, well beyond it; on a 200 x 200 frame it
    // would be 141.4 and so covered.
    circle.SetWidth(1.5);
    circle.SetForeground(0);
    circle.SetBackground(255);
    circle.SetThreshold(1.2);
    SettingsEffectVignette settings;
    settings.SetAlpha(circle);
    // The emptiness test has no frame to look at, so it must not call this mask invisible on the
    // grounds that it would be so on a square frame. If it did, the effect would be skipped for
    // wide frames too.
    EXPECT_FALSE(settings.IsEmpty());
    auto frame = Uniform(PIX_FMT_BGR24, 400, 200, Color(200, 200, 200));
    One(settings)->Process(frame);
    // The mask is the opacity of the vignette colour: background 255 paints opaque black in the
    // corner, and foreground 0 leaves the centre at 200.
    EXPECT_EQ(At(*frame, 0, 0), 0);
    EXPECT_EQ(At(*frame, 200, 100), 200);

    SettingsEffectTiltShift tilt;
    tilt.SetAlpha(circle);
    EXPECT_FALSE(tilt.IsEmpty());
}

// ---- Radial blur

TEST_F(Stylise, RadialBlurStepCountsAndOffsets)
{
    struct Case
    {
        const char* name;
        SettingsEffectBlurRadial settings;
        std::uint32_t width, height;
        CropInfo margins;
    };
    // Directional settings need both a strength, which gives the number of steps N, and an angle.
    // On these 512 pixel wide frames N is the strength times 256 without its fraction: 0.1 gives
    // 25.6 and so 25, and 1/256 gives 1.
    const auto line = [](double strength, double angle) {
        SettingsEffectBlurRadial s;
        s.SetMode(SettingsEffectBlurRadial::Directional);
        s.SetStrength(strength);
        s.SetAngle(angle);
        return s;
    };
    SettingsEffectBlurRadial trace;
    trace.SetMode(SettingsEffectBlurRadial::Trace);
    // Each step is an offset from the pixel being computed. These two read the pixel itself and
    // the one 3 to its right, so padding is needed on the right side alone.
    trace.AddStep(0, 0).AddStep(3, 0);
    // Margins are given as left, right, top, bottom and must cover the farthest sample in each
    // direction. One step at 30 degrees is (0.87, 0.5), which rounds to (1, 1), so one pixel is
    // needed on all four sides.
    const Case cases[] = {
        {"N = 25 along the rows", line(0.1, 0), 512, 300, CropInfo(25, 25, 0, 0)},
        {"N = 25 down the columns", line(0.1, 90), 512, 300, CropInfo(0, 0, 25, 25)},
        {"N = 1 at 30 degrees", line(1.0 / 256, 30), 512, 300, CropInfo(1, 1, 1, 1)},
        {"trace (0, 0), (3, 0)", trace, 512, 300, CropInfo(0, 3, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto spies = NewSpyFactory();
        auto effect = Spied(spies, c.settings);
        auto frame = Noise(PIX_FMT_RGB24, c.width, c.height);
        effect->Process(frame);
        EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(c.width, c.height));
        // The margins are read from the settings that the effect handed to its padder, since the
        // finished frame is cropped back and no longer shows them.
        EXPECT_EQ(spies->One(SettingsEffectPad::CLASS_ID).Last<SettingsEffectPad>().GetCropInfo(), c.margins);
    }
}

// Where the working frame is the input itself, the averages are exact.
TEST_F(Stylise, RadialBlurAveragesAlongTheTraceAndTheLine)
{
    const auto input = Noise(PIX_FMT_RGB24, 512, 300, 3);
    // An independent model of the padding: x = -1 reads column 1, and x = 514 reads 1022 - 514 =
    // 508. The input must stay unchanged for this, which is why the effects below get deep clones.
    const auto pixel = [&](int x, int y, int c) {
        // Mirrored at the edges without repeating the edge pixel.
        x = x < 0 ? -x : x > 511 ? 2 * 511 - x : x;
        y = y < 0 ? -y : y > 299 ? 2 * 299 - y : y;
        return int(At(*input, std::uint32_t(x), std::uint32_t(y), std::uint32_t(c)));
    };
    SettingsEffectBlurRadial trace;
    trace.SetMode(SettingsEffectBlurRadial::Trace);
    trace.AddStep(0, 0).AddStep(3, 0);
    SettingsEffectBlurRadial diagonal;
    diagonal.SetMode(SettingsEffectBlurRadial::Directional);
    diagonal.SetStrength(1.0 / 256);
    diagonal.SetAngle(30);
    auto traced = input->Clone(IDataVideo::CLONE_DEEP);
    One(trace)->Process(traced);
    auto lined = input->Clone(IDataVideo::CLONE_DEEP);
    One(diagonal)->Process(lined);
    // The points are picked for the edges: (0, 0) reads at -1 on both axes, (510, 299) beyond the
    // right and bottom edges, and (511, 10) at column 514. The point (100, 50) is the plain inner
    // case.
    for (const auto& [x, y] : {std::pair(0, 0), std::pair(100, 50), std::pair(510, 299), std::pair(511, 10)})
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(testing::Message() << x << ", " << y << ", byte " << c);
            // The sums are divided as whole numbers, so the fraction is dropped. An effect that
            // rounded to nearest would differ by one wherever the remainder is large enough.
            EXPECT_EQ(At(*traced, std::uint32_t(x), std::uint32_t(y), std::uint32_t(c)),
                      (pixel(x, y, c) + pixel(x + 3, y, c)) / 2);
            EXPECT_EQ(At(*lined, std::uint32_t(x), std::uint32_t(y), std::uint32_t(c)),
                      (pixel(x - 1, y - 1, c) + pixel(x, y, c) + pixel(x + 1, y + 1, c)) / 3);
        }
}

TEST_F(Stylise, RadialZoomKeepsTheCentreAndSumsBeyondSixteenBits)
{
    // N = 256 at strength 1, N = 512 at strength 2: 513 white samples overflow 16 bits.
    for (double strength : {1.0, 2.0}) {
        SCOPED_TRACE(strength);
        SettingsEffectBlurRadial zoom;
        zoom.SetStrength(strength);
        // White gives the largest possible sum. With N = 256 there are 257 samples, and 257 * 255
        // = 65535 just fits 16 bits; 513 * 255 = 130815 does not. A wrapped sum would darken the
        // picture, and the minimum of 255 excludes that.
        auto white = Uniform(PIX_FMT_RGB24, 512, 512, Color(255, 255, 255));
        One(zoom)->Process(white);
        const auto bytes = Bytes(*white);
        EXPECT_EQ(*std::min_element(bytes.begin(), bytes.end()), 255);

        auto frame = Noise(PIX_FMT_RGB24, 512, 512);
        // The centre is the fixed point of the zoom: all its samples fall on the pixel itself, so
        // the average has to give back exactly its value at any strength.
        const std::uint8_t centre = At(*frame, 256, 256);
        One(zoom)->Process(frame);
        EXPECT_EQ(At(*frame, 256, 256), centre);
    }
    SettingsEffectBlurRadial twist;
    twist.SetStrength(0.5);
    twist.SetAngle(45);
    auto frame = Noise(PIX_FMT_RGB24, 300, 200);
    const auto before = Bytes(*frame);
    auto effect = One(twist);
    effect->Process(frame);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(300, 200));
    EXPECT_NE(Bytes(*frame), before);
    // Another angle rebuilds the twist tables and gives another picture.
    const auto first = Bytes(*frame);
    twist.SetAngle(-45);
    // The same effect object is used again on identical noise with only the sign of the angle
    // changed. If the tables of the first angle were kept, the two pictures would be equal.
    effect->SetSettings(twist);
    auto again = Noise(PIX_FMT_RGB24, 300, 200);
    effect->Process(again);
    EXPECT_NE(Bytes(*again), first);
}

TEST_F(Stylise, RadialBlurRefusesAnUnknownModeAndKeepsWorking)
{
    SettingsEffectBlurRadial line;
    line.SetMode(SettingsEffectBlurRadial::Directional);
    line.SetStrength(0.05);
    auto effect = One(line);
    SettingsEffectBlurRadial unknown;
    unknown.SetMode(SettingsEffectBlurRadial::Mode(3));
    unknown.SetStrength(0.1);
    try {
        // The settings are refused while they are being set, not at the next frame. The effect
        // already holds valid ones, and the steps below check that a failed change leaves it
        // usable.
        effect->SetSettings(unknown);
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        // "Unknown mode" has 12 characters. Comparing just the start leaves the rest of the
        // message free.
        EXPECT_EQ(std::string(e.what()).substr(0, 12), "Unknown mode");
    }
    // Still comparable and working.
    line.SetStrength(0.1);
    EXPECT_NO_THROW(effect->SetSettings(line));
    auto frame = Noise(PIX_FMT_RGB24, 64, 64);
    EXPECT_NO_THROW(effect->Process(frame));

    // A trace longer than the working frame is refused instead of padded.
    SettingsEffectBlurRadial far;
    far.SetMode(SettingsEffectBlurRadial::Trace);
    // An offset of 100000 rows on a 64 row frame would need a margin far larger than the picture,
    // for which mirroring has no source pixels. The settings themselves are valid; the error can
    // arise only once the frame size is known.
    far.AddStep(0, 0).AddStep(0, 100000);
    auto small = Noise(PIX_FMT_RGB24, 64, 64);
    EXPECT_THROW(One(far)->Process(small), EffectException);
}

// ---- Bokeh

SettingsEffectBlurBokeh Bokeh(double size, double strength, double threshold = 0.5)
{
    // Default bokeh settings count as empty and do nothing, so tests that want a real blur start
    // from this helper, which names a generated circle as the kernel picture.
    SettingsEffectBlurBokeh settings;
    settings.SetBokeh(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Prefix(2), "circle"));
    settings.SetSize(size);
    settings.SetStrength(strength);
    settings.SetThreshold(threshold);
    return settings;
}

TEST_F(Stylise, BokehBlursAndRefusesAKernelAsLargeAsTheFrame)
{
    auto frame = Noise(PIX_FMT_RGB24, 300, 200);
    const auto before = Bytes(*frame);
    // The default settings leave the frame as it is, so the bytes saved before still describe the
    // input of the real blur that follows.
    One(SettingsEffectBlurBokeh())->Process(frame);
    EXPECT_EQ(Bytes(*frame), before); // default settings are empty

    One(Bokeh(0.05, 1.0))->Process(frame);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(300, 200));
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_NE(Bytes(*frame), before);

    auto small = Noise(PIX_FMT_RGB24, 300, 200);
    try {
        // A size of 1.0 makes the kernel as large as the frame, which has no room for it. The
        // error carries a specific code, so callers can tell a picture that is too small from
        // other failures.
        One(Bokeh(1.0, 1.0))->Process(small);
        ADD_FAILURE() << "no error";
    } catch (const EffectException& e) {
        const auto* code = boost::get_error_info<TranscodingErrorCode>(e);
        // get_error_info returns a null pointer when the exception carries no such value, so this
        // must stop the test before the next line reads through it.
        ASSERT_TRUE(code);
        EXPECT_EQ(*code, TRANSCODING_ERROR_SOURCE_TOO_SMALL);
    }
}

TEST_F(Stylise, BokehLimitsTheThresholdAndSizesItsKernelForEachPicture)
{
    // The frame pointer is taken by value because Process may replace it. The pixels are still
    // shared with the caller, so each call gets a deep clone.
    const auto run = [](const boost::intrusive_ptr<IOneInputEffectVideo>& effect, boost::intrusive_ptr<IDataVideo> f) {
        effect->Process(f);
        return Bytes(*f);
    };
    const auto wide = Noise(PIX_FMT_RGB24, 400, 300, 1);
    const auto narrow = Noise(PIX_FMT_RGB24, 400, 120, 2);
    // A threshold of -3 has to act exactly like 0, the lower end of its range. Both runs start
    // from equal clones, so any difference would come from the threshold.
    EXPECT_EQ(run(One(Bokeh(0.05, 0.7, -3.0)), wide->Clone(IDataVideo::CLONE_DEEP)),
              run(One(Bokeh(0.05, 0.7, 0.0)), wide->Clone(IDataVideo::CLONE_DEEP)));
    // The reference result, from an effect that has seen no other picture. The used one first
    // handles 300 rows and then these 120; a kernel kept from the larger picture would give other
    // bytes.
    const auto fresh = run(One(Bokeh(0.1, 0.7)), narrow->Clone(IDataVideo::CLONE_DEEP));
    auto used = One(Bokeh(0.1, 0.7));
    run(used, wide->Clone(IDataVideo::CLONE_DEEP));
    EXPECT_EQ(run(used, narrow->Clone(IDataVideo::CLONE_DEEP)), fresh);
}

// ---- Tilt-shift and vignette caches

TEST_F(Stylise, TiltShiftReconfiguresOnlyTheSmartBlurOnABlurChange)
{
    auto spies = NewSpyFactory();
    auto effect = Spied(spies, SettingsEffectTiltShift());
    const auto photo = Noise(PIX_FMT_RGB24, 320, 240);
    auto frame = photo->Clone(IDataVideo::CLONE_DEEP);
    effect->Process(frame);
    EXPECT_EQ(At(*frame, 160, 120), At(*photo, 160, 120)); // the focus area keeps the input
    EXPECT_NE(Bytes(*frame), Bytes(*photo));

    SpyEffect& blur = spies->One(SettingsEffectSmartBlur::CLASS_ID);
    SpyEffect& mask = spies->One(SettingsEffectShapeMask::CLASS_ID);
    SpyEffect& extractor = spies->One(SettingsEffectExtraAlphaExtractor::CLASS_ID);
    // The counters run on from the creation of the spies, so the present values are noted and
    // later checks look at the increase.
    const int blurConfigured = blur.configured, maskRuns = mask.runs, extractorRuns = extractor.runs;
    SettingsEffectTiltShift stronger;
    // Only the blur strength differs from the settings in use. The mask and the extracted alpha
    // depend on the shape and the frame size, neither of which has changed, so they must be taken
    // from the cache.
    stronger.SetBlur(200);
    effect->SetSettings(stronger);
    frame = photo->Clone(IDataVideo::CLONE_DEEP);
    effect->Process(frame);
    EXPECT_EQ(blur.configured, blurConfigured + 1);
    EXPECT_EQ(blur.Last<SettingsEffectSmartBlur>().GetLumaBlur(), 200);
    EXPECT_EQ(mask.runs, maskRuns);
    EXPECT_EQ(extractor.runs, extractorRuns);

    // A new shape makes a new mask.
    SettingsEffectShapeMask shape = stronger.GetAlpha();
    // Starting from the mask in use and changing its width alone isolates the other half of the
    // cache: the mask has to be made again, and the smart blur must not be configured a second
    // time.
    shape.SetWidth(0.3);
    stronger.SetAlpha(shape);
    effect->SetSettings(stronger);
    frame = photo->Clone(IDataVideo::CLONE_DEEP);
    effect->Process(frame);
    EXPECT_EQ(mask.runs, maskRuns + 1);
    EXPECT_EQ(blur.configured, blurConfigured + 1);
}

TEST_F(Stylise, VignetteBuildsItsMaskOncePerGeometryAndOnlyItsLayerOnAColourChange)
{
    auto spies = NewSpyFactory();
    auto effect = Spied(spies, SettingsEffectVignette());
    const auto photo = Uniform(PIX_FMT_RGB24, 300, 200, Color(200, 100, 50));
    // Two equal frames go through one effect. The second has to look the same as the first while
    // the mask and inserter counts below stay at 1.
    for (int i = 0; i < 2; ++i) {
        auto frame = photo->Clone(IDataVideo::CLONE_DEEP);
        effect->Process(frame);
        EXPECT_EQ(At(*frame, 0, 0), 0); // opaque black in the corners
        EXPECT_EQ(At(*frame, 150, 100), 200);
    }
    SpyEffect& mask = spies->One(SettingsEffectShapeMask::CLASS_ID);
    // The inserter joins the colour with the mask into the layer that is laid over the frame. Its
    // run count therefore tells how often the layer was built, apart from how often the mask was.
    SpyTwoInputEffect& inserter = spies->Two(SettingsEffectAlphaInserter::CLASS_ID);
    EXPECT_EQ(mask.runs, 1);
    EXPECT_EQ(inserter.runs, 1);

    SettingsEffectVignette white;
    white.SetColor(Color(255, 255, 255, 255));
    effect->SetSettings(white);
    auto frame = photo->Clone(IDataVideo::CLONE_DEEP);
    effect->Process(frame);
    // White in the corner shows that the old black layer was not used again after the settings
    // changed.
    EXPECT_EQ(At(*frame, 0, 0), 255);
    // New settings rebuild through Reset; the colour alone would only need the layer.
    const int maskRuns = mask.runs;
    EXPECT_EQ(inserter.runs, 2);

    // Width and height are swapped, so both frames have 60000 pixels. The mask must be made again
    // all the same, which a cache keyed on the pixel count would miss.
    auto other = Uniform(PIX_FMT_RGB24, 200, 300, Color(200, 100, 50));
    effect->Process(other);
    EXPECT_EQ(mask.runs, maskRuns + 1);
    EXPECT_EQ(other->GetFrameInfo(), Conf::FrameInfo(200, 300));
}

// ---- Oil paint

SettingsEffectOilPaint Oil()
{
    // Builds equal settings at each call, so a test can configure an effect with one object and
    // compare what it holds with another.
    SettingsEffectOilPaint settings;
    settings.SetRadius(3);
    settings.SetDynRatio(20);
    return settings;
}

TEST_F(Stylise, OilPaintHalvesLargeFramesForThePainter)
{
    struct Case
    {
        std::uint32_t width, height;
        Conf::FrameInfo painted;
    };
    // Halving repeats and drops fractions: 5001 x 4101 goes to 2500 x 2050 and then to 1250 x
    // 1025. That middle size is still halved while the larger 2048 x 4096 is left whole, so
    // neither the area nor the longer side decides.
    for (const Case c : {Case{4000, 3000, Conf::FrameInfo(2000, 1500)}, Case{5001, 4101, Conf::FrameInfo(1250, 1025)},
                         Case{2048, 4096, Conf::FrameInfo(2048, 4096)}, Case{1001, 801, Conf::FrameInfo(1001, 801)}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        auto spies = NewSpyFactory();
        auto effect = Spied(spies, Oil());
        // The painter itself is not what is measured here.
        SpyEffect& painter = spies->One(SettingsEffectOilPaint::CLASS_ID);
        // An empty script takes the place of the real painter and leaves its frame unchanged. It
        // has to be set before Process, and can be, because the effect already has its painter at
        // this point.
        painter.script = [](boost::intrusive_ptr<IDataVideo>&) {
        };
        auto frame = NewFrame(PIX_FMT_GRAY8, c.width, c.height);
        effect->Process(frame);
        // Stops the test when the painter did not run exactly once, since the next lines read its
        // first recorded input.
        ASSERT_EQ(painter.inputs.size(), 1u);
        EXPECT_EQ(painter.inputs[0].width, c.painted.width);
        EXPECT_EQ(painter.inputs[0].height, c.painted.height);
        // The caller gets its own size back, odd sizes included: twice 1250 and twice again is
        // 5000, not 5001, so the way back has to aim at the original size and not just double.
        EXPECT_EQ(frame->GetFrameInfo().width, c.width);
        EXPECT_EQ(frame->GetFrameInfo().height, c.height);
    }
}

TEST_F(Stylise, OilPaintResetKeepsTheHeldSettings)
{
    auto spies = NewSpyFactory();
    auto effect = Spied(spies, Oil());
    // Reset comes before any frame here, so it also has to cope with an effect that has not built
    // anything yet.
    effect->Reset();
    EXPECT_TRUE(Oil().IsEqualTo(effect->GetSettingsBase()));
}

// ---- Sketch

TEST_F(Stylise, SketchPadsItsTextureToTheFrame)
{
    struct Case
    {
        std::uint32_t width, height;
        bool padded;
        CropInfo margins;
    };
    // The texture is at most 512 pixels along each side and the padder adds the rest at the right
    // and bottom: 600 - 512 = 88, 1920 - 512 = 1408 and 1080 - 512 = 568. The height of 400 is
    // below 512 and needs no margin.
    for (const Case c : {Case{400, 300, false, {}}, Case{600, 400, true, CropInfo(0, 88, 0, 0)},
                         Case{1920, 1080, true, CropInfo(0, 1408, 0, 568)}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        auto spies = NewSpyFactory();
        auto effect = Spied(spies, SettingsEffectSketch());
        auto frame = Noise(PIX_FMT_BGR24, c.width, c.height);
        effect->Process(frame);
        EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
        EXPECT_EQ(frame->GetFrameInfo().width, c.width);
        EXPECT_EQ(frame->GetFrameInfo().height, c.height);
        SpyEffect& padder = spies->One(SettingsEffectPad::CLASS_ID);
        // A frame within 512 x 512 gets a texture of its own size, so the padder must not run at
        // all rather than run with zero margins.
        EXPECT_EQ(padder.runs, c.padded ? 1 : 0);
        if (c.padded) {
            EXPECT_EQ(padder.Last<SettingsEffectPad>().GetCropInfo(), c.margins);
        }
        // The noise is drawn on a canvas cut to the frame, for example 512 x 400 for a 600 x 400
        // frame. Using at() makes the test fail with an exception if the noise effect never ran.
        const Conf::FrameInfo canvas = spies->One(SettingsEffectNoiseVideo::CLASS_ID).inputs.at(0);
        EXPECT_EQ(canvas.width, std::min(c.width, 512u));
        EXPECT_EQ(canvas.height, std::min(c.height, 512u));
    }
}

} // namespace
