// Object removal through the engine (a selection filled by Start Erasing's inpainting entry)
// beside bare cv::xphoto::inpaint (shift-map) and cv::inpaint (Telea) on the same input and the
// same search area, over image size (2, 12, 24 MP) x hole area (0.5, 5, 20 % of the image) x
// source distance (15, 50, 100). Each reports its time, the ratio to bare xphoto and the
// structural similarity of the filled hole with the photo that was there, and its grain (see
// Grain: a smear scores near 0 however similar it is). Also the object-removal wand on 24 MP
// beside the segmentation and guided filter it rests on, and Start Erasing after a brush stroke
// over the astronaut's chest, after strokes over the model shuttle beside her and after the wand's
// click on her mission patch, at 512 px and 24 MP beside the OpenCV inpainting calls doing the
// same work: the same frame and selection in, the whole frame with the selection filled out. The
// chest's stroke is 24 screen pixels wide at the zoom that fits the photo into a 1200 x 800 canvas
// (120 image pixels on 24 MP), about 120 screen pixels long.

#include "BenchFrames.h"
#include "EngineBenchStart.h"

#include <BenchImages.h>
#include <PeerFill.h>

#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/EffectsSettings.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/SettingsPainterSel.h>

#include <ConfIface/PixFmtDescription.h>
#include <EffectParams/SettingsEffectInpaint.h>
#include <EffectParams/SettingsEffectMorphology.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include <opencv2/ximgproc/edge_filter.hpp>
#include <opencv2/ximgproc/segmentation.hpp>
#include <opencv2/xphoto/inpainting.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Mean SSIM of two grey pictures inside `where` (Gaussian window of 1.5, the usual constants).
double Ssim(const cv::Mat& a, const cv::Mat& b, const cv::Mat& where)
{
    cv::Mat x, y;
    cv::cvtColor(a, x, cv::COLOR_BGR2GRAY);
    cv::cvtColor(b, y, cv::COLOR_BGR2GRAY);
    x.convertTo(x, CV_32F);
    y.convertTo(y, CV_32F);
    const auto blur = [](const cv::Mat& m) {
        cv::Mat out;
        cv::GaussianBlur(m, out, cv::Size(11, 11), 1.5);
        return out;
    };
    const cv::Mat mx = blur(x), my = blur(y);
    const cv::Mat sxx = blur(x.mul(x)) - mx.mul(mx), syy = blur(y.mul(y)) - my.mul(my);
    const cv::Mat sxy = blur(x.mul(y)) - mx.mul(my);
    const double c1 = 6.5025, c2 = 58.5225;
    cv::Mat map = ((2 * mx.mul(my) + c1).mul(2 * sxy + c2)) / ((mx.mul(mx) + my.mul(my) + c1).mul(sxx + syy + c2));
    return cv::mean(map, where)[0];
}

// The spread of the grey Laplacian inside the hole over that in a ring around it: about 1 for a
// fill as detailed as its surroundings, near 0 for a smear.
double Grain(const cv::Mat& image, const cv::Mat& hole)
{
    cv::Mat inner, ring, near, grey, detail;
    cv::erode(hole, inner, cv::getStructuringElement(cv::MORPH_ELLIPSE, {7, 7}));
    cv::dilate(hole, ring, cv::getStructuringElement(cv::MORPH_ELLIPSE, {41, 41}));
    cv::dilate(hole, near, cv::getStructuringElement(cv::MORPH_ELLIPSE, {7, 7}));
    ring &= ~near;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    cv::Laplacian(grey, detail, CV_32F);
    cv::Scalar mean, inSpread, ringSpread;
    cv::meanStdDev(detail, mean, inSpread, inner);
    cv::meanStdDev(detail, mean, ringSpread, ring);
    return inSpread[0] / ringSpread[0];
}

// An engine on a BGR photo, in BGRA frames or, where `rgb`, in the RGB frames the editor's window
// gives it.
boost::intrusive_ptr<IPictureCore> CoreOn(const cv::Mat& photo, bool rgb = false)
{
    cv::Mat pixels;
    cv::cvtColor(photo, pixels, rgb ? cv::COLOR_BGR2RGB : cv::COLOR_BGR2BGRA);
    IPictureCore::Initializer init;
    init.frame = Bench::FrameOf(pixels, rgb ? PIX_FMT_RGB24 : PIX_FMT_BGRA);
    return IPictureCore::Create(init);
}

