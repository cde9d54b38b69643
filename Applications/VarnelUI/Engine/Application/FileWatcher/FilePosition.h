#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <string>
#include <vector>

namespace Zantro::Varnel {

// The position of path (UTF-8) in files, -1 when absent. Names are compared ignoring case, as
// a photo opened from a case-insensitive volume may be spelt otherwise than the folder lists
// it; an entry equal in every letter still wins, since on Linux IMG_1.jpg and img_1.jpg can be
// two files side by side.
VARNELUI_EXPORT int FindFilePosition(const std::vector<std::string>& files, const std::string& path);

} // namespace Zantro::Varnel
