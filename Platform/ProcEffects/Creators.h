/*
 * Declares the functions through which Registrator makes this module's effects available without
 * seeing their classes. Within each kind the signature is the same, an effect factory and a frame
 * factory in and a counted pointer out, so that their addresses fit the registrar's creator types.
 */
#pragma once

// The creators the module registers, one per effect; each effect lives in its own source file.

#include "EffectFrame.h"

namespace Zantro::Proc::PlatformEffects {

using OneInputPtr = boost::intrusive_ptr<IOneInputEffectVideo>;
using TwoInputPtr = boost::intrusive_ptr<ITwoInputEffectVideo>;

// Creators returning OneInputPtr go into Registrator's table, whose rows hold a
// OneInputEffectCreator; a different signature would not compile there.
OneInputPtr CreateColorspaceConverter(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateResizer(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateFlip(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateTranspose(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreatePad(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateBlur(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateClahe(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateColorBalance(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateSplitToning(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateVibrance(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateAlphaExtractor(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateExtraAlphaExtractor(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreatePosterize(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateNoiseVideo(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateRotate(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateMaskBlender(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames);
// The return type differs from here on, so these are registered by separate RegisterTwoInputEffect
// calls.
TwoInputPtr CreateImageBlender(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
TwoInputPtr CreateAlphaInserter(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
TwoInputPtr CreateMidEqualizer(const EffectFactoryPtr&, const FrameFactoryPtr& frames);

} // namespace Zantro::Proc::PlatformEffects
