/*
 * Carries the margins, fill mode and fill colour of a padding step; both constructors end in the
 * one that takes margins, so the colour starts the same way in each.
 */
#include "SettingsEffectPad.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectPad::CLASS_ID = "EFFECT_PAD";

SettingsEffectPad::SettingsEffectPad(Mode mode) : SettingsEffectPad(CropInfo(), mode) {}

SettingsEffectPad::SettingsEffectPad(const CropInfo& margins, Mode mode)
    : margins_(margins), mode_(mode), color_(Color::Black())
{}

SettingsEffectPad::~SettingsEffectPad() = default;

const std::string& SettingsEffectPad::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectPad::Clone() const
{
    return new SettingsEffectPad(*this);
}

bool SettingsEffectPad::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectPad::IsEmpty() const
{
    // Mode and colour play no part here.
    return margins_ == CropInfo();
}

bool SettingsEffectPad::operator==(const SettingsEffectPad& other) const
{
    // The colour counts in every mode, so two mirror pads that differ only in colour are unequal.
    return margins_ == other.margins_ && mode_ == other.mode_ && color_ == other.color_;
}

} // namespace Zantro::Proc
