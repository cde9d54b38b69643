/*
 * Draws the dashed selection border of a canvas item and holds a few small helpers: colour
 * conversion, a temporary cursor override and an error text with a call stack. PaintBorder turns
 * the thickness into item units, picks the rectangle to outline, then strokes it twice with pens
 * from DashPen. The helpers do not depend on the border code.
 */
#include "BorderUtils.h"

#include <CoreIface/CallStack.h>
#include <Paramstore/Color.h>

#include <QGraphicsView>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>

#include <string>

namespace Zantro::Varnel {

const QColor BorderUtils::Color(210, 210, 210, 255);
const QColor BorderUtils::OutlineColor(0, 0, 0, 255);
const double BorderUtils::Thickness = 1.5;

namespace {

QPen DashPen(const QColor& color, double width, double dash)
{
    QPen pen(QBrush(color), width, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setDashPattern({dash, dash});
    return pen;
}

} // namespace

void BorderUtils::PaintBorder(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* /*widget*/,
                              QGraphicsView* view)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const double lod = QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
    // Divides by the zoom so that the width stays constant on screen: at a level of detail of 2, w
    // is 0.75 item units, which is 1.5 pixels again. A level of zero gives 0 instead of a division
    // by zero.
    const double w = (lod > 0 ? 1.0 / lod : 0.0) * Thickness;
    QRectF r = option->exposedRect;
    if (view) {
        const QRectF item(option->rect);
        // The item in device coordinates, to be compared with the viewport rectangle.
        const QRectF m(painter->worldTransform().mapRect(option->rect));
        const QRectF v(view->viewport()->rect());
        // A side is moved to the item's edge when both of its corners lie outside the viewport.
        // The other three sides follow the same rule.
        if (!v.contains(m.topRight()) && !v.contains(m.bottomRight()))
            r.setRight(item.right());
        if (!v.contains(m.topLeft()) && !v.contains(m.bottomLeft()))
            r.setLeft(item.left());
        if (!v.contains(m.topLeft()) && !v.contains(m.topRight()))
            r.setTop(item.top());
        if (!v.contains(m.bottomLeft()) && !v.contains(m.bottomRight()))
            r.setBottom(item.bottom());
    }
    // The wide stroke is 2w across and reaches w to each side of its line, so an inset of w keeps
    // it inside the rectangle.
    r.adjust(w, w, -w, -w);
    // A rectangle narrower than 2w turns negative and is collapsed to its centre line. From 0 to 1
    // with w = 1.5, the inset gives left 1.5 and width -2; half is -1, so both sides end at 0.5.
    if (r.width() < 0) {
        const double half = r.width() / 2;
        r.setLeft(r.left() + half);
        r.setRight(r.left());
    }
    if (r.height() < 0) {
        const double half = r.height() / 2;
        r.setTop(r.top() + half);
        r.setBottom(r.top());
    }
    // The wide dark stroke goes first, otherwise it would cover the light one.
    painter->setPen(DashPen(OutlineColor, 2 * w, 2.5));
    painter->drawRect(r);
    painter->setPen(DashPen(Color, w, 5));
    painter->drawRect(r);
    painter->restore();
}

namespace Color {

Zantro::Color fromQColor(const QColor& color)
{
    return Zantro::Color(static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                         static_cast<std::uint8_t>(color.blue()), static_cast<std::uint8_t>(color.alpha()));
}

QColor toQColor(const Zantro::Color& color)
{
    return QColor(color.r, color.g, color.b, color.a);
}

QColor toQColor(const Zantro::Color& color, unsigned char alpha)
{
    return QColor(color.r, color.g, color.b, alpha);
}

} // namespace Color

CusrsorGuardBlank::CusrsorGuardBlank(const QCursor& cursor)
{
    const QCursor* current = QGuiApplication::overrideCursor();
    if (current && current->shape() != Qt::BlankCursor) {
        // Pushes onto Qt's stack of override cursors, so the destructor must pop exactly once, and
        // only if this ran; active_ remembers that.
        QGuiApplication::setOverrideCursor(cursor);
        active_ = true;
    }
}

CusrsorGuardBlank::~CusrsorGuardBlank()
{
    if (active_)
        QGuiApplication::restoreOverrideCursor();
}

std::logic_error AddCallStackToMessage(const std::logic_error& error)
{
    return std::logic_error(std::string(error.what()) + "\n" + GetCallStack());
}

} // namespace Zantro::Varnel
