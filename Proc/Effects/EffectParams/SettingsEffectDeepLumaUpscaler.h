/*
 * Declares a processor variant that stores nothing new and replaces the identity, copy and
 * comparison.
 */
#pragma once

#include <EffectParams/SettingsEffectDeepNeuralProcessor.h>

namespace Zantro::Proc {

// Settings of the deep luminance upscaler: the model folder.
class EFFECTPARAMS_EXPORT SettingsEffectDeepLumaUpscaler : public SettingsEffectDeepNeuralProcessor
{
public:
    static const std::string CLASS_ID;

    SettingsEffectDeepLumaUpscaler() = default;
    // Sets the model path alone; a channel count other than the default 3 needs SetChannels
    // afterwards.
    explicit SettingsEffectDeepLumaUpscaler(const std::string& modelPath) : SettingsEffectDeepNeuralProcessor(modelPath)
    {}
    explicit SettingsEffectDeepLumaUpscaler(const SettingsEffectDeepNeuralProcessor& processor)
        : SettingsEffectDeepNeuralProcessor(processor)
    {}

    // Hides the processor's id, so code that looks settings up by id can tell the two apart.
    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // The model paths.
    bool IsEqualTo(const SettingsBase& other) const override;
};

} // namespace Zantro::Proc
