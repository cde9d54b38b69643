#pragma once

#include <EffectParams/BaseSettingsEffectDeepNeuralProcessor.h>

namespace Zantro::Proc {

// Settings of the tiled deep restorer: the model folder, tile overlaps and crop. Overlaps and
// crop take no part in comparisons.
class EFFECTPARAMS_EXPORT SettingsEffectDeepRestorerEx : public BaseSettingsEffectDeepNeuralProcessor
{
public:
    static const std::string CLASS_ID;

    SettingsEffectDeepRestorerEx() = default;
    SettingsEffectDeepRestorerEx(const std::string& modelPath, int overlapX, int overlapY, const CropInfo& cropInfo)
        : BaseSettingsNeural(modelPath), BaseSettingsEffectDeepNeuralProcessor(overlapX, overlapY, cropInfo)
    {}
    explicit SettingsEffectDeepRestorerEx(const BaseSettingsEffectDeepNeuralProcessor& processor)
        : BaseSettingsNeural(processor), BaseSettingsEffectDeepNeuralProcessor(processor)
    {}

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // The model paths.
    bool IsEqualTo(const SettingsBase& other) const override;
};

} // namespace Zantro::Proc
