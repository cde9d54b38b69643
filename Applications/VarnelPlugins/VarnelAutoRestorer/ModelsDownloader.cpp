#include "ModelsDownloader.h"

#include "EffectImpl.h"

#include <VarnelUtil/DownloadingUtil/IndexedDownloadableResourceList.h>

#include <Neural/DownloadableResourse.h>
#include <PathTools/PathTools.h>

namespace Zantro::Varnel::VarnelAutoRestorer {

namespace {

DownloadableItem Library(Proc::DownloadableResourse::Item item)
{
    return {QString::fromStdString(Proc::DownloadableResourse::GetResourceName(item)), QStringLiteral("dat.zip"),
            QStringLiteral("libraries")};
}

} // namespace

ModelsDownloader::ModelsDownloader(EffectImpl* effect) : effect_(effect) {}

ModelsDownloader::~ModelsDownloader() = default;

std::vector<DownloadableItem> ModelsDownloader::MakeResources()
{
    return {Library(Proc::DownloadableResourse::DeepRestorerEntire),
            Library(Proc::DownloadableResourse::DeepChromatron)};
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
