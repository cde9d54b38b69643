#pragma once

#include "EffectRunner.h"

#include <ProcIface/IDataVideo.h>

#include <QString>

namespace Zantro::PictureCore::Internal {

// The fast form of a history state set aside past the memory budget: after a small header, its
// planes' rows, each byte less the one above it, as one zstd stream at a fast level. No colour
// conversion; a photo takes a third to a sixth of its bytes.
// It lives only as long as the session folder and never goes into a project. Formats with a
// palette (or unknown to the build) have no fast form.
namespace StateSpill {

bool CanWrite(const Proc::IDataVideo& frame);
// Writes `frame` to `path`; a failed write leaves no file. Throws IOExceptionVarnel.
void Write(const QString& path, const Proc::IDataVideo& frame);
// Reads a file of Write back as a new frame; throws IOExceptionVarnel for a file that is not
// one, is cut short or longer, is damaged, or holds another format than `format` (PIX_FMT_NONE:
// any).
boost::intrusive_ptr<Proc::IDataVideo> Read(const QString& path, const EffectRunner& frames, PixFmt format);

} // namespace StateSpill

} // namespace Zantro::PictureCore::Internal
