#pragma once

// The adjust tool in the running editor: the window loads the plug-in module, opens a copy of a
// real photo and shows the adjust tab; helpers drag sliders and read the engine's frame.
#include <VarnelDrawingTools/tests/ControllerAnswer.h>
#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>
#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <VarnelUtil/DrawingTools/UIDefaultValue.h>
#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>
#include <VarnelUtil/Workspace/WorkspaceView.h>

#include <Paramstore/SettingsEffectColorBalance.h>
#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/SettingsEffectMaskBlender.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QScrollArea>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <opencv2/imgproc.hpp>

#include <atomic>

namespace Zantro::Varnel::VarnelAdjust::Test {

using VarnelDrawingTools::Test::ControllerAnswer;
using VarnelDrawingTools::Test::Differing;
using VarnelDrawingTools::Test::MatOf;
using Zantro::Testing::WaitUntil;

// Asks the window to show a tool's tab, as the tool bar does.
class ToolSelector : public QObject
{
    Q_OBJECT

public:
    ToolSelector()
    {
        Util::ObjectsConnector::RegisterEmitter(Varnel::IObjectsConnectorID::START_ACTIVATE_TOOL_WIDGET, this,
                                                &ToolSelector::changeTool);
        Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::EMULATE_USERCLICK_TOOL, this,
                                                &ToolSelector::clickTool);
    }

signals:
    void changeTool(int id);
    // As the user's click on the tool bar's button: the open panel is asked, the engine told.
    void clickTool(int id, int reason);
};

// Announces a save about to start, as the workspace window does.
class SaveAnnouncer : public QObject
{
    Q_OBJECT

public:
    SaveAnnouncer()
    {
        Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::SAVE_FILE_BEFORE, this,
                                                &SaveAnnouncer::saveFileBefore);
    }

signals:
    void saveFileBefore();
};

// Counts the engine's renders of an open run, and those made on the window's thread.
class RenderWatch : public VarnelDrawingTools::Test::DrawerEventsIgnored
{
public:
    void HandleFrameTemporary(const DrawerEventFrameTemporary&) override
    {
        ++renders;
        if (QThread::currentThread() == qApp->thread())
            ++onWindowThread;
    }

    std::atomic<int> renders{0};
    std::atomic<int> onWindowThread{0};
};

class AdjustTest : public Varnel::Testing::WorkspaceWindowTest
{
protected:
    AdjustTest() : WorkspaceWindowTest(TEST_MODULES_DIR) {}

    void SetUp() override { OpenPhoto(SKIMAGE_DATA_DIR "/chelsea.png"); }

    void OpenPhoto(const QString& source)
    {
        imagePath = (Folder() + "/" + QFileInfo(source).fileName()).toStdString();
        ASSERT_TRUE(QFile::copy(source, QString::fromStdString(imagePath)));
        window->resize(1200, 900);
        window->show();
        Open();
        answer.current = controller;
        ToolSelector selector;
        emit selector.changeTool(0);
        ASSERT_TRUE(
            WaitUntil([this] { return (panel = window->findChild<QWidget*>("AdjustToolsWidget")) != nullptr; }));
        ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
        view = window->findChild<WorkspaceView*>("graphicsView");
        ASSERT_NE(view, nullptr);
        drawer = controller->GetVarnelDrawer();
        original = Image();
    }

