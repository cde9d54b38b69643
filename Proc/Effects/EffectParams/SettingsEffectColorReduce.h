/*
 * Holds the channel to reduce and a threshold. Both setters store what they get without checking,
 * and equality needs the same channel and a matching threshold. The class does not override
 * IsEmpty.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc {

// Settings of colour reduction: which channel is neutralised, and how far.
class EFFECTPARAMS_EXPORT SettingsEffectColorReduce : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // The effect rejects other values when it runs.
    enum ReducedColor : std::int32_t
    {
        // The underlying type is fixed, so the enum can carry any 32-bit value, for instance one
        // cast from a stored number.
        Red = 0,
        Green = 1,
        Blue = 2,
    };

    double GetThreshold() const { return threshold_; }
    void SetThreshold(double threshold) { threshold_ = threshold; }
    ReducedColor GetReducedColor() const { return reducedColor_; }
    void SetReducedColor(ReducedColor color) { reducedColor_ = color; }

    bool operator==(const SettingsEffectColorReduce& other) const
    {
        return reducedColor_ == other.reducedColor_ && FuzzyEqual(threshold_, other.threshold_);
    }
    bool operator!=(const SettingsEffectColorReduce& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    // A fresh object reduces red at this threshold.
    double threshold_ = 1.2;
    ReducedColor reducedColor_ = Red;
};

} // namespace Zantro::Proc
