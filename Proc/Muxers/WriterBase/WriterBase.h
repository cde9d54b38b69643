#pragma once

#include <ProcIface/IMuxer.h>

#include <CoreIface/RefCounted.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Zantro::Proc {

// The IMuxer operations every writer answers the same way: the format file and data output it
// holds, its statistic, and the close a writer still open gets when it is destroyed. What a writer
// does with streams, packets and the end of the output is its Work.
class ZANTRO_DECL_EXPORT WriterBase : public RefCounted<IMuxer>
{
public:
    // One writer's own steps behind AddStream, WriteHeader, Write, Close and GetOutputFormatName.
    class Work
    {
    public:
        Work(const boost::intrusive_ptr<const Conf::IFormatFile>& file,
             const boost::intrusive_ptr<Core::IDataOutput>& out)
            : formatFile(file), output(out)
        {}
        virtual ~Work() = default;

        virtual unsigned AddStream(const boost::intrusive_ptr<const Conf::IFormatCodec>& codec) = 0;
        virtual void WriteHeader(int pass) = 0;
        virtual void Write(unsigned stream, const boost::intrusive_ptr<IData>& data) = 0;
        // Safe to call again: a closed writer does nothing.
        virtual void Close() = 0;
        virtual std::string GetOutputFormatName() const = 0;

        // What GetFormatFile and GetDataOutput answer; a writer may release them when it closes.
        boost::intrusive_ptr<const Conf::IFormatFile> formatFile;
        boost::intrusive_ptr<Core::IDataOutput> output;
        // The count the statistic reports.
        std::uint64_t written = 0;
    };

    unsigned AddStream(const boost::intrusive_ptr<const Conf::IFormatCodec>& codec) final;
    void WriteHeader(int pass) final;
    void Write(unsigned stream, const boost::intrusive_ptr<IData>& data) final;
    void Close() final;
    boost::intrusive_ptr<Core::IDataOutput> GetDataOutput() const final;
    // Named after the writer's class, with the count of what it wrote and the output's path.
    Core::Property GetStatistic() const final;
    boost::intrusive_ptr<const Conf::IFormatFile> GetFormatFile() const final;
    std::string GetOutputFormatName() const final;

protected:
    // className: the writer's qualified class name, e.g. "Zantro::Proc::NetWriter".
    WriterBase(std::string className, std::unique_ptr<Work> work);
    // Closes a writer still open; what that throws is logged, never thrown.
    ~WriterBase() override;

private:
    std::string className_;
    std::string destination_;
    std::unique_ptr<Work> work_;
};

} // namespace Zantro::Proc
