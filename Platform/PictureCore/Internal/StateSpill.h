#pragma once

#include "EffectRunner.h"

#include <ProcIface/IDataVideo.h>

#include <QString>

#include <cstdint>
#include <functional>

namespace Zantro::PictureCore::Internal {

// The fast form of a history state set aside past the memory budget: after a small header, its
// planes' rows as one zstd stream at a fast level. A state is written on its own (each byte less
// the one above it) or against a base, a state of the same format and size that stays in memory
// (the opened image): then each row the base holds unchanged is one byte, and each other row its
// difference from the base's, less the difference of the row above. A local edit then takes a
// few bytes beyond what it changed, a tone change a fraction of the photo's; Write picks the form
// that samples of the rows show to be the smaller. No colour conversion.
// It lives only as long as the session folder and never goes into a project. Formats with a
// palette (or unknown to the build) have no fast form.
namespace StateSpill {

// A state a file may be written against.
struct Base
{
    std::uint64_t id = 0;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
};
// The pixels of the base state of id `id`; null when there is none.
using BaseSource = std::function<boost::intrusive_ptr<Proc::IDataVideo>(std::uint64_t id)>;

bool CanWrite(const Proc::IDataVideo& frame);
// Writes `frame` to `path`, against `base` when that is the smaller (a base of another format or
// size, or without a frame, is never taken); a failed write leaves no file. Whether the file is
// written against the base. Throws IOExceptionVarnel.
bool Write(const QString& path, const Proc::IDataVideo& frame, const Base& base = {});
// Reads a file of Write back as a new frame, the base's pixels from `base`; throws
// IOExceptionVarnel for a file that is not one, is cut short or longer, is damaged, holds another
// format than `format` (PIX_FMT_NONE: any), or whose base `base` does not give in its format
// and size.
boost::intrusive_ptr<Proc::IDataVideo> Read(const QString& path, const EffectRunner& frames, PixFmt format,
                                            const BaseSource& base);

} // namespace StateSpill

} // namespace Zantro::PictureCore::Internal
