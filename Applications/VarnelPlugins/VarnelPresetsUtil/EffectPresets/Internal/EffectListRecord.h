#pragma once

#include <VarnelPresetsUtil/EffectPresets/EffectListReader.h>

namespace Zantro::Varnel::VarnelPresets::Internal {

// Writes effects as the records ReadEffectList reads.
void WriteEffectList(const PictureUtil::SerializerPtr& node, const PictureCore::EffectSettingsConstList& effects);

} // namespace Zantro::Varnel::VarnelPresets::Internal
