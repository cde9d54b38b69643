/*
 * Copies samples between planes and pastes one frame into another. CopyDataVideo aligns the target
 * corner to the chroma grid, clips the rectangle against the destination, and has each plane's
 * share of it copied by CopyPlane. SharesPixels tells a caller whether writing into a frame could
 * be seen through another one.
 */
#include "DataVideoCopy.h"

#include "DataVideo.h"
#include "FrameLayout.h"

#include <algorithm>
#include <cstring>

namespace Zantro::Proc {

void CopyPlane(const PlaneReadOnly& source, const PlaneWritable& destination)
{
    if (source.GetWidth() != destination.GetWidth() || source.GetHeight() != destination.GetHeight())
        ZANTRO_PROC_THROW("CopyPlane: source of " + std::to_string(source.GetWidth()) + "x" +
                          std::to_string(source.GetHeight()) + " bytes does not match destination of " +
                          std::to_string(destination.GetWidth()) + "x" + std::to_string(destination.GetHeight()));
    // The same start address counts as a plane pasted onto itself, which needs no work.
    if (source.IsEmpty() || source.GetData() == destination.GetData())
        return;
    // Going row by row lets the pitches differ and leaves row padding untouched; memmove allows a
    // source row to overlap its destination row.
    for (std::uint32_t row = 0; row < source.GetHeight(); ++row)
        std::memmove(destination.GetOffsetPtr(0, row), source.GetOffsetPtr(0, row), source.GetWidth());
}

void CopyDataVideo(const boost::intrusive_ptr<const IDataVideo>& source,
                   const boost::intrusive_ptr<IDataVideo>& destination, int x, int y)
{
    if (!source || !destination)
        ZANTRO_PROC_THROW("CopyDataVideo: missing frame");
    if (source->GetPixFmt() != destination->GetPixFmt())
        ZANTRO_PROC_THROW("CopyDataVideo: pixel formats " + std::to_string(source->GetPixFmt()) + " and " +
                          std::to_string(destination->GetPixFmt()) + " differ");
    const PixFmtDescription& d = Internal::Describe(source->GetPixFmt());
    const int shiftW = d.IsPlanar() ? d.GetChromaShiftW() : 0;
    const int shiftH = d.IsPlanar() ? d.GetChromaShiftH() : 0;
    // Round the corner down onto a chroma sample; masking the low bits rounds negative values
    // down too, where shifting a negative value left would be undefined.
    x &= ~((1 << shiftW) - 1);
    // With a shift of 1, 5 becomes 4 and -3 becomes -4; with a shift of 0 the mask is empty and
    // the value stays.
    y &= ~((1 << shiftH) - 1);

    const Conf::FrameInfo& from = source->GetFrameInfo();
    const Conf::FrameInfo& to = destination->GetFrameInfo();
    const std::int64_t left = std::max<std::int64_t>(x, 0);
    const std::int64_t top = std::max<std::int64_t>(y, 0);
    // Computed in 64 bits so that the corner plus the size cannot overflow. A source 100 wide at x
    // -30 on a destination 50 wide gives left 0 and right 50, so 50 columns are copied starting at
    // source column 30.
    const std::int64_t right = std::min<std::int64_t>(std::int64_t(x) + from.width, to.width);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t(y) + from.height, to.height);
    // Leaving before a writable plane is requested means that a paste entirely outside does not
    // make a view clone copy its pixels.
    if (left >= right || top >= bottom)
        return;
    const auto width = static_cast<std::uint32_t>(right - left);
    const auto height = static_cast<std::uint32_t>(bottom - top);
    const auto sourceX = static_cast<std::uint32_t>(left - x);
    const auto sourceY = static_cast<std::uint32_t>(top - y);
    for (int p = 0; p < d.GetPlaneCount(); ++p) {
        // Palette entries are not laid out by pixel position, so the rectangle has no meaning for
        // them.
        if (Internal::IsPalettePlane(d, p))
            continue;
        const auto index = static_cast<std::uint8_t>(p);
        const PlaneReadOnly in =
            Internal::PixelRect(d, p, source->GetConstPlane(index), sourceX, sourceY, width, height);
        const PlaneWritable out = Internal::PixelRect(d, p, destination->GetPlane(index), std::uint32_t(left),
                                                      std::uint32_t(top), width, height);
        // A clipped edge can leave one chroma column or row more on one side.
        const PlaneReadOnly a =
            in.MakeSubplane(0, 0, std::min(in.GetWidth(), out.GetWidth()), std::min(in.GetHeight(), out.GetHeight()));
        CopyPlane(a, out.MakeSubplane(0, 0, a.GetWidth(), a.GetHeight()));
    }
}

bool SharesPixels(const IDataVideo& frame)
{
    // The pointer form of dynamic_cast yields null for another frame class, whose sharing cannot
    // be examined, so the cautious answer is true.
    const auto* own = dynamic_cast<const Internal::DataVideo*>(&frame);
    return !own || own->SharesPixels();
}

} // namespace Zantro::Proc
