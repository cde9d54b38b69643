#include "EffectsSettings.h"

#include <Paramstore/SettingsBase.h>

namespace Zantro::PictureCore {

namespace {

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

EffectsSettings::EffectsSettings(const EffectsSettings& other)
    : EffectsSettingsPackage(other), effects_(DeepCopy(other.EffectsConst())), frameIndex_(other.frameIndex_),
      waitApply_(other.waitApply_)
{}

EffectsSettings& EffectsSettings::operator=(const EffectsSettings& other)
{
    if (this != &other) {
        EffectsSettingsPackage::operator=(other);
        effects_ = DeepCopy(other.EffectsConst());
        frameIndex_ = other.frameIndex_;
        waitApply_ = other.waitApply_;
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

bool EffectsSettings::IsReset() const
{
    for (const auto& effect : effects_) {
        if (effect && !effect->GetSettings().IsEmpty())
            return false;
    }
    return true;
}

} // namespace Zantro::PictureCore
