/*
 * Passes usage events to whichever tracker is current: a stub while statistics are off, the bridge
 * to the real tracker once setEnabled has initialised it. Events arrive through the interface or
 * through two slots on the object bus, and both ways end in TrackEvent on that one shared pointer.
 * The first successful enabling also reports crashed sessions and then the start of the
 * application. close sends the exit event and must come last, because it deinitialises the current
 * tracker.
 */
#include "StatisticsEventHandler.h"

#include "ApplicationServices.h"
#include "ApplicationTrackerStub.h"
#include "StatisticsFillers.h"

#include <Interfaces/IObjectsConnectorID.h>

#include <AppBase/ICustomizationManager.h>
#include <AppUsageBridge/AppUsageBridge.h>
#include <GeneralUsageBridge/GeneralZantroTracker.h>
#include <GeneralUsageBridge/WorkStationFeaturesFiller.h>
#include <UsageFactory/ApplicationUsageFactory.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <glog/logging.h>

#include <boost/intrusive_ptr.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace Zantro::Varnel {

using PictureCore::ParamListString;
using Tracking::GeneralZantroTracker;

namespace {

// The leading 1 is what Qt's SLOT macro puts before a signature. The compiler does not check these
// strings against the slots, so a renamed slot or a changed parameter type must be repeated here;
// registering and unregistering share them.
const QString TRACK_EVENT_SLOT = "1OnTrackEventString(const std::string&, const PictureCore::ParamListString&)";
const QString TRACK_ONCE_EVENT_SLOT =
    "1OnTrackOnceEventString(const std::string&, const PictureCore::ParamListString&)";

// Appends to what params already holds, so successive calls with different fillers build up one
// list.
template <class Filler, class... Args>
void Fill(ParamListString& params, Args&&... args)
{
    auto filler = std::make_unique<Filler>(std::forward<Args>(args)...);
    filler->appendParams(params);
}

ParamListString LanguageParams()
{
    ParamListString params;
    Fill<AppLanguageFiller>(params, &ApplicationServices::CurrentLocale);
    return params;
}

} // namespace

// The member tracker refers to either stub or bridge, which is why events can be sent without
// first asking whether statistics are on. It is initialised from stub and so has to be declared
// after it.
struct StatisticsEventHandler::Impl
{
    boost::intrusive_ptr<Tracking::IApplicationTracker> stub{new ApplicationTrackerStub};
    boost::intrusive_ptr<Tracking::IApplicationTrackerWrapper> bridge = Tracking::AppUsageBridge::Create();
    boost::intrusive_ptr<Tracking::IApplicationTracker> tracker = stub;
    std::vector<std::pair<std::string, ParamListString>> onceCache;
    bool startEventsSent = false;
};

StatisticsEventHandler::StatisticsEventHandler() : d(std::make_unique<Impl>())
{
    Tracking::ApplicationUsageFactory::AddWrapper(d->bridge);
}

StatisticsEventHandler::~StatisticsEventHandler()
{
    VLOG(30) << "Statistics event handler is dead";
}

bool StatisticsEventHandler::IsInitialize() const
{
    return d->tracker->IsInitialized();
}

void StatisticsEventHandler::setEnabled(bool enabled)
{
    if (!Tracking::ApplicationUsageFactory::GetApplicationTracker()) {
        LOG(WARNING) << "General statistics tracker not found";
        return;
    }
    const bool allowed = enabled && !ApplicationServices::Customization().IsStatisticsDisabled();
    // Disconnecting comes first in every case: enabling twice then does not register the slots
    // twice, and a failed initialisation below leaves the bus disconnected.
    RegisterBusReceivers(false);
    if (!allowed) {
        // Events given to the interface stop here too, not only those of the bus; and the
        // tracker itself, which the usage factory hands out, takes no more events.
        d->tracker = d->stub;
        if (d->bridge->IsInitialized())
            d->bridge->Deinitialize();
        return;
    }

    auto& bridge = *d->bridge;
    // A bridge that is already running is kept, so a repeated enabling neither initialises it
    // again nor adds the session parameter a second time. After a disabling it is set up afresh.
    if (!bridge.IsInitialized()) {
        auto& customization = ApplicationServices::Customization();
        // The user id is appended as a key=value pair closed by #, so an id of 42 adds the USER_ID
        // key followed by "=42#".
        const std::string initString = customization.GetTrackerInitializerString() +
                                       Tracking::IApplicationTracker::USER_ID + "=" +
                                       ApplicationServices::Get().userId + "#";
        if (bridge.Initialize(initString, customization.GetProductVersion(), customization.GetModuleName(), {}))
            bridge.AddParametersForAllTrackEvent({{GeneralZantroTracker::SID, ApplicationServices::Get().sessionId}});
    }
    // Without a working bridge the start events are not marked as sent, so a later enabling can
    // still send them.
    if (!bridge.IsInitialized())
        return;

    d->tracker = d->bridge;
    RegisterBusReceivers(true);
    if (d->startEventsSent)
        return;
    // Stays set when statistics are turned off and on again, so one handler reports crashes and
    // the start only once.
    d->startEventsSent = true;
    TrackCrashedSessions();
    if (ApplicationServices::Get().launchType == 1)
        TrackEventString(GeneralZantroTracker::APP_FIRST_START, CreateParamForFirstStart());
    else
        TrackEventString(GeneralZantroTracker::APP_EVERY_START, LanguageParams());
}

