#pragma once

#include <ProcIface/IEffectFactory.h>

#include <string>

// An effect library exports one entry, called once when the library is loaded:
//
//   namespace {
//   boost::intrusive_ptr<Zantro::Proc::IOneInputEffectVideo>
//   CreateBlur(const boost::intrusive_ptr<Zantro::Proc::IEffectFactory>& effects,
//              const boost::intrusive_ptr<const Zantro::Proc::IFactoryDataVideo>& frames)
//   {
//       return new EffectBlur(effects, frames); // the intrusive_ptr takes the caller's reference
//   }
//   } // namespace
//
//   extern "C" ZANTRO_DECL_EXPORT void Registrator(Zantro::Proc::IEffectRegistrar* registrar)
//   {
//       registrar->RegisterEffect(SettingsEffectBlur::CLASS_ID, ImplNames::PLATFORM, &CreateBlur, 0);
//       registrar->RegisterTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::PLATFORM,
//                                         &CreateBlender, 0);
//   }

namespace Zantro::Proc {

// Where effect libraries register their creators, one operation per input kind. The key is
// the settings CLASS_ID and the library's implementation name; a key registered twice keeps
// its first creator. The last argument is reserved and always 0.
class ZANTRO_DECL_EXPORT IEffectRegistrar
{
public:
    virtual void RegisterEffect(const std::string& classId, const std::string& implName, OneInputEffectCreator creator,
                                int reserved) = 0;
    virtual void RegisterTwoInputEffect(const std::string& classId, const std::string& implName,
                                        TwoInputEffectCreator creator, int reserved) = 0;
    virtual void RegisterVarInputEffect(const std::string& classId, const std::string& implName,
                                        VarInputEffectCreator creator, int reserved) = 0;

protected:
    virtual ~IEffectRegistrar() = default;
};

} // namespace Zantro::Proc
