/*
 * Holds an outline over an image and cuts out or clears the pixels under such outlines. A move
 * changes only offset_: the bounds, polygons, hit test and clamping use the moved outline, while
 * GetFrame and IsValid use it where it was drawn, so the pixels picked up stay the same wherever
 * the area is dragged.
 */
#include "MaskContours.h"

#include <ZQtMediaUtil/ImageUtils.h>

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Zantro::PictureCore::Internal {

namespace {

// The pixels an outline covers, its right and bottom vertices exclusive.
QRect Bounds(const QPolygon& outline)
{
    return QPolygonF(outline).boundingRect().toAlignedRect();
}

} // namespace

MaskContours::MaskContours(QPolygon outline, QImage image) : outline_(std::move(outline)), image_(std::move(image)) {}

FrameRegion MaskContours::GetBounds() const
{
    const QRect bounds = Bounds(Moved());
    return {bounds.x(), bounds.y(), bounds.width(), bounds.height()};
}

void MaskContours::Move(const Point& offset)
{
    // Offsets add up: moves by (3, 0) and (2, 1) leave (5, 1).
    offset_ += QPoint(offset.x, offset.y);
}

std::vector<IMaskContours::Polygon> MaskContours::GetPolygons() const
{
    Polygon polygon;
    for (const QPoint& p : Moved())
        polygon.emplace_back(p.x(), p.y());
    return {polygon};
}

void MaskContours::Clear(QImage& image, const std::vector<Polygon>& polygons)
{
    QPainter painter(&image);
    // Source mode replaces pixels; under the default SourceOver a transparent fill would change
    // nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const Polygon& polygon : polygons) {
        QPolygon outline;
        for (const Point& p : polygon)
            outline << QPoint(p.x, p.y);
        QPainterPath path;
        path.addPolygon(outline);
        path.closeSubpath();
        painter.fillPath(path, image.hasAlphaChannel() ? QColor(Qt::transparent) : QColor(Qt::white));
    }
}

QImage MaskContours::Cut(const QImage& image, const QPolygon& outline)
{
    const QRect bounds = Bounds(outline) & image.rect();
    QImage cut(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::transparent);
    QPainter painter(&cut);
    // With bounds starting at (10, 20), image pixel (10, 20) lands on (0, 0) of the cut, so path
    // and image can both be drawn in image coordinates.
    painter.translate(-bounds.topLeft());
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    painter.setClipPath(path);
    painter.drawImage(0, 0, image);
    return cut;
}

boost::intrusive_ptr<const Proc::IDataVideo> MaskContours::GetFrame() const
{
    if (!IsValid())
        return nullptr;
    return Util::ImageUtils::ImageToFrame(Cut(image_, outline_).convertToFormat(QImage::Format_ARGB32));
}

bool MaskContours::IsValid() const
{
    if (outline_.size() < 3)
        return false;
    // Twice the signed area of the outline: zero for one that encloses nothing.
    long long area = 0;
    // The triangle (0,0), (4,0), (0,3) sums to 0 + 12 + 0 = 12, twice its area of 6.
    for (int i = 0; i < outline_.size(); ++i) {
        const QPoint& a = outline_[i];
        const QPoint& b = outline_[(i + 1) % outline_.size()];
        area += static_cast<long long>(a.x()) * b.y() - static_cast<long long>(b.x()) * a.y();
    }
    return area != 0 && Bounds(outline_).intersects(image_.rect());
}

bool MaskContours::Contains(const Point& point) const
{
    return IsValid() && Moved().containsPoint(QPoint(point.x, point.y), Qt::OddEvenFill);
}

IMaskContours::Point MaskContours::ClampOffset(const Point& offset) const
{
    // The offset counts from the present position. In an image 100 wide, an area covering x 10 to
    // 29 may move by -10 to 70.
    const QRect bounds = Bounds(Moved());
    // Where the area's corner may go: inside the image as far as it fits.
    auto clamp = [](int wanted, int low, int high) {
        // An area larger than the image gives low > high, which std::clamp does not allow; it then
        // stays put on that axis.
        return low > high ? 0 : std::clamp(wanted, low, high);
    };
    return {clamp(offset.x, -bounds.left(), image_.width() - 1 - bounds.right()),
            clamp(offset.y, -bounds.top(), image_.height() - 1 - bounds.bottom())};
}

} // namespace Zantro::PictureCore::Internal
