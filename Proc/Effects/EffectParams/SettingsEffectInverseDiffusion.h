#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc {

// Settings of sharpening by inverse diffusion.
class EFFECTPARAMS_EXPORT SettingsEffectInverseDiffusion : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // The values are the diffusion effect's; with 0 only the amplitude matters.
    enum Algorithm : std::int32_t
    {
    };

    explicit SettingsEffectInverseDiffusion(double amplitude = 0.0) : amplitude_(amplitude) {}

    Algorithm GetAlgorithm() const { return algorithm_; }
    void SetAlgorithm(Algorithm algorithm) { algorithm_ = algorithm; }
    double GetAmplitude() const { return amplitude_; }
    void SetAmplitude(double amplitude) { amplitude_ = amplitude; }
    double GetEdge() const { return edge_; }
    void SetEdge(double edge) { edge_ = edge; }
    double GetAlpha() const { return alpha_; }
    void SetAlpha(double alpha) { alpha_ = alpha; }
    double GetSigma() const { return sigma_; }
    void SetSigma(double sigma) { sigma_ = sigma; }

    // Edge, alpha and sigma count only when the algorithm is not 0.
    bool operator==(const SettingsEffectInverseDiffusion& other) const;
    bool operator!=(const SettingsEffectInverseDiffusion& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // An amplitude within the tolerance of 0.
    bool IsEmpty() const override;

private:
    Algorithm algorithm_ = Algorithm(0);
    double amplitude_;
    double edge_ = 1.0;
    double alpha_ = 0.0;
    double sigma_ = 0.0;
};

} // namespace Zantro::Proc
