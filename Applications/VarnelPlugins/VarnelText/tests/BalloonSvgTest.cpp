// Every balloon shape drawn by the SVG item against librsvg's rendering of the same document,
// as shipped and recoloured.
#include <VarnelText/SceneItems/BalloonItem.h>
#include <VarnelText/TextToolConstants.h>

#include <SvgRender/TinySvgItem.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace Zantro::Varnel::VarnelText::Test {

namespace {

// Both renderers draw at this width in pixels, and the height follows from each document's
// proportions, so the images can be compared pixel by pixel.
constexpr int WIDTH = 250;

// Flattens onto opaque white, so Compare can ignore alpha: a fully transparent pixel counts as
// white whatever colour bytes it carries.
QImage OnWhite(const QImage& image)
{
    QImage flat(image.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

QImage Ours(const QString& svg, const QSize& size)
{
    SvgRender::TinySvgItem item(svg);
    item.setSize(size.width(), size.height());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    item.paint(&painter, nullptr, nullptr);
    // The painter has to let go of the image before OnWhite reads it.
    painter.end();
    return OnWhite(image);
}

// The two file names are the same on each call, so a later document overwrites the earlier one in
// dir.
QImage Librsvg(const QString& svg, const QSize& size, const QTemporaryDir& dir)
{
    const QString input = dir.filePath("balloon.svg");
    const QString output = dir.filePath("balloon.png");
    QFile file(input);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(svg.toUtf8());
    file.close();
    QProcess rsvg;
    rsvg.start("rsvg-convert",
               {"-w", QString::number(size.width()), "-h", QString::number(size.height()), "-o", output, input});
    EXPECT_TRUE(rsvg.waitForFinished(30000));
    EXPECT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
    return OnWhite(QImage(output).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// The mean difference per channel, and the share of pixels off by more than 64 in a channel.
std::pair<double, double> Compare(const QImage& a, const QImage& b)
{
    double sum = 0;
    int far = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int dr = std::abs(qRed(p) - qRed(q));
            const int dg = std::abs(qGreen(p) - qGreen(q));
            const int db = std::abs(qBlue(p) - qBlue(q));
            sum += dr + dg + db;
            // The largest of the three differences decides: (0, 0, 65) counts the pixel once, (64,
            // 64, 64) does not count it.
            far += std::max({dr, dg, db}) > 64;
        }
    const double pixels = double(a.width()) * a.height();
    return {sum / (3 * pixels), far / pixels};
}

} // namespace

TEST(BalloonSvgTest, EveryShapeDrawsAsLibrsvgDrawsItAsShippedAndRecoloured)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString& name : BalloonNames) {
        SCOPED_TRACE(name.toStdString());
        const QString shipped = LoadBalloonSvg(name.toStdString());
        ASSERT_FALSE(shipped.isEmpty());
        SvgRender::TinySvgItem recoloured(shipped);
        ASSERT_GE(recoloured.adjustablePointCount(), 2) << "every shape marks its text area";
        recoloured.setFillColor(QColor(30, 140, 220));
        recoloured.setFillOpacity(160);
        const QSizeF own = recoloured.documentSize();
        // A document of 500 by 400 gives 250 by 200 here.
        const QSize size(WIDTH, int(std::lround(WIDTH * own.height() / own.width())));
        for (const QString& svg : {shipped, recoloured.toSvgText()}) {
            const QImage ours = Ours(svg, size);
            const QImage theirs = Librsvg(svg, size, dir);
            // Compare walks the first image's coordinates in both images, so a missing or
            // differently sized rendering has to end the test before it.
            ASSERT_EQ(theirs.size(), ours.size());
            const auto [mean, far] = Compare(ours, theirs);
            // Edge smoothing may differ a little between the renderers; at 250 by 200 the second
            // limit leaves fewer than 500 pixels clearly off.
            EXPECT_LT(mean, 2.0);
            EXPECT_LT(far, 0.01);
        }
        // Without this check a recolouring that changed nothing would pass, since both renderers
        // would simply agree on the shipped picture twice.
        EXPECT_NE(Ours(recoloured.toSvgText(), size), Ours(shipped, size)) << "the recolouring shows";
    }
}

TEST(BalloonSvgTest, OnlyTheShippedNamesLoad)
{
    EXPECT_FALSE(LoadBalloonSvg("heart").isEmpty());
    // Each name is a near miss of "heart": empty, with a path, with the suffix, as a full path, or
    // in another case. None may reach a document.
    for (const char* name : {"", "../heart", "heart.svg", "/VarnelText/Balloon/heart", "Heart"})
        EXPECT_TRUE(LoadBalloonSvg(name).isEmpty()) << name;
}

} // namespace Zantro::Varnel::VarnelText::Test
