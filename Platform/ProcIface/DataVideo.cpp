/*
 * Keeps a video frame in one block of memory, with a view per plane into it. Several frame objects
 * can hold the same block: a shared clone writes straight into it, while a view clone is marked
 * copy-on-write and moves to a block of its own when writable planes are first requested. Such
 * requests therefore go through Detach before a pointer leaves the object, and read-only ones do
 * not. SetRegion narrows the views and the recorded size without touching samples, and DeepCopy
 * copies just what the views still show.
 */
#include "DataVideo.h"

#include "FrameLayout.h"
#include "PixelMemory.h"

#include <ProcIface/DataVideoCopy.h>

#include <cstring>

namespace Zantro::Proc::Internal {

namespace {

// Larger frames are refused instead of being half-allocated; the side limit keeps row sizes
// within 32 bits.
constexpr std::uint64_t kMaxFrameBytes = std::uint64_t(1) << 40;
constexpr std::uint32_t kMaxSide = std::uint32_t(1) << 24;

} // namespace

DataVideo::DataVideo(PixFmt format, const Conf::FrameInfo& info)
    : description_(Describe(format)), format_(format), info_(info)
{}

boost::intrusive_ptr<DataVideo> DataVideo::Allocate(PixFmt format, const Conf::FrameInfo& info, bool zeroed)
{
    boost::intrusive_ptr<DataVideo> frame(new DataVideo(format, info));
    const PixFmtDescription& d = frame->description_;
    const auto tooLarge = [&info] {
        ZANTRO_PROC_THROW("Frame of " + std::to_string(info.width) + "x" + std::to_string(info.height) +
                          " is too large");
    };
    // Tested before any row size is computed, since the side limit is what keeps those 32-bit
    // values from overflowing.
    if (info.width > kMaxSide || info.height > kMaxSide)
        tooLarge();
    std::array<std::size_t, MAX_PLANES> offsets{};
    std::uint64_t total = 0;
    // The first pass only sums up the layout, because the single block must be allocated before
    // the second pass can point planes into it. Checking the total after each plane stops an
    // oversized frame before memory is requested.
    for (int p = 0; p < d.GetPlaneCount(); ++p) {
        const std::uint64_t pitch = AlignUp(PlaneRowBytes(d, p, info.width));
        offsets[p] = static_cast<std::size_t>(total);
        total += pitch * PlaneRows(d, p, info.height);
        if (total > kMaxFrameBytes)
            tooLarge();
    }
    frame->pixels_ = AllocatePixels(static_cast<std::size_t>(total), zeroed);
    for (int p = 0; p < d.GetPlaneCount(); ++p) {
        const std::uint32_t rowBytes = PlaneRowBytes(d, p, info.width);
        // The plane's width is the unpadded row size in bytes; the padding shows up in the pitch
        // alone, which has to match the one used for the offsets above.
        frame->planes_[p] = PlaneWritable(frame->pixels_.get() + offsets[p], std::ptrdiff_t(AlignUp(rowBytes)),
                                          rowBytes, PlaneRows(d, p, info.height));
    }
    return frame;
}

int DataVideo::GetPlaneCount() const
{
    return description_.GetPlaneCount();
}

void DataVideo::CheckIndex(std::uint8_t index) const
{
    if (index >= GetPlaneCount())
        ZANTRO_PROC_THROW("Plane " + std::to_string(index) + " does not exist in a frame of format " +
                          description_.GetName());
}

void DataVideo::GetPlane(PlaneWritable& plane, std::uint8_t index)
{
    CheckIndex(index);
    // Must come before the plane is read: Detach replaces planes_, and a pointer taken earlier
    // would write into the pixels of the view's source.
    Detach();
    plane = planes_[index];
}

void DataVideo::GetPlane(PlaneReadOnly& plane, std::uint8_t index) const
{
    CheckIndex(index);
    // No Detach here, so a view clone can be read without a copy. A pointer obtained this way
    // still refers to the shared block after a later writable request has moved the frame.
    plane = planes_[index];
}

void DataVideo::GetPlaneTable(PlaneTable& table)
{
    Detach();
    // Clears whatever the caller's table held, so entries past the plane count keep no old
    // pointers.
    table = PlaneTable();
    for (int p = 0; p < GetPlaneCount(); ++p) {
        table.data[p] = planes_[p].GetData();
        table.pitch[p] = planes_[p].GetPitch();
    }
}

void DataVideo::GetPlaneTable(ConstPlaneTable& table) const
{
    table = ConstPlaneTable();
    for (int p = 0; p < GetPlaneCount(); ++p) {
        table.data[p] = planes_[p].GetData();
        table.pitch[p] = planes_[p].GetPitch();
    }
}

void DataVideo::SetExtraAlphaPlane(int index, const PlaneReadOnly& plane)
{
    if (index < 0 || index > 1)
        ZANTRO_PROC_THROW("Extra alpha plane index " + std::to_string(index) + " is not 0 or 1");
    if (plane.IsEmpty()) {
        extras_[index] = ExtraPlane();
        return;
    }
    // A copy: the plane usually belongs to a frame the caller releases soon after.
    const std::size_t pitch = AlignUp(plane.GetWidth());
    std::shared_ptr<std::uint8_t> storage = AllocatePixels(pitch * plane.GetHeight(), false);
    const PlaneWritable copy(storage.get(), std::ptrdiff_t(pitch), plane.GetWidth(), plane.GetHeight());
    CopyPlane(plane, copy);
    extras_[index] = ExtraPlane{storage, copy};
}

PlaneReadOnly DataVideo::GetExtraAlphaPlane(int index) const
{
    // Another index yields an empty plane here, whereas the setter throws.
    return index == 0 || index == 1 ? extras_[index].view : PlaneReadOnly();
}

boost::intrusive_ptr<DataVideo> DataVideo::DeepCopy() const
{
    // Every visible sample is written below.
    boost::intrusive_ptr<DataVideo> copy = Allocate(format_, info_, false);
    for (int p = 0; p < GetPlaneCount(); ++p)
        CopyPlane(planes_[p], copy->planes_[p]);
    // Sharing the extra planes is enough: their storage is const, and SetExtraAlphaPlane installs
    // a new buffer instead of changing the old one.
    copy->extras_ = extras_;
    copy->time_ = time_;
    copy->duration_ = duration_;
    return copy;
}

void DataVideo::Detach()
{
    if (!copyOnWrite_)
        return;
    // The copy has the size of the current region, so its pitches and offsets can differ from the
    // old ones; pixels_ and planes_ have to be taken over together.
    const boost::intrusive_ptr<DataVideo> copy = DeepCopy();
    pixels_ = copy->pixels_;
    planes_ = copy->planes_;
    copyOnWrite_ = false;
}

boost::intrusive_ptr<IDataVideo> DataVideo::Clone(int mode) const
{
    switch (mode) {
    case CLONE_DEEP:
        return DeepCopy();
    case CLONE_SHARED:
    case CLONE_VIEW: {
        // The copied object refers to the same block but has its own plane views, size and times,
        // so SetRegion on the clone leaves this frame's region alone.
        boost::intrusive_ptr<DataVideo> clone(new DataVideo(*this));
        // A shared clone of a view still must not write into the view's source.
        clone->copyOnWrite_ = copyOnWrite_ || mode == CLONE_VIEW;
        return clone;
    }
    default:
        ZANTRO_PROC_THROW("Unknown clone mode " + std::to_string(mode));
    }
}

void DataVideo::SetRegion(std::uint32_t x, std::uint32_t y, std::uint32_t width, std::uint32_t height)
{
    // Summed in 64 bits, as a large x plus width could wrap around in 32 bits and pass the test.
    if (std::uint64_t(x) + width > info_.width || std::uint64_t(y) + height > info_.height)
        ZANTRO_PROC_THROW("Region " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) + "x" +
                          std::to_string(height) + " lies outside the frame of " + std::to_string(info_.width) + "x" +
                          std::to_string(info_.height));
    // A chroma shift of 1 gives mask 1, so x must be even. An odd width passes only at the frame's
    // edge: x 4 with width 5 fits a frame 9 wide, but not one 12 wide.
    const std::uint32_t maskW = (1u << description_.GetChromaShiftW()) - 1;
    const std::uint32_t maskH = (1u << description_.GetChromaShiftH()) - 1;
    const bool endsAtEdgeW = x + width == info_.width;
    const bool endsAtEdgeH = y + height == info_.height;
    if (description_.IsPlanar() &&
        ((x & maskW) || (y & maskH) || ((width & maskW) && !endsAtEdgeW) || ((height & maskH) && !endsAtEdgeH)))
        ZANTRO_PROC_THROW("Region does not fall on the chroma samples of format " + description_.GetName());
    for (int p = 0; p < GetPlaneCount(); ++p)
        planes_[p] = PixelRect(description_, p, planes_[p], x, y, width, height);
    for (ExtraPlane& extra : extras_) {
        // Extra planes cover the frame pixel for pixel; one that does not is left as it was.
        if (extra.view.GetWidth() == info_.width && extra.view.GetHeight() == info_.height)
            extra.view = extra.view.MakeSubplane(x, y, width, height);
    }
    // Updated last, because the edge tests and the extra-plane comparison above need the old size.
    info_.width = width;
    info_.height = height;
}

} // namespace Zantro::Proc::Internal
