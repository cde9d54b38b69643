// The engine-side effects beside the raw OpenCV or dlib calls they wrap, on one 24-megapixel
// frame (the face finder and the effects only the catalogue names on 12 megapixels). Runs are named "<case>/wrapper"
// and
// "<case>/raw"; a table after them gives each wrapper's wall time as a ratio to its raw call.

#include <EffectParams/SettingsEffectBlurAdaptive.h>
#include <EffectParams/SettingsEffectDetailsEnhanceEx.h>
#include <EffectParams/SettingsEffectDrawContours.h>
#include <EffectParams/SettingsEffectFaceDetection.h>
#include <EffectParams/SettingsEffectGuidedFilter.h>
#include <EffectParams/SettingsEffectMorphology.h>
#include <EffectParams/SettingsEffectRemapping.h>
#include <Paramstore/SettingsEffectDenoiseDct.h>
#include <Paramstore/SettingsEffectOilPaint.h>
// The effects only the effects catalogue names.
#include <Paramstore/SettingsEffectColorFilter.h>
#include <Paramstore/SettingsEffectColorMixBurn.h>
#include <Paramstore/SettingsEffectFishEye.h>
#include <Paramstore/SettingsEffectHalfTone.h>
#include <Paramstore/SettingsEffectLightLeaks.h>
#include <Paramstore/SettingsEffectPopArt.h>
#include <Paramstore/SettingsEffectRetroArtefacts.h>
#include <Paramstore/SettingsEffectRetroColors.h>
#include <Paramstore/SettingsEffectSharpen.h>
#include <Paramstore/SettingsEffectTileStub.h>
#include <Paramstore/SettingsEffectVignetteFilter.h>
#include <ProcIface/IEffectFactory.h>

#include <ConfIface/ImplNames.h>
#include <ConfIface/PixFmtDescription.h>

#include <BenchEffects.h>
#include <BenchImages.h>

#include <RunTimesReporter.h>

#include <benchmark/benchmark.h>
#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/opencv/cv_image.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include <opencv2/ximgproc/edge_filter.hpp>
#include <opencv2/xphoto/dct_image_denoising.hpp>
#include <opencv2/xphoto/oilpainting.hpp>

#include <cstdio>
#include <map>
#include <string>

using namespace Zantro;
using namespace Zantro::Proc;

