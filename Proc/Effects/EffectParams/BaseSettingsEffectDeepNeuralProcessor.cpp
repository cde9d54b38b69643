/*
 * Supplies the class id, copying and comparison for the tile overlap and crop settings.
 */
#include "BaseSettingsEffectDeepNeuralProcessor.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string BaseSettingsEffectDeepNeuralProcessor::CLASS_ID = "EFFECT_NEURAL_PROCESSOR";

const std::string& BaseSettingsEffectDeepNeuralProcessor::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* BaseSettingsEffectDeepNeuralProcessor::Clone() const
{
    // The copy includes the virtual base, so the model path goes along; the caller must take over
    // the new object.
    return new BaseSettingsEffectDeepNeuralProcessor(*this);
}

bool BaseSettingsEffectDeepNeuralProcessor::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
