#pragma once

#include <VarnelPresetsUtil/IntensitySettings/IntensitySettingType.h>
#include <VarnelPresetsUtil/VarnelPresetsUtilExport.h>

#include <PictureUtilInt/ISerializable.h>

#include <memory>

namespace Zantro::PictureCore {
class EffectsSettings;
}

namespace Zantro::Varnel::VarnelPresets {

// The one-number control of a preset: turns the integer the user interface shows into effect
// parameters or the blend amount of a package of effect settings, and back.
class VARNELPRESETSUTIL_EXPORT IIntensitySetting : public virtual PictureUtil::ISerializable
{
public:
    // A new, independent copy of the same kind.
    virtual std::unique_ptr<IIntensitySetting> Clone() const = 0;
    virtual IntensitySettingType GetType() const = 0;
    // The range the user interface offers.
    virtual int Min() const = 0;
    virtual int Max() const = 0;
    virtual int Value() const = 0;
    // Stores the value as it stands (no clamping to Min..Max).
    virtual void SetValue(int value) = 0;
    // Takes the value from a package / writes it into one.
    virtual void LoadValue(const PictureCore::EffectsSettings& settings) = 0;
    virtual void SaveValue(PictureCore::EffectsSettings& settings) const = 0;
};

} // namespace Zantro::Varnel::VarnelPresets
