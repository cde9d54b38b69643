#pragma once

#include <ConfIface/PixFmt.h>

#include <map>
#include <vector>

namespace Zantro::Proc {

// The packed RGB formats whose first three bytes are the colours, by format: bytes a pixel
// and whether blue comes first (then the first byte is blue and the third red).
struct PackedLayout
{
    int bytesPerPixel;
    bool blueFirst;
};

const std::map<PixFmt, PackedLayout>& PackedFormatTable();
// The keys of the table in ascending order: the formats of the effects built on it.
const std::vector<PixFmt>& PackedFormats();

} // namespace Zantro::Proc
