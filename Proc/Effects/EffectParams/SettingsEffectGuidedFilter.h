#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of the edge-preserving guided filter.
class EFFECTPARAMS_EXPORT SettingsEffectGuidedFilter : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    explicit SettingsEffectGuidedFilter(int radius = 10, int depth = -1, double epsilon = 0.00001)
        : radius_(radius), depth_(depth), epsilon_(epsilon)
    {}

    // Window radius in pixels.
    int GetRadius() const { return radius_; }
    void SetRadius(int radius) { radius_ = radius; }
    // Depth code of the result.
    int GetDepth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    // Regularisation constant.
    double GetEpsilon() const { return epsilon_; }
    void SetEpsilon(double epsilon) { epsilon_ = epsilon; }

    bool operator==(const SettingsEffectGuidedFilter& other) const
    {
        return radius_ == other.radius_ && depth_ == other.depth_ && FuzzyEqual(epsilon_, other.epsilon_);
    }
    bool operator!=(const SettingsEffectGuidedFilter& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // Radius 0, epsilon within the tolerance of 0, or depth 0. The default epsilon lies on the
    // edge of the tolerance, so default settings are empty.
    bool IsEmpty() const override;

private:
    int radius_;
    int depth_;
    double epsilon_;
};

} // namespace Zantro::Proc
