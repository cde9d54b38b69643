#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <QPixmap>
#include <QSize>

#include <memory>

namespace Zantro::PictureCore {
class CollageInfo;
}

namespace Zantro::Varnel::VarnelCollage {

// Layout previews, one per distinct grid whatever the colours, spacing or rounding, drawn on
// first request and kept for the panel's life.
class VARNELCOLLAGE_EXPORT PreviewCache
{
public:
    PreviewCache();
    ~PreviewCache();

    // The cached preview of info's grid; the size counts only when it is first drawn.
    QPixmap Get(const QSize& size, const PictureCore::CollageInfo& info);
    std::size_t GetCount() const;

    // The collage drawn into size: the frame in its colour over the list's backdrop, the cells
    // cut out. A grid drawn at a unit of width / max(rows, columns), so it keeps its aspect.
    static QPixmap Render(const QSize& size, const PictureCore::CollageInfo& info);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelCollage
