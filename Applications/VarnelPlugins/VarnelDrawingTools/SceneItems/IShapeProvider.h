#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <QRectF>

#include <cstdint>

class QPainterPath;
class QTransform;

namespace Zantro::Varnel {

// Margins around a picture, in pixels: left, right, top, bottom.
struct CropInfo
{
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
};

// The picture of a pixmap group as seen from outside.
class VARNELDRAWINGTOOLS_EXPORT IShapeProvider
{
public:
    IShapeProvider() = default;
    IShapeProvider(const IShapeProvider&) = default;
    IShapeProvider& operator=(const IShapeProvider&) = default;
    virtual ~IShapeProvider() = default;

    // The hit shape in group coordinates.
    virtual const QPainterPath& GetShape() const = 0;
    // The picture's own pixel rectangle, at the origin.
    virtual QRectF GetItemRect() const = 0;
    // The picture item as placed in the group, with its scale.
    virtual QRectF GetBoundingRect() const = 0;
    virtual CropInfo GetRectAdjustment() const = 0;
    virtual void SetTransform(const QTransform& transform) = 0;
};

} // namespace Zantro::Varnel
