#pragma once

#include <EffectParams/BaseSettingsNeural.h>

namespace Zantro::Proc {

// How a model is fed: patch size, number of channels, channel order. Exists only inside a
// derived settings class, which supplies the class id, Clone and IsEqualTo.
class EFFECTPARAMS_EXPORT BaseSettingsNeuralModel : public virtual BaseSettingsNeural
{
public:
    BaseSettingsNeuralModel(const BaseSettingsNeuralModel&) = default;
    BaseSettingsNeuralModel& operator=(const BaseSettingsNeuralModel&) = default;

    int GetPatchWidth() const { return patchWidth_; }
    void SetPatchWidth(int width) { patchWidth_ = width; }
    int GetPatchHeight() const { return patchHeight_; }
    void SetPatchHeight(int height) { patchHeight_ = height; }
    int GetNumChannels() const { return numChannels_; }
    void SetNumChannels(int channels) { numChannels_ = channels; }
    bool GetSwapRB() const { return swapRB_; }
    void SetSwapRB(bool swap) { swapRB_ = swap; }

    // Patch size and channel count non-zero, and a model path.
    bool IsValid() const;

    bool operator==(const BaseSettingsNeuralModel& other) const;
    bool operator!=(const BaseSettingsNeuralModel& other) const { return !(*this == other); }

protected:
    BaseSettingsNeuralModel() = default;
    BaseSettingsNeuralModel(int patchWidth, int patchHeight, int numChannels)
        : patchWidth_(patchWidth), patchHeight_(patchHeight), numChannels_(numChannels)
    {}

private:
    int patchWidth_ = 0;
    int patchHeight_ = 0;
    int numChannels_ = 0;
    bool swapRB_ = true;
};

} // namespace Zantro::Proc
