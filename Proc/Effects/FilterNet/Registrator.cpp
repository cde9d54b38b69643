/*
 * Entry point that ties the three neural effect creators to their settings classes; C linkage lets
 * it be looked up by its plain name.
 */
#include "DeepNeuralCreators.h"

#include <EffectParams/ImplPhotoNames.h>
#include <EffectParams/SettingsEffectDeepNeuralFragmentor.h>
#include <EffectParams/SettingsEffectDeepNeuralPredictor.h>
#include <EffectParams/SettingsEffectDeepNeuralProcessor.h>
#include <ProcIface/IEffectRegistrar.h>

using namespace Zantro::Proc;

// Under "NN"; callers ask for DEFAULT, which finds the only registration of each class.
extern "C" ZANTRO_DECL_EXPORT void Registrator(IEffectRegistrar* registrar)
{
    // Effects are requested by the settings' CLASS_ID, as the processor does for its predictor, so
    // id and creator must match.
    registrar->RegisterEffect(SettingsEffectDeepNeuralFragmentor::CLASS_ID, ImplPhotoNames::NN,
                              &NN::CreateDeepNeuralFragmentor, 0);
    registrar->RegisterEffect(SettingsEffectDeepNeuralPredictor::CLASS_ID, ImplPhotoNames::NN,
                              &NN::CreateDeepNeuralPredictor, 0);
    registrar->RegisterEffect(SettingsEffectDeepNeuralProcessor::CLASS_ID, ImplPhotoNames::NN,
                              &NN::CreateDeepNeuralProcessor, 0);
}
