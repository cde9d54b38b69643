/*
 * Supplies the class id, copying and comparison of the predictor's settings.
 */
#include "SettingsEffectDeepNeuralPredictor.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectDeepNeuralPredictor::CLASS_ID = "EFFECT_DEEP_NEURAL_PREDICTOR";

const std::string& SettingsEffectDeepNeuralPredictor::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDeepNeuralPredictor::Clone() const
{
    // Duplicates the stored outputs and the layer indices in full, so cloning after a run costs as
    // much as the results are large.
    return new SettingsEffectDeepNeuralPredictor(*this);
}

bool SettingsEffectDeepNeuralPredictor::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
