/*
 * Defines the effect-placing brush's class id, Create and Clone; a clone keeps both flags.
 */
#include "SettingsPainterEffectBrush.h"

namespace Zantro::PictureCore {

PICTURECORE_DEFINE_PAINTER(SettingsPainterEffectBrush)

} // namespace Zantro::PictureCore
