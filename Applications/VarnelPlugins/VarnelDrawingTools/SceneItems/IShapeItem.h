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

    // What a group asks of its content; an item that has no such property keeps the default.
    // Grows the item's diagonal by `delta` on each side, keeping its aspect.
    virtual void ResizeBy(double /*delta*/) {}
    // The opacity byte (0..255) of the item's colours.
    virtual void SetOpacity(int /*opacity*/) {}
    virtual double GetRotation() const { return 0.0; }
    virtual void SetRotation(double /*degrees*/) {}
    // The item's geometry is about to change.
    virtual void ChangeGeometry(int /*kind*/) {}
    virtual void SetViewScale(double /*scale*/) {}
    // The item's record changed under it; redraw from it.
    virtual void UpdateShapeItem() {}
    // True while the scene is rendered for output.
    virtual void SetRenderingStarted(bool /*started*/) {}
    virtual ~IShapeItem() = default;
};

} // namespace Zantro::Varnel
