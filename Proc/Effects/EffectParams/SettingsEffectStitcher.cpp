/*
 * Implements identification, copying, comparison and the emptiness test for tile-joining settings.
 */
#include "SettingsEffectStitcher.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectStitcher::CLASS_ID = "EFFECT_STITCHER";

const std::string& SettingsEffectStitcher::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectStitcher::Clone() const
{
    return new SettingsEffectStitcher(*this);
}

bool SettingsEffectStitcher::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectStitcher::IsEmpty() const
{
    // One zero side is enough, since such a frame has no pixels: 1920 by 0 is empty.
    return frameWidth_ == 0 || frameHeight_ == 0;
}

bool SettingsEffectStitcher::operator==(const SettingsEffectStitcher& other) const
{
    // The sizes and overlaps are integers and must match exactly; the crop counts as well, even
    // when the frames agree.
    return frameWidth_ == other.frameWidth_ && frameHeight_ == other.frameHeight_ && overlapX_ == other.overlapX_ &&
           overlapY_ == other.overlapY_ && cropInfo_ == other.cropInfo_;
}

} // namespace Zantro::Proc
