#pragma once

#include <VarnelDrawingTools/SceneItems/AdjustableGeometry.h>
#include <VarnelDrawingTools/SceneItems/GraphicsProxyWidget.h>
#include <VarnelDrawingTools/SceneItems/SceneGraphicsItemT.h>

class QGraphicsView;

namespace Zantro::Varnel {
class IOpenable;
}

namespace Zantro::Varnel::VarnelDrawingTools {

// A button covering an openable group (a collage cell); a click opens the group. Styled by its
// object name.
class VARNELDRAWINGTOOLS_EXPORT AddItem : public SceneGraphicsItemT<GraphicsProxyWidget>, public AdjustableGeometry
{
public:
    AddItem(ISceneItem* group, IOpenable* openable, QGraphicsView& view, const QString& objectName);
    ~AddItem() override;

    IAdjustableGeometry* ToAdjustableGeometry() override;
    const IAdjustableGeometry* ToAdjustableGeometry() const override;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
