/*
 * Strokes a single rounded rectangle over the picture, one main width in from each edge, with the
 * pen from SetupLinePen.
 */
#include <VarnelBorder/BorderPainter.h>

#include <PictureCore/BorderInfo.h>

#include <QPainter>
#include <QPainterPath>

namespace Zantro::Varnel::VarnelBorder {
namespace {

// One line inside the picture.
class BorderPainterImpl : public BorderPainter
{
public:
    BorderPainterImpl(const QGraphicsView*, const PictureCore::BorderInfo& info) : BorderPainter(nullptr, info) {}

    void Paint(QPainter* painter, const QRectF& image) const override
    {
        SetRenderHints(painter);
        const double w = MainWidth(image);
        SetupLinePen(painter, image);
        const QRectF r = image.adjusted(w, w, -w, -w);
        // Measured on the inset rectangle that is drawn, not on the picture, so the rounding goes
        // with the line's own size.
        const double radius = CornerRadius(r);
        painter->drawRoundedRect(r, radius, radius, Qt::AbsoluteSize);
    }
};

const BorderPainterRegistration<BorderPainterImpl> registration(6);

} // namespace
} // namespace Zantro::Varnel::VarnelBorder
