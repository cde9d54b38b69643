/*
 * Declares a processor variant that differs from its base in identity, not in data.
 */
#pragma once

#include <EffectParams/SettingsEffectDeepNeuralProcessor.h>

namespace Zantro::Proc {

// Settings of the deep denoiser: the model folder.
class EFFECTPARAMS_EXPORT SettingsEffectDeepDenoiser : public SettingsEffectDeepNeuralProcessor
{
public:
    static const std::string CLASS_ID;

    SettingsEffectDeepDenoiser() = default;
    // Channels stay at the base default of 3, and both size limits at 3072.
    explicit SettingsEffectDeepDenoiser(const std::string& modelPath) : SettingsEffectDeepNeuralProcessor(modelPath) {}
    // Takes over the processor's channels and limits as well as its model path.
    explicit SettingsEffectDeepDenoiser(const SettingsEffectDeepNeuralProcessor& processor)
        : SettingsEffectDeepNeuralProcessor(processor)
    {}

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // The model paths.
    bool IsEqualTo(const SettingsBase& other) const override;
};

} // namespace Zantro::Proc
