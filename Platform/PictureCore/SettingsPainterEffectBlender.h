#pragma once

#include <PictureCore/EffectsSettings.h>
#include <PictureCore/SettingsPainterEffectsPackage.h>

namespace Zantro::PictureCore {

// The retouch brushes that render their effects through a mask of their own (skin smoothing,
// make-up, teeth): the strokes of one package (package and preset name of the effects settings
// below) build one soft mask, and every entry renders the package's effects through the whole
// mask on the state where the package began, its reset index. So a stroke with a new colour
// or intensity gives every earlier stroke of the package the new look, and erasing brings the
// state before the package back. A run opened at MAX_POS paints no stroke: it renders through
// the package's mask and the mask given with SetPainter.
class PICTURECORE_EXPORT SettingsPainterEffectBlenderBase : public SettingsPainterEffectsPackage
{
public:
    bool IsIndexed() const override { return false; }

    // The retouch's effects, blend amount and package (package, preset and drawing-tool name
    // of the entries); a run given no effects of its own renders these.
    EffectsSettings& GetEffectsSettings() { return effects_; }
    const EffectsSettings& GetEffectsSettings() const { return effects_; }
    void SetEffectsSettings(const EffectsSettings& settings) { effects_ = settings; }

protected:
    SettingsPainterEffectBlenderBase() = default;
    SettingsPainterEffectBlenderBase(const SettingsPainterEffectBlenderBase&) = default;
    ~SettingsPainterEffectBlenderBase() override;

private:
    EffectsSettings effects_;
};

// Adds the brush's discs to the package's mask (the brush index is their opacity).
class PICTURECORE_EXPORT SettingsPainterEffectBlenderWithBrush : public SettingsPainterEffectBlenderBase
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterEffectBlenderWithBrush)
public:
    StrokeKind GetStrokeKind() const override { return STROKE_STAMP; }

protected:
    SettingsPainterEffectBlenderWithBrush() = default;
    SettingsPainterEffectBlenderWithBrush(const SettingsPainterEffectBlenderWithBrush&) = default;
};

// Takes the brush's discs from the package's mask.
class PICTURECORE_EXPORT SettingsPainterEffectBlenderWithErase : public SettingsPainterEffectBlenderBase
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterEffectBlenderWithErase)
public:
    StrokeKind GetStrokeKind() const override { return STROKE_ERASE; }

protected:
    SettingsPainterEffectBlenderWithErase() = default;
    SettingsPainterEffectBlenderWithErase(const SettingsPainterEffectBlenderWithErase&) = default;
};

// Smooths the painted area (wrinkles): a brush of the blender family whose effect, while its
// effects settings hold none, is a surface blur over half the brush's size, which fades fine
// lines and keeps edges.
class PICTURECORE_EXPORT SettingsPainterEdgeRemove : public SettingsPainterEffectBlenderWithBrush
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterEdgeRemove)
protected:
    SettingsPainterEdgeRemove() = default;
    SettingsPainterEdgeRemove(const SettingsPainterEdgeRemove&) = default;
};

} // namespace Zantro::PictureCore
