#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <ConfIface/FrameInfo.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

class QImage;

namespace Zantro::Proc {
class IDataVideo;
class IOneInputEffectVideo;
class SettingsResizer;
} // namespace Zantro::Proc

namespace Zantro::Util {
class ImageUtils;
}

namespace Zantro::Varnel {

// Where a picture is scaled to cover a preview box completely, and where the box sits in it.
struct PreviewCrop
{
    Conf::FrameInfo scaled;
    std::uint32_t x = 0;
    std::uint32_t y = 0;
};

// Scales a sourceWidth x sourceHeight picture to cover target with its proportions kept and
// centres the box in it; the origin is aligned to the chroma subsampling (shifts as powers of two)
// so the crop starts on a chroma sample. The scaled size keeps the target's aspect fields.
VARNELUTIL_EXPORT PreviewCrop CoverCrop(const Conf::FrameInfo& target, std::uint32_t sourceWidth,
                                        std::uint32_t sourceHeight, int chromaShiftW, int chromaShiftH);

// The most pixels the memory-cache copy of a frame keeps on its smaller side.
constexpr std::uint32_t CACHE_FRAME_SIDE = 160;

// The size of the memory-cache copy of a frame: at most CACHE_FRAME_SIDE on its smaller side.
VARNELUTIL_EXPORT Conf::FrameInfo CacheFrameInfo(const Conf::FrameInfo& frame);

// The resizer settings of every preview resize: exactly the given size, odd sides allowed,
// bicubic.
Proc::SettingsResizer PreviewResizerSettings(const Conf::FrameInfo& size);

// A preview of exactly target's size covering it with the frame, cropped around the centre. The
// frame itself is left untouched. Null for an empty frame or target.
QImage MakePreviewImage(const Conf::FrameInfo& target, const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                        Proc::IOneInputEffectVideo& resizer, const Util::ImageUtils& imageUtils);

} // namespace Zantro::Varnel
