// The fifteen balloon shapes recoloured, reparsed and painted by the SVG item at 250 to 2,000
// pixels, beside librsvg parsing and drawing the same documents with Cairo; the ratios are
// printed at the end (aim: within 2).
// librsvg before Qt: glib names a member "signals", which Qt defines as a keyword.
#include <librsvg/rsvg.h>

#include <VarnelText/SceneItems/BalloonItem.h>
#include <VarnelText/TextToolConstants.h>

#include <SvgRender/TinySvgItem.h>

#include <RunTimesReporter.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace Zantro;
using namespace Zantro::Varnel::VarnelText;

namespace {

const int WIDTHS[] = {250, 1000, 2000};

void EnsureApplication()
{
    // Qt allows one application object per process, so an existing one is kept.
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "VarnelTextBalloonBench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// Loaded once, on the first call, which both benchmarks make before their timed loop. The text is
// kept as UTF-8 because librsvg takes bytes; the Qt side converts it back within its timed span.
const std::vector<QByteArray>& Documents()
{
    static const std::vector<QByteArray> documents = [] {
        EnsureApplication();
        std::vector<QByteArray> all;
        for (const QString& name : BalloonNames)
            all.push_back(LoadBalloonSvg(name.toStdString()).toUtf8());
        return all;
    }();
    return documents;
}

// Each balloon is parsed, recoloured, written out as SVG text and set again from that text before
// it is painted. The librsvg side parses once and draws without recolouring, so the ratio sets the
// whole edit against a plain rendering.
void Ours(benchmark::State& state, int width)
{
    const auto& documents = Documents();
    QImage image(width, width, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (const QByteArray& document : documents) {
            SvgRender::TinySvgItem item(QString::fromUtf8(document));
            item.setFillColor(QColor(30, 140, 220));
            item.setFillOpacity(200);
            item.setContent(item.toSvgText());
            // Keeps the document's proportions: a 200 x 100 balloon at width 1000 becomes 1000 x
            // 500. One taller than wide runs past the square image and is cut off at the bottom.
            item.setSize(width, width * item.documentSize().height() / item.documentSize().width());
            // All balloons share one image, so it is cleared before each; otherwise they would
            // pile up.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            item.paint(&painter, nullptr, nullptr);
        }
    }
    // Counts balloons rather than passes, so the reported rate is balloons per second.
    state.SetItemsProcessed(state.iterations() * std::int64_t(documents.size()));
}

void Librsvg(benchmark::State& state, int width)
{
    const auto& documents = Documents();
    // Cairo's ARGB32 is premultiplied, like the Qt image's format, so both sides write the same
    // kind of pixel.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, width);
    for (auto _ : state) {
        for (const QByteArray& document : documents) {
            RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.constData()),
                                                           gsize(document.size()), nullptr);
            gdouble w = 0;
            gdouble h = 0;
            rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h);
            cairo_t* cr = cairo_create(surface);
            // CLEAR with a paint empties the whole surface, as the fill does on the Qt side. OVER
            // must be set again before drawing, or the balloon would erase instead of blend.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_paint(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            // The same box that the Qt item gets: full width, with the height following the
            // document's proportions.
            const RsvgRectangle viewport{0, 0, double(width), width * h / w};
            rsvg_handle_render_document(handle, cr, &viewport, nullptr);
            cairo_destroy(cr);
            g_object_unref(handle);
        }
    }
    cairo_surface_destroy(surface);
    state.SetItemsProcessed(state.iterations() * std::int64_t(documents.size()));
}

// Both registration and the final lookup build their names here, for example "Balloons/Ours/250",
// so the two cannot drift apart.
std::string Name(const char* who, int width)
{
    return std::string("Balloons/") + who + "/" + std::to_string(width);
}

} // namespace

int main(int argc, char** argv)
{
    for (int width : WIDTHS) {
        benchmark::RegisterBenchmark(Name("Ours", width).c_str(), Ours, width)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(Name("Librsvg", width).c_str(), Librsvg, width)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    Bench::RunTimesReporter reporter(Bench::RunTimesReporter::Clock::Cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int width : WIDTHS) {
        const auto ours = reporter.seconds.find(Name("Ours", width));
        const auto theirs = reporter.seconds.find(Name("Librsvg", width));
        // A width is left out when either side did not run, and a zero time is never divided by.
        // With 30 ms against 20 ms the line reads 1.50.
        if (ours != reporter.seconds.end() && theirs != reporter.seconds.end() && theirs->second > 0)
            std::printf("%d px: ours takes %.2f times librsvg's time (aim: 2)\n", width, ours->second / theirs->second);
    }
    benchmark::Shutdown();
    return 0;
}
