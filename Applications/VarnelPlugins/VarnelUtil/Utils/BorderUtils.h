#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QColor>
#include <QCursor>

#include <stdexcept>

class QGraphicsView;
class QPainter;
class QStyleOptionGraphicsItem;
class QWidget;

namespace Zantro {
struct Color;
}

namespace Zantro::Varnel {

// The dashed two-tone border of a selected canvas item: thin light dashes centred on wide dark
// ones, 1.5 device pixels wide at any zoom.
class VARNELUTIL_EXPORT BorderUtils
{
public:
    static const QColor Color;
    static const QColor OutlineColor;
    static const double Thickness;

    // A side of the item outside view's viewport is drawn at the item's own edge rather than at
    // the edge of the exposed area; view may be null.
    static void PaintBorder(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget,
                            QGraphicsView* view);
};

namespace Color {
VARNELUTIL_EXPORT Zantro::Color fromQColor(const QColor& color);
VARNELUTIL_EXPORT QColor toQColor(const Zantro::Color& color);
VARNELUTIL_EXPORT QColor toQColor(const Zantro::Color& color, unsigned char alpha);
} // namespace Color

// Shows cursor over a running override cursor (a busy one) while it lives; does nothing when
// there is none or it is blank.
class VARNELUTIL_EXPORT CusrsorGuardBlank
{
public:
    explicit CusrsorGuardBlank(const QCursor& cursor);
    ~CusrsorGuardBlank();
    CusrsorGuardBlank(const CusrsorGuardBlank&) = delete;
    CusrsorGuardBlank& operator=(const CusrsorGuardBlank&) = delete;

private:
    bool active_ = false;
};

// The error's text followed by a line break and the current call stack.
VARNELUTIL_EXPORT std::logic_error AddCallStackToMessage(const std::logic_error& error);

} // namespace Zantro::Varnel
