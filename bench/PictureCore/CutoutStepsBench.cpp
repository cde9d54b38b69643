// The steps of background removal through the engine on the astronaut photo scaled to 24 MP, each
// as the window runs it, with the frame the canvas then shows: the selection recomputed after the
// last stroke, "Adjust edges" (matting in a band around the selection's edge), "Remove background"
// over a transparent background and Apply. Each runs beside the same work done with OpenCV on the
// same frame and selection, in the same iteration, its output checked against the engine's once
// before the runs; "vs_opencv" is the ratio of the two times.
// "Adjust edges" is beside the OpenCV calls and the matting solver called directly: the selection
// from the marks (cv::LUT), reduced to the matting size (cv::resize, cv::threshold), its band
// (cv::erode, cv::dilate), the photo reduced (cv::resize), the solver over the band's regions, and
// the band scaled back (cv::resize, copyTo); "differs" is the share of the band's pixels whose
// alpha differs by more than 32 (the solver is randomised).

#include <PictureCore/BackgroundSettings.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/MaskInfo.h>
#include <PictureCore/SettingsCore.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>
#include <PictureCore/ShapeInfo.h>

#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <ModuleLoader/ModuleLoader.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ServiceHub/ServiceHub.h>

#include "BenchFrames.h"
#include "EngineBenchStart.h"

#include <BenchApplication.h>
#include <BenchImages.h>

#include <GlobalMatting.h>
#include <TrimapPartition.h>

#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

constexpr int kWidth = 6000, kHeight = 4000; // 24 megapixels
using Points = std::vector<cv::Point>;
using Brush = IPictureCoreBrush;

// Strokes drawn on the 512 x 512 photo, scaled to the large one.
Points Scaled(const Points& points)
{
    Points out;
    for (const cv::Point& p : points)
        out.emplace_back(int(std::lround(p.x * kWidth / 512.0)), int(std::lround(p.y * kHeight / 512.0)));
    return out;
}

// Over the face, the suit and the arm.
const Points FOREGROUND = {{230, 120}, {260, 200}, {240, 300}, {200, 400}, {300, 420}, {380, 480}};
// Over the flag, the wall and the space behind.
const Points BACKGROUND = {{20, 20}, {120, 30}, {150, 100}, {60, 200}, {30, 350}, {480, 20}, {500, 150}};
// A last touch on the shoulder.
const Points LAST = {{330, 330}, {400, 380}};

struct Environment
{
    Environment()
    {
        Bench::StartEngine({"EngineEffects", "FilterPack"});
        cv::Mat large;
        cv::resize(cv::imread(SKIMAGE_DATA_DIR "/astronaut.png"), large, cv::Size(kWidth, kHeight), 0, 0,
                   cv::INTER_CUBIC);
        cv::cvtColor(large, pixels, cv::COLOR_BGR2BGRA);
        frame = Bench::FrameOf(pixels, PIX_FMT_BGRA);
    }

    cv::Mat pixels;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
};

Environment& Env()
{
    static Environment environment;
    return environment;
}

template <class Painter>
boost::intrusive_ptr<ISettingsPainter> Make()
{
    auto painter = Painter::Create();
    painter->SetToolId(IToolsId::BACKGROUND_REMOVE);
    return painter;
}

void Stroke(IPictureCore& core, const boost::intrusive_ptr<ISettingsPainter>& painter, const Points& points)
{
    core.SetPainter(painter);
    core.BeginPaint(points.front().x, points.front().y);
    for (const cv::Point& point : points)
        core.Paint(point.x, point.y);
    core.EndPaint(points.back().x, points.back().y, 0);
}

constexpr int kBrush = 120;

boost::intrusive_ptr<IPictureCore> Marked()
{
    IPictureCore::Initializer init;
    init.frame = Env().frame;
    auto core = IPictureCore::Create(init);
    SettingsBrush brush;
    brush.SetSize(kBrush);
    core->SetBrushSettings(brush);
    Stroke(*core, Make<SettingsPainterSelBrushForegroundRemoveBackground>(), Scaled(FOREGROUND));
    Stroke(*core, Make<SettingsPainterSelBrushBackgroundRemoveBackground>(), Scaled(BACKGROUND));
    return core;
}

void SetUpEdges(IPictureCore& core)
{
    core.SetPainter(Make<SettingsPainterSelBrushRefineRemoveBackground>());
    core.BeginPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS);
    core.EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 1);
}

