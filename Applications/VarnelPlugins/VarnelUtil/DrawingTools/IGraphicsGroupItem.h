#pragma once

#include <VarnelUtil/DrawingTools/IGraphicsItem.h>

class QGraphicsItemGroup;

namespace Zantro::Varnel {

// A scene item that is a Qt graphics item group.
class ZANTRO_DECL_EXPORT IGraphicsGroupItem : public virtual IGraphicsItem
{
public:
    virtual QGraphicsItemGroup* GetGraphicsGroup() = 0;
    virtual const QGraphicsItemGroup* GetGraphicsGroup() const = 0;
};

} // namespace Zantro::Varnel
