/*
 * Implements identity, copying and the emptiness test for the settings that yield the descriptor
 * of a given face.
 */
#include "SettingsEffectFaceRecognitionTrainer.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectFaceRecognitionTrainer::CLASS_ID = "EFFECT_FACE_RECOGNITION_TRAINER";

const std::string& SettingsEffectFaceRecognitionTrainer::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectFaceRecognitionTrainer::Clone() const
{
    return new SettingsEffectFaceRecognitionTrainer(*this);
}

bool SettingsEffectFaceRecognitionTrainer::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectFaceRecognitionTrainer::IsEmpty() const
{
    // Looks at the two inputs only. A result of false means that there is something to work on,
    // not that a descriptor has been computed.
    return recognitionModelPath_.empty() || face_.IsEmpty();
}

} // namespace Zantro::Proc
