#pragma once

#include "PixelLoops.h"

#include <vector>

namespace Zantro::Proc {

// Byte k of every pixel of source, through tables[k], into the same place of target; a pixel is
// tables.size() bytes (1, 3 or 4). Rows are shared among threads. Target has at least source's rows
// and row bytes and may be source itself.
void ApplyLevelTables(const PlaneReadOnly& source, const PlaneWritable& target, const std::vector<LevelTable>& tables);

} // namespace Zantro::Proc
