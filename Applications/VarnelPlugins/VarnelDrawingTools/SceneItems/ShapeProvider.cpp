#include "ShapeProvider.h"

#include <VarnelDrawingTools/SceneItems/PixmapItem.h>

#include <QBitmap>
#include <QGraphicsPixmapItem>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

constexpr qint64 DIRECT_SHAPE_PIXELS = 4000000;
constexpr int MAX_SHAPE_ELEMENTS = 1000;
constexpr int FALLBACK_SIDE = 300;

QPainterPath ScaledDownShape(const QPixmap& pixmap)
{
    QGraphicsPixmapItem copy(pixmap.scaled(FALLBACK_SIDE, FALLBACK_SIDE, Qt::KeepAspectRatio, Qt::FastTransformation));
    copy.setShapeMode(QGraphicsPixmapItem::MaskShape);
    QPainterPath path = copy.shape().simplified();
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty())
        return path;
    return QTransform::fromScale(pixmap.width() / bounds.width(), pixmap.height() / bounds.height()).map(path);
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
    item_->setShapeMode(QGraphicsPixmapItem::MaskShape);
    const QPixmap pixmap = item_->pixmap();
    QPainterPath path;
    bool direct = qint64(pixmap.width()) * pixmap.height() <= DIRECT_SHAPE_PIXELS || PixmapIsRectangular();
    if (direct) {
        path = item_->QGraphicsPixmapItem::shape().simplified();
        direct = path.elementCount() <= MAX_SHAPE_ELEMENTS;
    }
    if (!direct)
        path = ScaledDownShape(pixmap);
    item_->setShapeMode(previous);
    shape_ = item_->transform().map(path);
}

} // namespace Zantro::Varnel::VarnelDrawingTools
