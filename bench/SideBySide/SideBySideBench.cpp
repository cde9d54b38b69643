// Each colour and tone effect, the colour converter and the blending kernels beside the OpenCV
// and libvips pipelines that give the same result, and a memcpy of the frame, on one thread
// and a 24-megapixel photo (skimage's astronaut, scaled). Runs are named "<case>/<who>"; after them a table gives each
// case's CPU time as a ratio to its best peer and to the memcpy.

#include <PixelKernels/BlendKernels.h>

#include <EffectParams/SettingsEffectAutoEnhance.h>
#include <EffectParams/SettingsEffectBalanceLuma.h>
#include <EffectParams/SettingsEffectBlackWhite.h>
#include <EffectParams/SettingsEffectCLAHE.h>
#include <EffectParams/SettingsEffectColorBalanceAuto.h>
#include <EffectParams/SettingsEffectSplitToning.h>
#include <EffectParams/SettingsEffectTintTemperature.h>
#include <EffectParams/SettingsEffectVibrance.h>
#include <EffectParams/SettingsEffectWhiteBalance.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsEffectImageBlender.h>

#include <ConfIface/ImplNames.h>

#include <BenchEffects.h>
#include <BenchImages.h>

#include <RunTimesReporter.h>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <vips/vips.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

using namespace Zantro;
using namespace Zantro::Proc;

