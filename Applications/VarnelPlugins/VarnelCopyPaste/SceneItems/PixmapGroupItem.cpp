/*
 * Draws one pending paste as nested scene items and keeps them in step with a shape record of the
 * engine. SetShapeInfo is the main entry: it stores the record, has ReloadImage fetch the picture
 * when the shape becomes shown, and passes outline, opacity, scale, shadow and rounding on to the
 * nested items. The inner group also serves the base class as shape provider and receives its
 * transforms, while ScaleChanged and SetViewScale redo what depends on scale. ApplyPaste hides the
 * rest of the scene and lets the engine merge the picture. Engine failures caught here leave
 * through statisticError.
 */
#include "PixmapGroupItem.h"

#include <VarnelDrawingTools/SceneItems/CloseItem.h>
#include <VarnelDrawingTools/SceneItems/PixmapItem.h>
#include <VarnelDrawingTools/SceneItems/SceneGraphicsItemT.h>
#include <VarnelDrawingTools/SceneItems/ShapeProvider.h>
#include <VarnelDrawingTools/SceneItems/TransBoundable.h>

#include <VarnelUtil/DrawingTools/UIDefaultValue.h>
#include <VarnelUtil/Utils/QtUtils.h>
#include <VarnelUtil/Utils/StyleProvider.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/PropertyConstants.h>

#include <CoreIface/Exception.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QBitmap>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include <boost/scope_exit.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zantro::Varnel::VarnelCopyPaste {

namespace {

constexpr double EPSILON = 1e-5;
constexpr int OUTLINE_RASTER_SIDE = 200;
constexpr int SHADOW_ALPHA = 180;
constexpr double SHADOW_OFFSET_RATIO = 0.05;
constexpr double SHADOW_OFFSET_MIN = 5.0;
constexpr double FIT_SCALE_MIN = 0.05;

bool AbsoluteOutline()
{
    return StyleProvider::Option(StyleProvider::CopyPasteOutlinePolicyAbsolute).toBool();
}

bool IsZero(double value)
{
    return std::abs(value) <= EPSILON;
}

// Turns a direction into a signed whole offset: for an offset of 7.8, forward gives 7 and backward
// -7, since the cast drops the fraction. Other directions give 0.
int ShadowOffset(int direction, double offset)
{
    using Rendering = PictureCore::PixmapInfoDetails::RenderingType;
    return direction == Rendering::SHADOW_FORWARD    ? int(offset)
           : direction == Rendering::SHADOW_BACKWARD ? -int(offset)
                                                     : 0;
}

// Stops at the first pixel that is not fully opaque. An image without pixels counts as opaque.
bool IsOpaque(const QImage& image)
{
    // The lines below are read as QRgb, which needs a 32-bit format, so other formats are
    // converted first.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

} // namespace

// The picture and, under it, its outline, in a group of their own that carries the drop shadow;
// the hit shape grows by the outline, traced on a raster of at most 200 pixels a side whatever
// the picture's size.
class PixmapGroupItem::OutlinedPixmapItem : public SceneGraphicsItemT<QGraphicsItemGroup>
{
public:
    class OutlinedPixmapItemImpl;

    explicit OutlinedPixmapItem(PixmapGroupItem& owner);

    // The inner group is attached as a plain child and not through addToGroup, so the rectangle
    // that QGraphicsItemGroup keeps would stay empty. Both overrides ask the inner group instead.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;

