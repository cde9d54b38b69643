/*
 * Darkens the scene outside a selection by folding a list of polygons into one clip region and
 * filling the scene rectangle through it. Update stores the list, and paint rebuilds the region
 * each time because it depends on the painter's current scale.
 */
#include "GreyRegionItem.h"

#include <VarnelUtil/DrawingTools/UIDefaultValue.h>
#include <VarnelUtil/UI/PointPositionFix.h>

#include <QGraphicsScene>
#include <QPainter>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {
const QColor SHADE(0, 0, 0, 128);
}

GreyRegionItem::GreyRegionItem(QGraphicsItem* parent) : QGraphicsRectItem(parent), Unrenderable(this)
{
    setZValue(UIDefaultValue::ZValue::Default);
}

GreyRegionItem::~GreyRegionItem() = default;

void GreyRegionItem::Update(Regions&& regions)
{
    regions_ = std::move(regions);
    // Outside a scene the old rectangle stays, and paint draws nothing.
    if (scene())
        setRect(scene()->sceneRect());
}

void GreyRegionItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!scene() || regions_.empty())
        return;
    const QTransform t = painter->transform();
    const QTransform scale(t.m11(), 0.0, 0.0, t.m22(), 0.0, 0.0);
    const QRectF sceneRect = scene()->sceneRect();
    const QRect bounds = scale.mapRect(sceneRect).toRect();
    const QPointF centre = sceneRect.center();

    // Mapped with the scale alone and drawn with the translation alone, the clip stays on whole
    // device pixels.
    QRegion shaded = regions_.front().second ? QRegion() : QRegion(bounds);
    // Order matters, since each polygon acts on the result so far. A first entry that cuts out
    // starts from a fully shaded scene, while a first entry that shades starts from nothing.
    for (const auto& [polygon, isShaded] : regions_) {
        QPolygon mapped;
        mapped.reserve(polygon.size());
        for (const QPoint& p : polygon)
            mapped.append(FixMapPointHack(centre, scale, p).toPoint());
        const QRegion region(mapped, Qt::OddEvenFill);
        shaded = isShaded ? shaded.united(region) : shaded.subtracted(region);
    }

    painter->save();
    // Scaling is already in the mapped points, so only the translation is left to apply.
    painter->setTransform(QTransform::fromTranslate(t.dx(), t.dy()));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipRegion(shaded, Qt::ReplaceClip);
    painter->setBrush(QBrush(SHADE, Qt::SolidPattern));
    QPen pen(SHADE, 1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->drawRect(bounds);
    painter->restore();
}

} // namespace Zantro::Varnel::VarnelDrawingTools
