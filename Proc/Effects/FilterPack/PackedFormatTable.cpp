/*
 * Holds the byte layout of six packed RGB formats and derives the format list from it, so a new
 * table entry reaches both.
 */
#include "PackedFormatTable.h"

namespace Zantro::Proc {

const std::map<PixFmt, PackedLayout>& PackedFormatTable()
{
    static const std::map<PixFmt, PackedLayout> table = {
        {PIX_FMT_RGB24, {3, false}}, {PIX_FMT_RGB0, {4, false}}, {PIX_FMT_RGBA, {4, false}},
        {PIX_FMT_BGR24, {3, true}},  {PIX_FMT_BGR0, {4, true}},  {PIX_FMT_BGRA, {4, true}},
    };
    return table;
}

const std::vector<PixFmt>& PackedFormats()
{
    // Filled once, on the first call; the map iterates by key, which gives the ascending order.
    static const std::vector<PixFmt> formats = [] {
        std::vector<PixFmt> keys;
        for (const auto& entry : PackedFormatTable())
            keys.push_back(entry.first);
        return keys;
    }();
    return formats;
}

} // namespace Zantro::Proc
