/*
 * Copies a document state, taking the painter through Clone and the background as a new object.
 * The copy constructor and the assignment are both written by hand, so a new field must be added
 * to each.
 */
#include "SettingsCore.h"

namespace Zantro::PictureCore {

SettingsCore::SettingsCore() = default;

SettingsCore::SettingsCore(const SettingsCore& other)
    : EffectsSettings(other), general_(other.general_), passThrough_(other.passThrough_), toolId_(other.toolId_)
{
    // Goes through the setters, since copying the pointers would share both objects with `other`.
    SetPaintSettings(other.painter_);
    SetBackgroundSettings(other.background_);
}

SettingsCore& SettingsCore::operator=(const SettingsCore& other)
{
    if (this != &other) {
        EffectsSettings::operator=(other);
        general_ = other.general_;
        passThrough_ = other.passThrough_;
        toolId_ = other.toolId_;
        SetPaintSettings(other.painter_);
        SetBackgroundSettings(other.background_);
    }
    return *this;
}

SettingsCore::~SettingsCore() = default;

void SettingsCore::SetPaintSettings(const boost::intrusive_ptr<ISettingsPainter>& painter)
{
    // Keeps what Clone returns, not the caller's object; null clears the painter.
    painter_ = painter ? painter->Clone() : nullptr;
}

void SettingsCore::SetBackgroundSettings(const boost::intrusive_ptr<BackgroundSettings>& background)
{
    // A copy: the caller may go on changing its own.
    background_ = background ? new BackgroundSettings(*background) : nullptr;
}

} // namespace Zantro::PictureCore
