#include "SettingsCore.h"

namespace Zantro::PictureCore {

SettingsCore::SettingsCore() = default;

SettingsCore::SettingsCore(const SettingsCore& other)
    : EffectsSettings(other), general_(other.general_), passThrough_(other.passThrough_), toolId_(other.toolId_)
{
    SetPaintSettings(other.painter_);
}

SettingsCore& SettingsCore::operator=(const SettingsCore& other)
{
    if (this != &other) {
        EffectsSettings::operator=(other);
        general_ = other.general_;
        passThrough_ = other.passThrough_;
        toolId_ = other.toolId_;
        SetPaintSettings(other.painter_);
    }
    return *this;
}

SettingsCore::~SettingsCore() = default;

void SettingsCore::SetPaintSettings(const boost::intrusive_ptr<ISettingsPainter>& painter)
{
    painter_ = painter ? painter->Clone() : nullptr;
}

} // namespace Zantro::PictureCore
