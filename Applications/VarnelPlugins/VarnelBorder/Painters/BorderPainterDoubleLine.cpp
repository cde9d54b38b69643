/*
 * Strokes two nested rounded rectangles over the picture with one pen, the outer one half a main
 * width in from the edge and the inner one a whole width.
 */
#include <VarnelBorder/BorderPainter.h>

#include <PictureCore/BorderInfo.h>

#include <QPainter>
#include <QPainterPath>

namespace Zantro::Varnel::VarnelBorder {
namespace {

// Two lines inside the picture.
class BorderPainterImpl : public BorderPainter
{
public:
    BorderPainterImpl(const QGraphicsView*, const PictureCore::BorderInfo& info) : BorderPainter(nullptr, info) {}

    void Paint(QPainter* painter, const QRectF& image) const override
    {
        SetRenderHints(painter);
        const double w = MainWidth(image);
        SetupLinePen(painter, image);
        // The radius is measured on a rectangle inset by 2w, further in than either line, and both
        // share it: with w = 10 the lines sit 5 and 10 inside, the measured rectangle 20.
        const double radius = CornerRadius(image.adjusted(2 * w, 2 * w, -2 * w, -2 * w));
        painter->drawRoundedRect(image.adjusted(w / 2, w / 2, -w / 2, -w / 2), radius, radius, Qt::AbsoluteSize);
        painter->drawRoundedRect(image.adjusted(w, w, -w, -w), radius, radius, Qt::AbsoluteSize);
    }
};

const BorderPainterRegistration<BorderPainterImpl> registration(7);

} // namespace
} // namespace Zantro::Varnel::VarnelBorder