namespace {

// Fixed figures elsewhere rest on this size: the contour's corners, such as (5800, 300) and (5000,
// 3900), and the denoise part's 2000 x 1000 rectangle must all stay inside the frame.
constexpr std::uint32_t kWidth = 6000, kHeight = 4000; // 24 megapixels

IEffectFactory& Effects()
{
    return Bench::Effects({"EngineEffects"});
}

using FramePtr = boost::intrusive_ptr<IDataVideo>;

// Keeps one frame per format and builds it on first request, so callers fetch it before their
// timed loop. The returned reference stays good when another format is added later, because
// std::map never moves its elements; the guided filter holds two such references at once.
const FramePtr& Photo(PixFmt format)
{
    static std::map<PixFmt, FramePtr> photos;
    auto& photo = photos[format];
    if (!photo) {
        // The result is dropped: the call is made only to have the factory set up before the frame
        // is allocated.
        Effects();
        photo = Bench::NoiseFrame(format, kWidth, kHeight);
        // Smooth noise: the flat and edged parts a photo has, not pure static.
        const PixFmtDescription* d = PixFmtDescription::Find(format);
        cv::Mat m = Bench::MatOf(photo->GetPlane(0), d->GetBytesPerPixel(0));
        // An empty kernel size lets OpenCV derive it from sigma: 3.0 on 8-bit data gives 19 x 19.
        // Source and destination are the same matrix, so the blurred pixels land in the frame's
        // own plane.
        cv::GaussianBlur(m, m, cv::Size(0, 0), 3.0);
    }
    return photo;
}

// Creates the effect once, outside the timed loop, so only Process is measured. The input frame is
// shared with other cases and must come through unchanged.
void WrapperOn(benchmark::State& state, const SettingsBase& settings, const FramePtr& input,
               const std::string& impl = ImplNames::DEFAULT)
{
    auto effect = Effects().CreateEffect(settings.GetClassId(), impl, &settings);
    for (auto _ : state) {
        // Process takes the pointer by reference and may put its result there. Starting each run
        // from the input again keeps a run from working on the previous run's output.
        FramePtr frame = input;
        effect->Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
    Bench::CountPixels(state, std::uint64_t(input->GetFrameInfo().width) * input->GetFrameInfo().height);
}

void Wrapper(benchmark::State& state, const SettingsBase& settings, PixFmt format,
             const std::string& impl = ImplNames::DEFAULT)
{
    WrapperOn(state, settings, Photo(format), impl);
}

// Times an OpenCV call that writes to a fresh, empty matrix each run, so allocating and freeing
// the result is part of the raw time. The pixel count is total(), which ignores channels and so
// agrees with the wrapper's width times height.
template <class Op>
void RawOn(benchmark::State& state, const cv::Mat& input, Op op)
{
    for (auto _ : state) {
        cv::Mat out;
        op(input, out);
        benchmark::DoNotOptimize(out.data);
    }
    Bench::CountPixels(state, input.total());
}

// The channel count must fit the format, 1 for GRAY8 and 3 for BGR24, since it alone tells the
// matrix how to read the plane.
template <class Op>
void Raw(benchmark::State& state, PixFmt format, int channels, Op op)
{
    RawOn(state, Bench::MatOf(Photo(format)->GetPlane(0), channels), op);
}

// Keep these arguments in step with the raw half, which spells out its own kernel, operation and
// iteration count; the ratio means something only while both do the same work.
const SettingsEffectMorphology kMorphology(SettingsEffectMorphology::Operation(4), 2,
                                           SettingsEffectMorphology::Kernel(0), 2);

void BM_MorphologyWrapper(benchmark::State& state)
{
    Wrapper(state, kMorphology, PIX_FMT_GRAY8);
}
void BM_MorphologyRaw(benchmark::State& state)
{
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5));
    Raw(state, PIX_FMT_GRAY8, 1, [&](const cv::Mat& in, cv::Mat& out) {
        // With two iterations a closing dilates twice and then erodes twice, rather than closing
        // twice. Two passes of the 5 x 5 square reach 4 pixels each way, as one 9 x 9 pass would.
        // The (-1, -1) anchor is the kernel's centre.
        cv::morphologyEx(in, out, cv::MORPH_CLOSE, kernel, cv::Point(-1, -1), 2, cv::BORDER_REPLICATE);
    });
}

void BM_GuidedFilterWrapper(benchmark::State& state)
{
    // The temporary settings object lives until the end of this statement, so the pointer to it is
    // good only during the create call. The cast to a const reference is what allows its address
    // to be taken.
    auto effect = Effects().CreateTwoInputEffect(SettingsEffectGuidedFilter::CLASS_ID, ImplNames::DEFAULT,
                                                 &static_cast<const SettingsBase&>(SettingsEffectGuidedFilter()));
    const FramePtr& alpha = Photo(PIX_FMT_GRAY8);
    const FramePtr& guide = Photo(PIX_FMT_BGR24);
    for (auto _ : state) {
        FramePtr first = alpha;
        effect->Process(first, guide);
        benchmark::DoNotOptimize(first.get());
    }
    Bench::CountPixels(state, std::uint64_t(kWidth) * kHeight);
}
void BM_GuidedFilterRaw(benchmark::State& state)
{
    const cv::Mat guide = Bench::MatOf(Photo(PIX_FMT_BGR24)->GetPlane(0), 3);
    // The library takes the guide first and the image to filter second, the reverse of the
    // wrapper's Process. The final -1 keeps the source's depth.
    Raw(state, PIX_FMT_GRAY8, 1,
        [&](const cv::Mat& in, cv::Mat& out) { cv::ximgproc::guidedFilter(guide, in, out, 10, 1e-5, -1); });
}

void BM_RemappingWrapper(benchmark::State& state)
{
    // The raw half repeats these two formulas by hand, so a change here has to be made there too.
    const SettingsEffectRemapping::Function map = [](int x, int y) {
        return std::make_pair(x * 0.99f + 2.f, y + 1.5f);
    };
    const SettingsEffectRemapping settings(map);
    Wrapper(state, settings, PIX_FMT_BGR24);
}
void BM_RemappingRaw(benchmark::State& state)
{
    Raw(state, PIX_FMT_BGR24, 3, [](const cv::Mat& in, cv::Mat& out) {
        // The maps are built inside the timed call, so the raw time includes evaluating the
        // formula for each pixel. Two float maps for 24 megapixels take 192 MB.
        cv::Mat mx(in.size(), CV_32F), my(in.size(), CV_32F);
        cv::parallel_for_(cv::Range(0, in.rows), [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y)
                for (int x = 0; x < in.cols; ++x) {
                    // The maps say where each output pixel reads from: (100, 10) reads (101,
                    // 11.5), halfway between two rows, so linear interpolation has to blend. The
                    // bottom row, 3999, reads 4000.5, past the frame, which is why the border is
                    // replicated.
                    mx.at<float>(y, x) = x * 0.99f + 2.f;
                    my.at<float>(y, x) = y + 1.5f;
                }
        });
        cv::remap(in, out, mx, my, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    });
}

