// The history past its memory budget on a 24-megapixel photo (scikit-image's astronaut scaled to
// 6000 x 4000), each beside a peer doing the same work with OpenCV and zstd on the same frame:
// - an edit past the budget, the spill of the state it pushes out of memory included, of four
//   kinds: a mirror left to right (every pixel moves; mirrors alternate, so every other state is
//   the opened photo again, and the others its rows mirrored), a brightness step of 3 levels
//   (every pixel changes a little; 40 steps up, then 40 down, so that no state but every 80th is
//   the photo again), a stroke of a 100 px brush that brightens a crop around its 600 px path (a
//   local edit), a half turn (both mirrors at once: every other state is the photo's rows turned
//   end for end) and a box blur of 1 px (each state the one before blurred: no state holds any
//   of its rows, as is, moved or through a tone table, so that it costs its residuals
//   compressed). The peer of the mirror and the half turn is cv::flip into a new frame, the frame
//   pushed out compressed with ZSTD_compress and written; the others are measured against the
//   aim alone;
// - an undo to a state set aside whose file is out of the page cache, beside reading such a
//   file and ZSTD_decompress into a frame;
// - open + N edits + save with the budget the engine picks, beside cv::imread, N flips kept as
//   above, cv::imwrite: the time per edit, the process's peak resident memory (VmHWM, reset
//   before each run) and the bytes the states set aside take on disk; each kind of edit, and
//   strokes of a 100 px selection brush along the same paths (each adds a mask of the photo's
//   size to its state, the pixels unchanged);
// - the opening of a project of 200 one-colour 4000 x 4000 states: its peak resident memory
//   beside the budget (no peer: what matters is that the states beyond the budget stay unread).
// Printed at the end: the ratios, and the aims (50 ms an edit, 150 ms an undo, 2 GB resident,
// 5 GB on disk for 500 edits).

#include "EngineBenchStart.h"

#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreIO.h>

#include <PictureCore/SettingsPainterEffectBrush.h>
#include <PictureCore/SettingsPainterSel.h>

#include <Paramstore/SettingsEffectBlur.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <ProcIface/IDataVideo.h>

#include <RunTimesReporter.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <zstd.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

constexpr int kWidth = 6000, kHeight = 4000;
// The engine's frames of a JPEG photo take three bytes a pixel, as OpenCV's BGR.
constexpr std::uint64_t kFrameBytes = std::uint64_t(kWidth) * kHeight * 3;
// The budget the engine picks for this photo: eight frames.
constexpr std::uint64_t kBudget = 8 * kFrameBytes;
// The undo's history: the original, the newest state and the one before it.
constexpr std::uint64_t kSmallBudget = 3 * kFrameBytes;
constexpr int kZstdLevel = 1;

struct Environment
{
    Environment()
    {
        Bench::StartEngine();
        const QImage astronaut(QStringLiteral(SKIMAGE_DATA_DIR "/astronaut.png"));
        photo = folder.filePath("photo.jpg").toStdString();
        astronaut.convertToFormat(QImage::Format_RGB888)
            .scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .save(QString::fromStdString(photo), "jpg", 95);
    }

    boost::intrusive_ptr<IPictureCore> Open(const std::string& session, std::uint64_t budget) const
    {
        IPictureCore::Initializer init;
        init.path = ioPath(photo);
        init.sessionId = session;
        init.sessionFolder = ioPath(Folder(session) + "/");
        init.historyMemoryBudget = budget;
        return IPictureCore::Create(init);
    }