namespace {

// At three bytes a pixel a row is 18,000 bytes and the frame 72,000,000, the sizes the blending
// kernels and the memcpy below work with.
constexpr int kWidth = 6000, kHeight = 4000; // 24 megapixels

// Our converter and effects are all created through this factory, looked up by their settings'
// class id and the default implementation name.
IEffectFactory& Effects()
{
    return Bench::Effects({"EngineEffects", "FilterPack"});
}

// The photo every case starts from: skimage's astronaut scaled to 24 megapixels, as a
// continuous OpenCV matrix in RGB order, made once.
const cv::Mat& PhotoMat()
{
    // The lambda runs on the first call only; later calls return the same matrix. Callers share
    // it, so a case that writes to its input must clone it first.
    static const cv::Mat mat = [] {
        cv::Mat photo = cv::imread(SKIMAGE_DATA_DIR "/astronaut.png", cv::IMREAD_COLOR), scaled;
        // imread delivers BGR, while the RGB24 frames and the COLOR_RGB2... codes below expect red
        // first.
        cv::cvtColor(photo, photo, cv::COLOR_BGR2RGB);
        // The target size is given outright, so the two zero scale factors are ignored and the
        // picture is stretched to 3:2. resize allocates its output as one block without row
        // padding, which the memcpy and the libvips wrapper rely on.
        cv::resize(photo, scaled, cv::Size(kWidth, kHeight), 0, 0, cv::INTER_CUBIC);
        return scaled;
    }();
    return mat;
}

// The photo as a frame of the format (converted by our converter), made once per format.
const boost::intrusive_ptr<IDataVideo>& Photo(PixFmt format)
{
    // A map keeps its nodes in place, so a reference returned for one format stays valid when
    // another format is added. There is no lock: call this from one thread.
    static std::map<PixFmt, boost::intrusive_ptr<IDataVideo>> photos;
    // The lookup inserts a null pointer for a format not seen before, and that null is what
    // triggers the making of the frame.
    auto& photo = photos[format];
    if (!photo) {
        photo = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(
            PIX_FMT_RGB24, Conf::FrameInfo(std::uint32_t(kWidth), std::uint32_t(kHeight)));
        const PlaneWritable plane = photo->GetPlane(0);
        // copyTo writes through the temporary header into the plane's own memory as long as size
        // and type match, hence the three channels for RGB24.
        PhotoMat().copyTo(Bench::MatOf(plane, 3));
        if (format != PIX_FMT_RGB24) {
            const SettingsColorspaceConverter to(format, true);
            // The map entry itself is handed to the converter, so what stays cached is the
            // converted frame, and later calls skip this step.
            Effects().CreateEffect(to.GetClassId(), ImplNames::DEFAULT, &to)->Process(photo);
        }
    }
    return photo;
}

// Ours: one effect on a fresh reference to the photo each time.
void Ours(benchmark::State& state, const SettingsBase& settings, PixFmt format = PIX_FMT_RGB24)
{
    // Creation stays outside the timed loop. The settings are passed by address; callers may give
    // a temporary, since it lives until this function returns.
    auto effect = Effects().CreateEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings);
    const auto& input = Photo(format);
    for (auto _ : state) {
        // Copying the pointer copies no pixels; the cached photo serves every iteration and later
        // cases as well. Whatever frame Process leaves here is released at the end of the
        // iteration, inside the measured time.
        boost::intrusive_ptr<IDataVideo> frame = input;
        effect->Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
}

// Times any callable, our own blending kernels included. What the callable captures by reference
// lives outside the loop, so an OpenCV output matrix is allocated in the first iteration and
// reused after that. ClobberMemory makes the compiler treat the written pixels as read.
template <class Run>
void Peer(benchmark::State& state, const Run& run)
{
    for (auto _ : state) {
        run();
        benchmark::ClobberMemory();
    }
}

// libvips computes on demand: an image is worked out when it is written to memory.
struct VipsRef
{
    // Holds one reference and gives it back on destruction. It stays null when a libvips call
    // fails before setting its output, hence the check in the destructor. Don't copy a VipsRef:
    // both copies would release the same reference.
    VipsImage* image = nullptr;
    ~VipsRef()
    {
        if (image)
            g_object_unref(image);
    }
};

// Wraps the pixels without copying them, so the matrix's data must outlive the image and lie in
// one block. A header made by reshape may be a temporary, as long as another matrix owns the data.
VipsImage* VipsOf(const cv::Mat& mat)
{
    return vips_image_new_from_memory(mat.data, mat.total() * mat.elemSize(), mat.cols, mat.rows, mat.channels(),
                                      VIPS_FORMAT_UCHAR);
}

void VipsRender(VipsImage* image)
{
    std::size_t size = 0;
    // libvips allocates a new buffer for each call, so allocation and release count in its time.
    // The buffer comes from glib and must go back through g_free, which also accepts the null
    // returned on failure.
    void* pixels = vips_image_write_to_memory(image, &size);
    benchmark::DoNotOptimize(pixels);
    g_free(pixels);
}

// Process CPU time: it counts the worker threads libvips computes on, and stays meaningful
// on a machine busy with other work.
#define SIDE_BY_SIDE(function) BENCHMARK(function)->MeasureProcessCPUTime()

// --- memcpy -------------------------------------------------------------------------------

void BM_Memcpy(benchmark::State& state)
{
    // Fetching the photo and allocating the target come before the loop, so that only the copy of
    // 72,000,000 bytes is timed.
    const cv::Mat& src = PhotoMat();
    cv::Mat dst(src.size(), src.type());
    Peer(state, [&] { std::memcpy(dst.data, src.data, src.total() * src.elemSize()); });
}
// PrintRatios looks this exact name up as the base of its last column.
SIDE_BY_SIDE(BM_Memcpy)->Name("memcpy/frame");

// --- converter ----------------------------------------------------------------------------

void BM_RgbToBgr(benchmark::State& state)
{
    Ours(state, SettingsColorspaceConverter(PIX_FMT_BGR24, true));
}
void BM_RgbToBgrCv(benchmark::State& state)
{
    cv::Mat out;
    Peer(state, [&] { cv::cvtColor(PhotoMat(), out, cv::COLOR_RGB2BGR); });
}
void BM_RgbToBgrVips(benchmark::State& state)
{
    // The wrapped input is made once; the pipeline on top of it is rebuilt in each iteration,
    // because a finished image would have nothing left to show of its set-up cost.
    VipsRef in{VipsOf(PhotoMat())};
    Peer(state, [&] {
        VipsRef r, g, b, joined;
        vips_extract_band(in.image, &r.image, 0, nullptr);
        vips_extract_band(in.image, &g.image, 1, nullptr);
        vips_extract_band(in.image, &b.image, 2, nullptr);
        // Joining the bands in the order blue, green, red is the whole conversion. Operations hold
        // their own references to their inputs, so the order in which the VipsRefs are released
        // doesn't matter.
        VipsImage* bands[] = {b.image, g.image, r.image};
        vips_bandjoin(bands, &joined.image, 3, nullptr);
        VipsRender(joined.image);
    });
}
// PrintRatios splits the name at the slash: the part before it groups the runs of one case, the
// part after it must be "solvari", "opencv" or "vips" to reach a column.
SIDE_BY_SIDE(BM_RgbToBgr)->Name("convert_rgb_bgr/solvari");
SIDE_BY_SIDE(BM_RgbToBgrCv)->Name("convert_rgb_bgr/opencv");
SIDE_BY_SIDE(BM_RgbToBgrVips)->Name("convert_rgb_bgr/vips");

void BM_RgbToYuv420(benchmark::State& state)
{
    Ours(state, SettingsColorspaceConverter(PIX_FMT_YUV420P, true));
}
void BM_RgbToYuv420Cv(benchmark::State& state)
{
    cv::Mat out;
    // The I420 result is a single-channel matrix holding the three planes one after another: 6000
    // columns by 4000 * 3 / 2 = 6000 rows.
    Peer(state, [&] { cv::cvtColor(PhotoMat(), out, cv::COLOR_RGB2YUV_I420); });
}
SIDE_BY_SIDE(BM_RgbToYuv420)->Name("convert_rgb_yuv420/solvari");
SIDE_BY_SIDE(BM_RgbToYuv420Cv)->Name("convert_rgb_yuv420/opencv");

void BM_RgbToYuv444(benchmark::State& state)
{
    Ours(state, SettingsColorspaceConverter(PIX_FMT_YUVJ444P, true));
}
void BM_RgbToYuv444Cv(benchmark::State& state)
{
    cv::Mat ycc;
    std::vector<cv::Mat> planes;
    Peer(state, [&] {
        // OpenCV's 8-bit YCrCb uses the full 0 to 255 range, as the J format does. The split then
        // turns interleaved pixels into separate planes; Cr comes before Cb here, which changes
        // the order but not the work.
        cv::cvtColor(PhotoMat(), ycc, cv::COLOR_RGB2YCrCb);
        cv::split(ycc, planes);
    });
}
SIDE_BY_SIDE(BM_RgbToYuv444)->Name("convert_rgb_yuv444/solvari");
SIDE_BY_SIDE(BM_RgbToYuv444Cv)->Name("convert_rgb_yuv444/opencv");

void BM_Yuv420ToRgb(benchmark::State& state)
{
    Ours(state, SettingsColorspaceConverter(PIX_FMT_RGB24, true), PIX_FMT_YUV420P);
}
void BM_Yuv420ToRgbCv(benchmark::State& state)
{
    cv::Mat i420, out;
    // The YUV input is prepared before the loop, so only the way back to RGB is timed.
    cv::cvtColor(PhotoMat(), i420, cv::COLOR_RGB2YUV_I420);
    Peer(state, [&] { cv::cvtColor(i420, out, cv::COLOR_YUV2RGB_I420); });
}
SIDE_BY_SIDE(BM_Yuv420ToRgb)->Name("convert_yuv420_rgb/solvari");
SIDE_BY_SIDE(BM_Yuv420ToRgbCv)->Name("convert_yuv420_rgb/opencv");

// --- blending -----------------------------------------------------------------------------

struct Planes
{
    // Clones, because the blends write into dst and the photo is shared by the other cases.
    cv::Mat dst = PhotoMat().clone();
    cv::Mat src = PhotoMat().clone();
    // One mask byte for each colour byte, not for each pixel: 18,000 by 4000. The upper bound of
    // randu is exclusive, so the values run from 0 to 255.
    cv::Mat mask = cv::Mat(kHeight, kWidth * 3, CV_8UC1);
    Planes() { cv::randu(mask, 0, 256); }
};

void BM_BlendConst(benchmark::State& state)
{
    Planes p;
    const auto bytes = std::uint32_t(kWidth * 3);
    Peer(state, [&] {
        // The rows are unpadded, so stride and row length are both 18,000 bytes. The result lands
        // in dst, and each iteration blends onto the one before; the amount of work stays the
        // same.
        BlendPlaneConstAlpha(p.dst.data, std::int32_t(bytes), p.src.data, std::int32_t(bytes), bytes, kHeight, 140);
    });
}
void BM_BlendConstCv(benchmark::State& state)
{
    Planes p;
    // The weights 140 / 255 and 115 / 255 add up to one, so the blend keeps the overall
    // brightness.
    Peer(state, [&] { cv::addWeighted(p.src, 140 / 255.0, p.dst, 115 / 255.0, 0.0, p.dst); });
}
void BM_BlendConstVips(benchmark::State& state)
{
    Planes p;
    // These wrap the memory of p, which is declared first and therefore destroyed last. Unlike the
    // two other blends, this one leaves dst as it is and renders into new memory.
    VipsRef src{VipsOf(p.src)}, dst{VipsOf(p.dst)};
    Peer(state, [&] {
        VipsRef a, b, sum, out;
        vips_linear1(src.image, &a.image, 140 / 255.0, 0.0, nullptr);
        // The cast to bytes drops the fraction, so half a step is added once, on one of the two
        // terms, to round instead. For src 200 and dst 100 the sum is 109.80 + 45.10 + 0.5 =
        // 155.40, giving 155; without the offset it would be 154.
        vips_linear1(dst.image, &b.image, 115 / 255.0, 0.5, nullptr);
        vips_add(a.image, b.image, &sum.image, nullptr);
        vips_cast_uchar(sum.image, &out.image, nullptr);
        VipsRender(out.image);
    });
}
SIDE_BY_SIDE(BM_BlendConst)->Name("blend_const/solvari");
SIDE_BY_SIDE(BM_BlendConstCv)->Name("blend_const/opencv");
SIDE_BY_SIDE(BM_BlendConstVips)->Name("blend_const/vips");

void BM_BlendMask(benchmark::State& state)
{
    Planes p;
    const auto bytes = std::uint32_t(kWidth * 3);
    Peer(state, [&] {
        BlendPlaneMaskAlpha(p.dst.data, std::int32_t(bytes), p.src.data, std::int32_t(bytes), p.mask.data,
                            std::int32_t(bytes), bytes, kHeight, 255);
    });
}
void BM_BlendMaskCv(benchmark::State& state)
{
    Planes p;
    // blendLinear takes one weight per pixel, but the mask has one per colour byte. Viewing the
    // photos as single-channel matrices 18,000 wide makes the two match; reshape shares the data,
    // so the result still lands in p.dst.
    cv::Mat w1, w2, src = p.src.reshape(1), dst = p.dst.reshape(1);
    Peer(state, [&] {
        // A mask byte of 51 gives the weights 0.2 for src and 0.8 for dst. blendLinear divides by
        // the sum of the weights, which the complement keeps at one.
        p.mask.convertTo(w1, CV_32F, 1 / 255.0);
        cv::subtract(cv::Scalar(1.0), w1, w2);
        cv::blendLinear(src, dst, w1, w2, dst);
    });
}
void BM_BlendMaskVips(benchmark::State& state)
{
    Planes p;
    VipsRef src{VipsOf(p.src.reshape(1))}, dst{VipsOf(p.dst.reshape(1))}, mask{VipsOf(p.mask)};
    Peer(state, [&] {
        VipsRef out;
        // With "blend" set, the mask is a weight from 0 (dst) to 255 (src); without it, any
        // non-zero byte would select src outright.
        vips_ifthenelse(mask.image, src.image, dst.image, &out.image, "blend", TRUE, nullptr);
        VipsRender(out.image);
    });
}
SIDE_BY_SIDE(BM_BlendMask)->Name("blend_mask/solvari");
SIDE_BY_SIDE(BM_BlendMaskCv)->Name("blend_mask/opencv");
SIDE_BY_SIDE(BM_BlendMaskVips)->Name("blend_mask/vips");

void BM_ImageBlender(benchmark::State& state)
{
    const SettingsEffectImageBlender settings(0, 0, 140);
    auto blender = Effects().CreateTwoInputEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings);
    // Deep clones keep the cached photo out of the blend. The same frame is passed in again each
    // time, so the effect works on its earlier result, as the plane blends above do.
    const boost::intrusive_ptr<const IDataVideo> over = Photo(PIX_FMT_RGB24)->Clone(IDataVideo::CLONE_DEEP);
    boost::intrusive_ptr<IDataVideo> frame = Photo(PIX_FMT_RGB24)->Clone(IDataVideo::CLONE_DEEP);
    Peer(state, [&] { blender->Process(frame, over); });
}
SIDE_BY_SIDE(BM_ImageBlender)->Name("image_blender_const/solvari");
// The constant OpenCV blend is registered a second time under this case's name, because
// PrintRatios finds peers by the name's group alone.
SIDE_BY_SIDE(BM_BlendConstCv)->Name("image_blender_const/opencv");

