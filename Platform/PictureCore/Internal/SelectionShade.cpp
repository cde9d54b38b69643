/*
 * Darkens or tints a packed RGB frame under an 8-bit mask by looking colour bytes up in tables.
 * PaintOf turns the look into one table per mask value and colour, pointing into tables built on
 * first use and kept for the process. ShowMask then copies each row to the output and maps its
 * colour bytes there. It asserts what ShowsMask tests, so a format has to pass that first.
 */
#include "SelectionShade.h"

#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>

#include <ConfIface/PixFmtDescription.h>

#include <opencv2/core.hpp>

#include <array>
#include <cstdint>
#include <cstring>

namespace Zantro::PictureCore::Internal {

namespace {

// What a colour byte becomes.
using Table = std::array<std::uint8_t, 256>;
// For each mask value, the tables of red, green and blue, and whether they change anything.
struct Paint
{
    // These point into function-local statics, which outlive a Paint, so filling one copies no
    // table.
    std::array<std::array<const Table*, 3>, 256> tables{};
    std::array<bool, 256> changes{};
};

// Each byte times `kept` / 255, rounded, for `kept` 0 to 255.
const std::array<Table, 256>& ScaledTables()
{
    static const std::array<Table, 256> tables = [] {
        std::array<Table, 256> made{};
        for (int kept = 0; kept < 256; ++kept)
            for (int v = 0; v < 256; ++v)
                made[std::size_t(kept)][std::size_t(v)] = std::uint8_t((v * kept + 127) / 255);
        return made;
    }();
    return tables;
}

// Each byte halfway to `target`, rounded up.
Table Halfway(int target)
{
    Table table{};
    // The result fits a byte: 255 towards 255 gives 511 / 2 = 255, and 100 towards 255 gives 178.
    for (int v = 0; v < 256; ++v)
        table[std::size_t(v)] = std::uint8_t((v + target + 1) / 2);
    return table;
}

// The tables for the marks' colours: foreground then background, red, green, blue.
const std::array<Table, 6>& MarkTables()
{
    static const std::array<Table, 6> tables = [] {
        const Color& fore = SettingsPainterSelBrushForegroundRemoveBackground::MARK_COLOUR;
        const Color& back = SettingsPainterSelBrushBackgroundRemoveBackground::MARK_COLOUR;
        return std::array<Table, 6>{Halfway(fore.r), Halfway(fore.g), Halfway(fore.b),
                                    Halfway(back.r), Halfway(back.g), Halfway(back.b)};
    }();
    return tables;
}

Paint PaintOf(MaskLook look)
{
    Paint paint;
    for (int m = 0; m < 256; ++m) {
        int kept = 255;
        // Small non-zero values are marks and keep full brightness; above them the value is soft,
        // so 155 keeps 255 - 50 = 205, while 0 keeps 128.
        if (look == MaskLook::DIMMED)
            kept = m > IPictureCoreBrush::INDEX_SELECT_FOUND ? 255 - (255 - m) / 2 : m != 0 ? 255 : 128;
        else if (look == MaskLook::EDGE)
            kept = 255 - (255 - m) / 2;
        paint.tables[std::size_t(m)].fill(&ScaledTables()[std::size_t(kept)]);
        // Table 255 maps each byte to itself, so such pixels can be skipped; a soft 254 is among
        // them, as 1 / 2 rounds down to 0.
        paint.changes[std::size_t(m)] = kept != 255;
    }
    // For this look the loop has left every mask value unchanged, so only the two user marks need
    // tables.
    if (look == MaskLook::MARKS) {
        const std::array<Table, 6>& marks = MarkTables();
        paint.tables[IPictureCoreBrush::INDEX_SELECT_FOREGROUND] = {&marks[0], &marks[1], &marks[2]};
        paint.tables[IPictureCoreBrush::INDEX_SELECT_BACKGROUND] = {&marks[3], &marks[4], &marks[5]};
        paint.changes[IPictureCoreBrush::INDEX_SELECT_FOREGROUND] = true;
        paint.changes[IPictureCoreBrush::INDEX_SELECT_BACKGROUND] = true;
    }
    return paint;
}

} // namespace

bool ShowsMask(const PixFmtDescription& d)
{
    // A palette pixel is an index, not a colour, so scaling its bytes would pick unrelated
    // entries.
    return d.IsRgb() && !d.IsPlanar() && (d.GetFlags() & PixFmtDescription::FLAG_PALETTE) == 0 &&
           d.GetPlaneCount() == 1 && (d.GetBytesPerPixel(0) == 3 || d.GetBytesPerPixel(0) == 4);
}

void ShowMask(const cv::Mat& pixels, const cv::Mat& mask, const PixFmtDescription& d, MaskLook look, cv::Mat& shown)
{
    CV_Assert(ShowsMask(d) && pixels.type() == CV_8UC(d.GetBytesPerPixel(0)) && mask.type() == CV_8U &&
              pixels.size() == mask.size() && shown.size() == pixels.size() && shown.type() == pixels.type());
    const Paint paint = PaintOf(look);
    const int colours[3] = {d.GetRed().offset, d.GetGreen().offset, d.GetBlue().offset};
    const int channels = pixels.channels();
    const std::size_t rowBytes = std::size_t(pixels.cols) * std::size_t(channels);
    cv::parallel_for_(cv::Range(0, pixels.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const std::uint8_t* m = mask.ptr<std::uint8_t>(y);
            std::uint8_t* o = shown.ptr<std::uint8_t>(y);
            // In place the row already holds the photo, and memcpy must not be given overlapping
            // ranges.
            if (o != pixels.ptr<std::uint8_t>(y))
                std::memcpy(o, pixels.ptr<std::uint8_t>(y), rowBytes);
            for (int x = 0; x < pixels.cols; ++x, o += channels) {
                if (!paint.changes[m[x]])
                    continue;
                const std::array<const Table*, 3>& tables = paint.tables[m[x]];
                // Tables run red, green, blue; the offsets find those bytes in whatever order the
                // format packs them.
                for (int c = 0; c < 3; ++c)
                    o[colours[c]] = (*tables[std::size_t(c)])[o[colours[c]]];
            }
        }
    });
}

} // namespace Zantro::PictureCore::Internal
