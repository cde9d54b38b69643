// The object-removal tool in the running editor on real photos: the tab, the sliders of each
// tool, the enabling that follows this tool's selection, the eraser's way back, the leave
// question, and removals that really take the object away (one undo step, undone byte for byte,
// saved). Before and after pictures stay in the test output folder for a person to look at.
#include <VarnelObjectRemove/DrawingTools/DrawingToolWand.h>
#include <VarnelObjectRemove/DrawingTools/WandClicks.h>
#include <VarnelObjectRemove/PhotoPlugin.h>
#include <VarnelObjectRemove/UI/EraseObjectToolsWidget.h>

#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <VarnelUtil/DrawingTools/Constants/ErrorMessages.h>
#include <VarnelUtil/DrawingTools/tests/Fakes.h>
#include <VarnelUtil/UI/IconButtonNames.h>
#include <VarnelUtil/UI/ToolWidget.h>
#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>
#include <VarnelUtil/UI/Widgets/LassoSelectionWidget.h>
#include <VarnelUtil/Workspace/tests/PanelRegistrationCheck.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/IRequestManager.h>
#include <Interfaces/PaintTools.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/SettingsPainterClone.h>
#include <PictureCore/SettingsPainterSel.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <FailureLog.h>
#include <TestSupport/CancelledProgress.h>
#include <TestSupport/ImageDifference.h>
#include <TestSupport/StepCounter.h>

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace Zantro::Varnel::VarnelObjectRemove::Test {
namespace {

using PictureCore::IStatisticsEventHandler;
using Zantro::Testing::DifferingPixels;
using Zantro::Testing::FailureLog;
using Zantro::Testing::WaitUntil;

TEST(ObjectRemoveWand, TheSensitivityFallsAsTheColourDifferenceRises)
{
    const std::pair<int, int> table[] = {{1, 100}, {10, 92}, {50, 56}, {90, 20}, {100, 10}};
    for (const auto& [difference, sensitivity] : table)
        EXPECT_EQ(EraseObjectToolsWidget::WandSensitivity(difference), sensitivity) << difference;
}

// A drawer whose wand run fails, at its beginning or at its end, while `failing`.
class FailingWandDrawer : public Varnel::Test::FakeDrawer
{
public:
    explicit FailingWandDrawer(bool atEnd) : atEnd_(atEnd) {}

    PaintPatch BeginPaint(int, int) override
    {
        if (failing && !atEnd_)
            Fail();
        return {};
    }
    void EndPaint(int, int, int) override
    {
        if (failing && atEnd_)
            Fail();
        ++ended;
    }
    void CancelPaint(int) override { ++cancelled; }

    std::atomic<bool> failing{true};
    std::atomic<int> ended{0};
    std::atomic<int> cancelled{0};

private:
    [[noreturn]] static void Fail() { throw PictureCore::PictureCoreException() << TagDescription("No region found"); }

    const bool atEnd_;
};

// A wand click whose region the engine cannot find, failing at the run's beginning or at its
// end: the user is told, nothing of the click stays, and the next click is worked out.
TEST(ObjectRemoveWand, AClickWhoseRegionCannotBeFoundIsShownAndLeavesTheSelection)
{
    for (const bool atEnd : {false, true}) {
        SCOPED_TRACE(atEnd ? "failing at the end" : "failing at the beginning");
        FailureLog sink;
        const boost::intrusive_ptr<FailingWandDrawer> drawer(new FailingWandDrawer(atEnd));
        QGraphicsScene scene(0, 0, 100, 100);
        QGraphicsView view(&scene);
        const boost::intrusive_ptr<IDrawingTool> tool = DrawingToolWand::Create(view, drawer);
        const auto click = [&] {
            QMouseEvent press(QEvent::MouseButtonPress, view.mapFromScene(50, 50), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            return tool->HandleMousePressEvent(&press);
        };
        WandClicks& clicks = WandClicks::Of(scene);
        EXPECT_TRUE(click());
        ASSERT_TRUE(WaitUntil([&] { return clicks.Idle() && sink.Count() > 0; }));
        EXPECT_EQ(sink.Descriptions(), std::vector<std::string>{ErrorMessages::UNLUCKY_SELECTION});
        EXPECT_EQ(drawer->cancelled, 1) << "the failed run is cancelled";

        drawer->failing = false;
        EXPECT_TRUE(click());
        ASSERT_TRUE(WaitUntil([&] { return clicks.Idle(); }));
        EXPECT_EQ(drawer->ended, 1) << "the next click lands";
        EXPECT_EQ(sink.Count(), 1u);
    }
}

// A job of the queue that throws is shown, and the queue runs dry behind it: the window does not
// hold the user's input for ever.
TEST(ObjectRemoveWand, AJobThatThrowsIsShownAndTheQueueRunsDry)
{
    FailureLog sink;
    QGraphicsScene scene;
    WandClicks& clicks = WandClicks::Of(scene);
    clicks.Post([] { throw std::runtime_error("out of order"); });
    bool ran = false;
    clicks.Post([&ran] { ran = true; });
    ASSERT_TRUE(WaitUntil([&] { return clicks.Idle() && sink.Count() > 0; }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(sink.Descriptions(), std::vector<std::string>{ErrorMessages::UNLUCKY_SELECTION});
}

// The queue watches the application's input only while clicks wait in it: an idle queue, like
// that of a closed image, costs the window nothing.
TEST(ObjectRemoveWand, TheQueueWatchesTheInputOnlyWhileClicksWait)
{
    QGraphicsScene scene;
    WandClicks& clicks = WandClicks::Of(scene);
    const auto watching = [&clicks] {
        return clicks.findChild<QObject*>(QStringLiteral("wandClicksInputHold")) != nullptr;
    };
    EXPECT_FALSE(watching());
    for (int round = 0; round < 2; ++round) {
        std::promise<void> release;
        clicks.Post([held = release.get_future().share()] { held.wait(); });
        EXPECT_TRUE(watching()) << round;
        release.set_value();
        EXPECT_TRUE(WaitUntil([&] { return clicks.Idle() && !watching(); })) << round;
    }
}

// Under a real X server, whose input comes through the window system's queue as the user's does:
// a press on a button while the window waits for the queue acts once the queued job has run,
// none of it dropped.
TEST(WandClicksUnderX, APressWhileTheQueueSettlesActsAfterIt)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    auto* button = new QPushButton(QStringLiteral("Reset Selection"), &window);
    button->setGeometry(10, 10, 160, 40);
    window.show();
    ASSERT_TRUE(WaitUntil([&window] { return window.windowHandle()->isExposed(); }));

    QGraphicsScene scene;
    WandClicks& clicks = WandClicks::Of(scene);
    std::atomic<bool> ran{false};
    int pressed = 0;
    bool ranFirst = false;
    QObject::connect(button, &QPushButton::clicked, [&] {
        ++pressed;
        ranFirst = ran;
    });
    std::promise<void> release;
    clicks.Post([held = release.get_future().share(), &ran] {
        held.wait();
        ran = true;
    });
    // The window's move comes from the X server after the click, so once it is seen the click
    // has reached the window: only then is the job let go.
    const QPoint moved(160, 140);
    QObject mover;
    QObject::connect(window.windowHandle(), &QWindow::xChanged, &mover, [&] {
        if (window.pos() == moved)
            release.set_value();
    });
    QTimer::singleShot(0, [&] {
        const QPoint at = button->mapToGlobal(button->rect().center());
        QProcess::execute(QStringLiteral("xdotool"),
                          {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1", "windowmove",
                           QString::number(window.winId()), QString::number(moved.x()), QString::number(moved.y())});
    });
    clicks.Settle();
    EXPECT_TRUE(ran);
    EXPECT_EQ(pressed, 0) << "nothing acts while the window waits";
    ASSERT_TRUE(WaitUntil([&] { return pressed == 1; })) << "the press is kept";
    EXPECT_TRUE(ranFirst);
}

// The registry's tables, as the paint tool reads them.
struct Registry : IPaintToolsRegistrator
{
    using IPaintToolsRegistrator::s_cachedPaintModes;
    using IPaintToolsRegistrator::s_paintModes;
};

TEST(ObjectRemoveRegistration, SixModesOfTheToolAndOnePanel)
{
    CreatePhotoPlugin({}, {});
    const auto plugin = CreatePhotoPlugin({}, {});
    const auto items = plugin->GetPluginItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().toolId, PictureCore::IToolsId::OBJECT_REMOVE);
    EXPECT_EQ(items.front().name, "objectErase");
    const struct
    {
        const std::string* id;
        std::function<bool(const PictureCore::ISettingsPainter&)> isPainter;
    } modes[] = {
        {&PaintTools::BRUSH,
         [](const auto& p) {
             return dynamic_cast<const PictureCore::SettingsPainterSelBrush*>(&p) != nullptr;
         }},
        {&PaintTools::POLYGON,
         [](const auto& p) {
             return dynamic_cast<const PictureCore::SettingsPainterSelPolygon*>(&p) != nullptr;
         }},
        {&PaintTools::LASSO,
         [](const auto& p) {
             return dynamic_cast<const PictureCore::SettingsPainterSelLasso*>(&p) != nullptr;
         }},
        {&PaintTools::WAND,
         [](const auto& p) {
             return dynamic_cast<const PictureCore::SettingsPainterSelWand*>(&p) != nullptr;
         }},
        {&PaintTools::ERASE,
         [](const auto& p) {
             return dynamic_cast<const PictureCore::SettingsPainterSelEraser*>(&p) != nullptr;
         }},
        {&PaintTools::CLONE,
         [](const auto& p) {
             return dynamic_cast<const PictureCore::SettingsPainterClone*>(&p) != nullptr;
         }},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(*m.id);
        const auto it = Registry::s_paintModes.find(*m.id);
        ASSERT_NE(it, Registry::s_paintModes.end());
        EXPECT_EQ(it->second.toolId, PictureCore::IToolsId::OBJECT_REMOVE);
        ASSERT_TRUE(it->second.painterFactory);
        EXPECT_TRUE(m.isPainter(*it->second.painterFactory()));
        EXPECT_EQ(Registry::s_cachedPaintModes.count(*m.id), 0u);
    }
}

// Stands for the tool selector and the workspace's key handling on the connector.
class Peers : public QObject
{
    Q_OBJECT

public:
    Peers()
    {
        using Connector = Util::ObjectsConnector;
        Connector::RegisterEmitter(Varnel::IObjectsConnectorID::START_ACTIVATE_TOOL_WIDGET, this, &Peers::changeTool);
        Connector::RegisterEmitter(VarnelInt::IObjectsConnectorID::REQUEST_TOOL_CHANGE, this,
                                   &Peers::requestToolChange);
        Connector::RegisterEmitter(VarnelInt::IObjectsConnectorID::UNHANDLED_KEY_EVENT, this, &Peers::unhandledKey);
    }

signals:
    void changeTool(int id);
    void requestToolChange(RequestResponse& response);
    void unhandledKey(QKeyEvent* event);
};

// The coffee photo with a disk of a green it lacks on the wooden table, opened and brushed over
// with one click of a brush wider than the disk: a spot, which one piece of the table heals.
struct GreenDisk
{
    cv::Mat original, marked, mask;
    cv::Point centre{535, 340};
};

class ObjectRemoveToolTest : public Varnel::Testing::WorkspaceWindowTest
{
protected:
    ObjectRemoveToolTest() : WorkspaceWindowTest(TEST_MODULES_DIR) {}

    void OpenTab(const QString& photoPath)
    {
        imagePath = photoPath.toStdString();
        window->resize(1200, 900);
        window->show();
        Open();
        drawer = controller->GetVarnelDrawer();
        ASSERT_TRUE(WaitUntil([this] { return drawer->GetCurrentImage() != nullptr; }));
        emit peers.changeTool(PictureCore::IToolsId::OBJECT_REMOVE);
        Settle();
        ASSERT_TRUE(WaitUntil([this] {
            panel = window->findChild<EraseObjectToolsWidget*>("EraseObjectToolsWidget");
            return panel && panel->isVisible();
        })) << "the Object removal tab appears";
        for (QGraphicsView* candidate : window->findChildren<QGraphicsView*>())
            if (candidate->isVisible() && candidate->scene())
                view = candidate;
        ASSERT_NE(view, nullptr);
        Settle();
        photo = Image();
    }
    void OpenCopy(const char* name)
    {
        const QString path = Folder() + "/" + name;
        ASSERT_TRUE(QFile::copy(QStringLiteral(SKIMAGE_DATA_DIR "/") + name, path));
        OpenTab(path);
    }
    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    // The photo as 3 colour channels, blue first.
    cv::Mat Image() const
    {
        const QImage image =
            Util::ImageUtils().FrameToImage(drawer->GetCurrentImage()).convertToFormat(QImage::Format_RGB888);
        cv::Mat rgb(image.height(), image.width(), CV_8UC3, const_cast<uchar*>(image.bits()), image.bytesPerLine());
        cv::Mat bgr;
        cv::cvtColor(rgb, bgr, cv::COLOR_RGB2BGR);
        return bgr;
    }
    cv::Mat Mask() const
    {
        const auto mask = drawer->GetSelectionMask(-1);
        if (!mask)
            return cv::Mat::zeros(photo.size(), CV_8U);
        const QImage grey = Util::ImageUtils().FrameToImage(mask).convertToFormat(QImage::Format_Grayscale8);
        return cv::Mat(grey.height(), grey.width(), CV_8U, const_cast<uchar*>(grey.bits()), grey.bytesPerLine())
            .clone();
    }
    // The spread of the grey Laplacian inside over that in ring: about 1 for a fill as detailed
    // as its surroundings, near 0 for a smooth one.
    static double Grain(const cv::Mat& image, const cv::Mat& inside, const cv::Mat& ring)
    {
        cv::Mat grey, detail;
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
        cv::Laplacian(grey, detail, CV_32F);
        cv::Scalar mean, inSpread, ringSpread;
        cv::meanStdDev(detail, mean, inSpread, inside);
        cv::meanStdDev(detail, mean, ringSpread, ring);
        return inSpread[0] / ringSpread[0];
    }
    static bool Same(const cv::Mat& a, const cv::Mat& b)
    {
        return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
    }
    template <class T>
    T* Child(const char* name) const
    {
        return panel->findChild<T*>(QString::fromLatin1(name));
    }
    QToolButton* Button(const char* name) const { return Child<QToolButton>(name); }
    QString Caption(const char* slider) const { return Child<QWidget>(slider)->accessibleName(); }
    bool Shown(const char* slider) const { return Child<QWidget>(slider)->isVisible(); }
    const std::string& Mode() const { return panel->GetPaintTool()->GetActiveMode(); }

    void Mouse(QEvent::Type type, const QPointF& scenePoint, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, view->mapFromScene(scenePoint), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    void Click(const QPointF& p)
    {
        Mouse(QEvent::MouseButtonPress, p, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, p, Qt::NoButton);
    }
    // A click of the wand; true once its region is found (beside the window) and the panel has
    // followed.
    bool ClickWand(const QPointF& p)
    {
        // Held, so that the new selection cannot take its address.
        const auto before = drawer->GetSelectionMask(-1);
        Click(p);
        return WaitUntil([&] {
            const auto mask = drawer->GetSelectionMask(-1);
            return mask && mask != before && Button("clearSelectionButton")->isEnabled();
        });
    }
    // A brush stroke through the points.
    void Stroke(const std::vector<QPointF>& points)
    {
        Mouse(QEvent::MouseButtonPress, points.front(), Qt::LeftButton);
        for (const QPointF& p : points)
            Mouse(QEvent::MouseMove, p, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, points.back(), Qt::NoButton);
        Settle();
    }
    void Polygon(const std::vector<QPointF>& corners)
    {
        for (const QPointF& p : corners) {
            Mouse(QEvent::MouseMove, p, Qt::NoButton);
            Click(p);
        }
        Mouse(QEvent::MouseMove, corners.front(), Qt::NoButton);
        Click(corners.front());
        Settle();
    }
    bool Request(int reason)
    {
        RequestResponse response;
        response.toolId = PictureCore::IToolsId::ADJUST;
        response.reason = reason;
        emit peers.requestToolChange(response);
        Settle();
        return response.allowed;
    }
    // Start Erasing; true once the engine has filled the selection as one new step.
    bool Erase()
    {
        const int position = drawer->GetHistoryPosition();
        auto* start = Button("startButton");
        if (!start->isEnabled())
            return false;
        start->click();
        EXPECT_FALSE(start->isEnabled()) << "one removal per click";
        return WaitUntil([&] { return drawer->GetHistoryPosition() == position + 1 && !drawer->GetSelectionMask(-1); });
    }
    bool UndoToPhoto()
    {
        controller->GetUndoEngine()->Undo();
        return WaitUntil([this] { return Same(Image(), photo); });
    }
    static QString Output(const QString& name)
    {
        QDir().mkpath(TEST_OUTPUT_DIR);
        return QStringLiteral(TEST_OUTPUT_DIR "/") + name;
    }
    // The astronaut enlarged to 6000 x 4000 by OpenCV's `interpolation`, opened as a JPEG.
    void OpenEnlarged(int interpolation)
    {
        cv::Mat enlarged;
        cv::resize(cv::imread(SKIMAGE_DATA_DIR "/astronaut.png"), enlarged, cv::Size(6000, 4000), 0, 0, interpolation);
        const QString path = Folder() + "/astronaut-24mp.jpg";
        ASSERT_TRUE(cv::imwrite(path.toStdString(), enlarged, {cv::IMWRITE_JPEG_QUALITY, 92}));
        OpenTab(path);
    }
    // The wand's clicks of the astronaut table on the open photo (those of the camera-sized
    // photo alone where `enlarged`).
    void ExpectWandClicks(bool enlarged);
    void MarkGreenDisk(GreenDisk& disk);

    Peers peers;
    EraseObjectToolsWidget* panel = nullptr;
    QGraphicsView* view = nullptr;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
    cv::Mat photo;
};

TEST_F(ObjectRemoveToolTest, EachToolShowsItsSlidersAndASelectionEnablesTheRemoval)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopy("coffee.png"));
    EXPECT_EQ(Mode(), PaintTools::BRUSH);
    EXPECT_TRUE(Button("brushButton")->isChecked());
    const struct
    {
        const char* button;
        bool size, wand, blur;
        const char* caption;
    } table[] = {
        {"wandButton", true, true, false, "Brush size:"},
        {"cloneButton", true, false, true, "Stamp size:"},
        {"brushButton", true, false, false, "Brush size:"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.button);
        Button(row.button)->click();
        EXPECT_EQ(Shown("diameterWidget"), row.size);
        EXPECT_EQ(Shown("wandWidget"), row.wand);
        EXPECT_EQ(Shown("blurWidget"), row.blur);
        EXPECT_TRUE(Shown("sensitivityWidget"));
        EXPECT_EQ(Caption("diameterWidget"), row.caption);
    }
    auto* lassos = Child<LassoSelectionWidget>("lassoButton");
    ASSERT_NE(lassos, nullptr);
    lassos->MenuButtons().at(1)->click();
    EXPECT_EQ(Mode(), PaintTools::POLYGON);
    EXPECT_FALSE(Shown("diameterWidget"));
    EXPECT_TRUE(Shown("sensitivityWidget")) << "only the source distance for the lassos";

    // Nothing marked: nothing to remove.
    Button("brushButton")->click();
    emit peers.changeTool(PictureCore::IToolsId::OBJECT_REMOVE);
    Settle();
    EXPECT_FALSE(Button("startButton")->isEnabled());
    EXPECT_FALSE(Button("eraseButton")->isEnabled());
    Stroke({{300, 300}, {320, 305}});
    ASSERT_TRUE(WaitUntil([this] { return Button("startButton")->isEnabled(); }));
    EXPECT_TRUE(Button("clearSelectionButton")->isEnabled());

    // The eraser, entered from the brush, hands back to it once the selection is gone.
    Button("eraseButton")->click();
    EXPECT_EQ(Mode(), PaintTools::ERASE);
    EXPECT_EQ(Caption("diameterWidget"), "Eraser size:");
    Button("eraseButton")->click();
    Button("clearSelectionButton")->click();
    ASSERT_TRUE(WaitUntil([this] { return Mode() == PaintTools::BRUSH; })) << "back to the brush";
    EXPECT_EQ(Caption("diameterWidget"), "Brush size:");
    EXPECT_FALSE(Button("startButton")->isEnabled());
}

TEST_F(ObjectRemoveToolTest, TheWandTakesOneOfTwoGreysAtHighSensitivityAndBothAtLow)
{
    // Two greys further apart than the tightest wand reaches and closer than the widest.
    auto probe = PictureCore::SettingsPainterSelWand::Create();
    probe->SetSensitivity(EraseObjectToolsWidget::WandSensitivity(1));
    const int tight = probe->GetColorDistance();
    probe->SetSensitivity(EraseObjectToolsWidget::WandSensitivity(100));
    const int wide = probe->GetColorDistance();
    ASSERT_LT(tight + 2, wide);
    cv::Mat greys(120, 200, CV_8UC3, cv::Scalar::all(100));
    greys(cv::Rect(100, 0, 100, 120)).setTo(cv::Scalar::all(100 + (tight + wide) / 2));
    const QString path = Folder() + "/greys.png";
    ASSERT_TRUE(cv::imwrite(path.toStdString(), greys));
    ASSERT_NO_FATAL_FAILURE(OpenTab(path));

    const struct
    {
        int colourDifference;
        bool rightToo;
    } table[] = {{1, false}, {100, true}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.colourDifference);
        Child<AbstractSliderWidget>("wandWidget")->SetValue(row.colourDifference);
        Button("brushButton")->click();
        Button("wandButton")->click();
        ASSERT_TRUE(ClickWand({40, 60}));
        const cv::Mat mask = Mask() != 0;
        EXPECT_EQ(cv::countNonZero(mask(cv::Rect(0, 0, 90, 120))), 90 * 120) << "the grey clicked on";
        EXPECT_EQ(cv::countNonZero(mask(cv::Rect(110, 0, 90, 120))), row.rightToo ? 90 * 120 : 0);
        controller->GetUndoEngine()->Undo();
        ASSERT_TRUE(WaitUntil([this] { return drawer->GetSelectionMask(-1) == nullptr; }));
    }
}

TEST_F(ObjectRemoveToolTest, TheWandReadsThePhotosRedAsRedAndItsBlueAsBlue)
{
    // Quarters that differ across in one channel: red with a little blue or none lies 16 apart in
    // Lab, blue with a little red or none 2 apart, farther and closer than the widest wand's step
    // between regions; a wand that read red as blue would take the red pair whole and split the blue.
    cv::Mat quarters(120, 200, CV_8UC3);
    const struct
    {
        const char* what;
        cv::Rect left, right;
        cv::Scalar leftColour, rightColour; // blue, green, red, as the file is written
        bool rightToo;
    } table[] = {
        {"red with and without blue", {0, 0, 100, 60}, {100, 0, 100, 60}, {0, 30, 255}, {45, 30, 255}, false},
        {"blue with and without red", {0, 60, 100, 60}, {100, 60, 100, 60}, {255, 30, 0}, {255, 30, 45}, true}};
    for (const auto& row : table) {
        quarters(row.left).setTo(row.leftColour);
        quarters(row.right).setTo(row.rightColour);
    }
    const QString path = Folder() + "/quarters.png";
    ASSERT_TRUE(cv::imwrite(path.toStdString(), quarters));
    ASSERT_NO_FATAL_FAILURE(OpenTab(path));
    Child<AbstractSliderWidget>("wandWidget")->SetValue(100);
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        Button("brushButton")->click();
        Button("wandButton")->click();
        ASSERT_TRUE(ClickWand({row.left.x + row.left.width / 2.0, row.left.y + row.left.height / 2.0}));
        const cv::Mat mask = Mask() != 0;
        // Inside each quarter, clear of the fitted edges.
        const auto inner = [](const cv::Rect& r) {
            return cv::Rect(r.x + 10, r.y + 10, r.width - 20, r.height - 20);
        };
        EXPECT_EQ(cv::countNonZero(mask(inner(row.left))), inner(row.left).area()) << "the quarter clicked on";
        EXPECT_EQ(cv::countNonZero(mask(inner(row.right))), row.rightToo ? inner(row.right).area() : 0);
        controller->GetUndoEngine()->Undo();
        ASSERT_TRUE(WaitUntil([this] { return drawer->GetSelectionMask(-1) == nullptr; }));
    }
}

