#include "SettingsEffectVignette.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectVignette::CLASS_ID = "EFFECT_VIGNETTE";

SettingsEffectVignette::SettingsEffectVignette()
{
    alpha_.SetForeground(0);
    alpha_.SetBackground(255);
}

const std::string& SettingsEffectVignette::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectVignette::Clone() const
{
    return new SettingsEffectVignette(*this);
}

bool SettingsEffectVignette::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectVignette::IsEmpty() const
{
    // A uniform mask of any other value still lays the colour over the whole picture.
    return alpha_.IsForegroundOnly() && alpha_.GetForeground() == 0;
}

} // namespace Zantro::Proc
