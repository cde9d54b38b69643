/*
 * Maps predictions linearly onto symmetric ranges and tests a score ratio; neither function keeps
 * state.
 */
#include "DeepAdjustment.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Zantro::Proc::DeepAdjustment {

namespace {

constexpr float HALF_RANGES[VALUE_COUNT] = {30.0f, 30.0f, 40.0f, 15.0f, 50.0f, 70.0f};
constexpr float QUALITY_THRESHOLD = 0.95f;

} // namespace

Values Map(const std::vector<float>& predictions, float scale)
{
    // Predictions past the sixth are ignored.
    if (predictions.size() < std::size_t(VALUE_COUNT))
        throw std::invalid_argument("The adjuster model gave " + std::to_string(predictions.size()) + " values, not " +
                                    std::to_string(VALUE_COUNT));
    Values values{};
    for (int k = 0; k < VALUE_COUNT; ++k) {
        const float x = scale * predictions[std::size_t(k)];
        // For the first value at scale 1, a prediction of 0 gives 30, 0.5 gives 0 and 0.75 gives
        // 30 - 45 = -15.
        values[std::size_t(k)] = int(HALF_RANGES[k] - x * (2.0f * HALF_RANGES[k]));
    }
    return values;
}

bool TonesDown(float ratio)
{
    return std::isfinite(ratio) && ratio > 0.0f && ratio < QUALITY_THRESHOLD;
}

} // namespace Zantro::Proc::DeepAdjustment
