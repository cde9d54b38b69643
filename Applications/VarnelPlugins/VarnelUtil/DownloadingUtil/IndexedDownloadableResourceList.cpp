/*
 * Runs one DownloadableResource per item and folds their states into one. Each resource stores its
 * latest state and notifies Impl, which recomputes the combined state from all of them and passes
 * it to each handler. SetResources only stores the items, and StartDownload builds the resources
 * from them; IsResourcesExists looks at the disk and ignores the stored states.
 */
#include "IndexedDownloadableResourceList.h"

#include "InstalledResources.h"

#include <AppTools/NetworkCheck.h>

#include <algorithm>

namespace Zantro::Varnel {

class IndexedDownloadableResourceList::Impl : public IIndexedDownloadableListCallback
{
public:
    class DownloadableResourceWithStatusCallBack : public DownloadableResource
    {
    public:
        DownloadableResourceWithStatusCallBack(int index, IIndexedDownloadableListCallback& owner)
            : index_(index), owner_(owner)
        {}

        DownloadState LastState() const { return lastState_; }

    protected:
        void SetStatus(const DownloadInfo& info) override
        {
            // Stored before the owner is told, because the owner reads LastState of every
            // resource, this one included.
            lastState_ = static_cast<DownloadState>(info.state);
            owner_.OnResourceStatusChanged(index_);
        }

    private:
        const int index_;
        IIndexedDownloadableListCallback& owner_;
        DownloadState lastState_ = NotDownloaded;
    };

    explicit Impl(std::vector<IDownloadStatusHandler*>&& handlers) : handlers(std::move(handlers)) {}

    void OnResourceStatusChanged(int /*index*/) override
    {
        const auto any = [this](DownloadState state) {
            return std::any_of(resources.begin(), resources.end(),
                               [state](const auto& resource) { return resource->LastState() == state; });
        };
        // The first match wins: Downloaded, Downloading and NotDownloaded together give
        // NotDownloaded, which becomes Failed when offline. Downloaded is left only when no member
        // is in any of the other four states.
        DownloadState combined = Downloaded;
        if (any(Failed))
            combined = Failed;
        else if (any(NotAvailable))
            combined = NotAvailable;
        else if (any(NotDownloaded))
            combined = NotDownloaded;
        else if (any(Downloading))
            combined = Downloading;
        // Files that are all in place are ready without a network; only missing ones fail offline.
        // Without an address the network plays no part.
        if (combined != Downloaded && combined != NotAvailable && !App::IsInternetConnectionAvailable())
            combined = Failed;
        // Handlers are called on every status change of a member, even when the combined state is
        // the same as before.
        for (IDownloadStatusHandler* handler : handlers)
            handler->HandleStatus({combined, 0});
    }

    std::vector<std::unique_ptr<DownloadableResourceWithStatusCallBack>> resources;
    std::vector<DownloadableItem> items;
    std::vector<IDownloadStatusHandler*> handlers;
};

IndexedDownloadableResourceList::IndexedDownloadableResourceList(std::vector<IDownloadStatusHandler*>&& handlers)
    : d(std::make_unique<Impl>(std::move(handlers)))
{}

IndexedDownloadableResourceList::~IndexedDownloadableResourceList() = default;

void IndexedDownloadableResourceList::SetResources(const std::vector<DownloadableItem>& items)
{
    d->items = items;
}

const std::vector<DownloadableItem>& IndexedDownloadableResourceList::GetResources() const
{
    return d->items;
}

void IndexedDownloadableResourceList::StartDownload()
{
    if (d->items.empty())
        return;
    // Destroys the previous resources, so a handler must not call this from HandleStatus: the
    // resource whose SetStatus is still running would be deleted.
    d->resources.clear();
    for (std::size_t i = 0; i < d->items.size(); ++i) {
        d->resources.push_back(std::make_unique<Impl::DownloadableResourceWithStatusCallBack>(static_cast<int>(i), *d));
        d->resources.back()->Init(d->items[i]);
    }
    // A second loop, so that a member reporting Downloaded at once is combined with the others,
    // still at NotDownloaded, and is not taken for the whole set.
    for (const auto& resource : d->resources)
        resource->StartDownload(false);
}

bool IndexedDownloadableResourceList::IsResourcesExists() const
{
    // Without items this is true, so an empty set counts as present.
    return std::all_of(d->items.begin(), d->items.end(),
                       [](const DownloadableItem& item) { return !FindInstalledResource(item).isEmpty(); });
}

} // namespace Zantro::Varnel
