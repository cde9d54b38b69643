#pragma once

#include <WriterBase/WriterBase.h>

#include <cstdint>

namespace Zantro::Proc {

// Writes no container: the stream descriptions, then every frame or packet as a tagged record,
// into the data output as the calls arrive, for a reader on the other side of the network API.
// Integers are little-endian; a record is checked whole before its first byte is written.
class ZANTRO_DECL_EXPORT NetWriter final : public WriterBase
{
public:
    // Record types, also the media codes of packet records.
    enum RecordType : std::uint8_t
    {
        RECORD_END = 0,
        RECORD_VIDEO = 1,
        RECORD_AUDIO = 2,
        RECORD_SUBTITLE = 3,
        RECORD_PACKET = 4,
    };
    // Rectangle types of subtitle records.
    enum RectType : std::uint8_t
    {
        RECT_BITMAP = 1,
        RECT_TEXT = 2,
        RECT_ASS = 3,
    };
    // Stream counts and indexes travel in one byte.
    static constexpr unsigned MAX_STREAMS = 255;

    static boost::intrusive_ptr<IMuxer> Create(const boost::intrusive_ptr<const Conf::IFormatFile>& formatFile,
                                               const boost::intrusive_ptr<Core::IDataOutput>& output);

private:
    using WriterBase::WriterBase;
    struct Impl;
};

} // namespace Zantro::Proc
