#pragma once

#include <ProcIface/IMuxer.h>

#include <CoreIface/RefCounted.h>

#include <memory>

namespace Zantro::Proc {

// Writes coded streams into a container through libavformat, to a file path or, for an output
// without a path, through the output itself. Missing time stamps are repaired per stream. Any
// packet the muxer refuses, a failed trailer or a failed flush makes Close throw, and a file
// output then keeps what was at its path before: it is written beside it and renamed on success.
class AvWriter final : public RefCounted<IMuxer>
{
public:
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
    AvWriter(const boost::intrusive_ptr<const Conf::IFormatFile>& formatFile,
             const boost::intrusive_ptr<Core::IDataOutput>& output);
    // Closes a writer still open; errors are logged, never thrown.
    ~AvWriter() override;

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Proc
