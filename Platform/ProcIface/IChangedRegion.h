#pragma once

#include <CoreIface/CoreIfaceExport.h>

#include <cstdint>

namespace Zantro::Proc {

// What an effect that writes only a part of its frame, in place, may tell beside its effect
// interface: the box its last Process wrote. A caller that keeps one frame for many runs puts
// back only that box before the next.
class ZANTRO_DECL_EXPORT IChangedRegion
{
public:
    struct Box
    {
        std::uint32_t x = 0;
        std::uint32_t y = 0;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
    };

    // The box of the frame the last Process wrote (empty when it wrote nothing); false when
    // the effect cannot tell, as after a Process that made a frame of its own.
    virtual bool GetChangedRegion(Box& box) const = 0;

protected:
    virtual ~IChangedRegion() = default;
};

} // namespace Zantro::Proc
