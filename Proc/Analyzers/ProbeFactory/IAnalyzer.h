#pragma once

#include <CoreIface/IRefCountable.h>

namespace Zantro::Proc {

// Stands in for the processing layer's analyzer interface: the factory only creates analyzers
// and hands them on, so nothing beyond the reference count is fixed here.
class ZANTRO_DECL_EXPORT IAnalyzer : public virtual IRefCountable
{
protected:
    ~IAnalyzer() override = default;
};

} // namespace Zantro::Proc
