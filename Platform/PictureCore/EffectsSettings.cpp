/*
 * Keeps a history entry's effects separate from those of its source: construction, copying and
 * SetEffectsConst clone what they are given, while moves hand the pointers over. EffectsConst goes
 * the other way and shares the effects with the caller.
 */
#include "EffectsSettings.h"

#include <Paramstore/SettingsBase.h>

#include <algorithm>

namespace Zantro::PictureCore {

namespace {

// Null entries are skipped and the order is kept, so {A, null, B} gives two clones.
EffectSettingsList DeepCopy(const EffectSettingsConstList& effects)
{
    EffectSettingsList copy;
    copy.reserve(effects.size());
    for (const auto& effect : effects) {
        if (effect)
            copy.push_back(effect->Clone());
    }
    return copy;
}

} // namespace

EffectsSettings::EffectsSettings() = default;

EffectsSettings::EffectsSettings(const boost::intrusive_ptr<const IEffectSettings>& effect)
{
    if (effect)
        effects_.push_back(effect->Clone());
}

// A defaulted copy would share the effects through their pointers. A new field must be added both
// here and in operator=.
EffectsSettings::EffectsSettings(const EffectsSettings& other)
    : EffectsSettingsPackage(other), effects_(DeepCopy(other.EffectsConst())), frameIndex_(other.frameIndex_),
      waitApply_(other.waitApply_), blendAmount_(other.blendAmount_), statistics_(other.statistics_)
{}

EffectsSettings& EffectsSettings::operator=(const EffectsSettings& other)
{
    // Self-assignment would swap the effects for clones, detaching pointers obtained earlier
    // through Effects().
    if (this != &other) {
        EffectsSettingsPackage::operator=(other);
        effects_ = DeepCopy(other.EffectsConst());
        frameIndex_ = other.frameIndex_;
        waitApply_ = other.waitApply_;
        blendAmount_ = other.blendAmount_;
        statistics_ = other.statistics_;
    }
    return *this;
}

EffectsSettings::EffectsSettings(EffectsSettings&&) noexcept = default;
EffectsSettings& EffectsSettings::operator=(EffectsSettings&&) noexcept = default;
EffectsSettings::~EffectsSettings() = default;

EffectSettingsConstList EffectsSettings::EffectsConst() const
{
    return IEffectSettings::ToConstList(effects_);
}

void EffectsSettings::SetEffectsConst(const EffectSettingsConstList& effects)
{
    effects_ = DeepCopy(effects);
}

// 300 is stored as 255 and -5 as 0.
void EffectsSettings::SetBlendAmount(int amount)
{
    blendAmount_ = std::clamp(amount, 0, BLEND_AMOUNT_MAX);
}

// An empty list counts as reset too.
bool EffectsSettings::IsReset() const
{
    for (const auto& effect : effects_) {
        if (effect && !effect->GetSettings().IsEmpty())
            return false;
    }
    return true;
}

} // namespace Zantro::PictureCore