// --- colour and tone effects --------------------------------------------------------------

void BM_BlackWhite(benchmark::State& state)
{
    Ours(state, SettingsEffectBlackWhite());
}
void BM_BlackWhiteCv(benchmark::State& state)
{
    cv::Mat grey, bits, out;
    Peer(state, [&] {
        cv::cvtColor(PhotoMat(), grey, cv::COLOR_RGB2GRAY);
        // threshold keeps what is strictly above 127: 127 turns to 0 and 128 to 255. The libvips
        // pipeline makes the same cut with "at least 128".
        cv::threshold(grey, bits, 127, 255, cv::THRESH_BINARY);
        cv::cvtColor(bits, out, cv::COLOR_GRAY2RGB);
    });
}
void BM_BlackWhiteVips(benchmark::State& state)
{
    VipsRef in{VipsOf(PhotoMat())};
    // Plain memory says nothing about its colour space; the mark tells vips_colourspace what it
    // converts from.
    vips_image_set_int(in.image, "interpretation", VIPS_INTERPRETATION_sRGB);
    Peer(state, [&] {
        VipsRef grey, bits, out;
        vips_colourspace(in.image, &grey.image, VIPS_INTERPRETATION_B_W, nullptr);
        vips_moreeq_const1(grey.image, &bits.image, 128, nullptr);
        // The same one-band image three times over, to get back to three bytes a pixel as in the
        // other pipelines.
        VipsImage* three[] = {bits.image, bits.image, bits.image};
        vips_bandjoin(three, &out.image, 3, nullptr);
        VipsRender(out.image);
    });
}
SIDE_BY_SIDE(BM_BlackWhite)->Name("black_white/solvari");
SIDE_BY_SIDE(BM_BlackWhiteCv)->Name("black_white/opencv");
SIDE_BY_SIDE(BM_BlackWhiteVips)->Name("black_white/vips");

