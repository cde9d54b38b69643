/*
 * Stores the amounts of a colour correction and tells whether they change anything. IsEmpty covers
 * brightness, contrast, hue and the overall gamma itself and leaves saturation and the channel
 * gammas to HasColourAmounts.
 */
#include "SettingsEffectColorBalance.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectColorBalance::CLASS_ID = "$$COLOR_BALANCE$$";

SettingsEffectColorBalance::SettingsEffectColorBalance(int brightness, int contrast, int hue, int gamma)
    : brightness_(brightness), contrast_(contrast), hue_(hue), gamma_(gamma)
{}

SettingsEffectColorBalance::~SettingsEffectColorBalance() = default;

const std::string& SettingsEffectColorBalance::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectColorBalance::Clone() const
{
    return new SettingsEffectColorBalance(*this);
}

bool SettingsEffectColorBalance::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectColorBalance::IsEmpty() const
{
    // Hue is an angle in degrees here, so whole turns such as 360 or -720 count as no change,
    // while 90 does not.
    return brightness_ == 0 && contrast_ == 0 && hue_ % 360 == 0 && gamma_ == 0 && !HasColourAmounts();
}

bool SettingsEffectColorBalance::operator==(const SettingsEffectColorBalance& other) const
{
    // Compares the stored numbers, not their effect: hue 0 and hue 360 are unequal although
    // neither changes anything.
    return brightness_ == other.brightness_ && contrast_ == other.contrast_ && hue_ == other.hue_ &&
           gamma_ == other.gamma_ && saturation_ == other.saturation_ && gammaRed_ == other.gammaRed_ &&
           gammaGreen_ == other.gammaGreen_ && gammaBlue_ == other.gammaBlue_ && gammaWeight_ == other.gammaWeight_;
}

bool SettingsEffectColorBalance::HasColourAmounts() const
{
    // Channel gammas count only while the weight is below 100: gammaRed_ 10 gives true at weight
    // 99 and false at 100. Saturation counts at any weight.
    return saturation_ != 0 || ((gammaRed_ != 0 || gammaGreen_ != 0 || gammaBlue_ != 0) && gammaWeight_ < 100);
}

} // namespace Zantro::Proc
