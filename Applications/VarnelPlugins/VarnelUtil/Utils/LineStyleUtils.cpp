/*
 * Maps the engine's line styles to Qt's, as a dash pattern or a pen style, and computes a line's
 * drawn width.
 */
#include "LineStyleUtils.h"

namespace Zantro::Varnel {

using Line = PictureCore::RenderingTypeLineBase;

QVector<qreal> ConvertPenStyleToPattern(PictureCore::StyleType style)
{
    switch (style) {
    case Line::STYLE_DASH:
        // Lengths alternate between dash and gap: with a pen 10 wide, 22 drawn and 20 left free.
        return {2.2, 2.0};
    case Line::STYLE_DOT:
        return {0.1, 2.0};
    case Line::STYLE_DASH_DOT:
        return {2.2, 2.0, 0.1, 2.0};
    case Line::STYLE_DASH_DOT_DOT:
        return {2.2, 2.0, 0.1, 2.0, 0.1, 2.0};
    default:
        return {};
    }
}

Qt::PenStyle ConvertPenStyleToQt(PictureCore::StyleType style)
{
    switch (style) {
    case Line::STYLE_DASH:
        return Qt::DashLine;
    case Line::STYLE_DOT:
        return Qt::DotLine;
    case Line::STYLE_DASH_DOT:
        return Qt::DashDotLine;
    case Line::STYLE_DASH_DOT_DOT:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

double OutlineSize(const PictureCore::RenderingTypeLineBase& line)
{
    // Width 3 with factor 0.5 gives 1.5; a negative factor also gives 0.
    return line.factor < 1e-5 ? 0.0 : double(line.width) * line.factor;
}

} // namespace Zantro::Varnel
