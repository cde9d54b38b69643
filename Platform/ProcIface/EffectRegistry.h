/*
 * Declares a registry that stores effect creators under a settings class id and an implementation
 * name, and builds effects from them. Libraries fill it through the IEffectRegistrar side, and
 * callers, composite effects included, draw from it through the IEffectFactory side. The three
 * input kinds have their own creator types, so each has a matching pair of register and create
 * methods. A creator must be registered before an effect can be created from it.
 */
#pragma once

#include <ProcIface/IEffectRegistrar.h>
#include <ProcIface/ProcIfaceExport.h>

#include <CoreIface/RefCounted.h>

#include <memory>

namespace Zantro::Proc {

// The registrar and the effect factory in one: libraries register into it, callers create
// from it. Registration and creation may run on any thread.
class PROCIFACE_EXPORT EffectRegistry final : public RefCounted<IEffectFactory>, public IEffectRegistrar
{
public:
    // frameFactory is handed to every creator.
    static boost::intrusive_ptr<EffectRegistry> Create(boost::intrusive_ptr<const IFactoryDataVideo> frameFactory);

    void RegisterEffect(const std::string& classId, const std::string& implName, OneInputEffectCreator creator,
                        int reserved) override;
    void RegisterTwoInputEffect(const std::string& classId, const std::string& implName, TwoInputEffectCreator creator,
                                int reserved) override;
    void RegisterVarInputEffect(const std::string& classId, const std::string& implName, VarInputEffectCreator creator,
                                int reserved) override;

    boost::intrusive_ptr<IOneInputEffectVideo> CreateEffect(const std::string& classId, const std::string& implName,
                                                            const SettingsBase* settings = nullptr) override;
    boost::intrusive_ptr<ITwoInputEffectVideo> CreateTwoInputEffect(const std::string& classId,
                                                                    const std::string& implName,
                                                                    const SettingsBase* settings = nullptr) override;
    boost::intrusive_ptr<IVarInputEffectVideo> CreateVarInputEffect(const std::string& classId,
                                                                    const std::string& implName,
                                                                    const SettingsBase* settings = nullptr) override;

    const boost::intrusive_ptr<const IFactoryDataVideo>& GetFrameFactory() const;

private:
    // Private, so instances come from Create and are held through an intrusive_ptr.
    explicit EffectRegistry(boost::intrusive_ptr<const IFactoryDataVideo> frameFactory);
    // Defined out of line because unique_ptr needs the complete Impl to destroy it, and here Impl
    // is only declared.
    ~EffectRegistry() override;

    struct Impl;
    // Keeping the state behind a pointer lets Impl change without altering this exported class's
    // layout.
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Proc
