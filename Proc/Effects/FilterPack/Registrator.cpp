/*
 * Hands a registrar the creator function of each effect in a fixed table, keyed by the class id of
 * its settings type. The helpers One, Two and Var turn an id and a creator into a row, and which
 * helper is used decides which of the registrar's three methods later receives that row. The
 * exported entry point builds the table, walks it once from top to bottom under ImplNames::ZANTRO,
 * then registers two of the same creators again under ImplNames::DEFAULT. No effect is constructed
 * here: only the addresses of creators are passed on. Nothing is kept between calls, as the table
 * is local to the entry point.
 */
#include "EffectCreators.h"

#include <EffectParams/SettingsEffectAutoEnhance.h>
#include <EffectParams/SettingsEffectBalanceLuma.h>
#include <EffectParams/SettingsEffectBiColorToning.h>
#include <EffectParams/SettingsEffectBlackWhite.h>
#include <EffectParams/SettingsEffectColorBalanceAuto.h>
#include <EffectParams/SettingsEffectColorReduce.h>
#include <EffectParams/SettingsEffectCutter.h>
#include <EffectParams/SettingsEffectDetailsEnhance.h>
#include <EffectParams/SettingsEffectEdgeRemove.h>
#include <EffectParams/SettingsEffectGradient.h>
#include <EffectParams/SettingsEffectGradientPosterize.h>
#include <EffectParams/SettingsEffectHistogram.h>
#include <EffectParams/SettingsEffectMatting.h>
#include <EffectParams/SettingsEffectReduceLocalLuma.h>
#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <EffectParams/SettingsEffectReplaceChroma.h>
#include <EffectParams/SettingsEffectSegmentation.h>
#include <EffectParams/SettingsEffectStitcher.h>
#include <EffectParams/SettingsEffectTintTemperature.h>
#include <EffectParams/SettingsEffectWhiteBalance.h>
#include <ProcIface/IEffectRegistrar.h>
// The deep effects.
#include <EffectParams/SettingsEffectDeepAdjuster.h>
#include <EffectParams/SettingsEffectDeepAligner.h>
#include <EffectParams/SettingsEffectDeepDenoiser.h>
#include <EffectParams/SettingsEffectDeepEnhancer.h>
#include <EffectParams/SettingsEffectDeepLumaUpscaler.h>
#include <EffectParams/SettingsEffectDeepMotionDeblurer.h>
#include <EffectParams/SettingsEffectDeepRestorer.h>
#include <EffectParams/SettingsEffectDeepRestorerEx.h>
#include <EffectParams/SettingsEffectDeepSuperResolutor.h>
// The stylise and utility effects.
#include <EffectParams/SettingsEffectBlendPalette.h>
#include <EffectParams/SettingsEffectBlurBokeh.h>
#include <EffectParams/SettingsEffectBlurRadial.h>
#include <EffectParams/SettingsEffectColoredGlass.h>
#include <EffectParams/SettingsEffectCreateVideo.h>
#include <EffectParams/SettingsEffectCustom.h>
#include <EffectParams/SettingsEffectEmpty.h>
#include <EffectParams/SettingsEffectPixelate.h>
#include <EffectParams/SettingsEffectShapeMask.h>
#include <EffectParams/SettingsEffectSketch.h>
#include <EffectParams/SettingsEffectTiltShift.h>
#include <EffectParams/SettingsEffectVignette.h>
#include <Paramstore/SettingsEffectOilPaint.h>
// The face effects and the warps.
#include <EffectParams/SettingsEffectAutoGlareRemove.h>
#include <EffectParams/SettingsEffectDirectionalAreaDeformation.h>
#include <EffectParams/SettingsEffectDrawFace.h>
#include <EffectParams/SettingsEffectEyeExtending.h>
#include <EffectParams/SettingsEffectFaceMask.h>
#include <EffectParams/SettingsEffectFaceRecognition.h>
#include <EffectParams/SettingsEffectFaceThinning.h>
#include <EffectParams/SettingsEffectImplode.h>

using namespace Zantro;
using namespace Zantro::Proc;

