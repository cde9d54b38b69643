// The rotate tool in the running editor on real photos: the tab, turns and mirrors against
// ImageMagick, the fine angle against OpenCV, the level tool on a drawn line, automatic leveling
// with tiny models, undo and saving.
#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>

#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <VarnelUtil/DrawingTools/UIDefaultValue.h>
#include <VarnelUtil/UI/ToolWidget.h>
#include <VarnelUtil/Workspace/IScalableView.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/PaintTools.h>

#include <Neural/DownloadableResourse.h>
#include <Paramstore/SettingsEffectCrop.h>
#include <Paramstore/SettingsEffectRotate.h>
#include <PathTools/PathTools.h>
#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/ICoreEventHandler.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/SettingsCore.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QSlider>
#include <QTest>
#include <QWindow>

#include <boost/exception/diagnostic_information.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelRotate::Test {

using PictureCore::IPictureCoreDrawer;
using PictureCore::IStatisticsEventHandler;
using VarnelDrawingTools::Test::MatOf;
using Zantro::Testing::WaitUntil;

// Stands for the tool selector and the main window on the connector.
class Peers : public QObject
{
    Q_OBJECT

public:
    Peers()
    {
        using Connector = Util::ObjectsConnector;
        Connector::RegisterEmitter(Varnel::IObjectsConnectorID::START_ACTIVATE_TOOL_WIDGET, this, &Peers::changeTool);
        Connector::RegisterEmitter(QStringLiteral("ROTATE_REQUEST"), this, &Peers::rotateRequest);
        Connector::RegisterReceiver(QStringLiteral("ROTATE_START"), this, &Peers::OnRotateStart);
        Connector::RegisterReceiver(VarnelInt::IObjectsConnectorID::THROW, this, &Peers::OnThrow);
    }

    std::vector<bool> starts;
    std::vector<std::string> failures;

signals:
    void changeTool(int id);
    void rotateRequest(double angle);

public slots:
    void OnRotateStart(bool started) { starts.push_back(started); }
    void OnThrow(const PictureCore::ICoreEventHandler::ThrowEvent& event)
    {
        failures.push_back(event.name + ": " + boost::diagnostic_information(event.exception));
    }
};

// The engine keeps its frames in one of its working formats; the oracles speak BGR.
cv::Mat Bgr(const boost::intrusive_ptr<const Proc::IDataVideo>& frame)
{
    const cv::Mat image = MatOf(frame);
    cv::Mat bgr;
    switch (frame->GetPixFmt()) {
    case PIX_FMT_RGB24:
        cv::cvtColor(image, bgr, cv::COLOR_RGB2BGR);
        return bgr;
    case PIX_FMT_BGR24:
        return image;
    default:
        EXPECT_EQ(image.channels(), 4);
        cv::cvtColor(image, bgr, cv::COLOR_BGRA2BGR);
        return bgr;
    }
}

class RotateToolTest : public Varnel::Testing::WorkspaceWindowTest
{
protected:
    RotateToolTest() : WorkspaceWindowTest(TEST_MODULES_DIR) {}

