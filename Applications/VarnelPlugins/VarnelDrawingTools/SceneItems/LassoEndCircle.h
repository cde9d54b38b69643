#pragma once

#include <QPoint>
#include <QRect>
#include <QTimer>

class QGraphicsView;
class QPaintDevice;

namespace Zantro::Varnel::VarnelDrawingTools {

// The pulsing circle around an outline's first point; the outline closes when the cursor comes
// back near it after having been away. Painted by its tool from the paint-event hook.
class LassoEndCircle
{
public:
    // Pick radius, in view pixels.
    static constexpr int NEAR_DISTANCE = 20;

    explicit LassoEndCircle(QGraphicsView* view);
    LassoEndCircle(const LassoEndCircle&) = delete;
    LassoEndCircle& operator=(const LassoEndCircle&) = delete;

    // The outline's first point; stops the pulse.
    void SetStart(const QPoint& p);
    // True once: on the move that brings p back within NEAR_DISTANCE after it was away.
    bool IsNear(const QPoint& p);
    // Draws the circle while it pulses.
    void Paint(QPaintDevice* device);
    bool IsPulsing() const { return timer_.isActive(); }

private:
    void Pulse();

    QGraphicsView* view_;
    int alpha_ = 38;
    QTimer timer_;
    QPoint start_;
    QRect dirty_;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
