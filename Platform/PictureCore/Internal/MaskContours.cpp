#include "MaskContours.h"

#include <ZQtMediaUtil/ImageUtils.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Zantro::PictureCore::Internal {

namespace {

using Polygon = IMaskContours::Polygon;

// The pixels of the outline's corners' bounding box, corners included.
QRect Box(const Polygon& outline)
{
    if (outline.empty())
        return {};
    int left = outline.front().x, right = left, top = outline.front().y, bottom = top;
    for (const auto& p : outline) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// What `outline` covers of `region` (image coordinates), 255 inside and on the edges.
cv::Mat Fill(const Polygon& outline, const QRect& region)
{
    cv::Mat mask = cv::Mat::zeros(region.height(), region.width(), CV_8UC1);
    std::vector<cv::Point> points;
    points.reserve(outline.size());
    for (const auto& p : outline)
        points.emplace_back(p.x - region.x(), p.y - region.y());
    const cv::Point* data = points.data();
    const int count = static_cast<int>(points.size());
    cv::fillPoly(mask, &data, &count, 1, cv::Scalar(255));
    return mask;
}

// Sets the pixels of `image` (ARGB32) to transparent where `mask` over `region` is 0 (keep)
// or not 0 (clear).
void Clip(QImage& image, const QPoint& origin, const cv::Mat& mask, bool clearInside)
{
    for (int y = 0; y < mask.rows; ++y) {
        const std::uint8_t* m = mask.ptr<std::uint8_t>(y);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(origin.y() + y)) + origin.x();
        for (int x = 0; x < mask.cols; ++x)
            if ((m[x] != 0) == clearInside)
                line[x] = 0;
    }
}

bool Collinear(const Polygon& outline)
{
    const auto& a = outline.front();
    const auto b = std::find_if(outline.begin(), outline.end(), [&a](const auto& p) { return p != a; });
    if (b == outline.end())
        return true;
    return std::all_of(outline.begin(), outline.end(), [&a, &b](const auto& c) {
        return static_cast<long long>(b->x - a.x) * (c.y - a.y) == static_cast<long long>(b->y - a.y) * (c.x - a.x);
    });
}

// Whether the outline covers at least one pixel of `image`.
bool Covers(const Polygon& outline, const QRect& image)
{
    const QRect region = Box(outline) & image;
    if (region.isEmpty())
        return false;
    for (const auto& p : outline)
        if (image.contains(p.x, p.y))
            return true;
    return cv::countNonZero(Fill(outline, region)) > 0;
}

QRect RectOf(const boost::intrusive_ptr<const Proc::IDataVideo>& image)
{
    if (!image)
        return {};
    return QRect(0, 0, static_cast<int>(image->GetFrameInfo().width), static_cast<int>(image->GetFrameInfo().height));
}

// The offsets along one axis that take the extent low .. high (inclusive) no further out of
// 0 .. size - 1 than it is: inside it stays inside, sticking out it may only move in, and wider
// than the image it keeps the image covered.
int ClampAxis(int wanted, int low, int high, int size)
{
    const int least = low >= 0 ? -low : std::min(0, size - 1 - high);
    const int most = high <= size - 1 ? size - 1 - high : std::max(0, -low);
    return std::clamp(wanted, least, std::max(least, most));
}

} // namespace

MaskContours::MaskContours(Polygon outline, boost::intrusive_ptr<const Proc::IDataVideo> image, bool valid)
    : outline_(std::move(outline)), image_(std::move(image)), imageRect_(RectOf(image_)), valid_(valid)
{}

boost::intrusive_ptr<MaskContours> MaskContours::OfPolygon(Polygon outline,
                                                           boost::intrusive_ptr<const Proc::IDataVideo> image)
{
    const bool valid = outline.size() >= 3 && !Collinear(outline) && Covers(outline, RectOf(image));
    return new MaskContours(std::move(outline), std::move(image), valid);
}

boost::intrusive_ptr<MaskContours> MaskContours::OfRectangle(int left, int right, int top, int bottom,
                                                             boost::intrusive_ptr<const Proc::IDataVideo> image)
{
    if (right <= left || bottom <= top)
        return new MaskContours({}, std::move(image), false);
    Polygon outline{{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
    const bool valid = Covers(outline, RectOf(image));
    return new MaskContours(std::move(outline), std::move(image), valid);
}

IMaskContours::Polygon MaskContours::Moved() const
{
    Polygon moved = outline_;
    for (auto& p : moved) {
        p.x += offset_.x;
        p.y += offset_.y;
    }
    return moved;
}

QRect MaskContours::OutlineBox() const
{
    return Box(outline_).translated(offset_.x, offset_.y);
}

FrameRegion MaskContours::GetBounds() const
{
    const QRect bounds = OutlineBox() & imageRect_;
    return {bounds.x(), bounds.y(), bounds.width(), bounds.height()};
}

void MaskContours::Move(const Point& offset)
{
    offset_.x += offset.x;
    offset_.y += offset.y;
}

std::vector<IMaskContours::Polygon> MaskContours::GetPolygons() const
{
    if (outline_.empty())
        return {};
    return {Moved()};
}

QImage MaskContours::Cut(const QImage& image, const Polygon& outline)
{
    const QRect region = Box(outline) & image.rect();
    if (region.isEmpty())
        return {};
    QImage cut = image.copy(region).convertToFormat(QImage::Format_ARGB32);
    Clip(cut, QPoint(0, 0), Fill(outline, region), false);
    return cut;
}

void MaskContours::Clear(QImage& image, const std::vector<Polygon>& polygons)
{
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    for (const Polygon& polygon : polygons) {
        const QRect region = Box(polygon) & image.rect();
        if (!region.isEmpty())
            Clip(image, region.topLeft(), Fill(polygon, region), true);
    }
}

boost::intrusive_ptr<const Proc::IDataVideo> MaskContours::GetFrame() const
{
    if (!valid_)
        return nullptr;
    // Converted only now: making contours stays cheap for the largest photos.
    const QImage cut = Cut(Util::ImageUtils().FrameToImage(image_), Moved());
    if (cut.isNull())
        return nullptr;
    return Util::ImageUtils::ImageToFrame(cut);
}

bool MaskContours::IsValid() const
{
    return valid_;
}

bool MaskContours::Contains(const Point& point) const
{
    if (!valid_)
        return false;
    std::vector<cv::Point> contour;
    contour.reserve(outline_.size());
    for (const auto& p : outline_)
        contour.emplace_back(p.x + offset_.x, p.y + offset_.y);
    return cv::pointPolygonTest(contour, cv::Point2f(float(point.x), float(point.y)), false) >= 0;
}

IMaskContours::Point MaskContours::ClampOffset(const Point& offset) const
{
    const QRect box = OutlineBox();
    if (box.isEmpty())
        return {0, 0};
    return {ClampAxis(offset.x, box.left(), box.right(), imageRect_.width()),
            ClampAxis(offset.y, box.top(), box.bottom(), imageRect_.height())};
}

} // namespace Zantro::PictureCore::Internal
