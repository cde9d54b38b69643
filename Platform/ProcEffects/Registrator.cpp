/*
 * Registers every creator declared in Creators.h with the registrar it is given. Each effect is
 * entered under the CLASS_ID of its settings class together with the platform's implementation
 * name. One-input effects go through a local table and a loop, two-input effects through direct
 * calls. No effect is built here, as only function addresses are passed on. C linkage keeps the
 * entry point's name unmangled, so it can be looked up as plain "Registrator".
 */
#include "Creators.h"

#include <EffectParams/SettingsEffectCLAHE.h>
#include <EffectParams/SettingsEffectSplitToning.h>
#include <EffectParams/SettingsEffectVibrance.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsEffectAlphaExtractor.h>
#include <Paramstore/SettingsEffectAlphaInserter.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsEffectExtraAlphaExtractor.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <Paramstore/SettingsEffectImageBlender.h>
#include <Paramstore/SettingsEffectMidEqualizer.h>
#include <Paramstore/SettingsEffectNoiseVideo.h>
#include <Paramstore/SettingsEffectPad.h>
#include <Paramstore/SettingsEffectPosterize.h>
#include <Paramstore/SettingsEffectRotate.h>
#include <Paramstore/SettingsEffectTranspose.h>
#include <Paramstore/SettingsResizer.h>
#include <PictureCore/SettingsEffectMaskBlender.h>
#include <ProcIface/IEffectRegistrar.h>

#include <ConfIface/ImplNames.h>

using namespace Zantro;
using namespace Zantro::Proc;
using namespace Zantro::Proc::PlatformEffects;

// The effects the processing platform supplies itself, registered under ImplNames::PLATFORM.
extern "C" ZANTRO_DECL_EXPORT void Registrator(IEffectRegistrar* registrar)
{
    const std::string& impl = ImplNames::PLATFORM;
    // A new one-input effect needs its declaration in Creators.h, the header of its settings class
    // and a row here. The table lives only for this call.
    const struct
    {
        // A reference to the settings class's own id, so a row must be paired with the creator
        // that handles that very class: EffectFrame::SetSettings throws std::bad_cast for settings
        // of another class.
        const std::string& classId;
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
    };
    for (const auto& e : oneInput)
        registrar->RegisterEffect(e.classId, impl, e.creator, 0);

    // These creators return a different pointer type and cannot share the table above.
    registrar->RegisterTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, impl, &CreateImageBlender, 0);
    registrar->RegisterTwoInputEffect(SettingsEffectAlphaInserter::CLASS_ID, impl, &CreateAlphaInserter, 0);
    registrar->RegisterTwoInputEffect(SettingsEffectMidEqualizer::CLASS_ID, impl, &CreateMidEqualizer, 0);
}
