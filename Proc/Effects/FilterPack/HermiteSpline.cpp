/*
 * Fits a smooth piecewise cubic curve to samples by least squares and evaluates it. The
 * constructor does the work that depends on the positions alone, so Fit can be called repeatedly
 * with new values for the same positions before Evaluate reads the coefficients.
 */
#include "HermiteSpline.h"
#include "SolveConjugateGradient.h"

namespace Zantro::Proc {

// Needs at least two knots and ascending positions whose first and last differ, since both the
// spacing and Locate divide by these differences.
HermiteSpline::HermiteSpline(const std::vector<double>& positions, int knotCount)
    : basis_{
          [](double t) { return (2 * t - 3) * t * t + 1; },
          [](double t) { return (t - 2) * t * t + t; },
          [](double t) { return (3 - 2 * t) * t * t; },
          [](double t) { return (t - 1) * t * t; },
      }
{
    const std::size_t n = std::size_t(knotCount);
    const std::size_t m = positions.size();
    const double first = positions.front();
    const double last = positions.back();
    knots_.resize(n);
    for (std::size_t k = 0; k < n; ++k)
        knots_[k] = (last - first) / double(unsigned(n - 1)) * double(k) + first;
    knots_.back() = last;

    design_.assign(2 * n, std::vector<double>(m, 0.0));
    std::size_t interval = 0;
    for (std::size_t j = 0; j < m; ++j) {
        // Rows 2k and 2k + 1 belong to the value and the scaled slope at knot k. Adjacent
        // intervals share the two rows of their common knot, which keeps the curve and its slope
        // continuous.
        const double t = Locate(positions[j], interval);
        for (std::size_t b = 0; b < 4; ++b)
            design_[2 * interval + b][j] = basis_[b](t);
    }

    normal_.assign(2 * n, std::vector<double>(2 * n, 0.0));
    for (std::size_t a = 0; a < 2 * n; ++a) {
        for (std::size_t d = a; d < 2 * n; ++d) {
            double sum = 0.0;
            for (std::size_t j = 0; j < m; ++j)
                sum += design_[a][j] * design_[d][j];
            normal_[a][d] = sum;
            normal_[d][a] = sum;
        }
    }
    coefficients_.assign(2 * n, 0.0);
}

HermiteSpline::~HermiteSpline() = default;

double HermiteSpline::Locate(double x, std::size_t& interval) const
{
    // The interval only moves forward, so callers pass ascending positions. With knots 0, 5 and
    // 10, x = 7 gives interval 1 and t = 0.4; beyond the last knot the final cubic continues.
    while (interval + 2 < knots_.size() && x > knots_[interval + 1])
        ++interval;
    return (x - knots_[interval]) / (knots_[interval + 1] - knots_[interval]);
}

void HermiteSpline::Fit(const std::vector<double>& values)
{
    std::vector<double> rhs(design_.size(), 0.0);
    for (std::size_t a = 0; a < design_.size(); ++a) {
        double sum = 0.0;
        for (std::size_t j = 0; j < design_[a].size(); ++j)
            sum += design_[a][j] * values[j];
        rhs[a] = sum;
    }
    coefficients_ = rhs;
    SolveConjugateGradient(normal_, rhs, coefficients_, unsigned(2 * rhs.size()), 1e-7);
}

// The caller sizes out to at least the number of positions beforehand.
void HermiteSpline::Evaluate(const std::vector<double>& positions, std::vector<double>& out) const
{
    std::size_t interval = 0;
    for (std::size_t j = 0; j < positions.size(); ++j) {
        const double t = Locate(positions[j], interval);
        double sum = 0.0;
        for (std::size_t b = 0; b < 4; ++b)
            sum += coefficients_[2 * interval + b] * basis_[b](t);
        out[j] = sum;
    }
}

} // namespace Zantro::Proc
