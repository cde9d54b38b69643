#pragma once

#include <UsageTracker/UsageTrackerExport.h>

#include <CoreIface/IRefCountable.h>
#include <CoreIface/Version.h>

#include <map>
#include <string>

namespace Zantro::Tracking {

// Event parameters; the same map type as the engine's PictureCore::ParamListString.
using ParamListString = std::map<std::string, std::string>;
using ParamListInt = std::map<std::string, int>;

// A usage tracker. The stand-ins of this family send nothing: they write what they are given
// to the log and to the UsageJournal, where callers and tests can see it.
class ZANTRO_DECL_EXPORT IApplicationTracker : public virtual IRefCountable
{
public:
    // Key inside the initialisation string: "<USER_ID>=<id>#".
    static const std::string USER_ID;

    virtual bool Initialize(const std::string& initString, const Core::Version& version, const std::string& moduleName,
                            const std::string& extra) = 0;
    virtual bool Deinitialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool TrackEvent(const std::string& name, const ParamListInt& params) = 0;
    virtual bool TrackEvent(const std::string& name, const ParamListString& params) = 0;
    virtual bool TrackException(const std::string& type, const std::string& message, const std::string& stack) = 0;
    // Parameters added to every later event.
    virtual void AddParametersForAllTrackEvent(const ParamListString& params) = 0;
};

} // namespace Zantro::Tracking
