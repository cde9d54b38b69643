// The whole tool on the cat photo, checked with ImageMagick: the cat cut out over transparency
// saves with no alpha outside its mask; over a colour, then over a stock image fetched from a
// loopback content server, moved, it saves as ImageMagick composes the cut-out over that
// background, in one undo step that a second save does not repeat.
#include "ToolTestSupport.h"

#include <VarnelUtil/DownloadingUtil/DownloadableButton.h>
#include <VarnelUtil/DownloadingUtil/tests/LoopbackContent.h>

#include <PathTools/PathTools.h>
#include <PictureUtilInt/Checksum.h>

#include <QBuffer>
#include <QProcess>
#include <QPushButton>

#include <opencv2/imgcodecs.hpp>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {
namespace {

// Runs an ImageMagick tool; true when it succeeded.
bool Magick(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The alpha plane of a PNG, as ImageMagick reads it.
cv::Mat MagickAlpha(const QString& png, const QString& folder)
{
    const QString alpha = folder + "/alpha.pgm";
    if (!Magick("convert", {png, "-alpha", "extract", "-depth", "8", alpha}))
        return {};
    return cv::imread(alpha.toStdString(), cv::IMREAD_GRAYSCALE);
}

int LargestDifference(const cv::Mat& a, const cv::Mat& b)
{
    if (a.size() != b.size() || a.type() != b.type())
        return 256;
    cv::Mat difference;
    cv::absdiff(a, b, difference);
    double largest = 0;
    cv::minMaxLoc(difference.reshape(1), nullptr, &largest);
    return int(largest);
}

// Before the window, which builds the library's cells from the downloaded catalogue: the stock
// image "beach" is the project's own photo, with its checksum in that catalogue.
struct StockCatalogue
{
    StockCatalogue()
    {
        QImage photo(SKIMAGE_DATA_DIR "/coffee.png");
        EXPECT_FALSE(photo.isNull());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        photo.scaled(500, 333).save(&buffer, "JPG", 90);
        beach = buffer.data();
        const std::uint32_t crc = PictureUtil::crc32(beach.constData(), std::size_t(beach.size()));
        const QString configs = QString::fromStdString(
            PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_CONFIGS));
        EXPECT_TRUE(QDir().mkpath(configs));
        QFile list(configs + "/backgrounds.json");
        EXPECT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(QStringLiteral(R"({"config":{"schemaVersion":0,"items":[{"name":"beach","hash":"%1"}]}})")
                       .arg(QStringLiteral("%1").arg(crc, 8, 16, QChar('0')).toUpper())
                       .toUtf8());
    }

    QByteArray beach;
};

class EndToEndTest : public StockCatalogue, public ToolTest
{
protected:
    EndToEndTest() { server.Serve("/backgrounds/beach.jpg", {200, beach}); }

    // Saves the picture as a PNG through the window; the history position after it.
    int SaveAs(const QString& path)
    {
        destinations = {Destination(path)};
        EXPECT_TRUE(window->OnSaveAs());
        Settle();
        return drawer->GetHistoryPosition();
    }
    ShapeInfo Cutout() const
    {
        const std::vector<ShapeInfo> foregrounds = drawer->GetShapes(SHAPE_TYPE_FOREGROUND);
        return foregrounds.empty() ? ShapeInfo() : foregrounds.front();
    }

    // The content server's address and a network that counts as up, after the test's services.
    Varnel::Testing::LoopbackContent content;
    LoopbackServer& server = content.server;
};

TEST_F(EndToEndTest, OverTransparencyTheSavedPngHasNoAlphaOutsideTheMask)
{
    MarkCatAndWall();
    Child("adjustEdgesBtn")->click();
    ASSERT_TRUE(WaitUntil([this] { return drawer->GetMaskInfo(-1).state == MaskInfo::STATE_EDGE; }));
    Settle();
    const cv::Mat mask = Mask();
    ASSERT_GT(cv::countNonZero(mask), 1000);
    Child("removeBackgroundBtn")->click();
    ASSERT_TRUE(WaitUntil([this] { return Page() == 2 && Image().channels() == 4; }));
    Settle();
    EXPECT_TRUE(Child("toolButtonTransparent")->isChecked());

    // The save asks first: a refusal saves nothing and keeps the step.
    const int before = drawer->GetHistoryPosition();
    const QString saved = Folder() + "/transparent.png";
    alerts.clear();
    answers = {QMessageBox::Cancel};
    destinations = {Destination(saved)};
    EXPECT_FALSE(window->OnSaveAs());
    Settle();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts.front(), QStringLiteral("Saving the photo applies the new background."));
    EXPECT_FALSE(QFileInfo::exists(saved));
    EXPECT_EQ(drawer->GetHistoryPosition(), before);
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(drawer->CountShapes(SHAPE_TYPE_FOREGROUND), 1);

    answers = {QMessageBox::Ok};
    EXPECT_EQ(SaveAs(saved), before + 1) << "the save applies the cut-out as one undo step";
    EXPECT_EQ(alerts.size(), 2u);
    const cv::Mat alpha = MagickAlpha(saved, Folder());
    ASSERT_FALSE(alpha.empty());
    ASSERT_EQ(alpha.size(), mask.size());
    // The blurred edge reaches a few pixels past the mask, and no farther.
    cv::Mat near;
    cv::dilate(mask, near, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(9, 9)));
    EXPECT_EQ(cv::countNonZero(alpha & (near == 0)), 0) << "alpha 0 outside the mask";
    cv::Mat inner;
    cv::erode(mask == 255, inner, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(21, 21)));
    ASSERT_GT(cv::countNonZero(inner), 0);
    EXPECT_EQ(cv::countNonZero((alpha != 255) & (inner != 0)), 0) << "the cat inside stays opaque";
}

