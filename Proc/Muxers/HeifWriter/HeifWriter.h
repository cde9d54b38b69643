#pragma once

#include <ProcIface/IMuxer.h>

#include <CoreIface/RefCounted.h>

#include <memory>

namespace Zantro::Proc {

// Writes already coded HEVC pictures as a HEIF still-image file: one "hvc1" image item per
// stream with its decoder configuration, size and Exif, one of them primary. Only the first
// packet of a stream is kept; nothing is encoded here. The file is built in memory and, on
// Close, written beside the output path and renamed over it.
class HeifWriter final : public RefCounted<IMuxer>
{
public:
    static boost::intrusive_ptr<IMuxer> Create(const boost::intrusive_ptr<const Conf::IFormatFile>& formatFile,
                                               const boost::intrusive_ptr<Core::IDataOutput>& dataOutput);

    unsigned AddStream(const boost::intrusive_ptr<const Conf::IFormatCodec>& codec) override;
    void WriteHeader(int pass) override;
    void Write(unsigned stream, const boost::intrusive_ptr<IData>& data) override;
    void Close() override;
    boost::intrusive_ptr<Core::IDataOutput> GetDataOutput() const override;
    Core::Property GetStatistic() const override;
    boost::intrusive_ptr<const Conf::IFormatFile> GetFormatFile() const override;
    std::string GetOutputFormatName() const override;

private:
    HeifWriter(const boost::intrusive_ptr<const Conf::IFormatFile>& formatFile,
               const boost::intrusive_ptr<Core::IDataOutput>& dataOutput);
    // Closes the file when Close was not called; errors are logged, never thrown.
    ~HeifWriter() override;

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Proc