    OutlinedPixmapItemImpl* impl;
};

// Holds picture and outline as siblings and acts as the base's ShapeProvider. GetShape returns the
// grown outlineShape, while the qualified ShapeProvider::GetShape returns the bare shape. Code
// that builds the outline must use the qualified one, or the outline would grow from itself.
class PixmapGroupItem::OutlinedPixmapItem::OutlinedPixmapItemImpl : public QGraphicsItemGroup,
                                                                    public VarnelDrawingTools::ShapeProvider
{
public:
    // image: a picture item of the group item, without a parent yet.
    OutlinedPixmapItemImpl(VarnelDrawingTools::PixmapItem* picture, QGraphicsItem* parent)
        : QGraphicsItemGroup(parent), ShapeProvider(picture), image(picture), outline(new QGraphicsPathItem(this))
    {
        // From here Qt's item tree owns the picture and deletes it together with this group.
        image->setParentItem(this);
        image->setZValue(UIDefaultValue::ZValue::Default + 0.5);
        image->setTransformationMode(Qt::SmoothTransformation);
        image->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
        // Only the outer half of the outline's pen shows, under the picture.
        outline->setZValue(UIDefaultValue::ZValue::Default);
        outline->setVisible(false);
        setFlag(QGraphicsItem::ItemStacksBehindParent);
        setHandlesChildEvents(false);
    }

    // Followed live: the picture's transform changes with every resize.
    QRectF boundingRect() const override { return GetBoundingRect(); }
    QPainterPath shape() const override { return outline->isVisible() ? outline->shape() : image->shape(); }

    // A hidden outline contributes a null rectangle, which the union ignores, leaving the
    // picture's rectangle alone.
    QRectF GetBoundingRect() const override { return image->mapRectToParent(image->boundingRect()) | OutlineRect(); }
    const QPainterPath& GetShape() const override { return outlineShape; }
    // Tells how far the drop shadow reaches beyond the shape. Offset and blur are in view pixels,
    // hence the division by the view scale. With offset (10, 10), blur radius 20 and scale 2, ox
    // is 5 and r is 6.5: the sides away from the shadow get int(1.5) = 1, the sides towards it
    // int(11.5) = 11.
    CropInfo GetRectAdjustment() const override
    {
        const auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(graphicsEffect());
        if (!shadow)
            return {};
        const double v = ViewScale();
        const int ox = int(std::lround(shadow->offset().x() / v));
        const int oy = int(std::lround(shadow->offset().y() / v));
        const double r = shadow->blurRadius() * 0.65 / v;
        // A shadow shifted further than its blur reaches does not stick out on the opposite side,
        // so negative values become zero.
        return {int(std::max(0.0, r - ox)), int(std::max(0.0, r + ox)), int(std::max(0.0, r - oy)),
                int(std::max(0.0, r + oy))};
    }
    void SetTransform(const QTransform& transform) override
    {
        // The base takes the transform first, because the outline's path is then read back from
        // it.
        ShapeProvider::SetTransform(transform);
        prepareGeometryChange();
        outline->setPath(ShapeProvider::GetShape());
        UpdateOutlineShape();
    }
    bool PixmapIsRectangular() const override { return rectangular_; }

    // Keeps the unrounded picture in source and shows a rounded copy where rounding applies.
    // Called with source itself, it starts again from the untouched pixels, so repeated rounding
    // changes do not add up. A null pixmap clears the picture and leaves the outline's path as it
    // was.
    void SetPixmap(const QPixmap& pixmap)
    {
        source = pixmap;
        // The pixel scan is needed only when the format has an alpha channel; a fully opaque
        // picture with such a channel still counts as rectangular.
        rectangular_ = !pixmap.hasAlphaChannel() || IsOpaque(pixmap.toImage());
        image->SetPixmap(pixmap);
        if (pixmap.isNull())
            return;
        // Rounding is a share of half the shorter side: 400 by 200 with rounding 0.5 gives a
        // radius of 200 * 0.5 * 0.5 = 50, and 1.0 gives 100. Pictures with transparency keep their
        // own contour.
        if (PixmapIsRectangular() && !IsZero(rounding)) {
            const double radius = std::min(source.width(), source.height()) * rounding * 0.5;
            image->SetPixmap(GetRoundedPixmap(image->pixmap(), radius, radius));
        }
        Setup();
        outline->setPath(ShapeProvider::GetShape());
        UpdateOutlineShape();
    }

    // Turns the thickness into a pen width. Under the absolute policy it is the width itself,
    // otherwise a share of the shorter side as shown: 400 by 200 at scale 0.5 is shown as 200 by
    // 100, so 0.1 gives a pen 10 wide, of which 5 stick out.
    void ApplyOutline(const PictureCore::PixmapInfoDetails::RenderingType& rendering)
    {
        thickness = rendering.outlineThickness;
        const auto& c = rendering.outlineColor;
        double k = 1.0;
        if (!AbsoluteOutline()) {
            const QPointF shown = image->transform().map(QPointF(source.width(), source.height()));
            k = std::min(shown.x(), shown.y());
        }
        QPen pen(QColor(c[0], c[1], c[2], c[3]), thickness * k, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin);
        // Records that leave the pen unchanged skip the tracing in UpdateOutlineShape, the
        // expensive step.
        if (pen == outline->pen())
            return;
        outline->setPen(pen);
        // Qt draws a pen of width zero as a thin cosmetic line, so a missing outline has to be
        // hidden.
        outline->setVisible(pen.widthF() > 0);
        UpdateOutlineShape();
    }

    // Finds the shape including its outline by painting both into a small bitmap, tracing that and
    // stretching the trace back to real size. Without an outline, or with nothing to trace, the
    // bare shape is used.
    void UpdateOutlineShape()
    {
        const QPainterPath& base = ShapeProvider::GetShape();
        if (IsZero(thickness)) {
            outlineShape = base;
            return;
        }
        const QRectF inner = base.boundingRect();
        const double b = AbsoluteOutline() ? 1.0 : std::min(inner.width(), inner.height());
        // g is how far the outline reaches outwards. Under the absolute policy, a shape of 380 by
        // 180 with thickness 20 gives g = 10 and r = 400 by 200; the raster t becomes 200 by 100
        // and scale 0.5.
        const double g = b * thickness * 0.5;
        const QRectF r = inner.adjusted(-g, -g, g, g);
        const QSize s = r.size().toSize();
        if (s.isEmpty()) {
            outlineShape = base;
            return;
        }
        const QSize t = s.scaled(std::min(s.width(), OUTLINE_RASTER_SIDE), std::min(s.height(), OUTLINE_RASTER_SIDE),
                                 Qt::KeepAspectRatio);
        const double scale = double(t.width()) / s.width();
        QBitmap mask(t);
        mask.fill(Qt::white);
        {
            // The painter lives in its own scope, so it has finished before setMask reads the
            // bitmap.
            QPainter painter(&mask);
            QPen pen = outline->pen();
            pen.setColor(Qt::black);
            // Half the pen falls inside the shape, so it is twice the scaled reach: 2 * 0.5 * 10 =
            // 10 in the example, with 5 showing outside.
            pen.setWidthF(2 * scale * g);
            painter.setPen(pen);
            painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
            QTransform to;
            to.scale(scale, scale);
            // QTransform applies the later call first: points move so that the shape starts at (g,
            // g), then shrink. In the example the corner lands on (5, 5), which leaves room for
            // the pen's outer half.
            to.translate(g - inner.x(), g - inner.y());
            painter.drawPath(to.map(base));
        }
        QPixmap traced(t);
        traced.fill(Qt::black);
        // White mask pixels become transparent and black ones stay, so the tracer sees what was
        // painted.
        traced.setMask(mask);
        QGraphicsPixmapItem tracer(traced);
        tracer.setShapeMode(QGraphicsPixmapItem::MaskShape);
        const QPainterPath path = tracer.shape();
        const QRectF q = path.boundingRect();
        // Also keeps the divisions by the trace's width and height below defined.
        if (q.isEmpty()) {
            outlineShape = base;
            return;
        }
        QPolygonF polygon = path.toFillPolygon();
        // Maps the trace's bounds exactly onto r, which removes the error of whole raster pixels:
        // the left edge goes to r.x(), the right edge to r.x() + r.width().
        for (QPointF& p : polygon)
            p = QPointF(r.x() + r.width() / q.width() * (p.x() - q.x()),
                        r.y() + r.height() / q.height() * (p.y() - q.y()));
        outlineShape = QPainterPath();
        outlineShape.addPolygon(polygon);
    }

    double ViewScale() const
    {
        const QGraphicsScene* scene = image->scene();
        if (!scene || scene->views().isEmpty())
            return 1.0;
        return scene->views().constFirst()->transform().m11();
    }

    QPixmap source;
    QPainterPath outlineShape;
    double rounding = 0.0;
    double thickness = 0.0;

    VarnelDrawingTools::PixmapItem* image;
    QGraphicsPathItem* outline;

private:
    QRectF OutlineRect() const
    {
        return outline->isVisible() ? outline->mapRectToParent(outline->boundingRect()) : QRectF();
    }

    bool rectangular_ = true;
};

PixmapGroupItem::OutlinedPixmapItem::OutlinedPixmapItem(PixmapGroupItem& owner)
    : QGraphicsItemGroup(&owner), SceneGraphicsItemT(&owner, &owner),
      impl(new OutlinedPixmapItemImpl(new VarnelDrawingTools::PixmapItem(&owner, QPixmap()), this))
{
    setHandlesChildEvents(false);
}

QRectF PixmapGroupItem::OutlinedPixmapItem::boundingRect() const
{
    return impl->mapRectToParent(impl->boundingRect());
}

QPainterPath PixmapGroupItem::OutlinedPixmapItem::shape() const
{
    return impl->mapToParent(impl->shape());
}

class PixmapGroupItem::TransBoundableImpl : public VarnelDrawingTools::TransBoundable
{
public:
    explicit TransBoundableImpl(const ITransformProvider* provider) : TransBoundable(provider) {}
    using TransBoundable::Update;
};

// Member order matters: provider refers to the object outlined creates, so outlined has to be
// initialised first. The items belong to Qt's item tree, not to this struct.
struct PixmapGroupItem::Impl
{
    Impl(PixmapGroupItem& owner, const PictureCore::PixmapInfo& record)
        : info(record), outlined(new OutlinedPixmapItem(owner)), provider(*outlined->impl), transBoundable(&owner)
    {}

