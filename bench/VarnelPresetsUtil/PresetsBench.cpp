// The presets library beside its peers, as ratios (case/presets against case/peer):
//  - parent and indexForItem over 2 000 presets in 20 groups against QStandardItemModel holding
//    the same tree (its parent and indexFromItem);
//  - one intensity step of a preset on a 24-megapixel photo against the engine's UpdateSettings
//    called directly with the same package on the same painting run.
#include <VarnelPresetsUtil/EffectPresets/EffectPresetControllerBase.h>
#include <VarnelPresetsUtil/EffectPresets/EffectPresetModel.h>

#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IPictureCore.h>
#include <PictureCore/SettingsPainterEffectsPackage.h>
#include <PictureUtilInt/SerializerString.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <CoreIface/Property.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <ProcIface/IDataVideo.h>

#include <RunTimesReporter.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>

using namespace Zantro;
using namespace Zantro::Varnel;
using namespace Zantro::Varnel::VarnelPresets;

namespace {

constexpr int GROUPS = 20;
constexpr int PRESETS_PER_GROUP = 100;

// Does nothing when an application already exists, so each setup path can call it. The platform
// has to be set before the constructor, which reads it; offscreen lets the run go without a
// display.
void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to argc and the argv pointer for its whole life, so both are
    // static rather than locals. The array ends in a null pointer, as argv does in main.
    static int argc = 1;
    static char name[] = "VarnelPresetsUtilBench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

class Preset : public EffectPresetControllerBase
{
public:
    Preset() : EffectPresetControllerBase(PictureCore::IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DENOISE) {}
    QImage GetPreviewImage() const override { return {}; }
};

class Factory : public IEffectPresetControllerFactory
{
public:
    // Returns a new object on each call, whatever the string. One shared object would leave a
    // lookup by pointer nothing to tell the rows apart.
    EffectPresetControllerPtr Create(const std::string&) override { return new Preset; }
    EffectPresetControllerPtr Clone(const EffectPresetControllerPtr&) override { return nullptr; }
};

// Opens the model's lookup and its presets.
class Model : public EffectPresetModel
{
public:
    Model() : EffectPresetModel(std::make_shared<Factory>())
    {
        // Builds one JSON list, {"items": [{"name": "p0"},{"name": "p1"}, ...]}, with 100 entries.
        // The comma goes before each entry but the first, so none trails at the end.
        std::string entries = "{\"items\": [";
        for (int i = 0; i < PRESETS_PER_GROUP; ++i)
            entries += std::string(i ? "," : "") + "{\"name\": \"p" + std::to_string(i) + "\"}";
        entries += "]}";
        const auto node = PictureUtil::SerializerString::Create(entries);
        // The text is parsed once and the same node is handed to ParseGroup 20 times, so the
        // groups differ in their name but hold the same preset names.
        for (int g = 0; g < GROUPS; ++g)
            ParseGroup("group " + std::to_string(g), node->GetCollection("items"), node);
    }
    using EffectPresetModel::indexForItem;
    // Neither index is checked: group must be below GROUPS and row below PRESETS_PER_GROUP. The
    // reference points into the model's own storage.
    const EffectPresetControllerPtr& At(int group, int row) const { return groups[group].items[row]; }
};

// Holds the same 20 by 100 tree in both models. The three lists are filled in the same order, so
// entry g * 100 + i is one preset in each: group 3, row 7 is entry 307.
struct Trees
{
    Trees()
    {
        EnsureApplication();
        for (int g = 0; g < GROUPS; ++g) {
            auto* group = new QStandardItem(QString("group %1").arg(g));
            for (int i = 0; i < PRESETS_PER_GROUP; ++i) {
                auto* item = new QStandardItem(QString("p%1").arg(i));
                // The group takes ownership of the item, and the peer model later takes the group.
                // The items list only borrows the pointers.
                group->appendRow(item);
                items.push_back(item);
                // A preset's index needs its group's index as parent; the inner call gives the
                // top-level row g.
                rows.push_back(model.index(i, 0, model.index(g, 0)));
            }
            peer.appendRow(group);
        }
        // This waits until all groups are in the peer model, because an item that belongs to no
        // model gives an invalid index.
        for (QStandardItem* item : items)
            peerRows.push_back(item->index());
    }

