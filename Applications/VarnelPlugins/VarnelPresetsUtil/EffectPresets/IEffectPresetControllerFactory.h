#pragma once

#include <VarnelPresetsUtil/EffectPresets/IEffectPresetController.h>

#include <string>

namespace Zantro::Varnel::VarnelPresets {

// The tool's maker of preset controllers, through which the preset model creates them.
//
// Names used elsewhere for the same members: CreateController for Create, CloneController for Clone.
class VARNELPRESETSUTIL_EXPORT IEffectPresetControllerFactory
{
public:
    IEffectPresetControllerFactory();
    IEffectPresetControllerFactory(const IEffectPresetControllerFactory&);
    IEffectPresetControllerFactory& operator=(const IEffectPresetControllerFactory&);
    virtual ~IEffectPresetControllerFactory();

    // A new controller for a preset of the type a preset file names.
    virtual EffectPresetControllerPtr Create(const std::string& type) = 0;
    // A new user preset copied from source, or null when this factory cannot copy its kind.
    virtual EffectPresetControllerPtr Clone(const EffectPresetControllerPtr& source) = 0;
};

} // namespace Zantro::Varnel::VarnelPresets