    void OpenPhoto(const std::string& path)
    {
        imagePath = path;
        window->resize(1200, 900);
        window->show();
        Open();
        emit peers.changeTool(3);
        Settle();
        ASSERT_TRUE(
            WaitUntil([this] { return (panel = window->findChild<QWidget*>("RotateToolsWidget")) != nullptr; }));
        ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
        drawer = controller->GetVarnelDrawer();
        Settle();
        original = Image();
    }
    void OpenSample(const char* name)
    {
        const std::string path = (Folder() + "/" + name).toStdString();
        ASSERT_TRUE(QFile::copy(QStringLiteral(SKIMAGE_DATA_DIR "/") + name, QString::fromStdString(path)));
        OpenPhoto(path);
    }
    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    template <class T = QAbstractButton>
    T* Child(const char* name) const
    {
        auto* child = panel->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    cv::Mat Image() const { return Bgr(drawer->GetCurrentImage()); }
    // The angle of the newest rotate entry, 0 without one: the state its entry made.
    double AppliedAngle() const
    {
        const int index = drawer->FindPackagePosition(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ROTATE);
        if (index < 0)
            return 0;
        const auto rotate = PictureCore::IEffectSettings::Find(drawer->GetEffectsSettings(index + 1).EffectsConst(),
                                                               Proc::SettingsEffectRotate::CLASS_ID);
        return rotate ? dynamic_cast<const Proc::SettingsEffectRotate&>(rotate->GetSettings()).GetAngle() : 0;
    }
    std::string ActiveMode() const { return dynamic_cast<ToolWidget&>(*panel).GetPaintTool()->GetActiveMode(); }
    void WaitForEntry(int position)
    {
        ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == position; }))
            << drawer->GetHistoryPosition() << " for " << position;
        Settle();
    }
    // A drag of the angle slider through the positions.
    void Drag(std::initializer_list<int> positions)
    {
        auto* slider = Child<QSlider>("slider");
        QMetaObject::invokeMethod(slider, "sliderPressedBeforeChanged");
        for (const int p : positions) {
            slider->setValue(p);
            Settle();
        }
        QMetaObject::invokeMethod(slider, "sliderReleased");
        Settle();
    }
    // What cv::warpAffine makes of the photo turned clockwise by `angle` about its centre, in the
    // largest rectangle of its proportions that the turned photo covers.
    static cv::Mat Oracle(const cv::Mat& photo, double angle)
    {
        const double a = angle * CV_PI / 180, c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
        const double w = photo.cols, h = photo.rows;
        const double f = std::min(w / (w * c + h * s), h / (w * s + h * c));
        const cv::Size size(int(std::floor(w * f + 1e-6)), int(std::floor(h * f + 1e-6)));
        cv::Mat m = cv::getRotationMatrix2D(cv::Point2f(float((w - 1) / 2), float((h - 1) / 2)), -angle, 1.0);
        m.at<double>(0, 2) += (size.width - w) / 2;
        m.at<double>(1, 2) += (size.height - h) / 2;
        cv::Mat out;
        cv::warpAffine(photo, out, m, size, cv::INTER_CUBIC, cv::BORDER_CONSTANT);
        return out;
    }
    QString ImageMagick(const cv::Mat& photo, const QStringList& args)
    {
        const QString in = Folder() + "/oracle-in.png", out = Folder() + "/oracle-out.png";
        EXPECT_TRUE(cv::imwrite(in.toStdString(), photo));
        EXPECT_EQ(QProcess::execute("convert", QStringList{in} + args + QStringList{out}), 0);
        return out;
    }

    Peers peers;
    QWidget* panel = nullptr;
    boost::intrusive_ptr<IPictureCoreDrawer> drawer;
    cv::Mat original;
};

