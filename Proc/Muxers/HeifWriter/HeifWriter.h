#pragma once

#include <WriterBase/WriterBase.h>

namespace Zantro::Proc {

// Writes already coded HEVC pictures as a HEIF still-image file: one "hvc1" image item per
// stream with its decoder configuration, size and Exif, one of them primary. Only the first
// packet of a stream is kept; nothing is encoded here. The file is built in memory and, on
// Close, written beside the output path and renamed over it.
class HeifWriter final : public WriterBase
{
public:
    static boost::intrusive_ptr<IMuxer> Create(const boost::intrusive_ptr<const Conf::IFormatFile>& formatFile,
                                               const boost::intrusive_ptr<Core::IDataOutput>& dataOutput);

private:
    using WriterBase::WriterBase;
};

} // namespace Zantro::Proc
