/*
 * Checks the effects that cut an object out of a photo: tiling and stitching, matting, background
 * removal and edge removal, then the chain from scribbles to a saved PNG. OpenCV draws the inputs
 * and computes the expected pixels, and small helpers copy rows between matrices and frames. An
 * effect is built from a settings object and run on a list whose order matters: matting takes
 * mask, trimap, image, while background removal takes image, mask and an optional background. Many
 * tests also compare the caller's frames before and after, since effects must not write to them
 * unless the frame is the destination.
 */
#include "FilterPackFixture.h"
#include "TestProgress.h"

#include <EffectParams/SettingsEffectCutter.h>
#include <EffectParams/SettingsEffectEdgeRemove.h>
#include <EffectParams/SettingsEffectGuidedFilter.h>
#include <EffectParams/SettingsEffectMatting.h>
#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <EffectParams/SettingsEffectSegmentation.h>
#include <EffectParams/SettingsEffectStitcher.h>
#include <ProcIface/IVarInputEffectVideo.h>
#include <ProcIface/ProcException.h>

#include <opencv2/core.hpp>
// alphamat.hpp leans on core.hpp being included first.
#include <opencv2/alphamat.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>
#include <functional>

using namespace Zantro;
using namespace Zantro::Proc;
using Zantro::Proc::GridGraph::Testing::TestProgress;
using Zantro::Proc::Testing::FilterPackFixture;

namespace {

using Frames = std::vector<boost::intrusive_ptr<IDataVideo>>;

// The helpers are static so that CutOut, a free function with no fixture object at hand, can use
// them as well as the tests.
class Cutout : public FilterPackFixture
{
public:
    // Also for the end-to-end helper below.
    using FilterPackFixture::EffectFactory;

    // The settings object picks the effect through its class id and also supplies the parameters.
    // An effect takes its settings at creation, so a test that changes them calls Var again.
    static boost::intrusive_ptr<IVarInputEffectVideo> Var(const SettingsBase& settings)
    {
        return EffectFactory()->CreateVarInputEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings);
    }

    // Fills plane 0 only, so the format must be a packed or single-plane one whose pixel size
    // equals the matrix's element size: CV_8UC3 for BGR24, CV_8UC4 for BGRA, CV_8U for GRAY8.
    static boost::intrusive_ptr<IDataVideo> FromMat(const cv::Mat& m, PixFmt format)
    {
        auto frame = NewFrame(format, std::uint32_t(m.cols), std::uint32_t(m.rows));
        const PlaneWritable p = frame->GetPlane(0);
        // Copied row by row because the two sides may pad their rows differently. It also makes
        // views work, such as a 40 pixel wide cut of an 80 pixel wide image, whose rows are not
        // contiguous.
        for (int y = 0; y < m.rows; ++y)
            std::memcpy(p.GetOffsetPtr(0, std::size_t(y)), m.ptr(y), m.cols * m.elemSize());
        return frame;
    }

    // The type must match the frame's bytes per pixel, because it decides how much of each row is
    // read; with the default, a BGRA frame would yield only the first quarter of each row. The
    // matrix owns its pixels and stays valid after the frame is gone.
    static cv::Mat ToMat(const IDataVideo& frame, int type = CV_8U)
    {
        const PlaneReadOnly p = frame.GetConstPlane(0);
        cv::Mat m(int(frame.GetFrameInfo().height), int(frame.GetFrameInfo().width), type);
        for (int y = 0; y < m.rows; ++y)
            std::memcpy(m.ptr(y), p.GetOffsetPtr(0, std::size_t(y)), std::size_t(m.cols) * m.elemSize());
        return m;
    }

    static double Sad(const cv::Mat& a, const cv::Mat& b) { return cv::norm(a, b, cv::NORM_L1); }
};

// ---- Cutter and Stitcher ----

struct RoundTrip
{
    const char* name;
    std::uint32_t width, height;
    PixFmt format;
    std::uint32_t margin; // the crop margin on every side of a patch
};

// Whether position v (of a plane subsampled by sub) lies in an overlap strip of the grid.
bool InStrip(std::uint32_t v, std::uint32_t, std::uint32_t sub, std::uint32_t overlap)
{
    // Tiles start every step pixels, so from the second tile on, the first o pixels are shared
    // with the tile before. With overlap 32 the step is 224 and the strips are 224 to 256 and 448
    // to 480; on a half-size plane they start at 112 and 224. The + 1 allows one pixel more at the
    // far end. Positions below step belong to the first tile alone, hence the first condition: 5 %
    // 224 would otherwise count as a strip.
    const std::uint32_t step = (256 - overlap) / sub, o = overlap / sub;
    return v >= step && (v % step) < o + 1;
}