// Each button, on two photos, is ImageMagick's turn or mirror pixel for pixel, one undo step
// that gives the photo back, with its statistics record; the tool ends in the rotate mode.
TEST_F(RotateToolTest, TurnsAndMirrorsMatchImageMagick)
{
    struct Case
    {
        const char* button;
        QStringList args;
        const std::string& event;
    };
    const Case cases[] = {
        {"rotateRightButton", {"-rotate", "90"}, IStatisticsEventHandler::NAME_EFFECT_ROTATE},
        {"rotateLeftButton", {"-rotate", "-90"}, IStatisticsEventHandler::NAME_EFFECT_ROTATE},
        {"verticalFlipButton", {"-flop"}, IStatisticsEventHandler::NAME_EFFECT_FLIP},
        {"horizontalFlipButton", {"-flip"}, IStatisticsEventHandler::NAME_EFFECT_FLIP},
    };
    for (const char* photo : {"coffee.png", "rocket.jpg"}) {
        ASSERT_NO_FATAL_FAILURE(OpenSample(photo));
        for (const Case& c : cases) {
            // From the level tool too, the tool ends in the rotate mode.
            Child("straightenToolButton")->click();
            Settle();
            ASSERT_EQ(ActiveMode(), PaintTools::ALIGNMENT_HORIZON);
            statistics.events.clear();
            const int position = drawer->GetHistoryPosition();
            Child(c.button)->click();
            ASSERT_NO_FATAL_FAILURE(WaitForEntry(position + 1));
            const cv::Mat expected = cv::imread(ImageMagick(original, c.args).toStdString(), cv::IMREAD_COLOR);
            const cv::Mat result = Image();
            ASSERT_EQ(result.size(), expected.size()) << photo << " " << c.button;
            EXPECT_EQ(cv::norm(result, expected, cv::NORM_INF), 0.0) << photo << " " << c.button;
            EXPECT_EQ(ActiveMode(), PaintTools::ROTATE) << c.button;
            EXPECT_FALSE(Child("straightenToolButton")->isChecked()) << c.button;
            ASSERT_TRUE(WaitUntil([&] { return !statistics.events.empty(); })) << c.button;
            EXPECT_EQ(statistics.events.front().first, c.event) << c.button;
            EXPECT_EQ(statistics.events.front().second.at(IStatisticsEventHandler::KEY_LAUNCH_MODE),
                      IStatisticsEventHandler::VAL_LAUNCH_MODE_ROTATE);
            controller->GetUndoEngine()->Undo();
            Settle();
            EXPECT_EQ(cv::norm(Image(), original, cv::NORM_INF), 0.0) << photo << " " << c.button;
        }
        controller.reset();
        Settle();
    }
}

// A drag is one start, one painted preview a step and one stop: one history entry holding the
// last angle. A second drag replaces the angle instead of turning the turned picture.
TEST_F(RotateToolTest, ASliderDragIsOneRotationAsOpenCvTurnsIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenSample("coffee.png"));
    const int position = drawer->GetHistoryPosition();
    Drag({60, 75});
    ASSERT_NO_FATAL_FAILURE(WaitForEntry(position + 1));
    EXPECT_EQ(peers.starts, (std::vector<bool>{true, false}));
    EXPECT_DOUBLE_EQ(AppliedAngle(), 18.4); // the box's one decimal of 18.4375
    EXPECT_EQ(drawer->GetHistoryCount(), position + 1);
    const cv::Mat expected = Oracle(original, 18.4);
    cv::Mat result = Image();
    ASSERT_EQ(result.size(), expected.size());
    EXPECT_GT(cv::PSNR(result, expected), 40.0);

    Drag({50});
    ASSERT_TRUE(WaitUntil([&] { return AppliedAngle() == 5.0; }));
    Settle();
    result = Image();
    const cv::Mat once = Oracle(original, 5.0);
    ASSERT_EQ(result.size(), once.size()) << "the second angle replaces the first";
    EXPECT_GT(cv::PSNR(result, once), 40.0);

    const QString saved = Folder() + "/rotated.png";
    ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(saved)),
              PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    const cv::Mat reread = cv::imread(saved.toStdString(), cv::IMREAD_COLOR);
    ASSERT_EQ(reread.size(), result.size());
    EXPECT_GT(cv::PSNR(reread, result), 40.0);

    while (drawer->GetHistoryPosition() > 0) {
        controller->GetUndoEngine()->Undo();
        Settle();
    }
    EXPECT_EQ(cv::norm(Image(), original, cv::NORM_INF), 0.0);
    // Switching back to the tab shows the angle the picture carries, here none.
    emit peers.changeTool(3);
    Settle();
    EXPECT_DOUBLE_EQ(Child<QDoubleSpinBox>("spinBox")->value(), 0.0);
}