// The default colour difference on the astronaut: a click takes the thing it lands on, whole,
// and stops at its edges. Each object is given by a box it fills, a larger box it stays in and
// boxes of a like-coloured neighbour it leaves alone, in the 512-pixel photo's pixels.
struct WandClick
{
    const char* what;
    QPointF at;
    cv::Rect filled; // at least `share` of it selected
    double share;
    cv::Rect within;              // nothing selected outside
    std::vector<cv::Rect> spared; // nothing selected inside
    bool enlarged;                // checked on the camera-sized photo too
};

std::vector<WandClick> WandClicks()
{
    // The fair hair is within the colour difference of the skin: only its edge parts them.
    const std::vector<cv::Rect> hair = {{175, 20, 110, 35}, {270, 50, 32, 40}, {150, 40, 30, 55}};
    // The dark blue rim of the helmet that touches the name tag's lower right corner, below the
    // top three rows of its box that the tag's white frame and the wand's fringe past it (its
    // growth past the edge, against a halo) reach into on the camera-sized photo.
    const std::vector<cv::Rect> rim = {{288, 383, 32, 37}};
    // The tag's blue with its white frame and print; its emblem (the wings and the figure on
    // them), which reaches the frame at the top, and its lettering, which reaches it at the bottom.
    const cv::Rect tag(283, 343, 44, 30), beside(274, 334, 62, 50);
    const cv::Rect emblem(288, 349, 34, 14), lettering(287, 366, 31, 6);
    // The name band: the blue strip with the lettering and the frame below it; the dark shadow
    // along the frame's bottom edge, a line left behind on the fill where the hole stops in it.
    const cv::Rect band(285, 364, 34, 12), shadow(288, 376, 24, 2);
    // The patch's printed shuttle, a box the patch lies in, and its magenta rim left and right.
    const cv::Rect shuttle(165, 393, 18, 8), patchBox(125, 339, 92, 92);
    const cv::Rect rimLeft(133, 380, 2, 12), rimRight(206, 380, 2, 12);
    return {
        {"the name tag, on its emblem", {300, 350}, tag, 0.93, beside, rim, true},
        // A pixel off, on the camera-sized photo the emblem's white alone: the tag's blue around it,
        // held by the white frame, comes with it.
        {"the name tag, on its emblem a pixel up", {300, 349}, tag, 0.8, beside, rim, true},
        {"the name tag, on its emblem a pixel up and left", {299, 349}, tag, 0.8, beside, rim, true},
        {"the name tag, on its emblem two pixels up", {300, 348}, tag, 0.8, beside, rim, true},
        {"the name tag, on its emblem a pixel left", {299, 350}, tag, 0.8, beside, rim, true},
        {"the name tag, on its blue", {290, 345}, tag, 0.93, beside, rim, true},
        {"the name tag, on its blue by the emblem's left wing", {286, 353}, tag, 0.93, beside, rim, true},
        // Right of the wing, where the like-coloured band along the helmet's rim crosses the frame
        // at the tag's lower right corner and its blue runs on into the band and the rim below.
        {"the name tag, on its blue right of the emblem's left wing", {286.72, 352.9}, tag, 0.93, beside, rim, true},
        // Clicks on the emblem whose segment holds the tag's blue too: the tag whole, its name band
        // below the emblem's line and the frame along the bottom with it.
        {"the name tag's band, from its emblem right of the figure", {301, 350}, band, 0.9, beside, rim, true},
        {"the name tag's band, from its emblem's upper edge", {304, 344}, band, 0.9, beside, rim, false},
        {"the name tag's shadow along its bottom, from its blue", {290, 345}, shadow, 0.9, beside, rim, true},
        {"the name tag's shadow along its bottom, from its emblem", {300, 350}, shadow, 0.9, beside, rim, true},
        {"the name tag's emblem", {300, 350}, emblem, 0.8, beside, rim, true},
        {"the name tag's emblem, on its figure", {302, 353}, emblem, 0.8, beside, rim, true},
        {"the name tag's emblem, on its figure's head", {302, 346}, emblem, 0.8, beside, rim, true},
        {"the name tag's lettering", {296, 369}, lettering, 0.8, beside, rim, true},
        // Its white frame, which on the camera-sized photo blends into the suit around it: the
        // frame (and on the small photo the tag), none of the suit past its fringe.
        {"the name tag's top frame", {295, 342}, {287, 342, 12, 1}, 0.8, {274, 332, 62, 52}, rim, true},
        // The round mission patch on the sleeve, and the shuttle printed on it: a click on the
        // shuttle takes the shuttle on the camera-sized photo as on the small one.
        {"the mission patch, on its purple", {196, 390}, {145, 360, 52, 52}, 0.85, patchBox, {}, true},
        // On the purple beside the light orbit streak, whose segment takes the click's pixel on the
        // bicubic enlargement; the top band of lettering stays apart there.
        {"the mission patch, on its purple by the orbit streak",
         {144, 380},
         {145, 360, 52, 52},
         0.75,
         {125, 339, 92, 92},
         {},
         true},
        // A click on the purple takes the shuttle printed on it too: erased, none of it floats on the fill.
        {"the mission patch's shuttle, from its purple", {196, 390}, shuttle, 0.8, patchBox, {}, true},
        {"the mission patch's shuttle, from its purple by the orbit streak",
         {144, 380},
         shuttle,
         0.8,
         patchBox,
         {},
         true},
        {"the mission patch's shuttle", {176, 396}, shuttle, 0.8, {140, 375, 62, 44}, {}, true},
        // On the purple left of the lettering, whose shade floods the patch short of its rim on the
        // camera-sized photo: the rim comes with it, or a removal fills from it.
        {"the mission patch's rim on the left, from its purple by the lettering",
         {141, 389},
         rimLeft,
         0.9,
         patchBox,
         {},
         true},
        {"the mission patch's rim on the right, from its purple by the lettering",
         {141, 389},
         rimRight,
         0.9,
         patchBox,
         {},
         true},
        {"the tank", {410, 60}, {400, 10, 30, 60}, 0.8, {385, 0, 60, 200}, {}, true},
        {"the chest, beside the flag", {60, 330}, {40, 300, 60, 60}, 0.8, {20, 150, 340, 362}, {}, true},
        {"the cheek", {200, 135}, {185, 110, 70, 50}, 0.8, {140, 20, 170, 200}, hair, false},
        {"the right cheek", {195, 120}, {185, 110, 70, 50}, 0.8, {140, 20, 170, 200}, hair, true},
        {"the left cheek", {250, 130}, {185, 110, 70, 50}, 0.8, {140, 20, 170, 200}, hair, true},
    };
}