TEST_F(Cutout, CutterThenStitcherGiveTheFrameBack)
{
    constexpr int PATCH = 256, OVERLAP = 32;
    // With step 256 - 32 = 224, five tiles span 256 + 4 * 224 = 1152 pixels, so the first case
    // fits exactly. 1000 also needs five tiles, as four reach only 928, and the rest is padding.
    // The last two cases cover an alpha channel and subsampled planes.
    for (const RoundTrip& c : {RoundTrip{"1152 square", 1152, 1152, PIX_FMT_BGR24, 0},
                               RoundTrip{"1000 square, padded", 1000, 1000, PIX_FMT_BGR24, 0},
                               RoundTrip{"1000 square, margins 8", 1000, 1000, PIX_FMT_BGR24, 8},
                               RoundTrip{"alpha format", 600, 300, PIX_FMT_BGRA, 0},
                               RoundTrip{"planar format", 600, 300, PIX_FMT_YUV420P, 0}}) {
        SCOPED_TRACE(c.name);
        auto frame = NewFrame(c.format, c.width, c.height);
        Randomize(*frame, 7);
        // The stitcher crops the margin from both neighbours at a seam, so the cutter must overlap
        // by that much more. With margin 8 it cuts with 48, and 48 - 2 * 8 leaves the 32 that the
        // stitcher is told to blend.
        const std::uint32_t overlap = OVERLAP + 2 * c.margin;
        Frames list{frame};
        // The cutter returns no frame: it replaces the content of the list with the patches, which
        // the stitcher then takes in the same order.
        EXPECT_FALSE(Var(SettingsEffectCutter(PATCH, PATCH, int(overlap), int(overlap)))->Process(list));
        if (c.width == 1152 || (c.width == 1000 && c.margin == 0)) {
            EXPECT_EQ(list.size(), 25u);
        }
        // Patches at the right edge must be full size as well, even where the frame ends inside
        // them.
        for (const auto& patch : list)
            EXPECT_EQ(patch->GetFrameInfo().width, std::uint32_t(PATCH));

        // The original size is passed in because the patches alone do not tell it: 1000 and 1152
        // pixels both come as five tiles per axis.
        SettingsEffectStitcher stitch(int(c.width), int(c.height), OVERLAP, OVERLAP);
        stitch.SetCropInfo(CropInfo(c.margin, c.margin, c.margin, c.margin));
        const auto result = Var(stitch)->Process(list);
        ASSERT_TRUE(result);
        ASSERT_EQ(result->GetFrameInfo().width, c.width);
        ASSERT_EQ(result->GetFrameInfo().height, c.height);
        ASSERT_EQ(result->GetPixFmt(), c.format);
        // Blends of equal pixels give them back, up to the rounding of the weights. The crop
        // margins of the first row and column are never covered; with an alpha channel the
        // alpha carries the blend weights and only the colour comes back.
        const int bpp = c.format == PIX_FMT_BGRA ? 4 : c.format == PIX_FMT_BGR24 ? 3 : 1;
        // The alpha byte is left out of the comparison by looping over three of the four channels,
        // while bpp still steps over all four.
        const int colours = c.format == PIX_FMT_BGRA ? 3 : bpp;
        const auto a = AllBytes(*frame), b = AllBytes(*result);
        for (std::size_t p = 0; p < a.size(); ++p) {
            const std::uint32_t pw = p == 0 ? c.width : c.width / 2;
            // Planes after the first are half as wide. The row count follows from the plane's byte
            // count, which holds only if the bytes come without row padding.
            const std::uint32_t rowBytes = pw * std::uint32_t(bpp), rows = std::uint32_t(a[p].size()) / rowBytes;
            // Only the top and left margins are skipped. At the other end the tiles reach past the
            // frame: with margin 8 the last one starts at 4 * 208 = 832 and, cropped, still covers
            // up to 1080 of 1000 pixels.
            const std::uint32_t m = p == 0 ? c.margin : c.margin / 2;
            int worst = 0, exactMisses = 0;
            for (std::uint32_t y = m; y < rows; ++y)
                for (std::uint32_t x = m; x < pw; ++x)
                    for (int k = 0; k < colours; ++k) {
                        const std::size_t i = y * rowBytes + x * std::uint32_t(bpp) + std::uint32_t(k);
                        const int d = std::abs(int(a[p][i]) - int(b[p][i]));
                        worst = std::max(worst, d);
                        // Outside the strips a pixel comes from a single patch, so no weights are
                        // involved and it must match exactly; inside them an error of 1 is
                        // accepted. The full overlap, margins included, is passed because the
                        // cutter's step depends on it.
                        exactMisses += d != 0 && !InStrip(x, pw, p == 0 ? 1 : 2, overlap) &&
                                       !InStrip(y, rows, p == 0 ? 1 : 2, overlap);
                    }
            EXPECT_LE(worst, 1) << "plane " << p;
            EXPECT_EQ(exactMisses, 0) << "plane " << p << ": changed outside the overlap strips";
        }
    }
}

TEST_F(Cutout, TilingRejectsOverlapsThatBreakTheGrid)
{
    auto frame = NewFrame(PIX_FMT_BGR24, 64, 64);
    // With 32 pixel patches, an overlap of 32 gives a step of zero, 40 a negative one, and -1
    // would leave gaps between the patches.
    for (const auto& [ox, oy] : {std::pair{32, 0}, std::pair{0, 40}, std::pair{-1, 0}}) {
        Frames list{frame};
        EXPECT_THROW(Var(SettingsEffectCutter(32, 32, ox, oy))->Process(list), EffectException) << ox << "," << oy;
        EXPECT_EQ(list.size(), 1u); // the input stays
    }
    Frames list{frame};
    Var(SettingsEffectCutter(32, 32, 8, 8))->Process(list);
    // The step is 32 - 8 = 24. Two patches reach 56 of 64 pixels, so each axis needs three, which
    // makes nine. Dropping one leaves eight, a count that no longer fills the grid, and the
    // stitcher must refuse it.
    ASSERT_EQ(list.size(), 9u);
    list.pop_back();
    EXPECT_THROW(Var(SettingsEffectStitcher(64, 64, 8, 8))->Process(list), EffectException);

    // Through the data form too, the caller's list receives the patches.
    std::vector<boost::intrusive_ptr<IData>> data{frame};
    const auto cutter = Var(SettingsEffectCutter(32, 32, 8, 8));
    // The cast to the base interface selects the Process that takes a list of IData. That list has
    // to be updated just like the typed one.
    EXPECT_FALSE(static_cast<IVarInputEffect&>(*cutter).Process(data));
    EXPECT_EQ(data.size(), 9u);
}

