/*
 * Selects a painter by rendering type and supplies the geometry, colour and path helpers that
 * border styles draw with. Styles add creators to a shared registry, and Create searches it. On
 * screen, MapToView turns paths into view pixels and SetupPainter drops the painter's transform to
 * match. Without a view, or once rendering has started, both steps are skipped and paths stay in
 * image coordinates.
 */
#include "BorderPainter.h"

#include <PictureCore/BorderInfo.h>

#include <QColor>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>

#include <glog/logging.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Zantro::Varnel::VarnelBorder {

namespace {

// A function-local static is built on first use, so styles can register from static objects
// whatever order the translation units are initialised in.
std::vector<std::pair<int, BorderPainter::Creator>>& Registry()
{
    static std::vector<std::pair<int, BorderPainter::Creator>> registry;
    return registry;
}

// Stands in for a style nobody registered, so callers always get a painter.
class FallbackPainter : public BorderPainter
{
public:
    using BorderPainter::BorderPainter;
    void Paint(QPainter*, const QRectF&) const override {}
};

} // namespace

BorderPainter::BorderPainter(const QGraphicsView* view, const PictureCore::BorderInfo& info) : view(view), info(&info)
{}

BorderPainter::~BorderPainter() = default;

bool BorderPainter::IsInside() const
{
    return true;
}

BorderPainter::Margins BorderPainter::GetMargins(const QRectF&) const
{
    return {};
}

void BorderPainter::Register(int renderingType, Creator creator)
{
    Registry().emplace_back(renderingType, std::move(creator));
}

std::unique_ptr<BorderPainter> BorderPainter::Create(const QGraphicsView* view, const PictureCore::BorderInfo& info)
{
    for (const auto& [type, creator] : Registry()) {
        // The first match wins, so a later registration of the same type has no effect.
        if (type == info.renderingType)
            return creator(view, info);
    }
    LOG(ERROR) << "No border painter for rendering type " << info.renderingType;
    return std::make_unique<FallbackPainter>(view, info);
}

void BorderPainter::SetRenderingStarted(bool started)
{
    renderingStarted = started;
}

QRectF BorderPainter::OuterRect(const QRectF& image) const
{
    if (IsInside())
        return image;
    const Margins m = GetMargins(image);
    return image.adjusted(-m.left, -m.top, m.right, m.bottom);
}

double BorderPainter::CornerRadius(const QRectF& r) const
{
    // A radius of 1 on a 200 x 100 rectangle gives 50, half the shorter side.
    return std::min(r.width(), r.height()) * info->radius * 0.5;
}

double BorderPainter::MainWidth(const QRectF& r) const
{
    // Rounded up to whole units: width 1 on a 200 x 105 rectangle gives 10.5, so 11.
    return std::ceil(std::min(r.width(), r.height()) * info->width / 10.0);
}

double BorderPainter::ExtraWidth(const QRectF& r) const
{
    return std::ceil(std::min(r.width(), r.height()) * info->widthExtra / 10.0);
}

QColor BorderPainter::ToQColor(std::uint32_t color)
{
    // Red is the lowest byte, unlike QRgb: 0x800000FF is red 255 with alpha 128.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF, (color >> 24) & 0xFF);
}

std::uint32_t BorderPainter::FromQColor(const QColor& color)
{
    // Cast before shifting, since an alpha of 128 or more would overflow a signed int at 24 bits.
    return std::uint32_t(color.red()) | std::uint32_t(color.green()) << 8 | std::uint32_t(color.blue()) << 16 |
           std::uint32_t(color.alpha()) << 24;
}

QPainterPath BorderPainter::Rounded(const QRectF& r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius, Qt::AbsoluteSize);
    return path;
}

void BorderPainter::SetRenderHints(QPainter* painter)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

void BorderPainter::SetupPainter(QPainter* painter, const QColor& color) const
{
    QPen pen(color);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setWidthF(0.1);
    painter->setPen(pen);
    painter->setBrush(QBrush(color));
    // Must keep the same condition as MapToView, or mapped paths would be transformed twice.
    if (view && !renderingStarted)
        painter->resetTransform();
}

// Snaps the path's size to whole view pixels. At zoom 0.3 with the scene origin at view (0, 0), a
// 100 x 52 path at (10, 10) maps to 30 x 15.6, is stretched to 30 x 16 and lands at (3, 3).
void BorderPainter::MapToView(QPainterPath& path) const
{
    if (!view || renderingStarted)
        return;
    QRectF b = path.boundingRect();
    const QPoint o = view->mapFromScene(QPointF(0, 0));
    const QPoint t = view->mapFromScene(b.topLeft());
    path.translate(-b.topLeft());
    b.translate(-b.topLeft());
    const QPoint e = view->mapFromScene(b.bottomRight());
    path = view->mapFromScene(path);
    const QRectF b2 = path.boundingRect();
    // A path without width or height would divide by zero in the scaling below.
    if (b2.width() <= 0 || b2.height() <= 0)
        return;
    path.translate(-b2.topLeft());
    path = QTransform::fromScale((e.x() - o.x()) / b2.width(), (e.y() - o.y()) / b2.height()).map(path);
    path.translate(t.x() + b2.left() - o.x(), t.y() + b2.top() - o.y());
}

void BorderPainter::SetupLinePen(QPainter* painter, const QRectF& image) const
{
    QPen pen(ToQColor(info->color));
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setWidthF(std::max(1.0, MainWidth(image) / 10.0));
    painter->setPen(pen);
}

void BorderPainter::FillFrame(QPainter* painter, const QRectF& image, QPainterPath hole) const
{
    QPainterPath outer;
    outer.addRect(OuterRect(image));
    // Each path is mapped before the subtraction, so the hole is snapped by its own bounds too.
    MapToView(outer);
    MapToView(hole);
    SetupPainter(painter, ToQColor(info->color));
    painter->drawPath(outer - hole);
}

} // namespace Zantro::Varnel::VarnelBorder
