/*
 * Defines the functions of the four package painters that differ only by class name, and the
 * setter of the brush painter's starting effect.
 */
#include "SettingsPainterEffectsPackage.h"

namespace Zantro::PictureCore {

SettingsPainterEffectsPackage::~SettingsPainterEffectsPackage() = default;

PICTURECORE_DEFINE_PAINTER(SettingsPainterEffectsPackageOneInput)
PICTURECORE_DEFINE_PAINTER(SettingsPainterEffectsPackageTwoInput)
PICTURECORE_DEFINE_PAINTER(SettingsPainterEffectsPackageBlendSource)
PICTURECORE_DEFINE_PAINTER(SettingsPainterEffectsPackageWithBrush)

void SettingsPainterEffectsPackageWithBrush::SetInitialEffectSettings(
    const boost::intrusive_ptr<const IEffectSettings>& effect)
{
    // Cloned so that later changes to the caller's effect do not reach the painter; null clears
    // it. Copies of the painter share this one const object.
    initial_ = effect ? boost::intrusive_ptr<const IEffectSettings>(effect->Clone()) : nullptr;
}

} // namespace Zantro::PictureCore