namespace {

// One row per effect, in registration order: by settings class name, except that
// ColoredGlass comes before ColorReduce and Gradient and GradientPosterize before FaceMask.
struct Registration
{
    // A reference, not a copy, so the string given to One, Two or Var has to outlive the row; a
    // temporary would be gone before the registration loop reads it. The reference also makes rows
    // impossible to assign, so the table cannot be sorted or reordered in place.
    const std::string& classId;
    // Exactly one of the three creators is set in a row and the other two are null. The
    // registration loop has no separate kind field and tells the kinds apart by this alone.
    OneInputEffectCreator oneInput;
    TwoInputEffectCreator twoInput;
    VarInputEffectCreator varInput;
};

// Makes the row of an effect with one input. The id passes through by reference, so the row refers
// to the caller's string and not to anything local to this function.
Registration One(const std::string& classId, OneInputEffectCreator creator)
{
    // The braces fill the members in the order they are declared, so a new or moved member of
    // Registration has to be matched here and in Two and Var.
    return {classId, creator, nullptr, nullptr};
}

Registration Two(const std::string& classId, TwoInputEffectCreator creator)
{
    return {classId, nullptr, creator, nullptr};
}

// Makes the row of an effect that takes its inputs as a list, as Cutter and Matting do. Such a row
// is recognised in the loop by its first two creators being null.
Registration Var(const std::string& classId, VarInputEffectCreator creator)
{
    return {classId, nullptr, nullptr, creator};
}

} // namespace

