// The lasso copy selection side by side with its peer, as a ratio: from the release of a
// 2000-vertex outline on a 24-megapixel photo to its outline on the canvas (the engine's mask
// contours included), against cv::fillPoly and cv::findContours of the same outline.
#include "BenchSupport.h"

#include <VarnelCopyPaste/DrawingTools/DrawingToolLasso.h>

#include <VarnelDrawingTools/SceneItems/PathItem.h>

#include <PictureCore/IPictureCore.h>

#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace Zantro;
using namespace Zantro::Varnel;
using namespace Zantro::Varnel::VarnelCopyPaste::Bench;

namespace {

constexpr int WIDTH = 6000;
constexpr int HEIGHT = 4000;
constexpr int VERTICES = 2000;

// A star whose corners alternate between two radii, concave; its first corner stands out, so that
// the lasso closes only where the outline comes back to it.
std::vector<cv::Point> Star()
{
    std::vector<cv::Point> outline;
    for (int i = 0; i < VERTICES; ++i) {
        const double angle = 2.0 * M_PI * i / VERTICES;
        const double r = i == 0 ? 1950.0 : i % 2 == 0 ? 1850.0 : 1000.0;
        outline.emplace_back(int(std::lround(WIDTH / 2 + r * std::cos(angle))),
                             int(std::lround(HEIGHT / 2 + r * std::sin(angle))));
    }
    return outline;
}

void BM_LassoReleaseToOutline24Mpx(benchmark::State& state)
{
    EnsureApplication();
    QTemporaryDir dir;
    // The coffee photo scaled to 24 megapixels.
    const boost::intrusive_ptr<PictureCore::IPictureCore> core = CoffeeCore(dir, WIDTH, HEIGHT);
    QGraphicsScene scene(0, 0, WIDTH, HEIGHT);
    QGraphicsView view(&scene);
    view.resize(800, 600);

    const std::vector<cv::Point> outline = Star();
    auto event = [&view](QEvent::Type type, const cv::Point& p) {
        return QMouseEvent(type, view.mapFromScene(QPointF(p.x, p.y)), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    };
    double ours = 0, peer = 0;
    std::size_t outlineItems = 0;
    int outlinePoints = 0;
    for (auto _ : state) {
        boost::intrusive_ptr<IDrawingTool> tool = VarnelCopyPaste::DrawingToolLasso::Create(view, core);
        QMouseEvent press = event(QEvent::MouseButtonPress, outline.front());
        tool->HandleMousePressEvent(&press);
        for (std::size_t i = 1; i < outline.size(); ++i) {
            QMouseEvent move = event(QEvent::MouseMove, outline[i]);
            tool->HandleMouseMoveEvent(&move);
        }
        // Back at the start: the outline closes.
        QMouseEvent close = event(QEvent::MouseMove, outline.front() + cv::Point(2, 2));
        const double t = Seconds([&] { tool->HandleMouseMoveEvent(&close); });
        state.SetIterationTime(t);
        ours += t;
        outlineItems = 0;
        for (QGraphicsItem* item : scene.items())
            if (auto* path = dynamic_cast<VarnelDrawingTools::PathItem*>(item)) {
                ++outlineItems;
                outlinePoints = path->path().elementCount();
            }
        tool.reset();

        peer += Seconds([&] {
            cv::Mat mask = cv::Mat::zeros(HEIGHT, WIDTH, CV_8UC1);
            cv::fillPoly(mask, std::vector<std::vector<cv::Point>>{outline}, cv::Scalar(255));
            std::vector<std::vector<cv::Point>> contours;
            cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
            benchmark::DoNotOptimize(contours.data());
        });
    }
    // After each release one outline item, the selection's: every corner, the closing one, the
    // path's start and its closing element.
    state.counters["outline_items"] = double(outlineItems);
    state.counters["outline_elements"] = outlinePoints;
    state.counters["vs_fillpoly_findcontours"] = ours / peer;
}
BENCHMARK(BM_LassoReleaseToOutline24Mpx)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace
