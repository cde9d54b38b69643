#pragma once

#include <VarnelPresetsUtil/EffectPresets/PresetRole.h>

#include <PictureCore/ICoreEventHandler.h>

#include <QPersistentModelIndex>
#include <QVariant>

#include <functional>

namespace Zantro::Varnel::VarnelDenoise {

using FailureReport = std::function<void(const PictureCore::ICoreEventHandler::ThrowEvent&)>;

// Writes value under role to the preset at index, as the preset widgets command their presets:
// nothing for an invalid index. The widgets call this from slots, so nothing is thrown: an apply
// the user cancelled goes no further, any other failure (an apply the engine refused) is logged
// and handed to report, which tells the user.
void SetPresetData(const QPersistentModelIndex& index, VarnelPresets::PresetRole role, const QVariant& value,
                   const FailureReport& report);

} // namespace Zantro::Varnel::VarnelDenoise