// Each click of the table on the open photo, its points and boxes scaled from 512 pixels to it.
void ObjectRemoveToolTest::ExpectWandClicks(bool enlarged)
{
    EXPECT_EQ(Child<AbstractSliderWidget>("wandWidget")->GetValue(), 90) << "the default colour difference";
    const double sx = photo.cols / 512.0, sy = photo.rows / 512.0;
    const auto scaled = [sx, sy](const cv::Rect& r) {
        return cv::Rect(int(r.x * sx), int(r.y * sy), int(r.width * sx), int(r.height * sy));
    };
    for (const WandClick& row : WandClicks()) {
        if (enlarged && !row.enlarged)
            continue;
        SCOPED_TRACE(row.what);
        Button("brushButton")->click();
        Button("wandButton")->click();
        ASSERT_TRUE(ClickWand({row.at.x() * sx, row.at.y() * sy}));
        const cv::Mat mask = Mask() != 0;
        const cv::Rect filled = scaled(row.filled);
        const double inside = double(cv::countNonZero(mask(filled))) / double(filled.area());
        cv::Mat outside = mask.clone();
        outside(scaled(row.within)).setTo(0);
        EXPECT_GT(inside, row.share) << "the thing clicked, whole";
        EXPECT_LE(cv::countNonZero(outside), filled.area() / 50) << "nothing past its edges";
        for (const cv::Rect& spared : row.spared)
            EXPECT_EQ(cv::countNonZero(mask(scaled(spared))), 0) << "nothing of its neighbour at " << spared;
        Button("clearSelectionButton")->click();
        Settle();
    }
}

