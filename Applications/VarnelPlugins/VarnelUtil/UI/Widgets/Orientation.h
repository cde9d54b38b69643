#pragma once

namespace Zantro::Varnel {

// How a group of controls is laid out.
enum Orientation : int
{
    Horizontal = 0,
    Vertical = 1,
};

} // namespace Zantro::Varnel
