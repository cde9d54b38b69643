#pragma once

// What the stylise effects share: the resizer settings they hand their resizers, the crop
// back to the input size, and the mask planes a blend over the frame reads.

#include "EffectBase.h"

#include <Paramstore/SettingsResizer.h>

#include <ConfIface/FrameInfo.h>

#include <algorithm>
#include <cstdint>

namespace Zantro::Proc {

// Resize mode 4: to target, read by the custom mode, with method.
inline SettingsResizer ResizeTo(const Conf::FrameInfo& target, SettingsResizer::CustomModes custom,
                                SettingsResizer::ResizeMethods method)
{
    SettingsResizer settings;
    settings.SetResizeMode(SettingsResizer::RESIZE_TO_FRAME);
    settings.SetCustomMode(custom);
    settings.SetOutputFrameInfo(target);
    settings.SetResizeMethod(method);
    return settings;
}

// The geometry rounded up to even sides, the aspect kept.
inline Conf::FrameInfo EvenGeometry(const Conf::FrameInfo& info)
{
    return Conf::FrameInfo(info.width + info.width % 2, info.height + info.height % 2, info.aspectNum, info.aspectDen);
}

// Narrows frame to its top-left width x height when it is larger in either direction.
inline void CropTo(IDataVideo& frame, std::uint32_t width, std::uint32_t height)
{
    const Conf::FrameInfo& info = frame.GetFrameInfo();
    if (info.width > width || info.height > height)
        frame.SetRegion(0, 0, std::min(info.width, width), std::min(info.height, height));
}

// The weight of over for the image blender: the mask as extra plane 0, the alpha the extractor
// made from it as extra plane 1.
inline void AttachMask(IDataVideo& over, const IDataVideo& mask, const IDataVideo& alpha)
{
    over.SetExtraAlphaPlane(0, mask.GetConstPlane(0));
    over.SetExtraAlphaPlane(1, alpha.GetConstPlane(0));
}

} // namespace Zantro::Proc