TEST_F(ObjectRemoveToolTest, TheWandsDefaultSelectsWhatWasClickedOnAPhoto)
{
    ASSERT_NO_FATAL_FAILURE(OpenTab(SKIMAGE_DATA_DIR "/astronaut.png"));
    ExpectWandClicks(false);
}

// The camera-sized JPEG enlarged from the same photo: its working copy spreads each edge over
// more pixels than the small photo has, and the name tag's print splits its segments.
TEST_F(ObjectRemoveToolTest, TheWandsDefaultSelectsWhatWasClickedOnACameraSizedPhoto)
{
    ASSERT_NO_FATAL_FAILURE(OpenEnlarged(cv::INTER_LINEAR));
    ExpectWandClicks(true);
}

// The same enlarged bicubically, whose sharper edges let the segment of a thin light streak take
// the purple pixels beside it.
TEST_F(ObjectRemoveToolTest, TheWandsDefaultSelectsWhatWasClickedOnAPhotoEnlargedBicubically)
{
    ASSERT_NO_FATAL_FAILURE(OpenEnlarged(cv::INTER_CUBIC));
    ExpectWandClicks(true);
}

// The same photo enlarged by ImageMagick, whose sharper filter leaves a segment of the working
// copy that runs from the tag's print and blue into the helmet's rim.
TEST_F(ObjectRemoveToolTest, TheWandsDefaultSelectsWhatWasClickedOnAPhotoEnlargedByImageMagick)
{
    const QString path = Folder() + "/astronaut-24mp-im.jpg";
    ASSERT_EQ(QProcess::execute("convert", {SKIMAGE_DATA_DIR "/astronaut.png", "-resize", "6000x4000!", path}), 0);
    ASSERT_NO_FATAL_FAILURE(OpenTab(path));
    ExpectWandClicks(true);
}

