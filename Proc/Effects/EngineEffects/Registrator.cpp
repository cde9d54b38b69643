/*
 * Tells a registrar which effects exist by passing it, for each one, the class id of its settings,
 * an implementation name and the address of a creator function. One-input effects stand in two
 * local tables, each walked by a loop; two-input effects are registered by direct calls after
 * them. No effect is built here, as the creators are handed over and not called. A new one-input
 * effect needs its settings header, a declared creator and a table row.
 */
#include "Creators.h"

#include <EffectParams/ImplPhotoNames.h>
#include <EffectParams/SettingsEffectAcid.h>
#include <EffectParams/SettingsEffectBlurAdaptive.h>
#include <EffectParams/SettingsEffectCLAHE.h>
#include <EffectParams/SettingsEffectCharcoal.h>
#include <EffectParams/SettingsEffectCompose.h>
#include <EffectParams/SettingsEffectDeepColorizer.h>
#include <EffectParams/SettingsEffectDetailsEnhanceEx.h>
#include <EffectParams/SettingsEffectDrawContours.h>
#include <EffectParams/SettingsEffectDrawShape.h>
#include <EffectParams/SettingsEffectFaceDetection.h>
#include <EffectParams/SettingsEffectFaceRecognitionTrainer.h>
#include <EffectParams/SettingsEffectFindContours.h>
#include <EffectParams/SettingsEffectGrayscale.h>
#include <EffectParams/SettingsEffectGuidedFilter.h>
#include <EffectParams/SettingsEffectInpaint.h>
#include <EffectParams/SettingsEffectInverseDiffusion.h>
#include <EffectParams/SettingsEffectMorphology.h>
#include <EffectParams/SettingsEffectRemapping.h>
#include <EffectParams/SettingsEffectSegmentation.h>
#include <EffectParams/SettingsEffectSepia.h>
#include <EffectParams/SettingsEffectSplitToning.h>
#include <EffectParams/SettingsEffectVibrance.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsEffectAlphaExtractor.h>
#include <Paramstore/SettingsEffectAlphaInserter.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsEffectCrop.h>
#include <Paramstore/SettingsEffectDenoiseChromaLuma.h>
#include <Paramstore/SettingsEffectDenoiseDct.h>
#include <Paramstore/SettingsEffectDenoiseOvercompleteWavelet.h>
#include <Paramstore/SettingsEffectExtraAlphaExtractor.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <Paramstore/SettingsEffectImageBlender.h>
#include <Paramstore/SettingsEffectMidEqualizer.h>
#include <Paramstore/SettingsEffectNoiseVideo.h>
#include <Paramstore/SettingsEffectOilPaint.h>
#include <Paramstore/SettingsEffectPad.h>
#include <Paramstore/SettingsEffectPosterize.h>
#include <Paramstore/SettingsEffectRotate.h>
#include <Paramstore/SettingsEffectSmartBlur.h>
#include <Paramstore/SettingsEffectTranspose.h>
#include <Paramstore/SettingsResizer.h>
// The effects only the effects catalogue's presets name.
#include <Paramstore/SettingsEffectColorFilter.h>
#include <Paramstore/SettingsEffectColorMixBurn.h>
#include <Paramstore/SettingsEffectFishEye.h>
#include <Paramstore/SettingsEffectHalfTone.h>
#include <Paramstore/SettingsEffectLightLeaks.h>
#include <Paramstore/SettingsEffectPopArt.h>
#include <Paramstore/SettingsEffectRetroArtefacts.h>
#include <Paramstore/SettingsEffectRetroColors.h>
#include <Paramstore/SettingsEffectSharpen.h>
#include <Paramstore/SettingsEffectTileStub.h>
#include <Paramstore/SettingsEffectVignetteFilter.h>
#include <PictureCore/SettingsEffectMaskBlender.h>
#include <ProcIface/IEffectRegistrar.h>

#include <ConfIface/ImplNames.h>

