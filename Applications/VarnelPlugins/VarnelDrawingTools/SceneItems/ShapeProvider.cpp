/*
 * Turns a pixmap item's mask into an outline for hit testing. Setup traces the mask directly or on
 * a reduced copy, hands the untransformed path to the item and keeps a transformed one for
 * GetShape. That kept path is empty until Setup has run.
 */
#include "ShapeProvider.h"

#include <VarnelDrawingTools/SceneItems/PixmapItem.h>

#include <QBitmap>
#include <QGraphicsPixmapItem>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

// At most this many pixels are traced at full size: 2000 x 2000 still is, 2001 x 2000 with an
// alpha channel is not.
constexpr qint64 DIRECT_SHAPE_PIXELS = 4000000;
// A full-size trace with more elements than this is dropped for the reduced one.
constexpr int MAX_SHAPE_ELEMENTS = 1000;
constexpr int FALLBACK_SIDE = 300;

QPainterPath ScaledDownShape(const QPixmap& pixmap)
{
    const QPixmap small = pixmap.scaled(FALLBACK_SIDE, FALLBACK_SIDE, Qt::KeepAspectRatio, Qt::FastTransformation);
    // For 3000 x 1500 the copy is 300 x 150, and the path is scaled back by 10 both ways.
    QGraphicsPixmapItem copy(small);
    copy.setShapeMode(QGraphicsPixmapItem::MaskShape);
    // Scaled by the copy's size, not the shape's: clear margins stay where they are.
    return QTransform::fromScale(double(pixmap.width()) / small.width(), double(pixmap.height()) / small.height())
        .map(copy.shape().simplified());
}

} // namespace

ShapeProvider::ShapeProvider(PixmapItem* item) : item_(item) {}

ShapeProvider::ShapeProvider(ShapeProvider&& other) noexcept : item_(other.item_), shape_(std::move(other.shape_)) {}

ShapeProvider& ShapeProvider::operator=(ShapeProvider&& other) noexcept
{
    item_ = other.item_;
    shape_ = std::move(other.shape_);
    return *this;
}

ShapeProvider::~ShapeProvider() = default;

const QPainterPath& ShapeProvider::GetShape() const
{
    return shape_;
}

QRectF ShapeProvider::GetItemRect() const
{
    return item_->pixmap().rect();
}

CropInfo ShapeProvider::GetRectAdjustment() const
{
    return {};
}

void ShapeProvider::SetTransform(const QTransform& transform)
{
    // Comes first, because Setup maps the path through the item's current transform.
    item_->setTransform(transform);
    Setup();
}

bool ShapeProvider::PixmapIsRectangular() const
{
    // The mask is null exactly when there is no alpha channel; asking this way does not build
    // a bitmap of the whole pixmap.
    return !item_->pixmap().hasAlphaChannel();
}

void ShapeProvider::Setup()
{
    const QGraphicsPixmapItem::ShapeMode previous = item_->shapeMode();
    // Makes Qt trace the mask whatever mode the item uses; the old mode returns below.
    item_->setShapeMode(QGraphicsPixmapItem::MaskShape);
    const QPixmap pixmap = item_->pixmap();
    QPainterPath path;
    // The 64-bit product avoids overflow for huge pixmaps.
    bool direct = qint64(pixmap.width()) * pixmap.height() <= DIRECT_SHAPE_PIXELS || PixmapIsRectangular();
    if (direct) {
        path = item_->QGraphicsPixmapItem::shape().simplified();
        direct = path.elementCount() <= MAX_SHAPE_ELEMENTS;
    }
    if (!direct)
        path = ScaledDownShape(pixmap);
    item_->setShapeMode(previous);
    item_->SetHitShape(path);
    shape_ = item_->transform().map(path);
}

} // namespace Zantro::Varnel::VarnelDrawingTools