    PictureCore::PixmapInfo info;
    OutlinedPixmapItem* outlined;
    OutlinedPixmapItem::OutlinedPixmapItemImpl& provider;
    TransBoundableImpl transBoundable;
};

PixmapGroupItem::PixmapGroupItem(QGraphicsView& view, PictureCore::IPictureCoreDrawer& drawer,
                                 const PictureCore::PixmapInfo& info, QGraphicsItem* parent)
    : PixmapGroupItemBase(view, drawer, parent), d(std::make_unique<Impl>(*this, info))
{
    SetShapeProvider(&d->provider);
    // The base receives pointers into d->info, so later records are assigned into that object and
    // it is not replaced.
    SetInfoBase(&d->info);
    SetInfoScale(&d->info.scale);

    AddItem(SceneItemShape, d->outlined);
    VarnelDrawingTools::Positionable::Initializer corner;
    corner.itemWidthToX = -1;
    corner.itemHeightToY = -1;
    corner.originX = 1;
    corner.originY = 1;
    auto* close = new VarnelDrawingTools::CloseItem(this, this, corner, QStringLiteral("CloseItemButton"));
    AddItem(SceneItemCloseButton, close);
    AddNonRotatible(close);
    setFlag(QGraphicsItem::ItemIsMovable);

    // The picture of a visible shape is fetched in the first update.
    d->info.SetVisible(false);
    // Impl already holds a copy of this record. Without the cleared flag, old and new state would
    // match and SetShapeInfo would skip ReloadImage.
    SetShapeInfo(info);
    // Needs the loaded picture: it returns early while source is null.
    FitToCanvas();

    using Util::ObjectsConnector;
    ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::COPY_FRAME_TO_CLIPBOARD, this,
                                      &PixmapGroupItem::copyFrameToClipboard, false);
    ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::RENDERING_STARTED, this,
                                       &PixmapGroupItem::UpdateShadow, false);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
