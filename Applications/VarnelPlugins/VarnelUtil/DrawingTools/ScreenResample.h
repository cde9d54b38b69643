#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

class QSize;

namespace Zantro::Proc {
class IDataVideo;
class IOneInputEffectVideo;
} // namespace Zantro::Proc

namespace Zantro::Varnel {

// Pictures of more pixels than this get their on-screen copy beside the window's thread.
constexpr std::uint64_t BACKGROUND_RESAMPLE_PIXELS = 4000000;

// The on-screen copy of `frame` by the engine's resizer: bicubic, to exactly `size` pixels.
// The frame is left as it is. Any thread may call it, one caller at a time per resizer; throws
// what the resizer throws.
VARNELUTIL_EXPORT boost::intrusive_ptr<Proc::IDataVideo>
ResampleForScreen(Proc::IOneInputEffectVideo& resizer, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                  const QSize& size);

} // namespace Zantro::Varnel
