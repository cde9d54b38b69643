#pragma once

#include <CoreIface/IRefCountable.h>

namespace Zantro::Proc {

// Stands in for the processing layer's filter factory: analyzers receive it at creation; the
// analyzer factory only holds and passes it on.
class ZANTRO_DECL_EXPORT IFilterFactory : public virtual IRefCountable
{
protected:
    ~IFilterFactory() override = default;
};

} // namespace Zantro::Proc
