// The border tool's costly steps beside their peers, as ratios:
//  - burning styles 1, 2, 4 and 5 at width 1.0 into a 24-megapixel photo, each against OpenCV
//    calls that draw the same frame (copyMakeBorder, with the band fills or the stamp's notches
//    where the style has them; the aim is within 1.5 times), the peer's frame checked against
//    ours first, both writing into memory they wrote before; the plain frame once more with both
//    writing into fresh memory, as a user's apply does; and the plain frame against ImageMagick's
//    -border on the same file (process start and file coding included, so only a rough peer);
//  - the memory of the largest frame the renderer accepts, 32767 pixels wide;
//  - one repaint of the shown list and the CPU of hover moves over it, with the thumbnails from
//    the list model's cache against the same list drawing each thumbnail anew on every paint.
#include <VarnelBorder/BorderConstants.h>
#include <VarnelBorder/DrawingTool/BorderRenderer.h>
#include <VarnelBorder/Models/BorderPreview.h>
#include <VarnelBorder/Models/IItemInfoProvider.h>
#include <VarnelBorder/Models/ModelBorder.h>
#include <VarnelBorder/UI/BorderDelegate.h>

#include <ConfStore/BaseConfig.h>
#include <PictureCore/BorderInfo.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QCoreApplication>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QImage>
#include <QListView>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <BenchApplication.h>
#include <BenchImages.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Zantro;
using namespace Zantro::Varnel::VarnelBorder;
using Zantro::Bench::EnsureApplication;
using Zantro::Bench::MatOf;
using Zantro::Bench::Seconds;

