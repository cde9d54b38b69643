/*
 * Supplies the class id, copying and comparison of the tiled neural run's settings.
 */
#include "SettingsEffectDeepNeuralFragmentor.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectDeepNeuralFragmentor::CLASS_ID = "EFFECT_DEEP_NEURAL_FRAGMENTOR";

const std::string& SettingsEffectDeepNeuralFragmentor::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDeepNeuralFragmentor::Clone() const
{
    // Overlaps and crop are copied although IsEqualTo ignores them, so settings that compare equal
    // may still cut differently.
    return new SettingsEffectDeepNeuralFragmentor(*this);
}

bool SettingsEffectDeepNeuralFragmentor::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
