/*
 * Holds an inner and an outer radius and a colour, with defaults that already describe a vignette;
 * nothing here checks that the inner radius is the smaller.
 */
#include "SettingsEffectVignetteFilter.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectVignetteFilter::CLASS_ID = "EffectVignetteFilter";

// Starts with radii 30 and 100 and black.
SettingsEffectVignetteFilter::SettingsEffectVignetteFilter()
    : rInternal_(30.0), rExternal_(100.0), color_(Color(0, 0, 0))
{}

SettingsEffectVignetteFilter::~SettingsEffectVignetteFilter() = default;

const std::string& SettingsEffectVignetteFilter::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectVignetteFilter::Clone() const
{
    return new SettingsEffectVignetteFilter(*this);
}

bool SettingsEffectVignetteFilter::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectVignetteFilter::IsEmpty() const
{
    // Never empty, whatever the radii or colour.
    return false;
}

bool SettingsEffectVignetteFilter::operator==(const SettingsEffectVignetteFilter& other) const
{
    // Radii are compared exactly, so a tiny rounding difference makes two settings unequal.
    return rInternal_ == other.rInternal_ && rExternal_ == other.rExternal_ && color_ == other.color_;
}

} // namespace Zantro::Proc
