#pragma once

#include <VarnelDrawingTools/SceneItems/GraphicsProxyWidget.h>
#include <VarnelDrawingTools/SceneItems/Unrenderable.h>

namespace Zantro::Varnel::VarnelDrawingTools {

class ICallBackHelper;

// The small draggable button on a vertex of an outline. It reports to its owner and moves only
// when the owner moves the vertex; while the canvas is in drag mode it ignores the mouse.
class VARNELDRAWINGTOOLS_EXPORT PointButtonItem : public GraphicsProxyWidget, private Unrenderable
{
    Q_OBJECT

public:
    // The sub-styles the style sheet tells apart ("SubStyle" of the button).
    enum StyleState : int
    {
        NORMAL = 0,
        CUSTOM = 1,
        SELECTED = 2,
    };

    // helper: told of the button's events; may be null.
    explicit PointButtonItem(ICallBackHelper* helper = nullptr);
    ~PointButtonItem() override;

    // Throws std::logic_error for a value outside the enumeration; the style then stays.
    void SetStyleState(StyleState state);
    bool IsUnderMouse() const;

    QPainterPath shape() const override;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private slots:
    void OnDragModeActivated(bool active);

private:
    bool pressed_ = false;
    ICallBackHelper* helper_;
    bool underMouse_ = false;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
