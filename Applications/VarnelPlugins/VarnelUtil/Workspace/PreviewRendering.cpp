/*
 * Turns frames into preview images that fill their box. MakePreviewImage has CoverCrop work out
 * the scaled size and the crop origin, runs the resizer with those settings on a view of the
 * frame, and cuts the box out of the result. CacheFrameInfo separately computes the reduced size
 * for cached frames. Products of sides are taken in 64 bits, as they may not fit in 32.
 */
#include "PreviewRendering.h"

#include <ConfIface/PixFmtDescription.h>
#include <Paramstore/SettingsResizer.h>
#include <ProcIface/IOneInputEffectVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QImage>

#include <algorithm>

namespace Zantro::Varnel {

namespace {

// Clears the lowest shift bits: 50 with shift 2 becomes 48. A shift of 0 or less leaves the value
// as it is.
std::uint32_t AlignDown(std::uint32_t value, int shift)
{
    return shift > 0 ? value & ~((std::uint32_t(1) << shift) - 1) : value;
}

} // namespace

// Both source sides must be nonzero, as they are divisors. Cross products compare the proportions
// without rounding: for a 100x100 target and a 400x200 source, 40000 > 20000 means the source is
// wider, so it scales to 200x100 and x is 50, or 48 with a chroma shift of 2. The chosen branch
// also ensures the truncated side is not below the target's, so the unsigned subtraction cannot
// wrap.
PreviewCrop CoverCrop(const Conf::FrameInfo& target, std::uint32_t sourceWidth, std::uint32_t sourceHeight,
                      int chromaShiftW, int chromaShiftH)
{
    const std::uint64_t tw = target.width;
    const std::uint64_t th = target.height;
    PreviewCrop crop;
    crop.scaled = Conf::FrameInfo(0, 0, target.aspectNum, target.aspectDen);
    if (th * sourceWidth > tw * sourceHeight) {
        crop.scaled.width = static_cast<std::uint32_t>(th * sourceWidth / sourceHeight);
        crop.scaled.height = target.height;
        crop.x = AlignDown((crop.scaled.width - target.width) / 2, chromaShiftW);
    } else {
        crop.scaled.width = target.width;
        crop.scaled.height = static_cast<std::uint32_t>(tw * sourceHeight / sourceWidth);
        crop.y = AlignDown((crop.scaled.height - target.height) / 2, chromaShiftH);
    }
    return crop;
}

// A smaller side of 160 or less is returned unchanged, so nothing is enlarged. Otherwise that side
// becomes 160 and the other follows, rounded down: 1920x1080 gives 284x160.
Conf::FrameInfo CacheFrameInfo(const Conf::FrameInfo& frame)
{
    constexpr std::uint32_t side = CACHE_FRAME_SIDE;
    if (std::min(frame.width, frame.height) <= side)
        return frame;
    if (frame.width <= frame.height)
        return {side, static_cast<std::uint32_t>(std::uint64_t(frame.height) * side / frame.width), frame.aspectNum,
                frame.aspectDen};
    return {static_cast<std::uint32_t>(std::uint64_t(frame.width) * side / frame.height), side, frame.aspectNum,
            frame.aspectDen};
}

Proc::SettingsResizer PreviewResizerSettings(const Conf::FrameInfo& size)
{
    Proc::SettingsResizer settings;
    settings.SetResizeMode(Proc::SettingsResizer::RESIZE_TO_FRAME);
    settings.SetCustomMode(Proc::SettingsResizer::CUSTOM_EXACT);
    settings.SetOutputFrameInfo(size);
    settings.SetOddWidthAllowed(true);
    settings.SetOddHeightAllowed(true);
    settings.SetResizeMethod(Proc::SettingsResizer::METHOD_BICUBIC);
    return settings;
}

QImage MakePreviewImage(const Conf::FrameInfo& target, const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                        Proc::IOneInputEffectVideo& resizer, const Util::ImageUtils& imageUtils)
{
    if (!frame || target.width == 0 || target.height == 0)
        return {};
    const Conf::FrameInfo& source = frame->GetFrameInfo();
    // Keeps zero divisors away from CoverCrop.
    if (source.width == 0 || source.height == 0)
        return {};
    // An unknown pixel format counts as having no chroma subsampling, so the crop origin is not
    // aligned.
    const PixFmtDescription* format = PixFmtDescription::Find(frame->GetPixFmt());
    const PreviewCrop crop = CoverCrop(target, source.width, source.height, format ? format->GetChromaShiftW() : 0,
                                       format ? format->GetChromaShiftH() : 0);
    boost::intrusive_ptr<Proc::IDataVideo> copy = frame->Clone(Proc::IDataVideo::CLONE_VIEW);
    resizer.SetSettings(PreviewResizerSettings(crop.scaled));
    resizer.Process(copy);
    // The crop offsets are in scaled pixels, so the region can be set only after the resize.
    copy->SetRegion(crop.x, crop.y, target.width, target.height);
    return imageUtils.FrameToImage(copy);
}

} // namespace Zantro::Varnel
