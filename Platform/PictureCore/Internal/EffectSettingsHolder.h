#pragma once

#include <PictureCore/IEffectSettings.h>

#include <CoreIface/RefCounted.h>
#include <Paramstore/SettingsBase.h>

#include <memory>
#include <stdexcept>

namespace Zantro::PictureCore::Internal {

// Implements IEffectSettings for Base (IEffectSettings itself or a role class deriving from it)
// over its own copy of the parameters, so a panel that keeps changing its settings object never
// changes what was handed to the engine. Base's own fields are copied with the parameters.
template <class Base>
class EffectSettingsHolder final : public RefCounted<Base>
{
public:
    explicit EffectSettingsHolder(const Proc::SettingsBase& settings) : settings_(settings.Clone()) {}
    EffectSettingsHolder(const EffectSettingsHolder& other)
        : RefCounted<Base>(other), settings_(other.settings_->Clone()), helper_(other.helper_)
    {}
    EffectSettingsHolder& operator=(const EffectSettingsHolder&) = delete;

    boost::intrusive_ptr<IEffectSettings> Clone() const override
    {
        return boost::intrusive_ptr<IEffectSettings>(new EffectSettingsHolder(*this));
    }
    const std::string& GetClassId() const override { return settings_->GetClassId(); }
    const Proc::SettingsBase& GetSettings() const override { return *settings_; }
    Proc::SettingsBase& GetSettings() override { return *settings_; }
    void SetSettings(const Proc::SettingsBase& settings) override
    {
        if (settings.GetClassId() != settings_->GetClassId())
            throw std::invalid_argument("Settings of class " + settings.GetClassId() + " cannot replace " +
                                        settings_->GetClassId());
        settings_.reset(settings.Clone());
    }
    bool IsMergeable() const override { return settings_->IsMergeable(); }
    void Merge(const IEffectSettings& later) override { settings_->Merge(later.GetSettings()); }
    HelperSetting& GetHelperSetting() override { return helper_; }
    const HelperSetting& GetHelperSetting() const override { return helper_; }

private:
    std::unique_ptr<Proc::SettingsBase> settings_;
    HelperSetting helper_;
};

} // namespace Zantro::PictureCore::Internal
