#pragma once

// The effects of this module on the shared effect frame, registered under the platform's
// implementation name. An effect implements ProcessImpl; a one-input effect must not write
// into the frame it is given, which callers may still hold as the input of a later step, and
// a two-input effect writes into the first (or replaces it) and only reads the second.

#include <ConfIface/ImplNames.h>
#include <ProcIface/EffectFrame.h>

namespace Zantro::Proc::PlatformEffects {

template <class Settings, class Interface = IOneInputEffectVideo>
using OneInputEffect = OneInputEffectFrame<EffectFrame<Interface, Settings, ImplNames::PLATFORM>>;

template <class Settings, class Interface = ITwoInputEffectVideo>
using TwoInputEffect = TwoInputEffectFrame<EffectFrame<Interface, Settings, ImplNames::PLATFORM>>;

} // namespace Zantro::Proc::PlatformEffects