void StatisticsEventHandler::close()
{
    VLOG(30) << "Closing statistics event handler";
    // Sent directly: a forwarded call would only run after the tracker is deinitialised.
    TrackEventStringInternal(GeneralZantroTracker::APP_EXIT, LanguageParams());
    d->tracker->Deinitialize();
}

void StatisticsEventHandler::OnTrackEventString(const std::string& name, const ParamListString& params)
{
    TrackEventString(name, params);
}

void StatisticsEventHandler::OnTrackOnceEventString(const std::string& name, const ParamListString& params)
{
    TrackOnceEventString(name, params);
}

void StatisticsEventHandler::TrackEventStringInternal(const std::string& name, const ParamListString& params)
{
    if (VLOG_IS_ON(4001))
        VLOG(4001) << "Sending event \"" << name << "\"";
    d->tracker->TrackEvent(name, params);
}

// An event counts as a repeat only if both name and parameters match: the same name with the value
// 1 twice is sent once, and with the value 2 it is sent again. The pair is stored after the
// sending, so an exception thrown there leaves the event free to be tried again.
void StatisticsEventHandler::TrackOnceEventStringInternal(const std::string& name, const ParamListString& params)
{
    auto& cache = d->onceCache;
    const auto entry = std::make_pair(name, params);
    if (std::find(cache.begin(), cache.end(), entry) != cache.end())
        return;
    TrackEventString(name, params);
    cache.push_back(entry);
}

void StatisticsEventHandler::ResetCacheInternal()
{
    d->onceCache.clear();
}

ParamListString StatisticsEventHandler::CreateParamForFirstStart() const
{
    ParamListString params;
    Fill<AppLanguageFiller>(params, &ApplicationServices::CurrentLocale);
    Fill<CountryNameFiller>(params);
    Fill<Tracking::WorkStationFeaturesFiller>(params);
    return params;
}

void StatisticsEventHandler::TrackCrashedSessions()
{
    const auto& services = ApplicationServices::Get();
    if (services.crashedSessions.empty())
        return;
    for (const std::string& session : services.crashedSessions) {
        // SID carries the id of the crashed session here, not that of the running one.
        ParamListString params{{GeneralZantroTracker::SID, session},
                               {"EXCEPTION_TYPE", {}},
                               {"EXCEPTION_MESSAGE", {}},
                               {"EXCEPTION_STACKTRACE", {}}};
        Fill<AppLanguageFiller>(params, &ApplicationServices::CurrentLocale);
        Fill<Tracking::WorkStationFeaturesFiller>(params);
        TrackEventString(GeneralZantroTracker::APP_FAILED, params);
    }
    // Called a single time after the loop, so three crashed sessions give three events and one
    // notification; with no crashed sessions the early return skips it.
    if (services.crashedSessionsReported)
        services.crashedSessionsReported();
}

void StatisticsEventHandler::RegisterBusReceivers(bool registered)
{
    using VarnelInt::IObjectsConnectorID;
    if (registered) {
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::TRACK_EVENT_STRING, this, TRACK_EVENT_SLOT, true);
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::TRACK_ONCE_EVENT_STRING, this,
                                                 TRACK_ONCE_EVENT_SLOT, true);
        return;
    }
    Util::ObjectsConnector::unregisterReceiver(IObjectsConnectorID::TRACK_EVENT_STRING, this, TRACK_EVENT_SLOT);
    Util::ObjectsConnector::unregisterReceiver(IObjectsConnectorID::TRACK_ONCE_EVENT_STRING, this,
                                               TRACK_ONCE_EVENT_SLOT);
}

} // namespace Zantro::Varnel
