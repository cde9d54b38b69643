#pragma once

#include "DrawingToolClickBrush.h"

namespace Zantro::Varnel::VarnelRetouch {

class IRetouchSetting;
class ReshapeSetting;

// Slim and fat: each click applies the reshape setting's effect at the click.
class DrawingToolReshapeClickBrush : public DrawingToolClickBrush
{
    Q_OBJECT

public:
    DrawingToolReshapeClickBrush(QGraphicsView& view,
                                 const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolReshapeClickBrush() override;

    void updateCursor() override;

public slots:
    void OnInitDrawingTool(IRetouchSetting* retouch);

protected:
    PictureCore::EffectSettingsList GetClickEffects(const QPointF& point) override;

private:
    ReshapeSetting* reshapeSetting_ = nullptr;
};

// The finger: a drag pushes the image from each pointer position to the next, one directional
// deformation of the brush's size per move, all in one history entry.
class DrawingToolReshapeFinger : public DrawingToolEmpty
{
    Q_OBJECT

public:
    DrawingToolReshapeFinger(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolReshapeFinger() override;

    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;
    void updateCursor() override;

public slots:
    void OnInitDrawingTool(IRetouchSetting* retouch);

private:
    void Push(const QPointF& point);
    void EndStroke();

    ReshapeSetting* reshapeSetting_ = nullptr;
    QPointF lastPoint_;
    // From an accepted press to the release: moves outside a stroke push nothing.
    bool stroke_ = false;
    bool dragged_ = false;
};

} // namespace Zantro::Varnel::VarnelRetouch
