/*
 * Declares a processor variant with its own class id and no fields of its own.
 */
#pragma once

#include <EffectParams/SettingsEffectDeepNeuralProcessor.h>

namespace Zantro::Proc {

// Settings of the deep enhancer: the model folder.
class EFFECTPARAMS_EXPORT SettingsEffectDeepEnhancer : public SettingsEffectDeepNeuralProcessor
{
public:
    static const std::string CLASS_ID;

    SettingsEffectDeepEnhancer() = default;
    explicit SettingsEffectDeepEnhancer(const std::string& modelPath) : SettingsEffectDeepNeuralProcessor(modelPath) {}
    // Accepts any processor settings, including those of a derived effect; the new object still
    // reports the enhancer's id.
    explicit SettingsEffectDeepEnhancer(const SettingsEffectDeepNeuralProcessor& processor)
        : SettingsEffectDeepNeuralProcessor(processor)
    {}

    const std::string& GetClassId() const override;
    // Without this override, the inherited Clone would return a plain
    // SettingsEffectDeepNeuralProcessor.
    SettingsBase* Clone() const override;
    // The model paths.
    bool IsEqualTo(const SettingsBase& other) const override;
};

} // namespace Zantro::Proc
