/*
 * Draws the collage as a single scene item by delegating to a CollagePainter, with the rectangle
 * and record read from the collage helper on each call. The item stores no geometry, so
 * UpdateShapeItem has to be called for the scene to learn of a new rectangle. The remaining
 * methods answer interface queries with the item itself, null or fixed values.
 */
#include "CollageItem.h"

#include <VarnelCollage/Helpers/CollagePainter.h>
#include <VarnelCollage/Helpers/ICollageHelper.h>

#include <PictureCore/CollageInfo.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

namespace Zantro::Varnel::VarnelCollage {

struct CollageItem::Impl
{
    // Not owned, and used without a null check, so it must be valid for as long as the item is.
    ICollageHelper* helper = nullptr;
    std::unique_ptr<CollagePainter> painter;
};

CollageItem::CollageItem(QGraphicsScene* scene, ICollageHelper* helper) : d(std::make_unique<Impl>())
{
    d->helper = helper;
    // value(0) yields a null view for a scene without views, where indexing the list would be out
    // of range.
    d->painter = std::make_unique<CollagePainter>(scene->views().value(0), helper);
}

CollageItem::~CollageItem() = default;

QRectF CollageItem::boundingRect() const
{
    return d->helper->GetRect();
}

void CollageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Whatever pen, clip or transform the painter class sets is undone before the scene goes on
    // with other items.
    painter->save();
    d->painter->Paint(painter);
    painter->restore();
}

void CollageItem::UpdateShapeItem()
{
    // Makes the scene drop its cached bounds and ask boundingRect() again.
    prepareGeometryChange();
}

void CollageItem::SetRenderingStarted(bool started)
{
    d->painter->SetRenderingStarted(started);
}

void CollageItem::SetParameter(double) {}

// The record is the helper's, which the canvas tool keeps up to date.
void CollageItem::SetShapeInfo(const PictureCore::ShapeInfoBase&) {}

const PictureCore::ShapeInfoBase* CollageItem::GetShapeInfo() const
{
    return d->helper->GetInfo();
}

QColor CollageItem::GetPadColor() const
{
    return QColor(Qt::transparent);
}

bool CollageItem::IsInside() const
{
    return false;
}

bool CollageItem::HasRegion() const
{
    return false;
}

QRegion CollageItem::GetRegion() const
{
    return QRegion();
}

QRectF CollageItem::GetTransBoundRect() const
{
    return d->helper->GetRect();
}

ISceneItem* CollageItem::GetGroupItem()
{
    // Null when the item has no parent or the parent is not an ISceneItem.
    return dynamic_cast<ISceneItem*>(parentItem());
}

const ISceneItem* CollageItem::GetGroupItem() const
{
    return dynamic_cast<const ISceneItem*>(parentItem());
}

IGraphicsItem* CollageItem::ToGraphicsItem()
{
    return this;
}

const IGraphicsItem* CollageItem::ToGraphicsItem() const
{
    return this;
}

IShapeItem* CollageItem::ToShapeItem()
{
    return this;
}

const IShapeItem* CollageItem::ToShapeItem() const
{
    return this;
}

IShapeGroup* CollageItem::ToShapeGroup()
{
    // Null tells callers that this item lacks the capability; the positioning and geometry queries
    // below answer alike.
    return nullptr;
}

const IShapeGroup* CollageItem::ToShapeGroup() const
{
    return nullptr;
}

IPositionable* CollageItem::ToPositionable()
{
    return nullptr;
}

const IPositionable* CollageItem::ToPositionable() const
{
    return nullptr;
}

IAdjustableGeometry* CollageItem::ToAdjustableGeometry()
{
    return nullptr;
}

const IAdjustableGeometry* CollageItem::ToAdjustableGeometry() const
{
    return nullptr;
}

QGraphicsItem* CollageItem::GetGraphics()
{
    return this;
}

const QGraphicsItem* CollageItem::GetGraphics() const
{
    return this;
}

} // namespace Zantro::Varnel::VarnelCollage
