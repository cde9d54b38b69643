/*
 * Registers the texture overlay and the image generator under the stock implementation name, each
 * with a function that creates a new instance on request.
 */
#include "EffectTexture.h"
#include "EffectVideoGenerator.h"

#include <ProcIface/IEffectRegistrar.h>

namespace {

using namespace Zantro;
using namespace Zantro::Proc;

// The overlay needs the factory to create its helper effects, and its constructor throws if one is
// missing. The generator below needs neither argument.
boost::intrusive_ptr<IOneInputEffectVideo> CreateTexture(const boost::intrusive_ptr<IEffectFactory>& effects,
                                                         const boost::intrusive_ptr<const IFactoryDataVideo>&)
{
    return new Stock::EffectTexture(effects);
}

boost::intrusive_ptr<IOneInputEffectVideo> CreateGenerator(const boost::intrusive_ptr<IEffectFactory>&,
                                                           const boost::intrusive_ptr<const IFactoryDataVideo>&)
{
    return new Stock::EffectVideoGenerator();
}

} // namespace

extern "C" ZANTRO_DECL_EXPORT void Registrator(Zantro::Proc::IEffectRegistrar* registrar)
{
    registrar->RegisterEffect(SettingsEffectTexture::CLASS_ID, ImplNames::STOCK, &CreateTexture, 0);
    registrar->RegisterEffect(SettingsEffectVideoGenerator::CLASS_ID, ImplNames::STOCK, &CreateGenerator, 0);
}