// A wand click returns before its region is worked out (the queue is held by a job ahead of
// it), and Start Erasing pressed right after it, while an earlier click's selection enables it,
// fills that click's region with the earlier one.
TEST_F(ObjectRemoveToolTest, AWandClickReturnsAtOnceAndStartErasingRightAfterItFillsItsRegion)
{
    ASSERT_NO_FATAL_FAILURE(OpenTab(SKIMAGE_DATA_DIR "/astronaut.png"));
    const cv::Rect tank(400, 10, 30, 60), patch(145, 360, 52, 52);
    Button("wandButton")->click();
    ASSERT_TRUE(ClickWand({410, 60}));
    ASSERT_TRUE(WaitUntil([this] { return Button("startButton")->isEnabled(); }));
    ASSERT_GT(cv::countNonZero(Mask()(tank)), tank.area() * 8 / 10);

    std::promise<void> release;
    WandClicks::Of(*view->scene()).Post([held = release.get_future().share()] { held.wait(); });
    const int position = drawer->GetHistoryPosition();
    Click({196, 390});
    Settle();
    // No assertion until the queue is let go: the scene waits for it on the way out.
    EXPECT_EQ(drawer->GetHistoryPosition(), position) << "the click is still to be worked out";
    EXPECT_EQ(cv::countNonZero(Mask()(patch)), 0);

    // Start Erasing before the click is let go, which comes while the removal runs; a while
    // later, so that a removal not waiting for the click would have read the selection first.
    // The removal that waits passes however long it takes.
    QTimer::singleShot(300, [&release] { release.set_value(); });
    Button("startButton")->click();
    // The click's step, then the fill's.
    ASSERT_TRUE(
        WaitUntil([&] { return drawer->GetHistoryPosition() == position + 2 && !drawer->GetSelectionMask(-1); }));
    cv::Mat difference, changed;
    cv::absdiff(Image(), photo, difference);
    cv::cvtColor(difference, changed, cv::COLOR_BGR2GRAY);
    for (const cv::Rect& region : {tank, patch})
        EXPECT_GT(cv::countNonZero(changed(region)), region.area() / 2) << "filled at " << region;
}