// Three lookup tables, then the luma of the input restored.
cv::Mat TintTables()
{
    cv::Mat lut(1, 256, CV_8UC3);
    // Entry i holds the mapped red, green and blue of level i. saturate_cast clamps at the ends:
    // red 5 becomes 0 rather than 246, and blue 250 becomes 255 rather than 9.
    for (int i = 0; i < 256; ++i)
        lut.at<cv::Vec3b>(i) = cv::Vec3b(cv::saturate_cast<uchar>(i - 15), cv::saturate_cast<uchar>(i + 10),
                                         cv::saturate_cast<uchar>(i + 15));
    return lut;
}

void BM_TintTemperature(benchmark::State& state)
{
    SettingsEffectTintTemperature settings;
    settings.SetTint(10);
    settings.SetTemperature(-15);
    Ours(state, settings);
}
void BM_TintTemperatureCv(benchmark::State& state)
{
    const cv::Mat lut = TintTables();
    cv::Mat mapped, before, after, out;
    Peer(state, [&] {
        // The lookup shifts brightness as well as colour. Both versions are taken to YCrCb, and
        // the shifted one gets its old luma back before the return to RGB.
        cv::LUT(PhotoMat(), lut, mapped);
        cv::cvtColor(PhotoMat(), before, cv::COLOR_RGB2YCrCb);
        cv::cvtColor(mapped, after, cv::COLOR_RGB2YCrCb);
        // The pair means "from channel 0 to channel 0": Y of before overwrites Y of after, while
        // Cr and Cb keep the shifted values.
        const int luma[] = {0, 0};
        cv::mixChannels(&before, 1, &after, 1, luma, 1);
        cv::cvtColor(after, out, cv::COLOR_YCrCb2RGB);
    });
}
void BM_TintTemperatureVips(benchmark::State& state)
{
    const cv::Mat lut = TintTables();
    // The table is an image 256 wide and 1 high with three bands, 768 bytes in all. It isn't
    // copied, so lut has to outlive it.
    VipsRef in{VipsOf(PhotoMat())}, table{vips_image_new_from_memory(lut.data, 256 * 3, 256, 1, 3, VIPS_FORMAT_UCHAR)};
    Peer(state, [&] {
        VipsRef out;
        vips_maplut(in.image, &out.image, table.image, nullptr);
        VipsRender(out.image);
    });
}
SIDE_BY_SIDE(BM_TintTemperature)->Name("tint_temperature/solvari");
SIDE_BY_SIDE(BM_TintTemperatureCv)->Name("tint_temperature/opencv");
SIDE_BY_SIDE(BM_TintTemperatureVips)->Name("tint_temperature/vips");

