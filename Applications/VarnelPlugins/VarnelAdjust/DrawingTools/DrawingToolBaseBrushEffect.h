#pragma once

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseBrushEffect.h>

#include <QColor>

#include <memory>

namespace Zantro::Varnel {
class IWorkspaceController;
}

namespace Zantro::Varnel::VarnelAdjust {

class LiveRunRenderer;

// The base of the adjust tool's area tools: the library's area brush with a red cursor fill
// that follows the brush opacity, and a clearing of the selection that keeps the pixels.
// The adjust sliders' changes render through a LiveRunRenderer: the steps of a live drag at
// once (on a large photo scaled to the screen), the others beside the window's thread.
class DrawingToolBaseBrushEffect : public VarnelDrawingTools::DrawingToolBaseBrushEffect
{
    Q_OBJECT

public:
    ~DrawingToolBaseBrushEffect() override;

    // Red whose alpha grows with the brush index: 0 at index 0, 64 at 255.
    static QColor FillColor(unsigned int index);

signals:
    void getWorkspaceController(std::weak_ptr<IWorkspaceController>& controller);

protected:
    DrawingToolBaseBrushEffect(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer,
                               const std::string& paintTool);

    // An entry of the empty effect alone, in the package of the newest entry: the engine drops
    // the selection and keeps the pixels.
    void OnClearSelection() override;

private:
    // The window's events go on while a change renders, and one of them (a hotkey, an engine
    // event) may replace the tool: a slot holds it, and the renderer its worker uses, until it
    // returns.
    class KeepAlive
    {
    public:
        explicit KeepAlive(const DrawingToolBaseBrushEffect& tool);
        ~KeepAlive();

    private:
        boost::intrusive_ptr<const IDrawingTool> tool_;
    };

    QColor GetCursorFillColor() const override;
    void OnAdjustmentChanging(const PictureCore::SettingsEffectMaskBlender& settings);
    void OnAdjustmentFinished();

    std::unique_ptr<LiveRunRenderer> renderer_;
};

} // namespace Zantro::Varnel::VarnelAdjust
