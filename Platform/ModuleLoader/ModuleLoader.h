#pragma once

#include <ModuleLoader/ModuleLoaderExport.h>

#include <CoreIface/DyLib.h>
#include <CoreIface/IoPath.h>
#include <CoreIface/SysPaths.h>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zantro::Core {

// The process-wide registry of run-time modules: which are disabled, where they live, and how
// loading each one went. Modules that were opened are never unloaded, so whatever a module
// registered stays callable for the life of the process. The loading routines take no lock:
// callers serialise them.
class MODULELOADER_EXPORT ModuleLoader
{
public:
    enum PluginState : std::int32_t
    {
        LOADED = 0,
        // The module could not be opened or lacks the entry point.
        FAILED = 1,
        NOT_LOADED = 2,
        DISABLED = 3,
    };

    struct ModuleRecord
    {
        ioPath path;
        PluginState state = LOADED;
    };

    // Names listed (comma-separated) in this environment variable are disabled.
    static constexpr const char* DISABLED_MODULES_VARIABLE = "SOLVARI_DISABLED_MODULES";

    static ModuleLoader& Instance();

    bool IsDisabled(const std::string& moduleName) const;
    void SetDisabled(const std::string& moduleName, bool disabled);

    // Empty means the default folder, Core::GetLibraryPath(SYS_PATH_MODULES).
    const std::string& GetModulesFolder() const { return modulesFolder_; }
    void SetModulesFolder(const std::string& folder) { modulesFolder_ = folder; }

    // LOADED or FAILED after a load attempt; DISABLED for a disabled name; NOT_LOADED otherwise.
    PluginState GetPluginState(const std::string& moduleName) const;
    const ModuleRecord* FindRecord(const std::string& moduleName) const;

    // Loads every named module in order and calls its entry `void entry(Argument)` with argument.
    // No exception leaves for a module's sake: failures are logged and the next module is loaded.
    template <class Argument>
    void LoadModules(const std::vector<std::string>& moduleNames, const std::string& entryName, Argument argument);

    // Loads one module from folder (the default folder when empty), records it and returns its
    // entry point or null. Neither logs nor calls the entry.
    void* ResolveModuleEntry(const std::string& moduleName, const std::string& entryName, const ioPath& folder)
    {
        return ResolveAndRecord(moduleName, entryName, folder);
    }

    // Loads the library at path and returns the named entry or null; neither records nor logs.
    static void* ResolveEntryFromPath(const ioPath& path, const std::string& entryName)
    {
        DyLib library;
        if (!library.Open(path))
            return nullptr;
        void* entry = library.GetProc(entryName);
        library.Detach();
        return entry;
    }

private:
    ModuleLoader();

    static ioPath ModulePath(const std::string& moduleName, const ioPath& folder)
    {
        const ioPath base = folder.empty() ? GetLibraryPath(SYS_PATH_MODULES) : folder;
        return base / GetPlatformModuleName(moduleName);
    }

    void* ResolveAndRecord(const std::string& moduleName, const std::string& entryName, const ioPath& folder)
    {
        const ioPath path = ModulePath(moduleName, folder);
        void* entry = nullptr;
        DyLib library;
        if (library.Open(path)) {
            entry = library.GetProc(entryName);
            library.Detach();
        }
        ModuleRecord& record = records_[moduleName];
        record.path = path;
        record.state = entry ? LOADED : FAILED;
        return entry;
    }

    std::string modulesFolder_;
    std::unordered_map<std::string, ModuleRecord> records_;
    std::set<std::string> disabled_;
};

template <class Argument>
void ModuleLoader::LoadModules(const std::vector<std::string>& moduleNames, const std::string& entryName,
                               Argument argument)
{
    std::string names;
    for (const std::string& name : moduleNames)
        names += (names.empty() ? "" : ", ") + name;
    LOG(INFO) << "Plugins list to load: " << names;

    using Entry = void (*)(Argument);
    for (const std::string& name : moduleNames) {
        Entry entry = nullptr;
        try {
            std::string line = name + "' loading";
            if (IsDisabled(name)) {
                LOG(INFO) << line << " disabled ";
                continue;
            }
            entry = reinterpret_cast<Entry>(ResolveAndRecord(name, entryName, ioPath(modulesFolder_)));
            if (!entry) {
                LOG(INFO) << line << " failed ";
                continue;
            }
            LOG(INFO) << line << " succeed, resources registration started.";
        } catch (...) {
            // A module whose preparation failed is skipped, even when its entry was resolved.
            LOG(ERROR) << boost::current_exception_diagnostic_information(true);
            continue;
        }
        try {
            entry(argument);
            LOG(INFO) << name << ": resources registration done.";
        } catch (...) {
            LOG(ERROR) << boost::current_exception_diagnostic_information(true);
        }
    }
}

} // namespace Zantro::Core