void BM_DrawContoursWrapper(benchmark::State& state)
{
    SettingsEffectDrawContours settings({{100, 100}, {5800, 300}, {5000, 3900}, {200, 3500}}, Color(9, 9, 9, 255));
    Wrapper(state, settings, PIX_FMT_GRAY8);
}
void BM_DrawContoursRaw(benchmark::State& state)
{
    const std::vector<std::vector<cv::Point>> contours = {{{100, 100}, {5800, 300}, {5000, 3900}, {200, 3500}}};
    Raw(state, PIX_FMT_GRAY8, 1, [&](const cv::Mat& in, cv::Mat& out) {
        // The input is the shared photo, so the shape is drawn on a copy. The first -1 below
        // selects all contours, and the second, as thickness, fills them instead of tracing the
        // outline.
        in.copyTo(out);
        cv::drawContours(out, contours, -1, cv::Scalar(9), -1, cv::LINE_8);
    });
}

void BM_AdaptiveBlurWrapper(benchmark::State& state)
{
    SettingsEffectBlurAdaptive settings;
    // In the raw call these values change places: bilateralFilter takes the colour sigma (70)
    // before the spatial one (2.9). Its window of 7 pixels reaches 3 to each side.
    settings.SetRadius(2.9);
    settings.SetSigma(70);
    Wrapper(state, settings, PIX_FMT_BGR24);
}
void BM_AdaptiveBlurRaw(benchmark::State& state)
{
    Raw(state, PIX_FMT_BGR24, 3, [](const cv::Mat& in, cv::Mat& out) { cv::bilateralFilter(in, out, 7, 70.0, 2.9); });
}

// A BGR frame of its own holding the photo's pixels within rect.
FramePtr PhotoPart(const cv::Rect& rect)
{
    // The frame is created at the size of rect and all its noise is then overwritten. As size and
    // type already agree, copyTo writes into the frame's plane instead of allocating. The
    // rectangle must lie within the 6000 x 4000 photo.
    FramePtr frame = Bench::NoiseFrame(PIX_FMT_BGR24, std::uint32_t(rect.width), std::uint32_t(rect.height));
    Bench::MatOf(Photo(PIX_FMT_BGR24)->GetPlane(0), 3)(rect).copyTo(Bench::MatOf(frame->GetPlane(0), 3));
    return frame;
}

// The library denoises the whole frame at once, near 1.5 GB a megapixel: 24 megapixels outgrow
// this machine's memory, so the pair runs on a 2-megapixel part of the photo.
const FramePtr& DenoisePart()
{
    static const FramePtr part = PhotoPart(cv::Rect(0, 0, 2000, 1000));
    return part;
}

void BM_DenoiseDctWrapper(benchmark::State& state)
{
    SettingsEffectDenoiseDct settings;
    settings.SetSigma(20);
    WrapperOn(state, settings, DenoisePart());
}
void BM_DenoiseDctRaw(benchmark::State& state)
{
    // The noise sigma of 20 repeats the wrapper's setting, and 16 is the library's block size.
    RawOn(state, Bench::MatOf(DenoisePart()->GetPlane(0), 3),
          [](const cv::Mat& in, cv::Mat& out) { cv::xphoto::dctDenoising(in, out, 20.0, 16); });
}

