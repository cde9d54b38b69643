#pragma once

#include <EffectParams/BaseSettingsNeural.h>

namespace Zantro::Proc {

// Settings of the deep motion deblurer: the model folder.
class EFFECTPARAMS_EXPORT SettingsEffectDeepMotionDeblurer : public BaseSettingsNeural
{
public:
    static const std::string CLASS_ID;

    SettingsEffectDeepMotionDeblurer() = default;
    explicit SettingsEffectDeepMotionDeblurer(const std::string& modelPath) : BaseSettingsNeural(modelPath) {}
    explicit SettingsEffectDeepMotionDeblurer(const BaseSettingsNeural& neural) : BaseSettingsNeural(neural) {}

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // The model paths.
    bool IsEqualTo(const SettingsBase& other) const override;
};

} // namespace Zantro::Proc
