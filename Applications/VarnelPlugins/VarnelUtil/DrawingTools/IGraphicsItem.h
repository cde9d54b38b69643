#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

class QGraphicsItem;

namespace Zantro::Varnel {

// A scene item that is a Qt graphics item.
class ZANTRO_DECL_EXPORT IGraphicsItem
{
public:
    IGraphicsItem() = default;
    IGraphicsItem(const IGraphicsItem&) = default;
    IGraphicsItem& operator=(const IGraphicsItem&) = default;

    virtual QGraphicsItem* GetGraphics() = 0;
    virtual const QGraphicsItem* GetGraphics() const = 0;
    virtual ~IGraphicsItem() = default;
};

} // namespace Zantro::Varnel