// Undo pressed while a wand click waits in the queue (held by a job ahead of it) undoes that
// click once it has landed, not the click before it: the press waits for the queue.
TEST_F(ObjectRemoveToolTest, UndoPressedRightAfterAWandClickUndoesThatClick)
{
    ASSERT_NO_FATAL_FAILURE(OpenTab(SKIMAGE_DATA_DIR "/astronaut.png"));
    const cv::Rect tank(400, 10, 30, 60), patch(145, 360, 52, 52);
    Button("wandButton")->click();
    ASSERT_TRUE(ClickWand({410, 60}));
    const int position = drawer->GetHistoryPosition();
    const cv::Mat first = Mask();
    ASSERT_GT(cv::countNonZero(first(tank)), tank.area() * 8 / 10);
    auto* undo = window->findChild<QToolButton*>("undoButton");
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(WaitUntil([undo] { return undo->isEnabled(); }));

    std::promise<void> release;
    WandClicks::Of(*view->scene()).Post([held = release.get_future().share()] { held.wait(); });
    Click({196, 390});
    // Let go once the window waits; a press that did not wait would undo the first click before.
    QTimer::singleShot(300, [&release] { release.set_value(); });
    const QPoint centre = undo->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(undo, &press);
    QApplication::sendEvent(undo, &up);
    ASSERT_TRUE(WaitUntil([&] { return WandClicks::Of(*view->scene()).Idle(); }));
    Settle();
    EXPECT_EQ(drawer->GetHistoryPosition(), position) << "the second click, undone";
    EXPECT_TRUE(Same(Mask(), first)) << "the first click's selection stays";
    EXPECT_EQ(drawer->GetHistoryCount(), position + 1) << "the second click, to redo";
}

// Tells whether the last right press on the canvas lay inside the selection.
class RightPressWitness : public QObject
{
    Q_OBJECT

public:
    RightPressWitness()
    {
        Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::SELECTED_AREA_CLICKED_INSIDE, this,
                                                 &RightPressWitness::OnClickedInside);
    }

    MenuActionType last = MenuActionNone;

public slots:
    void OnClickedInside(MenuActionType type) { last = type; }
};

// A right press on the canvas right after a wand click (queued behind a job holding the queue)
// asks about the selection once the click has landed: inside the click's region it offers Copy.
TEST_F(ObjectRemoveToolTest, ARightPressRightAfterAWandClickSeesThatClicksRegion)
{
    ASSERT_NO_FATAL_FAILURE(OpenTab(SKIMAGE_DATA_DIR "/astronaut.png"));
    Button("wandButton")->click();
    Settle();
    RightPressWitness witness;
    VarnelObjectRemove::WandClicks& clicks = VarnelObjectRemove::WandClicks::Of(*view->scene());
    std::promise<void> release;
    clicks.Post([held = release.get_future().share()] { held.wait(); });
    const QPointF patch(196, 390);
    Click(patch);
    // Let go from the event loop: a press that does not wait for the queue asks before that.
    QTimer::singleShot(0, [&release] { release.set_value(); });
    QMouseEvent right(QEvent::MouseButtonPress, view->mapFromScene(patch), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &right);
    EXPECT_EQ(witness.last, MenuActionCopy);
    QMouseEvent up(QEvent::MouseButtonRelease, view->mapFromScene(patch), Qt::RightButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &up);
    ASSERT_TRUE(WaitUntil([&] { return clicks.Idle(); }));
    EXPECT_NE(Mask().at<uchar>(390, 196), 0) << "the click's region holds the point";
}

// Two wand clicks one over the other on a large photo: while each one's region is worked out
// the window's calls to the engine go on, many of them, and the clicks land in their order.
TEST_F(ObjectRemoveToolTest, TheWindowsCallsGoOnWhileTwoOverlappingWandClicksAreWorkedOut)
{
    const QString path = Folder() + "/large.png";
    cv::Mat large;
    cv::resize(cv::imread(SKIMAGE_DATA_DIR "/astronaut.png"), large, cv::Size(3072, 3072), 0, 0, cv::INTER_CUBIC);
    ASSERT_TRUE(cv::imwrite(path.toStdString(), large));
    ASSERT_NO_FATAL_FAILURE(OpenTab(path));
    Button("wandButton")->click();
    VarnelObjectRemove::WandClicks& clicks = VarnelObjectRemove::WandClicks::Of(*view->scene());
    const int position = drawer->GetHistoryPosition();
    std::promise<void> release;
    std::atomic<int> reached{0};
    clicks.Post([held = release.get_future().share(), &reached] {
        held.wait();
        reached = 1;
    });
    Click({410 * 6, 60 * 6});
    clicks.Post([&reached] { reached = 2; });
    Click({196 * 6, 390 * 6});
    release.set_value();
    // The window's calls counted while each click is worked out: one waiting on a click's
    // region gets only the few made before the click took the engine.
    long calls[2] = {0, 0};
    for (int stage = 1; stage <= 2; ++stage) {
        while (reached < stage) {
        }
        while (drawer->GetHistoryPosition() < position + stage)
            ++calls[stage - 1];
    }
    EXPECT_GT(calls[0], 100000) << "during the first click";
    EXPECT_GT(calls[1], 100000) << "during the second click";
    ASSERT_TRUE(WaitUntil([&] { return clicks.Idle(); }));
    EXPECT_EQ(drawer->GetHistoryPosition(), position + 2);
    const cv::Mat mask = Mask();
    EXPECT_GT(cv::countNonZero(mask(cv::Rect(400 * 6, 10 * 6, 30 * 6, 60 * 6))), 0) << "the first click's region";
    EXPECT_GT(cv::countNonZero(mask(cv::Rect(145 * 6, 360 * 6, 52 * 6, 52 * 6))), 0) << "the second click's region";
}

// A button of the panel showing a picture or nothing is read out by its tip: each has one, and
// the lasso selector's names the lasso it shows. (The parts of the widget kit's own widgets, a
// drop-down arrow or a tip's close button, are the kit's.)
TEST_F(ObjectRemoveToolTest, EveryPictureButtonHasATip)
{
    ASSERT_NO_FATAL_FAILURE(OpenTab(SKIMAGE_DATA_DIR "/astronaut.png"));
    int pictures = 0;
    for (const QAbstractButton* button : panel->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!IconButtonNames::IsIconButton(*button))
            continue;
        ++pictures;
        EXPECT_GT(button->toolTip().trimmed().size(), 1) << button->objectName().toStdString();
    }
    EXPECT_GE(pictures, 3) << "the tip's button, its anchor and the lasso selector at least";
    auto* lassos = Child<LassoSelectionWidget>("lassoButton");
    EXPECT_EQ(lassos->toolTip(), "Lasso");
    lassos->MenuButtons().at(1)->click();
    EXPECT_EQ(lassos->toolTip(), "Polygonal Lasso");
}

TEST_F(ObjectRemoveToolTest, TheCloneButtonsToolTipNamesTheSourceKey)
{
    ASSERT_NO_FATAL_FAILURE(OpenTab(SKIMAGE_DATA_DIR "/astronaut.png"));
    EXPECT_EQ(Button("cloneButton")->toolTip(), "Clone stamp: Alt+click sets the source to copy from");
}

TEST_F(ObjectRemoveToolTest, TheToolsTipAndTheStampsTipEachPlayTheirAnimation)
{
    ASSERT_NO_FATAL_FAILURE(OpenTab(SKIMAGE_DATA_DIR "/astronaut.png"));
    for (const QString& path :
         {panel->GetAnimationPath(), QStringLiteral(":/VarnelObjectRemove/ToolTip/StampToolTip.gif")}) {
        QMovie movie(path);
        EXPECT_TRUE(movie.isValid()) << path.toStdString();
        EXPECT_GT(movie.frameCount(), 1) << path.toStdString();
    }
    Button("cloneButton")->click();
    QWidget* tip = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            tip = widget->objectName() == "stampInfoTip" ? widget : widget->findChild<QWidget*>("stampInfoTip");
            if (tip)
                return true;
        }
        return false;
    }));
    auto* animation = tip->findChild<QLabel*>("gifLabel");
    ASSERT_NE(animation, nullptr);
    EXPECT_FALSE(animation->isHidden()) << "the stamp's tip shows its animation";
}

