#pragma once

#include <PictureCore/SettingsPainterEffectsPackage.h>

namespace Zantro::PictureCore {

// The retouch brush that places effects (blemish removal, glare, reshaping): a stroke records
// its points, each UpdateSettings of the stroke applies the effects it is given, and the stroke
// becomes one entry that builds on the state before it, so strokes add up. The entries carry
// the package index as their reset index: the position where the retouch's open edit began.
class PICTURECORE_EXPORT SettingsPainterEffectBrush : public SettingsPainterEffectsPackage
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterEffectBrush)
public:
    StrokeKind GetStrokeKind() const override { return STROKE_POINT; }

    // Each UpdateSettings of a stroke is applied once, on what the stroke made so far, and the
    // entry keeps every one of them (a finger's pushes add up, one effect instance each).
    // Otherwise each UpdateSettings replaces the stroke's effects, rendered again on the state
    // the stroke began on.
    bool IsSingleEffect() const { return singleEffect_; }
    void SetSingleEffect(bool single) { singleEffect_ = single; }
    // The effects run on a crop of the brush around the stroke (the squares of the brush's
    // size centred on its points, clipped to the image) and only that crop changes; otherwise
    // they run on the whole image.
    bool IsApplyLocal() const { return applyLocal_; }
    void SetApplyLocal(bool local) { applyLocal_ = local; }

protected:
    SettingsPainterEffectBrush() = default;
    SettingsPainterEffectBrush(const SettingsPainterEffectBrush&) = default;

private:
    bool singleEffect_ = false;
    bool applyLocal_ = true;
};

} // namespace Zantro::PictureCore
