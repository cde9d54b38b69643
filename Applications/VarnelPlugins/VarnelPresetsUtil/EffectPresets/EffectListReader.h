#pragma once

#include <VarnelPresetsUtil/VarnelPresetsUtilExport.h>

#include <PictureCore/IEffectSettings.h>
#include <PictureUtilInt/ISerializer.h>

namespace Zantro::Varnel::VarnelPresets {

// An effect list of a preset: the collection IEffectSettings::EFFECTS of node, whose every element
// holds one effect under IEffectSettings::EFFECT with its class id and the members the engine's
// reflection describes. Each effect is created by its class id and takes the members the record
// holds; the others keep their defaults. An unknown class id, or a member value the effect
// refuses, is a std::invalid_argument naming it. A null node is an empty list.
VARNELPRESETSUTIL_EXPORT PictureCore::EffectSettingsList ReadEffectList(const PictureUtil::ConstSerializerPtr& node);

} // namespace Zantro::Varnel::VarnelPresets
