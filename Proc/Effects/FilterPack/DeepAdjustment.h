#pragma once

// The deep adjuster's arithmetic, apart from the models: predictions in 0 .. 1 onto the six
// slider values, and whether a quality ratio asks for the values to be toned down.

#include <array>
#include <vector>

namespace Zantro::Proc::DeepAdjustment {

// Brightness, contrast, saturation, exposure, shadows, highlights.
constexpr int VALUE_COUNT = 6;
using Values = std::array<int, VALUE_COUNT>;

// trunc(a - 2a * scale * x) per value, in single precision, for a = 30, 30, 40, 15, 50, 70.
// Fewer than six predictions throw std::invalid_argument.
Values Map(const std::vector<float>& predictions, float scale = 1.0f);

// Whether the trial's quality ratio (after / before) lowers the values: a finite, positive
// ratio under 0.95. A first score of 0 gives no such ratio, and the first values stay.
bool TonesDown(float ratio);

} // namespace Zantro::Proc::DeepAdjustment
