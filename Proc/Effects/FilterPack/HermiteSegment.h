#pragma once

// A cubic Hermite curve on one interval, held at its end values outside it: the ramp of the
// shape mask and the strength curve of pixelate.

namespace Zantro::Proc {

class HermiteSegment
{
public:
    // Domain [x0, x1], end values y0 and y1, end slopes d0 and d1 (per unit of x).
    HermiteSegment(double x0, double x1, double y0, double y1, double d0, double d1)
        : x0_(x0), x1_(x1), y0_(y0), y1_(y1), m0_(d0 * (x1 - x0)), m1_(d1 * (x1 - x0))
    {}

    double Evaluate(double x) const
    {
        if (x < x0_)
            return y0_;
        if (x > x1_)
            return y1_;
        const double s = (x - x0_) / (x1_ - x0_);
        const double s2 = s * s;
        return ((2 * s - 3) * s2 + 1) * y0_ + ((s - 2) * s2 + s) * m0_ + (3 - 2 * s) * s2 * y1_ + (s - 1) * s2 * m1_;
    }

private:
    double x0_, x1_, y0_, y1_, m0_, m1_;
};

} // namespace Zantro::Proc
