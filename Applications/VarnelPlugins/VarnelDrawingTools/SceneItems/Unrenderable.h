#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

class QGraphicsItem;

namespace Zantro::Varnel::VarnelDrawingTools {

namespace detail {
class UnrenderableImpl;
}

// Mix-in of auxiliary canvas items (outlines, shading, point buttons) that must not appear in an
// image rendered from the scene: hidden while rendering runs, shown again afterwards when they
// were visible. Inherited privately with the item's own graphics item.
class VARNELDRAWINGTOOLS_EXPORT Unrenderable
{
public:
    Unrenderable(const Unrenderable&) = delete;
    Unrenderable& operator=(const Unrenderable&) = delete;

protected:
    explicit Unrenderable(QGraphicsItem* item);
    ~Unrenderable();

private:
    detail::UnrenderableImpl* d;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
