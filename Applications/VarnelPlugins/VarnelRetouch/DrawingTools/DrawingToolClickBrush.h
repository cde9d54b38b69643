#pragma once

#include <VarnelUtil/DrawingTools/DrawingToolEmpty.h>
#include <VarnelUtil/UI/ProgressBar/ProgressBarWidgetType.h>

#include <PictureCore/IEffectSettings.h>

#include <QPointF>

namespace Zantro::Varnel::VarnelRetouch {

// One left click inside the image is one painting action at the click: begin, the click's
// effects, end (the red-eye clicks; the base of the blemish, glare, slim and fat tools).
class DrawingToolClickBrush : public DrawingToolEmpty
{
    Q_OBJECT

public:
    DrawingToolClickBrush(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolClickBrush() override;

    bool HandleMousePressEvent(QMouseEvent* event) override;
    void updateCursor() override;

protected:
    // What one click at the scene point applies; none: only begin and end.
    virtual PictureCore::EffectSettingsList GetClickEffects(const QPointF& point);
};

// Blemish removal: each click inpaints the brush's disc. The workspace shows no progress bar
// while the tool is active.
class DrawingToolBlemishRemove : public DrawingToolClickBrush
{
    Q_OBJECT

public:
    DrawingToolBlemishRemove(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolBlemishRemove() override;

    void setActive(bool active) override;

signals:
    void setProgressBarWidget(ProgressBarWidgetType type);

protected:
    PictureCore::EffectSettingsList GetClickEffects(const QPointF& point) override;
};

// Glare removal: each click lowers the local luminance in the brush's square.
class DrawingToolGlareRemove : public DrawingToolClickBrush
{
    Q_OBJECT

public:
    using DrawingToolClickBrush::DrawingToolClickBrush;
    ~DrawingToolGlareRemove() override;

protected:
    PictureCore::EffectSettingsList GetClickEffects(const QPointF& point) override;
};

} // namespace Zantro::Varnel::VarnelRetouch
