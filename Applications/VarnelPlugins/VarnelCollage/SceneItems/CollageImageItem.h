#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <VarnelDrawingTools/SceneItems/IShapeItem.h>
#include <VarnelDrawingTools/SceneItems/PixmapItem.h>
#include <VarnelUtil/DrawingTools/ITransBoundable.h>

namespace Zantro::Varnel::VarnelCollage {

class ICollageImageHelper;

// The photo of one collage cell, as its image helper rendered it; the cell group places it and
// clips it to the cell's outline. Its record is the helper's placement.
class VARNELCOLLAGE_EXPORT CollageImageItem : public VarnelDrawingTools::PixmapItem,
                                              public virtual IShapeItem,
                                              public virtual ITransBoundable
{
public:
    // helper is the cell group's and outlives the item.
    explicit CollageImageItem(ICollageImageHelper* helper);
    ~CollageImageItem() override;

    QRectF boundingRect() const override;

    void SetParameter(double value) override;
    void SetShapeInfo(const PictureCore::ShapeInfoBase& info) override;
    const PictureCore::ShapeInfoBase* GetShapeInfo() const override;

    QColor GetPadColor() const override;
    bool IsInside() const override;
    bool HasRegion() const override;
    QRegion GetRegion() const override;
    QRectF GetTransBoundRect() const override;

    IShapeItem* ToShapeItem() override;
    const IShapeItem* ToShapeItem() const override;

private:
    ICollageImageHelper* helper_;
};

} // namespace Zantro::Varnel::VarnelCollage
