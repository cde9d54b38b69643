#pragma once

#include <EffectParams/BaseSettingsNeural.h>

namespace Zantro::Proc {

// Settings of the deep restorer: the model folder.
class EFFECTPARAMS_EXPORT SettingsEffectDeepRestorer : public BaseSettingsNeural
{
public:
    static const std::string CLASS_ID;

    SettingsEffectDeepRestorer() = default;
    explicit SettingsEffectDeepRestorer(const std::string& modelPath) : BaseSettingsNeural(modelPath) {}
    explicit SettingsEffectDeepRestorer(const BaseSettingsNeural& neural) : BaseSettingsNeural(neural) {}

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // The model paths.
    bool IsEqualTo(const SettingsBase& other) const override;
};

} // namespace Zantro::Proc
