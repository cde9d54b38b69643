/*
 * Holds the amount and blur radius of a sharpening step, with defaults that already sharpen.
 */
#include "SettingsEffectSharpen.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectSharpen::CLASS_ID = "$$Effect_Sharpen$$";

SettingsEffectSharpen::SettingsEffectSharpen() : amount_(1.0), radius_(1.5) {}

SettingsEffectSharpen::~SettingsEffectSharpen() = default;

const std::string& SettingsEffectSharpen::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectSharpen::Clone() const
{
    return new SettingsEffectSharpen(*this);
}

bool SettingsEffectSharpen::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectSharpen::IsEmpty() const
{
    // The radius is ignored, since without an amount no detail is added.
    return amount_ <= 0.0;
}

bool SettingsEffectSharpen::operator==(const SettingsEffectSharpen& other) const
{
    // The doubles are compared exactly, without a tolerance: 0.1 + 0.2 is unequal to 0.3.
    return amount_ == other.amount_ && radius_ == other.radius_;
}

} // namespace Zantro::Proc