// ---- Matting ----

// A blue-ish background and an orange-ish foreground, mixed by a known soft disc edge.
struct Composite
{
    // alpha is the exact soft edge, hard the same edge cut to 0 or 255, and trimap marks what is
    // known: 0 background, 255 foreground, 128 undecided.
    cv::Mat image, alpha, hard, trimap;
    explicit Composite(cv::Size size, int band = 6)
    {
        cv::Mat soft(size, CV_32F, cv::Scalar(0));
        cv::circle(soft, cv::Point(size.width / 2, size.height / 2), size.height / 3, cv::Scalar(1), cv::FILLED,
                   cv::LINE_AA);
        // The blur turns the disc's sharp rim into a ramp several pixels wide, so there are true
        // partial alphas for matting to recover.
        cv::GaussianBlur(soft, soft, cv::Size(0, 0), 2.5);
        soft.convertTo(alpha, CV_8U, 255);
        cv::Mat noise(size, CV_8UC3);
        cv::randu(noise, cv::Scalar::all(0), cv::Scalar::all(30));
        image.create(size, CV_8UC3);
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                const float a = soft.at<float>(y, x);
                const cv::Vec3b n = noise.at<cv::Vec3b>(y, x);
                // Channels are in blue, green, red order. Foreground and background differ
                // strongly in blue and red but little in green. The largest sum is 229, so the
                // noise of 0 to 29 never clips and the mix stays linear in alpha.
                const cv::Vec3f f(40.f + n[0], 120.f + n[1], 220.f), b(200.f, 90.f + n[1], 30.f + n[2]);
                const cv::Vec3f c = a * f + (1 - a) * b;
                image.at<cv::Vec3b>(y, x) =
                    cv::Vec3b(cv::saturate_cast<std::uint8_t>(c[0]), cv::saturate_cast<std::uint8_t>(c[1]),
                              cv::saturate_cast<std::uint8_t>(c[2]));
            }
        hard = alpha >= 128;
        cv::Mat inner, outer;
        // A kernel of 2 * band + 1 pixels reaches band pixels each way, so the undecided zone
        // extends about 6 pixels to both sides of the hard edge by default. It has to be wide
        // enough to contain the blurred ramp.
        const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * band + 1, 2 * band + 1));
        cv::erode(hard, inner, kernel);
        cv::dilate(hard, outer, kernel);
        trimap = cv::Mat(size, CV_8U, cv::Scalar(128));
        // What the dilated mask does not reach is surely background, and what survives the erosion
        // is surely foreground. The rest keeps 128.
        trimap.setTo(0, outer == 0);
        trimap.setTo(255, inner != 0);
    }
};

TEST_F(Cutout, MattingBringsTheBandCloserToTheTrueAlpha)
{
    const Composite c(cv::Size(160, 120));
    const auto mask = FromMat(c.hard, PIX_FMT_GRAY8);
    const auto before = Bytes(*mask);
    Frames inputs{mask, FromMat(c.trimap, PIX_FMT_GRAY8), FromMat(c.image, PIX_FMT_BGR24)};
    const auto progress = boost::intrusive_ptr<TestProgress>(new TestProgress);
    auto matting = Var(SettingsEffectMatting());
    // Has to be set before Process, which is what reports to it.
    matting->SetProgressController(progress);
    const auto result = matting->Process(inputs);
    ASSERT_TRUE(result);
    EXPECT_EQ(Bytes(*mask), before); // the caller's mask is not written
    EXPECT_EQ(progress->Progress(), progress->Maximum());
    // Without this, a run that reported nothing would pass the check above with 0 equal to 0.
    EXPECT_GT(progress->Maximum(), 0);

    const cv::Mat refined = ToMat(*result);
    const cv::Mat band = c.trimap == 128;
    const cv::Mat known = c.trimap != 128;
    cv::Mat refinedKnown, hardKnown;
    // Outside the band the result must equal the hard mask it was given, not the true alpha.
    EXPECT_EQ(cv::norm(refined, c.hard, cv::NORM_L1, known), 0.0); // only the band is written
    const double sadRefined = cv::norm(refined, c.alpha, cv::NORM_L1, band);
    const double sadHard = cv::norm(c.hard, c.alpha, cv::NORM_L1, band);

    cv::Mat flow;
    // OpenCV's own matting serves as a yardstick. Its error is recorded and shown on a failure,
    // but no check depends on it.
    cv::alphamat::infoFlow(c.image, c.trimap, flow);
    const double sadFlow = cv::norm(flow, c.alpha, cv::NORM_L1, band);
    RecordProperty("sad_matting", std::to_string(sadRefined));
    RecordProperty("sad_hard_mask", std::to_string(sadHard));
    RecordProperty("sad_alphamat_infoflow", std::to_string(sadFlow));
    // The error summed over the band must drop by more than 40 percent: if the hard mask is off by
    // 100000 in total, the result has to stay below 60000.
    EXPECT_LT(sadRefined, 0.6 * sadHard) << "infoFlow baseline " << sadFlow;
}