// While the slider is dragged or wheeled the handle, the number, the canvas and the angle tip
// over the canvas follow every step, not only the release.
TEST_F(RotateToolTest, TheSliderTheCanvasAndTheTipFollowADragAndTheWheel)
{
    ASSERT_NO_FATAL_FAILURE(OpenSample("coffee.png"));
    auto* slider = Child<QSlider>("slider");
    auto* spinBox = Child<QDoubleSpinBox>("spinBox");
    const auto frameSettles = [] {
        // The painted frame comes back as a drawer event.
        QTest::qWait(300);
        Settle();
    };
    const auto tipText = [this]() -> QString {
        auto* tip = window->findChild<QWidget*>(QStringLiteral("angleTip"));
        if (!tip || !tip->isVisible())
            return {};
        QStringList texts;
        for (const QLabel* label : tip->findChildren<QLabel*>())
            texts << label->text();
        return texts.join(' ');
    };

    const int position = drawer->GetHistoryPosition();
    QMetaObject::invokeMethod(slider, "sliderPressedBeforeChanged");
    for (const int p : {10, 25, 40}) {
        slider->setValue(p);
        frameSettles();
        EXPECT_EQ(slider->value(), p) << "the handle stays where it is dragged";
        EXPECT_DOUBLE_EQ(spinBox->value(), p / 10.0);
        EXPECT_NE(Image().size(), original.size()) << p << ": the canvas shows the turned, cropped photo";
        EXPECT_TRUE(tipText().contains(QStringLiteral("%1").arg(p / 10.0, 0, 'f', 1)))
            << p << ": " << tipText().toStdString();
    }
    QMetaObject::invokeMethod(slider, "sliderReleased");
    ASSERT_NO_FATAL_FAILURE(WaitForEntry(position + 1));
    EXPECT_DOUBLE_EQ(AppliedAngle(), 4.0);
    EXPECT_EQ(slider->value(), 40);

    // Five notches of the wheel are five steps of three positions, 0.1 degree each.
    for (int notch = 0; notch < 5; ++notch) {
        QWheelEvent wheel(QPointF(slider->width() / 2.0, slider->height() / 2.0),
                          slider->mapToGlobal(slider->rect().center()), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
        frameSettles();
    }
    EXPECT_EQ(slider->value(), 40 - 15);
    EXPECT_DOUBLE_EQ(spinBox->value(), 2.5);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(slider, &leave);
    ASSERT_NO_FATAL_FAILURE(WaitForEntry(position + 2));
    EXPECT_DOUBLE_EQ(AppliedAngle(), 2.5);
}

// On a photo of four times the pixels the view shows, a drag of the slider shows the photo turned
// at screen size above the canvas and leaves the photo alone; the release turns the full photo
// once, to the angle the drag ended on.
TEST_F(RotateToolTest, OnALargePhotoADragShowsAScreenSizedTurnAndTheReleaseTurnsThePhoto)
{
    const std::string path = (Folder() + "/large.png").toStdString();
    ASSERT_TRUE(QImage(SKIMAGE_DATA_DIR "/coffee.png")
                    .scaled(2000, 1500, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .save(QString::fromStdString(path)));
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(path));
    const auto livePreview = [this]() -> QGraphicsPixmapItem* {
        for (QGraphicsItem* item : controller->GetScene()->items())
            if (item->zValue() > UIDefaultValue::ZValue::Default &&
                item->zValue() < UIDefaultValue::ZValue::ForegroundItem)
                return dynamic_cast<QGraphicsPixmapItem*>(item);
        return nullptr;
    };
    auto* groove = Child<QSlider>("slider");
    QWindow* pointerWindow = groove->window()->windowHandle();
    const auto at = [groove](double fraction) {
        return groove->mapTo(groove->window(), QPoint(int(groove->width() * fraction), groove->height() / 2));
    };
    const int position = drawer->GetHistoryPosition();
    QTest::mousePress(pointerWindow, Qt::MiddleButton, Qt::NoModifier, at(0.5));
    ASSERT_TRUE(groove->isSliderDown());
    for (const double fraction : {0.55, 0.6, 0.65}) {
        QTest::mouseMove(pointerWindow, at(fraction));
        Settle();
    }
    const double angle = Child<QDoubleSpinBox>("spinBox")->value();
    ASSERT_GT(angle, 0.0);
    EXPECT_EQ(cv::norm(Image(), original, cv::NORM_INF), 0.0) << "no step turns the full photo";
    const QGraphicsPixmapItem* look = livePreview();
    ASSERT_NE(look, nullptr) << "the drag shows a screen-sized look";
    EXPECT_LE(qint64(look->pixmap().width()) * look->pixmap().height() * 2, qint64(original.total()));
    EXPECT_EQ(look->sceneBoundingRect(), QRectF(0, 0, original.cols, original.rows))
        << "the look covers the photo, as the view shows the turned photo once refitted";
    const QImage lookImage = look->pixmap().toImage().convertToFormat(QImage::Format_RGB888).rgbSwapped();
    const cv::Mat lookPixels(lookImage.height(), lookImage.width(), CV_8UC3, const_cast<uchar*>(lookImage.constBits()),
                             std::size_t(lookImage.bytesPerLine()));
    cv::Mat expectedLook;
    cv::resize(Oracle(original, angle), expectedLook, lookPixels.size(), 0, 0, cv::INTER_AREA);
    EXPECT_GT(cv::PSNR(lookPixels, expectedLook), 25.0) << "the look is the turned photo";

    QTest::mouseRelease(pointerWindow, Qt::MiddleButton, Qt::NoModifier, at(0.65));
    ASSERT_NO_FATAL_FAILURE(WaitForEntry(position + 1));
    EXPECT_EQ(drawer->GetHistoryCount(), position + 1) << "one history step";
    EXPECT_DOUBLE_EQ(AppliedAngle(), angle);
    EXPECT_EQ(livePreview(), nullptr) << "the full photo replaces the look";
    const cv::Mat expected = Oracle(original, angle);
    const cv::Mat result = Image();
    ASSERT_EQ(result.size(), expected.size());
    EXPECT_GT(cv::PSNR(result, expected), 40.0);
}

// A dark line drawn 5 degrees off level is traced with the level tool on the canvas; the result
// has the line level, as OpenCV's Hough transform measures it.
TEST_F(RotateToolTest, TheLevelToolLevelsATracedLine)
{
    cv::Mat photo = cv::imread(SKIMAGE_DATA_DIR "/coffee.png", cv::IMREAD_COLOR);
    const double tilt = 5 * CV_PI / 180;
    const cv::Point2d from(100, 260), to(500, 260 - 400 * std::tan(tilt)); // rising to the right
    cv::line(photo, from, to, cv::Scalar(0, 0, 0), 3, cv::LINE_AA);
    const std::string path = (Folder() + "/tilted.png").toStdString();
    ASSERT_TRUE(cv::imwrite(path, photo));
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(path));

    Child("straightenToolButton")->click();
    Settle();
    ASSERT_EQ(ActiveMode(), PaintTools::ALIGNMENT_HORIZON);
    auto* view = dynamic_cast<QGraphicsView*>(controller->GetView());
    ASSERT_NE(view, nullptr);
    const QPoint p1 = view->mapFromScene(QPointF(from.x, from.y)), p2 = view->mapFromScene(QPointF(to.x, to.y));
    const int position = drawer->GetHistoryPosition();
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, p1);
    for (const QPoint& at : {(p1 + p2) / 2, p2}) {
        // A drag's moves, sent as such: QTest's moves only place the cursor.
        QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    }
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, p2);

    ASSERT_NO_FATAL_FAILURE(WaitForEntry(position + 1));
    EXPECT_NEAR(AppliedAngle(), 5.0, 0.3);
    EXPECT_EQ(ActiveMode(), PaintTools::ROTATE);

    cv::Mat edges;
    cv::Canny(Image(), edges, 50, 150);
    std::vector<cv::Vec4i> lines;
    cv::HoughLinesP(edges, lines, 1, CV_PI / 1800, 80, 250, 5);
    ASSERT_FALSE(lines.empty());
    const cv::Vec4i& longest = *std::max_element(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        return std::hypot(a[2] - a[0], a[3] - a[1]) < std::hypot(b[2] - b[0], b[3] - b[1]);
    });
    EXPECT_NEAR(std::atan2(longest[3] - longest[1], longest[2] - longest[0]) * 180 / CV_PI, 0.0, 0.2);

    // A click without a drag asks for the angle already applied: nothing changes.
    Child("straightenToolButton")->click();
    Settle();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, p1);
    Settle();
    EXPECT_EQ(drawer->GetHistoryPosition(), position + 1);
    EXPECT_EQ(ActiveMode(), PaintTools::ROTATE);
}