PixmapGroupItem::~PixmapGroupItem() = default;

PictureCore::ShapeInfoBase* PixmapGroupItem::GetShapeInfo()
{
    return &d->info;
}

const PictureCore::ShapeInfoBase* PixmapGroupItem::GetShapeInfo() const
{
    return &d->info;
}

QPixmap PixmapGroupItem::GetSource() const
{
    return d->provider.source;
}

// Brings the items in line with a new record; other shape types are ignored. Pixels are fetched
// only when the shape goes from not shown to shown, so a slider step costs no new frame.
void PixmapGroupItem::SetShapeInfo(const PictureCore::ShapeInfoBase& other)
{
    const auto* pixmap = other.As<PictureCore::PixmapInfo>();
    if (!pixmap)
        return;
    const bool shown = d->info.IsVisible() && d->info.IsPresent();
    d->info = *pixmap;
    const bool showNow = d->info.IsVisible() && d->info.IsPresent();
    if (shown != showNow)
        ReloadImage();
    setVisible(showNow);
    if (!showNow)
        return;
    SetStackOrder(d->info.GetZValue());
    const auto& rendering = d->info.rendering;
    // Has to follow ReloadImage, since a relative outline is measured on the loaded picture.
    d->provider.ApplyOutline(rendering);
    // One effect for the item's life: a record arrives with every step of a slider's drag.
    auto* opacity = qobject_cast<QGraphicsOpacityEffect*>(d->outlined->graphicsEffect());
    // An item holds one effect at a time. Opacity therefore sits on the outer group and the shadow
    // on the inner one, and the opacity fades the shadow too.
    if (!opacity) {
        opacity = new QGraphicsOpacityEffect(this);
        d->outlined->setGraphicsEffect(opacity);
    }
    opacity->setOpacity(rendering.opacity / 255.0);
    SetScaleImpl(d->info.scale);
    UpdateShadow(false);
    if (std::abs(rendering.rounding - d->provider.rounding) > EPSILON) {
        prepareGeometryChange();
        d->provider.rounding = rendering.rounding;
        d->provider.SetPixmap(d->provider.source);
    }
    ShapeGroupBase::SetPosition();
    d->transBoundable.Update();
}

