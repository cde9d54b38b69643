/*
 * Paints a frame outside the picture whose opening is an octagon. GetMargins asks for the same
 * band on all four sides. Paint builds the octagon from the picture's size alone, moves it to the
 * picture's place and hands it to FillFrame as the opening.
 */
#include <VarnelBorder/BorderPainter.h>

#include <PictureCore/BorderInfo.h>

#include <QPainter>
#include <QPainterPath>

#include <QPolygonF>

namespace Zantro::Varnel::VarnelBorder {
namespace {

// An even frame whose inner corners are cut off.
class BorderPainterImpl : public BorderPainter
{
public:
    using BorderPainter::BorderPainter;

    bool IsInside() const override { return false; }

    Margins GetMargins(const QRectF& image) const override
    {
        const double w = MainWidth(image);
        return {w, w, w, w};
    }

    void Paint(QPainter* painter, const QRectF& image) const override
    {
        SetRenderHints(painter);
        const double a = CornerRadius(image);
        const double w = image.width();
        const double h = image.height();
        QPainterPath octagon;
        // Clockwise, two points per corner, each a away from it: with a = 10 on a 100 by 80
        // picture the top right cut runs from (90, 0) to (100, 10).
        octagon.addPolygon(QPolygonF({{a, 0}, {w - a, 0}, {w, a}, {w, h - a}, {w - a, h}, {a, h}, {0, h - a}, {0, a}}));
        octagon.closeSubpath();
        octagon.translate(image.topLeft());
        FillFrame(painter, image, octagon);
    }
};

const BorderPainterRegistration<BorderPainterImpl> registration(3);

} // namespace
} // namespace Zantro::Varnel::VarnelBorder
