// The effects tab's thumbnails beside libvips, as ratios (case/effects against case/peer):
//  - the six tiles "All effects" shows first, filled from a 24-megapixel photo just edited (a
//    new history position), and filled again after a dataChanged at the same position;
//  - libvips' vips_thumbnail_image of the same photo to 210 x 140, six times, on one thread.
// The goal is ours within three times libvips.

// glib before Qt: Qt's "signals" keyword would break glib's headers.
#include <vips/vips.h>

#include <VarnelEffects/ModelEffectPreset/ModelEffectPreset.h>
#include <VarnelEffects/ModelEffectPreset/ModelEffectPresetGroup.h>
#include <VarnelEffects/ModelEffectPreset/PreviewGenerator.h>

#include <ConfStore/PresetConfig.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <PictureCore/IPictureCore.h>

#include <BenchApplication.h>
#include <PresetsTestSupport.h>
#include <RunTimesReporter.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace Zantro;
using namespace Zantro::Varnel::VarnelEffects;

namespace {

constexpr int WIDTH = 6000;
constexpr int HEIGHT = 4000;
constexpr int TILES = 6;

const QImage& Photo()
{
    static const QImage photo = QImage(SKIMAGE_DATA_DIR "/chelsea.png")
                                    .convertToFormat(QImage::Format_RGB888)
                                    .scaled(WIDTH, HEIGHT, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return photo;
}

// The shipped catalogue's "All effects" over the engine of the large photo, as the panel sets
// its list model up.
struct Tab
{
    Tab()
    {
        Zantro::Bench::EnsureApplication();
        PictureCore::IPictureCore::Initializer init;
        init.frame = Util::ImageUtils::ImageToFrame(Photo());
        init.sessionId = "bench";
        init.sessionFolder = ioPath(dir.filePath("session").toStdString() + "/");
        core = PictureCore::IPictureCore::Create(init);
        workspace = std::make_shared<Varnel::VarnelPresets::Test::EngineWorkspace>(core);
        previews.SetWorkspaceController(workspace);
        ConfStore::PresetConfig("Zantro::Varnel::VarnelEffects::EffectsToolsWidget")
            .Parse(groups, "VarnelEffects", "Filters-utf8-photo.json", true);
        groups.setData({}, {}, ModelEffectPresetGroup::InitGroupsRole);
        const QModelIndexList all = groups.match(groups.index(0, 0), ModelEffectPresetGroup::GroupNameRole,
                                                 QString::fromLatin1(ModelEffectPresetGroup::ALL_EFFECTS), 1);
        list = all.isEmpty() ? nullptr
                             : qobject_cast<ModelEffectPreset*>(
                                   all.front().data(ModelEffectPresetGroup::PresetModelRole).value<QObject*>());
        if (list)
            list->setData({}, QVariant::fromValue(&previews), ModelEffectPreset::PreviewGeneratorRole);
    }

    // What the delegate asks of the model for the visible tiles.
    void Fill() const
    {
        for (int row = 0; row < TILES; ++row)
            benchmark::DoNotOptimize(list->index(row, 0).data(ModelEffectPreset::PreviewRole).value<QPixmap>());
    }

    // A new history position: the photo flipped, the flip before it taken back.
    void Edit() const
    {
        if (core->CanUndo())
            core->Undo();
        core->ApplyEffect(PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(true, false)),
                          {});
    }

    QTemporaryDir dir;
    boost::intrusive_ptr<PictureCore::IPictureCore> core;
    std::shared_ptr<Varnel::VarnelPresets::Test::EngineWorkspace> workspace;
    PreviewGenerator previews;
    ModelEffectPresetGroup groups;
    ModelEffectPreset* list = nullptr;
};

void BM_FirstFill_effects(benchmark::State& state)
{
    Tab tab;
    if (!tab.list || tab.list->rowCount() < TILES) {
        state.SkipWithError("the catalogue has no six effects in \"All effects\"");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        tab.Edit();
        state.ResumeTiming();
        tab.Fill();
    }
}
BENCHMARK(BM_FirstFill_effects)->Name("SixTiles24Mpx/effects")->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FillAgain_effects(benchmark::State& state)
{
    Tab tab;
    if (!tab.list || tab.list->rowCount() < TILES) {
        state.SkipWithError("the catalogue has no six effects in \"All effects\"");
        return;
    }
    tab.Fill();
    for (auto _ : state) {
        emit tab.list->dataChanged(tab.list->index(0, 0), tab.list->index(TILES - 1, 0));
        tab.Fill();
    }
}
BENCHMARK(BM_FillAgain_effects)->Name("SixTilesAgain24Mpx/effects")->Unit(benchmark::kMillisecond)->Iterations(5);

// The peer: six thumbnails of the photo in memory, each from the full photo.
void VipsSixThumbnails(benchmark::State& state)
{
    static const bool started = [] {
        VIPS_INIT("VarnelEffectsBench");
        vips_concurrency_set(1);
        vips_cache_set_max(0);
        return true;
    }();
    (void)started;
    const QImage& photo = Photo();
    VipsImage* in = vips_image_new_from_memory(photo.constBits(), std::size_t(photo.sizeInBytes()), photo.width(),
                                               photo.height(), 3, VIPS_FORMAT_UCHAR);
    for (auto _ : state) {
        for (int tile = 0; tile < TILES; ++tile) {
            VipsImage* thumbnail = nullptr;
            vips_thumbnail_image(in, &thumbnail, 210, "height", 140, nullptr);
            std::size_t size = 0;
            void* pixels = vips_image_write_to_memory(thumbnail, &size);
            benchmark::DoNotOptimize(pixels);
            g_free(pixels);
            g_object_unref(thumbnail);
        }
    }
    g_object_unref(in);
}
BENCHMARK(VipsSixThumbnails)->Name("SixTiles24Mpx/peer")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(VipsSixThumbnails)->Name("SixTilesAgain24Mpx/peer")->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Bench::RunTimesReporter reporter(Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-22s %12s %12s %8s\n", "case (wall)", "effects ms", "peer ms", "ratio");
    for (const auto& [name, time] : reporter.seconds) {
        const std::size_t slash = name.find('/');
        if (slash == std::string::npos || name.compare(slash + 1, std::string::npos, "effects") != 0)
            continue;
        const auto peer = reporter.seconds.find(name.substr(0, slash) + "/peer");
        if (peer != reporter.seconds.end())
            std::printf("%-22s %12.1f %12.1f %8.2f\n", name.substr(0, slash).c_str(), 1e3 * time, 1e3 * peer->second,
                        time / peer->second);
    }
    benchmark::Shutdown();
    return 0;
}
