// Layouts a second of the text tool against Pango laying the same text out and Cairo outlining
// it, for 10, 100 and 1,000 characters (lines of at most 50): upright at 24 points, upright at 30
// (which ours builds at 36 and scales) and with every letter turned; the ratios are printed at
// the end. Then the font fitting of a text item, reusing its diagonal cache and starting from an
// empty one each time.
#include <VarnelText/TextItem.h>
#include <VarnelText/TextMetrics.h>

#include <RunTimesReporter.h>

#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <string>

using namespace Zantro::Varnel::VarnelText;

namespace {

// Measures two things with Google Benchmark: whole text layouts, and the search for the font size
// that fits a box. For each layout case main registers one run of our layout and one of Pango over
// the same generated string, then finds both times by the same generated names and prints their
// ratio. The case table and the lengths drive registration and report alike, so an added entry
// appears in both. Registration has to come before the run, and the reporter has to outlive it,
// since the ratios are read from it.
constexpr const char* FAMILY = "DejaVu Sans";
constexpr double TURN_DEGREES = 30.0;
const int LENGTHS[] = {10, 100, 1000};

struct Kind
{
    const char* name;
    int points;
    bool turned;
    // Only printed beside the measured ratio; nothing compares the two, so missing the aim does
    // not fail the run.
    const char* aim;
};
const Kind KINDS[] = {{"Upright", 24, false, "2"}, {"Scaled", 30, false, "2"}, {"Turned", 24, true, "5"}};

void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    // Qt picks its platform while the application is constructed, so this has to be set first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps using argc and argv after its constructor returns, hence the statics;
    // the application itself is never deleted.
    static int argc = 1;
    static char name[] = "VarnelTextBench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

std::string SampleText(int length)
{
    const std::string words = "Solvari lays out shaped text for every photo. ";
    std::string text;
    for (int i = 0; int(text.size()) < length; ++i) {
        // The newline takes a letter's place and counts towards the length: for 100, indices 0 to
        // 49 are the first line, 50 is the break and 51 to 99 are a second line of 49 characters.
        if (i > 0 && i % 50 == 0)
            text += '\n';
        else
            text += words[std::size_t(i) % words.size()];
    }
    return text;
}

TextRendering Record(int length, const Kind& kind)
{
    TextRendering r;
    r.text = SampleText(length);
    r.fontFamily = FAMILY;
    r.fontSize = kind.points;
    r.directionAngle = kind.turned ? TURN_DEGREES : 0.0;
    return r;
}

void Ours(benchmark::State& state, int length, const Kind& kind)
{
    EnsureApplication();
    const TextRendering r = Record(length, kind);
    for (auto _ : state)
        benchmark::DoNotOptimize(TextItem::Layout(r).rect);
    // One item is one layout, so the item rate reads as layouts a second whatever the text length.
    state.SetItemsProcessed(state.iterations());
}

// Pango at 96 dpi: lays each line out and Cairo takes its outline, the whole text as one path,
// and Pango measures its ink, as ours measures its block; turned, each letter is laid out alone
// and outlined turned about its centre.
void Pango(benchmark::State& state, int length, const Kind& kind)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    // At this resolution 24 points are 32 pixels and 30 points are 40.
    pango_cairo_context_set_resolution(pango_layout_get_context(layout), 96.0);
    PangoFontDescription* font =
        pango_font_description_from_string((std::string(FAMILY) + " " + std::to_string(kind.points)).c_str());
    pango_layout_set_font_description(layout, font);
    const std::string text = Record(length, kind).text;
    const double angle = TURN_DEGREES * M_PI / 180.0;
    for (auto _ : state) {
        // Drops the previous iteration's outline; otherwise the path, and the copy taken of it
        // below, would grow with each round.
        cairo_new_path(cr);
        if (!kind.turned) {
            pango_layout_set_text(layout, text.c_str(), int(text.size()));
            pango_cairo_layout_path(cr, layout);
            PangoRectangle ink;
            pango_layout_get_extents(layout, &ink, nullptr);
            benchmark::DoNotOptimize(ink);
        } else {
            double x = 0;
            double y = 0;
            for (char c : text) {
                if (c == '\n') {
                    x = 0;
                    y += kind.points * 96.0 / 72.0 * 1.2;
                    continue;
                }
                // One byte is a whole character because the sample is plain ASCII; the length is
                // passed since c has no terminator.
                pango_layout_set_text(layout, &c, 1);
                PangoRectangle ink;
                pango_layout_get_pixel_extents(layout, &ink, nullptr);
                cairo_save(cr);
                // Cairo applies the transform set last first: the letter's ink centre goes to the
                // origin, is turned there by 30 degrees, then moves to half the ink width past x.
                // The restore afterwards resets the matrix but keeps the path, so the letters
                // gather in one outline.
                cairo_translate(cr, x + ink.width * 0.5, y);
                cairo_rotate(cr, -angle);
                cairo_translate(cr, -ink.x - ink.width * 0.5, -ink.y - ink.height * 0.5);
                pango_cairo_layout_path(cr, layout);
                cairo_restore(cr);
                // A space has no ink, so it advances by the 2 pixels of spacing alone.
                x += ink.width + 2;
            }
        }
        cairo_path_t* path = cairo_copy_path(cr);
        benchmark::DoNotOptimize(path->num_data);
        cairo_path_destroy(path);
    }
    state.SetItemsProcessed(state.iterations());
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// Boxes of the sizes a resize drag passes through.
std::vector<QSizeF> DragBoxes(const Zantro::PictureCore::TextInfo& record)
{
    std::vector<QSizeF> boxes;
    // Gives 21 sizes: 20, 29, 38 and so on up to exactly 200.
    for (int size = 20; size <= 200; size += 9) {
        TextRendering r = record.rendering;
        r.fontSize = size;
        boxes.push_back(TextItem::Layout(r).rect.size() * 1.01);
    }
    return boxes;
}

void FitCached(benchmark::State& state)
{
    EnsureApplication();
    Zantro::PictureCore::TextInfo record(9);
    record.rendering = Record(40, KINDS[0]);
    const std::vector<QSizeF> boxes = DragBoxes(record);
    // Made once outside the timed loop and shared by all fits; the boxes are taken in turn, so the
    // 22nd fit uses the first box again.
    TextMetrics metrics(record);
    metrics.Recalibrate();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(metrics.FontSizeForSize(boxes[i++ % boxes.size()]));
}

void FitUncached(benchmark::State& state)
{
    EnsureApplication();
    Zantro::PictureCore::TextInfo record(9);
    record.rendering = Record(40, KINDS[0]);
    const std::vector<QSizeF> boxes = DragBoxes(record);
    std::size_t i = 0;
    for (auto _ : state) {
        // Constructing the object is timed too, since each fit needs one that has kept nothing
        // from the previous box.
        TextMetrics metrics(record);
        benchmark::DoNotOptimize(metrics.FontSizeForSize(boxes[i++ % boxes.size()]));
    }
}

// Both the registered name and the key the report looks up, such as Layout/Ours/Scaled/100; if the
// two differed, the ratio would silently go unprinted.
std::string Name(const char* who, int length, const Kind& kind)
{
    return std::string("Layout/") + who + "/" + kind.name + "/" + std::to_string(length);
}

} // namespace

int main(int argc, char** argv)
{
    for (const Kind& kind : KINDS) {
        for (int length : LENGTHS) {
            benchmark::RegisterBenchmark(Name("Ours", length, kind).c_str(), Ours, length, kind)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(Name("Pango", length, kind).c_str(), Pango, length, kind)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::RegisterBenchmark("FontSizeForSize/Cached", FitCached)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("FontSizeForSize/Uncached", FitUncached)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    Zantro::Bench::RunTimesReporter reporter(Zantro::Bench::RunTimesReporter::Clock::Cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Kind& kind : KINDS) {
        for (int length : LENGTHS) {
            const auto ours = reporter.seconds.find(Name("Ours", length, kind));
            const auto theirs = reporter.seconds.find(Name("Pango", length, kind));
            // A filter on the command line can leave either run out; such a pair is skipped, as is
            // a zero time, which cannot be divided by. Ours at 50 microseconds against 25 prints
            // 2.00.
            if (ours != reporter.seconds.end() && theirs != reporter.seconds.end() && theirs->second > 0)
                std::printf("%s %d characters: ours takes %.2f times Pango's time (aim: %s)\n", kind.name, length,
                            ours->second / theirs->second, kind.aim);
        }
    }
    benchmark::Shutdown();
    return 0;
}