// Requests fold onto the angle the picture carries: (request, angle before) -> angle after.
TEST_F(RotateToolTest, GuideRequestsFoldOntoTheCurrentAngle)
{
    ASSERT_NO_FATAL_FAILURE(OpenSample("coffee.png"));
    struct Case
    {
        double request, after;
    };
    const Case cases[] = {{185, 5}, {275, 10}, {355, 5}, {-45, -40}, {-13, -53}, {0.05, -53}};
    for (const Case& c : cases) {
        emit peers.rotateRequest(c.request);
        ASSERT_TRUE(WaitUntil([&] { return std::abs(AppliedAngle() - c.after) < 1e-9; }))
            << c.request << " ends at " << AppliedAngle();
        Settle();
    }
    // Below -45 the slider shows its end.
    EXPECT_DOUBLE_EQ(Child<QDoubleSpinBox>("spinBox")->value(), -45.0);
    EXPECT_EQ(Child<QSlider>("slider")->value(), -100);
}

// A crop made after a rotation stays when the picture is turned again: the cropped picture is
// what turns, and the first turn is not applied again.
TEST_F(RotateToolTest, ReRotatingAfterACropKeepsTheCrop)
{
    ASSERT_NO_FATAL_FAILURE(OpenSample("coffee.png"));
    emit peers.rotateRequest(5);
    ASSERT_NO_FATAL_FAILURE(WaitForEntry(1));
    const Proc::SettingsEffectCrop crop(20, 10, 300, 200);
    drawer->ApplyEffectsSettings(
        PictureCore::EffectsSettings(
            PictureCore::EffectSettingsImpl<Proc::SettingsEffectCrop, PictureCore::CropSettings>::Create(crop)),
        {});
    ASSERT_NO_FATAL_FAILURE(WaitForEntry(2));
    const cv::Mat cropped = Image();
    ASSERT_EQ(cropped.size(), cv::Size(300, 200));
    emit peers.rotateRequest(3);
    ASSERT_NO_FATAL_FAILURE(WaitForEntry(3));
    EXPECT_DOUBLE_EQ(AppliedAngle(), 3.0);
    const cv::Mat result = Image(), expected = Oracle(cropped, 3.0);
    ASSERT_EQ(result.size(), expected.size());
    EXPECT_GT(cv::PSNR(result, expected), 40.0);
}

