#include <VarnelBorder/BorderConstants.h>
#include <VarnelBorder/BorderPainter.h>

#include <PictureCore/BorderInfo.h>
#include <TestSupport/LogCapture.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <cmath>

using namespace Zantro;
using namespace Zantro::Varnel::VarnelBorder;

namespace {

PictureCore::BorderInfo Border(int type, double width, double widthExtra = 0.0, double radius = 0.0)
{
    PictureCore::BorderInfo info(24);
    info.renderingType = type;
    info.width = width;
    info.widthExtra = widthExtra;
    info.radius = radius;
    info.color = 0xFF0000FF;        // opaque red
    info.colorOutline = 0xFF00FF00; // opaque green
    return info;
}

// Paints the border of `info` around a blue picture of `size` into an image enlarged by its margins.
QImage PaintBorder(const PictureCore::BorderInfo& info, QSize size)
{
    const auto painter = BorderPainter::Create(nullptr, info);
    const QRectF image(QPointF(0, 0), QSizeF(size));
    const BorderPainter::Margins m = painter->GetMargins(image);
    QImage out(int(std::lround(size.width() + m.left + m.right)), int(std::lround(size.height() + m.top + m.bottom)),
               QImage::Format_ARGB32);
    out.fill(Qt::blue);
    QPainter qp(&out);
    painter->Paint(&qp, image.translated(m.left, m.top));
    return out;
}

QRgb Red()
{
    return qRgb(255, 0, 0);
}
QRgb Green()
{
    return qRgb(0, 255, 0);
}
QRgb Blue()
{
    return qRgb(0, 0, 255);
}

} // namespace

TEST(BorderConstantsTest, ValuesTheOtherPartsShare)
{
    EXPECT_EQ(APPLY_BORDER, "APPLY_BORDER");
    EXPECT_EQ(SET_BORDER, "SET_BORDER");
    EXPECT_EQ(THUMBNAIL_SIZE.height() / 4, 35);
    EXPECT_EQ(APPLY_BUTTON_IMAGES.arg("hover"), ":/VarnelBorder/Background/apply/hover.png");
    EXPECT_EQ(BUTTON_SIZE, QSize(102, 26));
    EXPECT_EQ(CATALOGUE_FILE, "Borders-utf8-photo.json");
}

