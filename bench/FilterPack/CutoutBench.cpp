// The cut-out effects beside the calls they are measured against:
// - Matting per megapixel of unknown band (items are band pixels) beside OpenCV's
//   alphamat::infoFlow on the same trimap; the counter "sad" is each one's alpha error in the
//   band against the known alpha.
// - RemoveBackground (Morph 3, Smooth 2) on 12 megapixels beside the OpenCV calls of the same
//   steps, run in turn: the box, the dilation where it reaches the box, the mean of two
//   erosions, the blur, the colour conversion and the alpha; "vs_opencv" is the ratio of the
//   times and "differs" the largest difference between the two cut-outs.
// - The Stitcher putting 81 overlapping patches of a 2048 x 2048 frame back together beside the
//   same work in OpenCV: each patch copied or cross-faded into the canvas with blendLinear.

#include <EffectParams/SettingsEffectCutter.h>
#include <EffectParams/SettingsEffectMatting.h>
#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <EffectParams/SettingsEffectStitcher.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/IVarInputEffectVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <ConfIface/ImplNames.h>

#include <BenchEffects.h>
#include <BenchImages.h>

#include <opencv2/core.hpp>
// alphamat.hpp leans on core.hpp being included first.
#include <opencv2/alphamat.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <cstring>

using namespace Zantro;
using namespace Zantro::Proc;

namespace {

using Frames = std::vector<boost::intrusive_ptr<IDataVideo>>;

IEffectFactory& Effects()
{
    return Bench::Effects({"EngineEffects", "FilterPack"});
}

boost::intrusive_ptr<IVarInputEffectVideo> Var(const SettingsBase& settings)
{
    return Effects().CreateVarInputEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings);
}

boost::intrusive_ptr<IDataVideo> FromMat(const cv::Mat& m, PixFmt format)
{
    Effects();
    auto frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(
        format, Conf::FrameInfo(std::uint32_t(m.cols), std::uint32_t(m.rows)));
    const PlaneWritable p = frame->GetPlane(0);
    for (int y = 0; y < m.rows; ++y)
        std::memcpy(p.GetOffsetPtr(0, std::uint32_t(y)), m.ptr(y), m.cols * m.elemSize());
    return frame;
}

cv::Mat ToMat(const IDataVideo& frame)
{
    const PlaneReadOnly p = frame.GetConstPlane(0);
    cv::Mat m(int(p.GetHeight()), int(p.GetWidth()), CV_8U);
    for (int y = 0; y < m.rows; ++y)
        std::memcpy(m.ptr(y), p.GetOffsetPtr(0, std::uint32_t(y)), std::size_t(m.cols));
    return m;
}

// Two noisy colours mixed through a blurred disc: the image, its alpha, the hard mask and a
// trimap whose unknown band is 2 x 6 pixels wide around the edge.
struct Composite
{
    cv::Mat image, alpha, hard, trimap;
    explicit Composite(cv::Size size)
    {
        cv::Mat soft(size, CV_32F, cv::Scalar(0));
        cv::circle(soft, {size.width / 2, size.height / 2}, size.height / 3, cv::Scalar(1), cv::FILLED, cv::LINE_AA);
        cv::GaussianBlur(soft, soft, cv::Size(0, 0), 2.5);
        soft.convertTo(alpha, CV_8U, 255);
        cv::Mat noise(size, CV_32FC3);
        cv::randu(noise, cv::Scalar::all(0), cv::Scalar::all(30));
        cv::Mat soft3;
        cv::merge(std::vector<cv::Mat>{soft, soft, soft}, soft3);
        const cv::Mat f = cv::Mat(size, CV_32FC3, cv::Scalar(40, 120, 220)) + noise;
        const cv::Mat b = cv::Mat(size, CV_32FC3, cv::Scalar(200, 90, 30)) + noise;
        cv::Mat mixed = f.mul(soft3) + b.mul(cv::Scalar::all(1) - soft3);
        mixed.convertTo(image, CV_8UC3);
        hard = alpha >= 128;
        const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(13, 13));
        cv::Mat inner, outer;
        cv::erode(hard, inner, kernel);
        cv::dilate(hard, outer, kernel);
        trimap = cv::Mat(size, CV_8U, cv::Scalar(128));
        trimap.setTo(0, outer == 0);
        trimap.setTo(255, inner != 0);
    }
    double Sad(const cv::Mat& found) const { return cv::norm(found, alpha, cv::NORM_L1, trimap == 128); }
    std::int64_t Band() const { return cv::countNonZero(trimap == 128); }
};

