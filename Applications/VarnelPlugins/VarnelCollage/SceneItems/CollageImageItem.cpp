/*
 * Provides the scene item that shows a cell's photo. Its bounds and record come straight from the
 * image helper passed in, so it keeps no placement of its own; the setters ignore their arguments,
 * and the region queries give fixed or empty answers.
 */
#include "CollageImageItem.h"

#include <VarnelCollage/Helpers/CollageImageHelper.h>

#include <PictureCore/TranscalableImageInfo.h>

#include <QRegion>

namespace Zantro::Varnel::VarnelCollage {

// Starts without a pixmap or a parent; the cell group supplies both afterwards.
CollageImageItem::CollageImageItem(ICollageImageHelper* helper)
    : QGraphicsPixmapItem(nullptr), PixmapItem(this, QPixmap(), nullptr), helper_(helper)
{}

CollageImageItem::~CollageImageItem() = default;

QRectF CollageImageItem::boundingRect() const
{
    // Taken from the helper, not from the pixmap, so the bounds follow the helper's placement.
    return helper_->GetImageRect();
}

void CollageImageItem::SetParameter(double) {}

// The record is the helper's, which the cell group keeps up to date.
void CollageImageItem::SetShapeInfo(const PictureCore::ShapeInfoBase&) {}

const PictureCore::ShapeInfoBase* CollageImageItem::GetShapeInfo() const
{
    return &helper_->GetInfo();
}

QColor CollageImageItem::GetPadColor() const
{
    return QColor();
}

bool CollageImageItem::IsInside() const
{
    return true;
}

bool CollageImageItem::HasRegion() const
{
    return false;
}

QRegion CollageImageItem::GetRegion() const
{
    return QRegion();
}

QRectF CollageImageItem::GetTransBoundRect() const
{
    return QRectF();
}

IShapeItem* CollageImageItem::ToShapeItem()
{
    return this;
}

const IShapeItem* CollageImageItem::ToShapeItem() const
{
    return this;
}

} // namespace Zantro::Varnel::VarnelCollage