TEST_F(ObjectRemoveToolTest, ALanguageChangeSetsTheHintButtonsStyleTagAgain)
{
    ASSERT_NO_FATAL_FAILURE(OpenTab(SKIMAGE_DATA_DIR "/astronaut.png"));
    auto* hint = panel->findChild<QWidget*>("baseHintToolButton");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->property("styleTag").toString(), "hintButton");
    hint->setProperty("styleTag", "stale");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(panel, &change);
    EXPECT_EQ(hint->property("styleTag").toString(), "hintButton");
}

// The canvas in the window while a stroke is drawn and once it is released, at 100 % (at other
// zooms each patch is resampled on its own): the same picture for each of the tool's brushes, on
// a fresh photo and beside a selection.
TEST_F(ObjectRemoveToolTest, TheCanvasShowsAStrokeWhileDrawnAsOnceReleased)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopy("astronaut.png"));
    view->setTransform(QTransform());
    view->centerOn(256, 256);
    Settle();
    const auto grab = [this] {
        Settle();
        return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const struct
    {
        const char* name;
        const char* button;
        std::vector<QPointF> points;
    } table[] = {
        {"the brush on the fresh photo", "brushButton", {{180, 200}, {200, 210}, {230, 230}}},
        {"the brush beside that selection", "brushButton", {{260, 300}, {280, 320}, {300, 330}}},
        {"the eraser across both", "eraseButton", {{170, 210}, {240, 260}, {290, 320}}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        Button(row.button)->click();
        const QImage before = grab();
        const int position = drawer->GetHistoryPosition();
        Mouse(QEvent::MouseButtonPress, row.points.front(), Qt::LeftButton);
        for (const QPointF& p : row.points)
            Mouse(QEvent::MouseMove, p, Qt::LeftButton);
        const QImage drawing = grab();
        Mouse(QEvent::MouseButtonRelease, row.points.back(), Qt::NoButton);
        ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == position + 1; }));
        const QImage released = grab();
        EXPECT_GT(DifferingPixels(before, released), 0) << "the stroke shows";
        EXPECT_EQ(DifferingPixels(drawing, released), 0);
    }
}

TEST_F(ObjectRemoveToolTest, OnlyContinueGivesTheMarkingUp)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopy("coffee.png"));
    EXPECT_TRUE(Request(0)) << "nothing marked: no question";
    EXPECT_TRUE(alerts.empty());
    Stroke({{100, 300}, {140, 310}});
    ASSERT_TRUE(WaitUntil([this] { return drawer->GetSelectionMask(-1) != nullptr; }));
    const struct
    {
        QMessageBox::StandardButton answer;
        int reason;
        bool allowed;
    } answersTable[] = {{QMessageBox::Cancel, 0, false}, {QMessageBox::NoButton, 2, false}, {QMessageBox::Ok, 0, true}};
    for (const auto& row : answersTable) {
        SCOPED_TRACE(row.answer);
        answers = {row.answer};
        EXPECT_EQ(Request(row.reason), row.allowed);
        EXPECT_EQ(WaitUntil([this] { return drawer->GetSelectionMask(-1) == nullptr; }, 300), row.allowed);
    }
    ASSERT_EQ(alerts.size(), 3u);
    EXPECT_EQ(alerts[0], "Leaving the tab leads to loss of selection");
    EXPECT_EQ(alerts[1], "Pasting the image leads to loss of selection");
}

TEST_F(ObjectRemoveToolTest, TheLightningMastOfTheRocketIsReplacedBySky)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopy("rocket.jpg"));
    Child<LassoSelectionWidget>("lassoButton")->MenuButtons().at(1)->click();
    ASSERT_EQ(Mode(), PaintTools::POLYGON);
    // The thin mast above the left tower, between its tip and the tower's top.
    Polygon({{192, 117}, {207, 117}, {206, 190}, {190, 190}});
    ASSERT_TRUE(WaitUntil([this] { return Button("startButton")->isEnabled(); }));
    const cv::Mat mask = Mask() != 0;
    ASSERT_GT(cv::countNonZero(mask), 600);
    cv::imwrite(Output("rocket-before.png").toStdString(), photo);

    const std::size_t tracked = statistics.events.size();
    ASSERT_TRUE(Erase());
    const cv::Mat removed = Image();
    cv::imwrite(Output("rocket-after.png").toStdString(), removed);
    cv::Mat diffused;
    cv::inpaint(photo, mask, diffused, 5, cv::INPAINT_TELEA);
    cv::imwrite(Output("rocket-cv-inpaint.png").toStdString(), diffused);

    // The mast's core against the sky around it: nothing bright is left, and the fill has the
    // sky's brightness and spread.
    cv::Mat grey, before;
    cv::cvtColor(removed, grey, cv::COLOR_BGR2GRAY);
    cv::cvtColor(photo, before, cv::COLOR_BGR2GRAY);
    cv::Mat ring;
    cv::dilate(mask, ring, cv::getStructuringElement(cv::MORPH_RECT, {21, 3}));
    ring &= ~mask;
    cv::Scalar skyMean, skySpread, fillMean, fillSpread;
    cv::meanStdDev(before, skyMean, skySpread, ring);
    cv::meanStdDev(grey, fillMean, fillSpread, mask);
    const cv::Mat bright = grey > skyMean[0] + 12;
    EXPECT_GT(cv::countNonZero((before > skyMean[0] + 12) & mask), 20) << "the mast was there";
    EXPECT_EQ(cv::countNonZero(bright & mask), 0) << "no bright structure is left";
    EXPECT_NEAR(fillMean[0], skyMean[0], 4.0);
    EXPECT_LT(fillSpread[0], skySpread[0] + 3.0);
    cv::Mat outside;
    cv::absdiff(removed, photo, outside);
    cv::cvtColor(outside, outside, cv::COLOR_BGR2GRAY);
    EXPECT_EQ(cv::countNonZero(outside & ~mask), 0) << "nothing changes outside the selection";

    // The removal is reported with its source distance.
    bool reported = false;
    for (std::size_t i = tracked; i < statistics.events.size(); ++i) {
        const auto& [name, params] = statistics.events[i];
        const auto value = params.find(IStatisticsEventHandler::KEY_OBJECT_RM_VARIATION);
        reported = reported ||
                   (name == IStatisticsEventHandler::NAME_OBJECT_RM && value != params.end() && value->second == "15");
    }
    EXPECT_TRUE(reported);

    const QString saved = Folder() + "/removed.png";
    ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(saved)),
              PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    EXPECT_TRUE(Same(cv::imread(saved.toStdString(), cv::IMREAD_COLOR), removed)) << "the result saves";
    ASSERT_TRUE(UndoToPhoto()) << "one undo step gives the photo back byte for byte";
}

