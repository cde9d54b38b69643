#pragma once

#include <CoreIface/IDataInput.h>

namespace Zantro::Core::Internal {

// The reading end of a pipe, whose waits the channel bounds.
class ZANTRO_DECL_EXPORT PipeInput : public virtual IDataInput
{
public:
    // Milliseconds a read waits for data; -1 waits without limit.
    virtual void SetTimeout(int milliseconds) = 0;
};

} // namespace Zantro::Core::Internal
