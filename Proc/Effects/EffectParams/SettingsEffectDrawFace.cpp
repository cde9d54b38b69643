/*
 * Gives the face drawing settings their class id, their copying and their comparison. A copy takes
 * over the faces, the model path, the thickness and the colours.
 */
#include "SettingsEffectDrawFace.h"

namespace Zantro::Proc {

const std::string SettingsEffectDrawFace::CLASS_ID = "EFFECT_DRAW_FACE";

const std::string& SettingsEffectDrawFace::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDrawFace::Clone() const
{
    return new SettingsEffectDrawFace(*this);
}

bool SettingsEffectDrawFace::operator==(const SettingsEffectDrawFace& other) const
{
    // Every field of the class is listed. A new field has to be added here too, or objects that
    // differ in it alone would count as equal.
    return faces_ == other.faces_ && faceModelPath_ == other.faceModelPath_ && thickness_ == other.thickness_ &&
           colorOutline_ == other.colorOutline_ && colorEyebrows_ == other.colorEyebrows_ &&
           colorNose_ == other.colorNose_ && colorEyes_ == other.colorEyes_ &&
           colorMouthOuter_ == other.colorMouthOuter_ && colorMouthInner_ == other.colorMouthInner_ &&
           colorRect_ == other.colorRect_;
}

} // namespace Zantro::Proc