namespace {

QImage Photo24Mpx()
{
    return QImage(SKIMAGE_DATA_DIR "/rocket.jpg")
        .convertToFormat(QImage::Format_RGB32)
        .scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PictureCore::BorderInfo Border(int type)
{
    PictureCore::BorderInfo info(24);
    info.renderingType = type;
    info.width = 1.0;
    info.widthExtra = 0.2;
    info.color = 0xFF336699;
    return info;
}

// The notches a postage-stamp edge from p1 to p2 cuts into a frame `a` wide: the straight piece
// closed by the cubic bump toward the picture, flattened, in 1/256 pixels for fillPoly.
void AddNotches(std::vector<std::vector<cv::Point>>& notches, cv::Point2d p1, cv::Point2d p2, double a,
                cv::Point2d origin)
{
    const cv::Point2d d = p2 - p1;
    const double length = std::hypot(d.x, d.y);
    // About two thirds of the width deep, rounded to a whole pixel as the painter does.
    const cv::Point2d o = cv::Point2d(-d.y, d.x) * (std::round(2.0 * a / 3.0) / length);
    const int n = int((length / a - 1) * 0.5);
    for (int i = 0; i < n; ++i) {
        const double b = 2 * i + ((length / a + 1) * 0.5 - n);
        const cv::Point2d s = origin + p1 + d * (b * a / length);
        const cv::Point2d e = origin + p1 + d * ((b + 1) * a / length);
        std::vector<cv::Point> notch;
        for (int k = 0; k <= 64; ++k) {
            const double t = k / 64.0;
            const double u = 1 - t;
            const cv::Point2d q =
                s * (u * u * u) + (s + o) * (3 * u * u * t) + (e + o) * (3 * u * t * t) + e * (t * t * t);
            // OpenCV's pixel centres lie on whole coordinates, Qt's half a pixel further.
            notch.emplace_back(int(std::lround((q.x - 0.5) * 256)), int(std::lround((q.y - 0.5) * 256)));
        }
        notches.push_back(std::move(notch));
    }
}

// The peer of each style with the same pixel work as ours, OpenCV's calls only.
struct Peer
{
    const char* label;
    std::function<void(const cv::Mat& photo, cv::Mat& framed)> draw;
};

Peer PeerOf(const PictureCore::BorderInfo& info, int w, int h)
{
    const int type = info.renderingType;
    const int main = int(std::ceil(std::min(w, h) * info.width / 10.0));
    const int extra = int(std::ceil(std::min(w, h) * info.widthExtra / 10.0));
    const cv::Scalar color(0x33, 0x66, 0x99, 255);
    switch (type) {
    case 1:
        return {"copyMakeBorder and the inner band's four fills", [=](const cv::Mat& photo, cv::Mat& framed) {
                    const int m = main + extra;
                    cv::copyMakeBorder(photo, framed, m, m, m, m, cv::BORDER_CONSTANT, color);
                    const cv::Scalar outline(0, 0, 0, 255);
                    framed(cv::Rect(main, main, w + 2 * extra, extra)).setTo(outline);
                    framed(cv::Rect(main, m + h, w + 2 * extra, extra)).setTo(outline);
                    framed(cv::Rect(main, m, extra, h)).setTo(outline);
                    framed(cv::Rect(m + w, m, extra, h)).setTo(outline);
                }};
    case 4:
        return {"copyMakeBorder with the deeper bottom", [=](const cv::Mat& photo, cv::Mat& framed) {
                    const int bottom = int(std::lround(h * info.widthExtra + main));
                    cv::copyMakeBorder(photo, framed, main, bottom, main, main, cv::BORDER_CONSTANT, color);
                }};
    case 5:
        return {"copyMakeBorder and fillPoly of the notches", [=](const cv::Mat& photo, cv::Mat& framed) {
                    const double a = main;
                    std::vector<std::vector<cv::Point>> notches;
                    const cv::Point2d origin(a, a);
                    AddNotches(notches, {-a, -a}, {w + a, -a}, a, origin);
                    AddNotches(notches, {w + a, -a}, {w + a, h + a}, a, origin);
                    AddNotches(notches, {w + a, h + a}, {-a, h + a}, a, origin);
                    AddNotches(notches, {-a, h + a}, {-a, -a}, a, origin);
                    cv::copyMakeBorder(photo, framed, main, main, main, main, cv::BORDER_CONSTANT, color);
                    cv::fillPoly(framed, notches, cv::Scalar::all(0), cv::LINE_8, 8);
                }};
    default:
        return {"copyMakeBorder", [=](const cv::Mat& photo, cv::Mat& framed) {
                    cv::copyMakeBorder(photo, framed, main, main, main, main, cv::BORDER_CONSTANT, color);
                }};
    }
}

// Where ours and the peer's frame disagree; empty when they agree. The painter's pen strokes
// every edge with a 0.1-pixel hairline, which blends a tenth at most into the pixels along it;
// the stamp's curved notch edges are antialiased by ours and not by the peer, so there
// opacity is compared over 8 x 8 blocks.
std::string Disagreement(int type, const cv::Mat& ours, const cv::Mat& peer)
{
    if (ours.size() != peer.size())
        return "sizes differ";
    cv::Mat apart;
    cv::absdiff(ours, peer, apart);
    if (type != 5) {
        cv::Mat any;
        cv::transform(apart, any, cv::Matx14f(1, 1, 1, 1));
        if (cv::norm(apart, cv::NORM_INF) > 26 || cv::countNonZero(any) > int(ours.total() / 500))
            return "pixels differ away from the edges";
        return {};
    }
    cv::Mat oursAlpha, peerAlpha, oursBlocks, peerBlocks, blocksApart;
    cv::extractChannel(ours, oursAlpha, 3);
    cv::extractChannel(peer, peerAlpha, 3);
    cv::resize(oursAlpha, oursBlocks, {}, 0.125, 0.125, cv::INTER_AREA);
    cv::resize(peerAlpha, peerBlocks, {}, 0.125, 0.125, cv::INTER_AREA);
    cv::absdiff(oursBlocks, peerBlocks, blocksApart);
    if (cv::norm(blocksApart, cv::NORM_INF) > 48)
        return "the notches lie apart";
    const cv::Mat opaque = (oursAlpha == 255) & (peerAlpha == 255);
    return cv::norm(apart, cv::NORM_INF, opaque) > 26 ? "opaque colours differ" : std::string();
}

void BM_BurnInto24Mpx(benchmark::State& state)
{
    EnsureApplication();
    const int type = int(state.range(0));
    const QImage photo = Photo24Mpx();
    const auto frame = Util::ImageUtils::ImageToFrame(photo);
    const PictureCore::ShapeInfo shape{Border(type)};
    BorderRenderer renderer;
    const cv::Mat source = MatOf(photo);
    const Peer peer = PeerOf(Border(type), photo.width(), photo.height());
    // Both write into memory they wrote before: the peer into its own image, ours into the
    // block the frame pool got back from the checked frame.
    cv::Mat framed;
    peer.draw(source, framed);
    const std::string disagreement =
        Disagreement(type, MatOf(renderer.Render(frame, shape).frame->GetConstPlane(0), 4), framed);
    if (!disagreement.empty()) {
        state.SkipWithError(disagreement.c_str());
        return;
    }
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        ours += Seconds([&] { benchmark::DoNotOptimize(renderer.Render(frame, shape)); });
        theirs += Seconds([&] {
            peer.draw(source, framed);
            benchmark::DoNotOptimize(framed.data);
        });
    }
    state.SetLabel(peer.label);
    state.counters["ratio_to_peer"] = ours / theirs;
}
BENCHMARK(BM_BurnInto24Mpx)->Arg(1)->Arg(2)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3);