// C linkage keeps the exported name unmangled, so it can be looked up as plain "Registrator";
// renaming the function changes what a loader has to ask for. The registrar must not be null, as
// it is used without a test.
extern "C" ZANTRO_DECL_EXPORT void Registrator(IEffectRegistrar* registrar)
{
    // Built afresh at each call and not static, so the class ids are bound when the function runs
    // and not while static objects are still being initialised. The array takes its size from its
    // rows: a new effect needs its settings header and one row here, with no count to update.
    const Registration effects[] = {
        One(SettingsEffectAutoEnhance::CLASS_ID, &CreateAutoEnhance),
        One(SettingsEffectBalanceLuma::CLASS_ID, &CreateBalanceLuma),
        One(SettingsEffectBiColorToning::CLASS_ID, &CreateBiColorToning),
        One(SettingsEffectBlackWhite::CLASS_ID, &CreateBlackWhite),
        Two(SettingsEffectBlendPalette::CLASS_ID, &CreateBlendPalette),
        One(SettingsEffectBlurBokeh::CLASS_ID, &CreateBlurBokeh),
        One(SettingsEffectBlurRadial::CLASS_ID, &CreateBlurRadial),
        One(SettingsEffectColorBalanceAuto::CLASS_ID, &CreateColorBalanceAuto),
        One(SettingsEffectColoredGlass::CLASS_ID, &CreateColoredGlass),
        One(SettingsEffectColorReduce::CLASS_ID, &CreateColorReduce),
        One(SettingsEffectCreateVideo::CLASS_ID, &CreateCreateVideo),
        One(SettingsEffectCustom::CLASS_ID, &CreateCustom),
        Var(SettingsEffectCutter::CLASS_ID, &CreateCutter),
        // The deep effects.
        One(SettingsEffectDeepAdjuster::CLASS_ID, &CreateDeepAdjuster),
        One(SettingsEffectDeepAligner::CLASS_ID, &CreateDeepAligner),
        One(SettingsEffectDeepDenoiser::CLASS_ID, &CreateDeepDenoiser),
        One(SettingsEffectDeepEnhancer::CLASS_ID, &CreateDeepEnhancer),
        One(SettingsEffectDeepLumaUpscaler::CLASS_ID, &CreateDeepLumaUpscaler),
        One(SettingsEffectDeepMotionDeblurer::CLASS_ID, &CreateDeepMotionDeblurer),
        One(SettingsEffectDeepRestorer::CLASS_ID, &CreateDeepRestorer),
        One(SettingsEffectDeepRestorerEx::CLASS_ID, &CreateDeepRestorerEx),
        One(SettingsEffectDeepSuperResolutor::CLASS_ID, &CreateDeepSuperResolutor),
        One(SettingsEffectDetailsEnhance::CLASS_ID, &CreateDetailsEnhance),
        Var(SettingsEffectEdgeRemove::CLASS_ID, &CreateEdgeRemove),
        One(SettingsEffectEmpty::CLASS_ID, &CreateEmptyEffect),
        One(SettingsEffectGradient::CLASS_ID, &CreateGradient),
        One(SettingsEffectGradientPosterize::CLASS_ID, &CreateGradientPosterize),
        One(SettingsEffectHistogram::CLASS_ID, &CreateHistogram),
        Var(SettingsEffectMatting::CLASS_ID, &CreateMatting),
        One(SettingsEffectOilPaint::CLASS_ID, &CreateOilPaint),
        One(SettingsEffectPixelate::CLASS_ID, &CreatePixelate),
        Two(SettingsEffectReduceLocalLuma::CLASS_ID, &CreateReduceLocalLuma),
        Var(SettingsEffectRemoveBackground::CLASS_ID, &CreateRemoveBackground),
        One(SettingsEffectReplaceChroma::CLASS_ID, &CreateReplaceChroma),
        Two(SettingsEffectSegmentation::CLASS_ID, &CreateSegmentation),
        One(SettingsEffectShapeMask::CLASS_ID, &CreateShapeMask),
        One(SettingsEffectSketch::CLASS_ID, &CreateSketch),
        Var(SettingsEffectStitcher::CLASS_ID, &CreateStitcher),
        One(SettingsEffectTiltShift::CLASS_ID, &CreateTiltShift),
        One(SettingsEffectTintTemperature::CLASS_ID, &CreateTintTemperature),
        One(SettingsEffectVignette::CLASS_ID, &CreateVignette),
        One(SettingsEffectWhiteBalance::CLASS_ID, &CreateWhiteBalance),
        // The face effects and the warps, in class name order among themselves.
        One(SettingsEffectAutoGlareRemove::CLASS_ID, &CreateAutoGlareRemove),
        One(SettingsEffectDirectionalAreaDeformation::CLASS_ID, &CreateDirectionalAreaDeformation),
        One(SettingsEffectDrawFace::CLASS_ID, &CreateDrawFace),
        One(SettingsEffectEyeExtending::CLASS_ID, &CreateEyeExtending),
        One(SettingsEffectFaceMask::CLASS_ID, &CreateFaceMask),
        One(SettingsEffectFaceRecognition::CLASS_ID, &CreateFaceRecognition),
        One(SettingsEffectFaceThinning::CLASS_ID, &CreateFaceThinning),
        One(SettingsEffectImplode::CLASS_ID, &CreateImplode),
    };
    for (const Registration& e : effects) {
        // The first creator that is set picks the method, and the last branch takes whatever is
        // left. For ReduceLocalLuma oneInput is null and twoInput is set, so it goes to
        // RegisterTwoInputEffect; for Cutter both are null, so varInput is used untested. A row
        // without any creator would therefore be registered as a list effect with a null creator.
        if (e.oneInput)
            registrar->RegisterEffect(e.classId, ImplNames::ZANTRO, e.oneInput, 0);
        else if (e.twoInput)
            registrar->RegisterTwoInputEffect(e.classId, ImplNames::ZANTRO, e.twoInput, 0);
        else
            registrar->RegisterVarInputEffect(e.classId, ImplNames::ZANTRO, e.varInput, 0);
    }

    // The platform registers its own segmentation (GrabCut) and oil painter first, under names of
    // their own; without these rows the factory's DEFAULT would give callers those instead.
    registrar->RegisterTwoInputEffect(SettingsEffectSegmentation::CLASS_ID, ImplNames::DEFAULT, &CreateSegmentation, 0);
    // The same creator as in the oil painter's table row, so both implementation names lead to one
    // effect. It has one input, hence RegisterEffect here and RegisterTwoInputEffect for the
    // segmentation; if either creator changes its kind, its call here has to change along with its
    // row.
    registrar->RegisterEffect(SettingsEffectOilPaint::CLASS_ID, ImplNames::DEFAULT, &CreateOilPaint, 0);
}
