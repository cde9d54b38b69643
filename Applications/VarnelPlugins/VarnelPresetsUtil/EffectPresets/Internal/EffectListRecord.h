#pragma once

#include <PictureCore/IEffectSettings.h>
#include <PictureUtilInt/ISerializer.h>

namespace Zantro::Varnel::VarnelPresets::Internal {

// An effect list in preset files: a collection IEffectSettings::EFFECTS whose every element
// holds one effect under IEffectSettings::EFFECT, stored with its class id and the members the
// engine's reflection describes. Reading creates each effect by its class id and sets the
// members the record holds; the others keep their defaults. An unknown class id, or a member
// value the effect refuses, is a std::invalid_argument naming it.
PictureCore::EffectSettingsList ReadEffectList(const PictureUtil::ConstSerializerPtr& node);
void WriteEffectList(const PictureUtil::SerializerPtr& node, const PictureCore::EffectSettingsConstList& effects);

} // namespace Zantro::Varnel::VarnelPresets::Internal
