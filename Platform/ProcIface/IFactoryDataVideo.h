#pragma once

#include <ProcIface/IDataVideo.h>

namespace Zantro::Proc {

// Creates frames. Given to every effect creator; effects create their new frames through it.
class ZANTRO_DECL_EXPORT IFactoryDataVideo : public virtual IRefCountable
{
public:
    // A new frame with zeroed samples (a zeroed palette too). Throws ProcException for a
    // format this build does not know or a size whose memory cannot be addressed.
    virtual boost::intrusive_ptr<IDataVideo> CreateFrame(PixFmt format, const Conf::FrameInfo& info) const = 0;
    // As CreateFrame for a caller that writes every sample before it reads one: the samples
    // may hold old values, which saves zeroing memory that is about to be overwritten.
    virtual boost::intrusive_ptr<IDataVideo> CreateFrameToOverwrite(PixFmt format, const Conf::FrameInfo& info) const
    {
        return CreateFrame(format, info);
    }

protected:
    ~IFactoryDataVideo() override = default;
};

} // namespace Zantro::Proc
