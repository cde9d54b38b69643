/*
 * Gives the effects a common way in: a creator takes the effect factory and the frame factory and
 * returns a counted pointer to the one-input or two-input interface. Callers so need no concrete
 * class, and classes such as Crop stay in unnamed namespaces. Settings are no argument here; the
 * effects read them when they process a frame.
 */
#pragma once

// The creators the module registers, one per effect; each effect lives in its own source file.

#include "EffectFrame.h"

namespace Zantro::Proc::PlatformEffects {

using OneInputPtr = boost::intrusive_ptr<IOneInputEffectVideo>;
using TwoInputPtr = boost::intrusive_ptr<ITwoInputEffectVideo>;

// The result may be the input frame itself, so a caller cannot count on a fresh copy.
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
TwoInputPtr CreateImageBlender(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
TwoInputPtr CreateAlphaInserter(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
TwoInputPtr CreateMidEqualizer(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateDrawContours(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateDrawShape(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateFindContours(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateMorphology(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateRemapping(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateGrayscale(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
// The right and bottom edges are summed in 64 bits, so large settings cannot wrap past the check:
// in a frame 1920 wide, x = 1900 takes a width of 20 but fails with 21.
OneInputPtr CreateCrop(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateInverseDiffusion(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateBlurAdaptive(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateAcid(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateSepia(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateDetailsEnhanceEx(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateSmartBlur(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateDenoiseChromaLuma(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
// A picture of 16 pixels or fewer on a side is not denoised. Full tiles of 192 x 192 need about 44
// MB each, so the 640 MB budget allows at most 15 at once, fewer with fewer threads.
OneInputPtr CreateDenoiseDct(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
// The depth drops while 4 << (depth - 1) reaches the shorter side, but not below 1: a side of 100
// turns depth 6 (128) into 5 (64). A palette frame comes back as YUVA444P.
OneInputPtr CreateDenoiseOvercompleteWavelet(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateCharcoal(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateInpaint(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateOilPaint(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateFaceDetection(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateFaceRecognitionTrainer(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
// The effect object holds the loaded network, so reusing it saves a load until the model folder
// changes. An answer of other than 131072 values (2 x 256 x 256) fails.
OneInputPtr CreateDeepColorizer(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
TwoInputPtr CreateGuidedFilter(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
// The order of the frames matters: Overlay of 204 with 51 gives 173, of 51 with 204 gives 82.
// Operators outside 1 to 9 fail.
TwoInputPtr CreateCompose(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
TwoInputPtr CreateGrabCut(const EffectFactoryPtr&, const FrameFactoryPtr& frames);

// The effects only the effects catalogue's presets name.
OneInputPtr CreateColorFilter(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateVignetteFilter(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateFishEye(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
// Works through a table of 256 entries per channel, built anew for each frame: base 200 under
// colour 128 burns to about 145, and alpha 50 mixes that to 173.
OneInputPtr CreateColorMixBurn(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateRetroColors(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateRetroArtefacts(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateSharpen(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateLightLeaks(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateHalfTone(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreateTileStub(const EffectFactoryPtr&, const FrameFactoryPtr& frames);
OneInputPtr CreatePopArt(const EffectFactoryPtr&, const FrameFactoryPtr& frames);

} // namespace Zantro::Proc::PlatformEffects
