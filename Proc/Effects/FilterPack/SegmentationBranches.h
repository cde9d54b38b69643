#pragma once

// The branches of the segmentation effect that it constructs itself, each a two-input effect
// over SettingsEffectSegmentation that replaces the image by a mask of the settings'
// Foreground and Background values.

#include "EffectBase.h"

namespace Zantro::Proc {

// The mask from the neural segmentation model; the marks are not read.
TwoInputEffectPtr CreateAutoSegmentation(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);

} // namespace Zantro::Proc
