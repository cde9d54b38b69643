/*
 * Draws layout previews off screen and keeps them in a list searched by grid. Get returns the
 * stored pixmap for an equal grid and otherwise calls Render and stores the result, so the first
 * request decides the size and colours.
 */
#include "PreviewCache.h"

#include <VarnelCollage/Helpers/CollageHelper.h>
#include <VarnelCollage/Helpers/CollagePainter.h>

#include <PictureCore/CollageInfo.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace Zantro::Varnel::VarnelCollage {

namespace {
const QColor BACKDROP("#1c2f47");
}

struct PreviewCache::Impl
{
    std::vector<std::pair<PictureCore::CollageInfoDetails::CollageGridInfo, QPixmap>> entries;
};

PreviewCache::PreviewCache() : d(std::make_unique<Impl>()) {}

PreviewCache::~PreviewCache() = default;

std::size_t PreviewCache::GetCount() const
{
    return d->entries.size();
}

QPixmap PreviewCache::Render(const QSize& size, const PictureCore::CollageInfo& info)
{
    PictureCore::CollageInfo copy = info;
    // Set on a copy to leave the caller's description alone. A width of 300 with 4 rows and 3
    // columns gives 75; the lower bound of 1 covers widths smaller than the cell count.
    copy.grid.CellWidth = std::max(1, size.width() / std::max(copy.grid.Rows, copy.grid.Cols));
    CollageHelper helper(copy);
    CollagePainter painter(nullptr, &helper);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(BACKDROP);
    QPainter onImage(&image);
    painter.Paint(&onImage);
    // The painter must let go of the image before it is moved from.
    onImage.end();
    return QPixmap::fromImage(std::move(image));
}

QPixmap PreviewCache::Get(const QSize& size, const PictureCore::CollageInfo& info)
{
    const auto found =
        std::find_if(d->entries.begin(), d->entries.end(), [&](const auto& entry) { return entry.first == info.grid; });
    if (found != d->entries.end())
        return found->second;
    QPixmap preview = Render(size, info);
    d->entries.emplace_back(info.grid, preview);
    return preview;
}

} // namespace Zantro::Varnel::VarnelCollage