// Per pixel on one core: the tiled denoise beside the library on the same half-megapixel frame,
// alternating in one run (the library's whole-frame blocks fit at this size).
void BM_DenoiseDctOneCore(benchmark::State& state)
{
    SettingsEffectDenoiseDct settings;
    settings.SetSigma(20);
    auto effect = Effects().CreateEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings);
    const FramePtr input = PhotoPart(cv::Rect(0, 0, 1024, 512));
    // The library gets its own packed copy, independent of the frame handed to the effect.
    const cv::Mat pixels = Bench::MatOf(input->GetPlane(0), 3).clone();
    const int threads = cv::getNumThreads();
    // This setting holds for the whole process. The old count is saved first and put back after
    // the loop; otherwise the cases that run later would also be held to one thread.
    cv::setNumThreads(1);
    double ours = 0, peer = 0;
    for (auto _ : state) {
        // The results are freed outside the timed parts.
        FramePtr frame;
        cv::Mat out;
        const double t = Bench::Seconds([&] {
            frame = input;
            effect->Process(frame);
            benchmark::DoNotOptimize(frame.get());
        });
        // Only the effect's time is reported as the benchmark's own, which is why the registration
        // asks for manual time. The library's time appears only through the counter.
        state.SetIterationTime(t);
        ours += t;
        peer += Bench::Seconds([&] {
            cv::xphoto::dctDenoising(pixels, out, 20.0, 16);
            benchmark::DoNotOptimize(out.data);
        });
    }
    cv::setNumThreads(threads);
    // A ratio of the summed times: 300 ms against 200 ms gives 1.5, and a value below 1 means the
    // effect was faster.
    state.counters["vs_dctDenoising"] = ours / peer;
}
BENCHMARK(BM_DenoiseDctOneCore)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_OilPaintWrapper(benchmark::State& state)
{
    SettingsEffectOilPaint settings;
    settings.SetRadius(4);
    // The one case here that names an implementation instead of taking the default. Its raw half
    // is still OpenCV's oil painting, with the same size of 4.
    Wrapper(state, settings, PIX_FMT_BGR24, "IMAGEMAGICK_IMPL");
}
void BM_OilPaintRaw(benchmark::State& state)
{
    Raw(state, PIX_FMT_BGR24, 3, [](const cv::Mat& in, cv::Mat& out) { cv::xphoto::oilPainting(in, out, 4, 1); });
}

// Detail enhancement on the astronaut scaled to 24 megapixels: the tiled effect beside the library
// on the whole frame, mixed by the same strength.
const FramePtr& Astronaut24()
{
    static const FramePtr photo = [] {
        // imread reports a missing or unreadable file by returning an empty matrix, and the resize
        // below then throws, so the sample photo has to be in place.
        const cv::Mat small = cv::imread(std::string(SAMPLE_PHOTOS_DIR) + "/astronaut.png", cv::IMREAD_COLOR);
        FramePtr frame = Bench::NoiseFrame(PIX_FMT_BGR24, kWidth, kHeight);
        cv::Mat pixels = Bench::MatOf(frame->GetPlane(0), 3);
        // The destination already has the requested size and type, so resize fills the frame's
        // plane directly. The picture is stretched to the frame whatever its proportions.
        cv::resize(small, pixels, pixels.size(), 0, 0, cv::INTER_CUBIC);
        return frame;
    }();
    return photo;
}

// Shared by both halves so that they mix alike. It is a percentage: the raw half divides it by 100
// to get its weights.
constexpr double kDetailStrength = 70;

void BM_DetailsEnhanceExWrapper(benchmark::State& state)
{
    SettingsEffectDetailsEnhanceEx settings;
    settings.SetStrength(kDetailStrength);
    WrapperOn(state, settings, Astronaut24());
}
void BM_DetailsEnhanceExRaw(benchmark::State& state)
{
    RawOn(state, Bench::MatOf(Astronaut24()->GetPlane(0), 3), [](const cv::Mat& in, cv::Mat& out) {
        cv::detailEnhance(in, out, 10.f, 0.15f);
        // Mixes 0.7 of the enhanced picture with 0.3 of the input: a value of 100 enhanced to 120
        // ends as 84 + 30 = 114.
        cv::addWeighted(out, kDetailStrength / 100, in, 1 - kDetailStrength / 100, 0.0, out);
    });
}
// A single iteration is timed, so the figure is one measurement and not an average.
BENCHMARK(BM_DetailsEnhanceExWrapper)
    ->Name("details_enhance/wrapper")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_DetailsEnhanceExRaw)
    ->Name("details_enhance/raw")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// Faces on a 12-megapixel photo: the astronaut enlarged, searched at a reduced size, the
// landmarks placed at full size. Reported beside dlib's detector alone on the full frame.
cv::Mat FacePhoto()
{
    cv::Mat photo = cv::imread(std::string(SAMPLE_PHOTOS_DIR) + "/astronaut.png", cv::IMREAD_COLOR), big;
    cv::resize(photo, big, cv::Size(4000, 3000), 0, 0, cv::INTER_CUBIC);
    return big;
}

