#pragma once

#include <VarnelAutoRestorer/VarnelAutoRestorerExport.h>

#include <VarnelUtil/DownloadingUtil/DownloadableResource.h>

#include <memory>
#include <vector>

namespace Zantro::Varnel {
class IndexedDownloadableResourceList;
}

namespace Zantro::Varnel::VarnelAutoRestorer {

class EffectImpl;

// Owns the two model packs of the restoration, starts their download and tells the effect where
// the unpacked models lie once they are all there.
class VARNELAUTORESTORER_EXPORT ModelsDownloader : public IDownloadStatusHandler
{
public:
    explicit ModelsDownloader(EffectImpl* effect);
    ~ModelsDownloader() override;

    // The list reports to `handlers` first, then to the downloader.
    void Init(std::vector<IDownloadStatusHandler*> handlers);
    // Every model file is on disk.
    bool IsReady() const;
    void StartDownload();
    void UpdateModelFolder();
    void HandleStatus(const DownloadInfo& info) override;

    static std::vector<DownloadableItem> MakeResources();

private:
    EffectImpl* effect_;
    std::unique_ptr<IndexedDownloadableResourceList> list_;
};

} // namespace Zantro::Varnel::VarnelAutoRestorer
