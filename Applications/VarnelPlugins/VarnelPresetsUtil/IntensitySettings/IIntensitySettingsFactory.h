#pragma once

#include <VarnelPresetsUtil/IntensitySettings/IIntensitySetting.h>

#include <PictureUtilInt/ISerializer.h>

#include <memory>

namespace Zantro::Varnel::VarnelPresets {

class VARNELPRESETSUTIL_EXPORT IIntensitySettingsFactory
{
public:
    virtual ~IIntensitySettingsFactory();
    // The intensity described by a preset's intensity node (null: none); never null.
    virtual std::unique_ptr<IIntensitySetting> Create(const PictureUtil::ConstSerializerPtr& node) const = 0;
};

} // namespace Zantro::Varnel::VarnelPresets
