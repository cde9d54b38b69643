#pragma once

#include <PictureCore/IEffectSettings.h>
#include <PictureCore/PictureCoreExport.h>

namespace Zantro::Proc {
class SettingsResizer;
}

namespace Zantro::PictureCore {

// The engine's wrapper of a resize: the resizer's parameters plus what the resize tool records
// with them, the unit the user sized the image in and the resolution the result carries.
// Both travel with the history entry and come back with a session.
class PICTURECORE_EXPORT ResizeSettings : public IEffectSettings
{
public:
    // Units the size was given in.
    enum SizeUOM : int
    {
        UOM_PIXELS = 0,
        UOM_PERCENTS = 1,
        UOM_CENTIMETERS = 2,
        UOM_INCHES = 3,
    };

    static boost::intrusive_ptr<ResizeSettings> Create(const Proc::SettingsResizer& settings);

    SizeUOM GetUOM() const { return uom_; }
    void SetUOM(SizeUOM uom) { uom_ = uom; }
    // Dots per inch of the resized image; 0 or less keeps the resolution of the image it resizes.
    double GetResolution() const { return resolution_; }
    void SetResolution(double dpi) { resolution_ = dpi; }

protected:
    ResizeSettings() = default;
    ResizeSettings(const ResizeSettings&) = default;
    ResizeSettings& operator=(const ResizeSettings&) = default;
    ~ResizeSettings() override;

private:
    SizeUOM uom_ = UOM_PIXELS;
    double resolution_ = 0.0;
};

} // namespace Zantro::PictureCore