    Model model;
    // These are plain indexes, not persistent ones, so they hold only while the models stay
    // unchanged. The benchmarks only read from both trees.
    std::vector<QModelIndex> rows;
    QStandardItemModel peer;
    std::vector<QStandardItem*> items;
    std::vector<QModelIndex> peerRows;
};

// The trees are built on the first call and then shared by the four lookup benchmarks. Each one
// calls this before its timed loop, so building is not counted, even when the library runs the
// function several times to settle the iteration count.
Trees& SharedTrees()
{
    static Trees trees;
    return trees;
}

void BM_Parent_presets(benchmark::State& state)
{
    Trees& trees = SharedTrees();
    // One iteration covers all 2000 presets, so the time per iteration is that of 2000 parent
    // calls. DoNotOptimize keeps the compiler from dropping calls whose result is unused.
    for (auto _ : state)
        for (const QModelIndex& row : trees.rows)
            benchmark::DoNotOptimize(trees.model.parent(row));
}
BENCHMARK(BM_Parent_presets)->Name("Parent2000/presets");

void BM_Parent_peer(benchmark::State& state)
{
    Trees& trees = SharedTrees();
    for (auto _ : state)
        for (const QModelIndex& row : trees.peerRows)
            benchmark::DoNotOptimize(trees.peer.parent(row));
}
BENCHMARK(BM_Parent_peer)->Name("Parent2000/peer");

void BM_IndexForItem_presets(benchmark::State& state)
{
    Trees& trees = SharedTrees();
    for (auto _ : state)
        for (int g = 0; g < GROUPS; ++g)
            for (int i = 0; i < PRESETS_PER_GROUP; ++i)
                benchmark::DoNotOptimize(trees.model.indexForItem(trees.model.At(g, i)));
}
BENCHMARK(BM_IndexForItem_presets)->Name("IndexForItem2000/presets");

void BM_IndexForItem_peer(benchmark::State& state)
{
    Trees& trees = SharedTrees();
    // QStandardItemModel returns a plain index; making a persistent one from it is counted in the
    // peer's time as well.
    for (auto _ : state)
        for (QStandardItem* item : trees.items)
            benchmark::DoNotOptimize(QPersistentModelIndex(trees.peer.indexFromItem(item)));
}
BENCHMARK(BM_IndexForItem_peer)->Name("IndexForItem2000/peer");

// --- one intensity step on 24 megapixels

class Workspace : public IWorkspaceController
{
public:
    explicit Workspace(boost::intrusive_ptr<PictureCore::IPictureCore> core) : core_(std::move(core)) {}
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> GetVarnelDrawer() override { return core_; }
    boost::intrusive_ptr<PictureCore::IPictureCoreUndoBase> GetUndoEngine() override { return core_; }
    const Util::ImageUtils& GetImageUtils() const override { return utils_; }
    PictureCore::IStatisticsEventHandler* GetStatisticsEventHandler() const override { return nullptr; }
    IScalableView* GetView() const override { return nullptr; }
    QGraphicsScene* GetScene() const override { return nullptr; }
    boost::intrusive_ptr<PictureUtil::ISerializer> GetSerializeEngine() override { NotUsed(); }
    void RegisterCoreEventHandler(PictureCore::ICoreEventHandler*) override {}
    void UnregisterCoreEventHandler(PictureCore::ICoreEventHandler*) override {}
    void RegisterDrawerEventHandler(PictureCore::IDrawerEventHandler*) override {}
    void UnregisterDrawerEventHandler(PictureCore::IDrawerEventHandler*) override {}
    QString GetFileName() override { return {}; }
    QString GetOriginalFileName() override { return {}; }
    bool HasChanged() const override { return false; }
    SaveResult SaveOverwrite() override { NotUsed(); }
    SaveResult Save(const SaveSettings&) override { NotUsed(); }
    void SendSaveStatistics(const SaveSettings::StatisticsSettings&) override {}
    void SaveSession() override {}
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>&) override {}
    ioPath GenerateTemporaryFilePath() override { NotUsed(); }
    boost::intrusive_ptr<Proc::IDataVideo> LoadSelection(const std::string&, bool) override { NotUsed(); }
    void SaveSelection(const std::string&, const boost::intrusive_ptr<Proc::IDataVideo>&) const override { NotUsed(); }
    const PictureCore::SettingsCore& GetFrameInfo() const override { NotUsed(); }
    QImage GetSnapshot() override { return {}; }
    Core::Property GetFileInfo() override { NotUsed(); }
    PictureCore::IDebug* GetDebugEngine() const override { return nullptr; }
    const PictureCore::IPictureCoreIO& GetIOEngine() const override { NotUsed(); }
    PictureCore::IPictureCoreIO& GetIOEngine() override { NotUsed(); }
    const WorkspaceMetadata& GetMetadataSettings() const override { NotUsed(); }
    WorkspaceMetadata& MetadataSettings() override { NotUsed(); }
    PictureCore::IPictureCoreTracker& GetTrackerEngine() override { NotUsed(); }

private:
    // Being noreturn, it lets methods that return references or objects do without a made-up
    // value. If a preset starts to call one of them, the run stops with an exception instead of
    // timing a path fed with false data.
    [[noreturn]] static void NotUsed() { throw std::logic_error("not used"); }

    boost::intrusive_ptr<PictureCore::IPictureCore> core_;
    Util::ImageUtils utils_;
};

// The session folder lies inside dir, so the caller must keep dir alive longer than the core. Both
// callers declare dir first, and it is therefore destroyed last.
boost::intrusive_ptr<PictureCore::IPictureCore> OpenLargePhoto(QTemporaryDir& dir)
{
    EnsureApplication();
    // Static, so the file is read and enlarged once for both benchmarks. Ignoring the aspect ratio
    // gives exactly 6000 x 4000, which is 24,000,000 pixels.
    static const QImage photo = QImage(SKIMAGE_DATA_DIR "/chelsea.png")
                                    .convertToFormat(QImage::Format_RGB888)
                                    .scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    PictureCore::IPictureCore::Initializer init;
    init.frame = Util::ImageUtils::ImageToFrame(photo);
    init.sessionId = "bench";
    init.sessionFolder = ioPath(dir.filePath("session").toStdString() + "/");
    return PictureCore::IPictureCore::Create(init);
}

