#pragma once

#include <EffectParams/BaseSettingsEffectDeepNeuralProcessor.h>
#include <EffectParams/BaseSettingsNeuralModel.h>

namespace Zantro::Proc {

// Settings of the tiled neural run: the model and how it is fed, and how the picture is cut
// into overlapping tiles. Both bases share one model path.
class EFFECTPARAMS_EXPORT SettingsEffectDeepNeuralFragmentor : public BaseSettingsNeuralModel,
                                                               public BaseSettingsEffectDeepNeuralProcessor
{
public:
    static const std::string CLASS_ID;

    SettingsEffectDeepNeuralFragmentor() = default;
    SettingsEffectDeepNeuralFragmentor(int patchWidth, int patchHeight, int numChannels, const std::string& modelPath,
                                       int overlapX, int overlapY, const CropInfo& cropInfo)
        : BaseSettingsNeural(modelPath), BaseSettingsNeuralModel(patchWidth, patchHeight, numChannels),
          BaseSettingsEffectDeepNeuralProcessor(overlapX, overlapY, cropInfo)
    {}

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // The model part (patch size, channels, model path, channel order); overlaps and crop take
    // no part.
    bool IsEqualTo(const SettingsBase& other) const override;
};

} // namespace Zantro::Proc