    std::string Folder(const std::string& session) const
    {
        return folder.filePath(QString::fromStdString(session)).toStdString();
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

// Both ways at once: no row of it is a row of the photo, as is or mirrored.
const boost::intrusive_ptr<IEffectSettings>& HalfTurn()
{
    static const auto turn = IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(true, true));
    return turn;
}

enum EditKind
{
    MIRROR,
    BRIGHTNESS,
    LOCAL,
    SELECTION,
    HALF_TURN,
    BLUR,
    EDIT_KINDS
};
const char* const EDIT_NAMES[] = {"mirror", "brightness", "local", "selection", "half turn", "blur"};
static_assert(std::size(EDIT_NAMES) == EDIT_KINDS, "a name for each kind of edit");

// The `step`-th edit of `kind`. A local one is a stroke of a 100 px brush that brightens a crop
// around its path, 600 px long, each at another place.
void Edit(IPictureCore& core, int kind, int step)
{
    if (kind == MIRROR || kind == HALF_TURN) {
        core.ApplyEffect(kind == MIRROR ? Flip() : HalfTurn(), {});
        return;
    }
    if (kind == BLUR) {
        static const auto blur = [] {
            Proc::SettingsEffectBlur settings(Proc::SettingsEffectBlur::ALGORITHM_BOX);
            settings.SetDevX(1);
            return IEffectSettings::CreateEffectSettings(settings);
        }();
        core.ApplyEffect(blur, {});
        return;
    }
    const auto brightness = IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(kind == LOCAL   ? 40
                                                                                                   : step / 40 % 2 ? -3
                                                                                                                   : 3,
                                                                                                   0, 0, 0));
    if (kind == BRIGHTNESS) {
        core.ApplyEffect(brightness, {});
        return;
    }
    static const auto brush = SettingsPainterEffectBrush::Create();
    static const auto selection = SettingsPainterSelBrush::Create();
    SettingsBrush size;
    size.SetSize(100);
    core.SetBrushSettings(size);
    core.SetPainter(kind == SELECTION ? boost::intrusive_ptr<ISettingsPainter>(selection) : brush);
    const int x = 300 + (step * 701) % (kWidth - 1200), y = 300 + (step * 379) % (kHeight - 600);
    core.BeginPaint(x, y);
    for (int dx = 25; dx < 600; dx += 25)
        core.Paint(x + dx, y + dx / 4);
    if (kind == SELECTION) {
        core.EndPaint(x + 600, y + 150, 0);
        return;
    }
    EffectsSettings settings;
    settings.Effects().push_back(brightness);
    core.UpdateSettings(settings, false);
    core.EndPaint(x + 600, y + 150, 0);
}

// Waits until the history is within `budget`, for at most ten seconds; one that never gets there
// fails the benchmark rather than hanging the run or timing a history past its budget.
bool Settle(benchmark::State& state, const IPictureCore& core, std::uint64_t budget)
{
    QElapsedTimer timer;
    timer.start();
    while (core.GetMemorySize() > budget) {
        if (timer.elapsed() >= 10000) {
            state.SkipWithError("the history never came within its budget");
            return false;
        }
        QThread::msleep(1);
    }
    return true;
}

// Writes the file's pages back and drops them from the page cache: the next read goes to the disk.
void DropFromCache(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

std::vector<std::string> SpillFiles(const std::string& folder)
{
    std::vector<std::string> paths;
    const QDir dir(QString::fromStdString(folder));
    for (const QString& name : dir.entryList({"spill-*.raw"}, QDir::Files))
        paths.push_back(dir.filePath(name).toStdString());
    return paths;
}

std::uint64_t FolderBytes(const std::string& folder)
{
    std::uint64_t bytes = 0;
    for (const QFileInfo& info : QDir(QString::fromStdString(folder)).entryInfoList(QDir::Files))
        bytes += std::uint64_t(info.size());
    return bytes;
}

// The process's peak resident memory since the last ResetPeakResident, from /proc/self/status.
std::uint64_t PeakResident()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoull(line.substr(6)) * 1024;
    }
    return 0;
}

void ResetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The peer's spill: the frame's bytes as one zstd frame in a file of its own.
void PeerSpill(const cv::Mat& frame, const std::string& path, std::vector<char>& buffer)
{
    const std::size_t bytes = frame.total() * frame.elemSize();
    buffer.resize(ZSTD_compressBound(bytes));
    const std::size_t packed = ZSTD_compress(buffer.data(), buffer.size(), frame.data, bytes, kZstdLevel);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (ZSTD_isError(packed) || file == nullptr || std::fwrite(buffer.data(), 1, packed, file) != packed)
        std::abort();
    std::fclose(file);
}

// OpenCV keeping frames: the newest kept in memory up to the budget, the older compressed to
// files, as the history does.
struct PeerHistory
{
    explicit PeerHistory(std::string folder) : folder(std::move(folder))
    {
        QDir().mkpath(QString::fromStdString(this->folder));
    }

