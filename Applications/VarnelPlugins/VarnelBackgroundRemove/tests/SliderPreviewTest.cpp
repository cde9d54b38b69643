// The edge sliders of the background step on the cat photo over an image background: each move
// previews live on the canvas with no failure reported, its release keeps what the preview
// showed, Apply flattens exactly that, and undo brings back every byte.
#include "ToolTestSupport.h"

#include <PictureCore/ICoreEventHandler.h>

#include <QPainter>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {

// Counts what the panel publishes under THROW, as the window hears it.
class FailureCounter : public QObject
{
    Q_OBJECT

public:
    FailureCounter()
    {
        Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::THROW, this, &FailureCounter::OnThrow);
    }
    int failures = 0;

public slots:
    void OnThrow(const PictureCore::ICoreEventHandler::ThrowEvent&) { ++failures; }
};

namespace {

using VarnelDrawingTools::Test::Differing;

class SliderPreviewTest : public ToolTest
{
protected:
    // What the view shows: the picture and the cut-out over it.
    QImage Canvas() const
    {
        QImage image(view->viewport()->size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        view->render(&painter, QRectF(image.rect()), view->viewport()->rect());
        return image;
    }
    cv::Mat Cutout() const
    {
        const std::vector<ShapeInfo> foregrounds = drawer->GetShapes(SHAPE_TYPE_FOREGROUND);
        return foregrounds.empty()
                   ? cv::Mat()
                   : VarnelDrawingTools::Test::MatOf(drawer->GetShapeFrame(foregrounds.front()->GetId(), -1));
    }
    const ForegroundInfo* Placed() const
    {
        placed = drawer->GetShapes(SHAPE_TYPE_FOREGROUND);
        return placed.empty() ? nullptr : placed.front()->As<ForegroundInfo>();
    }

    FailureCounter counter;
    mutable std::vector<ShapeInfo> placed;
};

TEST_F(SliderPreviewTest, EachEdgeSliderPreviewsOnTheCanvasAndApplyKeepsThePreview)
{
    const int start = drawer->GetHistoryPosition();
    ReachTheBackgroundStep();
    const QString back = Folder() + "/back.png";
    ASSERT_TRUE(QFile::copy(SKIMAGE_DATA_DIR "/coffee.png", back));
    int local = 0;
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "OnBackgroundFileChanged", Q_ARG(QString, back),
                                          QGenericArgument("ImageLibraryWidget::ImageSource", &local)));
    ASSERT_TRUE(WaitUntil([this] { return Image().at<cv::Vec4b>(20, 20)[3] == 255; }));
    Settle();
    ASSERT_TRUE(Slider("adaptSlider")->isEnabled()) << "adapting needs an image background";

    const int beforeSliders = drawer->GetHistoryPosition();
    const cv::Mat background = Image();
    const cv::Mat firstCutout = Cutout();
    ASSERT_FALSE(firstCutout.empty());
    const QImage firstCanvas = Canvas();

    struct Move
    {
        const char* slider;
        int value;
    };
    cv::Mat preview;
    for (const Move& move : {Move{"smoothSlider", 8}, Move{"morphSlider", -2}, Move{"adaptSlider", 80}}) {
        SCOPED_TRACE(move.slider);
        AbstractSliderWidget* slider = Slider(move.slider);
        const int position = drawer->GetHistoryPosition();
        const QImage canvas = Canvas();
        const cv::Mat cutout = Cutout();
        emit slider->valueChangeStarted();
        slider->SetValue(move.value);
        emit slider->valueChanging(move.value);
        Settle();
        preview = Image();
        EXPECT_GT(Differing(preview, background), 100) << "the preview shows the new cut-out over the background";
        EXPECT_NE(Canvas(), canvas) << "the canvas follows the slider";

        emit slider->valueChangeFinished();
        ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == position + 1; }));
        Settle();
        EXPECT_EQ(Differing(Image(), background), 0) << "the background stays below the cut-out";
        EXPECT_GT(Differing(Cutout(), cutout), 100) << "the release places the previewed cut-out";
        EXPECT_NE(Canvas(), canvas);
        EXPECT_EQ(slider->GetValue(), move.value);
        EXPECT_EQ(counter.failures, 0) << "no failure reported";
    }
    const ForegroundInfo* record = Placed();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::make_tuple(record->smooth, record->morph, record->adapt), std::make_tuple(8, -2, 80));

    Child("applyToolButton")->click();
    ASSERT_TRUE(WaitUntil([this] { return drawer->GetShapes(SHAPE_TYPE_FOREGROUND).empty(); }));
    Settle();
    EXPECT_EQ(Differing(Image(), preview), 0) << "Apply commits what the last preview showed";
    EXPECT_EQ(counter.failures, 0);

    while (drawer->GetHistoryPosition() > beforeSliders)
        Undo();
    EXPECT_EQ(Differing(Image(), background), 0);
    EXPECT_EQ(Differing(Cutout(), firstCutout), 0) << "undo brings back the first cut-out byte for byte";
    EXPECT_EQ(Canvas(), firstCanvas);
    while (drawer->GetHistoryPosition() > start)
        Undo();
    EXPECT_EQ(Differing(Image(), original), 0) << "undo brings back every byte of the photo";
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test

#include "SliderPreviewTest.moc"
