#pragma once

#include <PictureCore/IMaskContours.h>

#include <CoreIface/RefCounted.h>

#include <QImage>
#include <QPolygon>

namespace Zantro::PictureCore::Internal {

// Contours over a copy of the image they were made on.
class MaskContours final : public RefCounted<IMaskContours>
{
public:
    MaskContours(QPolygon outline, QImage image);

    FrameRegion GetBounds() const override;
    void Move(const Point& offset) override;
    std::vector<Polygon> GetPolygons() const override;
    boost::intrusive_ptr<const Proc::IDataVideo> GetFrame() const override;
    bool IsValid() const override;
    bool Contains(const Point& point) const override;
    Point ClampOffset(const Point& offset) const override;

    // The pixels `outline` covers of `image`, transparent elsewhere, cut to `outline`'s bounds.
    static QImage Cut(const QImage& image, const QPolygon& outline);
    // Clears what `polygons` cover: transparent where the image has alpha, else white.
    static void Clear(QImage& image, const std::vector<Polygon>& polygons);

private:
    QPolygon Moved() const { return outline_.translated(offset_); }

    QPolygon outline_;
    QImage image_;
    QPoint offset_;
};

} // namespace Zantro::PictureCore::Internal
