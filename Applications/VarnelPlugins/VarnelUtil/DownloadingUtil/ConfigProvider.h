#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QString>

#include <functional>
#include <string>
#include <utility>

namespace Zantro::Varnel {

// The handle of the process's downloadable configurations. All handles share one state; the
// first creates it and destroying any one ends it.
class VARNELUTIL_EXPORT ConfigProviderManager
{
public:
    ConfigProviderManager();
    ~ConfigProviderManager();
    ConfigProviderManager(const ConfigProviderManager&) = delete;
    ConfigProviderManager& operator=(const ConfigProviderManager&);

    // Fetches the catalogue afresh, then each configuration it lists (kept when still valid).
    void Start();
};

// The local file of the configuration id, or "" when it is not available. "configs" names the
// catalogue, the checksum list of the configuration folder. Safe from any thread.
VARNELUTIL_EXPORT QString GetConfigPath(const QString& id, bool unused = false);
// Runs listener at once when the configuration is available, else each time it has been fetched.
VARNELUTIL_EXPORT void RegisterConfigListener(const QString& id, std::function<void()>&& listener);
// A built-in (module, file) to read when the downloaded configuration id is missing or broken.
VARNELUTIL_EXPORT void SetAdditionalConfigPath(const QString& id, const std::string& module, const std::string& file);
// The first pair declared for id, or two empty texts. Safe from any thread.
VARNELUTIL_EXPORT std::pair<std::string, std::string> GetAdditionalConfigPath(const QString& id);

} // namespace Zantro::Varnel
