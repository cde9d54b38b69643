#pragma once

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/VarnelUtilExport.h>

#include <QGraphicsPixmapItem>
#include <QObject>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>

class QGraphicsScene;

namespace Zantro::Conf {
struct FrameInfo;
}

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::Util {
class ImageUtils;
}

namespace Zantro::Varnel {

class IWorkspaceController;

// The scene item that shows an engine frame. A canvas built with a controller follows the
// engine's current frame through its drawer events and the brush tools' connector events; a
// frame-only canvas shows one fixed frame. At any zoom but 100 % it paints a copy that the
// engine's resizer scaled to the exact number of screen pixels, cached until the frame or the
// on-screen size changes; a copy is never larger than the viewport, beyond that Qt scales.
// A large frame's copy is made off the GUI thread: until it is there the item paints its last
// copy stretched, or else as if it had none.
// The full-size pixmap of a large frame is made off the GUI thread: until it is there the item
// keeps the frame's geometry, paints the scaled copy, and waits only where it needs the pixmap.
// Painted with no widget (the scene rendered into a picture) it follows the painter's scale.
class VARNELUTIL_EXPORT CanvasItem : public QObject, public QGraphicsPixmapItem, public DrawerEventHandlerUI
{
    Q_OBJECT

public:
    // `utils` converts frames to pixmaps and must outlive the canvas.
    CanvasItem(const Util::ImageUtils& utils, const boost::intrusive_ptr<Proc::IDataVideo>& frame, QObject* parent);
    CanvasItem(const Util::ImageUtils& utils, IWorkspaceController* controller, QObject* parent);
    ~CanvasItem() override;

    // Shows the drawer's current frame, with or without the selection mask as last asked.
    void Update();

    static void SetSceneRect(QGraphicsScene* scene, const Conf::FrameInfo& info);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;

protected:
    void HandleFrameInternal(const DrawerEventFrame& event) override;
    void HandleFrameTemporaryInternal(const DrawerEventFrameTemporary& event) override;

private slots:
    void ResetFrame();
    void OnShowVideoWithMaskChanged(bool show, bool update);

private:
    void SetFrame(const boost::intrusive_ptr<Proc::IDataVideo>& frame);
    // The on-screen copy of the frame, or null where Qt is to scale the full pixmap; `shown`
    // gets the size it takes on screen.
    const QPixmap* ScaledPixmap(const QTransform& world, QSize& shown);

    // Draws the current frame's on-screen copy over the whole item where it has at least as many
    // pixels as the painter gives the item; false where it has not.
    bool PaintCopyOffScreen(QPainter* painter);

    // Takes a copy made in the background when it is still for the current frame.
    void TakeScaledCopy(std::uint64_t generation, const QSize& size, const QImage& image);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
