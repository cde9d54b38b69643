// An effect library as the hub loads it: one exported Registrator.

#include "TestEffects.h"

#include <ProcIface/IEffectRegistrar.h>

#include <ConfIface/ImplNames.h>

extern "C" ZANTRO_DECL_EXPORT void Registrator(Zantro::Proc::IEffectRegistrar* registrar)
{
    using namespace Zantro;
    registrar->RegisterEffect(Proc::Testing::SettingsStamp::CLASS_ID, ImplNames::NN,
                              &Proc::Testing::StampEffect<20>::Create, 0);
    registrar->RegisterTwoInputEffect("TEST_COPY", ImplNames::ZANTRO, &Proc::Testing::CopyFirstByte::Create, 0);
}
