/*
 * Conjugate gradient iteration in which r is the residual, p the search direction and q the
 * product a p; each step needs one matrix product, because r is updated from q instead of being
 * recomputed from b.
 */
#include "SolveConjugateGradient.h"

#include <cstddef>

namespace Zantro::Proc {

namespace {

// Entries missing from a short u count as zero; v must cover the indices that u has.
double Dot(const std::vector<double>& u, const std::vector<double>& v, std::size_t n)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < n && i < u.size(); ++i)
        sum += u[i] * v[i];
    return sum;
}

} // namespace

double SolveConjugateGradient(const std::vector<std::vector<double>>& a, const std::vector<double>& b,
                              std::vector<double>& x, unsigned maxIterations, double tolerance)
{
    const std::size_t n = x.size();
    std::vector<double> r(n, 0.0);
    std::vector<double> p(n, 0.0);
    std::vector<double> q(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        r[i] = b[i] - Dot(a[i], x, n);
        p[i] = r[i];
    }
    double rho = Dot(r, r, n);
    if (tolerance > rho || maxIterations == 0)
        return rho;
    for (unsigned k = 0; k < maxIterations; ++k) {
        for (std::size_t i = 0; i < n; ++i)
            q[i] = Dot(a[i], p, n);
        // Also ends the run when the residual is exactly zero and tolerance is 0: p is then zero,
        // and the division below would be 0 / 0.
        const double curvature = Dot(p, q, n);
        // A singular or indefinite matrix: no step along p reduces the residual.
        if (!(curvature > 0.0))
            return rho;
        const double alpha = rho / curvature;
        for (std::size_t i = 0; i < n; ++i) {
            x[i] += alpha * p[i];
            r[i] -= alpha * q[i];
        }
        const double next = Dot(r, r, n);
        if (tolerance > next)
            return next;
        // Makes the new direction conjugate to the last one; rho must still hold the old squared
        // norm here.
        const double beta = next / rho;
        rho = next;
        for (std::size_t i = 0; i < n; ++i)
            p[i] = beta * p[i] + r[i];
    }
    return rho;
}

} // namespace Zantro::Proc
