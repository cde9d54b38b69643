#pragma once

#include <VarnelUtil/DownloadingUtil/DownloadableResource.h>

#include <memory>
#include <vector>

namespace Zantro::Varnel {

class IIndexedDownloadableListCallback
{
public:
    virtual ~IIndexedDownloadableListCallback() = default;
    virtual void OnResourceStatusChanged(int index) = 0;
};

// Fetches the files a feature needs all together and reports one state for the whole set to its
// handlers (progress is always 0): Downloaded once every file is in place, even offline; Failed
// when one failed or, offline, while some are still missing; NotAvailable when some are missing
// and there is no address to fetch them from. GUI thread only.
class VARNELUTIL_EXPORT IndexedDownloadableResourceList
{
public:
    // The handlers must outlive the list.
    explicit IndexedDownloadableResourceList(std::vector<IDownloadStatusHandler*>&& handlers);
    ~IndexedDownloadableResourceList();
    IndexedDownloadableResourceList(const IndexedDownloadableResourceList&) = delete;
    IndexedDownloadableResourceList& operator=(const IndexedDownloadableResourceList&) = delete;

    // Takes effect at the next StartDownload.
    void SetResources(const std::vector<DownloadableItem>& items);
    // The items last set.
    const std::vector<DownloadableItem>& GetResources() const;
    // Replaces the resources by fresh ones for the items and starts them; nothing without items.
    void StartDownload();
    // Whether every unpacked file is on disk, in the resources folder or beside the program; asks no one.
    bool IsResourcesExists() const;

private:
    class Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
