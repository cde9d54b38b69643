#pragma once

#include <EffectParams/BaseSettingsNeural.h>

namespace Zantro::Proc {

// Settings of the horizon aligner: the model folder, and the angle and horizon flag the effect
// writes back. The results take no part in comparisons.
class EFFECTPARAMS_EXPORT SettingsEffectDeepAligner : public BaseSettingsNeural
{
public:
    static const std::string CLASS_ID;

    SettingsEffectDeepAligner() = default;
    explicit SettingsEffectDeepAligner(const std::string& modelPath) : BaseSettingsNeural(modelPath) {}
    explicit SettingsEffectDeepAligner(const BaseSettingsNeural& neural) : BaseSettingsNeural(neural) {}

    double GetAngle() const { return angle_; }
    void SetAngle(double angle) { angle_ = angle; }
    bool IsHorizonDetected() const { return horizonDetected_; }
    void SetHorizonDetected(bool detected) { horizonDetected_ = detected; }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // The model paths.
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    double angle_ = 0.0;
    bool horizonDetected_ = false;
};

} // namespace Zantro::Proc