TEST(BorderPainterTest, MarginsAndMeasuresOfEveryStyle)
{
    struct Case
    {
        int type;
        QSizeF size;
        double width, widthExtra, radius;
        bool inside;
        BorderPainter::Margins margins;
        double mainWidth, cornerRadius;
    };
    const Case cases[] = {
        {0, {300, 200}, 1.0, 0.0, 0.0, true, {0, 0, 0, 0}, 20, 0},
        {1, {300, 200}, 1.0, 0.5, 0.0, false, {30, 30, 30, 30}, 20, 0},
        {2, {300, 200}, 1.0, 0.0, 1.0, false, {20, 20, 20, 20}, 20, 100},
        {2, {300, 200}, 0.01, 0.0, 0.0, false, {1, 1, 1, 1}, 1, 0},
        {3, {300, 200}, 0.5, 0.0, 0.2, false, {10, 10, 10, 10}, 10, 20},
        {4, {300, 200}, 1.0, 0.25, 0.0, false, {20, 20, 20, 70}, 20, 0},
        {5, {200, 400}, 1.0, 0.0, 0.0, false, {20, 20, 20, 20}, 20, 0},
        {6, {300, 200}, 1.0, 0.0, 0.5, true, {0, 0, 0, 0}, 20, 50},
        {7, {300, 200}, 1.0, 0.0, 0.0, true, {0, 0, 0, 0}, 20, 0},
        {8, {300, 200}, 1.0, 0.0, 0.0, true, {0, 0, 0, 0}, 20, 0},
        {2, {0, 0}, 1.0, 0.0, 1.0, false, {0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.type << " on " << c.size.width() << "x" << c.size.height());
        const PictureCore::BorderInfo info = Border(c.type, c.width, c.widthExtra, c.radius);
        const auto painter = BorderPainter::Create(nullptr, info);
        const QRectF r(QPointF(0, 0), c.size);
        const BorderPainter::Margins m = painter->GetMargins(r);
        EXPECT_EQ(painter->IsInside(), c.inside);
        EXPECT_DOUBLE_EQ(m.left, c.margins.left);
        EXPECT_DOUBLE_EQ(m.right, c.margins.right);
        EXPECT_DOUBLE_EQ(m.top, c.margins.top);
        EXPECT_DOUBLE_EQ(m.bottom, c.margins.bottom);
        EXPECT_DOUBLE_EQ(painter->MainWidth(r), c.mainWidth);
        EXPECT_DOUBLE_EQ(painter->CornerRadius(r), c.cornerRadius);
        EXPECT_EQ(painter->OuterRect(r), r.adjusted(-m.left, -m.top, m.right, m.bottom));

        // A painter bound to a view measures the same.
        QGraphicsScene scene;
        QGraphicsView view(&scene);
        const auto onView = BorderPainter::Create(&view, info);
        const BorderPainter::Margins mv = onView->GetMargins(r);
        EXPECT_DOUBLE_EQ(mv.bottom, m.bottom);
        EXPECT_DOUBLE_EQ(mv.left, m.left);
    }
}

TEST(BorderPainterTest, UnknownStyleAnswersAnEmptyPainterAndLogs)
{
    for (int type : {-1, 9, 1000}) {
        Testing::LogCapture log;
        const PictureCore::BorderInfo info = Border(type, 1.0);
        const auto painter = BorderPainter::Create(nullptr, info);
        ASSERT_NE(painter, nullptr);
        const BorderPainter::Margins m = painter->GetMargins(QRectF(0, 0, 300, 200));
        EXPECT_EQ(m.left + m.right + m.top + m.bottom, 0.0);
        EXPECT_TRUE(painter->IsInside());
        QImage image(30, 20, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QPainter qp(&image);
        painter->Paint(&qp, QRectF(0, 0, 30, 20));
        qp.end();
        EXPECT_EQ(image.pixel(0, 0), Blue());
        EXPECT_EQ(log.Lines(google::GLOG_ERROR).size(), 1u);
    }
}

// Pixels inside, on and outside each band, on a 300x200 picture (W = 20, E = 10).
TEST(BorderPainterTest, PixelSamplesOfEachBand)
{
    struct Sample
    {
        QPoint at;
        QRgb expected;
    };
    struct Case
    {
        int type;
        double widthExtra, radius;
        std::vector<Sample> samples;
    };
    const Case cases[] = {
        // Letterbox: bars of 20 over the top and bottom, the picture between.
        {0,
         0,
         0,
         {{{150, 5}, Red()}, {{150, 19}, Red()}, {{150, 21}, Blue()}, {{150, 195}, Red()}, {{5, 100}, Blue()}}},
        // Two colours: 20 of red outside, 10 of green next to the picture (margin 30).
        {1,
         0.5,
         0,
         {{{5, 100}, Red()}, {{19, 100}, Red()}, {{25, 100}, Green()}, {{31, 100}, Blue()}, {{355, 100}, Red()}}},
        // Plain frame, square corners.
        {2, 0, 0, {{{0, 0}, Red()}, {{19, 19}, Red()}, {{20, 20}, Blue()}, {{319, 239}, Red()}, {{170, 120}, Blue()}}},
        // Rounded frame: the picture's corner is painted over, its centre edge not.
        {2, 0, 0.5, {{{21, 21}, Red()}, {{170, 21}, Blue()}}},
        // Chamfered: the cut corner is red, the middle of the edge the picture.
        {3, 0, 0.5, {{{22, 22}, Red()}, {{170, 22}, Blue()}}},
        // Instant photo: 50 more below (widthExtra 0.25 of 200).
        {4, 0.25, 0, {{{170, 218}, Blue()}, {{170, 225}, Red()}, {{170, 285}, Red()}, {{5, 100}, Red()}}},
        // Line: a two pixel line 20 inside the picture, nothing outside it.
        {6, 0, 0, {{{150, 20}, Red()}, {{150, 10}, Blue()}, {{150, 30}, Blue()}, {{20, 100}, Red()}}},
        {7, 0, 0, {{{150, 10}, Red()}, {{150, 20}, Red()}, {{150, 15}, Blue()}, {{150, 100}, Blue()}}},
        {8, 0, 0, {{{150, 20}, Red()}, {{150, 10}, Red()}, {{10, 100}, Red()}, {{20, 100}, Red()}, {{15, 15}, Blue()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.type << " radius " << c.radius);
        const QImage image = PaintBorder(Border(c.type, 1.0, c.widthExtra, c.radius), {300, 200});
        for (const Sample& s : c.samples) {
            SCOPED_TRACE(testing::Message() << "at " << s.at.x() << "," << s.at.y());
            const QRgb got = image.pixel(s.at);
            // Antialiased edges blend: the sample must be dominated by the expected colour.
            EXPECT_GT(qRed(got) * (qRed(s.expected) ? 1 : -1) + qGreen(got) * (qGreen(s.expected) ? 1 : -1) +
                          qBlue(got) * (qBlue(s.expected) ? 1 : -1),
                      200)
                << std::hex << got;
        }
    }
}

TEST(BorderPainterTest, PlainFrameMatchesOpenCvCopyMakeBorder)
{
    cv::Mat picture(90, 120, CV_8UC4);
    cv::randu(picture, cv::Scalar::all(0), cv::Scalar::all(256));
    picture.forEach<cv::Vec4b>([](cv::Vec4b& p, const int*) { p[3] = 255; });
    const PictureCore::BorderInfo info = Border(2, 1.0);
    const auto painter = BorderPainter::Create(nullptr, info);
    const int w = int(painter->MainWidth(QRectF(0, 0, 120, 90)));
    ASSERT_EQ(w, 9);
    QImage image(120 + 2 * w, 90 + 2 * w, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter qp(&image);
        qp.drawImage(w, w, QImage(picture.data, 120, 90, int(picture.step), QImage::Format_ARGB32));
        painter->Paint(&qp, QRectF(w, w, 120, 90));
    }
    cv::Mat expected;
    cv::copyMakeBorder(picture, expected, w, w, w, w, cv::BORDER_CONSTANT, cv::Scalar(0, 0, 255, 255));
    const cv::Mat got(image.height(), image.width(), CV_8UC4, image.bits(), image.bytesPerLine());
    cv::Mat diff;
    cv::absdiff(got, expected, diff);
    // The hairline pen around the hole blends into the picture's outermost pixels only.
    const cv::Rect edge(w, w, 120, 90);
    cv::Mat ring = diff(edge).clone();
    double edgeWorst = 0;
    cv::minMaxLoc(ring.reshape(1), nullptr, &edgeWorst);
    EXPECT_LE(edgeWorst, 32.0);
    diff(cv::Rect(w, w, 120, 90)).setTo(cv::Scalar::all(0));
    double worst = 0;
    cv::minMaxLoc(diff.reshape(1), nullptr, &worst);
    EXPECT_EQ(worst, 0.0);
    cv::Mat inner;
    cv::absdiff(got(cv::Rect(w + 1, w + 1, 118, 88)), expected(cv::Rect(w + 1, w + 1, 118, 88)), inner);
    cv::minMaxLoc(inner.reshape(1), nullptr, &worst);
    EXPECT_EQ(worst, 0.0);
}

namespace {

// Bumps of the stamp style along the top edge: colour changes on the row just inside the outer edge.
int CountTopBumps(const QImage& image, int row)
{
    int bumps = 0;
    bool inBump = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool blank = qRed(image.pixel(x, row)) < 128;
        if (blank && !inBump)
            ++bumps;
        inBump = blank;
    }
    return bumps;
}

} // namespace

TEST(BorderPainterTest, StampBumpsPerEdgeAndNoneOnShortEdges)
{
    // W = 10 on 100x200: top edge L = 120, n = trunc((12 - 1) / 2) = 5 bumps.
    {
        const QImage image = PaintBorder(Border(5, 1.0), {100, 200});
        EXPECT_EQ(CountTopBumps(image, 1), 5);
    }
    // W = 20 on 20x200 (capped by the shorter side: W = 2): L / a = 12 still; a 10x10 picture with
    // width 10 has W = 10, L = 30, L / a = 3: n = 1. Below 3 no bump: width 20 gives W = 20, L / a = 2.5.
    {
        const QImage image = PaintBorder(Border(5, 20.0), {10, 10});
        EXPECT_EQ(CountTopBumps(image, 1), 0);
        EXPECT_EQ(image.pixel(image.width() / 2, 1), Red());
    }
    // Zero width paints nothing.
    {
        const QImage image = PaintBorder(Border(5, 0.0), {100, 200});
        EXPECT_EQ(image.size(), QSize(100, 200));
        EXPECT_EQ(image.pixel(0, 0), Blue());
    }
}

TEST(BorderPainterTest, LinesNeverThinnerThanOnePixel)
{
    // W = 1 on 30x20 (width 0.5): the pen is 1 wide, not 0.1.
    const QImage image = PaintBorder(Border(6, 0.5), {30, 20});
    EXPECT_GT(qRed(image.pixel(15, 1)), 100);
}

TEST(BorderPainterTest, MapToViewKeepsOuterAndInnerPathsAligned)
{
    QGraphicsScene scene(0, 0, 300, 200);
    QGraphicsView view(&scene);
    view.resize(1200, 900);
    for (double zoom : {0.37, 1.0, 1.5, 2.3}) {
        SCOPED_TRACE(zoom);
        view.resetTransform();
        view.scale(zoom, zoom);
        const PictureCore::BorderInfo info = Border(2, 1.0);
        const auto painter = BorderPainter::Create(&view, info);
        QImage canvas(view.viewport()->size(), QImage::Format_ARGB32);
        canvas.fill(Qt::blue);
        QPainter qp(&canvas);
        painter->Paint(&qp, QRectF(0, 0, 300, 200));
        qp.end();
        // The hole starts exactly where the picture's corner maps, and the frame is W × zoom wide.
        const QPoint corner = view.mapFromScene(QPointF(0, 0));
        const QPoint outer = view.mapFromScene(QPointF(-20, -20));
        const int y = (view.mapFromScene(QPointF(0, 100))).y();
        EXPECT_EQ(canvas.pixel(corner.x() + 1, y), Blue());
        EXPECT_EQ(canvas.pixel(corner.x() - 2, y), Red());
        EXPECT_EQ(canvas.pixel(outer.x() + 1, y), Red());
        EXPECT_EQ(canvas.pixel(outer.x() - 2, y), Blue());
    }
}