using namespace Zantro;
using namespace Zantro::Proc;
using namespace Zantro::Proc::PlatformEffects;

// The effects the engine supplies itself, registered under ImplNames::PLATFORM.
extern "C" ZANTRO_DECL_EXPORT void Registrator(IEffectRegistrar* registrar)
{
    // The name shared by both loops and the first five two-input calls; the last two registrations
    // pass names of their own. C linkage leaves this function's name unmangled, so it can be found
    // by its plain name, but the name then says nothing of the parameter type: a caller built for
    // another signature would not be noticed by the linker.
    const std::string& impl = ImplNames::PLATFORM;
    // Rows are filled in member order, id first and creator second. All rows have the same two
    // types, so the compiler cannot tell when an id is paired with another effect's creator:
    // swapping &CreateFlip and &CreatePad would still build, and each id would then yield the
    // other effect. Settings class and creator have to be matched by hand.
    const struct
    {
        // A reference must be bound when the row is written, so a row without an id does not
        // compile.
        const std::string& classId;
        // Holds the address of a function such as CreatePopArt, which takes the effect and frame
        // factories and returns a new effect. Unlike the id, it may be left out of a row without a
        // compile error; the member would then be value-initialised and registered like that.
        OneInputEffectCreator creator;
    } oneInput[] = {
        {SettingsColorspaceConverter::CLASS_ID, &CreateColorspaceConverter},
        {SettingsResizer::CLASS_ID, &CreateResizer},
        {SettingsEffectFlip::CLASS_ID, &CreateFlip},
        {SettingsEffectTranspose::CLASS_ID, &CreateTranspose},
        {SettingsEffectPad::CLASS_ID, &CreatePad},
        {SettingsEffectBlur::CLASS_ID, &CreateBlur},
        {SettingsEffectCLAHE::CLASS_ID, &CreateClahe},
        {SettingsEffectColorBalance::CLASS_ID, &CreateColorBalance},
        {SettingsEffectSplitToning::CLASS_ID, &CreateSplitToning},
        {SettingsEffectVibrance::CLASS_ID, &CreateVibrance},
        {SettingsEffectAlphaExtractor::CLASS_ID, &CreateAlphaExtractor},
        {SettingsEffectExtraAlphaExtractor::CLASS_ID, &CreateExtraAlphaExtractor},
        {SettingsEffectPosterize::CLASS_ID, &CreatePosterize},
        {SettingsEffectNoiseVideo::CLASS_ID, &CreateNoiseVideo},
        {SettingsEffectRotate::CLASS_ID, &CreateRotate},
        {PictureCore::SettingsEffectMaskBlender::CLASS_ID, &CreateMaskBlender},
        {SettingsEffectDrawContours::CLASS_ID, &CreateDrawContours},
        {SettingsEffectDrawShape::CLASS_ID, &CreateDrawShape},
        {SettingsEffectFindContours::CLASS_ID, &CreateFindContours},
        {SettingsEffectMorphology::CLASS_ID, &CreateMorphology},
        {SettingsEffectRemapping::CLASS_ID, &CreateRemapping},
        {SettingsEffectGrayscale::CLASS_ID, &CreateGrayscale},
        {SettingsEffectCrop::CLASS_ID, &CreateCrop},
        {SettingsEffectInverseDiffusion::CLASS_ID, &CreateInverseDiffusion},
        {SettingsEffectBlurAdaptive::CLASS_ID, &CreateBlurAdaptive},
        {SettingsEffectAcid::CLASS_ID, &CreateAcid},
        {SettingsEffectSepia::CLASS_ID, &CreateSepia},
        {SettingsEffectDetailsEnhanceEx::CLASS_ID, &CreateDetailsEnhanceEx},
        {SettingsEffectSmartBlur::CLASS_ID, &CreateSmartBlur},
        {SettingsEffectDenoiseChromaLuma::CLASS_ID, &CreateDenoiseChromaLuma},
        {SettingsEffectDenoiseDct::CLASS_ID, &CreateDenoiseDct},
        {SettingsEffectDenoiseOvercompleteWavelet::CLASS_ID, &CreateDenoiseOvercompleteWavelet},
        {SettingsEffectCharcoal::CLASS_ID, &CreateCharcoal},
        {SettingsEffectInpaint::CLASS_ID, &CreateInpaint},
        {SettingsEffectFaceDetection::CLASS_ID, &CreateFaceDetection},
        {SettingsEffectFaceRecognitionTrainer::CLASS_ID, &CreateFaceRecognitionTrainer},
        {SettingsEffectDeepColorizer::CLASS_ID, &CreateDeepColorizer},
    };
    // One registration for each row, in table order: the Flip row passes
    // SettingsEffectFlip::CLASS_ID, impl and &CreateFlip.
    for (const auto& e : oneInput)
        registrar->RegisterEffect(e.classId, impl, e.creator, 0);

    // The effects only the effects catalogue's presets name.
    const struct
    {
        // This unnamed struct is a type of its own although its members match those of oneInput,
        // so the two tables need separate loops.
        const std::string& classId;
        OneInputEffectCreator creator;
    } catalogue[] = {
        {SettingsEffectColorFilter::CLASS_ID, &CreateColorFilter},
        {SettingsEffectVignetteFilter::CLASS_ID, &CreateVignetteFilter},
        {SettingsEffectFishEye::CLASS_ID, &CreateFishEye},
        {SettingsEffectColorMixBurn::CLASS_ID, &CreateColorMixBurn},
        {SettingsEffectRetroColors::CLASS_ID, &CreateRetroColors},
        {SettingsEffectRetroArtefacts::CLASS_ID, &CreateRetroArtefacts},
        {SettingsEffectSharpen::CLASS_ID, &CreateSharpen},
        {SettingsEffectLightLeaks::CLASS_ID, &CreateLightLeaks},
        {SettingsEffectHalfTone::CLASS_ID, &CreateHalfTone},
        {SettingsEffectTileStub::CLASS_ID, &CreateTileStub},
        {SettingsEffectPopArt::CLASS_ID, &CreatePopArt},
    };
    // The call is the same as in the first loop, with the same implementation name: the registrar
    // is told nothing of the split into two tables, and moving a row between them changes only the
    // order of registration.
    for (const auto& e : catalogue)
        registrar->RegisterEffect(e.classId, impl, e.creator, 0);

    // Effects of two inputs have their own registrar method, so they cannot be rows of the tables
    // above, whose loops call RegisterEffect.
    registrar->RegisterTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, impl, &CreateImageBlender, 0);
    registrar->RegisterTwoInputEffect(SettingsEffectAlphaInserter::CLASS_ID, impl, &CreateAlphaInserter, 0);
    registrar->RegisterTwoInputEffect(SettingsEffectMidEqualizer::CLASS_ID, impl, &CreateMidEqualizer, 0);
    registrar->RegisterTwoInputEffect(SettingsEffectGuidedFilter::CLASS_ID, impl, &CreateGuidedFilter, 0);
    registrar->RegisterTwoInputEffect(SettingsEffectCompose::CLASS_ID, impl, &CreateCompose, 0);

    // The painter and the segmentation that the effect library's own oil paint and segmentation
    // wrap, under the implementation names those ask for.
    registrar->RegisterEffect(SettingsEffectOilPaint::CLASS_ID, ImplPhotoNames::IMAGEMAGICK, &CreateOilPaint, 0);
    // Takes two inputs, unlike the painter, hence the other method. Passing impl here would
    // register the creator under a name the wrapping segmentation does not ask for.
    registrar->RegisterTwoInputEffect(SettingsEffectSegmentation::CLASS_ID, ImplPhotoNames::OPENCV, &CreateGrabCut, 0);
}