void BM_FaceDetectionWrapper(benchmark::State& state)
{
    const cv::Mat photo = FacePhoto();
    Effects();
    FramePtr frame = Bench::NoiseFrame(PIX_FMT_BGR24, std::uint32_t(photo.cols), std::uint32_t(photo.rows));
    cv::Mat target = Bench::MatOf(frame->GetPlane(0), 3);
    photo.copyTo(target);
    const SettingsEffectFaceDetection settings;
    auto effect = Effects().CreateEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings);
    for (auto _ : state) {
        FramePtr f = frame;
        effect->Process(f);
    }
    // The count is read from the effect's own settings, not from the local object passed at
    // creation, since Process leaves its result there. It reflects the last run. The reference
    // cast throws std::bad_cast if the settings were of another type.
    state.counters["faces"] =
        double(dynamic_cast<const SettingsEffectFaceDetection&>(effect->GetSettingsBase()).GetFacesCount());
    Bench::CountPixels(state, photo.total());
}
void BM_FaceDetectionRaw(benchmark::State& state)
{
    cv::Mat grey;
    // Grey conversion and detector construction stay outside the loop, so only the detection is
    // timed.
    cv::cvtColor(FacePhoto(), grey, cv::COLOR_BGR2GRAY);
    dlib::frontal_face_detector detector = dlib::get_frontal_face_detector();
    // The dlib image is a view over grey's pixels, not a copy, so grey must outlive the loop and
    // stay single-channel 8-bit.
    for (auto _ : state)
        benchmark::DoNotOptimize(detector(dlib::cv_image<unsigned char>(cvIplImage(grey))).size());
    Bench::CountPixels(state, grey.total());
}

// The label must be a string literal, because the suffix is joined to it at compile time; main
// finds partners by exactly these two suffixes. Real time is used because work spread over threads
// does not show in the main thread's CPU time. The last semicolon is left to the caller.
#define PAIR(name, label)                                                                                              \
    BENCHMARK(BM_##name##Wrapper)->Name(label "/wrapper")->Unit(benchmark::kMillisecond)->UseRealTime();               \
    BENCHMARK(BM_##name##Raw)->Name(label "/raw")->Unit(benchmark::kMillisecond)->UseRealTime()

PAIR(Morphology, "morphology");
PAIR(GuidedFilter, "guided_filter");
PAIR(Remapping, "remapping");
PAIR(DrawContours, "draw_contours");
PAIR(AdaptiveBlur, "adaptive_blur");
PAIR(DenoiseDct, "denoise_dct");
PAIR(OilPaint, "oil_paint");
PAIR(FaceDetection, "face_detection_12mp");

// --- the catalogue's effects on a 12-megapixel BGR frame, each beside the OpenCV calls it rests on

constexpr int kWidth12 = 4000, kHeight12 = 3000;

// Built once, on first use, and shared by the cases below, which must therefore leave it
// unchanged.
const FramePtr& Photo12()
{
    static const FramePtr photo = [] {
        Effects();
        FramePtr frame = Bench::NoiseFrame(PIX_FMT_BGR24, kWidth12, kHeight12);
        cv::Mat m = Bench::MatOf(frame->GetPlane(0), 3);
        cv::GaussianBlur(m, m, cv::Size(0, 0), 3.0);
        return frame;
    }();
    return photo;
}

// Callers pass a temporary settings object. It lives until this function returns, so it outlasts
// the effect made from it.
void Wrapper12(benchmark::State& state, const SettingsBase& settings)
{
    auto effect = Effects().CreateEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings);
    const FramePtr& input = Photo12();
    for (auto _ : state) {
        FramePtr frame = input;
        effect->Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
    Bench::CountPixels(state, std::uint64_t(kWidth12) * kHeight12);
}

// The raw calls get a copy of the frame to work in, as the effects make their result frame.
template <class Op>
void Raw12(benchmark::State& state, Op op)
{
    const cv::Mat input = Bench::MatOf(Photo12()->GetPlane(0), 3);
    for (auto _ : state) {
        // The copy is inside the timed loop, so each raw time includes duplicating 36 MB. It also
        // keeps op, which works in place, from altering the shared photo.
        cv::Mat out = input.clone();
        op(out);
        benchmark::DoNotOptimize(out.data);
    }
    Bench::CountPixels(state, std::uint64_t(kWidth12) * kHeight12);
}

// A radial weight over the frame, as the vignette and the light leak compute theirs.
cv::Mat RadialWeight(cv::Size size, cv::Point2f centre, float reach)
{
    // The weight is 1 at the centre, falls in a straight line to 0 at distance reach, and is
    // clamped to 0 beyond. Each worker writes only its own rows, so no locking is needed.
    cv::Mat weight(size, CV_32F);
    cv::parallel_for_(cv::Range(0, size.height), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y)
            for (int x = 0; x < size.width; ++x)
                weight.at<float>(y, x) = std::max(0.0f, 1.0f - std::hypot(x - centre.x, y - centre.y) / reach);
    });
    return weight;
}

