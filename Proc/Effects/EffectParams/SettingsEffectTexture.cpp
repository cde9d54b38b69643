/*
 * Holds a texture's values and compares them. Clone returns a new object that the caller must
 * delete.
 */
#include "SettingsEffectTexture.h"

#include "Internal/Tolerance.h"
#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectTexture::CLASS_ID = "EFFECT_TEXTURE";

const std::string& SettingsEffectTexture::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectTexture::Clone() const
{
    return new SettingsEffectTexture(*this);
}

bool SettingsEffectTexture::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectTexture::IsEmpty() const
{
    // Either condition is enough, so a default object is empty twice over: no name and alpha 0.
    return texture_.IsEmpty() || Internal::IsNearZero(alpha_);
}

bool SettingsEffectTexture::operator==(const SettingsEffectTexture& other) const
{
    // Alpha and position go through FuzzyEqual, the other fields through their own ==.
    return FuzzyEqual(alpha_, other.alpha_) && FuzzyEqual(posX_, other.posX_) && FuzzyEqual(posY_, other.posY_) &&
           resizeMode_ == other.resizeMode_ && texture_ == other.texture_ && flip_ == other.flip_ &&
           transpose_ == other.transpose_;
}

} // namespace Zantro::Proc
