#pragma once

#include <cstdint>

namespace Zantro::PictureCore {

// The engine's named brush kinds, stored as a SettingsBrush index. Selection painters paint
// their marks with these; other painters read the index as the brush's opacity (255: opaque).
struct IPictureCoreBrush
{
    static constexpr std::uint8_t INDEX_SELECT_FOREGROUND = 1;
    static constexpr std::uint8_t INDEX_SELECT_BACKGROUND = 2;
    static constexpr std::uint8_t INDEX_SELECT_REFINE_EDGE = 3;
    static constexpr std::uint8_t INDEX_SELECT_FOUND = 4;
    static constexpr std::uint8_t INDEX_OPAQUE = 255;
};

} // namespace Zantro::PictureCore
