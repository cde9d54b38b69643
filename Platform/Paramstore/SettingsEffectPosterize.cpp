/*
 * Stores a level count and an output switch; the count is not limited here, and only IsEmpty
 * singles out values that leave no level.
 */
#include "SettingsEffectPosterize.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectPosterize::CLASS_ID = "EFFECT_POSTERIZE";

// With the default count of 0 the object is empty until a count is set.
SettingsEffectPosterize::SettingsEffectPosterize(int colorsNumber, bool indexOutput)
    : colorsNumber_(colorsNumber), indexOutput_(indexOutput)
{}

SettingsEffectPosterize::~SettingsEffectPosterize() = default;

const std::string& SettingsEffectPosterize::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectPosterize::Clone() const
{
    return new SettingsEffectPosterize(*this);
}

bool SettingsEffectPosterize::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectPosterize::IsEmpty() const
{
    // The output switch is ignored: 0 levels with index output is empty, while 1 level is not.
    return colorsNumber_ <= 0;
}

bool SettingsEffectPosterize::operator==(const SettingsEffectPosterize& other) const
{
    return colorsNumber_ == other.colorsNumber_ && indexOutput_ == other.indexOutput_;
}

} // namespace Zantro::Proc
