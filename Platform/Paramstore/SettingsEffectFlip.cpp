/*
 * Implements the flip settings, including folding a later flip into an earlier one so that a
 * single object stands for both.
 */
#include "SettingsEffectFlip.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectFlip::CLASS_ID = "EFFECT_FLIP";

SettingsEffectFlip::SettingsEffectFlip(bool horizontal, bool vertical) : horizontal_(horizontal), vertical_(vertical) {}

SettingsEffectFlip::~SettingsEffectFlip() = default;

const std::string& SettingsEffectFlip::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectFlip::Clone() const
{
    return new SettingsEffectFlip(*this);
}

bool SettingsEffectFlip::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

void SettingsEffectFlip::Merge(const SettingsBase& later)
{
    const SettingsEffectFlip& typed = MergedAsSameClass(*this, later);
    // Unequal flags act as exclusive or, since mirroring twice restores the frame: horizontal
    // merged with horizontal and vertical leaves false and true, a vertical flip alone.
    horizontal_ = horizontal_ != typed.horizontal_;
    vertical_ = vertical_ != typed.vertical_;
}

bool SettingsEffectFlip::IsEmpty() const
{
    return !horizontal_ && !vertical_;
}

bool SettingsEffectFlip::operator==(const SettingsEffectFlip& other) const
{
    return horizontal_ == other.horizontal_ && vertical_ == other.vertical_;
}

} // namespace Zantro::Proc
