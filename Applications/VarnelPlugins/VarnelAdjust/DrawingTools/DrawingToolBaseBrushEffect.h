#pragma once

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseBrushEffect.h>

#include <QColor>

#include <memory>

namespace Zantro::Conf {
struct FrameInfo;
}

namespace Zantro::Varnel {
class IWorkspaceController;
}

namespace Zantro::Varnel::VarnelAdjust {

// The base of the adjust tool's area tools: the library's area brush with a red cursor fill
// that follows the brush opacity, and a clearing of the selection that keeps the pixels.
// A slider change that no held mouse button drives (the end of a drag, a typed value, a key)
// renders on a worker with the image's progress display, and one that fails leaves the photo as
// it was; the steps of a live drag paint at once. On a photo larger than the view shows, those
// steps render on the photo scaled to the screen and show above the canvas, and the end of the
// drag renders the full photo for its one history step.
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
    QColor GetCursorFillColor() const override;
    void OnAdjustmentChanging(const PictureCore::SettingsEffectMaskBlender& settings);
    void OnAdjustmentFinished();
    // Runs the queued changes; a change that arrives meanwhile (from the window's events) waits
    // its turn, the newest in place of an older one.
    void RenderQueued();
    void CancelRun();
    // The screen-sized look of a drag step, shown above the canvas; false where the step is to
    // render on the full photo.
    bool ShowLivePreview(const PictureCore::SettingsEffectMaskBlender& settings, IWorkspaceController& controller);
    void HideLivePreview();
    // The size a drag step renders at: the photo's pixels on the screen, at most those of the
    // view; zero where the photo is not much larger.
    Conf::FrameInfo LivePreviewSize() const;

    struct Queue;
    std::unique_ptr<Queue> queue_;
};

} // namespace Zantro::Varnel::VarnelAdjust
