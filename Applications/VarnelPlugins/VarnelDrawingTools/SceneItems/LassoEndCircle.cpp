/*
 * Decides when a drawn outline has come back to its first point, and shows a pulsing circle there
 * meanwhile. The running timer doubles as the flag for having been away: IsNear starts it once the
 * cursor leaves the pick radius and stops it, reporting true, on the first move back inside. Each
 * tick shifts the fill's alpha and repaints the rectangle that the last Paint left in dirty_.
 */
#include "LassoEndCircle.h"

#include <VarnelUtil/UI/PointPositionFix.h>

#include <QGraphicsView>
#include <QPainter>

#include <cmath>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

constexpr int RADIUS = 20;
constexpr int ALPHA_STEP = 5;
constexpr int ALPHA_LOW = 38;
constexpr int ALPHA_HIGH = 102;
// Shared by every circle.
bool growing = true;

} // namespace

LassoEndCircle::LassoEndCircle(QGraphicsView* view) : view_(view)
{
    timer_.setInterval(50);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Pulse(); });
}

void LassoEndCircle::SetStart(const QPoint& p)
{
    start_ = (p + GetPointPositionFix(view_->sceneRect().center(), view_->transform(), p)).toPoint();
    if (timer_.isActive()) {
        timer_.stop();
        view_->viewport()->repaint();
    }
}

bool LassoEndCircle::IsNear(const QPoint& p)
{
    // The points are in scene units, so the zoom turns their difference into view pixels: at m11 =
    // 2, a point 9 units away counts as 18 and is near, one 10 units away counts as 20 and is not.
    const double m = view_->transform().m11();
    const double distance = std::hypot(qRound((p.x() - start_.x()) * m), qRound((p.y() - start_.y()) * m));
    if (distance < NEAR_DISTANCE) {
        if (!timer_.isActive())
            return false;
        timer_.stop();
        view_->viewport()->repaint();
        return true;
    }
    if (!timer_.isActive())
        timer_.start();
    return false;
}

void LassoEndCircle::Paint(QPaintDevice* device)
{
    if (!timer_.isActive())
        return;
    QPainter painter(device);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(255, 255, 255, 179), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(QBrush(QColor(48, 160, 155, alpha_), Qt::SolidPattern));
    const QPoint c = view_->mapFromScene(start_);
    painter.drawEllipse(c, RADIUS, RADIUS);
    dirty_ = QRect(c.x() - RADIUS - 2, c.y() - RADIUS - 2, 2 * RADIUS + 2, 2 * RADIUS + 2);
}

void LassoEndCircle::Pulse()
{
    if (growing) {
        alpha_ += ALPHA_STEP;
        growing = alpha_ < ALPHA_HIGH;
    } else {
        alpha_ -= ALPHA_STEP;
        growing = alpha_ < ALPHA_LOW;
    }
    view_->viewport()->repaint(dirty_);
}

} // namespace Zantro::Varnel::VarnelDrawingTools
