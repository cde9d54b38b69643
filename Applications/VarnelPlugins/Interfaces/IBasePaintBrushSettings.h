/*
 * Declares the interface through which a paint mode is given a scale and reads back brush
 * settings.
 */
#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

namespace Zantro::PictureCore {
class SettingsBrush;
}

namespace Zantro::Varnel {

// A source of brush settings for a paint mode.
class VARNELPLUGINSINT_EXPORT IBasePaintBrushSettings
{
public:
    IBasePaintBrushSettings() = default;
    IBasePaintBrushSettings(const IBasePaintBrushSettings&) = default;
    IBasePaintBrushSettings& operator=(const IBasePaintBrushSettings&) = default;
    virtual ~IBasePaintBrushSettings();

    virtual void SetScale(double scale) = 0;
    // Returns a reference, so the implementer has to keep the settings object alive while a caller
    // uses it.
    virtual const PictureCore::SettingsBrush& GetSettings() const = 0;
};

} // namespace Zantro::Varnel
