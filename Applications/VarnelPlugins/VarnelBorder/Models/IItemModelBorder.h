#pragma once

#include <VarnelBorder/VarnelBorderExport.h>

namespace Zantro::Varnel::VarnelBorder {

class IItemControlsProvider;
class IItemInfoProvider;

// One row of the border list; the model owns it.
class VARNELBORDER_EXPORT IItemModelBorder
{
public:
    virtual ~IItemModelBorder();
    virtual IItemControlsProvider* GetControlsProvider() = 0;
    virtual IItemInfoProvider* GetInfoProvider() = 0;
};

} // namespace Zantro::Varnel::VarnelBorder
