// The face retouches on a 12-megapixel portrait (the astronaut scaled to 3000 x 3000 on a
// 4000 x 3000 frame; for the detection also a 24-megapixel one, scaled to 6000 x 6000 and cut to
// its upper 6000 x 4000). A slider step of eye widening and of face shape through the engine's face
// painter (an UpdateSettings of the open run: what the step before wrote put back from the
// source, the face's warp run in the run's own frame) beside one cv::remap of the boxes the warp
// reaches (within 1.5x wanted), and beside a bare copy of the frame, which a step must not
// need. And the first face detection as the
// retouch tool runs it (ProcessFrame of the detection package, model already loaded; under a
// second wanted) beside OpenCV's Haar cascade detectMultiScale on the same photo, at both sizes, and at
// 24 MP on the astronaut resized to 6000 x 4000 regardless of its proportions (its face 1.5 times as
// wide, found only on a copy squeezed back) and on the coffee photo, which shows no face (every search
// runs). And the automatic glare removal of the 24 MP face, beside OpenCV's GrabCut round the same
// face with as many refinements, the segmentation that is most of the effect's work. The ratios
// are printed after the runs.

#include <PictureCore/IPictureCore.h>
#include <PictureCore/SettingsCore.h>
#include <PictureCore/SettingsPainterFace.h>
#include <PictureCore/ShapeInfo.h>

#include <ConfIface/ImplNames.h>
#include <ConfIface/PixFmt.h>
#include <EffectParams/SettingsEffectAutoGlareRemove.h>
#include <EffectParams/SettingsEffectEyeExtending.h>
#include <EffectParams/SettingsEffectFaceDetection.h>
#include <EffectParams/SettingsEffectFaceThinning.h>
#include <ModuleLoader/ModuleLoader.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ProcIface/IOneInputEffectVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <BenchImages.h>
#include <RunTimesReporter.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <cstdio>
#include <stdexcept>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

constexpr int kWidth = 4000, kHeight = 3000; // 12 megapixels

using FramePtr = boost::intrusive_ptr<Proc::IDataVideo>;

// The portrait and the face the engine finds on it, made once.
struct Portrait
{
    cv::Mat bgr;
    FramePtr frame;
    Proc::Face face;
};

FramePtr FrameOf(const cv::Mat& bgr)
{
    FramePtr frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(
        PIX_FMT_BGRA, Conf::FrameInfo(std::uint32_t(bgr.cols), std::uint32_t(bgr.rows)));
    const Proc::PlaneWritable plane = frame->GetPlane(0);
    cv::Mat pixels = Bench::MatOf(plane, 4);
    cv::cvtColor(bgr, pixels, cv::COLOR_BGR2BGRA);
    return frame;
}

SettingsCore DetectionPackage()
{
    SettingsCore package;
    package.Effects().push_back(IEffectSettings::CreateEffectSettings(
        Proc::SettingsEffectFaceDetection(DLIB_MODEL_DIR "/shape_predictor_68_face_landmarks.dat")));
    return package;
}

std::vector<Proc::Face> Detect(const IPictureCoreDrawer& drawer, const FramePtr& frame)
{
    SettingsCore package = DetectionPackage();
    std::vector<FramePtr> frames{frame};
    std::vector<ShapeInfo> shapes;
    drawer.ProcessFrame(shapes, frames, package, 0);
    return dynamic_cast<const Proc::SettingsEffectFaceDetection&>(package.Effects().front()->GetSettings()).GetFaces();
}

// The face effects come from the main effect library, beside the platform's.
void StartEngine()
{
    static int argc = 1;
    static char name[] = "PictureCoreRetouchFaceBench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    Core::ModuleLoader::Instance().SetModulesFolder(MODULES_DIR);
    if (!Core::ServiceHub::Instance().IsInitialized())
        Core::ServiceHub::Instance().Initialize({"EngineEffects", "FilterPack"});
}

cv::Mat DataPhoto(const std::string& name)
{
    const cv::Mat photo = cv::imread(SKIMAGE_DATA_DIR "/" + name, cv::IMREAD_COLOR);
    if (photo.empty())
        throw std::runtime_error("The photo " + name + " is missing");
    return photo;
}

// The photo `bgr` with the faces the engine finds on it, which must be `faces` in number.
Portrait WithFaces(cv::Mat bgr, std::size_t faces)
{
    StartEngine();
    Portrait made;
    made.bgr = std::move(bgr);
    made.frame = FrameOf(made.bgr);
    IPictureCore::Initializer init;
    init.frame = made.frame;
    const auto core = IPictureCore::Create(init);
    const std::vector<Proc::Face> found = Detect(*core, made.frame);
    if (found.size() != faces)
        throw std::runtime_error("The photo should show " + std::to_string(faces) + " faces, not " +
                                 std::to_string(found.size()));
    if (!found.empty())
        made.face = found.front();
    return made;
}