class AutoLevelingTest : public RotateToolTest
{
protected:
    static void Install(const char* model, Proc::DownloadableResourse::Item item)
    {
        const std::string target = Proc::DownloadableResourse::GetResourcePath(
            PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_LIBRARIES), item);
        std::filesystem::create_directories(std::filesystem::path(target).parent_path());
        std::filesystem::copy_file(std::string(NEURAL_TEST_MODELS_DIR "/") + model + ".onnx", target,
                                   std::filesystem::copy_options::overwrite_existing);
        Installed().push_back(target);
    }
    // The models a test installed go with it: the next test of the process finds them missing.
    void TearDown() override
    {
        for (const std::string& path : Installed())
            std::filesystem::remove(path);
        Installed().clear();
        RotateToolTest::TearDown();
    }
    static std::vector<std::string>& Installed()
    {
        static std::vector<std::string> paths;
        return paths;
    }
    void Level()
    {
        statistics.events.clear();
        QMetaObject::invokeMethod(panel, "OnAutoAlignButtonClicked");
        Settle();
    }
    bool TipShows(const QString& text) const
    {
        for (QLabel* label : controller->GetScene()->views().first()->findChildren<QLabel*>())
            if (label->text() == text && label->isVisible())
                return true;
        return false;
    }
    std::string HorizonFound() const
    {
        const std::string name = IStatisticsEventHandler::NAME_AUTOSTRAIGHTEN + IStatisticsEventHandler::SUFFIX_APPLIED;
        for (const auto& [event, params] : statistics.events)
            if (event == name)
                return params.at(IStatisticsEventHandler::KEY_HORIZON_LINE_DEFINED);
        return "none";
    }
};

