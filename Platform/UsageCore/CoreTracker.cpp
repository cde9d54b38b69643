/*
 * Puts a recording step in front of an application tracker. Each call writes to the journal first
 * and is then forwarded, so the journal also shows events that had nowhere to go.
 */
#include "CoreTracker.h"

#include <UsageTracker/UsageJournal.h>

#include <CoreIface/RefCounted.h>

namespace Zantro::Tracking {

namespace {

const std::string SOURCE = "UsageCore";

class Tracker final : public RefCounted<CoreTracker>
{
public:
    explicit Tracker(boost::intrusive_ptr<IApplicationTracker> target) : target_(std::move(target)) {}

    bool TrackEvent(const std::string& name, const ParamListString& params) override
    {
        UsageJournal::Record(SOURCE, name, params);
        // False without a target, otherwise the target's own answer; the record above is made
        // either way.
        return target_ && target_->TrackEvent(name, params);
    }

    bool TrackException(const std::string& type, const std::string& message, const std::string& stack) override
    {
        // The stack goes to the target only; the journal keeps just the type and message.
        UsageJournal::Record(SOURCE, "Exception", {{"type", type}, {"message", message}});
        return target_ && target_->TrackException(type, message, stack);
    }

private:
    boost::intrusive_ptr<IApplicationTracker> target_;
};

} // namespace

boost::intrusive_ptr<CoreTracker> CoreTracker::Create(boost::intrusive_ptr<IApplicationTracker> applicationTracker)
{
    return new Tracker(std::move(applicationTracker));
}

} // namespace Zantro::Tracking
