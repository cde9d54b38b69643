/*
 * Supplies the class id, copying, comparison and emptiness test for a burn colour and its alpha,
 * starting from a light orange at 50.
 */
#include "SettingsEffectColorMixBurn.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectColorMixBurn::CLASS_ID = "$$EffectColorMixBurn$$";

SettingsEffectColorMixBurn::SettingsEffectColorMixBurn() : color_(Color(255, 200, 120)), alpha_(50) {}

SettingsEffectColorMixBurn::~SettingsEffectColorMixBurn() = default;

const std::string& SettingsEffectColorMixBurn::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectColorMixBurn::Clone() const
{
    // The caller owns the new object and must delete it.
    return new SettingsEffectColorMixBurn(*this);
}

bool SettingsEffectColorMixBurn::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectColorMixBurn::IsEmpty() const
{
    return alpha_ <= 0;
}

bool SettingsEffectColorMixBurn::operator==(const SettingsEffectColorMixBurn& other) const
{
    // The colour counts even at alpha 0, so two empty settings with different colours are unequal.
    return color_ == other.color_ && alpha_ == other.alpha_;
}

} // namespace Zantro::Proc