void ReplaceBackground(IPictureCore& core)
{
    const MaskInfo& info = core.GetMaskInfo(-1);
    Proc::SettingsEffectRemoveBackground effect;
    effect.SetPositionX((info.crop.left + info.crop.right) * 0.5 / kWidth);
    effect.SetPositionY((info.crop.top + info.crop.bottom) * 0.5 / kHeight);
    SettingsCore settings;
    settings.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND);
    settings.Effects().push_back(IEffectSettings::CreateEffectSettings(effect));
    boost::intrusive_ptr<BackgroundSettings> background(new BackgroundSettings);
    background->SetColor(Color(255, 255, 255, 0));
    settings.SetBackgroundSettings(background);
    core.ApplyEngineSettings(settings, {});
}

// The frame the canvas shows, as the window asks for it after each step.
void Shown(IPictureCore& core)
{
    benchmark::DoNotOptimize(core.GetCurrentImage({0, FrameRequest::FLAG_WITH_MASK}).get());
}

// The same stroke's marks with OpenCV: the marks below copied into a kept matrix (the engine's
// frames come from its pool), the stroke drawn as a line of the brush's width with round ends.
void PeerMarks(const cv::Mat& below, const Points& points, cv::Mat& marks)
{
    below.copyTo(marks);
    for (std::size_t i = 1; i < points.size(); ++i)
        cv::line(marks, points[i - 1], points[i], cv::Scalar(Brush::INDEX_SELECT_FOREGROUND), kBrush);
}

// The selection the marks give, found with OpenCV as the engine finds it: on the photo reduced to
// 1024 pixels a side, a colour model learnt from the marks and a graph cut (cv::grabCut, one
// round; the marks sure, the area found before likely foreground, the rest likely background),
// scaled back. The selection is 255 inside.
cv::Mat PeerSelection(const cv::Mat& marks, const cv::Mat& bgra)
{
    const double scale = 1024.0 / std::max(marks.cols, marks.rows);
    const cv::Size small(int(std::lround(marks.cols * scale)), int(std::lround(marks.rows * scale)));
    cv::Mat reduced, colours, smallMarks;
    cv::resize(bgra, reduced, small, 0, 0, cv::INTER_AREA);
    cv::cvtColor(reduced, colours, cv::COLOR_BGRA2BGR);
    cv::resize(marks, smallMarks, small, 0, 0, cv::INTER_NEAREST);
    cv::Mat table(1, 256, CV_8U, cv::Scalar(cv::GC_PR_BGD));
    table.at<std::uint8_t>(Brush::INDEX_SELECT_FOREGROUND) = cv::GC_FGD;
    table.at<std::uint8_t>(Brush::INDEX_SELECT_BACKGROUND) = cv::GC_BGD;
    table.at<std::uint8_t>(Brush::INDEX_SELECT_FOUND) = cv::GC_PR_FGD;
    cv::Mat mask, background, foreground;
    cv::LUT(smallMarks, table, mask);
    cv::grabCut(colours, mask, cv::Rect(), background, foreground, 1, cv::GC_INIT_WITH_MASK);
    cv::Mat selection;
    cv::resize((mask == cv::GC_FGD) | (mask == cv::GC_PR_FGD), selection, marks.size(), 0, 0, cv::INTER_NEAREST);
    return selection;
}

// The photo's pixels cut out through the selection.
cv::Mat PeerCut(const cv::Mat& bgra, const cv::Mat& selection)
{
    cv::Mat cut(bgra.size(), bgra.type(), cv::Scalar::all(0));
    bgra.copyTo(cut, selection);
    return cut;
}

// The frame the canvas shows in the marking stage, with OpenCV, into kept matrices: the photo with
// each kind of mark tinted halfway to its colour, rounded up (a table per channel, cv::LUT),
// copied in through it.
struct PeerShown
{
    cv::Mat shown, tinted, where;
};

void PeerShownMarks(const cv::Mat& bgra, const cv::Mat& marks, PeerShown& out)
{
    bgra.copyTo(out.shown);
    const std::pair<int, Color> kinds[] = {
        {Brush::INDEX_SELECT_FOREGROUND, SettingsPainterSelBrushForegroundRemoveBackground::MARK_COLOUR},
        {Brush::INDEX_SELECT_BACKGROUND, SettingsPainterSelBrushBackgroundRemoveBackground::MARK_COLOUR}};
    for (const auto& [index, colour] : kinds) {
        cv::Mat table(1, 256, CV_8UC4);
        for (int v = 0; v < 256; ++v)
            table.at<cv::Vec4b>(v) =
                cv::Vec4b(std::uint8_t((v + colour.b + 1) / 2), std::uint8_t((v + colour.g + 1) / 2),
                          std::uint8_t((v + colour.r + 1) / 2), std::uint8_t(v));
        cv::LUT(bgra, table, out.tinted);
        cv::compare(marks, index, out.where, cv::CMP_EQ);
        out.tinted.copyTo(out.shown, out.where);
    }
}

