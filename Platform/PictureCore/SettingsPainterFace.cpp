/*
 * Defines the face painter's id, factory and copy functions, and the setter of its default effect.
 */
#include "SettingsPainterFace.h"

namespace Zantro::PictureCore {

PICTURECORE_DEFINE_PAINTER(SettingsPainterFace)

void SettingsPainterFace::SetDefaultEffect(const boost::intrusive_ptr<const IEffectSettings>& effect)
{
    // Keeps a clone, independent of the caller's object; null removes the default.
    defaultEffect_ = effect ? boost::intrusive_ptr<const IEffectSettings>(effect->Clone()) : nullptr;
}

} // namespace Zantro::PictureCore
