/*
 * Two aids for dragging and resizing: a cursor snap that holds for a short time, and default size
 * limits. A snap keeps its point and flag in a shared state, which the timer reaches only weakly.
 * Asking whether the snap still holds also moves the cursor back to the point.
 */
#include "Metrics.h"

#include <QCursor>
#include <QTimer>

#include <cmath>
#include <limits>

namespace Zantro::Varnel {

struct Magnet::State
{
    QPoint point;
    bool inProcess = false;
};

Magnet::Magnet() : state_(std::make_shared<State>()) {}

// Clones the state instead of sharing it, so a copy and its source snap independently.
Magnet::Magnet(const Magnet& other) : state_(std::make_shared<State>(*other.state_)) {}

Magnet& Magnet::operator=(const Magnet& other)
{
    *state_ = *other.state_;
    return *this;
}

Magnet::~Magnet() = default;

void Magnet::Magnetize(QPoint offset)
{
    state_->point = QCursor::pos() + offset;
    QCursor::setPos(state_->point);
    state_->inProcess = true;
    // A timer of a magnet that is gone finds no state to touch.
    QTimer::singleShot(HOLD_MS, [weak = std::weak_ptr<State>(state_)] {
        if (const auto state = weak.lock())
            state->inProcess = false;
    });
}

bool Magnet::IsMagnetizeInProcess() const
{
    // The flag is tested first, so the cursor moves only while a snap holds.
    if (!state_->inProcess)
        return false;
    QCursor::setPos(state_->point);
    return true;
}

void Magnet::Reset()
{
    state_->point = QCursor::pos();
    state_->inProcess = false;
}

IMetrics::~IMetrics() = default;

MetricsBase::MetricsBase(QSizeF minimum)
    : size_(1, 1), minSize_(minimum), maxSize_(std::numeric_limits<double>::max(), std::numeric_limits<double>::max())
{}

QSizeF MetricsBase::size() const
{
    return size_;
}

QSizeF MetricsBase::minSize() const
{
    return minSize_;
}

QSizeF MetricsBase::maxSize() const
{
    return maxSize_;
}

double MetricsBase::maxDiagonal() const
{
    return std::numeric_limits<double>::max();
}

double MetricsBase::calculateDiagonal(const QSizeF& size)
{
    // Length of the diagonal by Pythagoras: 3 x 4 gives 5.
    return std::sqrt(size.width() * size.width() + size.height() * size.height());
}

} // namespace Zantro::Varnel
