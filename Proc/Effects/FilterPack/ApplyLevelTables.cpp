#include "ApplyLevelTables.h"

#include <PixelKernels/ByteTables.h>

#include <opencv2/core.hpp>

#include <algorithm>

namespace Zantro::Proc {

void ApplyLevelTables(const PlaneReadOnly& source, const PlaneWritable& target, const std::vector<LevelTable>& tables)
{
    const std::size_t pixel = std::min<std::size_t>(tables.size(), 4);
    ByteTable byteTables[4];
    for (std::size_t k = 0; k < pixel; ++k)
        std::copy(tables[k].begin(), tables[k].end(), byteTables[k]);
    const std::size_t bytes = source.GetWidth() / pixel * pixel;
    cv::parallel_for_(cv::Range(0, int(source.GetHeight())), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y)
            ApplyByteTables(byteTables, pixel, source.GetOffsetPtr(0, std::size_t(y)), bytes,
                            target.GetOffsetPtr(0, std::size_t(y)));
    });
}

} // namespace Zantro::Proc
