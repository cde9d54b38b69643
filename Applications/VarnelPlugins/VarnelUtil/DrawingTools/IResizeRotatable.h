#pragma once

#include <VarnelUtil/DrawingTools/IGraphicsGroupItem.h>

#include <QPointF>
#include <QSizeF>

class QGraphicsView;

namespace Zantro::Varnel {

class IMetrics;

// Defined with its values by the drawing-tools library; only passed on here.
enum ResizerRotaterType : int;

// An item the resize and rotate handles act on.
class ZANTRO_DECL_EXPORT IResizeRotatable : public virtual IGraphicsGroupItem
{
public:
    virtual const IMetrics& GetMetrics() const = 0;
    virtual QPointF GetRotationPoint(ResizerRotaterType type, QPointF point) const = 0;
    virtual double GetCurrentRotation() const = 0;
    virtual QGraphicsView& GetView() const = 0;
    virtual void Rotate(double degrees) = 0;
    virtual void Resize(QSizeF size, QPointF fixedPoint) = 0;
    virtual void Resize(double factor, QPointF fixedPoint) = 0;
    virtual void Apply() = 0;
    virtual QPointF GetDirectionToOriginalSize() const = 0;
    virtual QPointF GetDirectionToOriginalAspect() const = 0;
};

} // namespace Zantro::Varnel
