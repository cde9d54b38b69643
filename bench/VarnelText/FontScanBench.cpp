// The font box's scan, from the start of the loading to its completion on the GUI thread (the
// list grouped and ready), beside fontconfig's library doing in this process what
// "fc-list : family style" does, without its process start, over the same set:
// the test fonts (DejaVu Sans, Bold and Serif) and, where fonts-noto-core is installed, every font
// of it. That package is not among the project's: it changes the machine's default sans-serif
// font. Each set is a font configuration of its own, read by both within the timed span (its
// cache written on the first run); before every scan Qt's font database is dropped, so each one
// reads the set again. The ratios are printed at the end.
#include <VarnelText/Widgets/FontFamilyCombobox.h>

#include <BenchApplication.h>
#include <EventWait.h>
#include <RunTimesReporter.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fontconfig/fontconfig.h>

#include <chrono>
#include <cstdio>
#include <string>

using namespace Zantro;
using namespace Zantro::Varnel::VarnelText;

namespace {

struct FontSet
{
    const char* name;
    QString folder;
};

const FontSet SETS[] = {
    {"TestFonts", QString()},
    {"NotoCore", QStringLiteral("/usr/share/fonts/truetype/noto")},
};

QTemporaryDir& Scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// A configuration that lists only `folder`, with a cache of its own.
QString WriteConfig(const FontSet& set, const QString& folder)
{
    const QString file = Scratch().filePath(QString("%1.conf").arg(set.name));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(QString("<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>%1</dir>\n<cachedir>%2</cachedir>\n</fontconfig>\n")
                  .arg(folder, Scratch().filePath("cache"))
                  .toUtf8());
    return file;
}

QString Folder(const FontSet& set)
{
    if (!set.folder.isEmpty())
        return set.folder;
    const QString folder = Scratch().filePath("test-fonts");
    QDir().mkpath(folder);
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf"})
        QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/") + name, folder + "/" + name);
    return folder;
}

// Makes `file` fontconfig's current configuration, its fonts read from the folder or its cache.
bool UseConfig(const QString& file)
{
    FcConfig* config = FcConfigCreate();
    if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.toUtf8().constData()), FcTrue) ||
        !FcConfigBuildFonts(config) || !FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return false;
    }
    FcConfigDestroy(config); // the current configuration keeps its own reference
    return true;
}

// Drops Qt's font database, which is read again from fontconfig's current configuration at its
// next use.
void DropFontDatabase()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    QFontDatabase::removeApplicationFont(id);
}

// Timed like the listing: from reading the configuration to the box's list ready.
void Ours(benchmark::State& state, const FontSet& set)
{
    Zantro::Bench::EnsureApplication();
    const QString config = WriteConfig(set, Folder(set));
    int families = 0;
    for (auto _ : state) {
        DropFontDatabase();
        bool used = true;
        bool loaded = false;
        const double t = Zantro::Bench::Seconds([&] {
            used = UseConfig(config);
            if (!used)
                return;
            FontFamilyCombobox box;
            Zantro::Bench::EventWait completion;
            box.LoadFontsAsync([&] { completion.Done(); });
            loaded = completion.Until(std::chrono::minutes(1));
            families = box.count();
        });
        if (!used) {
            state.SkipWithError("the font configuration was refused");
            return;
        }
        if (!loaded) {
            state.SkipWithError("the font box never finished its scan");
            return;
        }
        state.SetIterationTime(t);
    }
    state.counters["rows"] = families;
}

// fc-list's listing in this process: the configuration read, every font listed by family and
// style, and its line made.
void FcListing(benchmark::State& state, const FontSet& set)
{
    const QString config = WriteConfig(set, Folder(set));
    int lines = 0;
    for (auto _ : state) {
        if (!UseConfig(config)) {
            state.SkipWithError("the font configuration was refused");
            return;
        }
        FcPattern* pattern = FcPatternCreate();
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, nullptr);
        FcFontSet* fonts = FcFontList(FcConfigGetCurrent(), pattern, objects);
        lines = 0;
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcChar8* line = FcPatternFormat(fonts->fonts[i], reinterpret_cast<const FcChar8*>("%{=fclist}\n"));
            if (line) {
                ++lines;
                FcStrFree(line);
            }
        }
        if (fonts)
            FcFontSetDestroy(fonts);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
    }
    state.counters["lines"] = lines;
}

std::string Name(const char* who, const FontSet& set)
{
    return std::string("FontScan/") + who + "/" + set.name;
}

} // namespace

int main(int argc, char** argv)
{
    for (const FontSet& set : SETS) {
        if (!QDir(Folder(set)).exists())
            continue;
        benchmark::RegisterBenchmark(Name("Ours", set).c_str(), Ours, set)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
        benchmark::RegisterBenchmark(Name("FcListing", set).c_str(), FcListing, set)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    Bench::RunTimesReporter reporter(Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const FontSet& set : SETS) {
        const auto ours = reporter.seconds.find(Name("Ours", set));
        const auto theirs = reporter.seconds.find(Name("FcListing", set));
        if (ours != reporter.seconds.end() && theirs != reporter.seconds.end() && theirs->second > 0)
            std::printf("%s: the font box's scan takes %.2f times fontconfig's listing\n", set.name,
                        ours->second / theirs->second);
    }
    benchmark::Shutdown();
    return 0;
}