TEST_F(EndToEndTest, AColourThenAStockImageThenAMoveSaveAsImageMagickComposesThem)
{
    const int start = drawer->GetHistoryPosition();
    ReachTheBackgroundStep();
    Child("toolButtonColor1")->click();
    ASSERT_TRUE(WaitUntil([this] { return Image().at<cv::Vec4b>(20, 20) == cv::Vec4b(255, 255, 255, 255); }));
    Settle();

    // The stock image comes from the content server once its cell starts the download.
    auto* cell = panel->findChild<QWidget*>("downloadableImageButton_beach");
    ASSERT_NE(cell, nullptr);
    auto* overlay = cell->findChild<DownloadableButton*>();
    ASSERT_NE(overlay, nullptr);
    const QString stored =
        QString::fromStdString(PictureUtil::GetDownloadableResourcesPath("backgrounds")) + "/beach.jpg";
    emit overlay->startDownload();
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo(stored).size() == beach.size(); }, 20000));
    Settle();
    auto* image = cell->findChild<QPushButton*>("imageButton");
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(WaitUntil([&] {
        image->click();
        Settle();
        return Image().at<cv::Vec4b>(20, 20) != cv::Vec4b(255, 255, 255, 255);
    }));
    Settle();
    EXPECT_EQ(QFileInfo(QString::fromStdString(drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT)
                                                   .GetBackgroundSettings()
                                                   ->GetBgFileName()))
                  .canonicalFilePath(),
              QFileInfo(stored).canonicalFilePath());
    EXPECT_TRUE(Child("toolButtonImage")->isVisible()) << "the stock image's preview";

    // Dragging the cut-out moves it right and down.
    ShapeInfo cutout = Cutout();
    ASSERT_TRUE(cutout.GetImpl());
    const PositionType was = cutout->As<ForegroundInfo>()->GetPosition();
    const QPointF grip(was.x * original.cols, was.y * original.rows);
    VarnelDrawingTools::Test::Drag(*view, grip, QPointF(40, 20));
    Settle();
    ASSERT_TRUE(WaitUntil([&] {
        const ShapeInfo now = Cutout();
        return now.GetImpl() && now->As<ForegroundInfo>()->GetPosition().x > was.x;
    }));
    Settle();
    cutout = Cutout();
    const auto* record = cutout->As<ForegroundInfo>();
    EXPECT_NEAR((record->GetPosition().x - was.x) * original.cols, 40, 1.5);
    EXPECT_NEAR((record->GetPosition().y - was.y) * original.rows, 20, 1.5);

    // ImageMagick's composite of the cut-out at its place over the background the frame holds.
    const cv::Mat background = Image();
    const cv::Mat foreground = VarnelDrawingTools::Test::MatOf(drawer->GetShapeFrame(cutout->GetId(), -1));
    ASSERT_EQ(background.channels(), 4);
    ASSERT_EQ(foreground.channels(), 4);
    ASSERT_DOUBLE_EQ(record->scale.x, 1.0);
    const QString backgroundPng = Folder() + "/background.png";
    const QString cutoutPng = Folder() + "/cutout.png";
    const QString oraclePng = Folder() + "/oracle.png";
    ASSERT_TRUE(cv::imwrite(backgroundPng.toStdString(), background));
    ASSERT_TRUE(cv::imwrite(cutoutPng.toStdString(), foreground));
    const long left = std::lround(record->GetPosition().x * background.cols - foreground.cols * 0.5);
    const long top = std::lround(record->GetPosition().y * background.rows - foreground.rows * 0.5);
    const QString geometry = QStringLiteral("%1%2%3%4")
                                 .arg(left < 0 ? "-" : "+")
                                 .arg(std::abs(left))
                                 .arg(top < 0 ? "-" : "+")
                                 .arg(std::abs(top));
    ASSERT_TRUE(Magick("composite", {"-compose", "over", "-geometry", geometry, cutoutPng, backgroundPng, oraclePng}));

    const int beforeSave = drawer->GetHistoryPosition();
    const QString first = Folder() + "/first.png";
    EXPECT_EQ(SaveAs(first), beforeSave + 1) << "the save applies the cut-out as one undo step";
    EXPECT_TRUE(drawer->GetShapes(SHAPE_TYPE_FOREGROUND).empty());
    const QString second = Folder() + "/second.png";
    EXPECT_EQ(SaveAs(second), beforeSave + 1) << "a second save commits nothing";

    const cv::Mat oracle = cv::imread(oraclePng.toStdString(), cv::IMREAD_UNCHANGED);
    const cv::Mat saved = cv::imread(first.toStdString(), cv::IMREAD_UNCHANGED);
    ASSERT_FALSE(oracle.empty());
    ASSERT_FALSE(saved.empty());
    cv::Mat savedBgra = saved;
    if (saved.channels() == 3)
        cv::cvtColor(saved, savedBgra, cv::COLOR_BGR2BGRA);
    EXPECT_LE(LargestDifference(savedBgra, oracle), 1) << "the saved PNG is the composite";
    EXPECT_EQ(LargestDifference(cv::imread(second.toStdString(), cv::IMREAD_UNCHANGED), saved), 0);

    while (drawer->GetHistoryPosition() > start)
        Undo();
    EXPECT_EQ(VarnelDrawingTools::Test::Differing(Image(), original), 0) << "undo brings back every byte";
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test