// The detector says whether there is a horizon (its last output not below its first), the
// aligner its tilt: (v * 26.4926 - 13.2463) degrees, corrected for the photo's proportions.
TEST_F(AutoLevelingTest, TheModelsLevelThePhotoOrSayWhyNot)
{
    ASSERT_NO_FATAL_FAILURE(OpenSample("coffee.png"));
    using Item = Proc::DownloadableResourse;
    const double tilt = std::atan(std::tan(13.2463 * CV_PI / 180) * 400.0 / 600.0) * 180 / CV_PI;

    Install("horizon-falling-1x256", Item::DeepHorizonDetector);
    Install("constant-one-1x256", Item::DeepAligner);
    Level();
    EXPECT_EQ(HorizonFound(), IStatisticsEventHandler::VAL_NO);
    EXPECT_TRUE(WaitUntil([&] { return TipShows("No horizon found!"); }));
    EXPECT_EQ(drawer->GetHistoryPosition(), 0);

    Install("horizon-rising-1x256", Item::DeepHorizonDetector);
    Level();
    EXPECT_EQ(HorizonFound(), IStatisticsEventHandler::VAL_YES);
    ASSERT_NO_FATAL_FAILURE(WaitForEntry(1));
    EXPECT_NEAR(AppliedAngle(), -tilt, 1e-6);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A tilt of 0 on a level photo: within 0.1 degree of the angle it has, nothing is done.
    controller->GetUndoEngine()->Undo();
    Settle();
    Install("constant-half-1x256", Item::DeepAligner);
    Level();
    EXPECT_TRUE(WaitUntil([&] { return TipShows("Ideal horizon!"); }));
    EXPECT_EQ(drawer->GetHistoryPosition(), 0);
    EXPECT_EQ(cv::norm(Image(), original, cv::NORM_INF), 0.0);
    EXPECT_TRUE(peers.failures.empty());
}

TEST_F(AutoLevelingTest, MissingModelsAreReportedAndChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(OpenSample("coffee.png"));
    Level();
    ASSERT_EQ(peers.failures.size(), 1u);
    EXPECT_EQ(peers.failures.front().rfind("NEUROALIGN_ERROR: ", 0), 0u) << peers.failures.front();
    EXPECT_NE(peers.failures.front().find("DeepHorizonDetector"), std::string::npos) << peers.failures.front();
    EXPECT_EQ(drawer->GetHistoryPosition(), 0);
    EXPECT_EQ(cv::norm(Image(), original, cv::NORM_INF), 0.0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(HorizonFound(), "none");
}

} // namespace Zantro::Varnel::VarnelRotate::Test

#include "RotateToolTest.moc"
