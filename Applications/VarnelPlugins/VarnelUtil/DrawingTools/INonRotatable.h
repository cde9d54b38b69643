#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

namespace Zantro::Varnel {

// A child item that stays upright while its group turns.
class ZANTRO_DECL_EXPORT INonRotatable
{
public:
    INonRotatable() = default;
    INonRotatable(const INonRotatable&) = default;
    INonRotatable& operator=(const INonRotatable&) = default;

    virtual void CancelRotation() = 0;
    virtual ~INonRotatable() = default;
};

} // namespace Zantro::Varnel