// Luma mapped onto a ramp between two colours.
cv::Mat RampTable()
{
    cv::Mat lut(1, 256, CV_8UC3);
    // A weighted mean in whole numbers, exact at both ends: level 0 gives (20, 10, 60) and level
    // 255 gives (255, 230, 180). Level 51 gives (67, 54, 84). The weights add up to 255, so no
    // result leaves the byte range.
    for (int i = 0; i < 256; ++i)
        lut.at<cv::Vec3b>(i) =
            cv::Vec3b(uchar((20 * (255 - i) + 255 * i) / 255), uchar((10 * (255 - i) + 230 * i) / 255),
                      uchar((60 * (255 - i) + 180 * i) / 255));
    return lut;
}

void BM_SplitToning(benchmark::State& state)
{
    SettingsEffectSplitToning settings;
    settings.SetColorFirst(Color(20, 10, 60));
    settings.SetColorSecond(Color(255, 230, 180));
    Ours(state, settings);
}
void BM_SplitToningCv(benchmark::State& state)
{
    // The ramp as a colour map: one lookup a pixel into three bytes.
    const cv::Mat lut = RampTable().reshape(3, 256);
    cv::Mat grey, out;
    Peer(state, [&] {
        cv::cvtColor(PhotoMat(), grey, cv::COLOR_RGB2GRAY);
        cv::applyColorMap(grey, out, lut);
    });
}
void BM_SplitToningVips(benchmark::State& state)
{
    const cv::Mat lut = RampTable();
    VipsRef in{VipsOf(PhotoMat())}, table{vips_image_new_from_memory(lut.data, 256 * 3, 256, 1, 3, VIPS_FORMAT_UCHAR)};
    vips_image_set_int(in.image, "interpretation", VIPS_INTERPRETATION_sRGB);
    Peer(state, [&] {
        VipsRef grey, out;
        vips_colourspace(in.image, &grey.image, VIPS_INTERPRETATION_B_W, nullptr);
        // A one-band image through a three-band table gives three bands, so grey turns into colour
        // in this one step.
        vips_maplut(grey.image, &out.image, table.image, nullptr);
        VipsRender(out.image);
    });
}
SIDE_BY_SIDE(BM_SplitToning)->Name("split_toning/solvari");
SIDE_BY_SIDE(BM_SplitToningCv)->Name("split_toning/opencv");
SIDE_BY_SIDE(BM_SplitToningVips)->Name("split_toning/vips");

