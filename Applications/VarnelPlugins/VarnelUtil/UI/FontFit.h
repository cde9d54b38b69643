#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QFont>

#include <functional>
#include <optional>

namespace Zantro::Varnel {

// `font` at `factor` of its size, in points or in pixels as it is given; a pixel size is
// rounded, and never below one pixel.
VARNELUTIL_EXPORT QFont ScaledFont(const QFont& font, double factor);

// The largest of `font` and its sizes `steps` even steps down to `smallest` of it (0.75: three
// quarters) that `fits`; nothing when not even the smallest does.
VARNELUTIL_EXPORT std::optional<QFont> ShrunkToFit(const QFont& font, double smallest, int steps,
                                                   const std::function<bool(const QFont&)>& fits);

} // namespace Zantro::Varnel
