#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc::Internal {

// Within the closed tolerance band around zero.
inline bool IsNearZero(double value)
{
    return FuzzyEqual(value, 0.0);
}

// The open band a few classes use: strictly closer than the tolerance (NaN is never close).
inline bool IsStrictlyClose(double a, double b)
{
    return a - b < 1e-5 && b - a < 1e-5;
}

} // namespace Zantro::Proc::Internal