struct Case
{
    cv::Mat photo;
    cv::Mat hole;
    cv::Rect area;
};

// The coffee photo at the size, a disc of the hole's share in the middle, and the search area
// the engine uses: the disc's box widened by the distance in tenths of its larger side.
Case MakeCase(double megapixels, double holeShare, int distance)
{
    Case c;
    const int width = int(std::lround(std::sqrt(megapixels * 1e6 * 1.5))), height = width * 2 / 3;
    cv::resize(cv::imread(SKIMAGE_DATA_DIR "/coffee.png"), c.photo, cv::Size(width, height), 0, 0, cv::INTER_CUBIC);
    const int radius = int(std::lround(std::sqrt(holeShare * width * height / M_PI)));
    c.hole = cv::Mat::zeros(height, width, CV_8U);
    cv::circle(c.hole, {width / 2, height / 2}, radius, cv::Scalar(255), cv::FILLED);
    const cv::Rect box = cv::boundingRect(c.hole);
    const int margin = std::max(11, int(std::ceil(std::max(box.width, box.height) * distance / 10.0)));
    c.area = cv::Rect(box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin) &
             cv::Rect(0, 0, width, height);
    return c;
}

void BM_ObjectRemoval(benchmark::State& state)
{
    Bench::StartEngine();
    const double megapixels = double(state.range(0));
    const double share = double(state.range(1)) / 1000.0;
    const int distance = int(state.range(2));
    const Case c = MakeCase(megapixels, share, distance);
    const boost::intrusive_ptr<IPictureCore> core = CoreOn(c.photo);
    // The hole as the brush selection of the object-removal tool: one disc.
    SettingsBrush brush;
    brush.SetSize(unsigned(cv::boundingRect(c.hole).width));
    brush.SetSmooth(0);
    brush.SetIndex(IPictureCoreBrush::INDEX_SELECT_BACKGROUND);
    core->SetBrushSettings(brush);
    core->SetPainter(SettingsPainterSelBrush::Create());
    core->BeginPaint(c.photo.cols / 2, c.photo.rows / 2);
    core->EndPaint(c.photo.cols / 2, c.photo.rows / 2, 0);
    const cv::Mat hole = Bench::MatOf(core->GetSelectionMask(-1)->GetConstPlane(0), 1) != 0;

    Proc::SettingsEffectInpaint inpaint;
    inpaint.SetLookupSize(distance);
    EffectsSettings removal(EffectSettingsImpl<Proc::SettingsEffectInpaint, InpaintSettings>::Create(inpaint));
    double ours = 0, xphoto = 0, telea = 0, ssimOurs = 0, ssimXphoto = 0, ssimTelea = 0;
    double grainOurs = 0, grainXphoto = 0, grainTelea = 0;
    for (auto _ : state) {
        const double t = Seconds([&] { core->ApplyEffectsSettings(removal, {}); });
        state.SetIterationTime(t);
        ours += t;
        cv::Mat filled;
        cv::cvtColor(Bench::MatOf(core->GetCurrentImage()->GetConstPlane(0), 4), filled, cv::COLOR_BGRA2BGR);
        ssimOurs = Ssim(filled, c.photo, hole);
        grainOurs = Grain(filled, hole);
        core->Undo();

        const cv::Mat part = c.photo(c.area).clone(), partHole = hole(c.area);
        cv::Mat known = partHole == 0, out;
        xphoto += Seconds([&] { cv::xphoto::inpaint(part, known, out, cv::xphoto::INPAINT_SHIFTMAP); });
        cv::Mat bare = c.photo.clone();
        out.copyTo(bare(c.area), partHole);
        ssimXphoto = Ssim(bare, c.photo, hole);
        grainXphoto = Grain(bare, hole);
        telea += Seconds([&] { cv::inpaint(part, partHole, out, 5, cv::INPAINT_TELEA); });
        out.copyTo(bare(c.area), partHole);
        ssimTelea = Ssim(bare, c.photo, hole);
        grainTelea = Grain(bare, hole);
    }
    state.counters["vs_xphoto"] = ours / xphoto;
    state.counters["xphoto_s"] = xphoto / double(state.iterations());
    state.counters["telea_s"] = telea / double(state.iterations());
    state.counters["ssim"] = ssimOurs;
    state.counters["ssim_xphoto"] = ssimXphoto;
    state.counters["ssim_telea"] = ssimTelea;
    state.counters["grain"] = grainOurs;
    state.counters["grain_xphoto"] = grainXphoto;
    state.counters["grain_telea"] = grainTelea;
}
BENCHMARK(BM_ObjectRemoval)
    ->ArgsProduct({{2, 12, 24}, {5, 50, 200}, {15, 50, 100}})
    ->ArgNames({"MP", "hole_permille", "distance"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// The object-removal wand as the panel sets it up by default: colour difference 90 (sensitivity
// 20), grown twice by 5 x 5.
boost::intrusive_ptr<SettingsPainterSelWand> PanelWand()
{
    auto wand = SettingsPainterSelWand::Create();
    wand->SetSensitivity(20);
    wand->SetMorphologySettings(Proc::SettingsEffectMorphology(Proc::SettingsEffectMorphology::Operation(2), 2,
                                                               Proc::SettingsEffectMorphology::Kernel(0), 2));
    return wand;
}

// The mission patch's purple on the astronaut photo scaled to `size`.
cv::Point PatchClick(cv::Size size)
{
    return {141 * size.width / 512, 389 * size.height / 512};
}

// The object-removal wand at the panel's default colour difference of 90 (sensitivity 20, grown
// twice by 5 x 5), clicking the astronaut's suit (click 0) or the mission patch's purple, whose
// rim the wand adds (click 1), at 24 MP, beside the OpenCV calls that do its
// two big steps at the same sizes: the graph segmentation of the same working copy (at most 768
// pixels a side, the photo's side over a whole step), and OpenCV's guided filter of the two
// outlines the wand fits (before and after the morphology) over the box it fits them in (the
// selection's, widened by the filter's reach of two working-copy pixels and one) on the full-size
// photo, whose cut the wand's own filter reproduces from coefficients worked out at a quarter of
// that size. Argument 0 clicks again and again on BGRA frames, whose colours the wand reads once
// a picture state; argument 1 makes each click the first on a new picture state in the RGB frames
// the window gives the engine, as after every edit there, with the frame's reordering to the
// wand's blue-first colours in its time, and the peer's conversion of the same frame in its own.
void BM_Wand24MP(benchmark::State& state)
{
    Bench::StartEngine();
    const bool rgb = state.range(0) == 1;
    cv::Mat photo;
    cv::resize(cv::imread(SKIMAGE_DATA_DIR "/astronaut.png"), photo, cv::Size(6000, 4000), 0, 0, cv::INTER_CUBIC);
    cv::Mat given;
    if (rgb)
        cv::cvtColor(photo, given, cv::COLOR_BGR2RGB);
    SettingsBrush brush;
    brush.SetSize(30);
    brush.SetSmooth(0);
    boost::intrusive_ptr<IPictureCore> core;
    const auto open = [&] {
        core = CoreOn(photo, rgb);
        core->SetBrushSettings(brush);
    };
    open();
    const auto wand = PanelWand();
    const cv::Point seed =
        state.range(1) == 0 ? cv::Point(60 * 6000 / 512, 330 * 4000 / 512) : PatchClick({6000, 4000});
    const int step = (std::max(photo.cols, photo.rows) + 767) / 768;
    const cv::Size working((photo.cols + step - 1) / step, (photo.rows + step - 1) / step);
    const int radius = 2 * step, reach = (radius + 1) * step;
    double ours = 0, bare = 0;
    int selected = 0;
    bool opened = true;
    for (auto _ : state) {
        if (rgb && !opened)
            open();
        opened = false;
        const double t = Seconds([&] {
            core->SetPainter(wand);
            core->BeginPaint(seed.x, seed.y);
            core->EndPaint(seed.x, seed.y, 0);
        });
        state.SetIterationTime(t);
        ours += t;
        const cv::Mat mask = Bench::MatOf(core->GetSelectionMask(-1)->GetConstPlane(0), 1).clone();
        selected = cv::countNonZero(mask);
        const cv::Rect found = cv::boundingRect(mask);
        const cv::Rect box =
            cv::Rect(found.x - reach, found.y - reach, found.width + 2 * reach, found.height + 2 * reach) &
            cv::Rect(0, 0, photo.cols, photo.rows);
        core->Undo();
        bare += Seconds([&] {
            cv::Mat colours = photo, work, labels, outlines, fitted;
            if (rgb)
                cv::cvtColor(given, colours, cv::COLOR_RGB2BGR);
            cv::resize(colours, work, working, 0, 0, cv::INTER_AREA);
            cv::ximgproc::segmentation::createGraphSegmentation(0.8, 500.0f, 20)->processImage(work, labels);
            cv::Mat(box.size(), CV_32FC2, cv::Scalar(1.0f, 1.0f)).copyTo(outlines);
            cv::ximgproc::guidedFilter(colours(box), outlines, fitted, radius, 26.0);
            benchmark::DoNotOptimize(fitted.data);
        });
    }
    state.counters["vs_opencv"] = ours / bare;
    state.counters["opencv_s"] = bare / double(state.iterations());
    state.counters["selected_px"] = selected;
}
BENCHMARK(BM_Wand24MP)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"rgb_first_click", "click"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// The crop the fill works in: the hole's box widened by one and a half times its width (the
// source distance of 15) and a few pixels.
cv::Rect CropOf(const cv::Mat& hole)
{
    const cv::Rect box = cv::boundingRect(hole);
    cv::Mat padded, distance;
    cv::copyMakeBorder(hole(box), padded, 1, 1, 1, 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    cv::distanceTransform(padded != 0, distance, cv::DIST_L2, 3);
    double radius = 0;
    cv::minMaxLoc(distance, nullptr, &radius);
    const int room = std::max(28, int(std::ceil(2.0 * radius * 1.5))) + 8;
    return cv::Rect(box.x - room, box.y - room, box.width + 2 * room, box.height + 2 * room) &
           cv::Rect(0, 0, hole.cols, hole.rows);
}

// Start Erasing on the astronaut photo at the size of `state`'s arguments once `mark` selected what
// to remove (given the engine and the photo's size), beside xphoto's shift-map and Telea doing the
// same work on the same frame and selection, in the crop of CropOf (see PeerFill).
void Erase(benchmark::State& state, const std::function<void(IPictureCore&, cv::Size)>& mark)
{
    Bench::StartEngine();
    const cv::Size size(int(state.range(0)), int(state.range(1)));
    const cv::Mat original = cv::imread(SKIMAGE_DATA_DIR "/astronaut.png");
    cv::Mat photo, bgra;
    cv::resize(original, photo, size, 0, 0, size.width > original.cols ? cv::INTER_CUBIC : cv::INTER_AREA);
    cv::cvtColor(photo, bgra, cv::COLOR_BGR2BGRA);
    const boost::intrusive_ptr<IPictureCore> core = CoreOn(photo);
    mark(*core, size);
    const cv::Mat hole = Bench::MatOf(core->GetSelectionMask(-1)->GetConstPlane(0), 1) != 0;

    Proc::SettingsEffectInpaint inpaint;
    inpaint.SetLookupSize(15.0);
    EffectsSettings removal(EffectSettingsImpl<Proc::SettingsEffectInpaint, InpaintSettings>::Create(inpaint));
    double ours = 0, shiftMap = 0, telea = 0;
    for (auto _ : state) {
        const double t = Seconds([&] { core->ApplyEffectsSettings(removal, {}); });
        state.SetIterationTime(t);
        ours += t;
        core->Undo();
        shiftMap += Seconds([&] {
            benchmark::DoNotOptimize(Bench::PeerFill(bgra, hole, CropOf(hole),
                                                     [](const cv::Mat& part, const cv::Mat& partHole, cv::Mat& out) {
                                                         cv::xphoto::inpaint(part, partHole == 0, out,
                                                                             cv::xphoto::INPAINT_SHIFTMAP);
                                                     })
                                         .data);
        });
        telea += Seconds([&] {
            benchmark::DoNotOptimize(Bench::PeerFill(bgra, hole, CropOf(hole),
                                                     [](const cv::Mat& part, const cv::Mat& partHole, cv::Mat& out) {
                                                         cv::inpaint(part, partHole, out, 3, cv::INPAINT_TELEA);
                                                     })
                                         .data);
        });
    }
    const double n = double(state.iterations());
    state.counters["vs_shiftmap"] = ours / shiftMap;
    state.counters["vs_telea"] = ours / telea;
    state.counters["shiftmap_s"] = shiftMap / n;
    state.counters["telea_s"] = telea / n;
    state.counters["hole_px"] = cv::countNonZero(hole);
    state.counters["crop_px"] = CropOf(hole).area();
}

// Brush strokes, each through `points` given on the 512 px photo, a point every few pixels, with a
// brush of `brush` image pixels there (scaled with the photo) or, when naught, of 24 screen pixels
// at the zoom that fits the photo into a 1200 x 800 canvas.
std::function<void(IPictureCore&, cv::Size)> Strokes(const std::vector<std::vector<cv::Point2d>>& strokes, double brush)
{
    return [strokes, brush](IPictureCore& core, cv::Size size) {
        const double zoom = std::min(1.0, std::min(1200.0 / size.width, 800.0 / size.height));
        const double sx = size.width / 512.0, sy = size.height / 512.0;
        SettingsBrush settings;
        settings.SetSize(unsigned(std::lround(brush > 0 ? brush * sx : 24.0 / zoom)));
        settings.SetSmooth(0);
        settings.SetIndex(IPictureCoreBrush::INDEX_SELECT_BACKGROUND);
        core.SetBrushSettings(settings);
        core.SetPainter(SettingsPainterSelBrush::Create());
        for (const auto& points : strokes) {
            const auto at = [&](const cv::Point2d& p) {
                return cv::Point(int(p.x * sx), int(p.y * sy));
            };
            core.BeginPaint(at(points.front()).x, at(points.front()).y);
            for (std::size_t i = 1; i + 1 < points.size(); ++i)
                core.Paint(at(points[i]).x, at(points[i]).y);
            core.EndPaint(at(points.back()).x, at(points.back()).y, 0);
        }
    };
}

// An erase row at the photo's size and a camera's.
void AtBothSizes(benchmark::internal::Benchmark* row)
{
    row->Args({512, 512})
        ->Args({6000, 4000})
        ->ArgNames({"width", "height"})
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
}

// Across the mission patch, left to right, as a hand draws it: 40 steps, about 120 screen pixels.
void BM_EraseStroke(benchmark::State& state)
{
    std::vector<cv::Point2d> stroke;
    for (int i = 0; i <= 40; ++i)
        stroke.push_back(cv::Point2d(150, 370) + cv::Point2d(60, 25) * (i / 40.0));
    Erase(state, Strokes({stroke}, 0));
}
BENCHMARK(BM_EraseStroke)->Apply(AtBothSizes)->Iterations(3);

// The model shuttle beside the astronaut brushed over top to bottom in four strokes of a 40 px
// brush (on the 512 px photo), its tank, wings and stand: about a tenth of the photo.
void BM_EraseShuttle(benchmark::State& state)
{
    std::vector<std::vector<cv::Point2d>> strokes;
    for (const double x : {375.0, 405.0, 435.0, 455.0}) {
        std::vector<cv::Point2d> stroke;
        for (int i = 0; i <= 40; ++i)
            stroke.push_back({x, 5.0 + 275.0 * i / 40.0});
        strokes.push_back(stroke);
    }
    Erase(state, Strokes(strokes, 40));
}
BENCHMARK(BM_EraseShuttle)->Apply(AtBothSizes)->Iterations(1);

// The mission patch as the wand takes it with its rim, round and so healed as a spot: about 430,000
// pixels on 24 MP.
void BM_ErasePatch(benchmark::State& state)
{
    Erase(state, [](IPictureCore& core, cv::Size size) {
        SettingsBrush brush;
        brush.SetSize(30);
        brush.SetSmooth(0);
        core.SetBrushSettings(brush);
        core.SetPainter(PanelWand());
        const cv::Point seed = PatchClick(size);
        core.BeginPaint(seed.x, seed.y);
        core.EndPaint(seed.x, seed.y, 0);
    });
}
BENCHMARK(BM_ErasePatch)->Apply(AtBothSizes)->Iterations(1);

} // namespace
