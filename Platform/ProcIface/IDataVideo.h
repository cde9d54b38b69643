#pragma once

#include <ProcIface/IData.h>
#include <ProcIface/Plane.h>

#include <ConfIface/FrameInfo.h>
#include <ConfIface/PixFmt.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Zantro {
struct Color;
}

namespace Zantro::Proc {

// A video frame: a pixel format, a size and up to four planes of 8-bit samples, plus up to two
// extra alpha planes (one byte a pixel) that effects such as the image blender read as masks.
class ZANTRO_DECL_EXPORT IDataVideo : public virtual IData
{
public:
    // Modes of Clone.
    enum CloneMode : int
    {
        // A view for reading or for handing to effects: shares the pixels until it is written,
        // then it takes a private copy, so writes never reach the source.
        CLONE_VIEW = 0,
        // A second object over the same pixels: writes through either one show in both.
        CLONE_SHARED = 1,
        // An independent copy of the visible pixels.
        CLONE_DEEP = 2,
    };

    // Width and height in pixels, then the pixel aspect.
    virtual const Conf::FrameInfo& GetFrameInfo() const = 0;
    virtual PixFmt GetPixFmt() const = 0;
    virtual int GetPlaneCount() const = 0;
    // Views of plane `index`; an index at or past GetPlaneCount() throws ProcException.
    virtual void GetPlane(PlaneWritable& plane, std::uint8_t index) = 0;
    virtual void GetPlane(PlaneReadOnly& plane, std::uint8_t index) const = 0;
    virtual void GetPlaneTable(PlaneTable& table) = 0;
    virtual void GetPlaneTable(ConstPlaneTable& table) const = 0;
    // Attaches a copy of `plane` as extra alpha plane 0 or 1 (an empty plane detaches it). The
    // plane should have one byte per pixel and the frame's size.
    virtual void SetExtraAlphaPlane(int index, const PlaneReadOnly& plane) = 0;
    // Extra alpha plane 0 or 1, or an empty view when none is attached.
    virtual PlaneReadOnly GetExtraAlphaPlane(int index) const = 0;
    // A new frame object by CloneMode, carrying size, format, time, duration and extra planes.
    virtual boost::intrusive_ptr<IDataVideo> Clone(int mode) const = 0;
    // Narrows this object in place to the rectangle: its size and views then show only that
    // rectangle, and writes through the views reach the pixels it shares. Throws ProcException
    // when the rectangle leaves the frame or, for subsampled chroma, does not start and end on
    // a chroma sample.
    virtual void SetRegion(std::uint32_t x, std::uint32_t y, std::uint32_t width, std::uint32_t height) = 0;

    // Paints every pixel with color, converted to the frame's format (alpha included where the
    // format has it; a palette frame gets the colour as entry 0 and every index 0).
    void Fill(const Color& color);

    PlaneWritable GetPlane(std::uint8_t index)
    {
        PlaneWritable plane;
        GetPlane(plane, index);
        return plane;
    }
    PlaneReadOnly GetPlane(std::uint8_t index) const { return GetConstPlane(index); }
    PlaneReadOnly GetConstPlane(std::uint8_t index) const
    {
        PlaneReadOnly plane;
        GetPlane(plane, index);
        return plane;
    }

protected:
    ~IDataVideo() override = default;
};

} // namespace Zantro::Proc
