#include "SettingsEffectTiltShift.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectTiltShift::CLASS_ID = "EFFECT_TILT_SHIFT";

SettingsEffectTiltShift::SettingsEffectTiltShift()
{
    alpha_.SetForeground(0);
    alpha_.SetBackground(255);
}

const std::string& SettingsEffectTiltShift::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectTiltShift::Clone() const
{
    return new SettingsEffectTiltShift(*this);
}

bool SettingsEffectTiltShift::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectTiltShift::IsEmpty() const
{
    if (blur_ == 0 && sharpen_ == 0) {
        return true;
    }
    // A uniform mask of any other value still shows the blurred copy over the whole picture.
    return alpha_.IsForegroundOnly() && alpha_.GetForeground() == 0;
}

} // namespace Zantro::Proc