void BM_Vibrance(benchmark::State& state)
{
    SettingsEffectVibrance settings;
    settings.SetStrength(40);
    Ours(state, settings);
}
// grey + (c - grey) * (1 + s * (1 - (max - min) / 255)), in floats as ours.
void BM_VibranceCv(benchmark::State& state)
{
    cv::Mat f, grey, hi, lo, gain, out;
    std::vector<cv::Mat> c(3);
    Peer(state, [&] {
        PhotoMat().convertTo(f, CV_32F);
        cv::split(f, c);
        // OpenCV's max and min take two matrices, so the extremes of three channels need two calls
        // each.
        cv::max(c[0], c[1], hi);
        cv::max(hi, c[2], hi);
        cv::min(c[0], c[1], lo);
        cv::min(lo, c[2], lo);
        grey = c[0] * 0.299f + c[1] * 0.587f + c[2] * 0.114f;
        // The 0.4 stands for the strength of 40 set in ours. For (200, 100, 50), grey is 124.2 and
        // the spread 150, so the gain is 1 + 0.4 * (1 - 150 / 255) = 1.165 and the pixel becomes
        // (212, 96, 38).
        gain = 1.0f + 0.4f * (1.0f - (hi - lo) / 255.0f);
        // grey and gain are complete before this loop, so each channel can be overwritten in
        // place.
        for (cv::Mat& channel : c)
            channel = grey + (channel - grey).mul(gain);
        cv::merge(c, f);
        // The conversion rounds and clamps to 0 to 255, which pixels pushed outside the byte range
        // by the gain need.
        f.convertTo(out, CV_8U);
    });
}
SIDE_BY_SIDE(BM_Vibrance)->Name("vibrance/solvari");
SIDE_BY_SIDE(BM_VibranceCv)->Name("vibrance/opencv");