TEST_F(Cutout, MattingRejectsBadInputsAndLeavesTheMaskOnAStop)
{
    const Composite c(cv::Size(80, 60));
    const auto mask = FromMat(c.hard, PIX_FMT_GRAY8);
    const auto trimap = FromMat(c.trimap, PIX_FMT_GRAY8);
    const auto image = FromMat(c.image, PIX_FMT_BGR24);
    auto matting = Var(SettingsEffectMatting());
    Frames two{mask, trimap};
    EXPECT_THROW(matting->Process(two), EffectException);
    // Same height but half the width, so the image no longer matches the mask and trimap.
    Frames smaller{mask, trimap, FromMat(c.image(cv::Rect(0, 0, 40, 60)), PIX_FMT_BGR24)};
    EXPECT_THROW(matting->Process(smaller), EffectException);

    // No known pixel: nothing to do, no result.
    Frames unknown{mask, FromMat(cv::Mat(60, 80, CV_8U, cv::Scalar(128)), PIX_FMT_GRAY8), image};
    EXPECT_FALSE(matting->Process(unknown));

    const auto before = Bytes(*mask);
    // Set only now, so that the calls above run without a progress controller. The run with it
    // must end with no result and an untouched mask.
    matting->SetProgressController(new TestProgress(3));
    Frames inputs{mask, trimap, image};
    EXPECT_FALSE(matting->Process(inputs));
    EXPECT_EQ(Bytes(*mask), before);
}

TEST_F(Cutout, MattingReducesLargeImagesAndGivesTheMaskBackAtItsSize)
{
    // The odd width matters: an image reduced to half and simply doubled again would be 1920 or
    // 1922 pixels wide, not 1921. The band of 4 keeps the undecided zone narrow.
    const Composite c(cv::Size(1921, 1000), 4);
    Frames inputs{FromMat(c.hard, PIX_FMT_GRAY8), FromMat(c.trimap, PIX_FMT_GRAY8), FromMat(c.image, PIX_FMT_BGR24)};
    const auto result = Var(SettingsEffectMatting())->Process(inputs);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->GetFrameInfo().width, 1921u);
    EXPECT_EQ(result->GetFrameInfo().height, 1000u);
    const cv::Mat band = c.trimap == 128;
    // Only required to beat the hard mask here, with no fixed factor as in the small case.
    EXPECT_LT(cv::norm(ToMat(*result), c.alpha, cv::NORM_L1, band), cv::norm(c.hard, c.alpha, cv::NORM_L1, band));
}

// The matting's guided filter settings have epsilon 1e-5, which the settings class counts as
// empty: the filter must run all the same.
TEST_F(Cutout, TheGuidedFilterRunsWithTheMattingsEpsilon)
{
    const SettingsEffectGuidedFilter s(10, -1, 0.00001);
    ASSERT_TRUE(s.IsEmpty());
    const auto filter =
        EffectFactory()->CreateTwoInputEffect(SettingsEffectGuidedFilter::CLASS_ID, ImplNames::DEFAULT, &s);
    auto noisy = NewFrame(PIX_FMT_GRAY8, 40, 40);
    Randomize(*noisy, 3);
    // Copies the pointer, not the pixels. The comparison below can therefore only differ if
    // Process puts a new frame into this variable and leaves the one noisy points to alone.
    auto frame = noisy;
    filter->Process(frame, NewFrame(PIX_FMT_BGR24, 40, 40));
    EXPECT_NE(Bytes(*frame), Bytes(*noisy));
}

// ---- Background removal ----

TEST_F(Cutout, RemoveBackgroundCutsTheMasksBox)
{
    auto image = NewFrame(PIX_FMT_BGR24, 40, 30);
    Randomize(*image, 11);
    const auto imageBefore = Bytes(*image);
    cv::Mat m(30, 40, CV_8U, cv::Scalar(0));
    // One non-zero pixel, so the box is 1 x 1 at column 12, row 7. The value 200 rather than 255
    // shows that the mask value itself becomes the alpha.
    m.at<std::uint8_t>(7, 12) = 200;
    auto effect = Var(SettingsEffectRemoveBackground());
    Frames inputs{image, FromMat(m, PIX_FMT_GRAY8)};
    const auto cut = effect->Process(inputs);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->GetPixFmt(), PIX_FMT_BGRA);
    EXPECT_EQ(cut->GetFrameInfo().width, 1u);
    EXPECT_EQ(cut->GetFrameInfo().height, 1u);
    const std::uint8_t* px = cut->GetConstPlane(0).GetData();
    // The first offset is in bytes, hence column 12 times 3 bytes per pixel.
    const std::uint8_t* src = image->GetConstPlane(0).GetOffsetPtr(12 * 3, 7);
    EXPECT_EQ(std::vector<int>(px, px + 4), (std::vector<int>{src[0], src[1], src[2], 200}));
    // Process stores the position of the cut-out in the effect's own settings, so they are read
    // from the effect and only after the run. It is the centre of the box as a fraction of the
    // image: (12 + 0.5) / 40 = 0.3125 and (7 + 0.5) / 30 = 0.25.
    const auto& s = dynamic_cast<const SettingsEffectRemoveBackground&>(effect->GetSettingsBase());
    EXPECT_DOUBLE_EQ(s.GetPositionX(), 12.5 / 40);
    EXPECT_DOUBLE_EQ(s.GetPositionY(), 7.5 / 30);
    EXPECT_EQ(Bytes(*image), imageBefore);

    // Morph +-3 changes the mask inside the box found before it, never the box.
    m.setTo(0);
    m(cv::Rect(10, 5, 20, 15)).setTo(255);
    for (const int morph : {3, -3}) {
        SettingsEffectRemoveBackground morphed;
        morphed.SetMorph(morph);
        Frames in{image, FromMat(m, PIX_FMT_GRAY8)};
        const auto out = Var(morphed)->Process(in);
        ASSERT_TRUE(out);
        EXPECT_EQ(out->GetFrameInfo().width, 20u) << morph;
        EXPECT_EQ(out->GetFrameInfo().height, 15u) << morph;
        const cv::Mat bgra = ToMat(*out, CV_8UC4);
        std::vector<cv::Mat> ch;
        cv::split(bgra, ch);
        // Each step reaches 2 pixels, so three steps take 6 from each side: 20 x 15 becomes 8 x 3,
        // or 24 pixels. This needs the black surroundings of the box; eroding the box alone with
        // repeated edges would leave all 300.
        if (morph > 0)
            EXPECT_EQ(cv::countNonZero(ch[3]), 300) << "dilated: the whole box";
        else
            EXPECT_EQ(cv::countNonZero(ch[3]), (20 - 12) * (15 - 12)) << "eroded by 3 x 2 pixels";
    }

    Frames empty{image, FromMat(cv::Mat(30, 40, CV_8U, cv::Scalar(0)), PIX_FMT_GRAY8)};
    // With no mask pixel set there is no box to cut, which is an error and not an empty result.
    EXPECT_THROW(effect->Process(empty), EffectException);
    Frames one{image};
    EXPECT_THROW(effect->Process(one), EffectException);
}

