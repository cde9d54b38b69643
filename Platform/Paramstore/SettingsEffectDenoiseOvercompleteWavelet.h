#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Denoising by shrinking the coefficients of an undecimated wavelet transform.
class PARAMSTORE_EXPORT SettingsEffectDenoiseOvercompleteWavelet : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectDenoiseOvercompleteWavelet();
    SettingsEffectDenoiseOvercompleteWavelet(const SettingsEffectDenoiseOvercompleteWavelet&) = default;
    SettingsEffectDenoiseOvercompleteWavelet& operator=(const SettingsEffectDenoiseOvercompleteWavelet&) = default;
    ~SettingsEffectDenoiseOvercompleteWavelet() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No level, or both strengths within the tolerance of 0.
    bool IsEmpty() const override;

    // Levels of the transform; fewer are taken when the frame is small.
    int GetDepth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    // 0 to 100.
    double GetLumaStrength() const { return lumaStrength_; }
    void SetLumaStrength(double lumaStrength) { lumaStrength_ = lumaStrength; }
    // 0 to 120.
    double GetChromaStrength() const { return chromaStrength_; }
    void SetChromaStrength(double chromaStrength) { chromaStrength_ = chromaStrength; }

    bool operator==(const SettingsEffectDenoiseOvercompleteWavelet& other) const;
    bool operator!=(const SettingsEffectDenoiseOvercompleteWavelet& other) const { return !(*this == other); }

private:
    int depth_;
    double lumaStrength_;
    double chromaStrength_;
};

} // namespace Zantro::Proc
