#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Denoising by thresholding the cosine transforms of overlapping blocks.
class PARAMSTORE_EXPORT SettingsEffectDenoiseDct : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectDenoiseDct();
    SettingsEffectDenoiseDct(const SettingsEffectDenoiseDct&) = default;
    SettingsEffectDenoiseDct& operator=(const SettingsEffectDenoiseDct&) = default;
    ~SettingsEffectDenoiseDct() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // A deviation at or below the tolerance.
    bool IsEmpty() const override;

    // Expected noise deviation, in sample units.
    double GetSigma() const { return sigma_; }
    void SetSigma(double sigma) { sigma_ = sigma; }

    bool operator==(const SettingsEffectDenoiseDct& other) const;
    bool operator!=(const SettingsEffectDenoiseDct& other) const { return !(*this == other); }

private:
    double sigma_;
};

} // namespace Zantro::Proc
