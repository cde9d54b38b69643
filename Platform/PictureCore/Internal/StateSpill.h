#pragma once

#include "EffectRunner.h"

#include <ProcIface/IDataVideo.h>

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Zantro::PictureCore::Internal {

// The fast form of a history state set aside past the memory budget: after a small header, its
// planes' rows as zstd frames of about 256 KB at a fast level, each compressed and read back in
// one call. A state is written on its own (each byte less the one above it) or against a base,
// an earlier state of the same format and size: then each row the base holds unchanged is one
// byte, so is each row that is a row of the base moved (its pixels in the opposite order, the row
// as far from the bottom, or both: a mirror, a flip, a half turn), and each other row is its
// difference from the base's, less the difference of the row above where that leaves less (a
// tone step, not a blur), kept to its blocks that are not 0 when most are. Where a tone change (brightness,
// contrast, curves) turned most of the base's levels into others, the file holds a table per byte
// of a pixel and the rows are predicted through it: a row it predicts is one byte. A local edit
// then takes a few bytes beyond what it changed, a run of tone changes a few bytes a row against
// the opened image; Write picks the base (or none), and whether to fit tables, by what samples of
// the rows show to be the cheapest. No colour conversion.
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

// What a file holds besides its rows.
struct Info
{
    PixFmt format = PIX_FMT_NONE;
    Conf::FrameInfo size;
    // The state it was written against; 0: none.
    std::uint64_t base = 0;
};

// What Write wrote: the base it took (0: none) and the bytes of the rows a read rebuilds beyond
// those the base holds unchanged, which is what reading the file costs.
struct Written
{
    std::uint64_t base = 0;
    std::uint64_t work = 0;
};

bool CanWrite(const Proc::IDataVideo& frame);
// Writes `frame` to `path`, against the one of `bases` that is the smallest, or on its own (a
// base of another format or size, or without a frame, is never taken); a failed write leaves no
// file. Throws IOExceptionVarnel.
Written Write(const QString& path, const Proc::IDataVideo& frame, const std::vector<Base>& bases = {});
// A file of Write, opened once: its header read at once, its rows by ReadOnto. Throws
// IOExceptionVarnel for a file that is not one.
class Reader
{
public:
    explicit Reader(const QString& path);
    ~Reader();
    Reader(Reader&&) noexcept;
    Reader& operator=(Reader&&) noexcept;

    Info GetInfo() const;
    // Turns `frame`, which holds the pixels of the file's base (any pixels when it has none),
    // into the file's state, in place; once. Throws IOExceptionVarnel for a file that is cut
    // short or longer, is damaged, or holds another format or size than `frame`; `frame` is then
    // spoilt.
    void ReadOnto(Proc::IDataVideo& frame);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
// Reads a file of Write back as a new frame, the base's pixels from `base`; throws
// IOExceptionVarnel as ReadOnto does, for a format other than `format` (PIX_FMT_NONE: any), and
// when `base` does not give the base in the file's format and size.
boost::intrusive_ptr<Proc::IDataVideo> Read(const QString& path, const EffectRunner& frames, PixFmt format,
                                            const BaseSource& base);

} // namespace StateSpill

} // namespace Zantro::PictureCore::Internal
