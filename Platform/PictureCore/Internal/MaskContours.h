#pragma once

#include <PictureCore/IMaskContours.h>

#include <CoreIface/RefCounted.h>

#include <QImage>
#include <QRect>

namespace Zantro::PictureCore::Internal {

// Contours over the frame they were made on. The area is what the outline covers, edges included
// (as OpenCV fills a polygon), within the image; it is rasterised only when its pixels are asked for.
class MaskContours final : public RefCounted<IMaskContours>
{
public:
    // A closed polygon; one of fewer than three points, or all on one line, is invalid.
    static boost::intrusive_ptr<MaskContours> OfPolygon(Polygon outline,
                                                        boost::intrusive_ptr<const Proc::IDataVideo> image);
    // The rectangle left .. right by top .. bottom, right and bottom exclusive; an empty one is invalid.
    static boost::intrusive_ptr<MaskContours> OfRectangle(int left, int right, int top, int bottom,
                                                          boost::intrusive_ptr<const Proc::IDataVideo> image);

    FrameRegion GetBounds() const override;
    void Move(const Point& offset) override;
    std::vector<Polygon> GetPolygons() const override;
    boost::intrusive_ptr<const Proc::IDataVideo> GetFrame() const override;
    bool IsValid() const override;
    bool Contains(const Point& point) const override;
    Point ClampOffset(const Point& offset) const override;

    // The pixels of `image` that `outline` covers, transparent elsewhere, cut to the covered part
    // of the image; a null image when it covers none.
    static QImage Cut(const QImage& image, const Polygon& outline);
    // Makes what `polygons` cover transparent; the image becomes ARGB32.
    static void Clear(QImage& image, const std::vector<Polygon>& polygons);

private:
    MaskContours(Polygon outline, boost::intrusive_ptr<const Proc::IDataVideo> image, bool valid);

    Polygon Moved() const;
    // The outline's bounding box where it is now, corners included, not cut to the image.
    QRect OutlineBox() const;

    Polygon outline_;
    boost::intrusive_ptr<const Proc::IDataVideo> image_;
    QRect imageRect_;
    Point offset_{0, 0};
    bool valid_ = false;
};

} // namespace Zantro::PictureCore::Internal
