#pragma once

#include <ProcIface/IData.h>

#include <ConfIface/IFormatCodec.h>
#include <ConfIface/IFormatFile.h>

#include <CoreIface/IDataOutput.h>
#include <CoreIface/Property.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Zantro::Proc {

// A writer of one file: streams are added, the header written, then packets or frames, then
// Close completes the output. One thread drives it at a time. Errors throw MuxerException.
class ZANTRO_DECL_EXPORT IMuxer : public virtual IRefCountable
{
public:
    // Returns the index that Write takes for the stream.
    virtual unsigned AddStream(const boost::intrusive_ptr<const Conf::IFormatCodec>& codec) = 0;
    // Called before the first Write, once per pass (from 1).
    virtual void WriteHeader(int pass) = 0;
    virtual void Write(unsigned stream, const boost::intrusive_ptr<IData>& data) = 0;
    virtual void Close() = 0;
    virtual boost::intrusive_ptr<Core::IDataOutput> GetDataOutput() const = 0;
    virtual Core::Property GetStatistic() const = 0;
    virtual boost::intrusive_ptr<const Conf::IFormatFile> GetFormatFile() const = 0;
    virtual std::string GetOutputFormatName() const = 0;

protected:
    ~IMuxer() override = default;
};

} // namespace Zantro::Proc
