/*
 * Holds four band colours that start as a ready-made palette, so a default object already
 * describes a visible effect.
 */
#include "SettingsEffectPopArt.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectPopArt::CLASS_ID = "EffectPopArt";

// The defaults run from dark blue for the darkest band to pale yellow for the brightest.
SettingsEffectPopArt::SettingsEffectPopArt()
    : colorFirst_(Color(30, 20, 90)), colorSecond_(Color(230, 30, 110)), colorThird_(Color(250, 170, 30)),
      colorFourth_(Color(250, 250, 160))
{}

SettingsEffectPopArt::~SettingsEffectPopArt() = default;

const std::string& SettingsEffectPopArt::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectPopArt::Clone() const
{
    return new SettingsEffectPopArt(*this);
}

bool SettingsEffectPopArt::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectPopArt::IsEmpty() const
{
    // No choice of colours means "leave the frame alone", so there is nothing to test.
    return false;
}

bool SettingsEffectPopArt::operator==(const SettingsEffectPopArt& other) const
{
    // Colours are compared band by band: the same four in another order are unequal.
    return colorFirst_ == other.colorFirst_ && colorSecond_ == other.colorSecond_ && colorThird_ == other.colorThird_ &&
           colorFourth_ == other.colorFourth_;
}

} // namespace Zantro::Proc
