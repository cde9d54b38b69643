/*
 * Holds two colours for an effect to read. The setters store them as given, and two objects are
 * equal when both colours match.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of two-colour toning: the dark and the light colour.
class EFFECTPARAMS_EXPORT SettingsEffectBiColorToning : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    const Color& GetColorFirst() const { return colorFirst_; }
    void SetColorFirst(const Color& color) { colorFirst_ = color; }
    const Color& GetColorSecond() const { return colorSecond_; }
    void SetColorSecond(const Color& color) { colorSecond_ = color; }

    bool operator==(const SettingsEffectBiColorToning& other) const
    {
        // Position counts: black then white does not equal white then black.
        return colorFirst_ == other.colorFirst_ && colorSecond_ == other.colorSecond_;
    }
    // Negates ==, so a field added there is covered here too.
    bool operator!=(const SettingsEffectBiColorToning& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;

private:
    // A fresh object starts with black first and white second.
    Color colorFirst_{0, 0, 0, 255};
    Color colorSecond_{255, 255, 255, 255};
};

} // namespace Zantro::Proc
