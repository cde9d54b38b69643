#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

class QString;

namespace Zantro::Varnel {

// The side at which an info tip is anchored.
enum class Position : int
{
    None = 0,
    Bottom = 1,
    Top = 2,
    Left = 4,
    Right = 8,
};

// The member whose text form ("Position::Left", ...) equals text exactly, else Position::None.
// Safe from any thread.
VARNELPLUGINSINT_EXPORT Position PositionFromString(const QString& text);

} // namespace Zantro::Varnel
