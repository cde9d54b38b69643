#pragma once

#include <VarnelPresetsUtil/EffectPresets/PresetRole.h>

#include <QPersistentModelIndex>
#include <QVariant>

namespace Zantro::Varnel::VarnelDenoise {

// Writes value under role to the preset at index, as the preset widgets command their presets:
// nothing for an invalid index; a failure of the model (an apply the engine refused) is logged
// and goes no further, since the widgets call this from slots.
void SetPresetData(const QPersistentModelIndex& index, VarnelPresets::PresetRole role, const QVariant& value);

} // namespace Zantro::Varnel::VarnelDenoise
