#pragma once

#include <ProcIface/IBlob.h>
#include <ProcIface/IData.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Zantro::Proc {

// A frame of decoded audio: interleaved samples in one payload.
class ZANTRO_DECL_EXPORT IDataAudio : public virtual IData
{
public:
    // Samples per channel in the payload.
    virtual std::uint32_t GetSampleCount() const = 0;
    virtual boost::intrusive_ptr<const IBlob> GetPayload() const = 0;

protected:
    ~IDataAudio() override = default;
};

} // namespace Zantro::Proc