    // Chelsea enlarged to four times the pixels the view shows of it.
    void OpenLargePhoto()
    {
        ASSERT_TRUE(largeSource.isValid());
        const QString path = largeSource.filePath("large.png");
        ASSERT_TRUE(QImage(SKIMAGE_DATA_DIR "/chelsea.png")
                        .scaled(1804, 1200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .save(path));
        OpenPhoto(path);
    }

    AbstractSliderWidget* Slider(const char* name) const
    {
        auto* slider = panel->findChild<AbstractSliderWidget*>(name);
        EXPECT_NE(slider, nullptr) << name;
        return slider;
    }
    template <class T = QAbstractButton>
    T* Child(const char* name) const
    {
        auto* child = panel->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // One drag ending on value, as the slider reports it; waits until the panel followed.
    void Drag(const char* name, int value, bool wait = true)
    {
        AbstractSliderWidget* slider = Slider(name);
        const int before = drawer->GetHistoryPosition();
        emit slider->valueChangeStarted();
        slider->SetValue(value);
        emit slider->valueChanging(value);
        emit slider->valueChangeFinished();
        if (!wait)
            return;
        ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 1; })) << name;
        Settle();
    }
    // A drag along the slider with the mouse, as the user drags it: the button pressed at the
    // first of `along` (fractions of the slider's length), which moves the handle there, then
    // moved to each of the others; every new value is a step. The button stays held until
    // ReleaseMouse. The middle button puts the handle where it is pressed, whatever the theme
    // makes of the handle.
    void MouseDrag(const char* name, const std::vector<double>& along)
    {
        MouseDrag(Slider(name)->findChild<QSlider*>(), along);
    }
    void MouseDrag(QSlider* groove, const std::vector<double>& along)
    {
        ASSERT_NE(groove, nullptr);
        if (auto* area = panel->findChild<QScrollArea*>())
            area->ensureWidgetVisible(groove);
        Settle();
        pointerWindow = groove->window()->windowHandle();
        const auto at = [groove](double fraction) {
            return groove->mapTo(groove->window(), QPoint(int(groove->width() * fraction), groove->height() / 2));
        };
        pointer = at(along.front());
        QTest::mousePress(pointerWindow, Qt::MiddleButton, Qt::NoModifier, pointer);
        ASSERT_TRUE(groove->isSliderDown()) << groove->objectName().toStdString();
        QApplication::processEvents();
        for (std::size_t i = 1; i < along.size(); ++i) {
            pointer = at(along[i]);
            QTest::mouseMove(pointerWindow, pointer);
            QApplication::processEvents();
        }
    }
    void ReleaseMouse() { QTest::mouseRelease(pointerWindow, Qt::MiddleButton, Qt::NoModifier, pointer); }
    // The live look of a drag above the canvas, or null.
    QGraphicsPixmapItem* LivePreview() const
    {
        for (QGraphicsItem* item : view->scene()->items()) {
            if (item->zValue() > UIDefaultValue::ZValue::Default &&
                item->zValue() < UIDefaultValue::ZValue::ForegroundItem)
                return dynamic_cast<QGraphicsPixmapItem*>(item);
        }
        return nullptr;
    }
    // The pixels of the live look of a drag, once checked to be a reduction covering the whole
    // photo; empty when no look shows.
    cv::Mat LivePreviewPixels() const
    {
        const QGraphicsPixmapItem* preview = LivePreview();
        EXPECT_NE(preview, nullptr) << "a live look shows";
        if (!preview)
            return {};
        EXPECT_LE(qint64(preview->pixmap().width()) * preview->pixmap().height() * 2, qint64(original.total()));
        EXPECT_EQ(preview->sceneBoundingRect(), QRectF(0, 0, original.cols, original.rows)) << "it covers the photo";
        const QImage look = preview->pixmap().toImage().convertToFormat(QImage::Format_RGB888);
        return cv::Mat(look.height(), look.width(), CV_8UC3, const_cast<uchar*>(look.constBits()),
                       std::size_t(look.bytesPerLine()))
            .clone();
    }
    // Brightness and contrast applied to the whole photo in one step, as the panel's package does.
    void ApplyAdjustDirectly(int brightness, int contrast)
    {
        PictureCore::SettingsEffectMaskBlender blender;
        blender.SetEffectImpl(
            PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(brightness, contrast)),
            true);
        blender.SetUseExternalMask(true);
        blender.SetSwapFramesIfMaskFound(true);
        PictureCore::EffectsSettings package(
            PictureCore::EffectSettingsImpl<PictureCore::SettingsEffectMaskBlender,
                                            PictureCore::EffectsPackageWithBrushSettings>::Create(blender));
        package.SetPackageName(PictureCore::IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST);
        drawer->ApplyEffectsSettings(package, {});
    }
    // Lets the relayed drawer events arrive.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    void Undo()
    {
        controller->GetUndoEngine()->Undo();
        Settle();
    }
    void Redo()
    {
        controller->GetUndoEngine()->Redo();
        Settle();
    }

    cv::Mat Image() const { return MatOf(drawer->GetCurrentImage()); }
    cv::Mat Mask() const
    {
        const auto mask = drawer->GetSelectionMask(-1);
        const Conf::FrameInfo info = drawer->GetImageFrameInfo(-1);
        return mask ? MatOf(mask) : cv::Mat::zeros(int(info.height), int(info.width), CV_8U);
    }

    void Send(QEvent::Type type, const QPointF& scenePoint, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, view->mapFromScene(scenePoint), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    void Hover(const QPointF& p) { Send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
    void Press(const QPointF& p) { Send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    void Move(const QPointF& p) { Send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void Release(const QPointF& p) { Send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
    void Click(const QPointF& p)
    {
        Press(p);
        Release(p);
    }
    // A brush stroke along the points; waits for the selection it makes.
    void Stroke(const std::vector<QPointF>& points)
    {
        const int before = drawer->GetHistoryPosition();
        Hover(points.front());
        Press(points.front());
        for (const QPointF& p : points)
            Move(p);
        Release(points.back());
        ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 1; }));
        Settle();
    }

    QTemporaryDir largeSource;
    ControllerAnswer answer;
    QWindow* pointerWindow = nullptr;
    QPoint pointer;
    QWidget* panel = nullptr;
    WorkspaceView* view = nullptr;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
    cv::Mat original;
};

// A value typed into a slider's box.
struct Typed
{
    const char* slider;
    int value;
};

inline cv::Mat Gray(const cv::Mat& rgb)
{
    cv::Mat gray;
    cv::cvtColor(rgb, gray, cv::COLOR_RGB2GRAY);
    return gray;
}

} // namespace Zantro::Varnel::VarnelAdjust::Test
