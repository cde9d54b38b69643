#pragma once

#include "EffectRunner.h"

#include <ProcIface/IDataVideo.h>

#include <QString>

namespace Zantro::PictureCore::Internal {

// The fast form of a history state set aside past the memory budget: its planes byte for byte,
// after a small header. It is written and read at the speed of the disk cache, with no
// compression and no colour conversion; it lives only as long as the session folder and never
// goes into a project. Formats with a palette (or unknown to the build) have no fast form.
namespace StateSpill {

bool CanWrite(const Proc::IDataVideo& frame);
// Writes `frame` to `path`; a failed write leaves no file. Throws IOExceptionVarnel.
void Write(const QString& path, const Proc::IDataVideo& frame);
// Reads a file of Write back as a new frame; throws IOExceptionVarnel for a file that is not
// one, is cut short, or holds another format than `format` (PIX_FMT_NONE: any).
boost::intrusive_ptr<Proc::IDataVideo> Read(const QString& path, const EffectRunner& frames, PixFmt format);

} // namespace StateSpill

} // namespace Zantro::PictureCore::Internal
