#pragma once

#include <ProcIface/IMuxer.h>

#include <CoreIface/RefCounted.h>

#include <memory>

namespace Zantro::Proc {

// Writes no container: the stream descriptions, then every frame or packet as a tagged record,
// into the data output as the calls arrive, for a reader on the other side of the network API.
// Integers are little-endian; a record is checked whole before its first byte is written.
class ZANTRO_DECL_EXPORT NetWriter final : public RefCounted<IMuxer>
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

    unsigned AddStream(const boost::intrusive_ptr<const Conf::IFormatCodec>& codec) override;
    void WriteHeader(int pass) override;
    void Write(unsigned stream, const boost::intrusive_ptr<IData>& data) override;
    void Close() override;
    boost::intrusive_ptr<Core::IDataOutput> GetDataOutput() const override;
    Core::Property GetStatistic() const override;
    boost::intrusive_ptr<const Conf::IFormatFile> GetFormatFile() const override;
    std::string GetOutputFormatName() const override;

private:
    NetWriter(const boost::intrusive_ptr<const Conf::IFormatFile>& formatFile,
              const boost::intrusive_ptr<Core::IDataOutput>& output);
    // Closes a writer still holding its output; errors are ignored.
    ~NetWriter() override;

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Proc
