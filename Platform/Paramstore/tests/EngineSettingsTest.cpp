/*
 * Pins down what the processing settings classes promise through their common base: tolerant
 * equality, independent clones, distinct class ids, emptiness and merging, plus the output sizes
 * of the resizer. Several tests walk a table of named rows; MakeWith turns a configuring lambda
 * into a factory, so that a row can build fresh objects of its class and the loop handles them
 * through SettingsBase. The row's name is streamed into the expectations, which go on after a
 * failure, so one run reports each failing row.
 */
#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsCompare.h>
#include <Paramstore/SettingsEffectAlphaExtractor.h>
#include <Paramstore/SettingsEffectAlphaInserter.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsEffectCrop.h>
#include <Paramstore/SettingsEffectDenoiseChromaLuma.h>
#include <Paramstore/SettingsEffectDenoiseDct.h>
#include <Paramstore/SettingsEffectDenoiseOvercompleteWavelet.h>
#include <Paramstore/SettingsEffectExtraAlphaExtractor.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <Paramstore/SettingsEffectImageBlender.h>
#include <Paramstore/SettingsEffectMidEqualizer.h>
#include <Paramstore/SettingsEffectNoiseVideo.h>
#include <Paramstore/SettingsEffectOilPaint.h>
#include <Paramstore/SettingsEffectPad.h>
#include <Paramstore/SettingsEffectPosterize.h>
#include <Paramstore/SettingsEffectRotate.h>
#include <Paramstore/SettingsEffectSmartBlur.h>
#include <Paramstore/SettingsEffectTranspose.h>
#include <Paramstore/SettingsResizer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

using namespace Zantro;
using namespace Zantro::Proc;