// The preset holds a single colour balance effect with Brightness 40. Its id, "bright", is the
// preset name that the peer sets on its painter.
std::string Entry()
{
    return R"({"name": "Bright", "id": "bright", "EFFECTS": [{"EFFECT": {"@class": ")" +
           Proc::SettingsEffectColorBalance::CLASS_ID + R"(", "Brightness": 40}}]})";
}

// The slider and the Brightness it drives both run from 0 to 100. The peer writes its values
// straight into Brightness, so the two sides work over the same numbers.
std::string Intensity()
{
    return R"({"type": 2, "sliderSetting": {"@class": ")" + Proc::SettingsEffectColorBalance::CLASS_ID +
           R"(", "begin": 0, "end": 100, "variables": [{"setting": "Brightness", "begin": 0, "end": 100}]}})";
}

void BM_IntensityStep_presets(benchmark::State& state)
{
    QTemporaryDir dir;
    const auto core = OpenLargePhoto(dir);
    const auto workspace = std::make_shared<Workspace>(core);
    const boost::intrusive_ptr<Preset> preset(new Preset);
    static_cast<IEffectPresetController&>(*preset).Deserialize(PictureUtil::SerializerString::Create(Entry()));
    preset->InitIntensity(PictureUtil::SerializerString::Create(Intensity()));
    preset->SetWorkspaceController(workspace);
    int value = 40;
    // The first step, to 41, is made before the timed loop, so whatever a first call has to set up
    // is not counted.
    preset->SetIntensity(++value, true);
    for (auto _ : state)
        preset->SetIntensity(value = value == 60 ? 41 : value + 1, true);
    preset->IntensityChangeEnd();
}
BENCHMARK(BM_IntensityStep_presets)->Name("IntensityStep24Mpx/presets")->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_IntensityStep_peer(benchmark::State& state)
{
    QTemporaryDir dir;
    const auto core = OpenLargePhoto(dir);
    auto painter = PictureCore::SettingsPainterEffectsPackageOneInput::Create();
    // The same package name that Preset passes to its base class, so that both sides paint into
    // the same package.
    painter->SetPackageName(PictureCore::IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DENOISE);
    painter->SetPresetName("bright");
    painter->SetIsNeedRestoreAlpha(true);
    core->SetPainter(painter);
    core->BeginPaint(PictureCore::IPictureCoreDrawerPainter::MAX_POS, PictureCore::IPictureCoreDrawerPainter::MAX_POS);
    int value = 41;
    // Matches the untimed first step on the presets side: the run is begun and 41 applied before
    // timing starts.
    core->UpdateSettings(PictureCore::EffectsSettings(PictureCore::IEffectSettings::CreateEffectSettings(
                             Proc::SettingsEffectColorBalance(value))),
                         false);
    for (auto _ : state) {
        // Walks through the same values as the presets benchmark, 42 to 51 in ten iterations.
        value = value == 60 ? 41 : value + 1;
        core->UpdateSettings(PictureCore::EffectsSettings(PictureCore::IEffectSettings::CreateEffectSettings(
                                 Proc::SettingsEffectColorBalance(value))),
                             false);
    }
    // The painting run stays open through all steps and is closed only after the loop, so the
    // peer's time holds UpdateSettings alone.
    core->EndPaint(PictureCore::IPictureCoreDrawerPainter::MAX_POS, PictureCore::IPictureCoreDrawerPainter::MAX_POS, 0);
}
BENCHMARK(BM_IntensityStep_peer)->Name("IntensityStep24Mpx/peer")->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Bench::RunTimesReporter reporter(Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-22s %12s %12s %8s\n", "case (wall)", "presets us", "peer us", "ratio");
    for (const auto& [name, time] : reporter.seconds) {
        // Only the presets half of a pair starts a row. "Parent2000/presets" is cut at the slash
        // to "Parent2000", and its partner is looked up as "Parent2000/peer".
        const std::size_t slash = name.find('/');
        if (slash == std::string::npos || name.compare(slash + 1, std::string::npos, "presets") != 0)
            continue;
        const auto peer = reporter.seconds.find(name.substr(0, slash) + "/peer");
        // A case whose peer did not run, for example because of a filter on the command line, gets
        // no row. Times are held in seconds, so 0.002 prints as 2000.0 us; a ratio above 1 means
        // the presets side is slower.
        if (peer != reporter.seconds.end())
            std::printf("%-22s %12.1f %12.1f %8.2f\n", name.substr(0, slash).c_str(), 1e6 * time, 1e6 * peer->second,
                        time / peer->second);
    }
    benchmark::Shutdown();
    return 0;
}
