/*
 * Defines the id, factory and copy functions of the three mask-rendering painters; their clones
 * also copy the effects settings held in the base.
 */
#include "SettingsPainterEffectBlender.h"

namespace Zantro::PictureCore {

SettingsPainterEffectBlenderBase::~SettingsPainterEffectBlenderBase() = default;

PICTURECORE_DEFINE_PAINTER(SettingsPainterEffectBlenderWithBrush)
PICTURECORE_DEFINE_PAINTER(SettingsPainterEffectBlenderWithErase)
PICTURECORE_DEFINE_PAINTER(SettingsPainterEdgeRemove)

} // namespace Zantro::PictureCore