// The morphology runs only as far around the box as it reaches; the alpha must still be that of
// OpenCV's morphology over the whole mask, cut to the box, also where the box meets the frame's
// edge and where the morphology would reach past it.
TEST_F(Cutout, RemoveBackgroundMorphsTheBoxAsTheWholeMaskWould)
{
    auto image = NewFrame(PIX_FMT_BGR24, 90, 70);
    Randomize(*image, 9);
    const auto mask = [](const std::function<void(cv::Mat&)>& draw) {
        cv::Mat m(70, 90, CV_8U, cv::Scalar(0));
        draw(m);
        return m;
    };
    // The shapes cover a box clear of all edges, boxes touching two edges, and one 3 pixels from
    // the left edge, less than the 6 that three steps reach. The value 200 and the blurred ellipse
    // show that grey levels survive, not just black and white.
    const struct
    {
        const char* name;
        cv::Mat mask;
    } masks[] = {
        {"inside", mask([](cv::Mat& m) {
             cv::circle(m, {45, 35}, 20, cv::Scalar(255), cv::FILLED);
         })},
        {"top left corner", mask([](cv::Mat& m) {
             cv::circle(m, {0, 0}, 25, cv::Scalar(255), cv::FILLED);
         })},
        {"bottom right edges", mask([](cv::Mat& m) { m(cv::Rect(60, 40, 30, 30)).setTo(200); })},
        {"near the left edge", mask([](cv::Mat& m) { m(cv::Rect(3, 20, 10, 10)).setTo(255); })},
        {"soft, with a hole", mask([](cv::Mat& m) {
             cv::ellipse(m, {45, 35}, {30, 18}, 0, 0, 360, cv::Scalar(255), cv::FILLED);
             m(cv::Rect(40, 30, 6, 6)).setTo(0);
             cv::GaussianBlur(m, m, cv::Size(0, 0), 2.0);
         })},
    };
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5));
    for (const auto& c : masks) {
        for (const int morph : {-3, -1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << c.name << ", morph " << morph);
            SettingsEffectRemoveBackground s;
            s.SetMorph(morph);
            Frames in{image, FromMat(c.mask, PIX_FMT_GRAY8)};
            const auto out = Var(s)->Process(in);
            ASSERT_TRUE(out);
            cv::Mat whole;
            // The sign selects dilation or erosion and the magnitude is the number of 5 x 5 steps.
            // Edges are repeated, so a mask touching the frame's edge is not eroded from outside
            // it.
            cv::morphologyEx(c.mask, whole, morph > 0 ? cv::MORPH_DILATE : cv::MORPH_ERODE, kernel, {-1, -1},
                             std::abs(morph), cv::BORDER_REPLICATE);
            cv::Mat alpha;
            cv::extractChannel(ToMat(*out, CV_8UC4), alpha, 3);
            // Taken from the mask before the morphology. At -3 the 10 x 10 square vanishes
            // completely, yet the cut-out must still be 10 x 10 with zero alpha.
            const cv::Rect box = cv::boundingRect(c.mask);
            ASSERT_EQ(alpha.size(), box.size());
            EXPECT_EQ(cv::countNonZero(alpha != whole(box)), 0);
        }
    }
}

// The image's own alpha lowers the cut-out's, and the caller's mask and image stay as they were.
TEST_F(Cutout, RemoveBackgroundMergesTheImagesAlphaIntoACopyOfTheMask)
{
    auto image = NewFrame(PIX_FMT_BGRA, 40, 30);
    Randomize(*image, 4);
    cv::Mat pixels = ToMat(*image, CV_8UC4);
    cv::Mat alpha(30, 40, CV_8U, cv::Scalar(90));
    // Replaces the random alpha with a constant 90, so that the merged values can be told in
    // advance.
    cv::insertChannel(alpha, pixels, 3);
    image = FromMat(pixels, PIX_FMT_BGRA);
    cv::Mat m(30, 40, CV_8U, cv::Scalar(0));
    m(cv::Rect(5, 5, 20, 10)).setTo(255);
    m(cv::Rect(5, 5, 4, 4)).setTo(60);
    // Unmorphed, the mask is the caller's own until merged; morphed, a frame of the effect's.
    for (const int morph : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "morph " << morph);
        SettingsEffectRemoveBackground s;
        s.SetMorph(morph);
        const auto mask = FromMat(m, PIX_FMT_GRAY8);
        const auto maskBefore = Bytes(*mask), imageBefore = Bytes(*image);
        Frames in{image, mask};
        const auto out = Var(s)->Process(in);
        ASSERT_TRUE(out);
        cv::Mat cut;
        cv::extractChannel(ToMat(*out, CV_8UC4), cut, 3);
        // The merge keeps the smaller value: min(60, 90) is 60 here, and min(255, 90) is 90 at the
        // point below; a product would give about 21 here. One dilation does not change this
        // corner, as its window ends at column and row 7 of the frame, still inside the 60 block
        // that runs from 5 to 8.
        EXPECT_EQ(cut.at<std::uint8_t>(0, 0), 60);
        EXPECT_EQ(cut.at<std::uint8_t>(9, 15), 90);
        EXPECT_EQ(Bytes(*mask), maskBefore);
        EXPECT_EQ(Bytes(*image), imageBefore);
    }
}

