#pragma once

#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/IPictureCore.h>

#include <ConfIface/PixFmtDescription.h>
#include <ProcIface/IDataVideo.h>

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <opencv2/core.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelDrawingTools::Test {

// python3-skimage's photo of a cat, 451 x 300.
inline const char* PhotoPath()
{
    return SKIMAGE_DATA_DIR "/chelsea.png";
}

// A copy of plane 0 of a frame, one matrix channel per byte.
inline cv::Mat MatOf(const boost::intrusive_ptr<const Proc::IDataVideo>& frame)
{
    const PixFmtDescription* format = PixFmtDescription::Find(frame->GetPixFmt());
    const Proc::PlaneReadOnly plane = frame->GetConstPlane(0);
    const int channels = format->GetBytesPerPixel(0);
    return cv::Mat(int(plane.GetHeight()), int(plane.GetWidth()) / channels, CV_8UC(channels),
                   const_cast<std::uint8_t*>(plane.GetData()), std::size_t(plane.GetPitch()))
        .clone();
}

inline int Differing(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat diff;
    cv::absdiff(a, b, diff);
    return cv::countNonZero(diff.reshape(1));
}

// A drawer-event handler that lets every event pass: a test's watcher overrides the events it
// counts.
class DrawerEventsIgnored : public PictureCore::IDrawerEventHandler
{
public:
    void HandleUndo(const DrawerEventUndo&) override {}
    void HandleFrame(const DrawerEventFrame&) override {}
    void HandleChangeToSave(const DrawerEventChangeToSave&) override {}
    void HandleFrameTemporary(const DrawerEventFrameTemporary&) override {}
    void HandleForeground(const DrawerEventForeground&) override {}
    void HandleToolIdChange(const DrawerEventToolIdChange&) override {}
    void HandleChangeShapeItem(const DrawerEventShapeItem&) override {}
};

// Mouse events on the canvas, as the view delivers them to the scene.
inline void Send(QGraphicsView& view, QEvent::Type type, const QPointF& scenePoint, Qt::MouseButtons buttons)
{
    const QPoint point = view.mapFromScene(scenePoint);
    QMouseEvent event(type, point, view.viewport()->mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
}

// A drag with the left button from `from` by `by`, in four moves, as a hand gives it.
inline void Drag(QGraphicsView& view, const QPointF& from, const QPointF& by)
{
    Send(view, QEvent::MouseMove, from, Qt::NoButton);
    Send(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        Send(view, QEvent::MouseMove, from + by * step / 4.0, Qt::LeftButton);
    Send(view, QEvent::MouseButtonRelease, from + by, Qt::NoButton);
}

// The real engine on the photo, shown in a scene of the image's size in a view.
class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        PictureCore::IPictureCore::Initializer init;
        init.path = ioPath(PhotoPath());
        init.sessionId = "session";
        init.sessionFolder = ioPath(dir.filePath("session").toStdString() + "/");
        core = PictureCore::IPictureCore::Create(init);
        const Conf::FrameInfo info = core->GetImageFrameInfo(-1);
        size = QSize(int(info.width), int(info.height));
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.setScene(&scene);
        view.resize(size.width() + 60, size.height() + 60);
        view.show();
    }

    cv::Mat Mask() const
    {
        const auto mask = core->GetSelectionMask(-1);
        return mask ? MatOf(mask) : cv::Mat::zeros(size.height(), size.width(), CV_8U);
    }

    QPoint ViewPoint(const QPointF& scenePoint) const { return view.mapFromScene(scenePoint); }
    QMouseEvent Mouse(QEvent::Type type, const QPointF& scenePoint, Qt::MouseButton button = Qt::LeftButton,
                      Qt::MouseButtons buttons = Qt::LeftButton) const
    {
        return QMouseEvent(type, ViewPoint(scenePoint), button, buttons, Qt::NoModifier);
    }

    // Items in the scene other than those the test placed.
    template <class Item>
    std::vector<Item*> ItemsOf() const
    {
        std::vector<Item*> found;
        for (QGraphicsItem* item : scene.items())
            if (auto* typed = dynamic_cast<Item*>(item))
                found.push_back(typed);
        return found;
    }

    QTemporaryDir dir;
    boost::intrusive_ptr<PictureCore::IPictureCore> core;
    QSize size;
    QGraphicsScene scene;
    QGraphicsView view;
};

} // namespace Zantro::Varnel::VarnelDrawingTools::Test
