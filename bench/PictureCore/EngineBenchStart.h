#pragma once

#include <ModuleLoader/ModuleLoader.h>
#include <ServiceHub/ServiceHub.h>

#include <QCoreApplication>

#include <string>
#include <vector>

namespace Zantro::Bench {

// What every engine benchmark needs before its first document: an application object and the
// platform's effect module (and any others named), loaded from the build's modules folder.
inline void StartEngine(const std::vector<std::string>& modules = {"EngineEffects"})
{
    static int argc = 1;
    static char name[] = "PictureCoreBench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    Core::ModuleLoader::Instance().SetModulesFolder(ENGINE_EFFECTS_DIR);
    if (!Core::ServiceHub::Instance().IsInitialized())
        Core::ServiceHub::Instance().Initialize(modules);
}

} // namespace Zantro::Bench
