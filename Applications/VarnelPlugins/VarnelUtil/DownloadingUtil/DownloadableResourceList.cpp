/*
 * Runs several downloads as one group with a single completion report. Each member's finish
 * handler leads to Impl::OnFinished, which counts results and calls Report when the count reaches
 * the number of members; status records take a separate path to the virtual SetStatus.
 */
#include "DownloadableResourceList.h"

#include <QFile>

#include <memory>

namespace Zantro::Varnel {

class DownloadableResourceList::Impl : public IDownloadableResourceList
{
public:
    const IDownloadableResourceInfo* GetResource(const std::string& name) const override
    {
        for (const IDownloadableResourceInfo* info : succeeded)
            if (info->GetName() == name)
                return info;
        return nullptr;
    }

    // With three members of which one fails, the third call sees finishedCount 3 and
    // succeededCount 2 and reports false. The address of info is kept for GetResource, so the
    // object must outlive the report.
    void OnFinished(bool success, const IDownloadableResourceInfo& info)
    {
        if (success) {
            ++succeededCount;
            succeeded.push_back(&info);
        }
        ++finishedCount;
        if (finishedCount != static_cast<std::int32_t>(resources.size()))
            return;
        Report(succeededCount == static_cast<std::int32_t>(resources.size()));
    }

    void Report(bool allSucceeded)
    {
        onFinished(allSucceeded, *this);
        // Deletion is left to the event loop because this usually runs inside the finish handler
        // of a member that the list owns.
        if (owner)
            owner->deleteLater();
    }

    std::function<void(bool, const IDownloadableResourceList&)> onFinished;
    std::function<void(const DownloadInfo&)> statusCallback;
    DownloadableResourceList* owner = nullptr;
    std::vector<std::unique_ptr<DownloadableResource>> resources;
    std::vector<const IDownloadableResourceInfo*> succeeded;
    std::int32_t finishedCount = 0;
    std::int32_t succeededCount = 0;
};

DownloadableResourceList::DownloadableResourceList(const Initializer& init, bool startDownload)
    : QObject(nullptr), d(new Impl)
{
    d->onFinished = init.onFinished;
    d->owner = init.deleteWhenFinished ? this : nullptr;
    d->statusCallback = [this](const DownloadInfo& info) {
        SetStatus(info);
    };
    for (const DownloadableItem& item : init.resources) {
        d->resources.push_back(std::make_unique<DownloadableResource>());
        DownloadableResource& resource = *d->resources.back();
        resource.Init(item);
        resource.SetDownloadHandler(
            [impl = d](bool success, const IDownloadableResourceInfo& info) { impl->OnFinished(success, info); });
        resource.SetStatusCallback(d->statusCallback);
    }
    // Starts only after all members are added, since OnFinished compares its count with the full
    // number.
    if (startDownload)
        StartDownload();
}

DownloadableResourceList::~DownloadableResourceList()
{
    delete d;
}

bool DownloadableResourceList::IsResourcesExists() const
{
    for (const auto& resource : d->resources)
        if (!QFile::exists(resource->GetFilePath()))
            return false;
    return true;
}

void DownloadableResourceList::StartDownload()
{
    if (d->resources.empty()) {
        // Without members OnFinished is never called, so the report is made here; succeededCount
        // is still 0, which gives success.
        d->Report(d->succeededCount == 0);
        return;
    }
    for (const auto& resource : d->resources)
        resource->StartDownload(false);
}

void DownloadableResourceList::SetStatus(const DownloadInfo&) {}

} // namespace Zantro::Varnel
