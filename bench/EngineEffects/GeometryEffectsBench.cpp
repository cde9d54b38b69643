// The geometry effects of the crop, resize and rotate tools beside the OpenCV calls a caller would make
// instead, on photo-sized frames. Runs are named "<case>/effect" and "<case>/opencv"; a table after
// them gives each effect's wall time as a ratio to its peer. The upscale also reports the process's
// peak resident memory ("peak_MB"), since a 75-megapixel result is the tool's largest allocation.

#include <Paramstore/SettingsEffectCrop.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <Paramstore/SettingsEffectRotate.h>
#include <Paramstore/SettingsEffectTranspose.h>
#include <Paramstore/SettingsResizer.h>
#include <ProcIface/IEffectFactory.h>

#include <ConfIface/ImplNames.h>

#include <BenchEffects.h>
#include <BenchImages.h>

#include <RunTimesReporter.h>

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

using namespace Zantro;
using namespace Zantro::Proc;

namespace {

using FramePtr = boost::intrusive_ptr<IDataVideo>;

IEffectFactory& Effects()
{
    return Bench::Effects({"EngineEffects"});
}

const FramePtr& Photo(std::uint32_t width, std::uint32_t height)
{
    static std::map<std::pair<std::uint32_t, std::uint32_t>, FramePtr> photos;
    FramePtr& photo = photos[{width, height}];
    if (!photo) {
        Effects();
        photo = Bench::NoiseFrame(PIX_FMT_BGR24, width, height);
    }
    return photo;
}

void ReportPeakMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}

void Effect(benchmark::State& state, const SettingsBase& settings, std::uint32_t width, std::uint32_t height)
{
    auto effect = Effects().CreateEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings);
    const FramePtr& input = Photo(width, height);
    for (auto _ : state) {
        FramePtr frame = input;
        effect->Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
    Bench::CountPixels(state, std::uint64_t(width) * height);
}

template <class Op>
void OpenCv(benchmark::State& state, std::uint32_t width, std::uint32_t height, Op op)
{
    const cv::Mat input = Bench::MatOf(Photo(width, height)->GetPlane(0), 3);
    for (auto _ : state) {
        cv::Mat out;
        op(input, out);
        benchmark::DoNotOptimize(out.data);
    }
    Bench::CountPixels(state, std::uint64_t(width) * height);
}

SettingsResizer Bicubic(std::uint32_t width, std::uint32_t height)
{
    SettingsResizer s;
    s.SetResizeMode(SettingsResizer::RESIZE_TO_FRAME);
    s.SetOutputFrameInfo(Conf::FrameInfo(width, height));
    s.SetResizeMethod(SettingsResizer::METHOD_BICUBIC);
    return s;
}

void Cubic(const cv::Mat& in, cv::Mat& out, int width, int height)
{
    cv::resize(in, out, cv::Size(width, height), 0, 0, cv::INTER_CUBIC);
}

// The resizer shrinks by area averaging whatever method it is given: so does its peer.
void Area(const cv::Mat& in, cv::Mat& out, int width, int height)
{
    cv::resize(in, out, cv::Size(width, height), 0, 0, cv::INTER_AREA);
}

// A 24-megapixel frame cut to its central 4000 x 3000. The effect's result shares the input's
// pixels until it is first written, so each run writes it once, as the next edit would: the
// crop is then a copy of the region, like the peer's.
const SettingsEffectCrop kCrop(1000, 500, 4000, 3000);

void BM_Crop24MpEffect(benchmark::State& state)
{
    auto effect = Effects().CreateEffect(kCrop.GetClassId(), ImplNames::DEFAULT, &kCrop);
    const FramePtr& input = Photo(6000, 4000);
    for (auto _ : state) {
        FramePtr frame = input;
        effect->Process(frame);
        benchmark::DoNotOptimize(frame->GetPlane(0).GetData());
    }
    Bench::CountPixels(state, std::uint64_t(6000) * 4000);
}
void BM_Crop24MpOpenCv(benchmark::State& state)
{
    OpenCv(state, 6000, 4000,
           [](const cv::Mat& in, cv::Mat& out) { out = in(cv::Rect(1000, 500, 4000, 3000)).clone(); });
}

void BM_Resize24MpTo800x600Effect(benchmark::State& state)
{
    Effect(state, Bicubic(800, 600), 6000, 4000);
}
void BM_Resize24MpTo800x600OpenCv(benchmark::State& state)
{
    OpenCv(state, 6000, 4000, [](const cv::Mat& in, cv::Mat& out) { Area(in, out, 800, 600); });
}

void BM_Resize12MpToHalfEffect(benchmark::State& state)
{
    Effect(state, Bicubic(2000, 1500), 4000, 3000);
}
void BM_Resize12MpToHalfOpenCv(benchmark::State& state)
{
    OpenCv(state, 4000, 3000, [](const cv::Mat& in, cv::Mat& out) { Area(in, out, 2000, 1500); });
}

