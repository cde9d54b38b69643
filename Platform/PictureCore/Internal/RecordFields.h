#pragma once

#include <PictureUtilInt/ISerializer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Zantro::PictureCore::Internal {

// Helpers of the shape records' Normalize: a number read from outside brought into its range.
inline double ClampFinite(double value, double low, double high, double fallback)
{
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

// A 32-bit colour travels as a plain number.
inline std::uint32_t GetColor(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node, const std::string& key,
                              std::uint32_t fallback)
{
    return std::uint32_t(node->Get<std::int64_t>(key, fallback));
}

} // namespace Zantro::PictureCore::Internal

namespace Zantro::PictureCore::Internal {

// Scale factors of a record read from outside: finite, positive and within reason.
inline void NormalizeScale(double& x, double& y)
{
    constexpr double low = 1.0e-4;
    constexpr double high = 1.0e4;
    x = ClampFinite(x, low, high, 1.0);
    y = ClampFinite(y, low, high, 1.0);
}

} // namespace Zantro::PictureCore::Internal