void BM_ColorFilterWrapper(benchmark::State& state)
{
    Wrapper12(state, SettingsEffectColorFilter());
}
void BM_ColorFilterRaw(benchmark::State& state)
{
    Raw12(state, [](cv::Mat& bgr) {
        cv::Mat glass;
        // Scales each channel by its tint over 255, in BGR order, so red passes unchanged. A blue
        // of 170 becomes 170 * 60 / 255 = 40, and the even mix below then gives 105.
        cv::multiply(bgr, cv::Scalar(60, 160, 255), glass, 1.0 / 255.0);
        cv::addWeighted(bgr, 0.5, glass, 0.5, 0.0, bgr);
    });
}

void BM_VignetteFilterWrapper(benchmark::State& state)
{
    Wrapper12(state, SettingsEffectVignetteFilter());
}
void BM_VignetteFilterRaw(benchmark::State& state)
{
    Raw12(state, [](cv::Mat& bgr) {
        // The corners lie hypot(2000, 1500) = 2500 pixels from the centre, exactly the reach, so
        // the weight gets to 0 just there. At 1250 pixels it is 0.5, and a value of 200 blends
        // with black to 100.
        const cv::Mat keep = RadialWeight(bgr.size(), cv::Point2f(bgr.cols / 2.0f, bgr.rows / 2.0f), 2500.0f);
        cv::Mat black(bgr.size(), CV_8UC3, cv::Scalar::all(0));
        cv::blendLinear(bgr.clone(), black, keep, 1.0f - keep, bgr);
    });
}

void BM_FishEyeWrapper(benchmark::State& state)
{
    Wrapper12(state, SettingsEffectFishEye());
}
void BM_FishEyeRaw(benchmark::State& state)
{
    Raw12(state, [](cv::Mat& bgr) {
        cv::Mat mx(bgr.size(), CV_32F), my(bgr.size(), CV_32F);
        // Half the diagonal, 2500 here, is the unit of distance, so the corners have radius 1.
        const float cx = bgr.cols / 2.0f, cy = bgr.rows / 2.0f, half = std::hypot(cx, cy);
        cv::parallel_for_(cv::Range(0, bgr.rows), [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y)
                for (int x = 0; x < bgr.cols; ++x) {
                    const float dx = (x - cx) / half, dy = (y - cy) / half;
                    // The scale runs from 0.75 at the centre to 1 at the corners, which magnifies
                    // the middle and holds the corners still. A pixel 1000 to the right of the
                    // centre has dx = 0.4, scale 1 - 0.25 * 0.84 = 0.79, and reads from 790 to the
                    // right.
                    const float scale = 1.0f + 0.25f * (dx * dx + dy * dy - 1.0f);
                    mx.at<float>(y, x) = cx + dx * scale * half;
                    my.at<float>(y, x) = cy + dy * scale * half;
                }
        });
        // remap cannot work in place, hence the clone as its source.
        cv::remap(bgr.clone(), bgr, mx, my, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    });
}

cv::Mat ColourTable()
{
    // One row of 256 entries, the length cv::LUT requires, with a separate curve per channel:
    // level 200 gives blue 100, green 55 and red 200.
    cv::Mat table(1, 256, CV_8UC3);
    for (int i = 0; i < 256; ++i)
        table.at<cv::Vec3b>(i) = cv::Vec3b(std::uint8_t(i / 2), std::uint8_t(255 - i), std::uint8_t(i));
    return table;
}

void BM_ColorMixBurnWrapper(benchmark::State& state)
{
    Wrapper12(state, SettingsEffectColorMixBurn());
}
void BM_ColorMixBurnRaw(benchmark::State& state)
{
    const cv::Mat table = ColourTable();
    // Each channel is looked up in its own column of the table: BGR (10, 20, 30) becomes (5, 235,
    // 30).
    Raw12(state, [&](cv::Mat& bgr) { cv::LUT(bgr.clone(), table, bgr); });
}