void BM_Upscale12MpTo10000x7500Effect(benchmark::State& state)
{
    Effect(state, Bicubic(10000, 7500), 4000, 3000);
    ReportPeakMemory(state);
}
void BM_Upscale12MpTo10000x7500OpenCv(benchmark::State& state)
{
    OpenCv(state, 4000, 3000, [](const cv::Mat& in, cv::Mat& out) { Cubic(in, out, 10000, 7500); });
    ReportPeakMemory(state);
}

// The committed fine rotation of a 24-megapixel frame, cropped to the largest rectangle of its
// proportions, beside the same warp by OpenCV.
const SettingsEffectRotate kRotate(7.5, SettingsEffectRotate::OUTPUT_SIZE_CROP);

cv::Mat RotateMatrix(int width, int height, double angle, cv::Size& size)
{
    const double a = angle * CV_PI / 180, c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    const double f = std::min(width / (width * c + height * s), height / (width * s + height * c));
    size = cv::Size(int(width * f), int(height * f));
    cv::Mat m = cv::getRotationMatrix2D(cv::Point2f((width - 1) / 2.0f, (height - 1) / 2.0f), -angle, 1.0);
    m.at<double>(0, 2) += (size.width - width) / 2.0;
    m.at<double>(1, 2) += (size.height - height) / 2.0;
    return m;
}

void Warp(const cv::Mat& in, cv::Mat& out, double angle)
{
    cv::Size size;
    const cv::Mat m = RotateMatrix(in.cols, in.rows, angle, size);
    cv::warpAffine(in, out, m, size, cv::INTER_CUBIC, cv::BORDER_CONSTANT);
}

void BM_Rotate24MpEffect(benchmark::State& state)
{
    Effect(state, kRotate, 6000, 4000);
}
void BM_Rotate24MpOpenCv(benchmark::State& state)
{
    OpenCv(state, 6000, 4000, [](const cv::Mat& in, cv::Mat& out) { Warp(in, out, 7.5); });
}

// What each step of a slider drag renders: the rotation of a frame of canvas size (the picture
// as a 1200 x 800 view shows it). Reported as the median of repeated runs.
void BM_RotatePreviewEffect(benchmark::State& state)
{
    Effect(state, kRotate, 1200, 800);
}
void BM_RotatePreviewOpenCv(benchmark::State& state)
{
    OpenCv(state, 1200, 800, [](const cv::Mat& in, cv::Mat& out) { Warp(in, out, 7.5); });
}

void BM_Turn24MpEffect(benchmark::State& state)
{
    Effect(state, SettingsEffectTranspose(SettingsEffectTranspose::ROTATION_90), 6000, 4000);
}
void BM_Turn24MpOpenCv(benchmark::State& state)
{
    OpenCv(state, 6000, 4000, [](const cv::Mat& in, cv::Mat& out) { cv::rotate(in, out, cv::ROTATE_90_CLOCKWISE); });
}

void BM_Mirror24MpEffect(benchmark::State& state)
{
    Effect(state, SettingsEffectFlip(true, false), 6000, 4000);
}
void BM_Mirror24MpOpenCv(benchmark::State& state)
{
    OpenCv(state, 6000, 4000, [](const cv::Mat& in, cv::Mat& out) { cv::flip(in, out, 1); });
}

#define PAIR(name, label)                                                                                              \
    BENCHMARK(BM_##name##Effect)->Name(label "/effect")->Unit(benchmark::kMillisecond)->UseRealTime();                 \
    BENCHMARK(BM_##name##OpenCv)->Name(label "/opencv")->Unit(benchmark::kMillisecond)->UseRealTime()

PAIR(Crop24Mp, "crop_24mp");
PAIR(Resize24MpTo800x600, "resize_24mp_800x600");
PAIR(Resize12MpToHalf, "resize_12mp_2000x1500");
PAIR(Upscale12MpTo10000x7500, "upscale_10000x7500");
PAIR(Rotate24Mp, "rotate_24mp");
PAIR(Turn24Mp, "turn_24mp");
PAIR(Mirror24Mp, "mirror_24mp");
BENCHMARK(BM_RotatePreviewEffect)
    ->Name("rotate_preview_1200x800/effect")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RotatePreviewOpenCv)
    ->Name("rotate_preview_1200x800/opencv")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Bench::RunTimesReporter reporter(Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-24s %12s %12s %8s\n", "case (wall)", "effect ms", "opencv ms", "ratio");
    for (const auto& [name, time] : reporter.seconds) {
        const std::size_t slash = name.find('/');
        if (name.compare(slash + 1, std::string::npos, "effect") != 0)
            continue;
        const auto peer = reporter.seconds.find(name.substr(0, slash) + "/opencv");
        if (peer != reporter.seconds.end())
            std::printf("%-24s %12.1f %12.1f %8.2f\n", name.substr(0, slash).c_str(), 1e3 * time, 1e3 * peer->second,
                        time / peer->second);
    }
    benchmark::Shutdown();
    return 0;
}
