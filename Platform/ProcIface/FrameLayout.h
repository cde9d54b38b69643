#pragma once

// Plane geometry shared by the frame, the copy routines and Fill; private to this library.

#include <ProcIface/Plane.h>
#include <ProcIface/ProcException.h>

#include <ConfIface/PixFmtDescription.h>
#include <CoreIface/CallStack.h>

#include <boost/throw_exception.hpp>

#include <cstdint>
#include <string>

#define ZANTRO_PROC_THROW(text)                                                                                        \
    BOOST_THROW_EXCEPTION(::Zantro::Proc::ProcException()                                                              \
                          << ::Zantro::TagDescription(text) << ::Zantro::TagCallStack(::Zantro::GetCallStack()))

namespace Zantro::Proc::Internal {

// The description of format; throws ProcException for a format this build does not know.
const PixFmtDescription& Describe(int format);

bool IsPalettePlane(const PixFmtDescription& d, int plane);
// The horizontal and vertical subsampling shifts of plane (0 for every plane but chroma).
int ShiftW(const PixFmtDescription& d, int plane);
int ShiftH(const PixFmtDescription& d, int plane);

// Row bytes and rows of plane for a frame of width x height pixels.
std::uint32_t PlaneRowBytes(const PixFmtDescription& d, int plane, std::uint32_t width);
std::uint32_t PlaneRows(const PixFmtDescription& d, int plane, std::uint32_t height);

// The sub-view of plane covering the pixel rectangle (x, y, width, height) of the frame; the
// palette plane is returned whole.
template <int ReadOnly>
Details::PlaneTemplate<ReadOnly> PixelRect(const PixFmtDescription& d, int plane,
                                           const Details::PlaneTemplate<ReadOnly>& view, std::uint32_t x,
                                           std::uint32_t y, std::uint32_t width, std::uint32_t height);

} // namespace Zantro::Proc::Internal