void BM_RetroColorsWrapper(benchmark::State& state)
{
    Wrapper12(state, SettingsEffectRetroColors());
}
void BM_RetroColorsRaw(benchmark::State& state)
{
    // Rows give the new blue, green and red; the fourth column is a constant added after the mix.
    // A grey of 100 becomes (110, 110, 114). Sums over 255 are clipped, as for the green of pure
    // white, 265.
    const cv::Matx34f mix(0.7f, 0.1f, 0.1f, 20.0f, 0.1f, 0.85f, 0.05f, 10.0f, 0.0f, 0.1f, 0.9f, 14.0f);
    Raw12(state, [&](cv::Mat& bgr) { cv::transform(bgr.clone(), bgr, mix); });
}

void BM_RetroArtefactsWrapper(benchmark::State& state)
{
    Wrapper12(state, SettingsEffectRetroArtefacts());
}
void BM_RetroArtefactsRaw(benchmark::State& state)
{
    Raw12(state, [](cv::Mat& bgr) {
        // A new generator with a fixed seed on each call makes every run draw the same lines and
        // spots, so runs stay comparable.
        cv::RNG rng(1);
        for (int i = 0; i < 12; ++i) {
            const int x = rng.uniform(0, bgr.cols);
            // The lower end may fall up to 19 pixels past the right edge; OpenCV clips the line to
            // the picture.
            cv::line(bgr, cv::Point(x, 0), cv::Point(x + 20, bgr.rows - 1), cv::Scalar::all(220), 6, cv::LINE_AA);
        }
        for (int i = 0; i < 150; ++i)
            cv::circle(bgr, cv::Point(rng.uniform(0, bgr.cols), rng.uniform(0, bgr.rows)), 6, cv::Scalar::all(25),
                       cv::FILLED, cv::LINE_AA);
    });
}

void BM_SharpenWrapper(benchmark::State& state)
{
    Wrapper12(state, SettingsEffectSharpen());
}
void BM_SharpenRaw(benchmark::State& state)
{
    Raw12(state, [](cv::Mat& bgr) {
        cv::Mat blurred;
        // With no kernel size given, sigma 1.5 on 8-bit data yields 11 x 11.
        cv::GaussianBlur(bgr, blurred, cv::Size(), 1.5);
        // Twice the picture minus its blur adds back the difference: 100 over a blurred 90 becomes
        // 110. The weights sum to 1, so flat areas keep their value, and overshoots are clipped to
        // 0..255.
        cv::addWeighted(bgr, 2.0, blurred, -1.0, 0.0, bgr);
    });
}

void BM_LightLeaksWrapper(benchmark::State& state)
{
    Wrapper12(state, SettingsEffectLightLeaks());
}
void BM_LightLeaksRaw(benchmark::State& state)
{
    Raw12(state, [](cv::Mat& bgr) {
        cv::Mat glow = RadialWeight(bgr.size(), cv::Point2f(0, 0), 3000.0f);
        // Squares the falloff and caps it at 0.7, so the picture still shows through in the
        // corner. Halfway out, at 1500 pixels, the weight is 0.5 * 0.5 * 0.7 = 0.175.
        cv::multiply(glow, glow, glow, 0.7);
        cv::Mat light(bgr.size(), CV_8UC3, cv::Scalar(40, 120, 255));
        cv::blendLinear(bgr.clone(), light, 1.0f - glow, glow, bgr);
    });
}

