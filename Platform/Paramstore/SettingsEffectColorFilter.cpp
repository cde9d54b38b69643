/*
 * Gives the glass colour and density their class id, copying, comparison and emptiness test,
 * starting from an orange at density 50.
 */
#include "SettingsEffectColorFilter.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectColorFilter::CLASS_ID = "$$EffectColorFilter$$";

SettingsEffectColorFilter::SettingsEffectColorFilter() : color_(Color(255, 160, 60)), density_(50) {}

SettingsEffectColorFilter::~SettingsEffectColorFilter() = default;

const std::string& SettingsEffectColorFilter::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectColorFilter::Clone() const
{
    return new SettingsEffectColorFilter(*this);
}

bool SettingsEffectColorFilter::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectColorFilter::IsEmpty() const
{
    // The colour plays no part here: a white glass at density 50 is not empty, while any colour at
    // density 0 or below is.
    return density_ <= 0;
}

bool SettingsEffectColorFilter::operator==(const SettingsEffectColorFilter& other) const
{
    return color_ == other.color_ && density_ == other.density_;
}

} // namespace Zantro::Proc
