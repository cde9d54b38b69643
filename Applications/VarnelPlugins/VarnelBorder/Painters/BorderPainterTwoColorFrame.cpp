/*
 * Paints two nested bands outside the picture. GetMargins asks for the sum of both widths, and
 * Paint draws the outer band first with FillFrame, then fills the ring between that band's opening
 * and the picture in the outline colour.
 */
#include <VarnelBorder/BorderPainter.h>

#include <PictureCore/BorderInfo.h>

#include <QPainter>
#include <QPainterPath>

namespace Zantro::Varnel::VarnelBorder {
namespace {

// An outer band in the main colour and an inner band next to the picture in the second one.
class BorderPainterImpl : public BorderPainter
{
public:
    using BorderPainter::BorderPainter;

    bool IsInside() const override { return false; }

    Margins GetMargins(const QRectF& image) const override
    {
        const double m = MainWidth(image) + ExtraWidth(image);
        return {m, m, m, m};
    }

    void Paint(QPainter* painter, const QRectF& image) const override
    {
        SetRenderHints(painter);
        const double e = ExtraWidth(image);
        const double r = CornerRadius(image);
        // The opening of the outer band is the picture grown by e, and its radius grows too: with
        // r = 8, a radius factor of 0.5 and e = 4 it becomes 10.
        const QPainterPath band = Rounded(image.adjusted(-e, -e, e, e), r + Info().radius * e);
        FillFrame(painter, image, band);
        QPainterPath outer = band;
        QPainterPath hole = Rounded(image, r);
        MapToView(outer);
        MapToView(hole);
        SetupPainter(painter, ToQColor(Info().colorOutline));
        painter->drawPath(outer - hole);
    }
};

const BorderPainterRegistration<BorderPainterImpl> registration(1);

} // namespace
} // namespace Zantro::Varnel::VarnelBorder