void BM_HalfToneWrapper(benchmark::State& state)
{
    Wrapper12(state, SettingsEffectHalfTone());
}
void BM_HalfToneRaw(benchmark::State& state)
{
    Raw12(state, [](cv::Mat& bgr) {
        cv::Mat means;
        // Averages each cell of about 6 x 6 pixels into one colour. The division drops the
        // remainder: 4000 / 6 gives 666 columns, so the dots span 3996 pixels and the last four
        // columns stay white.
        cv::resize(bgr, means, cv::Size(bgr.cols / 6, bgr.rows / 6), 0, 0, cv::INTER_AREA);
        // The means must be taken before this line wipes the picture to white paper.
        bgr.setTo(cv::Scalar::all(255));
        cv::parallel_for_(cv::Range(0, means.rows), [&](const cv::Range& rows) {
            for (int j = rows.start; j < rows.end; ++j) {
                // A view of six rows that shares bgr's pixels. Circles are clipped to it, so
                // workers on different rows of dots never write to the same memory.
                cv::Mat band = bgr.rowRange(j * 6, j * 6 + 6);
                for (int i = 0; i < means.cols; ++i) {
                    const cv::Vec3b m = means.at<cv::Vec3b>(j, i);
                    // The final 4 makes the coordinates fixed-point with 4 fractional bits, or
                    // sixteenths of a pixel. For i = 10 the centre is 1008 / 16 = 63, the middle
                    // of the cell from 60 to 66, and the radius is 40 / 16 = 2.5 pixels.
                    cv::circle(band, cv::Point(i * 6 * 16 + 48, 48), 40, cv::Scalar(m[0], m[1], m[2]), cv::FILLED,
                               cv::LINE_AA, 4);
                }
            }
        });
    });
}

void BM_TileStubWrapper(benchmark::State& state)
{
    Wrapper12(state, SettingsEffectTileStub());
}
void BM_TileStubRaw(benchmark::State& state)
{
    Raw12(state, [](cv::Mat& bgr) {
        cv::Mat means;
        // Gives 250 x 187 means; 3000 / 16 is not whole, so tiles are slightly over 16 rows high.
        // Nearest-neighbour enlargement then repeats each mean as a flat tile.
        cv::resize(bgr, means, cv::Size(bgr.cols / 16, bgr.rows / 16), 0, 0, cv::INTER_AREA);
        cv::resize(means, bgr, bgr.size(), 0, 0, cv::INTER_NEAREST);
    });
}

void BM_PopArtWrapper(benchmark::State& state)
{
    Wrapper12(state, SettingsEffectPopArt());
}
void BM_PopArtRaw(benchmark::State& state)
{
    const cv::Mat table = ColourTable();
    Raw12(state, [&](cv::Mat& bgr) {
        cv::Mat luma, luma3;
        // The weights are in BGR order and yield a single channel, which is widened to three
        // because the three-channel table needs a source with as many. BGR (100, 200, 50) has luma
        // 143.75, rounded to 144, and comes out as (72, 111, 144).
        cv::transform(bgr, luma, cv::Matx13f(0.114f, 0.587f, 0.299f));
        cv::cvtColor(luma, luma3, cv::COLOR_GRAY2BGR);
        cv::LUT(luma3, table, bgr);
    });
}

PAIR(ColorFilter, "color_filter_12mp");
PAIR(VignetteFilter, "vignette_filter_12mp");
PAIR(FishEye, "fish_eye_12mp");
PAIR(ColorMixBurn, "color_mix_burn_12mp");
PAIR(RetroColors, "retro_colors_12mp");
PAIR(RetroArtefacts, "retro_artefacts_12mp");
PAIR(Sharpen, "sharpen_12mp");
PAIR(LightLeaks, "light_leaks_12mp");
PAIR(HalfTone, "half_tone_12mp");
PAIR(TileStub, "tile_stub_12mp");
PAIR(PopArt, "pop_art_12mp");

} // namespace

int main(int argc, char** argv)
{
    // Takes the library's own flags out of the arguments, and has to come before the run for them
    // to apply.
    benchmark::Initialize(&argc, argv);
    // Gathers the time of each run by name while the benchmarks execute; the table below reads
    // them afterwards. Wall time matches the real time the pairs are registered with.
    Bench::RunTimesReporter reporter(Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-22s %12s %12s %8s\n", "case (wall)", "wrapper ms", "raw ms", "ratio");
    for (const auto& [name, time] : reporter.seconds) {
        const std::size_t slash = name.find('/');
        // For a name without a slash, npos + 1 wraps to 0, so the whole name is compared and the
        // entry is skipped.
        if (name.compare(slash + 1, std::string::npos, "wrapper") != 0)
            continue;
        // A wrapper whose raw half did not run, for example under a filter, gets no row. Times are
        // in seconds: 0.25 against 0.2 prints as 250.0, 200.0 and 1.25.
        const auto raw = reporter.seconds.find(name.substr(0, slash) + "/raw");
        if (raw != reporter.seconds.end())
            std::printf("%-22s %12.1f %12.1f %8.2f\n", name.substr(0, slash).c_str(), 1e3 * time, 1e3 * raw->second,
                        time / raw->second);
    }
    benchmark::Shutdown();
    return 0;
}
