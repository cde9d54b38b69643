#include <VarnelBorder/BorderPainter.h>

#include <PictureCore/BorderInfo.h>

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace Zantro::Varnel::VarnelBorder {
namespace {

// An even frame with a deeper bottom band.
class BorderPainterImpl : public BorderPainter
{
public:
    using BorderPainter::BorderPainter;

    bool IsInside() const override { return false; }

    Margins GetMargins(const QRectF& image) const override
    {
        const double w = MainWidth(image);
        // Whole pixels, as the burnt-in picture grows: a fraction would leave its last row
        // partly see-through.
        return {w, w, w, std::round(image.height() * Info().widthExtra) + w};
    }

    void Paint(QPainter* painter, const QRectF& image) const override
    {
        SetRenderHints(painter);
        FillFrame(painter, image, Rounded(image, CornerRadius(image)));
    }
};

const BorderPainterRegistration<BorderPainterImpl> registration(4);

} // namespace
} // namespace Zantro::Varnel::VarnelBorder
