// The auto-restore tool's two costs on the engine. A toggle of "Improve photo" after restoring a
// 2048 x 2048 photo, through the tool's own code, beside the colourising and the enhancement run
// alone on the restored frame: the toggle must not run the restorer again (at most 1.2 wanted).
// The shrink of a 3000 x 2000 photo to fit 2048 x 2048 with the tool's resize settings beside
// cv::resize with INTER_AREA (at most 1.5 wanted).

#include <VarnelAutoRestorer/EffectImpl.h>
#include <VarnelUtil/DrawingTools/tests/Fakes.h>

#include <BenchApplication.h>
#include <BenchEffects.h>
#include <BenchImages.h>
#include <RunTimesReporter.h>

#include <ConfIface/ImplNames.h>
#include <ModuleLoader/ModuleLoader.h>
#include <PictureCore/IPictureCore.h>
#include <ProcIface/IOneInputEffectVideo.h>

#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <stdexcept>

using namespace Zantro;
using namespace Zantro::PictureCore;
using Varnel::VarnelAutoRestorer::EffectImpl;

namespace {

// Four benchmarks run as two pairs, and main prints the time of each pair's first member over its
// second. The toggle pair shares one photo that Photo restores on first use, and the shrink pair
// shares one noise frame from LargePhoto. Both helpers go through Start, which sets the module
// folder before initialising the hub and leaves a running hub alone, so either pair can run first
// or by itself. The shared photo keeps whatever options were applied last, so code that needs a
// given state has to set it.
void Start()
{
    // The toggle shows the busy cursor, which needs a GUI application.
    Bench::EnsureApplication();
    Core::ModuleLoader::Instance().SetModulesFolder(MODULES_DIR);
    if (!Core::ServiceHub::Instance().IsInitialized())
        Core::ServiceHub::Instance().Initialize({"EngineEffects", "FilterPack", "FilterNet"});
}

// The engine of one photo as the tool sees it: the controller hands out the document as drawer
// and undo engine.
class Workspace : public Varnel::Test::FakeController
{
public:
    explicit Workspace(const boost::intrusive_ptr<IPictureCore>& core) : FakeController(core), core_(core) {}
    boost::intrusive_ptr<IPictureCoreUndoBase> GetUndoEngine() override { return core_; }

private:
    boost::intrusive_ptr<IPictureCore> core_;
};

// Members are built before the constructor's body runs, so `effect` exists before Start has
// brought up the engine. On destruction `effect` goes first, while the workspace is still held.
struct Restored
{
    std::shared_ptr<Workspace> workspace;
    EffectImpl effect;

