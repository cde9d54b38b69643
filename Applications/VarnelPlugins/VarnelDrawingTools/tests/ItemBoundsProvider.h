#pragma once

#include <VarnelDrawingTools/SceneItems/PixmapItem.h>
#include <VarnelDrawingTools/SceneItems/ShapeProvider.h>

namespace Zantro::Varnel::VarnelDrawingTools::Test {

// A shape provider with no shape group around it: its bounds are its picture's, in the parent's
// coordinates.
class ItemBoundsProvider : public ShapeProvider
{
public:
    explicit ItemBoundsProvider(PixmapItem* item) : ShapeProvider(item), item_(item) {}
    QRectF GetBoundingRect() const override { return item_->mapRectToParent(item_->boundingRect()); }

private:
    PixmapItem* item_;
};

} // namespace Zantro::Varnel::VarnelDrawingTools::Test
