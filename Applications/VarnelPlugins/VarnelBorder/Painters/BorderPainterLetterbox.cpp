/*
 * Fills the top and bottom of the picture by subtracting a rounded, full-width middle part from
 * the whole rectangle.
 */
#include <VarnelBorder/BorderPainter.h>

#include <PictureCore/BorderInfo.h>

#include <QPainter>
#include <QPainterPath>

namespace Zantro::Varnel::VarnelBorder {
namespace {

// Bars across the top and bottom of the picture, with rounded inner corners.
class BorderPainterImpl : public BorderPainter
{
public:
    using BorderPainter::BorderPainter;

    void Paint(QPainter* painter, const QRectF& image) const override
    {
        SetRenderHints(painter);
        const double w = MainWidth(image);
        // Position and size are cut to whole numbers, and what is cut off goes to the bars: at y =
        // 0, height 100.5 and w = 10 the hole runs from 10 to 90, leaving 10 above and 10.5 below.
        const QRectF inner(QRect(int(image.x()), int(image.y() + w), int(image.width()), int(image.height() - 2 * w)));
        QPainterPath outer;
        outer.addRect(image);
        QPainterPath hole = Rounded(inner, CornerRadius(inner));
        MapToView(outer);
        MapToView(hole);
        SetupPainter(painter, ToQColor(Info().color));
        painter->drawPath(outer - hole);
    }
};

const BorderPainterRegistration<BorderPainterImpl> registration(0);

} // namespace
} // namespace Zantro::Varnel::VarnelBorder