// The astronaut as a width x height photo: scaled to height x height in the middle of the frame
// (its sides mirrored), or with `fill` scaled to the frame's width and cut to its upper part.
Portrait MakePortrait(int width, int height, bool fill)
{
    cv::Mat scaled, bgr;
    const int side = fill ? width : height;
    cv::resize(DataPhoto("astronaut.png"), scaled, cv::Size(side, side), 0, 0, cv::INTER_CUBIC);
    if (fill)
        bgr = scaled(cv::Rect(0, 0, width, height)).clone();
    else
        cv::copyMakeBorder(scaled, bgr, 0, 0, (width - height) / 2, (width - height) / 2, cv::BORDER_REFLECT);
    return WithFaces(std::move(bgr), 1);
}

// A data photo resized to 6000 x 4000 whatever its proportions, as ImageMagick's -resize 6000x4000!
// does, showing `faces` faces.
Portrait Resized24MP(const std::string& name, std::size_t faces)
{
    cv::Mat bgr;
    cv::resize(DataPhoto(name), bgr, cv::Size(6000, 4000), 0, 0, cv::INTER_CUBIC);
    return WithFaces(std::move(bgr), faces);
}

const Portrait& ThePortrait()
{
    static const Portrait portrait = MakePortrait(kWidth, kHeight, false);
    return portrait;
}

// A camera's 24 megapixels, 3:2, with a face 1,000 pixels across.
const Portrait& TheLargePortrait()
{
    static const Portrait portrait = MakePortrait(6000, 4000, true);
    return portrait;
}

// The astronaut's face 1.5 times as wide as it was.
const Portrait& TheStretchedPortrait()
{
    static const Portrait portrait = Resized24MP("astronaut.png", 1);
    return portrait;
}

const Portrait& TheFacelessPhoto()
{
    static const Portrait photo = Resized24MP("coffee.png", 0);
    return photo;
}

// The boxes the warps reach: around each eye three times its half width (the widening fades
// out there), half that across; around the face its outline's box widened by the band.
std::vector<cv::Rect> EyeBoxes(const Proc::Face& face)
{
    std::vector<cv::Rect> boxes;
    for (const Proc::Face::Eye* eye : {&face.GetEyes().GetLeft(), &face.GetEyes().GetRight()}) {
        const auto& p = eye->GetContour().GetContour();
        const cv::Point2f centre((p[0].x + p[3].x) * 0.5f, (p[0].y + p[3].y) * 0.5f);
        const float a = std::hypot(float(p[3].x) - centre.x, float(p[3].y) - centre.y);
        boxes.emplace_back(cv::Point(int(centre.x - 3 * a), int(centre.y - 1.5f * a)),
                           cv::Point(int(centre.x + 3 * a) + 1, int(centre.y + 1.5f * a) + 1));
    }
    return boxes;
}

std::vector<cv::Rect> FaceBoxes(const Proc::Face& face)
{
    std::vector<cv::Point> outline;
    for (const auto& p : face.GetOutline().GetContour())
        outline.emplace_back(p.x, p.y);
    const cv::Rect box = cv::boundingRect(outline);
    const int dx = box.width * 15 / 100, dy = box.height * 15 / 100;
    return {cv::Rect(box.x - dx, box.y - dy, box.width + 2 * dx, box.height + 2 * dy) &
            cv::Rect(0, 0, kWidth, kHeight)};
}

boost::intrusive_ptr<IEffectSettings> FaceEffect(bool eyes, const Proc::Face& face, double strength)
{
    if (eyes) {
        Proc::SettingsEffectEyeExtending widening;
        widening.SetEyes(face.GetEyes());
        widening.SetStrength(strength);
        return IEffectSettings::CreateEffectSettings(widening);
    }
    Proc::SettingsEffectFaceThinning thinning;
    thinning.SetFaceContour(face.GetOutline());
    thinning.SetStrength(strength);
    return IEffectSettings::CreateEffectSettings(thinning);
}

// One slider step: the open run of the face painter renders the new strength.
void SliderStep(benchmark::State& state, bool eyes)
{
    const Portrait& portrait = ThePortrait();
    IPictureCore::Initializer init;
    init.frame = portrait.frame;
    const auto core = IPictureCore::Create(init);
    auto painter = SettingsPainterFace::Create();
    painter->SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
    painter->SetPresetName(eyes ? "eyeWidening" : "faceShape");
    painter->SetDefaultEffect(FaceEffect(eyes, portrait.face, 0.0));
    painter->SetFaces(std::vector<Proc::Face>{portrait.face});
    painter->SetActiveFace(0);
    core->SetPainter(painter);
    core->BeginPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS);
    const EffectsSettings steps[] = {EffectsSettings(FaceEffect(eyes, portrait.face, 0.5)),
                                     EffectsSettings(FaceEffect(eyes, portrait.face, 0.6))};
    std::size_t step = 0;
    for (auto _ : state)
        core->UpdateSettings(steps[step++ % 2], false);
    core->CancelPaint(0);
}