    void Push(cv::Mat frame)
    {
        kept.push_back(std::move(frame));
        while (kept.size() * kFrameBytes > kBudget) {
            PeerSpill(kept.front(), folder + "/peer-" + std::to_string(spilled++) + ".zst", buffer);
            kept.pop_front();
        }
    }

    std::string folder;
    std::deque<cv::Mat> kept;
    std::vector<char> buffer;
    int spilled = 0;
};

cv::Mat Photo()
{
    return cv::imread(Env().photo, cv::IMREAD_COLOR);
}

void BM_EditPastTheBudget(benchmark::State& state)
{
    const int kind = int(state.range(0));
    state.SetLabel(EDIT_NAMES[kind]);
    const std::string session = std::string("past-") + EDIT_NAMES[kind];
    auto core = Env().Open(session, kBudget);
    int step = 0;
    for (; step < 10; ++step)
        Edit(*core, kind, step);
    const std::uint64_t settled = kBudget;
    if (Settle(state, *core, settled)) {
        for (auto _ : state) {
            Edit(*core, kind, step++);
            // The edit is done once the state it pushed out of memory is in its file.
            if (!Settle(state, *core, settled))
                break;
        }
    }
    const std::vector<std::string> spilled = SpillFiles(Env().Folder(session));
    std::uint64_t bytes = 0;
    for (const std::string& path : spilled)
        bytes += std::uint64_t(QFileInfo(QString::fromStdString(path)).size());
    state.counters["MiB_a_state_set_aside"] = spilled.empty() ? 0.0 : double(bytes) / 1048576.0 / spilled.size();
    core = nullptr;
    QDir(QString::fromStdString(Env().Folder(session))).removeRecursively();
}

void BM_PeerEditPastTheBudget(benchmark::State& state)
{
    PeerHistory history(Env().Folder("peer-past"));
    cv::Mat current = Photo();
    for (int i = 0; i < 10; ++i) {
        cv::Mat next;
        cv::flip(current, next, 1);
        history.Push(current = next);
    }
    for (auto _ : state) {
        cv::Mat next;
        cv::flip(current, next, 1);
        history.Push(current = next);
    }
}

// Two undos from the newest state to one set aside long before, its file out of the page cache;
// redone between measures. After seven edits the state they reach is a mirror of the photo
// (its rows the photo's mirrored), the photo 15 levels brighter (against the photo or the state
// before, through tone tables or not), the photo turned end for end (its rows the photo's moved:
// the read sets the photo's plane aside) or the photo blurred five times (against the state
// before, or on its own).
void BM_UndoSetAside(benchmark::State& state)
{
    const int kind = int(state.range(0));
    state.SetLabel(EDIT_NAMES[kind]);
    auto core = Env().Open("undo-aside", kSmallBudget);
    for (int step = 0; step < 7; ++step)
        Edit(*core, kind, step);
    for (auto _ : state) {
        if (!Settle(state, *core, kSmallBudget))
            break;
        for (const std::string& path : SpillFiles(Env().Folder("undo-aside")))
            DropFromCache(path);
        QElapsedTimer timer;
        timer.start();
        core->Undo();
        core->Undo();
        benchmark::DoNotOptimize(core->GetCurrentImage());
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        core->Redo();
        core->Redo();
    }
    core = nullptr;
    QDir(QString::fromStdString(Env().Folder("undo-aside"))).removeRecursively();
}

