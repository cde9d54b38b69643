#pragma once

#include <ProcIface/IDataVideo.h>
#include <ProcIface/IFactoryDataVideo.h>

#include <QImage>

#include <cstdint>

namespace Zantro::PictureCore::Internal {

// A frame holding the image in `format` (BGRA, BGR0, RGB24, BGR24 or GRAY8); PIX_FMT_NONE picks
// BGRA when the image has an alpha channel, else BGR0 (the byte orders of QImage's ARGB32 and
// RGB32 on little-endian machines). Throws Core::MemoryException when the frame cannot be
// allocated and PictureCoreException for another format.
boost::intrusive_ptr<Proc::IDataVideo> ImageToFrame(const QImage& image, const Proc::IFactoryDataVideo& factory,
                                                    PixFmt format = PIX_FMT_NONE);

// A deep copy of a packed RGB or grey frame as an image; null for other formats.
QImage FrameToImage(const Proc::IDataVideo& frame);

// Bytes the frame's planes take.
std::uint64_t FrameBytes(const Proc::IDataVideo& frame);

} // namespace Zantro::PictureCore::Internal
