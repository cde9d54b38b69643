#pragma once

#include <VarnelDrawingTools/SceneItems/IAdjustableGeometry.h>

#include <QPointF>

class QGraphicsItemGroup;
class QGraphicsView;
class QGraphicsWidget;

namespace Zantro::Varnel::VarnelDrawingTools {

// Sizes a widget to its group's bounding rectangle times the view's horizontal scale, at a
// position given in the group's coordinates. Group, widget and view outlive the object.
class VARNELDRAWINGTOOLS_EXPORT AdjustableGeometry : public virtual IAdjustableGeometry
{
public:
    AdjustableGeometry(const AdjustableGeometry&) = default;
    AdjustableGeometry(AdjustableGeometry&&) = default;
    ~AdjustableGeometry() override;

    void AdjustGeometryToGroup() const override;
    void SetPos(const QPointF& pos) override;

protected:
    AdjustableGeometry(const QGraphicsItemGroup& group, QGraphicsWidget& widget, QGraphicsView& view);

private:
    const QGraphicsItemGroup& group_;
    QGraphicsWidget& widget_;
    QGraphicsView& view_;
    QPointF pos_;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
