// The engine on a 24-megapixel photo: opening and saving a JPEG, one effect applied and undone,
// and the history's memory after many edits. Each benchmark reports the process's peak resident
// memory ("peak_MB"). Run by hand: the long history takes minutes.

#include "EngineBenchStart.h"

#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreIO.h>

#include <ModuleLoader/ModuleLoader.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <ServiceHub/ServiceHub.h>

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

constexpr int kWidth = 6000, kHeight = 4000; // 24 megapixels

struct Environment
{
    Environment()
    {
        Bench::StartEngine();
        // A gradient with fine detail, so the encoder has real work to do.
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        for (int y = 0; y < kHeight; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < kWidth; ++x)
                row[x] = qRgb((x ^ y) & 0xFF, (x * 3 + y) & 0xFF, (y * 5) & 0xFF);
        }
        photo = folder.filePath("photo.jpg").toStdString();
        image.save(QString::fromStdString(photo), "jpeg", 90);
    }

    IPictureCore::Initializer Initializer(const std::string& session) const
    {
        IPictureCore::Initializer init;
        init.path = ioPath(photo);
        init.sessionId = session;
        init.sessionFolder = ioPath(folder.filePath(QString::fromStdString(session)).toStdString() + "/");
        return init;
    }

    QTemporaryDir folder;
    std::string photo;
};

Environment& Env()
{
    static Environment environment;
    return environment;
}

void ReportPeak(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}

void BM_Open24MpJpeg(benchmark::State& state)
{
    const auto init = Env().Initializer("open");
    for (auto _ : state)
        benchmark::DoNotOptimize(IPictureCore::Create(init));
    ReportPeak(state);
}
BENCHMARK(BM_Open24MpJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Save24MpJpeg(benchmark::State& state)
{
    auto core = IPictureCore::Create(Env().Initializer("save"));
    SettingsSave settings = core->GetIO().GetSaveSettings(true);
    settings.SetFileName(Env().folder.filePath("saved.jpg").toStdString());
    for (auto _ : state) {
        if (core->GetIO().Save(settings) != IPictureCoreIO::SAVE_RESULT_SUCCESS)
            state.SkipWithError("save failed");
    }
    ReportPeak(state);
}
BENCHMARK(BM_Save24MpJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ApplyAndUndoFlip(benchmark::State& state)
{
    auto core = IPictureCore::Create(Env().Initializer("edit"));
    const auto flip = IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(true, false));
    for (auto _ : state) {
        core->ApplyEffect(flip, {});
        core->Undo();
    }
    ReportPeak(state);
}
BENCHMARK(BM_ApplyAndUndoFlip)->Unit(benchmark::kMillisecond)->UseRealTime();

// The process's resident memory now, in MB.
double ResidentMB()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Edits beyond the history's memory budget move the oldest states' pixels to their session files:
// "history_MB" is what the history keeps in memory after the edits, against the budget's default.
void BM_HistoryMemory(benchmark::State& state)
{
    const auto flip = IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(true, false));
    const int edits = int(state.range(0));
    std::uint64_t bytes = 0;
    double resident = 0.0;
    for (auto _ : state) {
        auto core = IPictureCore::Create(Env().Initializer("history-" + std::to_string(edits)));
        for (int i = 0; i < edits; ++i)
            core->ApplyEffect(flip, {});
        bytes = core->GetMemorySize();
        resident = ResidentMB();
    }
    state.counters["history_MB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["resident_MB"] = resident;
    state.counters["s_per_edit"] = benchmark::Counter(double(edits) * double(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ReportPeak(state);
}
BENCHMARK(BM_HistoryMemory)->Arg(20)->Arg(100)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
