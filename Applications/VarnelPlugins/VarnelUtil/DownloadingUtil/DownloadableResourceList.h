#pragma once

#include <VarnelUtil/DownloadingUtil/DownloadableResource.h>

#include <QObject>

#include <functional>
#include <string>
#include <vector>

namespace Zantro::Varnel {

// What the completion report of a DownloadableResourceList can be asked.
class VARNELUTIL_EXPORT IDownloadableResourceList
{
public:
    virtual ~IDownloadableResourceList() = default;
    // The member of that name among those that succeeded, or null.
    virtual const IDownloadableResourceInfo* GetResource(const std::string& name) const = 0;
};

// Downloads a set of resources together and reports once, when every member has finished,
// whether all succeeded. Every member's status record is handed to SetStatus on the way. Lives
// on one thread with an event loop.
class VARNELUTIL_EXPORT DownloadableResourceList : public QObject
{
public:
    struct Initializer
    {
        std::vector<DownloadableItem> resources;
        // Called once, with whether all members succeeded; must not delete the list itself.
        std::function<void(bool allSucceeded, const IDownloadableResourceList& list)> onFinished;
        // The list deletes itself (deleteLater) right after onFinished.
        bool deleteWhenFinished = false;
    };

    DownloadableResourceList(const Initializer& init, bool startDownload);
    ~DownloadableResourceList() override;

    // Whether every member's file is on disk (presence only); true without members.
    bool IsResourcesExists() const;
    // Starts every member; a list without members reports at once.
    void StartDownload();

protected:
    // Every status record of every member; records sent while the constructor runs reach this one.
    virtual void SetStatus(const DownloadInfo& info);

private:
    class Impl;
    Impl* d;
};

} // namespace Zantro::Varnel
