/*
 * Declares the tracker wrapper that connects the tracker interfaces with the statistics handler.
 * Create makes an instance, reference counting ends it, and the tracking overrides are private, so
 * they are reached through the interfaces and not through this class.
 */
#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <UsageTracker/ApplicationTrackerWrapperDefault.h>

#include <CoreIface/RefCountImpl.h>

#include <memory>

namespace Zantro::Varnel {

// A forward declaration is enough here because shared_ptr may hold an incomplete type; the
// constructor that creates the handler is in the source file.
class StatisticsEventHandler;

// The program's own tracker for the tracker factory: events with text parameters go to the
// statistics handler it owns, so they follow the user's consent; everything else is dropped.
class VARNELUTIL_EXPORT ApplicationTrackerWrapper : public virtual Tracking::ApplicationTrackerWrapperDefault,
                                                    public virtual Tracking::IApplicationTrackerWrapper,
                                                    public virtual Tracking::IApplicationTracker,
                                                    public virtual IRefCountable
{
public:
    // The default constructor is private, so a first instance is obtained here.
    static boost::intrusive_ptr<Tracking::IApplicationTrackerWrapper> Create();

    ApplicationTrackerWrapper(const ApplicationTrackerWrapper& other);
    ApplicationTrackerWrapper& operator=(const ApplicationTrackerWrapper& other);

    // The caller becomes a co-owner: the handler stays alive even after the wrapper is gone.
    std::shared_ptr<StatisticsEventHandler> GetStatisticsEventHandler() const;

    unsigned int AddRef() const override;
    unsigned int GetRefCount() const override;
    unsigned int Release() const override;

    void SetSource(boost::intrusive_ptr<Tracking::IApplicationTracker> source) override;

private:
    ApplicationTrackerWrapper();
    // Private, so outside code can neither delete a wrapper nor put one on the stack; Release does
    // the deleting.
    ~ApplicationTrackerWrapper() override;

    bool Initialize(const std::string& initString, const Core::Version& version, const std::string& moduleName,
                    const std::string& extra) override;
    bool Deinitialize() override;
    bool IsInitialized() const override;
    bool TrackEvent(const std::string& name, const Tracking::ParamListInt& params) override;
    bool TrackEvent(const std::string& name, const Tracking::ParamListString& params) override;
    bool TrackException(const std::string& type, const std::string& message, const std::string& stack) override;
    void AddParametersForAllTrackEvent(const Tracking::ParamListString& params) override;

    RefCountImpl refCount_;
    // Set at construction and shared by copies.
    std::shared_ptr<StatisticsEventHandler> handler_;
};

} // namespace Zantro::Varnel
