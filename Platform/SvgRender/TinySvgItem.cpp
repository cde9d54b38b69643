/*
 * Keeps an SVG twice: as a DOM tree that can be edited and written out, and in a renderer that
 * paints. setContent fills both from one text and reads the adjustable points from the tree. The
 * colour setters touch the tree alone, so the painted picture lags behind until the tree's text is
 * loaded again. Bounds, painting and point positions all rest on one extent, the requested size or
 * else the view box.
 */
#include "TinySvgItem.h"

#include <QDomDocument>
#include <QDomElement>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <cmath>

namespace Zantro::SvgRender {

namespace {

const QString POINT_ID = QStringLiteral("adjustable-point-%1");
const QString FILL_CLASS = QStringLiteral("fill");

// Every element, depth first.
template <class Function>
void ForEachElement(const QDomElement& root, const Function& function)
{
    function(root);
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        ForEachElement(child, function);
}

bool HasFillClass(const QDomElement& element)
{
    // Whole words are compared, so "shape fill" matches and "fillet" does not.
    return element.attribute(QStringLiteral("class")).split(' ', Qt::SkipEmptyParts).contains(FILL_CLASS);
}

// A missing or unreadable attribute counts as 0.
QPointF PointOf(const QDomElement& element)
{
    const bool circle = element.tagName() == QLatin1String("circle") || element.tagName() == QLatin1String("ellipse");
    const QString x = circle ? QStringLiteral("cx") : QStringLiteral("x");
    const QString y = circle ? QStringLiteral("cy") : QStringLiteral("y");
    return {element.attribute(x).toDouble(), element.attribute(y).toDouble()};
}

} // namespace

struct TinySvgItem::Impl
{
    QDomDocument document;
    QSvgRenderer renderer;
    QRectF viewBox;
    // Requested size; empty while the document's own extent applies.
    QSizeF size;
    std::array<QPointF, MAX_ADJUSTABLE_POINTS> points{};
    int pointCount = 0;

    QSizeF Extent() const { return size.isEmpty() ? viewBox.size() : size; }
};

TinySvgItem::TinySvgItem(const QString& svgText, QGraphicsItem* parent)
    : QGraphicsItem(parent), d(std::make_unique<Impl>())
{
    setContent(svgText);
}

TinySvgItem::~TinySvgItem() = default;

void TinySvgItem::setContent(const QString& svgText)
{
    // Must come before the extent changes, as the scene still needs the old bounds.
    prepareGeometryChange();
    d->document = QDomDocument();
    d->pointCount = 0;
    d->viewBox = QRectF();
    // Both parsers have to accept the text. If only the tree loads, the other branch empties it
    // again, so the two copies do not disagree.
    if (!svgText.isEmpty() && d->document.setContent(svgText) && d->renderer.load(svgText.toUtf8())) {
        d->viewBox = d->renderer.viewBoxF();
        // Points are counted while their ids run on without a gap.
        std::array<QDomElement, MAX_ADJUSTABLE_POINTS> found;
        // With a repeated id the last element in document order wins.
        ForEachElement(d->document.documentElement(), [&](const QDomElement& element) {
            for (int i = 0; i < MAX_ADJUSTABLE_POINTS; ++i)
                if (element.attribute(QStringLiteral("id")) == POINT_ID.arg(i))
                    found[std::size_t(i)] = element;
        });
        while (d->pointCount < MAX_ADJUSTABLE_POINTS && !found[std::size_t(d->pointCount)].isNull()) {
            d->points[std::size_t(d->pointCount)] = PointOf(found[std::size_t(d->pointCount)]);
            ++d->pointCount;
        }
    } else {
        d->document = QDomDocument();
        d->renderer.load(QByteArray());
    }
    update();
}

QString TinySvgItem::toSvgText() const
{
    // The -1 adds no line breaks or indentation, so repeated round trips do not pile up blanks.
    return d->document.isNull() ? QString() : d->document.toString(-1);
}

void TinySvgItem::setFillColor(const QColor& colour)
{
    // The colour's alpha is left out here; transparency goes through setFillOpacity.
    const QString name = colour.name(QColor::HexRgb);
    if (d->document.isNull())
        return;
    ForEachElement(d->document.documentElement(), [&](QDomElement element) {
        if (HasFillClass(element))
            element.setAttribute(QStringLiteral("fill"), name);
    });
}

void TinySvgItem::setFillOpacity(int opacity)
{
    // Scaled to SVG's range of 0 to 1 with four significant digits: 128 becomes "0.502", and 300
    // is clamped to 255 and becomes "1".
    const QString value = QString::number(std::clamp(opacity, 0, 255) / 255.0, 'g', 4);
    if (d->document.isNull())
        return;
    // The element is taken by value, but a QDomElement copy refers to the same node, so the change
    // lands in the document.
    ForEachElement(d->document.documentElement(), [&](QDomElement element) {
        if (HasFillClass(element))
            element.setAttribute(QStringLiteral("fill-opacity"), value);
    });
}

void TinySvgItem::setSize(double width, double height)
{
    prepareGeometryChange();
    // An infinite side would pass the test for greater than zero, so it needs the finite check.
    if (std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0)
        d->size = QSizeF(width, height);
    else
        d->size = QSizeF();
    update();
}

QSizeF TinySvgItem::size() const
{
    return d->Extent();
}

QSizeF TinySvgItem::documentSize() const
{
    return d->viewBox.size();
}

int TinySvgItem::adjustablePointCount() const
{
    return d->pointCount;
}

QPointF TinySvgItem::adjustablePointPos(int index) const
{
    if (index < 0 || index >= d->pointCount)
        return {};
    const QPointF point = d->points[std::size_t(index)];
    // The ratio limits are numbers, not a place.
    if (index == 2 || d->viewBox.isEmpty())
        return point;
    const QSizeF extent = d->Extent();
    // The view box origin is taken off before scaling, and each axis scales by itself. With a view
    // box starting at x 50 and 200 wide, drawn 400 wide, x 150 becomes 100 * 400 / 200 = 200. The
    // check above keeps the divisors from being zero.
    return {(point.x() - d->viewBox.x()) * extent.width() / d->viewBox.width(),
            (point.y() - d->viewBox.y()) * extent.height() / d->viewBox.height()};
}

QRectF TinySvgItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), d->Extent());
}

void TinySvgItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // A requested size outlives a failed load, so the bounds may be non-empty while there is
    // nothing to draw.
    if (d->viewBox.isEmpty())
        return;
    d->renderer.render(painter, boundingRect());
}

} // namespace Zantro::SvgRender