TEST_F(Cutout, RemoveBackgroundSmoothsTheEdgeAndAdaptsColours)
{
    auto image = NewFrame(PIX_FMT_BGR24, 60, 50);
    Randomize(*image, 5);
    cv::Mat m(50, 60, CV_8U, cv::Scalar(0));
    m(cv::Rect(10, 10, 40, 30)).setTo(255);

    // Smooth 2: the mean of the mask and two erosions, blurred with a black border. A hole in
    // the mask makes the erosions count.
    cv::Mat holed = m.clone();
    holed(cv::Rect(28, 23, 4, 4)).setTo(0);
    SettingsEffectRemoveBackground smooth;
    smooth.SetSmooth(2);
    Frames in{image, FromMat(holed, PIX_FMT_GRAY8)};
    const auto out = Var(smooth)->Process(in);
    ASSERT_TRUE(out);
    std::vector<cv::Mat> ch;
    cv::split(ToMat(*out, CV_8UC4), ch);
    const cv::Mat box = holed(cv::Rect(10, 10, 40, 30)).clone();
    cv::Mat e1, e2, kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5));
    // Repeated edges keep the border of the box from being eroded, so only the hole grows: from 4
    // x 4 to 8 x 8, then 12 x 12.
    cv::erode(box, e1, kernel, {-1, -1}, 1, cv::BORDER_REPLICATE);
    cv::erode(e1, e2, kernel, {-1, -1}, 1, cv::BORDER_REPLICATE);
    // Two pixels larger on each side than the 40 x 30 box, which gives the blur its black border.
    // 32 bits because three masks add up to 765.
    cv::Mat sum = cv::Mat::zeros(34, 44, CV_32S);
    for (const cv::Mat& k : {box, e1, e2}) {
        cv::Mat k32;
        k.convertTo(k32, CV_32S);
        // A view into sum, so the addition lands in sum itself, inside the black border.
        cv::Mat inner = sum(cv::Rect(2, 2, 40, 30));
        inner += k32;
    }
    cv::Mat mean(34, 44, CV_8U), blurred;
    for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 44; ++x)
            mean.at<std::uint8_t>(y, x) = std::uint8_t(sum.at<int>(y, x) / 3);
    cv::GaussianBlur(mean, blurred, cv::Size(0, 0), 1.0);
    // The border is cut off again before comparing. Two grey levels are allowed for rounding
    // differences.
    EXPECT_LE(cv::norm(ch[3], blurred(cv::Rect(2, 2, 40, 30)), cv::NORM_INF), 2.0);

    // Smooth at and past 256: 257 full masks fill 16 bits, more sum past them; none may wrap.
    for (const int n : {256, 257, 300}) {
        SettingsEffectRemoveBackground many;
        many.SetSmooth(n);
        Frames in2{image, FromMat(m, PIX_FMT_GRAY8)};
        cv::split(ToMat(*Var(many)->Process(in2), CV_8UC4), ch);
        // Smooth n averages n + 1 masks. For 257 the sum is 258 * 255 = 65790, which in 16 bits
        // would wrap to 254 and give a mean of 0. The point lies in the middle of the box, out of
        // reach of the blurred edge.
        EXPECT_EQ(ch[3].at<std::uint8_t>(15, 20), 255) << "smooth " << n;
    }

    // AdaptValue 50 blends the equalised copy at 127: halfway between 0 and 100.
    auto background = NewFrame(PIX_FMT_BGR24, 200, 100);
    background->Fill(Color(200, 30, 30, 255));
    const auto adapted = [&](int value) {
        SettingsEffectRemoveBackground s;
        s.SetAdaptValue(value);
        Frames inputs{image, FromMat(m, PIX_FMT_GRAY8), background};
        return ToMat(*Var(s)->Process(inputs), CV_8UC4);
    };
    const cv::Mat none = adapted(0), half = adapted(50), full = adapted(100);
    cv::Mat midpoint;
    cv::addWeighted(none, 128.0 / 255, full, 127.0 / 255, 0, midpoint);
    // Makes sure that the adaptation changes the picture at all; if it did not, the midpoint check
    // below would hold for any blend.
    EXPECT_GT(cv::norm(none, full, cv::NORM_L1), 1000.0);
    EXPECT_LE(cv::norm(half, midpoint, cv::NORM_INF), 2.0);
}

// ---- Edge remove ----

