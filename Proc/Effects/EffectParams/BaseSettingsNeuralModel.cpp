/*
 * Decides whether model-feeding settings are complete and whether two are equal, joining this
 * class's own fields with the model path of the virtual base.
 */
#include "BaseSettingsNeuralModel.h"

namespace Zantro::Proc {

bool BaseSettingsNeuralModel::IsValid() const
{
    return patchWidth_ != 0 && patchHeight_ != 0 && numChannels_ != 0 && BaseSettingsNeural::IsValid();
}

bool BaseSettingsNeuralModel::operator==(const BaseSettingsNeuralModel& other) const
{
    return patchWidth_ == other.patchWidth_ && patchHeight_ == other.patchHeight_ &&
           numChannels_ == other.numChannels_ && GetModelPath() == other.GetModelPath() && swapRB_ == other.swapRB_;
}

} // namespace Zantro::Proc
