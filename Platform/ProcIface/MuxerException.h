#pragma once

#include <ProcIface/ProcException.h>

namespace Zantro::Proc {

// Raised by the writers: throw MuxerException() << TagDescription("...") << TagCallStack(GetCallStack());
class ZANTRO_DECL_EXPORT MuxerException : public virtual ProcException
{
public:
    MuxerException() = default;
    MuxerException(const MuxerException&) = default;
    MuxerException& operator=(const MuxerException&) = default;
    ~MuxerException() noexcept override {}
};

} // namespace Zantro::Proc
