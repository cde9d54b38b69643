/*
 * Copies level tables into the plain byte arrays that the row kernel takes and runs it over the
 * plane.
 */
#include "ApplyLevelTables.h"

#include <PixelKernels/ByteTables.h>

#include <algorithm>

namespace Zantro::Proc {

void ApplyLevelTables(const PlaneReadOnly& source, const PlaneWritable& target, const std::vector<LevelTable>& tables)
{
    const std::size_t pixel = std::min<std::size_t>(tables.size(), 4);
    ByteTable byteTables[4];
    for (std::size_t k = 0; k < pixel; ++k)
        std::copy(tables[k].begin(), tables[k].end(), byteTables[k]);
    // Only whole pixels are mapped: with three tables, a row of 10 bytes has its first 9 changed.
    ApplyByteTablesToRows(byteTables, pixel, source.GetOffsetPtr(0, 0), std::ptrdiff_t(source.GetPitch()),
                          target.GetOffsetPtr(0, 0), std::ptrdiff_t(target.GetPitch()), int(source.GetHeight()),
                          source.GetWidth() / pixel * pixel);
}

} // namespace Zantro::Proc
