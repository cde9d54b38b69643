#pragma once

#include <UsageTracker/IApplicationTrackerWrapper.h>

namespace Zantro::Tracking {

// Passes every call on to its source; without one, calls fail and nothing is initialised.
// Reference counting is left to the class that completes it.
class USAGETRACKER_EXPORT ApplicationTrackerWrapperDefault : public virtual IApplicationTrackerWrapper
{
public:
    void SetSource(boost::intrusive_ptr<IApplicationTracker> source) override;

    bool Initialize(const std::string& initString, const Core::Version& version, const std::string& moduleName,
                    const std::string& extra) override;
    bool Deinitialize() override;
    bool IsInitialized() const override;
    bool TrackEvent(const std::string& name, const ParamListInt& params) override;
    bool TrackEvent(const std::string& name, const ParamListString& params) override;
    bool TrackException(const std::string& type, const std::string& message, const std::string& stack) override;
    void AddParametersForAllTrackEvent(const ParamListString& params) override;

protected:
    const boost::intrusive_ptr<IApplicationTracker>& GetSource() const { return source_; }

private:
    boost::intrusive_ptr<IApplicationTracker> source_;
};

} // namespace Zantro::Tracking
