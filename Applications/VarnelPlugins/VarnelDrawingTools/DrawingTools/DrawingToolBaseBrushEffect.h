#pragma once

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseBrush.h>

#include <string>

namespace Zantro::PictureCore {
class EffectsSettings;
class SettingsEffectMaskBlender;
} // namespace Zantro::PictureCore

namespace Zantro::Varnel::VarnelDrawingTools {

// The base of area brushes: strokes paint the engine's mask, while hovering the canvas shows the
// image with that mask, the adjust panel's effect events become one painting run that applies
// the adjustment inside the mask, and the selection panel's clear and invert act on the mask.
class VARNELDRAWINGTOOLS_EXPORT DrawingToolBaseBrushEffect : public DrawingToolBaseBrush
{
    Q_OBJECT

public:
    ~DrawingToolBaseBrushEffect() override;

    bool HandleLeaveEvent(QEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;

signals:
    // Whether the canvas shows the image with the painted mask, and whether it reloads at once.
    void showVideoWithMaskChanged(bool withMask, bool force);

protected:
    // paintTool: the PaintTools name of the derived tool's mode (kept for the derived tool).
    DrawingToolBaseBrushEffect(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer,
                               const std::string& paintTool);

    // The engine package that applies the panel's settings inside the painted mask.
    static PictureCore::EffectsSettings MaskedPackage(const PictureCore::SettingsEffectMaskBlender& adjustSettings);

protected slots:
    void OnEffectStarted() const;
    // The panel's new settings, applied inside the painted mask.
    void OnEffectProcessing(const PictureCore::SettingsEffectMaskBlender& adjustSettings) const;
    void OnEffectFinished() const;
    virtual void OnClearSelection();
    virtual void OnInvertSelection();

private:
    void ShowVideoWithMaskChangedImpl(bool withMask, bool force);
    // A whole-image run around one mask operation.
    void ChangeMask(void (PictureCore::IPictureCoreDrawerPainter::*operation)());

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