    Restored()
    {
        Start();
        IPictureCore::Initializer init;
        init.frame = Bench::NoiseFrame(PIX_FMT_BGR24, EffectImpl::IMAGE_SIZE_LIMIT, EffectImpl::IMAGE_SIZE_LIMIT);
        workspace = std::make_shared<Workspace>(IPictureCore::Create(init));
        effect.SetWorkspaceController(workspace);
        effect.SetModelFolder(RESTORER_MODELS_DIR);
        // Both options are on here, so the first toggle, which asks for Colorize alone, is already
        // a change.
        const auto package = effect.BuildRestorePackage({EffectImpl::Colorize, EffectImpl::Enhance});
        effect.ApplyRestorePackage(package.settings);
        // Any other count stops the run, so toggles are not timed on an unrestored photo. The
        // throw leaves the static in Photo unbuilt, and a later call would try again.
        if (workspace->GetVarnelDrawer()->GetHistoryCount() != 2)
            throw std::runtime_error("the restore did not apply");
    }
};

Restored& Photo()
{
    static Restored restored;
    return restored;
}

void BM_OptionToggle(benchmark::State& state)
{
    Restored& photo = Photo();
    // Six iterations give three passes with Colorize alone and three with both options. The peer
    // below follows the same sequence, so change the count or the starting value in both.
    bool improve = false;
    for (auto _ : state) {
        EffectImpl::Options options{EffectImpl::Colorize};
        if (improve)
            options.insert(EffectImpl::Enhance);
        photo.effect.ApplyOptionalEffects(options);
        improve = !improve;
    }
}
BENCHMARK(BM_OptionToggle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);

void BM_OptionalEffectsAlone(benchmark::State& state)
{
    Restored& photo = Photo();
    const auto drawer = photo.workspace->GetVarnelDrawer();
    // The restored state, below the optional layer.
    photo.effect.ApplyOptionalEffects({});
    const boost::intrusive_ptr<Proc::IDataVideo> restored = drawer->GetCurrentImage();
    Proc::IEffectFactory& factory = *Core::ServiceHub::Instance().GetEffectFactory();
    bool improve = false;
    for (auto _ : state) {
        std::vector<int> types{EffectImpl::Colorize};
        if (improve)
            types.push_back(EffectImpl::Enhance);
        // A fresh clone for each pass keeps one pass's effects out of the next. The clone and the
        // creation of the effects are timed along with Process.
        boost::intrusive_ptr<Proc::IDataVideo> frame = restored->Clone(2);
        for (int type : types) {
            const auto settings = photo.effect.CreateEffectSettings(type);
            auto effect = boost::dynamic_pointer_cast<Proc::IOneInputEffectVideo>(
                factory.CreateEffect(settings->GetClassId(), ImplNames::DEFAULT, &settings->GetSettings()));
            effect->Process(frame);
        }
        benchmark::DoNotOptimize(frame.get());
        improve = !improve;
    }
}
BENCHMARK(BM_OptionalEffectsAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);

constexpr std::uint32_t kLargeWidth = 3000, kLargeHeight = 2000;

boost::intrusive_ptr<Proc::IDataVideo> LargePhoto()
{
    Start();
    static const auto frame = Bench::NoiseFrame(PIX_FMT_BGR24, kLargeWidth, kLargeHeight);
    return frame;
}

void BM_ShrinkStep(benchmark::State& state)
{
    // LargePhoto also starts the engine, so it has to come before the effect is created through
    // the hub.
    const auto photo = LargePhoto();
    const auto settings = EffectImpl().CreateEffectSettings(EffectImpl::Resize);
    auto effect = boost::dynamic_pointer_cast<Proc::IOneInputEffectVideo>(
        Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(settings->GetClassId(), ImplNames::DEFAULT,
                                                                      &settings->GetSettings()));
    for (auto _ : state) {
        // Only the pointer is copied: a result that Process puts in `frame` leaves `photo` on the
        // 3000 x 2000 source for the next pass.
        boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
        effect->Process(frame);
        if (frame->GetFrameInfo().width != EffectImpl::IMAGE_SIZE_LIMIT)
            state.SkipWithError("the shrink missed its size");
    }
    Bench::CountPixels(state, std::uint64_t(kLargeWidth) * kLargeHeight);
}
BENCHMARK(BM_ShrinkStep)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CvResizeArea(benchmark::State& state)
{
    const auto photo = LargePhoto();
    const cv::Mat bgr = Bench::MatOf(photo->GetConstPlane(0), 3);
    for (auto _ : state) {
        cv::Mat out;
        // Fitting 3000 x 2000 into 2048 x 2048 scales by 2048 / 3000, and 2000 times that is
        // 1365.3, hence 1365. The size is written out, so it must follow any change to
        // kLargeWidth, kLargeHeight or the tool's limit.
        cv::resize(bgr, out, cv::Size(2048, 1365), 0, 0, cv::INTER_AREA);
        benchmark::DoNotOptimize(out.data);
    }
    Bench::CountPixels(state, std::uint64_t(kLargeWidth) * kLargeHeight);
}
BENCHMARK(BM_CvResizeArea)->Unit(benchmark::kMillisecond)->UseRealTime();

// Divides the two times found by benchmark name: 1.1 s over 1.0 s prints 1.10. If a filter left
// one out, or the peer's time is zero, nothing is printed. `wanted` is only shown and does not
// affect the exit code.
void Ratio(const Bench::RunTimesReporter& reporter, const char* ours, const char* peer, const char* text, double wanted)
{
    const auto a = reporter.seconds.find(ours);
    const auto b = reporter.seconds.find(peer);
    if (a != reporter.seconds.end() && b != reporter.seconds.end() && b->second > 0)
        std::printf("%s: %.2f (at most %.1f wanted)\n", text, a->second / b->second, wanted);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Bench::RunTimesReporter reporter(Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Ratio(reporter, "BM_OptionToggle", "BM_OptionalEffectsAlone", "option toggle / optional effects alone", 1.2);
    Ratio(reporter, "BM_ShrinkStep", "BM_CvResizeArea", "shrink step / cv::resize INTER_AREA", 1.5);
    benchmark::Shutdown();
    return 0;
}