void ObjectRemoveToolTest::MarkGreenDisk(GreenDisk& d)
{
    d.original = cv::imread(SKIMAGE_DATA_DIR "/coffee.png", cv::IMREAD_COLOR);
    ASSERT_FALSE(d.original.empty());
    d.marked = d.original.clone();
    cv::circle(d.marked, d.centre, 20, cv::Scalar(0, 255, 0), cv::FILLED);
    const QString path = Folder() + "/disk.png";
    ASSERT_TRUE(cv::imwrite(path.toStdString(), d.marked));
    ASSERT_NO_FATAL_FAILURE(OpenTab(path));
    ASSERT_TRUE(Same(photo, d.marked));

    // The mode takes the size when it is chosen.
    Child<AbstractSliderWidget>("diameterWidget")->SetValue(64);
    Button("brushButton")->click();
    Stroke({QPointF(d.centre.x, d.centre.y), QPointF(d.centre.x + 2, d.centre.y)});
    ASSERT_TRUE(WaitUntil([this] { return Button("startButton")->isEnabled(); }));
    d.mask = Mask() != 0;
    const cv::Mat disk = cv::Mat::zeros(d.mask.size(), CV_8U);
    cv::circle(disk, d.centre, 20, cv::Scalar(255), cv::FILLED);
    ASSERT_EQ(cv::countNonZero(disk & ~d.mask), 0) << "the brush covers the disk";
}

TEST_F(ObjectRemoveToolTest, AGreenDiskOnTheTableVanishesIntoTheWood)
{
    GreenDisk d;
    ASSERT_NO_FATAL_FAILURE(MarkGreenDisk(d));
    const cv::Mat &original = d.original, &marked = d.marked, &mask = d.mask;

    // Return starts the removal while the panel shows.
    const int position = drawer->GetHistoryPosition();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    emit peers.unhandledKey(&enter);
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == position + 1; }));
    const cv::Mat removed = Image();
    cv::Mat greenLeft;
    cv::inRange(removed, cv::Scalar(0, 200, 0), cv::Scalar(90, 255, 90), greenLeft);
    EXPECT_EQ(cv::countNonZero(greenLeft), 0) << "no green pixel is left";

    // Against the table around the hole: the fill carries the wood's grain (the spread of its
    // Laplacian) and colour, where a diffusion smear has no grain at all.
    cv::Mat inner, ring, near;
    cv::erode(mask, inner, cv::getStructuringElement(cv::MORPH_ELLIPSE, {7, 7}));
    cv::dilate(mask, ring, cv::getStructuringElement(cv::MORPH_ELLIPSE, {41, 41}));
    cv::dilate(mask, near, cv::getStructuringElement(cv::MORPH_ELLIPSE, {7, 7}));
    ring &= ~near;
    cv::Mat diffused;
    cv::inpaint(marked, mask, diffused, 5, cv::INPAINT_TELEA);
    const double grain = Grain(removed, inner, ring);
    EXPECT_GT(grain, 0.45) << "the fill has the grain of the wood around it";
    EXPECT_LT(Grain(diffused, inner, ring), 0.2) << "the measure tells a smear";
    cv::Scalar around = cv::mean(removed, ring), filled = cv::mean(removed, mask);
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(filled[channel], around[channel], 15.0) << "channel " << channel;

    // Kept for a person to look at: the images, and scikit-image's similarity with the photo
    // before the disk for this fill and for a biharmonic one.
    const QString folder = Output("");
    cv::imwrite(Output("disk-before.png").toStdString(), marked);
    cv::imwrite(Output("disk-after.png").toStdString(), removed);
    cv::imwrite(Output("disk-mask.png").toStdString(), mask);
    cv::imwrite(Output("disk-original.png").toStdString(), original);
    cv::imwrite(Output("disk-cv-inpaint.png").toStdString(), diffused);
    QProcess python;
    python.start(PYTHON_EXECUTABLE, {COMPARE_SCRIPT, Output("disk-original.png"), Output("disk-before.png"),
                                     Output("disk-mask.png"), Output("disk-after.png"), folder});
    ASSERT_TRUE(python.waitForFinished(120000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList scores = QString::fromLatin1(python.readAllStandardOutput()).split(' ');
    ASSERT_EQ(scores.size(), 2);
    // Similarity with the photo rewards a smear (which matches its mean) over wood grain that is
    // not the one that was there, so its bound is low; the grain above is what tells.
    EXPECT_GT(scores[0].toDouble(), 0.2) << "biharmonic: " << scores[1].toStdString();
    RecordProperty("grain", std::to_string(grain));
    RecordProperty("ssim", scores[0].toStdString());
    RecordProperty("ssimBiharmonic", scores[1].trimmed().toStdString());

    ASSERT_TRUE(UndoToPhoto());
    EXPECT_TRUE(Same(Image(), marked));
}

// Cancel in the progress display during the heal of a spot: the photo, its history and its
// marking stay as they were, and the next Start Erasing heals it.
TEST_F(ObjectRemoveToolTest, ACancelledHealOfASpotLeavesThePhotoTheHistoryAndTheMarkingAsTheyWere)
{
    GreenDisk d;
    ASSERT_NO_FATAL_FAILURE(MarkGreenDisk(d));
    const int position = drawer->GetHistoryPosition();
    const auto idle = controller->GetProgressController();
    const boost::intrusive_ptr<Zantro::Testing::CancelledProgress> cancelled(new Zantro::Testing::CancelledProgress);
    controller->SetProgressController(cancelled);
    Button("startButton")->click();
    Settle();
    EXPECT_GT(cancelled->steps, 0) << "the heal reports its steps, so the display offers Cancel";
    EXPECT_EQ(drawer->GetHistoryPosition(), position);
    EXPECT_TRUE(Same(Image(), d.marked));
    EXPECT_TRUE(Same(Mask() != 0, d.mask));
    EXPECT_TRUE(Button("startButton")->isEnabled());

    controller->SetProgressController(idle);
    ASSERT_TRUE(Erase());
    EXPECT_FALSE(Same(Image(), d.marked));
}

// Cancel in the progress display during the object fill of an outlined object, a few steps in:
// the photo, its history and its marking stay as they were, and the next Start Erasing fills it.
TEST_F(ObjectRemoveToolTest, ACancelledFillOfAnObjectLeavesThePhotoTheHistoryAndTheMarkingAsTheyWere)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopy("rocket.jpg"));
    Child<LassoSelectionWidget>("lassoButton")->MenuButtons().at(1)->click();
    Polygon({{192, 117}, {207, 117}, {206, 190}, {190, 190}});
    ASSERT_TRUE(WaitUntil([this] { return Button("startButton")->isEnabled(); }));
    const cv::Mat marked = Image(), mask = Mask() != 0;
    const int position = drawer->GetHistoryPosition();
    const auto idle = controller->GetProgressController();
    Zantro::Testing::StepCounter cancelled(3);
    controller->SetProgressController(&cancelled);
    Button("startButton")->click();
    Settle();
    controller->SetProgressController(idle);
    EXPECT_GT(cancelled.Maximum(), 3) << "the fill reports its steps, so the display offers Cancel";
    EXPECT_EQ(cancelled.Steps(), 3) << "the stop is answered at the step it was asked at";
    EXPECT_EQ(drawer->GetHistoryPosition(), position);
    EXPECT_TRUE(Same(Image(), marked));
    EXPECT_TRUE(Same(Mask() != 0, mask));
    EXPECT_TRUE(Button("startButton")->isEnabled());

    ASSERT_TRUE(Erase());
    EXPECT_FALSE(Same(Image(), marked));
}

TEST_F(ObjectRemoveToolTest, APanelHearsTheEngineOfTheImageItWasGivenLastAndNoneOnceGone)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopy("coffee.png"));
    Varnel::Test::ExpectListensToOneControllerAtATime(
        std::make_unique<EraseObjectToolsWidget>(dynamic_cast<ToolWidget&>(*panel).GetPaintTool()));
}

} // namespace
} // namespace Zantro::Varnel::VarnelObjectRemove::Test

#include "ObjectRemoveToolTest.moc"
