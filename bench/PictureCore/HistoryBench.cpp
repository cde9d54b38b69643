// The history past its memory budget on a 24-megapixel photo: an edit once the budget is full
// (the oldest states set aside on the history's own thread) beside the same edit within the
// budget, and an undo to a state set aside beside one to a state in memory. Printed at the end:
// the edit's ratio and the undo's time; an undo of a state set aside within 150 ms is wanted.

#include "EngineBenchStart.h"

#include <PictureCore/IPictureCore.h>

#include <Paramstore/SettingsEffectFlip.h>
#include <ProcIface/IDataVideo.h>

#include <RunTimesReporter.h>

#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

constexpr int kWidth = 6000, kHeight = 4000;
constexpr std::uint64_t kFrameBytes = std::uint64_t(kWidth) * kHeight * 3;
// The original, the newest state and the one before it.
constexpr std::uint64_t kBudget = 3 * kFrameBytes;

struct Environment
{
    Environment()
    {
        Bench::StartEngine();
        QImage image(kWidth, kHeight, QImage::Format_RGB888);
        for (int y = 0; y < kHeight; ++y) {
            std::uint8_t* row = image.scanLine(y);
            for (int x = 0; x < kWidth * 3; ++x)
                row[x] = std::uint8_t((x ^ y) * 7);
        }
        photo = folder.filePath("photo.png").toStdString();
        image.save(QString::fromStdString(photo), "png", 100);
    }

    boost::intrusive_ptr<IPictureCore> Open(const std::string& session, std::uint64_t budget) const
    {
        IPictureCore::Initializer init;
        init.path = ioPath(photo);
        init.sessionId = session;
        init.sessionFolder = ioPath(folder.filePath(QString::fromStdString(session)).toStdString() + "/");
        init.historyMemoryBudget = budget;
        return IPictureCore::Create(init);
    }

    QTemporaryDir folder;
    std::string photo;
};

Environment& Env()
{
    static Environment environment;
    return environment;
}

const boost::intrusive_ptr<IEffectSettings>& Flip()
{
    static const auto flip = IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(true, false));
    return flip;
}

// What BM_ManyEditsPastTheBudget saw, for the summary.
struct ManyEdits
{
    int edits = 0;
    double msPerEdit = 0;
    std::uint64_t historyPeak = 0, residentPeak = 0;
} manyEdits;

void Settle(const IPictureCore& core, std::uint64_t budget)
{
    while (core.GetMemorySize() > budget)
        QThread::msleep(1);
}

void BM_EditPastTheBudget(benchmark::State& state)
{
    auto core = Env().Open("past", kBudget);
    for (int i = 0; i < 6; ++i)
        core->ApplyEffect(Flip(), {});
    Settle(*core, kBudget);
    for (auto _ : state) {
        core->ApplyEffect(Flip(), {});
        state.PauseTiming();
        Settle(*core, kBudget);
        state.ResumeTiming();
    }
}

void BM_EditWithinTheBudget(benchmark::State& state)
{
    auto core = Env().Open("within", 64 * kFrameBytes);
    for (auto _ : state) {
        core->ApplyEffect(Flip(), {});
        state.PauseTiming();
        core->Undo();
        state.ResumeTiming();
    }
}

// Two undos from the newest state, redone after each measure. Within a small budget the one
// before it stays in memory and the second goes to a state set aside; within a large one both
// are in memory.
void Undo(benchmark::State& state, const char* name, std::uint64_t budget, bool setAside)
{
    auto core = Env().Open(name, budget);
    for (int i = 0; i < 6; ++i)
        core->ApplyEffect(Flip(), {});
    for (auto _ : state) {
        if (setAside) {
            state.PauseTiming();
            Settle(*core, budget);
            state.ResumeTiming();
        }
        core->Undo();
        core->Undo();
        benchmark::DoNotOptimize(core->GetCurrentImage());
        state.PauseTiming();
        core->Redo();
        core->Redo();
        state.ResumeTiming();
    }
}

void BM_UndoSetAside(benchmark::State& state)
{
    Undo(state, "undo-aside", kBudget, true);
}

void BM_UndoInMemory(benchmark::State& state)
{
    Undo(state, "undo-memory", 64 * kFrameBytes, false);
}

// Resident memory of the process in bytes, from /proc/self/statm.
std::uint64_t ResidentBytes()
{
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    unsigned long long size = 0, resident = 0;
    if (file != nullptr) {
        if (std::fscanf(file, "%llu %llu", &size, &resident) != 2)
            resident = 0;
        std::fclose(file);
    }
    return std::uint64_t(resident) * std::uint64_t(sysconf(_SC_PAGESIZE));
}

// Many edits in a row past the budget, none waited for: the most the history held in memory
// right after any edit, against the budget, and the process's resident memory at its highest
// (the photo's pixels pooled for reuse included). Each state set aside is a file of a frame's size, so the count is
// kept to what the shared disk allows; the bound does not grow with it.
void BM_ManyEditsPastTheBudget(benchmark::State& state)
{
    const int edits = int(state.range(0));
    std::uint64_t storePeak = 0, residentPeak = 0;
    double ms = 0;
    for (auto _ : state) {
        auto core = Env().Open("many", kBudget);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < edits; ++i) {
            core->ApplyEffect(Flip(), {});
            storePeak = std::max(storePeak, core->GetMemorySize());
            residentPeak = std::max(residentPeak, ResidentBytes());
        }
        ms = double(timer.nsecsElapsed()) / 1e6;
        Settle(*core, kBudget);
    }
    const double mib = 1024.0 * 1024.0;
    state.counters["budget_MiB"] = double(kBudget) / mib;
    state.counters["history_peak_MiB"] = double(storePeak) / mib;
    state.counters["resident_peak_MiB"] = double(residentPeak) / mib;
    state.counters["edits"] = double(edits);
    manyEdits = {edits, ms / edits, storePeak, residentPeak};
}

} // namespace

BENCHMARK(BM_EditPastTheBudget)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EditWithinTheBudget)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UndoSetAside)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UndoInMemory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ManyEditsPastTheBudget)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Zantro::Bench::RunTimesReporter reporter(Zantro::Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ms = [&](const char* name) {
        const auto found = reporter.seconds.find(name);
        return found == reporter.seconds.end() ? -1.0 : found->second * 1000.0;
    };
    const double past = ms("BM_EditPastTheBudget"), within = ms("BM_EditWithinTheBudget");
    const double aside = ms("BM_UndoSetAside"), memory = ms("BM_UndoInMemory");
    if (past > 0 && within > 0)
        std::printf("Edit past the budget: %.1f ms, %.2f of one within it (at most 50 ms wanted)\n", past,
                    past / within);
    // An undo in memory only moves the position: the time, not a ratio, says what waiting costs.
    if (aside > 0 && memory >= 0)
        std::printf("Undo to a state set aside: %.1f ms, one in memory %.3f ms (at most 150 ms wanted)\n", aside,
                    memory);
    if (manyEdits.edits > 0)
        std::printf("%d edits past the budget, %.1f ms each: the history held at most %.0f MiB (budget %.0f MiB), "
                    "the process's resident memory reached %.0f MiB\n",
                    manyEdits.edits, manyEdits.msPerEdit, double(manyEdits.historyPeak) / 1048576.0,
                    double(kBudget) / 1048576.0, double(manyEdits.residentPeak) / 1048576.0);
    benchmark::Shutdown();
    return 0;
}
