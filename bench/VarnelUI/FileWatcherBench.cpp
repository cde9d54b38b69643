// The folder watcher on large folders: re-reading 1k, 10k and 50k names (sorted in natural order,
// filtered to openable photos) beside a bare QDir::entryList of the same folder, the floor any
// re-read pays; and a storm of 1,000 files written into a watched folder: how many re-reads the
// change signals cause and how long until the band lists them all.
#include <VarnelUI/Engine/Application/FileWatcher/FileWatcherPath.h>
#include <VarnelUI/Engine/Application/FileWatcher/IFileWatcherCallback.h>

#include <EventWait.h>
#include <Fakes.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

using namespace Zantro;

namespace {

QCoreApplication& App()
{
    static int argc = 1;
    static char name[] = "VarnelUIFileWatcherBench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

void Touch(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
}

// One folder per size, made once: photos with numbered names and a few files that are left out.
const QString& Folder(int names)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto& folder = folders[names];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        for (int i = 0; i < names; ++i)
            Touch(folder->filePath(QString(i % 10 == 9 ? "notes_%1.txt" : "IMG_%1.jpg").arg(i)));
    }
    static std::map<int, QString> paths;
    return paths[names] = folder->path();
}

constexpr QDir::Filters kFilters = QDir::Files | QDir::Readable | QDir::Hidden | QDir::System;

void BM_ReadFolder(benchmark::State& state)
{
    const QString& folder = Folder(int(state.range(0)));
    std::size_t listed = 0;
    for (auto _ : state)
        listed = Varnel::FileWatcherPath::ReadFolder(folder).size();
    state.counters["listed"] = double(listed);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadFolder)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_EntryListFloor(benchmark::State& state)
{
    const QString& folder = Folder(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(QDir(folder).entryList(kFilters, QDir::Name));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EntryListFloor)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The open image of the storm's folder.
class OpenImage : public Varnel::Test::FakeController
{
public:
    explicit OpenImage(QString path) : FakeController(nullptr), path(std::move(path)) {}
    QString GetFileName() override { return path; }
    QString GetOriginalFileName() override { return path; }

private:
    QString path;
};

// Answers every change signal with a re-read, as the navigation strip does; its wait ends once
// the list holds `wanted` files.
class Client : public QObject, public Varnel::IFileWatcherCallback
{
public:
    Client(Varnel::IFileWatcher& watcher, std::size_t wanted) : watcher(watcher), wanted(wanted) {}
    void OnWatcherCreated(QObject* created) override
    {
        connect(qobject_cast<QFileSystemWatcher*>(created), &QFileSystemWatcher::directoryChanged, this, [this] {
            ++rereads;
            watcher.Update(true);
        });
    }
    void SetNavigationEnabled(bool) override {}
    void SetDeleteEnabled(bool) override {}
    void SetDeleteVisible(bool) override {}
    void OnFileListChanged(const std::vector<std::string>& files, int) override
    {
        if (files.size() >= wanted)
            allListed.Done();
    }
    void OnFileIndexChanged(int) override {}

    Varnel::IFileWatcher& watcher;
    const std::size_t wanted;
    int rereads = 0;
    Bench::EventWait allListed;
};

void BM_FileStorm(benchmark::State& state)
{
    App();
    const int files = int(state.range(0));
    double rereads = 0;
    for (auto _ : state) {
        QTemporaryDir folder;
        const QString open = folder.filePath("IMG_0.jpg");
        Touch(open);
        auto controller = std::make_shared<OpenImage>(open);
        Varnel::FileWatcherPath watcher;
        Client client(watcher, std::size_t(files + 1));
        watcher.AddCallback(&client);
        watcher.SetWorkspaceController(controller);
        for (int i = 1; i <= files; ++i)
            Touch(folder.filePath(QString("IMG_%1.jpg").arg(i)));
        const bool listed = client.allListed.Until(std::chrono::seconds(30));
        rereads += client.rereads;
        watcher.RemoveCallback(&client);
        if (!listed) {
            state.SkipWithError("the watched folder never listed every file");
            break;
        }
    }
    state.counters["rereads"] = benchmark::Counter(rereads, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FileStorm)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
