/*
 * Strokes two rounded rectangles over the picture, both with the pen from SetupLinePen and one
 * shared corner radius, each inset twice as far on one axis as on the other.
 */
#include <VarnelBorder/BorderPainter.h>

#include <PictureCore/BorderInfo.h>

#include <QPainter>
#include <QPainterPath>

namespace Zantro::Varnel::VarnelBorder {
namespace {

// Two overlapping rectangles inside the picture whose corners cross.
class BorderPainterImpl : public BorderPainter
{
public:
    BorderPainterImpl(const QGraphicsView*, const PictureCore::BorderInfo& info) : BorderPainter(nullptr, info) {}

    void Paint(QPainter* painter, const QRectF& image) const override
    {
        SetRenderHints(painter);
        const double w = MainWidth(image);
        SetupLinePen(painter, image);
        const double radius = CornerRadius(image);
        // With w = 10 on a 100 by 80 picture this one spans x 5 to 95 and y 10 to 70, the next x
        // 10 to 90 and y 5 to 75, so their sides cross near each corner.
        painter->drawRoundedRect(image.adjusted(w / 2, w, -w / 2, -w), radius, radius, Qt::AbsoluteSize);
        painter->drawRoundedRect(image.adjusted(w, w / 2, -w, -w / 2), radius, radius, Qt::AbsoluteSize);
    }
};

const BorderPainterRegistration<BorderPainterImpl> registration(8);

} // namespace
} // namespace Zantro::Varnel::VarnelBorder
