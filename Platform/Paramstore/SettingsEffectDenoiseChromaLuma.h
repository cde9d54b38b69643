/*
 * Holds two independent denoising strengths and the base class overrides that copy, compare and
 * identify them. The ranges given at the getters are a convention for callers, since nothing here
 * clamps or rejects a value.
 */
#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Non-local means denoising with separate strengths for lightness and colour.
class PARAMSTORE_EXPORT SettingsEffectDenoiseChromaLuma : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectDenoiseChromaLuma();
    SettingsEffectDenoiseChromaLuma(const SettingsEffectDenoiseChromaLuma&) = default;
    SettingsEffectDenoiseChromaLuma& operator=(const SettingsEffectDenoiseChromaLuma&) = default;
    ~SettingsEffectDenoiseChromaLuma() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // Both strengths within the tolerance of 0.
    bool IsEmpty() const override;

    // 0 to 100.
    double GetLumaStrength() const { return lumaStrength_; }
    // Stored as given; 150 would be kept as 150.
    void SetLumaStrength(double lumaStrength) { lumaStrength_ = lumaStrength; }
    // 0 to 120.
    double GetChromaStrength() const { return chromaStrength_; }
    void SetChromaStrength(double chromaStrength) { chromaStrength_ = chromaStrength; }

    bool operator==(const SettingsEffectDenoiseChromaLuma& other) const;
    // Defined through operator==, so strengths that differ by less than the tolerance are not
    // reported as a change.
    bool operator!=(const SettingsEffectDenoiseChromaLuma& other) const { return !(*this == other); }

private:
    double lumaStrength_;
    double chromaStrength_;
};

} // namespace Zantro::Proc
