// The collage's costly steps beside their peers, as ratios:
//  - rendering one cell from a 24-megapixel photo (copy, engine resizer, conversion to QImage)
//    against cv::resize with INTER_AREA to the same size; the aim is within 1.5 times;
//  - the re-layout of one spacing-slider step of a ten-cell layout.
#include <VarnelCollage/Helpers/CollageHelper.h>
#include <VarnelCollage/Helpers/CollageImageHelper.h>

#include <PictureCore/CollageInfo.h>
#include <PictureCore/TranscalableImageInfo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QApplication>
#include <QImage>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

using namespace Zantro;
using namespace Zantro::Varnel::VarnelCollage;

namespace {

void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "VarnelCollageBench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RenderCellFrom24Mpx(benchmark::State& state)
{
    EnsureApplication();
    const QImage photo = QImage(SKIMAGE_DATA_DIR "/chelsea.png")
                             .convertToFormat(QImage::Format_RGB888)
                             .scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    CollageImageHelper helper;
    // One cell of a 2 x 2 layout of 3264 pixels: 1632 x 1632, covered by 2448 x 1632.
    const QRectF cell(0, 0, 1632, 1632);
    helper.SetCellRect(cell, Qt::white);
    helper.Update(PictureCore::TranscalableImageInfo(25), Util::ImageUtils::ImageToFrame(photo), true);
    const cv::Mat source(photo.height(), photo.width(), CV_8UC3, const_cast<uchar*>(photo.constBits()),
                         std::size_t(photo.bytesPerLine()));
    const Conf::FrameInfo size = CollageImageHelper::CoverSize(6000, 4000, cell, 1.0);
    double ours = 0, peer = 0;
    cv::Mat resized;
    for (auto _ : state) {
        const double t = Seconds([&] { benchmark::DoNotOptimize(helper.RenderImage(cell)); });
        state.SetIterationTime(t);
        ours += t;
        peer += Seconds(
            [&] { cv::resize(source, resized, cv::Size(int(size.width), int(size.height)), 0, 0, cv::INTER_AREA); });
    }
    state.counters["vs_cv_area"] = ours / peer;
}
BENCHMARK(BM_RenderCellFrom24Mpx)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_RelayoutOneSpacingStep10Cells(benchmark::State& state)
{
    PictureCore::CollageInfo info(25);
    info.grid = {5, 2, 652, {}};
    for (int i = 0; i < 10; ++i)
        info.grid.Cells.push_back({i});
    info.rounding = 0.4;
    CollageHelper helper(info);
    int step = 0;
    for (auto _ : state) {
        info.spacing = (++step % 100) / 100.0;
        helper.SetCollageInfo(info);
        benchmark::DoNotOptimize(helper.GetCellPaths().data());
    }
}
BENCHMARK(BM_RelayoutOneSpacingStep10Cells)->Unit(benchmark::kMicrosecond);

} // namespace
