/*
 * Defines the clone stamp's class id, Create and Clone; a clone keeps both offsets.
 */
#include "SettingsPainterClone.h"

namespace Zantro::PictureCore {

PICTURECORE_DEFINE_PAINTER(SettingsPainterClone)

} // namespace Zantro::PictureCore