void BM_ClaheRgb(benchmark::State& state)
{
    Ours(state, SettingsEffectCLAHE(2.0));
}
void BM_ClaheRgbCv(benchmark::State& state)
{
    // Eight by eight tiles of 750 by 500 pixels, which divide the photo evenly. The object is made
    // once and reused by every iteration.
    const cv::Ptr<cv::CLAHE> clahe = cv::createCLAHE(2.0, cv::Size(8, 8));
    cv::Mat ycc, out;
    std::vector<cv::Mat> planes;
    Peer(state, [&] {
        cv::cvtColor(PhotoMat(), ycc, cv::COLOR_RGB2YCrCb);
        cv::split(ycc, planes);
        // Only the luma plane is equalised, in place; Cr and Cb are merged back as they were.
        clahe->apply(planes[0], planes[0]);
        cv::merge(planes, ycc);
        cv::cvtColor(ycc, out, cv::COLOR_YCrCb2RGB);
    });
}
SIDE_BY_SIDE(BM_ClaheRgb)->Name("clahe_rgb/solvari");
SIDE_BY_SIDE(BM_ClaheRgbCv)->Name("clahe_rgb/opencv");

void BM_ClaheGrey(benchmark::State& state)
{
    Ours(state, SettingsEffectCLAHE(2.0), PIX_FMT_GRAY8);
}
void BM_ClaheGreyCv(benchmark::State& state)
{
    const cv::Ptr<cv::CLAHE> clahe = cv::createCLAHE(2.0, cv::Size(8, 8));
    // The grey input comes from our converter, so both sides equalise the same bytes. The clone
    // gives the peer a matrix of its own.
    const cv::Mat grey = Bench::MatOf(Photo(PIX_FMT_GRAY8)->GetConstPlane(0), 1).clone();
    cv::Mat out;
    Peer(state, [&] { clahe->apply(grey, out); });
}
SIDE_BY_SIDE(BM_ClaheGrey)->Name("clahe_grey/solvari");
SIDE_BY_SIDE(BM_ClaheGreyCv)->Name("clahe_grey/opencv");

// The colour balance's level tables alone (brightness and contrast): one table for every channel.
SettingsEffectColorBalance LevelsOnly()
{
    // Shared by both runs of the case, so that the peer's table is derived from the same settings
    // as ours.
    SettingsEffectColorBalance settings;
    settings.SetBrightness(20);
    settings.SetContrast(15);
    return settings;
}
void BM_Levels(benchmark::State& state)
{
    Ours(state, LevelsOnly());
}
// The same table, through cv::LUT into a frame it keeps.
void BM_LevelsCv(benchmark::State& state)
{
    const SettingsEffectColorBalance settings = LevelsOnly();
    // The table ours uses, read back from a ramp through the effect.
    auto ramp =
        Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_GRAY8, Conf::FrameInfo(256, 1));
    // Pixel i holds the value i, so after the effect it holds what the effect turns i into: 256
    // pixels spell out the whole table.
    for (int i = 0; i < 256; ++i)
        ramp->GetPlane(0).GetData()[i] = std::uint8_t(i);
    Effects().CreateEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings)->Process(ramp);
    // Read after Process, which may have put another frame into ramp. With a single-channel table,
    // cv::LUT applies the same 256 entries to each of the three channels.
    const cv::Mat table = Bench::MatOf(ramp->GetConstPlane(0), 1).clone();
    cv::Mat out(kHeight, kWidth, CV_8UC3);
    Peer(state, [&] { cv::LUT(PhotoMat(), table, out); });
}
SIDE_BY_SIDE(BM_Levels)->Name("levels/solvari");
SIDE_BY_SIDE(BM_LevelsCv)->Name("levels/opencv");

