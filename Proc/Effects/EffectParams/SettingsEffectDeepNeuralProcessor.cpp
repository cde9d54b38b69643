/*
 * Supplies the class id, copying and comparison of the generic processor's settings.
 */
#include "SettingsEffectDeepNeuralProcessor.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectDeepNeuralProcessor::CLASS_ID = "EFFECT_DEEP_NEURAL_PROCESSOR";

const std::string& SettingsEffectDeepNeuralProcessor::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDeepNeuralProcessor::Clone() const
{
    // Creates exactly this class, so a derived class needs its own override to keep its type when
    // cloned.
    return new SettingsEffectDeepNeuralProcessor(*this);
}

bool SettingsEffectDeepNeuralProcessor::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
