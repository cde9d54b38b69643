#include "CanvasItem.h"

#include "BackgroundJob.h"
#include "FramePixmap.h"
#include "PainterStateGuard.h"
#include "ScreenResample.h"
#include "UIDefaultValue.h"

#include <VarnelUtil/Utils/QtUtils.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IPictureCoreDrawer.h>

#include <Paramstore/SettingsResizer.h>

#include <ProcIface/IDataVideo.h>
#include <ProcIface/IEffectFactory.h>

#include <ServiceHub/ServiceHub.h>

#include <ConfIface/ImplNames.h>

#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>

#include <glog/logging.h>

namespace Zantro::Varnel {

using ConnectorID = VarnelInt::IObjectsConnectorID;

namespace {

boost::intrusive_ptr<Proc::IOneInputEffectVideo> CreateResizer()
{
    try {
        return Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(Proc::SettingsResizer::CLASS_ID,
                                                                             ImplNames::DEFAULT, nullptr);
    } catch (const std::exception& error) {
        // Without the engine's resizer Qt scales the pixmap on every zoomed paint.
        LOG(ERROR) << "The canvas has no resize effect: " << error.what();
        return {};
    }
}

// Any thread may run it, one at a time per resizer; null when the resizer failed.
QImage ScreenCopy(const boost::intrusive_ptr<Proc::IOneInputEffectVideo>& resizer, const Util::ImageUtils& utils,
                  const boost::intrusive_ptr<Proc::IDataVideo>& frame, const QSize& size)
{
    try {
        return ScreenImage(utils, ResampleForScreen(*resizer, frame, size));
    } catch (const std::exception& error) {
        LOG(ERROR) << "Scaling the canvas failed: " << error.what();
        return {};
    }
}

} // namespace

struct CanvasItem::Impl
{
    // What an on-screen copy is of: a frame generation at a size.
    struct CopyKey
    {
        std::uint64_t generation = 0;
        QSize size;

        bool operator==(const CopyKey& other) const { return generation == other.generation && size == other.size; }
    };

    Impl(CanvasItem& owner, const Util::ImageUtils& imageUtils, IWorkspaceController* workspaceController)
        : utils(imageUtils), controller(workspaceController),
          drawer(controller ? controller->GetVarnelDrawer() : nullptr), resizer(CreateResizer()),
          scaling([&owner](const CopyKey& key, const QImage& image) {
              owner.TakeScaledCopy(key.generation, key.size, image);
          }),
          pixmap(imageUtils, [&owner](const QPixmap& made) { owner.setPixmap(made); })
    {}

