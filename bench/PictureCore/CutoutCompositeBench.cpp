// The engine's composite of a cut-out over an image background (what applying a new background
// flattens), at 12 and 24 megapixels, beside cv::blendLinear blending the same two frames with the
// cut-out's alpha as weights. The ratios are printed at the end; at most 1.5 is wanted.

#include <CutoutComposite.h>

#include <SizedPeers.h>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <map>
#include <string>

namespace {

struct Frames
{
    // BGRA, opaque: a photo-like gradient with noise.
    cv::Mat back;
    // BGRA cut-out of the same size: an object with a soft rim, clear around it.
    cv::Mat fore;
    // The cut-out's alpha and its complement as blendLinear's weights.
    cv::Mat weightFore;
    cv::Mat weightBack;
};

const Frames& FramesOf(int width, int height)
{
    static std::map<int, Frames> made;
    Frames& frames = made[width];
    if (!frames.back.empty())
        return frames;
    cv::Mat noise(height, width, CV_8UC4);
    cv::randu(noise, 0, 64);
    frames.back = cv::Mat(height, width, CV_8UC4);
    for (int y = 0; y < height; ++y) {
        cv::Vec4b* row = frames.back.ptr<cv::Vec4b>(y);
        for (int x = 0; x < width; ++x)
            row[x] = cv::Vec4b(std::uint8_t(x * 160 / width), std::uint8_t(y * 160 / height), 96, 255);
    }
    frames.back += noise;
    frames.back.forEach<cv::Vec4b>([](cv::Vec4b& p, const int*) { p[3] = 255; });
    cv::Mat alpha(height, width, CV_8U, cv::Scalar(0));
    cv::ellipse(alpha, cv::Point(width / 2, height / 2), cv::Size(width * 3 / 8, height * 3 / 8), 0, 0, 360,
                cv::Scalar(255), cv::FILLED);
    cv::GaussianBlur(alpha, alpha, cv::Size(0, 0), 3.0);
    frames.fore = cv::Mat(height, width, CV_8UC4);
    cv::randu(frames.fore, 0, 256);
    cv::insertChannel(alpha, frames.fore, 3);
    alpha.convertTo(frames.weightFore, CV_32F, 1.0 / 255);
    frames.weightBack = 1.0 - frames.weightFore;
    return frames;
}

void Composite(benchmark::State& state, int width, int height)
{
    const Frames& frames = FramesOf(width, height);
    cv::Mat work;
    for (auto _ : state) {
        state.PauseTiming();
        frames.back.copyTo(work);
        state.ResumeTiming();
        Zantro::PictureCore::Internal::ComposeOver(work, frames.fore, cv::Point2d(width * 0.5, height * 0.5),
                                                   frames.fore.size());
        benchmark::DoNotOptimize(work.data);
    }
}

void BlendLinear(benchmark::State& state, int width, int height)
{
    const Frames& frames = FramesOf(width, height);
    cv::Mat out;
    for (auto _ : state) {
        cv::blendLinear(frames.fore, frames.back, frames.weightFore, frames.weightBack, out);
        benchmark::DoNotOptimize(out.data);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const Zantro::Bench::SizedPeers peers{"BM_EngineComposite",      Composite,           "BM_BlendLinear", BlendLinear,
                                          "Composite / blendLinear", "at most 1.5 wanted"};
    return peers.Run(argc, argv);
}
