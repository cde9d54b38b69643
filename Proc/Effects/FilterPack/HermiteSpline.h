#pragma once

#include <functional>
#include <vector>

namespace Zantro::Proc {

// A least-squares fit of a piecewise cubic Hermite spline over equally spaced knots to a
// signal sampled at fixed positions. The coefficients are the value and the slope (per unit
// of the interval parameter) at every knot, so the curve and its slope are continuous.
class HermiteSpline
{
public:
    // positions: ascending sample positions (at least 2); knotCount: at least 2. The design
    // and normal matrices depend only on these and are built here, once.
    HermiteSpline(const std::vector<double>& positions, int knotCount);
    ~HermiteSpline();

    HermiteSpline(const HermiteSpline&) = delete;
    HermiteSpline& operator=(const HermiteSpline&) = delete;

    // Fits the coefficients to values, one per sample position.
    void Fit(const std::vector<double>& values);
    // out[j] = the curve at positions[j]; positions ascending, within the knots, and out
    // already as long as positions.
    void Evaluate(const std::vector<double>& positions, std::vector<double>& out) const;

    const std::vector<double>& GetKnots() const { return knots_; }
    const std::vector<double>& GetCoefficients() const { return coefficients_; }

private:
    // The interval of position x, searched forward from interval, and x's parameter in it.
    double Locate(double x, std::size_t& interval) const;

    std::vector<std::function<double(double)>> basis_;
    std::vector<double> knots_;
    std::vector<std::vector<double>> design_;
    std::vector<std::vector<double>> normal_;
    std::vector<double> coefficients_;
};

} // namespace Zantro::Proc
