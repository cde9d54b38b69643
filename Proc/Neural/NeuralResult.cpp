/*
 * Stores a model's outcome in a variant and hands it out by kind. The constructor chosen fixes the
 * alternative, and each getter asks for exactly one, with no conversion between kinds: a bool
 * result read through GetDouble throws.
 */
#include "NeuralResult.h"

namespace Zantro::Proc::Neural {

// The alternative is named outright, so that bool and double do not depend on the variant's own
// choice between convertible types.
NeuralResult::NeuralResult(bool value) : value_(std::in_place_type<bool>, value) {}
NeuralResult::NeuralResult(double value) : value_(std::in_place_type<double>, value) {}
NeuralResult::NeuralResult(const std::vector<float>& values) : value_(values) {}
NeuralResult::NeuralResult(const std::vector<std::uint8_t>& values) : value_(values) {}
NeuralResult::NeuralResult(const Rects& rects) : value_(rects) {}
NeuralResult::NeuralResult(AutoTaggerResult&& result) : value_(std::move(result)) {}
NeuralResult::NeuralResult(const NeuralResult&) = default;
// A moved-from result keeps its kind, though its contents may be gone.
NeuralResult::NeuralResult(NeuralResult&&) noexcept = default;
NeuralResult& NeuralResult::operator=(const NeuralResult&) = default;
NeuralResult& NeuralResult::operator=(NeuralResult&&) noexcept = default;
NeuralResult::~NeuralResult() = default;

double NeuralResult::GetDouble() const
{
    return std::get<double>(value_);
}

bool NeuralResult::GetBool() const
{
    return std::get<bool>(value_);
}

std::vector<float> NeuralResult::GetFloatVectorResult() const
{
    // Returns a copy, which stays valid after the result is deleted.
    return std::get<std::vector<float>>(value_);
}

std::vector<std::uint8_t> NeuralResult::GetUint8VectorResult() const
{
    return std::get<std::vector<std::uint8_t>>(value_);
}

NeuralResult::AutoTaggerResult NeuralResult::GetAutoTaggerResult() const
{
    return std::get<AutoTaggerResult>(value_);
}

NeuralResult::Rects NeuralResult::GetRectsResult() const
{
    return std::get<Rects>(value_);
}

} // namespace Zantro::Proc::Neural