void BM_PeerUndoSetAside(benchmark::State& state)
{
    const std::string path = Env().Folder("peer-undo") + ".zst";
    const cv::Mat photo = Photo();
    std::vector<char> buffer;
    PeerSpill(photo, path, buffer);
    for (auto _ : state) {
        DropFromCache(path);
        QElapsedTimer timer;
        timer.start();
        std::FILE* file = std::fopen(path.c_str(), "rb");
        std::fseek(file, 0, SEEK_END);
        buffer.resize(std::size_t(std::ftell(file)));
        std::fseek(file, 0, SEEK_SET);
        if (std::fread(buffer.data(), 1, buffer.size(), file) != buffer.size())
            std::abort();
        std::fclose(file);
        cv::Mat frame(kHeight, kWidth, CV_8UC3);
        if (ZSTD_decompress(frame.data, kFrameBytes, buffer.data(), buffer.size()) != kFrameBytes)
            std::abort();
        benchmark::DoNotOptimize(frame.data);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

struct WholeRun
{
    double msPerEdit = 0;
    std::uint64_t residentPeak = 0, historyPeak = 0, diskBytes = 0;
};
WholeRun ours[EDIT_KINDS], peer;

// Open, `edits` edits back to back and a save, with the budget the engine picks.
void BM_OpenEditsSave(benchmark::State& state)
{
    const int edits = int(state.range(0)), kind = int(state.range(1));
    state.SetLabel(EDIT_NAMES[kind]);
    const std::string session = "whole";
    WholeRun& run = ours[kind];
    for (auto _ : state) {
        ResetPeakResident();
        QElapsedTimer timer;
        timer.start();
        auto core = Env().Open(session, 0);
        // Looked at after each edit, as the peak is seen nowhere else: a lock and a walk over
        // the states, microseconds beside an edit's tens of milliseconds.
        std::uint64_t historyPeak = 0;
        for (int i = 0; i < edits; ++i) {
            Edit(*core, kind, i);
            historyPeak = std::max(historyPeak, core->GetMemorySize());
        }
        SettingsSave settings = core->GetIO().GetSaveSettings(true);
        settings.SetFileName(Env().folder.filePath("saved.jpg").toStdString());
        settings.SetFileExt("jpg");
        if (core->GetIO().Save(settings) != IPictureCoreIO::SAVE_RESULT_SUCCESS)
            state.SkipWithError("the save failed");
        Settle(state, *core, kBudget);
        run = {double(timer.nsecsElapsed()) / 1e6 / edits, PeakResident(), historyPeak,
               FolderBytes(Env().Folder(session))};
        core = nullptr;
        QDir(QString::fromStdString(Env().Folder(session))).removeRecursively();
    }
    state.counters["resident_peak_MiB"] = double(run.residentPeak) / 1048576.0;
    state.counters["history_peak_MiB"] = double(run.historyPeak) / 1048576.0;
    state.counters["disk_MiB"] = double(run.diskBytes) / 1048576.0;
}

void BM_PeerOpenEditsSave(benchmark::State& state)
{
    const int edits = int(state.range(0));
    for (auto _ : state) {
        ResetPeakResident();
        QElapsedTimer timer;
        timer.start();
        {
            PeerHistory history(Env().Folder("peer-whole"));
            cv::Mat current = Photo();
            for (int i = 0; i < edits; ++i) {
                cv::Mat next;
                cv::flip(current, next, 1);
                history.Push(current = next);
            }
            cv::imwrite(Env().folder.filePath("peer-saved.jpg").toStdString(), current);
            peer = {double(timer.nsecsElapsed()) / 1e6 / edits, PeakResident(), 0, FolderBytes(history.folder)};
        }
        QDir(QString::fromStdString(Env().Folder("peer-whole"))).removeRecursively();
    }
    state.counters["resident_peak_MiB"] = double(peer.residentPeak) / 1048576.0;
    state.counters["disk_MiB"] = double(peer.diskBytes) / 1048576.0;
}

// A project of one-colour 4000 x 4000 states (a few MB of PNGs) opened with the budget the engine
// picks: the process's peak resident memory while it opens, against the budget of its frames.
void BM_OpenOneColourProject(benchmark::State& state)
{
    const int states = int(state.range(0));
    const QString project = Env().folder.filePath("one-colour.zpp");
    {
        QImage plain(4000, 4000, QImage::Format_RGB32);
        plain.fill(QColor(90, 120, 150));
        const QString path = Env().folder.filePath("one-colour.png");
        plain.save(path);
        IPictureCore::Initializer init;
        init.path = ioPath(path.toStdString());
        init.sessionId = "one-colour";
        init.sessionFolder = ioPath(Env().Folder("one-colour") + "/");
        auto core = IPictureCore::Create(init);
        for (int i = 1; i < states; ++i) {
            EffectsSettings settings;
            settings.Effects().push_back(
                IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(i % 2 ? 2 : -2, 0, 0, 0)));
            core->ApplyEffectsSettings(settings, {});
        }
        SettingsSave settings = core->GetIO().GetSaveSettings(true);
        settings.SetFileName(project.toStdString());
        settings.SetFileExt("zpp");
        if (core->GetIO().Save(settings) != IPictureCoreIO::SAVE_RESULT_SUCCESS)
            state.SkipWithError("the project was not saved");
    }
    std::uint64_t peak = 0, history = 0;
    for (auto _ : state) {
        ResetPeakResident();
        IPictureCore::Initializer init;
        init.path = ioPath(project.toStdString());
        init.sessionId = "opened";
        init.sessionFolder = ioPath(Env().Folder("opened") + "/");
        auto core = IPictureCore::Create(init);
        peak = PeakResident();
        history = core->GetMemorySize();
        core = nullptr;
        QDir(QString::fromStdString(Env().Folder("opened"))).removeRecursively();
    }
    state.counters["project_MiB"] = double(QFileInfo(project).size()) / 1048576.0;
    state.counters["resident_peak_MiB"] = double(peak) / 1048576.0;
    state.counters["history_MiB"] = double(history) / 1048576.0;
}

} // namespace

