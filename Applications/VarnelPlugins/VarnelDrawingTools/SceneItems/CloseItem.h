#pragma once

#include <VarnelDrawingTools/SceneItems/GraphicsProxyWidget.h>
#include <VarnelDrawingTools/SceneItems/Positionable.h>
#include <VarnelDrawingTools/SceneItems/SceneGraphicsItemT.h>

#include <VarnelUtil/DrawingTools/INonRotatable.h>

namespace Zantro::Varnel {
class IClosable;
}

namespace Zantro::Varnel::VarnelDrawingTools {

// The close button at a corner of a closable group, placed by its recipe and kept upright while
// the group turns. A click closes the group. Styled by its object name.
class VARNELDRAWINGTOOLS_EXPORT CloseItem : public SceneGraphicsItemT<GraphicsProxyWidget>,
                                            public Positionable,
                                            public virtual INonRotatable
{
public:
    CloseItem(ISceneItem* group, IClosable* closable, const Positionable::Initializer& init, const QString& objectName);
    ~CloseItem() override;

    void CancelRotation() override;

private:
    IPositionable* ToPositionable() override;
    const IPositionable* ToPositionable() const override;

    IClosable* closable_;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
