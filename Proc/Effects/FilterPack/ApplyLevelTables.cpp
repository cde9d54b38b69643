#include "ApplyLevelTables.h"

#include <opencv2/core.hpp>

namespace Zantro::Proc {

namespace {

// A plain loop with the pixel size fixed: about twice as fast as cv::LUT on packed pixels.
template <int N>
void ApplyRows(const PlaneReadOnly& source, const PlaneWritable& target, const LevelTable* tables)
{
    const std::uint32_t count = source.GetWidth() / N;
    cv::parallel_for_(cv::Range(0, int(source.GetHeight())), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const std::uint8_t* s = source.GetOffsetPtr(0, std::size_t(y));
            std::uint8_t* t = target.GetOffsetPtr(0, std::size_t(y));
            for (std::uint32_t x = 0; x < count; ++x, s += N, t += N)
                for (int k = 0; k < N; ++k)
                    t[k] = tables[k][s[k]];
        }
    });
}

} // namespace

void ApplyLevelTables(const PlaneReadOnly& source, const PlaneWritable& target, const std::vector<LevelTable>& tables)
{
    switch (tables.size()) {
    case 1:
        return ApplyRows<1>(source, target, tables.data());
    case 3:
        return ApplyRows<3>(source, target, tables.data());
    default:
        return ApplyRows<4>(source, target, tables.data());
    }
}

} // namespace Zantro::Proc
