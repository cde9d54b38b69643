#pragma once

#include <CoreIface/CoreIfaceExport.h>

namespace Zantro::Core {

// Where handlers of one event interface register. Handlers are not owned.
template <class Handler>
class ZANTRO_DECL_EXPORT EventPublisher
{
public:
    virtual void RegisterEventHandler(Handler* handler) = 0;
    virtual void UnregisterEventHandler(Handler* handler) = 0;
    virtual ~EventPublisher() = default;
};

} // namespace Zantro::Core
