/*
 * Implements identity, copying, comparison and the emptiness test for the face recognition
 * settings.
 */
#include "SettingsEffectFaceRecognition.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectFaceRecognition::CLASS_ID = "EFFECT_FACE_RECOGNITION";

const std::string& SettingsEffectFaceRecognition::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectFaceRecognition::Clone() const
{
    return new SettingsEffectFaceRecognition(*this);
}

bool SettingsEffectFaceRecognition::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectFaceRecognition::IsEmpty() const
{
    const Face::Point origin(0, 0);
    // Both corners must be at the origin for the rectangle to count as unset. One from (0,0) to
    // (10,10) is usable, and so is one from (5,5) to (5,5), although it has no area.
    return modelPath_.empty() || (faceRect_.first == origin && faceRect_.second == origin);
}

bool SettingsEffectFaceRecognition::operator==(const SettingsEffectFaceRecognition& other) const
{
    return modelPath_ == other.modelPath_ && faceRect_ == other.faceRect_;
}

} // namespace Zantro::Proc
