#pragma once

#include <Neural/NeuralExport.h>

#include <Paramstore/Geometry/Point.h>

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Zantro::Proc::Neural {

// The typed outcome of one model run: exactly one of six kinds, fixed by the model that made it.
// A getter of another kind than the one held throws std::bad_variant_access.
class NEURAL_EXPORT NeuralResult
{
public:
    struct AutoTaggerResult
    {
        // The names of the tags whose score passed the threshold, in score order.
        std::vector<std::string> tags;
        // The model's score vector.
        std::vector<float> scores;
    };
    // Two corner points a rectangle.
    using Rects = std::vector<std::pair<Geometry::Point<int>, Geometry::Point<int>>>;

    explicit NeuralResult(bool value);
    explicit NeuralResult(double value);
    explicit NeuralResult(const std::vector<float>& values);
    explicit NeuralResult(const std::vector<std::uint8_t>& values);
    explicit NeuralResult(const Rects& rects);
    explicit NeuralResult(AutoTaggerResult&& result);
    NeuralResult(const NeuralResult&);
    NeuralResult(NeuralResult&&) noexcept;
    NeuralResult& operator=(const NeuralResult&);
    NeuralResult& operator=(NeuralResult&&) noexcept;
    ~NeuralResult();

    // 0 double, 1 bool, 2 float vector, 3 byte vector, 4 tagger result, 5 rectangles.
    std::size_t GetKind() const { return value_.index(); }

    double GetDouble() const;
    bool GetBool() const;
    std::vector<float> GetFloatVectorResult() const;
    std::vector<std::uint8_t> GetUint8VectorResult() const;
    AutoTaggerResult GetAutoTaggerResult() const;
    Rects GetRectsResult() const;

private:
    std::variant<double, bool, std::vector<float>, std::vector<std::uint8_t>, AutoTaggerResult, Rects> value_;
};

} // namespace Zantro::Proc::Neural