const Composite& MattingScene()
{
    static const Composite scene(cv::Size(800, 600));
    return scene;
}

// The editor's photo size: the matting works on a reduced copy and brings the alpha up.
const Composite& MattingScene24()
{
    static const Composite scene(cv::Size(6000, 4000));
    return scene;
}

void RunMatting(benchmark::State& state, const Composite& c)
{
    auto matting = Var(SettingsEffectMatting());
    Frames inputs{FromMat(c.hard, PIX_FMT_GRAY8), FromMat(c.trimap, PIX_FMT_GRAY8), FromMat(c.image, PIX_FMT_BGR24)};
    boost::intrusive_ptr<IDataVideo> result;
    for (auto _ : state) {
        result = matting->Process(inputs);
        benchmark::DoNotOptimize(result.get());
    }
    state.counters["sad"] = result ? c.Sad(ToMat(*result)) : -1;
    state.SetItemsProcessed(std::int64_t(state.iterations()) * c.Band());
}
void BM_Matting(benchmark::State& state)
{
    RunMatting(state, MattingScene());
}
BENCHMARK(BM_Matting)->Unit(benchmark::kMillisecond);

void BM_Matting24MP(benchmark::State& state)
{
    RunMatting(state, MattingScene24());
}
BENCHMARK(BM_Matting24MP)->Unit(benchmark::kMillisecond);

void BM_AlphamatInfoFlow(benchmark::State& state)
{
    const Composite& c = MattingScene();
    cv::Mat result;
    for (auto _ : state) {
        cv::alphamat::infoFlow(c.image, c.trimap, result);
        benchmark::DoNotOptimize(result.data);
    }
    state.counters["sad"] = c.Sad(result);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * c.Band());
}
BENCHMARK(BM_AlphamatInfoFlow)->Unit(benchmark::kMillisecond);

constexpr int kWidth = 4000, kHeight = 3000; // 12 megapixels

cv::Mat BigMask()
{
    cv::Mat mask(kHeight, kWidth, CV_8U, cv::Scalar(0));
    cv::ellipse(mask, {kWidth / 2, kHeight / 2}, {kWidth / 3, kHeight / 3}, 0, 0, 360, cv::Scalar(255), cv::FILLED);
    return mask;
}

// The cut-out of Morph 3 and Smooth 2 by OpenCV alone: the 5 x 5 square dilated three times
// where it can reach the mask's box, the box and two erosions of it averaged (rounded down),
// blurred with a black rim of 2 pixels, and set as the alpha of the box's pixels. The erosions
// see the box alone, its edge replicated.
cv::Mat CutOutByOpenCv(const cv::Mat& image, const cv::Mat& mask)
{
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5));
    const cv::Rect box = cv::boundingRect(mask);
    const int reach = 3 * 2;
    const cv::Rect around = cv::Rect(box.x - reach, box.y - reach, box.width + 2 * reach, box.height + 2 * reach) &
                            cv::Rect({}, mask.size());
    cv::Mat grown;
    cv::dilate(mask(around), grown, kernel, {-1, -1}, 3, cv::BORDER_REPLICATE);
    cv::Mat step = grown(box - around.tl());
    cv::Mat sum;
    step.convertTo(sum, CV_16U);
    for (int i = 0; i < 2; ++i) {
        cv::Mat eroded;
        cv::erode(step, eroded, kernel, {-1, -1}, 1, cv::BORDER_REPLICATE | cv::BORDER_ISOLATED);
        cv::add(sum, eroded, sum, cv::noArray(), CV_16U);
        step = eroded;
    }
    cv::Mat padded(box.height + 4, box.width + 4, CV_8U, cv::Scalar(0));
    const cv::Rect inner(2, 2, box.width, box.height);
    sum.convertTo(padded(inner), CV_8U, 1.0 / 3, -1.0 / 3);
    cv::GaussianBlur(padded, padded, cv::Size(0, 0), 1.0);
    cv::Mat cut;
    cv::cvtColor(image(box), cut, cv::COLOR_BGR2BGRA);
    cv::insertChannel(padded(inner), cut, 3);
    return cut;
}

