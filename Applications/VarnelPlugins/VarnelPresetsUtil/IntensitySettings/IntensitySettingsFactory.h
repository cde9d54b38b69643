#pragma once

#include <VarnelPresetsUtil/IntensitySettings/IIntensitySettingsFactory.h>

namespace Zantro::Varnel::VarnelPresets {

// Builds the intensity of a preset from its intensity record: "type" 1 a blending setting over
// the blend amounts 1..255 offered as 1..100, "type" 2 a strict slider, anything else (or no
// node) none; the setting then reads its own record, stored under its class id.
class VARNELPRESETSUTIL_EXPORT IntensitySettingsFactory : public virtual IIntensitySettingsFactory
{
public:
    std::unique_ptr<IIntensitySetting> Create(const PictureUtil::ConstSerializerPtr& node) const override;
};

} // namespace Zantro::Varnel::VarnelPresets
