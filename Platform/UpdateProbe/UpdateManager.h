#pragma once

#include <UpdateProbe/UpdateProbeExport.h>

#include <CoreIface/Version.h>

#include <string>
#include <vector>

class QObject;

namespace Zantro::App {

// Told what an update check finds. Every operation has an empty default.
class ZANTRO_DECL_EXPORT IUpdateManagerObserver
{
public:
    // The installed version, then the newest available one.
    virtual void OnVersionChecked(const Core::Version& installed, const Core::Version& available);
    virtual void OnCheckFailed(const std::string& reason);
    virtual void OnUpdateDownloadStarted();
    virtual void OnUpdateDownloadProgress(int percent);
    virtual void OnUpdateDownloaded();
    virtual void OnUpdateInstallRequested();
    virtual ~IUpdateManagerObserver();
};

// Stands in for the update checker: a check is recorded in the UsageJournal (source
// "UpdateProbe") and the log, no server is asked, and every observer is told so through
// OnCheckFailed with the reason NO_SERVER.
class UPDATEPROBE_EXPORT UpdateManager
{
public:
    static const std::string SOURCE;
    static const std::string NO_SERVER;

    class UPDATEPROBE_EXPORT Initializer
    {
    public:
        explicit Initializer(QObject* parent);

        QObject* GetParent() const { return parent_; }
        // 0: the user asked; 1: the automatic check.
        void SetCheckKind(int kind) { kind_ = kind; }
        int GetCheckKind() const { return kind_; }
        void AddObserver(IUpdateManagerObserver* observer) { observers_.push_back(observer); }
        const std::vector<IUpdateManagerObserver*>& GetObservers() const { return observers_; }

    private:
        QObject* parent_;
        int kind_ = 0;
        std::vector<IUpdateManagerObserver*> observers_;
    };

    static void CheckForUpdates(const Initializer& initializer);
};

} // namespace Zantro::App