TEST_F(Cutout, EdgeRemoveLightensADarkLineAcrossAPhoto)
{
    cv::Mat photo = cv::imread(std::string(SAMPLE_PHOTOS_DIR) + "/coffee.png", cv::IMREAD_COLOR);
    ASSERT_FALSE(photo.empty());
    photo = photo(cv::Rect(0, 0, 200, 120)).clone();
    cv::Mat bgra;
    cv::cvtColor(photo, bgra, cv::COLOR_BGR2BGRA);
    std::vector<cv::Mat> ch;
    cv::split(bgra, ch);
    cv::randu(ch[3], 0, 256);
    cv::merge(ch, bgra);
    cv::Mat lined = bgra.clone();
    cv::line(lined, {20, 60}, {180, 60}, cv::Scalar(10, 10, 10), 2);
    cv::Mat alphaBefore;
    cv::extractChannel(lined, alphaBefore, 3);
    cv::insertChannel(alphaBefore, lined, 3); // the line keeps the random alpha

    // Source and destination start with equal pixels but are separate frames. The result must be
    // the destination itself, which the pointer comparison checks.
    const auto source = FromMat(lined, PIX_FMT_BGRA);
    const auto destination = FromMat(lined, PIX_FMT_BGRA);
    SettingsEffectEdgeRemove s;
    s.SetCropInfo(CropInfo(0, 200, 0, 120));
    s.SetPoints({{20, 60}, {180, 60}});
    s.SetRadius(5);
    Frames inputs{source, FromMat(cv::Mat(120, 200, CV_8U, cv::Scalar(255)), PIX_FMT_GRAY8), destination};
    const auto result = Var(s)->Process(inputs);
    ASSERT_EQ(result, destination);
    const cv::Mat after = ToMat(*result, CV_8UC4);
    // Leaves out 10 pixels at both ends of the line, so the measurement covers only its middle
    // part.
    const cv::Rect line(30, 59, 140, 2);
    cv::Mat greyBefore, greyAfter, greyTruth;
    cv::cvtColor(lined(line), greyBefore, cv::COLOR_BGRA2GRAY);
    cv::cvtColor(after(line), greyAfter, cv::COLOR_BGRA2GRAY);
    cv::cvtColor(bgra(line), greyTruth, cv::COLOR_BGRA2GRAY);
    // At least half of the brightness lost to the line must return. With a mean of 10 on the line
    // and 110 in the photo, the result has to exceed 60.
    EXPECT_GT(cv::mean(greyAfter)[0],
              cv::mean(greyBefore)[0] + 0.5 * (cv::mean(greyTruth)[0] - cv::mean(greyBefore)[0]));
    cv::Mat alphaAfter;
    cv::extractChannel(after, alphaAfter, 3);
    EXPECT_EQ(cv::norm(alphaAfter, alphaBefore, cv::NORM_INF), 0.0);
    // The top 40 rows lie well beyond the radius of 5 around row 60 and must be untouched.
    EXPECT_EQ(cv::norm(after(cv::Rect(0, 0, 200, 40)), lined(cv::Rect(0, 0, 200, 40)), cv::NORM_INF), 0.0);

    // Coincident points: nothing changes. A max value outside 1 to 255 is rejected.
    const auto untouched = FromMat(lined, PIX_FMT_BGRA);
    s.SetPoints({{50, 60}, {50, 60}});
    Frames same{source, inputs[1], untouched};
    Var(s)->Process(same);
    EXPECT_EQ(cv::norm(ToMat(*untouched, CV_8UC4), lined, cv::NORM_INF), 0.0);
    s.SetMaxValue(0);
    // The points still coincide here, so the range has to be checked even when there is no line to
    // work on.
    EXPECT_THROW(Var(s)->Process(same), EffectException);
    s.SetMaxValue(256);
    EXPECT_THROW(Var(s)->Process(same), EffectException);
    Frames two{source, inputs[1]};
    // Back to a valid value first, so that the exception can only come from the absent
    // destination.
    s.SetMaxValue(255);
    EXPECT_THROW(Var(s)->Process(two), EffectException);
}

// ---- End to end ----

// Scribbles, the graph cut, a trimap band around its edge, matting and the cut-out, saved as a
// PNG with alpha. Returns the full-frame alpha of the cut-out and the graph cut's mask.
struct CutoutRun
{
    // alpha stays empty if matting or the cut-out gave no frame, and callers must check for that
    // before using it.
    cv::Mat alpha, graphCut;
};

CutoutRun CutOut(const cv::Mat& photo, const cv::Mat& marks, const std::string& savedAs)
{
    // Starts as the photo and is replaced by the graph cut's mask in Process, which is why the
    // photo is converted a second time below for the later steps.
    auto mask = Cutout::FromMat(photo, PIX_FMT_BGR24);
    SettingsEffectSegmentation segmentation;
    segmentation.SetAlgorithm(SettingsEffectSegmentation::Algorithm(2));
    Cutout::EffectFactory()
        ->CreateTwoInputEffect(SettingsEffectSegmentation::CLASS_ID, ImplNames::DEFAULT, &segmentation)
        ->Process(mask, Cutout::FromMat(marks, PIX_FMT_GRAY8));
    CutoutRun run;
    run.graphCut = Cutout::ToMat(*mask);

    // 13 pixels reach 6 each way, so the edge found by the graph cut may be off by up to about 6
    // pixels and matting can still correct it.
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(13, 13));
    cv::Mat inner, outer;
    cv::erode(run.graphCut, inner, kernel);
    cv::dilate(run.graphCut, outer, kernel);
    cv::Mat trimap(photo.size(), CV_8U, cv::Scalar(128));
    trimap.setTo(0, outer == 0);
    trimap.setTo(255, inner != 0);

    const auto image = Cutout::FromMat(photo, PIX_FMT_BGR24);
    const SettingsEffectMatting matting;
    Frames matteInputs{mask, Cutout::FromMat(trimap, PIX_FMT_GRAY8), image};
    const auto matte = Cutout::EffectFactory()
                           ->CreateVarInputEffect(SettingsEffectMatting::CLASS_ID, ImplNames::DEFAULT, &matting)
                           ->Process(matteInputs);
    // EXPECT with an explicit return, because GoogleTest's ASSERT macros only work in functions
    // that return void.
    EXPECT_TRUE(matte);
    if (!matte)
        return run;
    const SettingsEffectRemoveBackground remove;
    Frames cutInputs{image, matte};
    const auto cut = Cutout::EffectFactory()
                         ->CreateVarInputEffect(SettingsEffectRemoveBackground::CLASS_ID, ImplNames::DEFAULT, &remove)
                         ->Process(cutInputs);
    EXPECT_TRUE(cut);
    if (!cut)
        return run;
    const cv::Mat bgra = Cutout::ToMat(*cut, CV_8UC4);
    EXPECT_TRUE(cv::imwrite(savedAs, bgra));
    // Read back from disk so that the returned alpha has been through the PNG. Without
    // IMREAD_UNCHANGED the alpha channel would be dropped.
    const cv::Mat saved = cv::imread(savedAs, cv::IMREAD_UNCHANGED);
    EXPECT_EQ(saved.channels(), 4);

    // The cut-out is only as large as the matte's non-zero box. Finding the same box again tells
    // where to put its alpha in the full frame, and the sizes must agree for the copy to work.
    const cv::Rect box = cv::boundingRect(Cutout::ToMat(*matte));
    run.alpha = cv::Mat(photo.size(), CV_8U, cv::Scalar(0));
    cv::extractChannel(saved, run.alpha(box), 3);
    return run;
}

