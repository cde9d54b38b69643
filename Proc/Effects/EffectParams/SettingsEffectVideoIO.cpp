/*
 * Identifies, copies and compares the settings of a file operation.
 */
#include "SettingsEffectVideoIO.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectVideoIO::CLASS_ID = "EFFECT_VIDEO_IO";

const std::string& SettingsEffectVideoIO::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectVideoIO::Clone() const
{
    return new SettingsEffectVideoIO(*this);
}

bool SettingsEffectVideoIO::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectVideoIO::IsEmpty() const
{
    // Only the operation decides: a file name set beside NoOperation still leaves the settings
    // empty.
    return operation_ == NoOperation;
}

} // namespace Zantro::Proc