BENCHMARK(BM_EditPastTheBudget)
    ->Arg(MIRROR)
    ->Arg(BRIGHTNESS)
    ->Arg(LOCAL)
    ->Arg(HALF_TURN)
    ->Arg(BLUR)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PeerEditPastTheBudget)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UndoSetAside)
    ->Arg(MIRROR)
    ->Arg(BRIGHTNESS)
    ->Arg(HALF_TURN)
    ->Arg(BLUR)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_PeerUndoSetAside)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_OpenEditsSave)
    ->Args({500, MIRROR})
    ->Args({500, BRIGHTNESS})
    ->Args({500, LOCAL})
    ->Args({500, SELECTION})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PeerOpenEditsSave)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenOneColourProject)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Zantro::Bench::RunTimesReporter reporter(Zantro::Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ms = [&](const std::string& name) {
        const auto found = reporter.seconds.find(name);
        return found == reporter.seconds.end() ? -1.0 : found->second * 1000.0;
    };
    const auto print = [&](const char* what, const std::string& name, double aim, const std::string& args = "") {
        const double mine = ms("BM_" + name + args), theirs = ms("BM_Peer" + name);
        if (mine > 0 && theirs > 0)
            std::printf("%s: %.1f ms, %.2f of the peer's %.1f ms (aim: at most %.0f ms)\n", what, mine, mine / theirs,
                        theirs, aim);
    };
    print("Edit past the budget (mirror), its spill included", "EditPastTheBudget", 50, "/0");
    print("Edit past the budget (half turn), its spill included", "EditPastTheBudget", 50,
          "/" + std::to_string(HALF_TURN));
    for (int kind : {BRIGHTNESS, LOCAL, BLUR}) {
        const double mine = ms("BM_EditPastTheBudget/" + std::to_string(kind));
        if (mine > 0)
            std::printf("Edit past the budget (%s), its spill included: %.1f ms (aim: at most 50 ms)\n",
                        EDIT_NAMES[kind], mine);
    }
    for (int kind : {MIRROR, BRIGHTNESS, HALF_TURN, BLUR}) {
        print((std::string("Undo to a state set aside (") + EDIT_NAMES[kind] + "), out of the page cache").c_str(),
              "UndoSetAside", 150, "/" + std::to_string(kind));
    }
    for (int kind = 0; kind < EDIT_KINDS; ++kind) {
        const WholeRun& run = ours[kind];
        if (run.msPerEdit > 0 && peer.msPerEdit > 0)
            std::printf("Open + edits + save (%s): %.1f ms an edit (%.2f of the peer's %.1f with mirrors), resident "
                        "peak %.0f MiB (peer %.0f MiB), history peak %.0f MiB, states on disk %.0f MiB (peer %.0f "
                        "MiB); aims 2 GB resident, 5 GB on disk for 500 edits\n",
                        EDIT_NAMES[kind], run.msPerEdit, run.msPerEdit / peer.msPerEdit, peer.msPerEdit,
                        double(run.residentPeak) / 1048576.0, double(peer.residentPeak) / 1048576.0,
                        double(run.historyPeak) / 1048576.0, double(run.diskBytes) / 1048576.0,
                        double(peer.diskBytes) / 1048576.0);
    }
    benchmark::Shutdown();
    return 0;
}
