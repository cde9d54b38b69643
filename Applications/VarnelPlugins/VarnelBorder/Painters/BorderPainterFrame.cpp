/*
 * Paints a plain frame outside the picture: GetMargins asks for one main width on every side, and
 * Paint gives FillFrame the picture's rounded outline as the opening.
 */
#include <VarnelBorder/BorderPainter.h>

#include <PictureCore/BorderInfo.h>

#include <QPainter>
#include <QPainterPath>

namespace Zantro::Varnel::VarnelBorder {
namespace {

// An even frame around the picture.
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
        // The opening is the picture's own rectangle, so a corner radius above zero lets the frame
        // colour reach over the picture's corners.
        FillFrame(painter, image, Rounded(image, CornerRadius(image)));
    }
};

const BorderPainterRegistration<BorderPainterImpl> registration(2);

} // namespace
} // namespace Zantro::Varnel::VarnelBorder
