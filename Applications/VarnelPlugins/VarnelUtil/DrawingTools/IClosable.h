#pragma once

#include <VarnelUtil/DrawingTools/IGraphicsGroupItem.h>

namespace Zantro::Varnel {

// An item that can be closed (removed by the user).
class ZANTRO_DECL_EXPORT IClosable : public virtual IGraphicsGroupItem
{
public:
    virtual void Close() = 0;
};

} // namespace Zantro::Varnel
