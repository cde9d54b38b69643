// The face warps at 24 megapixels beside cv::remap of the pixels they resample, in the same
// run, so that the ratio of the two lines is what to read: face thinning of a 2000-pixel face
// against one remap over its band's boxes, a push-brush move at brush 200 against one remap
// of the stroke's rectangle from the margin around it, eye widening against one remap of the
// two eye boxes.

#include <FilterPack/FaceBand.h>

#include <EffectParams/Face.h>
#include <EffectParams/SettingsEffectDirectionalAreaDeformation.h>
#include <EffectParams/SettingsEffectEyeExtending.h>
#include <EffectParams/SettingsEffectFaceThinning.h>
#include <ProcIface/IEffectFactory.h>

#include <ConfIface/ImplNames.h>

#include <BenchEffects.h>
#include <BenchImages.h>

#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace Zantro;
using namespace Zantro::Proc;

namespace {

constexpr std::uint32_t kWidth = 6000, kHeight = 4000;
constexpr double kPi = 3.141592653589793;

IEffectFactory& Effects()
{
    return Bench::Effects({"EngineEffects", "FilterPack"});
}

const boost::intrusive_ptr<IDataVideo>& Picture()
{
    static const boost::intrusive_ptr<IDataVideo> picture = [] {
        Effects();
        return Bench::NoiseFrame(PIX_FMT_RGB24, kWidth, kHeight);
    }();
    return picture;
}

// A jaw line of 17 points on the lower half of a 2000-pixel circle in the middle of the frame.
Face::Points Jaw()
{
    Face::Points points;
    for (int i = 0; i < 17; ++i) {
        const double angle = kPi * double(i) / 16;
        points.emplace_back(int(3000 - 1000 * std::cos(angle)), int(1600 + 1000 * std::sin(angle)));
    }
    return points;
}

// An eye of 300 x 120 pixels centred at (cx, cy), corners at indices 0 and 3.
Face::Eye EyeAt(int cx, int cy)
{
    return Face::Eye(Face::FaceItemBase({{cx - 150, cy},
                                         {cx - 60, cy - 60},
                                         {cx + 60, cy - 60},
                                         {cx + 150, cy},
                                         {cx + 60, cy + 60},
                                         {cx - 60, cy + 60}}));
}

// The first frame is processed before the loop: the push brush then keeps its reference frame
// and field, as it does between the moves of one stroke.
void Process(benchmark::State& state, const SettingsBase& settings)
{
    auto effect = Effects().CreateEffect(settings.GetClassId(), ImplNames::ZANTRO, &settings);
    const boost::intrusive_ptr<IDataVideo> input = Picture()->Clone(IDataVideo::CLONE_DEEP);
    {
        boost::intrusive_ptr<IDataVideo> first = input;
        effect->Process(first);
    }
    for (auto _ : state) {
        boost::intrusive_ptr<IDataVideo> frame = input;
        effect->Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
}

// One cv::remap per rectangle, the maps a slight shift, ready before the loop; each rectangle's
// pixels come from the region around it (the rectangle itself when none is given).
void Remap(benchmark::State& state, const std::vector<cv::Rect>& rects, const std::vector<cv::Rect>& sources = {})
{
    const cv::Mat picture = Bench::MatOf(Picture()->GetPlane(0), 3);
    std::vector<std::pair<cv::Mat, cv::Mat>> maps;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const cv::Rect& r = rects[i];
        const cv::Point offset = sources.empty() ? cv::Point() : r.tl() - sources[i].tl();
        cv::Mat mx(r.size(), CV_32F), my(r.size(), CV_32F);
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
                mx.at<float>(y, x) = float(offset.x + x) + 0.3f;
                my.at<float>(y, x) = float(offset.y + y) + 0.3f;
            }
        maps.emplace_back(mx, my);
    }
    cv::Mat out;
    for (auto _ : state)
        for (std::size_t i = 0; i < rects.size(); ++i) {
            cv::remap(picture(sources.empty() ? rects[i] : sources[i]), out, maps[i].first, maps[i].second,
                      cv::INTER_LINEAR, cv::BORDER_REPLICATE);
            benchmark::DoNotOptimize(out.data);
        }
}

void BM_FaceThinning(benchmark::State& state)
{
    SettingsEffectFaceThinning settings{Face::Outline(Face::FaceItemBase(Jaw()))};
    settings.SetStrength(1.0);
    Process(state, settings);
}

void BM_FaceThinningRemap(benchmark::State& state)
{
    std::vector<cv::Rect> boxes;
    for (const QuadRegion& q : BuildFaceBand(Jaw(), int(kWidth), int(kHeight)))
        boxes.emplace_back(q.minX, q.minY, q.maxX - q.minX, q.maxY - q.minY);
    Remap(state, boxes);
}

SettingsEffectDirectionalAreaDeformation Stroke()
{
    SettingsEffectDirectionalAreaDeformation s(100.0);
    s.SetFromX(3000);
    s.SetFromY(2000);
    s.SetToX(3030);
    s.SetToY(2015);
    s.SetSize(200);
    return s;
}

void BM_PushBrushMove(benchmark::State& state)
{
    Process(state, Stroke());
}

// The rectangle the move renders, its sources read from the margin around it.
void BM_PushBrushRemap(benchmark::State& state)
{
    const SettingsEffectDirectionalAreaDeformation s = Stroke();
    const int margin = s.GetSize() / 2 + 1, half = s.GetSize() / 2;
    const int x0 = s.GetFromX() - half, y0 = s.GetFromY() - half;
    const int x1 = s.GetToX() - half + s.GetSize(), y1 = s.GetToY() - half + s.GetSize();
    const cv::Rect rendered(x0, y0, x1 - x0, y1 - y0);
    Remap(state, {rendered}, {cv::Rect(x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin)});
}

void BM_EyeWidening(benchmark::State& state)
{
    SettingsEffectEyeExtending settings(Face::Eyes(EyeAt(2600, 1500), EyeAt(3400, 1500)));
    settings.SetStrength(1.0);
    Process(state, settings);
}

// Three times each eye's ellipse (semi-axes 150 and 60) on either side of its centre.
void BM_EyeWideningRemap(benchmark::State& state)
{
    Remap(state, {cv::Rect(2600 - 450, 1500 - 180, 901, 361), cv::Rect(3400 - 450, 1500 - 180, 901, 361)});
}

} // namespace

BENCHMARK(BM_FaceThinning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaceThinningRemap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PushBrushMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PushBrushRemap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EyeWidening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EyeWideningRemap)->Unit(benchmark::kMillisecond);
