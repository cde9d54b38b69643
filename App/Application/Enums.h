#pragma once

namespace Zantro::Enums {

// How a restart goes: AskUser asks before it, any other value restarts at once.
enum WorkingMode : int
{
    AskUser = 0,
    Silent = 1,
};

} // namespace Zantro::Enums
