#pragma once

#include <VarnelBorder/BorderPainter.h>

#include <QImage>
#include <QPixmap>
#include <QSize>

namespace Zantro::Varnel::VarnelBorder {

// Draws list thumbnails: a border around the sample photo. Holds nothing between calls.
class VARNELBORDER_EXPORT BorderPreview
{
public:
    // The thumbnail of a border at `size`, in pixels of a screen of `devicePixelRatio`: drawn
    // anew on every call.
    QPixmap MakePixmap(const QSize& size, const PictureCore::BorderInfo& info, qreal devicePixelRatio = 1.0) const;
    // The thumbnail's size at width size.width(): taller by the border, so that the framed
    // picture keeps its proportions.
    QSize GetSize(const QSize& size, const PictureCore::BorderInfo& info) const;
    // A canvas of GetSize(image.size()) filled with `fill`, with the image drawn over it.
    QImage ExpandImage(const BorderPainter::Margins& margins, const PictureCore::BorderInfo& info, const QImage& image,
                       const QColor& fill) const;
    // The sample photo; a drawn landscape when the resource is missing.
    static QImage SamplePicture();
};

} // namespace Zantro::Varnel::VarnelBorder