// A user's apply: the answer's size is new, so both write into fresh memory (a frame size the
// pool holds no block of, a new image for the peer). The plain frame, 4 pixels wider each time.
void BM_BurnInto24MpxFresh(benchmark::State& state)
{
    EnsureApplication();
    const QImage photo = Photo24Mpx();
    const auto frame = Util::ImageUtils::ImageToFrame(photo);
    BorderRenderer renderer;
    const cv::Mat source = MatOf(photo);
    double ours = 0, theirs = 0;
    int step = 0;
    for (auto _ : state) {
        PictureCore::BorderInfo info = Border(2);
        info.width += 0.01 * ++step;
        const Peer peer = PeerOf(info, photo.width(), photo.height());
        ours += Seconds([&] { benchmark::DoNotOptimize(renderer.Render(frame, PictureCore::ShapeInfo(info))); });
        theirs += Seconds([&] {
            cv::Mat framed;
            peer.draw(source, framed);
            benchmark::DoNotOptimize(framed.data);
        });
    }
    state.counters["ratio_to_copyMakeBorder"] = ours / theirs;
}
BENCHMARK(BM_BurnInto24MpxFresh)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlainFrameBesideImageMagick(benchmark::State& state)
{
    EnsureApplication();
    QTemporaryDir dir;
    const QString in = dir.filePath("in.png");
    const QImage photo = Photo24Mpx();
    photo.save(in);
    const PictureCore::ShapeInfo shape{Border(2)};
    BorderRenderer renderer;
    double ours = 0, peer = 0;
    for (auto _ : state) {
        ours += Seconds([&] {
            const auto result = renderer.Render(Util::ImageUtils::ImageToFrame(QImage(in)), shape);
            Util::ImageUtils().FrameToImage(result.frame).save(dir.filePath("ours.png"));
        });
        peer += Seconds([&] {
            QProcess::execute("convert", {in, "-bordercolor", "#996633", "-border", "400x400", dir.filePath("im.png")});
        });
    }
    state.counters["ratio_to_imagemagick"] = ours / peer;
}
BENCHMARK(BM_PlainFrameBesideImageMagick)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LargestFrame(benchmark::State& state)
{
    EnsureApplication();
    // 32767 x 200 with 10-pixel margins left and right, and nothing above or below.
    QImage strip(32747, 200, QImage::Format_RGB32);
    strip.fill(Qt::gray);
    const auto frame = Util::ImageUtils::ImageToFrame(strip);
    for (auto _ : state) {
        const QImage image = BorderRenderer::CreateImage(frame, {10.0, 10.0, 0.0, 0.0}, QColor(Qt::transparent));
        state.counters["image_MiB"] = double(image.sizeInBytes()) / (1024.0 * 1024.0);
        state.counters["frame_MiB"] = double(strip.sizeInBytes()) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_LargestFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// The list's rows with each thumbnail drawn anew on every request, as before the model cached them.
class DrawnAnew : public QIdentityProxyModel
{
public:
    DrawnAnew(QAbstractItemModel& source, const BorderPreview& preview) : preview(preview) { setSourceModel(&source); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != ModelBorder::RoleIcon || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const auto* provider = index.data(ModelBorder::RoleInfoProvider).value<IItemInfoProvider::Ptr>();
        return QVariant::fromValue(
            ModelBorder::MakeIcon(preview.MakePixmap(THUMBNAIL_SIZE, provider->GetPreviewInfo())));
    }

private:
    const BorderPreview& preview;
};

// The border list as the panel shows it: the catalogue's nine rows, three thumbnails high.
std::unique_ptr<QListView> ShownList(QAbstractItemModel& rows)
{
    auto list = std::make_unique<QListView>();
    list->setMouseTracking(true);
    list->setItemDelegate(new BorderDelegate(list.get(), list.get()));
    list->setModel(&rows);
    list->resize(THUMBNAIL_SIZE.width() + 40, THUMBNAIL_SIZE.height() * 3);
    list->show();
    QCoreApplication::processEvents();
    return list;
}

void ReadCatalogue(ModelBorder& model)
{
    ConfStore::BaseConfig().Parse(model, MODULE_GROUP, CATALOGUE_FILE, true);
    model.setData({}, THUMBNAIL_SIZE, ModelBorder::RoleSize);
}

void BM_ListRepaint(benchmark::State& state)
{
    EnsureApplication();
    BorderPreview preview;
    ModelBorder model(&preview);
    ReadCatalogue(model);
    DrawnAnew anew(model, preview);
    const auto cachedList = ShownList(model);
    const auto anewList = ShownList(anew);
    double cached = 0, drawn = 0;
    for (auto _ : state) {
        cached += Seconds([&] { cachedList->viewport()->repaint(); });
        drawn += Seconds([&] { anewList->viewport()->repaint(); });
    }
    state.counters["ratio_cached_to_anew"] = cached / drawn;
}
BENCHMARK(BM_ListRepaint)->Unit(benchmark::kMillisecond)->Iterations(20);

// Process CPU seconds of moving the mouse down the shown list once, each move painted.
double HoverCpuSeconds(QListView& list)
{
    QWidget* viewport = list.viewport();
    const std::clock_t start = std::clock();
    for (int y = 0; y < viewport->height(); y += 4) {
        const QPoint at(viewport->width() / 2, y);
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        QCoreApplication::processEvents();
    }
    return double(std::clock() - start) / CLOCKS_PER_SEC;
}

void BM_HoverMoves(benchmark::State& state)
{
    EnsureApplication();
    BorderPreview preview;
    ModelBorder model(&preview);
    ReadCatalogue(model);
    DrawnAnew anew(model, preview);
    const auto cachedList = ShownList(model);
    const auto anewList = ShownList(anew);
    double fromCache = 0, drawn = 0;
    for (auto _ : state) {
        fromCache += HoverCpuSeconds(*cachedList);
        drawn += HoverCpuSeconds(*anewList);
    }
    state.counters["ratio_cached_to_anew"] = fromCache / drawn;
}
BENCHMARK(BM_HoverMoves)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