TEST_F(Cutout, ScribblesOnARealPhotoGiveACorrectCutOut)
{
    // imread gives an empty matrix on failure and does not throw, hence the checks before the
    // sizes are used.
    const cv::Mat cat = cv::imread(std::string(SAMPLE_PHOTOS_DIR) + "/chelsea.png", cv::IMREAD_COLOR);
    const cv::Mat coffee = cv::imread(std::string(SAMPLE_PHOTOS_DIR) + "/coffee.png", cv::IMREAD_COLOR);
    ASSERT_FALSE(cat.empty());
    ASSERT_FALSE(coffee.empty());
    const cv::Point centre(300, 200);
    const cv::Size axes(150, 110);
    cv::Mat soft(coffee.size(), CV_32F, cv::Scalar(0));
    cv::ellipse(soft, centre, axes, 0, 0, 360, cv::Scalar(1), cv::FILLED, cv::LINE_AA);
    cv::GaussianBlur(soft, soft, cv::Size(0, 0), 2.0);
    cv::Mat composite = coffee.clone();
    // The cat's photo must fit into the coffee photo around this centre, as the loop does not
    // clip. It must also cover the whole ellipse with its soft rim, or truth would claim
    // foreground where no cat was drawn.
    const cv::Rect place(centre.x - cat.cols / 2, centre.y - cat.rows / 2, cat.cols, cat.rows);
    for (int y = 0; y < cat.rows; ++y)
        for (int x = 0; x < cat.cols; ++x) {
            const float a = soft.at<float>(place.y + y, place.x + x);
            cv::Vec3b& out = composite.at<cv::Vec3b>(place.y + y, place.x + x);
            const cv::Vec3b& in = cat.at<cv::Vec3b>(y, x);
            for (int c = 0; c < 3; ++c)
                out[c] = cv::saturate_cast<std::uint8_t>(a * float(in[c]) + (1.0f - a) * float(out[c]));
        }
    cv::Mat truth;
    soft.convertTo(truth, CV_8U, 255);

    cv::Mat marks(coffee.size(), CV_8U, cv::Scalar(128));
    // The marks follow the edge 12 pixels inside and outside the ellipse of 150 x 110. Being 6
    // thick, they stay about 9 pixels clear of it, so the graph cut has to find the edge itself.
    // 255 marks the cat, 0 the background and 128 nothing.
    cv::ellipse(marks, centre, cv::Size(138, 98), 0, 0, 360, cv::Scalar(255), 6);
    cv::ellipse(marks, centre, cv::Size(60, 40), 0, 0, 360, cv::Scalar(255), 6);
    cv::ellipse(marks, centre, cv::Size(162, 122), 0, 0, 360, cv::Scalar(0), 6);
    cv::rectangle(marks, cv::Rect(0, 0, marks.cols, marks.rows), cv::Scalar(0), 6);

    const CutoutRun run = CutOut(composite, marks, std::string(CUTOUT_REVIEW_DIR) + "/composite-cutout.png");
    ASSERT_FALSE(run.alpha.empty());
    const cv::Mat found = run.alpha > 128, known = truth > 128;
    // Shared area divided by combined area. If 10000 pixels are true, 300 of them missed and 100
    // others wrongly added, it is 9700 / 10100 = 0.96 and passes.
    const double iou = double(cv::countNonZero(found & known)) / double(cv::countNonZero(found | known));
    const double sadCutout = cv::norm(run.alpha, truth, cv::NORM_L1);
    const double sadGraphCut = cv::norm(run.graphCut, truth, cv::NORM_L1);
    RecordProperty("iou", std::to_string(iou));
    RecordProperty("sad_cutout", std::to_string(sadCutout));
    RecordProperty("sad_graph_cut", std::to_string(sadGraphCut));
    EXPECT_GE(iou, 0.95);
    // Summed over the full frame, so matting must improve on the plain graph cut without adding
    // errors elsewhere.
    EXPECT_LT(sadCutout, sadGraphCut);

    // The cat on its own photo: scribbles on the face and along the border, kept for review.
    cv::Mat catMarks(cat.size(), CV_8U, cv::Scalar(128));
    cv::ellipse(catMarks, cv::Point(cat.cols / 2, cat.rows / 2), cv::Size(60, 50), 0, 0, 360, cv::Scalar(255), 6);
    cv::rectangle(catMarks, cv::Rect(0, 0, cat.cols, cat.rows), cv::Scalar(0), 6);
    const CutoutRun alone = CutOut(cat, catMarks, std::string(CUTOUT_REVIEW_DIR) + "/chelsea-cutout.png");
    // There is no true alpha for this photo, so the check is only that the chain ran to its end.
    EXPECT_FALSE(alone.alpha.empty());
}

} // namespace