// The share of the pixels of two pictures of one size and type where a channel differs by more
// than `level`.
double PixelsApart(const cv::Mat& a, const cv::Mat& b, int level)
{
    cv::Mat apart;
    cv::absdiff(a, b, apart);
    cv::Mat widest = apart.reshape(1, int(apart.total()));
    cv::reduce(widest, widest, 1, cv::REDUCE_MAX);
    return double(cv::countNonZero(widest > level)) / double(a.total());
}

// The share of the photo where two selections differ.
double SelectionDiffers(const cv::Mat& marks, const cv::Mat& peerSelection)
{
    const cv::Mat selected = (marks == Brush::INDEX_SELECT_FOREGROUND) | (marks == Brush::INDEX_SELECT_FOUND);
    return double(cv::countNonZero(selected != peerSelection)) / double(selected.total());
}

// The graph cuts differ (the engine weighs its neighbours by the marks' colours): at most this
// share of the photo may be selected by one and not the other.
constexpr double kSelectionTolerance = 0.2;
// The marks are drawn by each along the same points, and their rims differ by a pixel or so.
constexpr double kShownTolerance = 0.01;

// The last stroke's selection, recomputed as the stroke ends, and the frame the canvas then shows.
// The peer makes the same marks, selection and shown frame with OpenCV (PeerMarks, PeerSelection,
// PeerShownMarks) in the same iteration; "vs_opencv" is the ratio of the two times, "opencv_s" the
// peer's time, "differs" the share of the photo whose selection differs.
void BM_SelectionAfterLastStroke(benchmark::State& state)
{
    const auto core = Marked();
    const cv::Mat below = Bench::MatOf(core->GetCurrentImage({-1})->GetConstPlane(0), 1).clone();
    const Points last = Scaled(LAST);
    const cv::Mat& pixels = Env().pixels;
    cv::Mat peerMarks, peerSelection;
    PeerShown peerShown;
    const auto peer = [&] {
        PeerMarks(below, last, peerMarks);
        peerSelection = PeerSelection(peerMarks, pixels);
        PeerShownMarks(pixels, peerMarks, peerShown);
    };
    // Once before the runs: the peer's selection and shown frame are the engine's, within the tolerances.
    Stroke(*core, Make<SettingsPainterSelBrushForegroundRemoveBackground>(), last);
    const cv::Mat marks = Bench::MatOf(core->GetCurrentImage({-1})->GetConstPlane(0), 1).clone();
    const cv::Mat shown =
        Bench::MatOf(core->GetCurrentImage({0, FrameRequest::FLAG_WITH_MASK})->GetConstPlane(0), 4).clone();
    core->Undo();
    peer();
    const double differs = SelectionDiffers(marks, peerSelection);
    const double shownDiffers = PixelsApart(shown, peerShown.shown, 0);
    if (differs > kSelectionTolerance || shownDiffers > kShownTolerance) {
        state.SkipWithError(("the peer's selection or shown frame is not the engine's: " + std::to_string(differs) +
                             ", " + std::to_string(shownDiffers))
                                .c_str());
        return;
    }
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        const double t = Bench::Seconds([&] {
            Stroke(*core, Make<SettingsPainterSelBrushForegroundRemoveBackground>(), last);
            Shown(*core);
        });
        state.SetIterationTime(t);
        ours += t;
        core->Undo();
        theirs += Bench::Seconds(peer);
    }
    state.counters["vs_opencv"] = ours / theirs;
    state.counters["opencv_s"] = theirs / double(state.iterations());
    state.counters["differs"] = differs;
    state.counters["shown_differs"] = shownDiffers;
}
BENCHMARK(BM_SelectionAfterLastStroke)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A marking stroke ended as the brush tools end it, until its selection, found beside the window,
// is there and the canvas's frame shows it: the marks go into the entry at once, the window then
// waits for nothing ("window_share_ms" is its share), and the cut-out of the selection is the
// first thing that waits for the selection to land. The peer makes the same marks, selection,
// cut-out and shown frame with OpenCV (PeerMarks, PeerSelection, PeerCut, PeerShownMarks) in the
// same iteration; "vs_opencv" is the ratio of the two
// times, "differs" the share of the photo whose selection differs.
void BM_MarkingStrokeEnd(benchmark::State& state)
{
    const auto core = Marked();
    const cv::Mat below = Bench::MatOf(core->GetCurrentImage({-1})->GetConstPlane(0), 1).clone();
    const Points last = Scaled(LAST);
    const auto painter = Make<SettingsPainterSelBrushForegroundRemoveBackground>();
    double ours = 0, theirs = 0, window = 0, differs = 0;
    cv::Mat peerMarks, peerCut;
    PeerShown peerShown;
    for (auto _ : state) {
        double share = 0;
        const double t = Bench::Seconds([&] {
            share = Bench::Seconds([&] {
                core->SetPainter(painter);
                core->BeginPaint(last.front().x, last.front().y);
                for (const cv::Point& point : last)
                    core->Paint(point.x, point.y);
                core->EndPaint(last.back().x, last.back().y, IPictureCoreDrawerPainter::END_PAINT_SELECTION_BESIDE);
            });
            benchmark::DoNotOptimize(core->GetCutoutFrame({}).get());
            Shown(*core);
        });
        state.SetIterationTime(t);
        ours += t;
        window += share;
        cv::Mat peerSelection;
        theirs += Bench::Seconds([&] {
            PeerMarks(below, last, peerMarks);
            peerSelection = PeerSelection(peerMarks, Env().pixels);
            peerCut = PeerCut(Env().pixels, peerSelection);
            PeerShownMarks(Env().pixels, peerMarks, peerShown);
        });
        differs = SelectionDiffers(Bench::MatOf(core->GetCurrentImage({-1})->GetConstPlane(0), 1), peerSelection);
        core->Undo();
    }
    state.counters["vs_opencv"] = ours / theirs;
    state.counters["window_share_ms"] = 1000.0 * window / double(state.iterations());
    state.counters["differs"] = differs;
}
BENCHMARK(BM_MarkingStrokeEnd)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

