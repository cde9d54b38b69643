/*
 * Declares a reference-counted tracker that does nothing, usable wherever a
 * Tracking::IApplicationTracker is expected. Holders share it through AddRef and Release, and its
 * tracking calls have no effect on one another, so their order is free.
 */
#pragma once

#include <UsageTracker/IApplicationTracker.h>

#include <CoreIface/RefCountImpl.h>

namespace Zantro::Varnel {

// The tracker statistics go to while they are not allowed: accepts every call, keeps nothing,
// and reports itself initialised.
class ApplicationTrackerStub : public virtual Tracking::IApplicationTracker, public virtual IRefCountable
{
public:
    unsigned int AddRef() const override;
    unsigned int GetRefCount() const override;
    // Deletes the object when the count reaches zero, so an instance must come from new and must
    // not be touched after its last release.
    unsigned int Release() const override;

    bool Initialize(const std::string& initString, const Core::Version& version, const std::string& moduleName,
                    const std::string& extra) override;
    bool Deinitialize() override;
    bool IsInitialized() const override;
    bool TrackEvent(const std::string& name, const Tracking::ParamListInt& params) override;
    bool TrackEvent(const std::string& name, const Tracking::ParamListString& params) override;
    bool TrackException(const std::string& type, const std::string& message, const std::string& stack) override;
    void AddParametersForAllTrackEvent(const Tracking::ParamListString& params) override;

private:
    RefCountImpl refCount_;
};

} // namespace Zantro::Varnel
