/*
 * Declares neural settings that add no data to BaseSettingsNeural, just an identity, a copy and a
 * comparison of their own.
 */
#pragma once

#include <EffectParams/BaseSettingsNeural.h>

namespace Zantro::Proc {

// Settings of the deep colorizer: the model folder.
class EFFECTPARAMS_EXPORT SettingsEffectDeepColorizer : public BaseSettingsNeural
{
public:
    static const std::string CLASS_ID;

    SettingsEffectDeepColorizer() = default;
    explicit SettingsEffectDeepColorizer(const std::string& modelPath) : BaseSettingsNeural(modelPath) {}
    // Being explicit, it turns general neural settings into colorizer settings only where the code
    // asks for it.
    explicit SettingsEffectDeepColorizer(const BaseSettingsNeural& neural) : BaseSettingsNeural(neural) {}

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // The model paths.
    bool IsEqualTo(const SettingsBase& other) const override;
};

} // namespace Zantro::Proc
