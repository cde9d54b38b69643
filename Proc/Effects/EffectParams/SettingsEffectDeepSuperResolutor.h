#pragma once

#include <EffectParams/BaseSettingsNeural.h>

namespace Zantro::Proc {

// Settings of the deep super-resolution effect: the model folder.
class EFFECTPARAMS_EXPORT SettingsEffectDeepSuperResolutor : public BaseSettingsNeural
{
public:
    static const std::string CLASS_ID;

    SettingsEffectDeepSuperResolutor() = default;
    explicit SettingsEffectDeepSuperResolutor(const std::string& modelPath) : BaseSettingsNeural(modelPath) {}
    explicit SettingsEffectDeepSuperResolutor(const BaseSettingsNeural& neural) : BaseSettingsNeural(neural) {}

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // The model paths.
    bool IsEqualTo(const SettingsBase& other) const override;
};

} // namespace Zantro::Proc
