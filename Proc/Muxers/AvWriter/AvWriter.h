#pragma once

#include <WriterBase/WriterBase.h>

namespace Zantro::Proc {

// Writes coded streams into a container through libavformat, to a file path or, for an output
// without a path, through the output itself. Missing time stamps are repaired per stream. Any
// packet the muxer refuses, a failed trailer or a failed flush makes Close throw, and a file
// output then keeps what was at its path before: it is written beside it and renamed on success.
class AvWriter final : public WriterBase
{
public:
    static boost::intrusive_ptr<IMuxer> Create(const boost::intrusive_ptr<const Conf::IFormatFile>& formatFile,
                                               const boost::intrusive_ptr<Core::IDataOutput>& output);

private:
    using WriterBase::WriterBase;
};

} // namespace Zantro::Proc
