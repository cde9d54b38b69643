/*
 * Declares free functions that all take the same pair of factories and return a counted pointer to
 * an effect interface. The pointer type tells how the effect is fed: one input, two inputs or a
 * variable number. A source that defines a creator includes this header, which also brings in the
 * base templates its class derives from and the pointer aliases. The class itself can then stay in
 * an unnamed namespace, since callers see only the interface.
 */
#pragma once

// The creators Registrator hands to the registrar, one per effect; each is defined beside its
// effect, whose class is private to that source file.

#include "EffectBase.h"

namespace Zantro::Proc {

// The factories must be usable when a creator is called, not just when frames arrive: an effect
// derived from EffectBaseCSC asks the effect factory for its output converter in the constructor.
// Its input converter is made later, at the first frame that needs one.
OneInputEffectPtr CreateAutoEnhance(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateBalanceLuma(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateBiColorToning(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateBlackWhite(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateColorBalanceAuto(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateColorReduce(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateDetailsEnhance(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateGradient(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateGradientPosterize(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateHistogram(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
// The return type differs from its neighbours'. C++ cannot overload on return type alone, so a
// definition that returns OneInputEffectPtr with these parameters does not compile where this
// header is included.
TwoInputEffectPtr CreateReduceLocalLuma(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateReplaceChroma(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateTintTemperature(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateWhiteBalance(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);

// Cut-out.
TwoInputEffectPtr CreateSegmentation(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);

// The stylise effects and the utility effects.
TwoInputEffectPtr CreateBlendPalette(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateBlurBokeh(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateBlurRadial(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateColoredGlass(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateCreateVideo(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateCustom(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
// The class derives from EffectBaseOneInput directly, not from a converting base, and its
// ProcessImpl has an empty body. So it makes no converter and leaves the frame pointer as it
// received it.
OneInputEffectPtr CreateEmptyEffect(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateOilPaint(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreatePixelate(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateShapeMask(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateSketch(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateTiltShift(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateVignette(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);

// Cut-out II: matting, background removal, edge clean-up and the tiling pair.
VarInputEffectPtr CreateCutter(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
// The stroke and opacity arithmetic for this effect is kept in EdgeRemoveTables.h.
VarInputEffectPtr CreateEdgeRemove(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
VarInputEffectPtr CreateMatting(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
VarInputEffectPtr CreateRemoveBackground(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
VarInputEffectPtr CreateStitcher(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);

// The face effects and the warps.
OneInputEffectPtr CreateAutoGlareRemove(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateDirectionalAreaDeformation(const EffectFactoryPtr& effectFactory,
                                                   const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateDrawFace(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateEyeExtending(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateFaceMask(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateFaceRecognition(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateFaceThinning(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateImplode(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);

// The deep effects.
OneInputEffectPtr CreateDeepAdjuster(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateDeepAligner(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateDeepDenoiser(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateDeepEnhancer(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateDeepLumaUpscaler(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateDeepMotionDeblurer(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateDeepRestorer(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
OneInputEffectPtr CreateDeepRestorerEx(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);
// Keep the parameter types here and in the definition identical. A definition with other parameter
// types is a separate overload, so it compiles, and the mismatch shows only at link time, when a
// call to the declared function finds no definition.
OneInputEffectPtr CreateDeepSuperResolutor(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory);

} // namespace Zantro::Proc
