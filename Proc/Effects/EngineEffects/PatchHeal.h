#pragma once

#include <opencv2/core/mat.hpp>

#include <functional>

namespace Zantro::Proc::PlatformEffects {

// Fills the hole of `bgr` (8-bit, 3 channels; the hole is non-zero in `hole`, of bgr's size) with
// one piece of the picture beside it, as a healing brush does: of the pieces of the hole's shape
// at most `reach` pixels past the hole's box, the one whose surroundings match the hole's
// surroundings best, without structure of its own beyond theirs (no eye onto a cheek) and the
// nearer of nearly equal ones. The piece keeps its texture and takes the hole's surroundings'
// colours at its border (a membrane of the differences), so no step shows there. Only the hole
// changes. False, with bgr as it was, when no piece fits beside the hole within `bgr`, or when the
// best one would bring in colours the hole's surroundings do not have.
// `progress` is told the share of the work done (0 to 1, rising, 1 once healed) as the heal goes; a
// heal it throws from leaves bgr part-healed, for the caller to drop.
bool HealFromNearby(cv::Mat& bgr, const cv::Mat& hole, int reach, const std::function<void(double done)>& progress);

// How far past the box of a hole whose larger side is `side` bgr should reach on each side for
// every piece within `reach` to fit in it with its surroundings.
int HealMargin(int side, int reach);

} // namespace Zantro::Proc::PlatformEffects