// Fetches the shape's frame, or drops the picture when the shape is not shown. If fetching fails,
// the previous picture stays.
void PixmapGroupItem::ReloadImage()
{
    prepareGeometryChange();
    if (!d->info.IsVisible() || !d->info.IsPresent()) {
        d->provider.SetPixmap(QPixmap());
        return;
    }
    try {
        const auto frame = GetCoreShape().GetShapeFrame(d->info.GetId(), -1);
        d->provider.SetPixmap(Util::ImageUtils().FrameToPixmap(frame));
        // Whether the picture is rectangular is known only from its pixels. The flag goes back to
        // the engine, and CopyPasteToolWidget shows or hides its rounding row by it.
        d->info.rendering.rectangular = d->provider.PixmapIsRectangular();
        boost::intrusive_ptr<IRefCountable> handle;
        GetCoreShape().UpdateShape(PictureCore::ShapeInfo(d->info), handle);
    } catch (const Exception&) {
        ReportFailure();
    }
}

void PixmapGroupItem::Commit()
{
    try {
        boost::intrusive_ptr<IRefCountable> handle;
        GetCoreShape().UpdateShape(PictureCore::ShapeInfo(d->info), handle);
    } catch (const Exception&) {
        ReportFailure();
    }
}

// Must be called inside a catch block: the bare throw raises the current exception again to sort
// it by type, and without one it would end the program.
void PixmapGroupItem::ReportFailure()
{
    try {
        throw;
    } catch (const Exception& e) {
        emit statisticError(e.what(), GetDescription(e));
    } catch (const std::exception& e) {
        emit statisticError(e.what(), std::string());
    }
}

// Shrinks a paste that exceeds the canvas together with its buttons. Canvas 1000 by 800, group
// 2000 by 1000, buttons 40 by 40 in sum and view scale 1 give 760 / 1000 = 0.76 and 960 / 2000 =
// 0.48; the smaller one, 0.48, is used.
void PixmapGroupItem::FitToCanvas()
{
    if (!GetView().scene() || d->provider.source.isNull())
        return;
    const ISceneItem* close = GetItem(SceneItemCloseButton);
    const ISceneItem* rotate = GetItem(SceneItemPixmapRotate);
    double w = 0, h = 0;
    for (const ISceneItem* item : {close, rotate}) {
        if (!item)
            continue;
        const QRectF r = item->ToGraphicsItem()->GetGraphics()->boundingRect();
        w += r.width();
        h += r.height();
    }
    const QRectF canvas = GetView().sceneRect();
    const QRectF group = boundingRect();
    const QRectF needed = group.adjusted(0, 0, w, h).translated(-group.topLeft());
    if (group.isEmpty() || canvas.contains(needed.translated(canvas.topLeft())))
        return;
    const double v = GetView().transform().m11();
    double s = std::min((canvas.height() - h / v) / group.height(), (canvas.width() - w / v) / group.width());
    // A canvas smaller than the buttons would otherwise give a zero or negative scale.
    s = std::max(s, FIT_SCALE_MIN);
    SetScaleImpl(PictureCore::ScaleType{s, s});
    Commit();
}

// Builds the shadow anew. Its offset is a twentieth of the displayed shorter side, at least 5: 400
// by 200 at item and view scale 1 gives 10, and a blur of 0.25 then gives a radius of 0.25 * 10 *
// 10 = 25. With ignoreViewScale the view counts as unscaled.
void PixmapGroupItem::UpdateShadow(bool ignoreViewScale)
{
    const auto& rendering = d->info.rendering;
    if (!rendering.shadowEnabled) {
        d->provider.setGraphicsEffect(nullptr);
    } else {
        auto* shadow = new QGraphicsDropShadowEffect(this);
        const auto& c = rendering.shadowColor;
        shadow->setColor(QColor(c[0], c[1], c[2], SHADOW_ALPHA));
        const double m = std::min(d->provider.source.width(), d->provider.source.height());
        const double f = std::max(d->info.scale.x, d->info.scale.y);
        const double v = ignoreViewScale ? 1.0 : GetView().transform().m11();
        const double o = std::max(m * v * SHADOW_OFFSET_RATIO * f, SHADOW_OFFSET_MIN);
        const int ox = ShadowOffset(rendering.shadowDirectionX, o);
        const int oy = ShadowOffset(rendering.shadowDirectionY, o);
        shadow->setOffset(ox, oy);
        shadow->setBlurRadius(rendering.shadowBlur * 10 * std::max(std::abs(ox), std::abs(oy)));
        // Qt deletes the effect installed before, so the old shadow needs no cleanup; the null
        // pointer above removes it the same way.
        d->provider.setGraphicsEffect(shadow);
    }
    if (!ignoreViewScale)
        d->transBoundable.Update();
}