namespace {

using Make = std::function<std::unique_ptr<SettingsBase>()>;

// Returns a factory that holds a copy of configure and, on each call, makes a default T and lets
// configure adjust it. The clone test relies on getting a new object each time when it calls one
// factory twice. The copy is const inside the lambda, so configure must be callable as const, as
// plain lambdas are.
template <class T, class F>
Make MakeWith(F configure)
{
    return [configure] {
        auto s = std::make_unique<T>();
        configure(*s);
        return std::unique_ptr<SettingsBase>(std::move(s));
    };
}

SettingsResizer ResizerScale(double factor)
{
    SettingsResizer s;
    s.SetResizeMode(SettingsResizer::RESIZE_BY_SCALE);
    s.SetScaleFactor(factor);
    return s;
}

struct EqualityCase
{
    const char* name;
    Make a;
    Make b;
    bool equal;
};

TEST(EngineSettings, EqualityFollowsTheToleranceAndTheFields)
{
    // The tolerant rows come in pairs around the limit: a scale of 1.0 against 1.00001 still
    // counts as equal, against 1.00002 it no longer does. Rows for methods, masks and colours
    // change one field against the default, so a field dropped from a comparison shows up as the
    // row that names it. NaN fails even against NaN, so settings with a NaN angle do not equal
    // their own copy.
    const EqualityCase cases[] = {
        {"scale within 1e-5", MakeWith<SettingsResizer>([](auto& s) { s = ResizerScale(1.0); }),
         MakeWith<SettingsResizer>([](auto& s) { s = ResizerScale(1.00001); }), true},
        {"scale beyond 1e-5", MakeWith<SettingsResizer>([](auto& s) { s = ResizerScale(1.0); }),
         MakeWith<SettingsResizer>([](auto& s) { s = ResizerScale(1.00002); }), false},
        {"resize method", MakeWith<SettingsResizer>([](auto&) {}),
         MakeWith<SettingsResizer>([](auto& s) { s.SetResizeMethod(SettingsResizer::METHOD_POINT); }), false},
        {"blur deviation within 1e-5", MakeWith<SettingsEffectBlur>([](auto& s) { s.SetDevX(2.0); }),
         MakeWith<SettingsEffectBlur>([](auto& s) { s.SetDevX(2.0 - 1e-5); }), true},
        {"blur deviation beyond 1e-5", MakeWith<SettingsEffectBlur>([](auto& s) { s.SetDevX(2.0); }),
         MakeWith<SettingsEffectBlur>([](auto& s) { s.SetDevX(2.0001); }), false},
        {"blur planes", MakeWith<SettingsEffectBlur>([](auto&) {}),
         MakeWith<SettingsEffectBlur>([](auto& s) { s.SetPlanesMask(1); }), false},
        {"rotate angle within 1e-5", MakeWith<SettingsEffectRotate>([](auto& s) { s.SetAngle(5.0); }),
         MakeWith<SettingsEffectRotate>([](auto& s) { s.SetAngle(5.00001); }), true},
        {"rotate NaN never equal", MakeWith<SettingsEffectRotate>([](auto& s) { s.SetAngle(std::nan("")); }),
         MakeWith<SettingsEffectRotate>([](auto& s) { s.SetAngle(std::nan("")); }), false},
        {"converter list order", MakeWith<SettingsColorspaceConverter>([](auto& s) {
             s.AddPixFmt(PIX_FMT_RGB24);
             s.AddPixFmt(PIX_FMT_BGR24);
         }),
         MakeWith<SettingsColorspaceConverter>([](auto& s) {
             s.AddPixFmt(PIX_FMT_BGR24);
             s.AddPixFmt(PIX_FMT_RGB24);
         }),
         false},
        {"converter pad colour", MakeWith<SettingsColorspaceConverter>([](auto&) {}),
         MakeWith<SettingsColorspaceConverter>([](auto& s) { s.SetPadColor(255, 255, 255); }), false},
        {"pad colour", MakeWith<SettingsEffectPad>([](auto&) {}),
         MakeWith<SettingsEffectPad>([](auto& s) { s.SetColor(Color::White()); }), false},
        {"blender position", MakeWith<SettingsEffectImageBlender>([](auto&) {}),
         MakeWith<SettingsEffectImageBlender>([](auto& s) { s.SetPosition(0, -1); }), false},
        {"same field-less class", MakeWith<SettingsEffectAlphaInserter>([](auto&) {}),
         MakeWith<SettingsEffectAlphaInserter>([](auto&) {}), true},
    };
    for (const auto& c : cases) {
        const auto a = c.a();
        const auto b = c.b();
        // Checked in both directions, since equality has to be symmetric and each call runs the
        // override of a different object.
        EXPECT_EQ(a->IsEqualTo(*b), c.equal) << c.name;
        EXPECT_EQ(b->IsEqualTo(*a), c.equal) << c.name;
    }
}

// IsEqualTo demands an object of the same class and throws otherwise. SameClassAndEqual is the
// call for objects of mixed classes: it answers false for the same pairs without throwing.
TEST(EngineSettings, ComparingWithAnotherClassThrowsBadCast)
{
    const std::pair<std::unique_ptr<SettingsBase>, std::unique_ptr<SettingsBase>> pairs[] = {
        {std::make_unique<SettingsEffectAlphaExtractor>(), std::make_unique<SettingsEffectAlphaInserter>()},
        {std::make_unique<SettingsEffectFlip>(), std::make_unique<SettingsEffectTranspose>()},
    };
    for (const auto& [a, b] : pairs) {
        EXPECT_THROW(a->IsEqualTo(*b), std::bad_cast) << a->GetClassId();
        EXPECT_THROW(b->IsEqualTo(*a), std::bad_cast) << b->GetClassId();
        EXPECT_FALSE(SameClassAndEqual(*a, *b)) << a->GetClassId();
    }
}

// A deviation set to 1e-5 still matches the default and 1e-4 does not, so both operators are seen
// giving each answer. Checking them side by side catches an operator!= that compares exactly while
// operator== allows a tolerance.
TEST(EngineSettings, OperatorsNotEqualNegateEqual)
{
    const SettingsEffectBlur a;
    SettingsEffectBlur b;
    b.SetDevY(1e-5);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    b.SetDevY(1e-4);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
}

// make has to give equal settings each time it is called, and change has to alter at least one
// compared field by more than the tolerance, or the row fails for reasons unrelated to cloning.
struct CloneCase
{
    const char* name;
    Make make;
    std::function<void(SettingsBase&)> change;
};

// Adapts a change written for T to the base-class signature of CloneCase. The reference form of
// dynamic_cast throws std::bad_cast when the row's make builds an unrelated class, so a mismatched
// row fails the test instead of writing through a wrong type.
template <class T, class F>
std::function<void(SettingsBase&)> ChangeAs(F change)
{
    return [change](SettingsBase& s) {
        change(dynamic_cast<T&>(s));
    };
}

TEST(EngineSettings, ClonesAreEqualAndIndependent)
{
    // Each change picks a value that make did not leave there: the DCT sigma goes from 20.0 to
    // 20.1, well past the tolerance, and the transpose turns back from 90 to 0 degrees. The
    // resizer row changes the target frame although its mode is RESIZE_BY_SCALE; that counts
    // because equality also compares fields the mode ignores.
    const CloneCase cases[] = {
        {"converter", MakeWith<SettingsColorspaceConverter>([](auto& s) { s.AddPixFmt(PIX_FMT_BGRA); }),
         ChangeAs<SettingsColorspaceConverter>([](auto& s) { s.AddPixFmt(PIX_FMT_RGB24); })},
        {"resizer", MakeWith<SettingsResizer>([](auto& s) { s = ResizerScale(0.5); }),
         ChangeAs<SettingsResizer>([](auto& s) { s.SetOutputFrameInfo(Conf::FrameInfo(5, 5)); })},
        {"blender", MakeWith<SettingsEffectImageBlender>([](auto& s) { s.SetAlpha(127); }),
         ChangeAs<SettingsEffectImageBlender>([](auto& s) { s.SetAlpha(128); })},
        {"flip", MakeWith<SettingsEffectFlip>([](auto& s) { s.SetVerticalFlip(true); }),
         ChangeAs<SettingsEffectFlip>([](auto& s) { s.SetHorizontalFlip(true); })},
        {"transpose", MakeWith<SettingsEffectTranspose>([](auto& s) { s.AddAngle90(); }),
         ChangeAs<SettingsEffectTranspose>([](auto& s) { s.SubAngle90(); })},
        {"pad", MakeWith<SettingsEffectPad>([](auto& s) { s.SetCropInfo(CropInfo(1, 2, 3, 4)); }),
         ChangeAs<SettingsEffectPad>([](auto& s) { s.SetMode(SettingsEffectPad::MODE_MIRROR); })},
        {"blur", MakeWith<SettingsEffectBlur>([](auto& s) { s.SetDevX(3.0); }),
         ChangeAs<SettingsEffectBlur>([](auto& s) { s.SetScaleX(2.0); })},
        {"colour balance", MakeWith<SettingsEffectColorBalance>([](auto& s) { s.SetGamma(-25); }),
         ChangeAs<SettingsEffectColorBalance>([](auto& s) { s.SetHue(30); })},
        {"extra alpha", MakeWith<SettingsEffectExtraAlphaExtractor>([](auto&) {}),
         ChangeAs<SettingsEffectExtraAlphaExtractor>([](auto& s) { s.SetPixelFormat(PIX_FMT_YUV420P); })},
        {"noise", MakeWith<SettingsEffectNoiseVideo>([](auto& s) { s.SetAmount(100); }),
         ChangeAs<SettingsEffectNoiseVideo>([](auto& s) { s.SetMethod(SettingsEffectNoiseVideo::METHOD_GAUSSIAN); })},
        {"posterize", MakeWith<SettingsEffectPosterize>([](auto& s) { s.SetColorsNumber(4); }),
         ChangeAs<SettingsEffectPosterize>([](auto& s) { s.SetIndexOutput(true); })},
        {"rotate", MakeWith<SettingsEffectRotate>([](auto& s) { s.SetAngle(2.5); }),
         ChangeAs<SettingsEffectRotate>([](auto& s) { s.SetOutputSizeMode(SettingsEffectRotate::OUTPUT_SIZE_CROP); })},
        {"crop", MakeWith<SettingsEffectCrop>([](auto& s) { s = SettingsEffectCrop(1, 2, 30, 40); }),
         ChangeAs<SettingsEffectCrop>([](auto& s) { s.SetHeight(41); })},
        {"smart blur", MakeWith<SettingsEffectSmartBlur>([](auto& s) { s.SetLumaSharpen(30); }),
         ChangeAs<SettingsEffectSmartBlur>([](auto& s) { s.SetChromaRadius(50); })},
        {"oil paint", MakeWith<SettingsEffectOilPaint>([](auto& s) { s.SetRadius(4); }),
         ChangeAs<SettingsEffectOilPaint>([](auto& s) { s.SetDynRatio(3); })},
        {"chroma-luma denoise", MakeWith<SettingsEffectDenoiseChromaLuma>([](auto& s) { s.SetLumaStrength(8.0); }),
         ChangeAs<SettingsEffectDenoiseChromaLuma>([](auto& s) { s.SetChromaStrength(8.0); })},
        {"DCT denoise", MakeWith<SettingsEffectDenoiseDct>([](auto& s) { s.SetSigma(20.0); }),
         ChangeAs<SettingsEffectDenoiseDct>([](auto& s) { s.SetSigma(20.1); })},
        {"wavelet denoise",
         MakeWith<SettingsEffectDenoiseOvercompleteWavelet>([](auto& s) { s.SetLumaStrength(15.0); }),
         ChangeAs<SettingsEffectDenoiseOvercompleteWavelet>([](auto& s) { s.SetDepth(4); })},
    };
    for (const auto& c : cases) {
        const auto original = c.make();
        // Clone returns a raw pointer to a new object, so the caller takes ownership at once.
        const std::unique_ptr<SettingsBase> clone(original->Clone());
        EXPECT_EQ(clone->GetClassId(), original->GetClassId()) << c.name;
        EXPECT_TRUE(original->IsEqualTo(*clone)) << c.name;
        // The order matters: equality is shown before the change, so the inequality after it comes
        // from the change alone. Comparing the clone with a freshly made object then shows that it
        // kept its state; a clone sharing data with its source would follow the change and fail
        // here.
        c.change(*original);
        EXPECT_FALSE(original->IsEqualTo(*clone)) << c.name;
        EXPECT_TRUE(clone->IsEqualTo(*c.make())) << c.name << ": the clone changed with its source";
    }
}

// Compares the id strings of the listed classes, each pair in both orders. A new settings class is
// covered only once its CLASS_ID is added to this list by hand.
TEST(EngineSettings, ClassIdsDiffer)
{
    const std::string* ids[] = {
        &SettingsColorspaceConverter::CLASS_ID,
        &SettingsResizer::CLASS_ID,
        &SettingsEffectImageBlender::CLASS_ID,
        &SettingsEffectFlip::CLASS_ID,
        &SettingsEffectTranspose::CLASS_ID,
        &SettingsEffectPad::CLASS_ID,
        &SettingsEffectBlur::CLASS_ID,
        &SettingsEffectColorBalance::CLASS_ID,
        &SettingsEffectAlphaExtractor::CLASS_ID,
        &SettingsEffectAlphaInserter::CLASS_ID,
        &SettingsEffectExtraAlphaExtractor::CLASS_ID,
        &SettingsEffectNoiseVideo::CLASS_ID,
        &SettingsEffectPosterize::CLASS_ID,
        &SettingsEffectMidEqualizer::CLASS_ID,
        &SettingsEffectRotate::CLASS_ID,
        &SettingsEffectCrop::CLASS_ID,
        &SettingsEffectSmartBlur::CLASS_ID,
        &SettingsEffectOilPaint::CLASS_ID,
        &SettingsEffectDenoiseChromaLuma::CLASS_ID,
        &SettingsEffectDenoiseDct::CLASS_ID,
        &SettingsEffectDenoiseOvercompleteWavelet::CLASS_ID,
    };
    // Equal pointers mean that an entry meets itself and are let through; for the rest the texts
    // must differ. Listing one class twice would therefore pass unnoticed.
    for (const auto* a : ids)
        for (const auto* b : ids)
            EXPECT_TRUE(a == b || *a != *b) << *a;
}

TEST(EngineSettings, EmptinessOfTheDefaults)
{
    struct Case
    {
        const char* name;
        Make make;
        bool empty;
    };
    // The rows sit on the borders. A resizer scaling by 1.0 is not empty because its mode alone
    // decides, while a hue of 360 is, being a full turn. A crop of 5 x 0 is empty and one of 1 x 1
    // is not, and a DCT sigma of 1e-5 counts as zero. The blender and the alpha extractor are not
    // empty even by default.
    const Case cases[] = {
        {"default resizer", MakeWith<SettingsResizer>([](auto&) {}), true},
        {"resizer by scale", MakeWith<SettingsResizer>([](auto& s) { s = ResizerScale(1.0); }), false},
        {"converter without formats", MakeWith<SettingsColorspaceConverter>([](auto&) {}), true},
        {"default blur", MakeWith<SettingsEffectBlur>([](auto&) {}), true},
        {"blur with deviation", MakeWith<SettingsEffectBlur>([](auto& s) { s.SetDevX(1.0); }), false},
        {"default blender", MakeWith<SettingsEffectImageBlender>([](auto&) {}), false},
        {"pad with a margin", MakeWith<SettingsEffectPad>([](auto& s) { s.SetCropInfo(CropInfo(0, 1, 0, 0)); }), false},
        {"full turn of the hue", MakeWith<SettingsEffectColorBalance>([](auto& s) { s.SetHue(360); }), true},
        {"alpha extractor", MakeWith<SettingsEffectAlphaExtractor>([](auto&) {}), false},
        {"default crop", MakeWith<SettingsEffectCrop>([](auto&) {}), true},
        {"crop of no height", MakeWith<SettingsEffectCrop>([](auto& s) { s = SettingsEffectCrop(0, 0, 5, 0); }), true},
        {"crop of one pixel", MakeWith<SettingsEffectCrop>([](auto& s) { s = SettingsEffectCrop(3, 3, 1, 1); }), false},
        {"default smart blur", MakeWith<SettingsEffectSmartBlur>([](auto&) {}), true},
        {"smart blur sharpening chroma", MakeWith<SettingsEffectSmartBlur>([](auto& s) { s.SetChromaSharpen(1); }),
         false},
        {"default oil paint", MakeWith<SettingsEffectOilPaint>([](auto&) {}), true},
        {"oil paint of radius 1", MakeWith<SettingsEffectOilPaint>([](auto& s) { s.SetRadius(1); }), false},
        {"default chroma-luma denoise", MakeWith<SettingsEffectDenoiseChromaLuma>([](auto&) {}), true},
        {"chroma denoise alone", MakeWith<SettingsEffectDenoiseChromaLuma>([](auto& s) { s.SetChromaStrength(1.0); }),
         false},
        {"DCT sigma 1e-5", MakeWith<SettingsEffectDenoiseDct>([](auto& s) { s.SetSigma(1e-5); }), true},
        {"wavelet without levels", MakeWith<SettingsEffectDenoiseOvercompleteWavelet>([](auto& s) {
             // With a real strength set, the zero depth is what makes these settings empty; the
             // next row keeps the strength with the default depth and expects the opposite.
             s.SetLumaStrength(15.0);
             s.SetDepth(0);
         }),
         true},
        {"wavelet of eight levels",
         MakeWith<SettingsEffectDenoiseOvercompleteWavelet>([](auto& s) { s.SetLumaStrength(15.0); }), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.make()->IsEmpty(), c.empty) << c.name;
}

// One row of resizer settings, input and expected size. Both target and scale are filled in
// although a mode reads at most one of them, and oddAllowed drives the width flag and the height
// flag together.
struct SizeCase
{
    const char* name;
    SettingsResizer::ResizeModes mode;
    // May hold a number without an enumerator, as the row with 4 does: such a mode stretches like
    // CUSTOM_EXACT, and the enum's fixed int type makes the conversion valid.
    SettingsResizer::CustomModes custom;
    Conf::FrameInfo target;
    double scale;
    PixFmt format;
    bool oddAllowed;
    Conf::FrameInfo input;
    std::uint32_t width;
    std::uint32_t height;
};

TEST(EngineSettings, ResizerOutputSizes)
{
    // Worked rows: 4000 x 3000 into 512 x 512 has factors 0.128 and 0.1707, and the smaller gives
    // 512 x 384. A free width with height 50 from 400 x 200 uses 50 / 200 = 0.25, so the width is
    // 100 even in exact mode. Scaling 40 x 30 by 1e-6 rounds to zero and is lifted to 1 x 1. In
    // 4:2:0 both odd sides go up, 101 x 51 to 102 x 52; 4:2:2 subsamples only across, so just the
    // width changes.
    constexpr std::uint32_t FREE = SettingsResizer::FREE_SIDE;
    using R = SettingsResizer;
    // clang-format off
    const SizeCase cases[] = {
        {"none", R::RESIZE_NONE, R::CUSTOM_NONE, {}, 1.0, PIX_FMT_NONE, false, {640, 480}, 640, 480},
        {"half", R::RESIZE_BY_SCALE, R::CUSTOM_NONE, {}, 0.5, PIX_FMT_NONE, false, {4000, 3000}, 2000, 1500},
        {"tiny scale keeps a pixel", R::RESIZE_BY_SCALE, R::CUSTOM_NONE, {}, 1e-6, PIX_FMT_NONE, false, {40, 30}, 1, 1},
        {"exact stretch", R::RESIZE_TO_FRAME, R::CUSTOM_EXACT, {512, 512}, 1.0, PIX_FMT_NONE, false, {4000, 3000}, 512, 512},
        {"mode 4 stretches too", R::RESIZE_TO_FRAME, R::CustomModes(4), {1002, 802}, 1.0, PIX_FMT_NONE, false, {210, 210}, 1002, 802},
        {"keep proportions, landscape", R::RESIZE_TO_FRAME, R::CUSTOM_KEEP_PROPORTIONS, {512, 512}, 1.0, PIX_FMT_NONE, false, {4000, 3000}, 512, 384},
        {"keep proportions, portrait", R::RESIZE_TO_FRAME, R::CUSTOM_KEEP_PROPORTIONS, {2048, 2048}, 1.0, PIX_FMT_NONE, false, {1000, 3000}, 683, 2048},
        {"free height", R::RESIZE_TO_FRAME, R::CUSTOM_KEEP_PROPORTIONS, {100, FREE}, 1.0, PIX_FMT_NONE, false, {210, 210}, 100, 100},
        {"free width in exact mode", R::RESIZE_TO_FRAME, R::CUSTOM_EXACT, {FREE, 50}, 1.0, PIX_FMT_NONE, false, {400, 200}, 100, 50},
        {"both sides free", R::RESIZE_TO_FRAME, R::CUSTOM_EXACT, {FREE, FREE}, 1.0, PIX_FMT_NONE, false, {400, 200}, 400, 200},
        {"odd size of a 4:2:0 frame rounded", R::RESIZE_TO_FRAME, R::CUSTOM_EXACT, {101, 51}, 1.0, PIX_FMT_YUV420P, false, {400, 200}, 102, 52},
        {"odd size of a 4:2:0 frame allowed", R::RESIZE_TO_FRAME, R::CUSTOM_EXACT, {101, 51}, 1.0, PIX_FMT_YUV420P, true, {400, 200}, 101, 51},
        {"odd width of a 4:2:2 frame only", R::RESIZE_TO_FRAME, R::CUSTOM_EXACT, {101, 51}, 1.0, PIX_FMT_YUV422P, false, {400, 200}, 102, 51},
        {"odd size of a packed frame kept", R::RESIZE_TO_FRAME, R::CUSTOM_EXACT, {101, 51}, 1.0, PIX_FMT_RGB24, false, {400, 200}, 101, 51},
    };
    // clang-format on
    for (const auto& c : cases) {
        // A fresh object per row keeps one row's settings out of the next.
        SettingsResizer s;
        s.SetResizeMode(c.mode);
        s.SetCustomMode(c.custom);
        s.SetOutputFrameInfo(c.target);
        s.SetScaleFactor(c.scale);
        s.SetOddWidthAllowed(c.oddAllowed);
        s.SetOddHeightAllowed(c.oddAllowed);
        const Conf::FrameInfo out = s.GetOutputFrameSize(c.input, c.format);
        EXPECT_EQ(out.width, c.width) << c.name;
        EXPECT_EQ(out.height, c.height) << c.name;
    }
}

// Rotation stays within the quarter turns from 0 to 270 degrees: a step back from the default
// gives 270 rather than a negative angle, and the step forward from there returns to no rotation,
// which counts as empty.
TEST(EngineSettings, TransposeTurnsWrapAround)
{
    SettingsEffectTranspose t;
    t.SubAngle90();
    EXPECT_EQ(t.GetRotation(), SettingsEffectTranspose::ROTATION_270);
    t.AddAngle90();
    EXPECT_TRUE(t.IsEmpty());
}

// Merge folds a later step into the earlier one, so that one step does the work of two. Flips
// combine per axis like an exclusive or: (true, true) followed by (true, false) leaves (false,
// true). Turns add modulo a full circle: 90 + 180 gives 270, and 270 + 90 gives 0.
TEST(EngineSettings, MergedGeometryGivesTheResultOfBothSteps)
{
    struct Case
    {
        const char* name;
        std::unique_ptr<SettingsBase> earlier;
        std::unique_ptr<SettingsBase> later;
        std::unique_ptr<SettingsBase> merged;
    };
    Case cases[] = {
        {"flip then the other flip", std::make_unique<SettingsEffectFlip>(true, false),
         std::make_unique<SettingsEffectFlip>(false, true), std::make_unique<SettingsEffectFlip>(true, true)},
        {"the same flip twice cancels", std::make_unique<SettingsEffectFlip>(true, true),
         std::make_unique<SettingsEffectFlip>(true, false), std::make_unique<SettingsEffectFlip>(false, true)},
        {"quarter turns add up", std::make_unique<SettingsEffectTranspose>(SettingsEffectTranspose::ROTATION_90),
         std::make_unique<SettingsEffectTranspose>(SettingsEffectTranspose::ROTATION_180),
         std::make_unique<SettingsEffectTranspose>(SettingsEffectTranspose::ROTATION_270)},
        {"and wrap around", std::make_unique<SettingsEffectTranspose>(SettingsEffectTranspose::ROTATION_270),
         std::make_unique<SettingsEffectTranspose>(SettingsEffectTranspose::ROTATION_90),
         std::make_unique<SettingsEffectTranspose>(SettingsEffectTranspose::ROTATION_0)},
    };
    for (Case& c : cases) {
        // Settings that do not merge answer false here and throw from Merge, as blur does, so the
        // question comes first. Merge then writes the result into earlier.
        EXPECT_TRUE(c.later->IsMergeable()) << c.name;
        c.earlier->Merge(*c.later);
        EXPECT_TRUE(c.earlier->IsEqualTo(*c.merged)) << c.name;
    }
}

// Blur refuses to merge even with its own class, and flip refuses a transpose, both with
// std::invalid_argument.
TEST(EngineSettings, OnlyGeometryOfTheSameClassMerges)
{
    SettingsEffectBlur blur;
    EXPECT_FALSE(blur.IsMergeable());
    EXPECT_THROW(blur.Merge(SettingsEffectBlur()), std::invalid_argument);

    SettingsEffectFlip flip(true, false);
    EXPECT_THROW(flip.Merge(SettingsEffectTranspose(SettingsEffectTranspose::ROTATION_90)), std::invalid_argument);
    // A refused merge must leave the target as it was, so a caller can catch the exception and
    // keep both steps.
    EXPECT_EQ(flip, SettingsEffectFlip(true, false));
}

} // namespace
