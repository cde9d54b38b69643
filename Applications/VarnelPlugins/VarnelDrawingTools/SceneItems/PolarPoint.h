#pragma once

#include <QPointF>

#include <cmath>

namespace Zantro::Varnel::VarnelDrawingTools {

// A vector as angle (degrees, -180..180) and length; sums and differences act on each part,
// without wrapping the angle.
class PolarPoint
{
public:
    PolarPoint() = default;
    explicit PolarPoint(const QPointF& p)
        : angle_(std::atan2(p.y(), p.x()) * 180.0 / M_PI), radius_(std::sqrt(p.x() * p.x() + p.y() * p.y()))
    {}
    PolarPoint(double angle, double radius) : angle_(angle), radius_(radius) {}

    double angle() const { return angle_; }
    double radius() const { return radius_; }

    PolarPoint operator-(const PolarPoint& other) const { return {angle_ - other.angle_, radius_ - other.radius_}; }
    PolarPoint operator+(const PolarPoint& other) const { return {angle_ + other.angle_, radius_ + other.radius_}; }

private:
    double angle_ = 0.0;
    double radius_ = 0.0;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