// The target includes the outline, so its share u is taken off first. A relative outline adds t
// times the picture's shorter side, making the target's shorter side (1 + t) times as long. For t
// = 0.1 and a target of 220 by 110, u is 0.1 * 110 / 1.1 = 10, which leaves 210 by 100 for the
// picture.
PictureCore::ScaleType PixmapGroupItem::ComputeScale(QSizeF target) const
{
    const double t = d->info.rendering.outlineThickness;
    if (IsZero(t))
        return PixmapGroupItemBase::ComputeScale(target);
    const QRectF e = d->provider.GetItemRect();
    const double u = AbsoluteOutline() ? t : t * std::min(target.width(), target.height()) / (t + 1);
    return PictureCore::ScaleType{(target.width() - u) / e.width(), (target.height() - u) / e.height()};
}

// A relative outline and the shadow's offset both depend on the item's scale.
void PixmapGroupItem::ScaleChanged()
{
    d->provider.ApplyOutline(d->info.rendering);
    UpdateShadow(false);
}

void PixmapGroupItem::SetViewScale(double scale)
{
    ShapeGroupBase::SetViewScale(scale);
    UpdateShadow(false);
    RepositionAndRotate();
}

void PixmapGroupItem::TransBoundableUpdate()
{
    d->transBoundable.Update();
}

void PixmapGroupItem::Close()
{
    if (!isVisible())
        return;
    PixmapGroupItemBase::Close();
}

void PixmapGroupItem::OnMenuActionTriggered(MenuActionType type)
{
    if (!IsEnabled())
        return;
    switch (type) {
    case MenuActionCopy:
        Copy();
        break;
    case MenuActionCut:
        // The engine's shape event may empty the picture once closed: copy first.
        Copy();
        Close();
        break;
    case MenuActionRemove:
        Close();
        break;
    default:
        break;
    }
}

// Hands out the picture without rounding, outline or shadow.
void PixmapGroupItem::Copy()
{
    if (d->provider.source.isNull())
        return;
    emit copyFrameToClipboard(Util::ImageUtils::ImageToFrame(d->provider.source.toImage()));
}

void PixmapGroupItem::ApplyPaste()
{
    if (d->provider.source.isNull())
        return;
    std::vector<QGraphicsItem*> hidden;
    if (QGraphicsScene* scene = GetView().scene()) {
        for (QGraphicsItem* item : scene->items(Qt::DescendingOrder)) {
            const QGraphicsItem* parent = item->parentItem();
            // This item, its nested groups, the picture and the outline stay visible; its buttons
            // are hidden like the rest. Items already invisible are not recorded, or they would
            // appear afterwards.
            if (!item->isVisible() || item == this || item == d->outlined || parent == d->outlined ||
                parent == &d->provider)
                continue;
            if (const QGraphicsObject* object = item->toGraphicsObject();
                object && object->property(PropertyConstants::MAIN_CANVAS).toBool())
                continue;
            item->hide();
            hidden.push_back(item);
        }
    }
    // The scene comes back whatever the engine answers.
    BOOST_SCOPE_EXIT_ALL(&hidden)
    {
        for (QGraphicsItem* item : hidden)
            item->show();
    };
    try {
        auto* drawer = dynamic_cast<PictureCore::IPictureCoreDrawer*>(&GetCoreShape());
        if (drawer)
            drawer->MergeShape(PictureCore::ShapeInfo(d->info));
    } catch (const Exception&) {
        ReportFailure();
    } catch (const std::exception&) {
        ReportFailure();
    }
}

QColor PixmapGroupItem::GetPadColor() const
{
    return d->transBoundable.GetPadColor();
}

bool PixmapGroupItem::IsInside() const
{
    return d->transBoundable.IsInside();
}

bool PixmapGroupItem::HasRegion() const
{
    return d->transBoundable.HasRegion();
}

QRegion PixmapGroupItem::GetRegion() const
{
    return d->transBoundable.GetRegion();
}

QRectF PixmapGroupItem::GetTransBoundRect() const
{
    return d->transBoundable.GetTransBoundRect();
}

} // namespace Zantro::Varnel::VarnelCopyPaste
