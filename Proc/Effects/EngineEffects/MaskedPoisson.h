#pragma once

#include <opencv2/core/mat.hpp>

#include <functional>

namespace Zantro::Proc::PlatformEffects {

// Solves the discrete Poisson equation over the pixels where `inside` (CV_8U) is non-zero:
//     sum over the 4-neighbours q of p inside the frame of (x(p) - x(q)) = rhs(p),
// with x zero on every pixel outside `inside` and no neighbour past the frame's edge (there the
// solution is free). rhs is CV_32FC1 of inside's size; the solution is returned in the same type,
// zero outside. The solve runs `cycles` multigrid V-cycles, calling `cycle` after each; a cycle
// that throws stops the solve.
cv::Mat SolveMaskedPoisson(const cv::Mat& inside, const cv::Mat& rhs, int cycles, const std::function<void()>& cycle);

} // namespace Zantro::Proc::PlatformEffects
