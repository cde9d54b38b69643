#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

namespace Zantro::PictureCore {
class ShapeInfoBase;
}

namespace Zantro::Varnel {

// The shape role of a canvas item that stands for an engine shape record.
class VARNELDRAWINGTOOLS_EXPORT IShapeItem
{
public:
    IShapeItem() = default;
    IShapeItem(const IShapeItem&) = default;
    IShapeItem& operator=(const IShapeItem&) = default;

    // The item's one numeric parameter; a new child of a group gets 0.0.
    virtual void SetParameter(double value) = 0;
    virtual void SetShapeInfo(const PictureCore::ShapeInfoBase& info) = 0;
    virtual const PictureCore::ShapeInfoBase* GetShapeInfo() const = 0;
    virtual ~IShapeItem() = default;
};

} // namespace Zantro::Varnel