Proc::ByteView ViewOf(const cv::Mat& m)
{
    return {m.data, std::ptrdiff_t(m.step), std::uint32_t(m.cols), std::uint32_t(m.rows), std::uint32_t(m.elemSize())};
}

// The edge of the marked selection matted as the engine does it, with OpenCV and the solver.
cv::Mat PeerAdjustEdges(const cv::Mat& marks, const cv::Mat& bgra)
{
    cv::Mat table(1, 256, CV_8U, cv::Scalar(0));
    table.at<std::uint8_t>(Brush::INDEX_SELECT_FOREGROUND) = 255;
    table.at<std::uint8_t>(Brush::INDEX_SELECT_FOUND) = 255;
    cv::Mat hard;
    cv::LUT(marks, table, hard);
    const double scale = 1920.0 / std::max(hard.cols, hard.rows);
    const cv::Size small(int(std::lround(hard.cols * scale)), int(std::lround(hard.rows * scale)));
    cv::Mat reduced;
    cv::resize(hard, reduced, small, 0, 0, cv::INTER_AREA);
    cv::threshold(reduced, reduced, 127, 255, cv::THRESH_BINARY);
    const int radius = std::max(6, std::max(small.width, small.height) / 120);
    const cv::Mat disc = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * radius + 1, 2 * radius + 1));
    cv::Mat inner, outer;
    cv::erode(reduced, inner, disc, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    cv::dilate(reduced, outer, disc, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    cv::Mat trimap(small, CV_8U, cv::Scalar(0));
    trimap.setTo(128, outer);
    trimap.setTo(255, inner);
    cv::Mat image;
    cv::resize(bgra, image, small, 0, 0, cv::INTER_AREA);
    cv::Mat matted = reduced.clone();
    const Proc::ByteView t = ViewOf(trimap), colour = ViewOf(image);
    for (const CropInfo& r : Proc::Cutout::PartitionRegions(t)) {
        const std::uint32_t w = r.right - r.left, h = r.bottom - r.top;
        std::vector<std::uint8_t> alpha;
        if (!Proc::Cutout::GlobalMatting(
                t.Region(r.left, r.top, w, h), colour.Region(r.left, r.top, w, h), [] { return true; }, alpha))
            return hard;
        for (std::uint32_t y = 0; y < h; ++y)
            for (std::uint32_t x = 0; x < w; ++x)
                if (trimap.at<std::uint8_t>(int(r.top + y), int(r.left + x)) == 128)
                    matted.at<std::uint8_t>(int(r.top + y), int(r.left + x)) = alpha[x + std::size_t(y) * w];
    }
    cv::Mat band, up;
    cv::resize(trimap == 128, band, hard.size(), 0, 0, cv::INTER_LINEAR);
    cv::resize(matted, up, hard.size(), 0, 0, cv::INTER_LINEAR);
    up.copyTo(hard, band);
    return hard;
}

void BM_AdjustEdges(benchmark::State& state)
{
    const auto core = Marked();
    const cv::Mat marks = Bench::MatOf(core->GetCurrentImage({-1, 0})->GetConstPlane(0), 1).clone();
    double ours = 0, theirs = 0, differs = 0;
    cv::Mat peer;
    for (auto _ : state) {
        const double t = Bench::Seconds([&] {
            SetUpEdges(*core);
            Shown(*core);
        });
        state.SetIterationTime(t);
        ours += t;
        const cv::Mat engine = Bench::MatOf(core->GetCurrentImage({-1, 0})->GetConstPlane(0), 1).clone();
        core->Undo();
        cv::Mat peer;
        theirs += Bench::Seconds([&] { peer = PeerAdjustEdges(marks, Env().pixels); });
        const cv::Mat band = ((engine != 0) & (engine != 255)) | ((peer != 0) & (peer != 255));
        cv::Mat apart;
        cv::absdiff(engine, peer, apart);
        differs = double(cv::countNonZero((apart > 32) & band)) / std::max(1, cv::countNonZero(band));
    }
    state.counters["vs_opencv"] = ours / theirs;
    state.counters["differs"] = differs;
    SetUpEdges(*core);
    const auto shown = core->GetCurrentImage({0, FrameRequest::FLAG_WITH_MASK});
    const auto plain = core->GetCurrentImage({0, 0});
    const auto mask = core->GetCurrentImage({-1, 0});
    std::size_t differ = 0, zero = 0;
    for (int y = 0; y < kHeight; y += 4)
        for (int x = 0; x < kWidth; x += 4) {
            differ += std::memcmp(shown->GetConstPlane(0).GetOffsetPtr(std::size_t(x) * 4, std::size_t(y)),
                                  plain->GetConstPlane(0).GetOffsetPtr(std::size_t(x) * 4, std::size_t(y)), 3) != 0;
            zero += *mask->GetConstPlane(0).GetOffsetPtr(std::size_t(x), std::size_t(y)) == 0;
        }
    state.counters["shaded"] = double(differ);
    state.counters["unselected"] = double(zero);
    state.counters["state"] = core->GetMaskInfo(-1).state;
}
BENCHMARK(BM_AdjustEdges)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The cut-out over a new background as the engine makes it, with OpenCV, into kept matrices (the
// engine's frames come from its pool): the background filled with its colour, and the photo's
// pixels in the selection's box (cv::boundingRect) with the selection as their alpha where it is
// less (cv::split, cv::min, cv::merge).
struct PeerCutout
{
    cv::Mat back, fore;
    cv::Rect box;
    std::vector<cv::Mat> channels;
};

void PeerRemoveBackground(const cv::Mat& bgra, const cv::Mat& alpha, const cv::Scalar& colour, PeerCutout& out)
{
    out.back.create(bgra.size(), CV_8UC4);
    out.back.setTo(colour);
    out.box = cv::boundingRect(alpha);
    cv::split(bgra(out.box), out.channels);
    cv::min(out.channels[3], alpha(out.box), out.channels[3]);
    cv::merge(out.channels, out.fore);
}

// The cut-out flattened onto its background, with OpenCV, into kept matrices: the background
// copied and, in the cut-out's box, the cut-out put over it with straight alpha in 8 and 16 bits:
// behind = ab (255 - af) / 255, a = af + behind, each colour (f af + b behind) / a, nought where
// a is (cv::multiply, cv::add, cv::divide, cv::merge).
struct PeerFlat
{
    cv::Mat flat, clear, behind, alpha, wide, front, rear;
    std::vector<cv::Mat> f, b, out{4};
};

void PeerFlatten(const PeerCutout& cutout, PeerFlat& p)
{
    cutout.back.copyTo(p.flat);
    cv::Mat box = p.flat(cutout.box);
    cv::split(cutout.fore, p.f);
    cv::split(box, p.b);
    cv::subtract(cv::Scalar(255), p.f[3], p.clear);
    cv::multiply(p.b[3], p.clear, p.behind, 1.0 / 255.0);
    cv::add(p.f[3], p.behind, p.alpha);
    p.alpha.convertTo(p.wide, CV_16U);
    // Each sum is at most 255 a: 16 bits hold it.
    for (std::size_t c = 0; c < 3; ++c) {
        cv::multiply(p.f[c], p.f[3], p.front, 1.0, CV_16U);
        cv::multiply(p.b[c], p.behind, p.rear, 1.0, CV_16U);
        cv::add(p.front, p.rear, p.front);
        // Integer division by nought gives nought.
        cv::divide(p.front, p.wide, p.out[c], 1.0, CV_8U);
    }
    p.out[3] = p.alpha;
    cv::merge(p.out, box);
}

// The background "Remove background" puts behind the cut-out.
const cv::Scalar kClear(255, 255, 255, 0);

// "Remove background" over a transparent background, until the canvas's frame shows it. The peer
// makes the same background and cut-out with OpenCV (PeerRemoveBackground) from the same photo and
// selection in the same iteration; "vs_opencv" is the ratio of the two times, "opencv_s" the peer's.
void BM_RemoveBackground(benchmark::State& state)
{
    const auto core = Marked();
    SetUpEdges(*core);
    const cv::Mat alpha = Bench::MatOf(core->GetCurrentImage({-1, 0})->GetConstPlane(0), 1).clone();
    const cv::Mat& pixels = Env().pixels;
    // Once before the runs: the peer's cut-out is the engine's, pixel for pixel.
    ReplaceBackground(*core);
    const std::vector<ShapeInfo> foreground = core->GetShapes(SHAPE_TYPE_FOREGROUND);
    const cv::Mat engine =
        foreground.empty()
            ? cv::Mat()
            : Bench::MatOf(core->GetShapeFrame(foreground.front()->GetId(), 0)->GetConstPlane(0), 4).clone();
    core->Undo();
    PeerCutout peer;
    PeerRemoveBackground(pixels, alpha, kClear, peer);
    if (engine.size() != peer.fore.size() || PixelsApart(engine, peer.fore, 0) > 0) {
        state.SkipWithError("the peer's cut-out is not the engine's");
        return;
    }
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        const double t = Bench::Seconds([&] {
            ReplaceBackground(*core);
            Shown(*core);
        });
        state.SetIterationTime(t);
        ours += t;
        core->Undo();
        theirs += Bench::Seconds([&] {
            PeerRemoveBackground(pixels, alpha, kClear, peer);
            benchmark::DoNotOptimize(peer.fore.data);
        });
    }
    state.counters["vs_opencv"] = ours / theirs;
    state.counters["opencv_s"] = theirs / double(state.iterations());
}
BENCHMARK(BM_RemoveBackground)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Apply: the cut-out flattened onto its transparent background, until the canvas's frame shows it.
// The peer flattens the same cut-out onto the same background with OpenCV (PeerFlatten) in the
// same iteration; "vs_opencv" is the ratio of the two times, "opencv_s" the peer's.
void BM_Apply(benchmark::State& state)
{
    const auto core = Marked();
    SetUpEdges(*core);
    PeerCutout cutout;
    PeerRemoveBackground(Env().pixels, Bench::MatOf(core->GetCurrentImage({-1, 0})->GetConstPlane(0), 1), kClear,
                         cutout);
    ReplaceBackground(*core);
    // Once before the runs: the peer's flat frame is the engine's, within a level of rounding.
    core->CommitBackground();
    const cv::Mat engine = Bench::MatOf(core->GetCurrentImage({0, 0})->GetConstPlane(0), 4).clone();
    core->Undo();
    PeerFlat peer;
    PeerFlatten(cutout, peer);
    const double apart = PixelsApart(engine, peer.flat, 1);
    if (apart > 0) {
        state.SkipWithError(("the peer's flat frame is not the engine's: " + std::to_string(apart)).c_str());
        return;
    }
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        const double t = Bench::Seconds([&] {
            core->CommitBackground();
            Shown(*core);
        });
        state.SetIterationTime(t);
        ours += t;
        core->Undo();
        theirs += Bench::Seconds([&] {
            PeerFlatten(cutout, peer);
            benchmark::DoNotOptimize(peer.flat.data);
        });
    }
    state.counters["vs_opencv"] = ours / theirs;
    state.counters["opencv_s"] = theirs / double(state.iterations());
}
BENCHMARK(BM_Apply)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
