#pragma once

#include <VarnelPresetsUtil/IntensitySettings/IIntensitySetting.h>

#include <string>

namespace Zantro::Varnel::VarnelPresets {

// The intensity of presets without an intensity control: everything answers 0 and does nothing.
class VARNELPRESETSUTIL_EXPORT IntensitySettingEmpty : public virtual IIntensitySetting
{
public:
    static const std::string CLASS_ID; // "intensityNone"

    std::string GetClassId() const override;
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    std::unique_ptr<IIntensitySetting> Clone() const override;
    IntensitySettingType GetType() const override;
    int Min() const override;
    int Max() const override;
    int Value() const override;
    void SetValue(int value) override;
    void LoadValue(const PictureCore::EffectsSettings& settings) override;
    void SaveValue(PictureCore::EffectsSettings& settings) const override;
};

} // namespace Zantro::Varnel::VarnelPresets
