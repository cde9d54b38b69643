#include "FrameMix.h"

#include <ConfIface/PixFmtDescription.h>
#include <ProcEffects/BlendKernels.h>

#include <algorithm>
#include <cstring>

namespace Zantro::PictureCore::Internal {

bool CanMix(const Proc::IDataVideo& a, const Proc::IDataVideo& b)
{
    const Conf::FrameInfo& x = a.GetFrameInfo();
    const Conf::FrameInfo& y = b.GetFrameInfo();
    return x.width == y.width && x.height == y.height && a.GetPixFmt() == b.GetPixFmt() &&
           a.GetPlaneCount() == b.GetPlaneCount();
}

void MixBack(Proc::IDataVideo& result, const Proc::IDataVideo& input, int amount)
{
    amount = std::clamp(amount, 0, 255);
    if (amount == 0)
        return;
    for (int i = 0; i < result.GetPlaneCount(); ++i) {
        Proc::PlaneWritable out = result.GetPlane(std::uint8_t(i));
        const Proc::PlaneReadOnly in = input.GetConstPlane(std::uint8_t(i));
        Proc::BlendPlaneConstAlpha(out.GetData(), std::int32_t(out.GetPitch()), in.GetData(),
                                   std::int32_t(in.GetPitch()), out.GetWidth(), out.GetHeight(), std::uint32_t(amount));
    }
}

void MixByMask(Proc::IDataVideo& result, const Proc::IDataVideo& input, const Proc::IDataVideo& mask)
{
    const PixFmtDescription* d = PixFmtDescription::Find(result.GetPixFmt());
    const int bytes = d && !d->IsPlanar() ? d->GetBytesPerPixel(0) : 1;
    const Proc::PlaneReadOnly weights = mask.GetConstPlane(0);
    Proc::PlaneWritable out = result.GetPlane(0);
    const Proc::PlaneReadOnly in = input.GetConstPlane(0);
    const std::uint32_t width = std::min(out.GetWidth() / std::uint32_t(bytes), weights.GetWidth());
    const std::uint32_t height = std::min(out.GetHeight(), weights.GetHeight());
    for (std::uint32_t y = 0; y < height; ++y) {
        std::uint8_t* o = out.GetOffsetPtr(0, y);
        const std::uint8_t* s = in.GetOffsetPtr(0, y);
        const std::uint8_t* m = weights.GetOffsetPtr(0, y);
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint32_t w = m[x];
            for (int c = 0; c < bytes; ++c, ++o, ++s)
                *o = std::uint8_t(Proc::Div255(*o * w + *s * (255 - w)));
        }
    }
}

void Paste(Proc::IDataVideo& target, const Proc::IDataVideo& crop, const cv::Rect& region)
{
    const PixFmtDescription* d = PixFmtDescription::Find(target.GetPixFmt());
    const std::size_t bytes = d && !d->IsPlanar() ? std::size_t(d->GetBytesPerPixel(0)) : 1;
    Proc::PlaneWritable out = target.GetPlane(0);
    const Proc::PlaneReadOnly in = crop.GetConstPlane(0);
    for (int y = 0; y < region.height; ++y)
        std::memcpy(out.GetOffsetPtr(std::size_t(region.x) * bytes, std::size_t(region.y + y)),
                    in.GetOffsetPtr(0, std::size_t(y)), std::size_t(region.width) * bytes);
}

} // namespace Zantro::PictureCore::Internal
