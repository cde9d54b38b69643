#pragma once

// Frame checks and views shared by the cut-out effects.

#include "ByteView.h"
#include "EffectBase.h"

#include <ConfIface/PixFmtDescription.h>

#include <string>
#include <vector>

namespace Zantro::Proc::Cutout {

// The bytes a pixel of plane 0 of format takes.
inline std::uint32_t BytesPerPixel(PixFmt format)
{
    const PixFmtDescription* d = PixFmtDescription::Find(format);
    return d ? std::uint32_t(d->GetPlanWidthSize(1, 0)) : 0;
}

// Plane 0 of frame, read one pixel (BytesPerPixel bytes) at a time.
inline ByteView View(const IDataVideo& frame)
{
    const PlaneReadOnly p = frame.GetConstPlane(0);
    return {p.GetData(), p.GetPitch(), frame.GetFrameInfo().width, frame.GetFrameInfo().height,
            BytesPerPixel(frame.GetPixFmt())};
}

// At least count non-null inputs of one size, else EffectException naming the effect.
inline void RequireInputs(const std::vector<FramePtr>& inputs, std::size_t count, const std::string& effect)
{
    if (inputs.size() < count)
        FILTERPACK_THROW(effect + " needs " + std::to_string(count) + " inputs, not " + std::to_string(inputs.size()));
    for (std::size_t i = 0; i < count; ++i)
        if (!inputs[i])
            FILTERPACK_THROW(effect + " was given no frame as input " + std::to_string(i));
    const Conf::FrameInfo& first = inputs[0]->GetFrameInfo();
    for (std::size_t i = 1; i < count; ++i) {
        const Conf::FrameInfo& other = inputs[i]->GetFrameInfo();
        if (other.width != first.width || other.height != first.height)
            FILTERPACK_THROW(effect + "'s inputs differ in size: " + std::to_string(first.width) + " x " +
                             std::to_string(first.height) + " and " + std::to_string(other.width) + " x " +
                             std::to_string(other.height));
    }
}

} // namespace Zantro::Proc::Cutout
