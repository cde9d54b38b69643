/*
 * Implements a tracker that writes what it accepts to the UsageJournal. Initialize and
 * Deinitialize switch a flag, and both TrackEvent forms and TrackException end in one string
 * version that tests it. The parameters meant for all events are kept beside the flag under the
 * same mutex, and each event merges them with its own.
 */
#include "AppUsageBridge.h"

#include <UsageTracker/UsageJournal.h>

#include <CoreIface/RefCounted.h>

#include <mutex>

namespace Zantro::Tracking {

const std::string AppUsageBridge::SOURCE = "AppUsageBridge";

namespace {

// Events come from any thread: the state is guarded.
class Bridge final : public RefCounted<ApplicationTrackerWrapperDefault>
{
public:
    bool Initialize(const std::string&, const Core::Version& version, const std::string& moduleName,
                    const std::string&) override
    {
        // The initialisation string holds the user's id: it stays out of the log.
        UsageJournal::Record(AppUsageBridge::SOURCE, "Initialize",
                             {{"module", moduleName}, {"version", version.ToString()}});
        // The journal entry is written before the flag is set, so it precedes the events this call
        // lets in.
        const std::lock_guard<std::mutex> lock(mutex_);
        initialized_ = true;
        return true;
    }

    bool Deinitialize() override
    {
        UsageJournal::Record(AppUsageBridge::SOURCE, "Deinitialize");
        const std::lock_guard<std::mutex> lock(mutex_);
        initialized_ = false;
        return true;
    }

    bool IsInitialized() const override
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return initialized_;
    }

    bool TrackEvent(const std::string& name, const ParamListInt& params) override
    {
        // Numbers become text, 200 giving "200", and the string version decides whether the event
        // is accepted.
        ParamListString texts;
        for (const auto& [key, value] : params)
            texts[key] = std::to_string(value);
        return TrackEvent(name, texts);
    }

    bool TrackEvent(const std::string& name, const ParamListString& params) override
    {
        ParamListString all;
        {
            // Flag and shared parameters are read under one lock, then copied, so the mutex is not
            // held while the journal is written.
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!initialized_)
                return false;
            all = forAll_;
        }
        // The event's own values go in last and win: with a shared SID of "s-1", an event that
        // brings SID "own" is recorded with "own".
        for (const auto& [key, value] : params)
            all[key] = value;
        UsageJournal::Record(AppUsageBridge::SOURCE, name, all);
        return true;
    }

    bool TrackException(const std::string& type, const std::string& message, const std::string& stack) override
    {
        return TrackEvent("Exception", ParamListString{{"type", type}, {"message", message}, {"stack", stack}});
    }

    // Works before Initialize too, and Deinitialize does not clear the values, so they also apply
    // after a later Initialize.
    void AddParametersForAllTrackEvent(const ParamListString& params) override
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [key, value] : params)
            forAll_[key] = value;
    }

private:
    mutable std::mutex mutex_;
    bool initialized_ = false;
    ParamListString forAll_;
};

} // namespace

boost::intrusive_ptr<IApplicationTrackerWrapper> AppUsageBridge::Create()
{
    return new Bridge();
}

} // namespace Zantro::Tracking
