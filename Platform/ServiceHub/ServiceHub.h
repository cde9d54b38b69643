#pragma once

#include <ServiceHub/ServiceHubExport.h>

#include <boost/intrusive_ptr.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Zantro::Proc {
class ICodecFactory;
class IEffectFactory;
class IFactoryDataVideo;
} // namespace Zantro::Proc

namespace Zantro::Core {

// The process-wide registry of the processing services: the frame factory and the effect
// factory that the effect libraries fill when they are loaded. Initialised on first use;
// Uninitialize and a later Initialize give a fresh registry within one process (tests).
class SERVICEHUB_EXPORT ServiceHub
{
public:
    static ServiceHub& Instance();

    // The effect libraries loaded at initialisation, in load order.
    static const std::vector<std::string>& DefaultEffectModules();

    // Builds both factories and loads effectModules through the module loader, calling each
    // one's "Registrator" with the effect registrar; a module that is missing or fails is
    // logged and skipped. Does nothing when already initialised.
    void Initialize(const std::vector<std::string>& effectModules = DefaultEffectModules());
    // Drops both factories; effects and frames created earlier stay valid while referenced.
    void Uninitialize();
    bool IsInitialized() const;

    // Never null: an uninitialised hub initialises itself with the default modules.
    boost::intrusive_ptr<Proc::IEffectFactory> GetEffectFactory();
    boost::intrusive_ptr<const Proc::IFactoryDataVideo> GetDataVideoFFFactory();
    // The codecs of the media libraries; it needs no initialisation.
    boost::intrusive_ptr<const Proc::ICodecFactory> GetCodecFactory();

    ServiceHub(const ServiceHub&) = delete;
    ServiceHub& operator=(const ServiceHub&) = delete;

private:
    ServiceHub();
    ~ServiceHub();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Core
