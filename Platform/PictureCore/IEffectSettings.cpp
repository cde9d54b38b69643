#include "IEffectSettings.h"

#include <CoreIface/RefCounted.h>
#include <Paramstore/SettingsBase.h>

#include <memory>
#include <stdexcept>

namespace Zantro::PictureCore {

namespace {

// Owns its own copy of the parameters, so a panel that keeps changing its settings object
// never changes what was handed to the engine.
class EffectSettingsHolder final : public RefCounted<IEffectSettings>
{
public:
    explicit EffectSettingsHolder(const Proc::SettingsBase& settings) : settings_(settings.Clone()) {}

    boost::intrusive_ptr<IEffectSettings> Clone() const override
    {
        return boost::intrusive_ptr<IEffectSettings>(new EffectSettingsHolder(*settings_));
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

private:
    std::unique_ptr<Proc::SettingsBase> settings_;
};

} // namespace

const std::string IEffectSettings::EFFECTS = "EFFECTS";
const std::string IEffectSettings::EFFECT = "EFFECT";

IEffectSettings::~IEffectSettings() = default;

boost::intrusive_ptr<IEffectSettings> IEffectSettings::Find(const EffectSettingsList& list, const std::string& classId)
{
    for (const auto& settings : list) {
        if (settings && settings->GetClassId() == classId)
            return settings;
    }
    return {};
}

boost::intrusive_ptr<const IEffectSettings> IEffectSettings::Find(const EffectSettingsConstList& list,
                                                                  const std::string& classId)
{
    for (const auto& settings : list) {
        if (settings && settings->GetClassId() == classId)
            return settings;
    }
    return {};
}

EffectSettingsConstList IEffectSettings::ToConstList(const EffectSettingsList& list)
{
    return EffectSettingsConstList(list.begin(), list.end());
}

boost::intrusive_ptr<IEffectSettings> IEffectSettings::CreateEffectSettings(const Proc::SettingsBase& settings)
{
    return boost::intrusive_ptr<IEffectSettings>(new EffectSettingsHolder(settings));
}

} // namespace Zantro::PictureCore
