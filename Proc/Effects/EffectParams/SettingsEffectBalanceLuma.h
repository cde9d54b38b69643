/*
 * Keeps three integer corrections and an automatic contrast flag behind the SettingsBase
 * interface. The setters store what they are given without limiting it. Equality is exact, as no
 * member is floating-point.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of shadows, highlights and exposure correction.
class EFFECTPARAMS_EXPORT SettingsEffectBalanceLuma : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // With no arguments this yields empty settings. The three integers are told apart by position
    // only: (0, 20) sets highlights to 20 and leaves shadows at 0.
    explicit SettingsEffectBalanceLuma(int shadows = 0, int highlights = 0, int exposure = 0, bool autoContrast = false)
        : shadows_(shadows), highlights_(highlights), exposure_(exposure), autoContrast_(autoContrast)
    {}

    int GetShadows() const { return shadows_; }
    void SetShadows(int shadows) { shadows_ = shadows; }
    int GetHighlights() const { return highlights_; }
    void SetHighlights(int highlights) { highlights_ = highlights; }
    int GetExposure() const { return exposure_; }
    void SetExposure(int exposure) { exposure_ = exposure; }
    bool GetAutoContrast() const { return autoContrast_; }
    void SetAutoContrast(bool autoContrast) { autoContrast_ = autoContrast; }

    bool operator==(const SettingsEffectBalanceLuma& other) const;
    bool operator!=(const SettingsEffectBalanceLuma& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No correction and no automatic contrast.
    bool IsEmpty() const override;

private:
    // These members get their values only from the constructor; a new one needs an entry there and
    // in operator==.
    int shadows_;
    int highlights_;
    int exposure_;
    bool autoContrast_;
};

} // namespace Zantro::Proc
