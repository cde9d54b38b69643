/*
 * Implements identity, copying and comparison through the base class for the face detection
 * settings.
 */
#include "SettingsEffectFaceDetection.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectFaceDetection::CLASS_ID = "EFFECT_FACE_DETECTION";

const std::string& SettingsEffectFaceDetection::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectFaceDetection::Clone() const
{
    // The copy includes the faces found so far. Clearing them in the copy leaves it equal to its
    // source, since only the model path is compared.
    return new SettingsEffectFaceDetection(*this);
}

bool SettingsEffectFaceDetection::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