void BM_EngineEyeWideningStep(benchmark::State& state)
{
    SliderStep(state, true);
}
BENCHMARK(BM_EngineEyeWideningStep)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EngineFaceShapeStep(benchmark::State& state)
{
    SliderStep(state, false);
}
BENCHMARK(BM_EngineFaceShapeStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// cv::remap of each box with maps made beforehand: a slight magnification about its centre.
void RemapBoxes(benchmark::State& state, const std::vector<cv::Rect>& boxes)
{
    const Portrait& portrait = ThePortrait();
    cv::Mat bgra;
    cv::cvtColor(portrait.bgr, bgra, cv::COLOR_BGR2BGRA);
    std::vector<std::pair<cv::Mat, cv::Mat>> maps;
    for (const cv::Rect& box : boxes) {
        cv::Mat x(box.size(), CV_32F), y(box.size(), CV_32F);
        for (int r = 0; r < box.height; ++r)
            for (int c = 0; c < box.width; ++c) {
                x.at<float>(r, c) = float(box.x) + box.width * 0.5f + (c - box.width * 0.5f) * 0.9f;
                y.at<float>(r, c) = float(box.y) + box.height * 0.5f + (r - box.height * 0.5f) * 0.9f;
            }
        maps.emplace_back(x, y);
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            cv::Mat out;
            cv::remap(bgra, out, maps[i].first, maps[i].second, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
            benchmark::DoNotOptimize(out.data);
        }
    }
}

void BM_RemapEyeBoxes(benchmark::State& state)
{
    RemapBoxes(state, EyeBoxes(ThePortrait().face));
}
BENCHMARK(BM_RemapEyeBoxes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RemapFaceBox(benchmark::State& state)
{
    RemapBoxes(state, FaceBoxes(ThePortrait().face));
}
BENCHMARK(BM_RemapFaceBox)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a preview step paid before any warp while it copied the whole frame.
void BM_FrameCopy(benchmark::State& state)
{
    const Portrait& portrait = ThePortrait();
    for (auto _ : state) {
        FramePtr copy = portrait.frame->Clone(Proc::IDataVideo::CLONE_DEEP);
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

// The detection as the retouch tool asks for it on the GUI thread; the model stays loaded.
void EngineFirstDetection(benchmark::State& state, const Portrait& portrait, std::size_t faces = 1)
{
    IPictureCore::Initializer init;
    init.frame = portrait.frame;
    const auto core = IPictureCore::Create(init);
    for (auto _ : state) {
        if (Detect(*core, core->GetCurrentImage()).size() != faces)
            state.SkipWithError("not the faces the photo shows");
    }
}

void BM_EngineFirstDetection(benchmark::State& state)
{
    EngineFirstDetection(state, ThePortrait());
}
BENCHMARK(BM_EngineFirstDetection)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_EngineFirstDetection24MP(benchmark::State& state)
{
    EngineFirstDetection(state, TheLargePortrait());
}
BENCHMARK(BM_EngineFirstDetection24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_EngineFirstDetection24MPStretched(benchmark::State& state)
{
    EngineFirstDetection(state, TheStretchedPortrait());
}
BENCHMARK(BM_EngineFirstDetection24MPStretched)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_EngineFirstDetection24MPNoFace(benchmark::State& state)
{
    EngineFirstDetection(state, TheFacelessPhoto(), 0);
}
BENCHMARK(BM_EngineFirstDetection24MPNoFace)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The cascade on the photo as it is. On the coffee photo it takes a pattern for a face, which is
// not held against it.
void HaarDetectMultiScale(benchmark::State& state, const Portrait& portrait, bool face = true)
{
    cv::CascadeClassifier haar(HAAR_CASCADES_DIR "/haarcascade_frontalface_default.xml");
    if (haar.empty()) {
        state.SkipWithError("the Haar cascade is missing");
        return;
    }
    for (auto _ : state) {
        cv::Mat grey;
        cv::cvtColor(portrait.bgr, grey, cv::COLOR_BGR2GRAY);
        std::vector<cv::Rect> found;
        haar.detectMultiScale(grey, found, 1.1, 5, 0, cv::Size(120, 120));
        if (face && found.empty())
            state.SkipWithError("the face was not found");
    }
}

void BM_HaarDetectMultiScale(benchmark::State& state)
{
    HaarDetectMultiScale(state, ThePortrait());
}
BENCHMARK(BM_HaarDetectMultiScale)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_HaarDetectMultiScale24MP(benchmark::State& state)
{
    HaarDetectMultiScale(state, TheLargePortrait());
}
BENCHMARK(BM_HaarDetectMultiScale24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_HaarDetectMultiScale24MPStretched(benchmark::State& state)
{
    HaarDetectMultiScale(state, TheStretchedPortrait());
}
BENCHMARK(BM_HaarDetectMultiScale24MPStretched)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_HaarDetectMultiScale24MPNoFace(benchmark::State& state)
{
    HaarDetectMultiScale(state, TheFacelessPhoto(), false);
}
BENCHMARK(BM_HaarDetectMultiScale24MPNoFace)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The automatic glare removal of the face, as the retouch tool's automatic button runs it.
void BM_EffectAutoGlare24MP(benchmark::State& state)
{
    const Portrait& portrait = TheStretchedPortrait();
    const auto effect = Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(
        Proc::SettingsEffectAutoGlareRemove::CLASS_ID, ImplNames::DEFAULT);
    effect->SetSettings(Proc::SettingsEffectAutoGlareRemove(portrait.face));
    for (auto _ : state) {
        FramePtr frame = portrait.frame;
        effect->Process(frame);
        if (frame == portrait.frame)
            state.SkipWithError("the glare removal gave back its input");
    }
}
BENCHMARK(BM_EffectAutoGlare24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// OpenCV's GrabCut with the effect's five refinements on a crop of the same photo round the face
// (its outline's box widened by a fifth on each side, as the effect's label map reaches past the
// outline to the forehead), seeded with the outline's box: the segmentation alone, which is most
// of the effect's work, without the glare's treatment after it.
void BM_GrabCutOnTheFacesBox24MP(benchmark::State& state)
{
    const Portrait& portrait = TheStretchedPortrait();
    std::vector<cv::Point> outline;
    for (const auto& p : portrait.face.GetOutline().GetContour())
        outline.emplace_back(p.x, p.y);
    const cv::Rect face = cv::boundingRect(outline);
    const cv::Rect crop =
        cv::Rect(face.x - face.width / 5, face.y - face.height / 5, face.width * 7 / 5, face.height * 7 / 5) &
        cv::Rect(cv::Point(), portrait.bgr.size());
    const cv::Rect seed = (face & crop) - crop.tl();
    for (auto _ : state) {
        cv::Mat labels, background, foreground;
        cv::grabCut(portrait.bgr(crop), labels, seed, background, foreground, 5, cv::GC_INIT_WITH_RECT);
        benchmark::DoNotOptimize(labels.data);
    }
}
BENCHMARK(BM_GrabCutOnTheFacesBox24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Bench::RunTimesReporter reporter(Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto Ratio = [&reporter](const char* engine, const char* peer, const char* text) {
        const auto e = reporter.seconds.find(engine);
        const auto p = reporter.seconds.find(peer);
        if (e != reporter.seconds.end() && p != reporter.seconds.end() && p->second > 0)
            std::printf("%s: %.2f\n", text, e->second / p->second);
    };
    Ratio("BM_EngineEyeWideningStep", "BM_RemapEyeBoxes", "eye widening step / remap of the eye boxes (at most 1.5)");
    Ratio("BM_EngineFaceShapeStep", "BM_RemapFaceBox", "face shape step / remap of the face box (at most 1.5)");
    Ratio("BM_EngineEyeWideningStep", "BM_FrameCopy", "eye widening step / frame copy");
    Ratio("BM_EngineFaceShapeStep", "BM_FrameCopy", "face shape step / frame copy");
    Ratio("BM_EngineFirstDetection", "BM_HaarDetectMultiScale", "first detection / Haar detectMultiScale");
    Ratio("BM_EngineFirstDetection24MP", "BM_HaarDetectMultiScale24MP",
          "first detection / Haar detectMultiScale at 24 MP");
    Ratio("BM_EngineFirstDetection24MPStretched", "BM_HaarDetectMultiScale24MPStretched",
          "first detection / Haar detectMultiScale at 24 MP, the face stretched 1.5 times across");
    Ratio("BM_EngineFirstDetection24MPNoFace", "BM_HaarDetectMultiScale24MPNoFace",
          "first detection / Haar detectMultiScale at 24 MP without a face");
    Ratio("BM_EffectAutoGlare24MP", "BM_GrabCutOnTheFacesBox24MP",
          "automatic glare removal / OpenCV's GrabCut round the face at 24 MP");
    for (const char* name : {"BM_EngineFirstDetection", "BM_EngineFirstDetection24MP",
                             "BM_EngineFirstDetection24MPStretched", "BM_EngineFirstDetection24MPNoFace"}) {
        const auto detection = reporter.seconds.find(name);
        if (detection != reporter.seconds.end())
            std::printf("%s: %.3f s (under 1 s wanted)\n", name, detection->second);
    }
    benchmark::Shutdown();
    return 0;
}
