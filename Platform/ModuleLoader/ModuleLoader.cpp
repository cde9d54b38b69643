/*
 * Keeps the state behind module loading: the disabled names, seeded once from the environment, and
 * the lookup of load results. GetPluginState combines the two.
 */
#include "ModuleLoader.h"

#include <cstdlib>
#include <sstream>

namespace Zantro::Core {

ModuleLoader::ModuleLoader()
{
    // An unset variable disables nothing. Empty items are dropped but spaces are kept: "A,, B"
    // disables "A" and " B".
    if (const char* list = std::getenv(DISABLED_MODULES_VARIABLE)) {
        std::istringstream names(list);
        std::string name;
        while (std::getline(names, name, ','))
            if (!name.empty())
                disabled_.insert(name);
    }
}

ModuleLoader& ModuleLoader::Instance()
{
    static ModuleLoader loader;
    return loader;
}

bool ModuleLoader::IsDisabled(const std::string& moduleName) const
{
    return disabled_.count(moduleName) != 0;
}

void ModuleLoader::SetDisabled(const std::string& moduleName, bool disabled)
{
    if (disabled)
        disabled_.insert(moduleName);
    else
        disabled_.erase(moduleName);
}

ModuleLoader::PluginState ModuleLoader::GetPluginState(const std::string& moduleName) const
{
    // Disabling wins over the record: a loaded module reports DISABLED until it is enabled again.
    if (IsDisabled(moduleName))
        return DISABLED;
    const ModuleRecord* record = FindRecord(moduleName);
    return record ? record->state : NOT_LOADED;
}

const ModuleLoader::ModuleRecord* ModuleLoader::FindRecord(const std::string& moduleName) const
{
    // Uses find, not operator[], so that asking never creates a record, whose default state is
    // LOADED.
    auto it = records_.find(moduleName);
    return it == records_.end() ? nullptr : &it->second;
}

} // namespace Zantro::Core
