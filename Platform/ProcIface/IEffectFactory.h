#pragma once

#include <ProcIface/IFactoryDataVideo.h>
#include <ProcIface/IOneInputEffectVideo.h>
#include <ProcIface/ITwoInputEffectVideo.h>
#include <ProcIface/IVarInputEffectVideo.h>

#include <string>

namespace Zantro::Proc {

class IEffectFactory;

// What an effect library registers per effect: builds a new effect with one reference held
// for the caller. The effect factory lets composite effects fetch member effects; the frame
// factory creates new frames.
using OneInputEffectCreator =
    boost::intrusive_ptr<IOneInputEffectVideo> (*)(const boost::intrusive_ptr<IEffectFactory>& effectFactory,
                                                   const boost::intrusive_ptr<const IFactoryDataVideo>& frameFactory);
using TwoInputEffectCreator =
    boost::intrusive_ptr<ITwoInputEffectVideo> (*)(const boost::intrusive_ptr<IEffectFactory>& effectFactory,
                                                   const boost::intrusive_ptr<const IFactoryDataVideo>& frameFactory);
using VarInputEffectCreator =
    boost::intrusive_ptr<IVarInputEffectVideo> (*)(const boost::intrusive_ptr<IEffectFactory>& effectFactory,
                                                   const boost::intrusive_ptr<const IFactoryDataVideo>& frameFactory);

// Creates effects by the CLASS_ID of their settings class and an implementation name. Every
// call builds a new instance. ImplNames::DEFAULT finds an effect registered under any name.
// An unknown class id or name throws ProcException; a non-null settings object is handed to
// the new effect's SetSettings before it is returned.
class ZANTRO_DECL_EXPORT IEffectFactory : public virtual IRefCountable
{
public:
    virtual boost::intrusive_ptr<IOneInputEffectVideo>
    CreateEffect(const std::string& classId, const std::string& implName, const SettingsBase* settings = nullptr) = 0;
    virtual boost::intrusive_ptr<ITwoInputEffectVideo> CreateTwoInputEffect(const std::string& classId,
                                                                            const std::string& implName,
                                                                            const SettingsBase* settings = nullptr) = 0;
    virtual boost::intrusive_ptr<IVarInputEffectVideo> CreateVarInputEffect(const std::string& classId,
                                                                            const std::string& implName,
                                                                            const SettingsBase* settings = nullptr) = 0;

protected:
    ~IEffectFactory() override = default;
};

} // namespace Zantro::Proc
