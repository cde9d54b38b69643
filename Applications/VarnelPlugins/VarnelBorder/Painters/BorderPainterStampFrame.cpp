/*
 * Paints a frame outside the picture with a row of curved notches along each outer edge. Paint
 * walks the outer rectangle through four AddEdge calls in picture-local coordinates, moves the
 * outline into place, cuts out the rounded picture and fills the rest. The notch size is the
 * frame's width, so one value sets both.
 */
#include <VarnelBorder/BorderPainter.h>

#include <PictureCore/BorderInfo.h>

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace Zantro::Varnel::VarnelBorder {
namespace {

// A postage-stamp frame: its outer edges are scalloped, the bumps centred on each edge.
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
        const double a = MainWidth(image);
        // AddEdge divides by a, so a frame with no width has to leave before the outline is built.
        if (std::abs(a) <= 0.00001)
            return;
        const double w = image.width();
        const double h = image.height();
        QPainterPath outline(QPointF(-a, -a));
        // The edges run clockwise and each starts where the last ended. AddEdge bends its curves
        // to the right of the direction of travel, which is towards the picture only in this
        // order.
        AddEdge(outline, {-a, -a}, {w + a, -a}, w + 2 * a, a);
        AddEdge(outline, {w + a, -a}, {w + a, h + a}, h + 2 * a, a);
        AddEdge(outline, {w + a, h + a}, {-a, h + a}, w + 2 * a, a);
        AddEdge(outline, {-a, h + a}, {-a, -a}, h + 2 * a, a);
        outline.closeSubpath();
        outline.translate(image.topLeft());
        QPainterPath hole = Rounded(image, CornerRadius(image));
        MapToView(outline);
        MapToView(hole);
        SetupPainter(painter, ToQColor(Info().color));
        painter->drawPath(outline - hole);
    }

private:
    static void AddEdge(QPainterPath& path, const QPointF& p1, const QPointF& p2, double length, double a)
    {
        const QPointF d = p2 - p1;
        const auto trunc = [](double v) {
            return double(int(v));
        };
        // The direction turned by a quarter and scaled to two thirds of a, in whole units: a top
        // edge of length 108 with a = 9 gives (0, 6), so the curve dips 4.5, half its width.
        const QPointF o(qRound(qRound(double(qRound(-2 * trunc(d.y()) * a)) / length) / 3.0),
                        qRound(qRound(double(qRound(2 * trunc(d.x()) * a)) / length) / 3.0));
        const int n = int((length / a - 1) * 0.5);
        for (int i = 0; i < n; ++i) {
            // Notches are a wide and a apart, with equal rests at both ends: length 108 and a = 9
            // make 12 units, n = 5, and notches from 1.5 to 2.5 up to 9.5 to 10.5.
            const double b = 2 * i + ((length / a + 1) * 0.5 - n);
            const QPointF s = p1 + d * (b * a / length);
            const QPointF e = p1 + d * ((b + 1) * a / length);
            path.lineTo(s);
            path.cubicTo(s + o, e + o, e);
        }
        path.lineTo(p2);
    }
};

const BorderPainterRegistration<BorderPainterImpl> registration(5);

} // namespace
} // namespace Zantro::Varnel::VarnelBorder
