#pragma once

#include <ProcIface/IBlob.h>
#include <ProcIface/IData.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <limits>

struct AVPacket;

namespace Zantro::Proc {

// A coded packet of one stream. GetTime is its presentation time stamp; time stamps count in the
// stream's time base, and NO_TIMESTAMP (FFmpeg's value for none) marks a missing one.
class ZANTRO_DECL_EXPORT IDataPacket : public virtual IData
{
public:
    static constexpr std::int64_t NO_TIMESTAMP = std::numeric_limits<std::int64_t>::min();

    virtual std::int64_t GetDecodeTime() const = 0;
    virtual void SetDecodeTime(std::int64_t time) = 0;
    // One of MediaType (ICodecFactory.h): 1 video, 2 audio, 4 subtitles.
    virtual int GetMediaType() const = 0;
    virtual bool IsKeyFrame() const = 0;
    virtual std::int32_t GetPayloadSize() const = 0;
    // The FFmpeg packet behind this one: its data and side data.
    virtual const AVPacket* GetAVPacket() const = 0;
    // The payload bytes; writing them through the blob changes the packet.
    virtual void GetPayload(boost::intrusive_ptr<IBlob>& payload) const = 0;

protected:
    ~IDataPacket() override = default;
};

} // namespace Zantro::Proc
