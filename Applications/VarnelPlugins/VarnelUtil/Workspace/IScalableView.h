#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QRect>
#include <QRectF>

class QWheelEvent;

namespace Zantro::Varnel {

class ScalableViewEmitter;

// The zoomable canvas view, as the workspace controller, the scale widget and the tooltips see it.
// The zoom is the view's uniform scale, in percent.
class ZANTRO_DECL_EXPORT IScalableView
{
public:
    // Bits: ScaleUp the view may zoom in (or the maximum), ScaleDown it may zoom out (or the minimum).
    // Under this QGraphicsItem::data key, true marks an item drawn around the image (a frame
    // preview): a fit keeps it in view with the image.
    static constexpr int PICTURE_EXTENT_KEY = 0x50455854;

    enum ScalePolicy : int
    {
        NoScale = 0,
        ScaleUp = 1,
        ScaleDown = 2,
    };

    virtual void ScaleToFit(bool fit) = 0;
    virtual void ScaleToPercent(double percent) = 0;
    virtual double GetCurrentScalePercent() const = 0;
    virtual ScalePolicy CanScale() const = 0;
    // Sets the minimum (ScaleDown) or maximum (ScaleUp) zoom; false when it would cross the other.
    virtual bool SetRestrictionForScale(ScalePolicy policy, double percent) = 0;
    // -1 for NoScale.
    virtual double GetRestrictionForScale(ScalePolicy policy) const = 0;
    // One wheel notch or pinch step, in percent of the current zoom.
    virtual void SetScaleStep(double percent) = 0;
    virtual double GetScaleStep() const = 0;
    // Hand mode on or off.
    virtual void SetDragMode(bool on) = 0;
    virtual void EnableDragTip(bool enabled) = 0;
    // Null once the view is going.
    virtual ScalableViewEmitter* GetEmitter() const = 0;
    // The image's rectangle in the scene, grown by the items drawn around it.
    virtual QRectF GetSceneRect() const = 0;
    virtual QRect GetViewRect() const = 0;
    virtual ~IScalableView() = default;
    virtual void HandleWheelEvent(QWheelEvent* event) = 0;
};

} // namespace Zantro::Varnel
