/*
 * Connects the list of model packs with the effect that needs their folder. Init must come first:
 * until then IsReady is false and StartDownload does nothing. Status reports come back through
 * HandleStatus, which passes the folder on when the state is Downloaded.
 */
#include "ModelsDownloader.h"

#include "EffectImpl.h"

#include <VarnelUtil/DownloadingUtil/IndexedDownloadableResourceList.h>
#include <VarnelUtil/DownloadingUtil/InstalledResources.h>

#include <Neural/DownloadableResourse.h>
#include <PathTools/PathTools.h>

namespace Zantro::Varnel::VarnelAutoRestorer {

// The effect is not owned and must outlive the downloader.
ModelsDownloader::ModelsDownloader(EffectImpl* effect) : effect_(effect) {}

ModelsDownloader::~ModelsDownloader() = default;

std::vector<DownloadableItem> ModelsDownloader::MakeResources()
{
    using Item = Proc::DownloadableResourse;
    return {ModelPack(Item::GetResourceName(Item::DeepRestorerEntire)),
            ModelPack(Item::GetResourceName(Item::DeepChromatron))};
}

void ModelsDownloader::Init(std::vector<IDownloadStatusHandler*> handlers)
{
    handlers.push_back(this);
    list_ = std::make_unique<IndexedDownloadableResourceList>(std::move(handlers));
    list_->SetResources(MakeResources());
}

bool ModelsDownloader::IsReady() const
{
    return list_ && list_->IsResourcesExists();
}

void ModelsDownloader::StartDownload()
{
    if (list_)
        list_->StartDownload();
}

// Does not check that the models are there, so it can also run before any download.
void ModelsDownloader::UpdateModelFolder()
{
    effect_->SetModelFolder(PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_LIBRARIES));
}

void ModelsDownloader::HandleStatus(const DownloadInfo& info)
{
    if (info.state == Downloaded)
        UpdateModelFolder();
}

} // namespace Zantro::Varnel::VarnelAutoRestorer
