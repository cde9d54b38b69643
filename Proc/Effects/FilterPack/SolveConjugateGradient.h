#pragma once

#include <vector>

namespace Zantro::Proc {

// Solves a x = b for a symmetric positive-definite a (rows of doubles; row i may be shorter
// than x) by conjugate gradients, refining x in place from the value passed in. Stops when the
// squared residual norm falls below tolerance or after maxIterations steps, and returns that
// squared norm; a direction along which a is not positive also stops it. x.size() variables; a and b must hold at least
// as many rows and entries.
double SolveConjugateGradient(const std::vector<std::vector<double>>& a, const std::vector<double>& b,
                              std::vector<double>& x, unsigned maxIterations, double tolerance);

} // namespace Zantro::Proc
