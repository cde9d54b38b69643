#pragma once

#include <ProcIface/ProcIfaceExport.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Zantro::Proc {

namespace Details {

[[noreturn]] PROCIFACE_EXPORT void ThrowSubplaneOutside();

// A view of one plane of a frame: the address of its first sample, the byte distance between
// rows (pitch), the bytes of one row and the number of rows. PlaneTemplate<0> may be written
// through, PlaneTemplate<1> is read-only. A view does not own the pixels: it is valid while the
// frame it came from is alive and unchanged in size.
template <int ReadOnly>
class PlaneTemplate
{
public:
    using Byte = std::conditional_t<ReadOnly == 0, std::uint8_t, const std::uint8_t>;

    PlaneTemplate() = default;
    PlaneTemplate(Byte* data, std::ptrdiff_t pitch, std::uint32_t width, std::uint32_t height)
        : data_(data), pitch_(pitch), width_(width), height_(height)
    {}
    // A writable view also serves as a read-only one.
    template <int Other, class = std::enable_if_t<ReadOnly == 1 && Other == 0>>
    PlaneTemplate(const PlaneTemplate<Other>& other)
        : data_(other.GetData()), pitch_(other.GetPitch()), width_(other.GetWidth()), height_(other.GetHeight())
    {}

    Byte* GetData() const { return data_; }
    std::ptrdiff_t GetPitch() const { return pitch_; }
    // Bytes of one row.
    std::uint32_t GetWidth() const { return width_; }
    // Number of rows.
    std::uint32_t GetHeight() const { return height_; }
    bool IsEmpty() const { return data_ == nullptr || width_ == 0 || height_ == 0; }

    // The address of byte x of row y.
    Byte* GetOffsetPtr(std::size_t x, std::size_t y) const
    {
        return data_ + static_cast<std::ptrdiff_t>(y) * pitch_ + static_cast<std::ptrdiff_t>(x);
    }

    // The view of width bytes by height rows starting at byte x of row y; throws ProcException
    // when the rectangle is not inside this view.
    PlaneTemplate MakeSubplane(std::uint32_t x, std::uint32_t y, std::uint32_t width, std::uint32_t height) const
    {
        if (std::uint64_t(x) + width > width_ || std::uint64_t(y) + height > height_)
            ThrowSubplaneOutside();
        return PlaneTemplate(GetOffsetPtr(x, y), pitch_, width, height);
    }

private:
    Byte* data_ = nullptr;
    std::ptrdiff_t pitch_ = 0;
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
};

} // namespace Details

using PlaneWritable = Details::PlaneTemplate<0>;
using PlaneReadOnly = Details::PlaneTemplate<1>;

// The most planes a frame has (planar luma, two chroma planes and alpha).
constexpr int MAX_PLANES = 4;

// Every plane of a frame at once, in the layout of FFmpeg's data/linesize pair: the plane
// pointers, then the pitch of each plane in bytes; unused entries are null and 0.
template <int ReadOnly>
struct PlaneTableTemplate
{
    std::array<typename Details::PlaneTemplate<ReadOnly>::Byte*, MAX_PLANES> data{};
    std::array<std::ptrdiff_t, MAX_PLANES> pitch{};
};

using PlaneTable = PlaneTableTemplate<0>;
using ConstPlaneTable = PlaneTableTemplate<1>;

} // namespace Zantro::Proc
