/*
 * Keeps the light's two angles and a colour flag as plain values, which the setters store
 * unchecked. Comparison works on these stored values, and Clone copies them.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of shading by a light from a direction.
class EFFECTPARAMS_EXPORT SettingsEffectShade : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    bool GetColored() const { return colored_; }
    void SetColored(bool colored) { colored_ = colored; }
    double GetAzimuth() const { return azimuth_; }
    void SetAzimuth(double azimuth) { azimuth_ = azimuth; }
    double GetElevation() const { return elevation_; }
    void SetElevation(double elevation) { elevation_ = elevation; }

    bool operator==(const SettingsEffectShade& other) const
    {
        // Angles are not reduced to one turn first, so two azimuths a full turn apart name the
        // same direction yet compare unequal. The flag must match exactly.
        return colored_ == other.colored_ && FuzzyEqual(azimuth_, other.azimuth_) &&
               FuzzyEqual(elevation_, other.elevation_);
    }
    bool operator!=(const SettingsEffectShade& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    bool colored_ = false;
    double azimuth_ = 0.0;
    double elevation_ = 0.0;
};

} // namespace Zantro::Proc