void BM_RemoveBackground(benchmark::State& state)
{
    const cv::Mat mask = BigMask();
    Effects();
    const auto image = Bench::NoiseFrame(PIX_FMT_BGR24, kWidth, kHeight);
    Frames inputs{image, FromMat(mask, PIX_FMT_GRAY8)};
    SettingsEffectRemoveBackground s;
    s.SetMorph(3);
    s.SetSmooth(2);
    auto effect = Var(s);
    double ours = 0, theirs = 0;
    boost::intrusive_ptr<IDataVideo> cut;
    cv::Mat peer;
    for (auto _ : state) {
        const double t = Bench::Seconds([&] { cut = effect->Process(inputs); });
        state.SetIterationTime(t);
        ours += t;
        theirs += Bench::Seconds([&] { peer = CutOutByOpenCv(Bench::MatOf(image->GetConstPlane(0), 3), mask); });
    }
    state.counters["vs_opencv"] = ours / theirs;
    state.counters["differs"] = cv::norm(Bench::MatOf(cut->GetConstPlane(0), 4), peer, cv::NORM_INF);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kWidth * kHeight);
}
BENCHMARK(BM_RemoveBackground)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

constexpr std::uint32_t kFrame = 2048;

void BM_Stitcher(benchmark::State& state)
{
    Effects();
    const auto frame = Bench::NoiseFrame(PIX_FMT_BGR24, kFrame, kFrame);
    Frames patches{frame};
    Var(SettingsEffectCutter(256, 256, 32, 32))->Process(patches);
    auto stitcher = Var(SettingsEffectStitcher(int(kFrame), int(kFrame), 32, 32));
    for (auto _ : state)
        benchmark::DoNotOptimize(stitcher->Process(patches).get());
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kFrame * kFrame);
}
BENCHMARK(BM_Stitcher)->Unit(benchmark::kMillisecond);

// The same stitching in OpenCV: the first patch copied, each further one cross-faded into the
// canvas by weights that rise over the overlap, as the effect's masks do.
void BM_StitchOpenCv(benchmark::State& state)
{
    constexpr int patch = 256, overlap = 32, step = patch - overlap, side = int(kFrame);
    cv::Mat frame(side, side, CV_8UC3);
    cv::randu(frame, 0, 256);
    std::vector<cv::Mat> patches;
    std::vector<cv::Point> places;
    for (int y = 0; y + patch <= side; y += step)
        for (int x = 0; x + patch <= side; x += step) {
            patches.push_back(frame(cv::Rect(x, y, patch, patch)).clone());
            places.emplace_back(x, y);
        }
    cv::Mat weight(patch, patch, CV_32F);
    for (int y = 0; y < patch; ++y)
        for (int x = 0; x < patch; ++x)
            weight.at<float>(y, x) = std::min(1.0f, float(std::min(x, y) + 1) / float(overlap));
    const cv::Mat rest = 1.0f - weight;
    cv::Mat canvas(side, side, CV_8UC3);
    for (auto _ : state) {
        canvas.setTo(cv::Scalar::all(0));
        for (std::size_t i = 0; i < patches.size(); ++i) {
            cv::Mat target = canvas(cv::Rect(places[i], patches[i].size()));
            if (i == 0)
                patches[i].copyTo(target);
            else
                cv::blendLinear(patches[i], target, weight, rest, target);
        }
        benchmark::DoNotOptimize(canvas.data);
    }
    state.counters["patches"] = double(patches.size());
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kFrame * kFrame);
}
BENCHMARK(BM_StitchOpenCv)->Unit(benchmark::kMillisecond);

} // namespace
