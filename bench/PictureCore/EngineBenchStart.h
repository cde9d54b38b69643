#pragma once

#include <ModuleLoader/ModuleLoader.h>
#include <ServiceHub/ServiceHub.h>

#include <QCoreApplication>

namespace Zantro::Bench {

// What every engine benchmark needs before its first document: an application object and the
// platform's effect module, loaded from the build's modules folder.
inline void StartEngine()
{
    static int argc = 1;
    static char name[] = "PictureCoreBench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    Core::ModuleLoader::Instance().SetModulesFolder(ENGINE_EFFECTS_DIR);
    if (!Core::ServiceHub::Instance().IsInitialized())
        Core::ServiceHub::Instance().Initialize({"EngineEffects"});
}

} // namespace Zantro::Bench
