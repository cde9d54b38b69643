#pragma once

#include <VarnelDrawingTools/SceneItems/IShapeProvider.h>

#include <QPainterPath>

namespace Zantro::Varnel::VarnelDrawingTools {

class PixmapItem;

// The hit shape and rectangles of a pixmap item; tools derive it for their bounding rectangle.
class VARNELDRAWINGTOOLS_EXPORT ShapeProvider : public IShapeProvider
{
public:
    ShapeProvider(ShapeProvider&& other) noexcept;
    ShapeProvider& operator=(ShapeProvider&& other) noexcept;
    ShapeProvider(const ShapeProvider&) = delete;
    ShapeProvider& operator=(const ShapeProvider&) = delete;
    ~ShapeProvider() override;

    const QPainterPath& GetShape() const override;
    QRectF GetItemRect() const override;
    CropInfo GetRectAdjustment() const override;
    // Replaces the item's transform and builds the hit shape again.
    void SetTransform(const QTransform& transform) override;

    virtual bool PixmapIsRectangular() const;
    // Builds the hit shape from the pixmap's mask; a large masked pixmap is traced on a copy
    // scaled to 300 x 300, which is far faster and exact enough to hit.
    virtual void Setup();

protected:
    explicit ShapeProvider(PixmapItem* item);

private:
    PixmapItem* item_;
    QPainterPath shape_;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