// Effects without a one-call peer: against the memcpy only.
void BM_AutoEnhance(benchmark::State& state)
{
    Ours(state, SettingsEffectAutoEnhance(70.0));
}
void BM_BalanceLuma(benchmark::State& state)
{
    Ours(state, SettingsEffectBalanceLuma(20, 15, 10, true));
}
void BM_ColorBalanceAuto(benchmark::State& state)
{
    SettingsEffectColorBalanceAuto settings;
    settings.SetWhiteBalance(true);
    settings.SetLightBalance(true);
    Ours(state, settings);
}
void BM_WhiteBalance(benchmark::State& state)
{
    Ours(state, SettingsEffectWhiteBalance(Color(250, 200, 190)));
}
void BM_ColorBalance(benchmark::State& state)
{
    SettingsEffectColorBalance settings;
    // Hue alone is set, so this run measures a different setting of the effect that the levels
    // case uses with brightness and contrast.
    settings.SetHue(20);
    Ours(state, settings);
}
SIDE_BY_SIDE(BM_AutoEnhance)->Name("auto_enhance/solvari");
SIDE_BY_SIDE(BM_BalanceLuma)->Name("balance_luma/solvari");
SIDE_BY_SIDE(BM_ColorBalanceAuto)->Name("color_balance_auto/solvari");
SIDE_BY_SIDE(BM_WhiteBalance)->Name("white_balance/solvari");
SIDE_BY_SIDE(BM_ColorBalance)->Name("color_balance/solvari");

// Prints one row per case that has a run of ours, in alphabetical order because the map is sorted.
// Runs left out by a filter are simply absent from the map and show up as 0.0 or a dash.
void PrintRatios(const std::map<std::string, double>& seconds)
{
    const auto memcpyTime = seconds.find("memcpy/frame");
    std::printf("\n%-24s %10s %10s %10s %12s %12s\n", "case (CPU)", "solvari ms", "opencv ms", "vips ms", "/ best peer",
                "/ memcpy");
    for (const auto& [name, time] : seconds) {
        const std::size_t slash = name.find('/');
        // Skips the peers and the memcpy, which appear only as columns. A name without a slash is
        // compared whole, since npos + 1 wraps to 0.
        if (name.compare(slash + 1, std::string::npos, "solvari") != 0)
            continue;
        const std::string group = name.substr(0, slash);
        const auto peer = [&](const char* who) {
            const auto found = seconds.find(group + "/" + who);
            return found == seconds.end() ? 0.0 : found->second;
        };
        const double cv = peer("opencv"), vips = peer("vips");
        // A missing peer counts as 0, so the minimum is taken only when both ran; otherwise the
        // maximum picks the one that did. With OpenCV at 12 ms and no libvips run, best is 12 ms;
        // with neither it is 0 and a dash is printed.
        const double best = cv > 0 && vips > 0 ? std::min(cv, vips) : std::max(cv, vips);
        // Ratios below 1 mean ours took less time. The text is cut to five characters, not
        // rounded: 0.483271 prints as 0.483.
        std::printf("%-24s %10.1f %10.1f %10.1f %12s %12.2f\n", group.c_str(), 1e3 * time, 1e3 * cv, 1e3 * vips,
                    best > 0 ? std::to_string(time / best).substr(0, 5).c_str() : "-",
                    memcpyTime != seconds.end() ? time / memcpyTime->second : 0.0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // libvips must be started before any image is wrapped, and nothing can be compared when that
    // fails.
    if (VIPS_INIT(argv[0]) != 0)
        return 1;
    // One thread for everyone, so the ratios compare work, not cores.
    cv::setNumThreads(1);
    vips_concurrency_set(1);
    // libvips remembers recent operations and hands back their results when the same call comes
    // again; with the cache at zero, each iteration builds its pipeline anew.
    vips_cache_set_max(0);
    benchmark::Initialize(&argc, argv);
    // The CPU clock goes with MeasureProcessCPUTime on the runs, and the table's heading says CPU
    // too.
    Bench::RunTimesReporter reporter(Bench::RunTimesReporter::Clock::Cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The reporter's times are complete only once the runs have returned.
    PrintRatios(reporter.seconds);
    benchmark::Shutdown();
    vips_shutdown();
    return 0;
}
