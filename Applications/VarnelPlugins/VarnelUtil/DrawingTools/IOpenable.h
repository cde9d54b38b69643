#pragma once

#include <VarnelUtil/DrawingTools/IGraphicsGroupItem.h>

namespace Zantro::Varnel {

// An item that can be opened for editing.
class ZANTRO_DECL_EXPORT IOpenable : public virtual IGraphicsGroupItem
{
public:
    virtual void Open() = 0;
};

} // namespace Zantro::Varnel