    const Util::ImageUtils& utils;
    IWorkspaceController* controller;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
    Conf::FrameInfo frameInfo;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    bool showWithMask = true;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> resizer;
    int format = -1;
    // The on-screen copy and what it was made of; null where the resizer failed. Until a newer
    // one comes it is shown stretched.
    QPixmap scaledPixmap;
    CopyKey scaled;
    // A large frame's copy is made beside the GUI thread, one at a time: the job has the resizer.
    BackgroundJob<CopyKey, QImage> scaling;
    // The full-size pixmap of the current frame; a newer frame leaves an older one unused.
    FramePixmap pixmap;
    std::uint64_t generation = 0;
};

CanvasItem::CanvasItem(const Util::ImageUtils& utils, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                       QObject* parent)
    : QObject(parent), d(std::make_unique<Impl>(*this, utils, nullptr))
{
    setTransformationMode(Qt::SmoothTransformation);
    SetFrame(frame);
}

CanvasItem::CanvasItem(const Util::ImageUtils& utils, IWorkspaceController* controller, QObject* parent)
    : QObject(parent), d(std::make_unique<Impl>(*this, utils, controller))
{
    setZValue(UIDefaultValue::ZValue::Default);
    setTransformationMode(Qt::SmoothTransformation);
    Util::ObjectsConnector::RegisterReceiver(ConnectorID::RESET_FRAME, this, &CanvasItem::ResetFrame, false);
    Util::ObjectsConnector::RegisterReceiver(ConnectorID::SHOW_IMAGE_WITH_MASK, this,
                                             &CanvasItem::OnShowVideoWithMaskChanged, false);
    if (controller)
        controller->RegisterDrawerEventHandler(this);
    Update();
}

CanvasItem::~CanvasItem()
{
    if (d->controller)
        d->controller->UnregisterDrawerEventHandler(this);
}

void CanvasItem::Update()
{
    if (!d->drawer)
        return;
    PictureCore::FrameRequest request;
    request.flags = d->showWithMask ? PictureCore::FrameRequest::FLAG_WITH_MASK : 0;
    SetFrame(d->drawer->GetCurrentImage(request));
}

void CanvasItem::SetSceneRect(QGraphicsScene* scene, const Conf::FrameInfo& info)
{
    scene->setSceneRect(0.0, 0.0, double(info.width), double(info.height));
}

void CanvasItem::HandleFrameInternal(const DrawerEventFrame&)
{
    Update();
}

void CanvasItem::HandleFrameTemporaryInternal(const DrawerEventFrameTemporary& event)
{
    SetFrame(event.frame);
}

void CanvasItem::ResetFrame()
{
    DrawerEventFrame event;
    event.reason = FRAME_REASON_CANVAS_RESET;
    HandleFrameInternal(event);
}

void CanvasItem::OnShowVideoWithMaskChanged(bool show, bool update)
{
    if (show == d->showWithMask)
        return;
    d->showWithMask = show;
    if (update) {
        DrawerEventFrame event;
        event.reason = FRAME_REASON_NONE;
        HandleFrameInternal(event);
    }
}

void CanvasItem::SetFrame(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    if (!frame)
        return;
    prepareGeometryChange();
    ReplacePixmap(*this, QPixmap());
    d->frame = frame;
    // The last copy stays on screen until the new frame's comes, unless the size changed.
    if (frame->GetFrameInfo() != d->frameInfo)
        d->scaledPixmap = QPixmap();
    ++d->generation;

    const int format = frame->GetPixFmt();
    if (format != d->format) {
        d->format = format;
        d->scaling.Wait();
        if (d->resizer)
            d->resizer->Reset();
    }
    const Conf::FrameInfo& info = frame->GetFrameInfo();
    d->pixmap.Make(frame);

    if (info != d->frameInfo) {
        d->frameInfo = info;
        QGraphicsScene* const owner = scene();
        if (owner && !owner->views().isEmpty()) {
            SetSceneRect(owner, info);
            owner->views().first()->centerOn(this);
        }
    }
}

void CanvasItem::TakeScaledCopy(std::uint64_t generation, const QSize& size, const QImage& image)
{
    // The next paint shows this copy or asks for the one it now needs.
    update();
    if (generation != d->generation)
        return;
    d->scaledPixmap = QPixmap::fromImage(image);
    d->scaledPixmap.setDevicePixelRatio(GetPrimaryScreenPixelRatio());
    d->scaled = {generation, size};
}

QRectF CanvasItem::boundingRect() const
{
    if (!d->pixmap.IsPending())
        return QGraphicsPixmapItem::boundingRect();
    const Conf::FrameInfo& info = d->frame->GetFrameInfo();
    return QRectF(offset(), QSizeF(double(info.width), double(info.height)));
}

QPainterPath CanvasItem::shape() const
{
    if (!d->pixmap.IsPending())
        return QGraphicsPixmapItem::shape();
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

bool CanvasItem::contains(const QPointF& point) const
{
    return d->pixmap.IsPending() ? boundingRect().contains(point) : QGraphicsPixmapItem::contains(point);
}

const QPixmap* CanvasItem::ScaledPixmap(const QTransform& world, QSize& shown)
{
    const double scale = world.m11();
    if ((scale >= 0.99999 && scale <= 1.00001) || !d->frame || !d->resizer || !scene() || scene()->views().isEmpty())
        return nullptr;

    const QGraphicsView* view = scene()->views().first();
    const Conf::FrameInfo& info = d->frame->GetFrameInfo();
    const double ratio = GetPrimaryScreenPixelRatio();
    const QPoint topLeft = view->mapFromScene(QPointF(0.0, 0.0));
    const QPoint bottomRight = view->mapFromScene(QPointF(double(info.width), double(info.height)));
    const int width = qRound((bottomRight.x() - topLeft.x()) * ratio);
    const int height = qRound((bottomRight.y() - topLeft.y()) * ratio);

    // A copy beyond the viewport would only cost memory (gigabytes for a zoomed panorama): Qt
    // scales the visible part of the full pixmap instead.
    const QSize viewport = view->viewport()->size();
    if (width > viewport.width() * ratio || height > viewport.height() * ratio)
        return nullptr;

    const QSize size(width, height);
    shown = size;
    if (d->scaled.generation == d->generation && d->scaled.size == size)
        return d->scaledPixmap.isNull() ? nullptr : &d->scaledPixmap;

    if (std::uint64_t(info.width) * info.height <= BACKGROUND_RESAMPLE_PIXELS) {
        d->scaling.Wait();
        d->scaledPixmap = QPixmap::fromImage(ScreenCopy(d->resizer, d->utils, d->frame, size));
        d->scaledPixmap.setDevicePixelRatio(ratio);
        d->scaled = {d->generation, size};
        return d->scaledPixmap.isNull() ? nullptr : &d->scaledPixmap;
    }
    d->scaling.Start({d->generation, size}, [resizer = d->resizer, utils = d->utils, frame = d->frame, size] {
        return ScreenCopy(resizer, utils, frame, size);
    });
    return d->scaledPixmap.isNull() ? nullptr : &d->scaledPixmap;
}

bool CanvasItem::PaintCopyOffScreen(QPainter* painter)
{
    if (!d->frame || d->scaledPixmap.isNull() || d->scaled.generation != d->generation)
        return false;
    const Conf::FrameInfo& info = d->frame->GetFrameInfo();
    const QRectF whole(offset(), QSizeF(double(info.width), double(info.height)));
    const QSizeF painted = painter->worldTransform().mapRect(whole).size();
    // Only a copy at least as fine as the picture's pixels stands in for the frame.
    if (painted.width() > d->scaledPixmap.width() || painted.height() > d->scaledPixmap.height())
        return false;
    const PainterStateGuard guard(painter);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(whole, d->scaledPixmap, QRectF(d->scaledPixmap.rect()));
    return true;
}

void CanvasItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // No widget: the scene is painted into a picture at the painter's scale, not for the view, so
    // the view's copy is neither asked for nor replaced; where it is fine enough it is drawn
    // instead of the full-size frame.
    if (!widget && PaintCopyOffScreen(painter))
        return;
    QSize shown;
    const QPixmap* scaled = widget ? ScaledPixmap(painter->worldTransform(), shown) : nullptr;
    if (!scaled && d->pixmap.IsPending()) {
        // The full size is needed now: its image, waited for; the pixmap follows from the event loop.
        const PainterStateGuard guard(painter);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, transformationMode() == Qt::SmoothTransformation);
        painter->drawImage(offset(), d->pixmap.PendingImage());
        return;
    }
    if (!scaled) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    // Pixel for pixel on the screen at the item's on-screen position; a copy of another size,
    // shown until the new one comes, stretched over it.
    const PainterStateGuard guard(painter);
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(QTransform::fromTranslate(world.dx(), world.dy()));
    if (d->scaled.size == shown) {
        painter->drawPixmap(0, 0, *scaled);
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(QRectF(QPointF(0.0, 0.0), QSizeF(shown) / scaled->devicePixelRatio()), *scaled,
                        QRectF(scaled->rect()));
}

} // namespace Zantro::Varnel
