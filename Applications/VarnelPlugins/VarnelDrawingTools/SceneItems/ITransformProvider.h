#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <PictureCore/ShapeInfo.h>

#include <QPointF>

class QGraphicsScene;

namespace Zantro::Varnel {

class IShapeProvider;

// Where a pixmap group's picture sits in the scene.
class VARNELDRAWINGTOOLS_EXPORT ITransformProvider
{
public:
    ITransformProvider() = default;
    ITransformProvider(const ITransformProvider&) = default;
    ITransformProvider& operator=(const ITransformProvider&) = default;
    virtual ~ITransformProvider() = default;

    virtual const IShapeProvider& GetShapeProvider() const = 0;
    virtual const QGraphicsScene& GetScene() const = 0;
    // The group's item position in the scene.
    virtual QPointF GetPosition() const = 0;
    virtual PictureCore::ScaleType GetScale() const = 0;
    // Degrees.
    virtual double GetRotation() const = 0;
};

} // namespace Zantro::Varnel
