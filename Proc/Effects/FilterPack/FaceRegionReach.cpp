/*
 * Derives the geometry of a face's skin region from its landmarks. ForeheadArcsOf gives the arcs
 * that the label map draws, and FaceRegionReach uses the same arcs to bound what can be marked, so
 * a change to the arcs reaches both. MovedFace shifts a face's landmarks into the coordinates of a
 * part of the frame.
 */
#include "FaceRegionReach.h"

#include <algorithm>
#include <cmath>

namespace Zantro::Proc {

namespace {

constexpr double kPi = 3.141592653589793;
// The arcs' half-axes in halves of the distance between the outline's ends.
constexpr double kOuterWidth = 1.3, kOuterHeight = 1.2, kInnerWidth = 0.9, kInnerHeight = 1.0;
// A one-pixel line through rounded points lies at most this far outside its shape's extent.
constexpr int kLineReach = 2;

Face::FaceItemBase Moved(const Face::FaceItemBase& item, int dx, int dy)
{
    Face::Points points = item.GetContour();
    for (Face::Point& p : points)
        p = Face::Point(p.x + dx, p.y + dy);
    return Face::FaceItemBase(points);
}

// An eye without a pupil keeps its pupil object as it is; shifting it would build a new one from a
// point that was never set.
Face::Eye Moved(const Face::Eye& eye, int dx, int dy)
{
    const Face::Point& p = eye.GetPupil().GetPoint();
    return Face::Eye(Moved(eye.GetContour(), dx, dy),
                     eye.HasPupil() ? Face::Pupil(p.x + dx, p.y + dy) : eye.GetPupil());
}

Face::Point Moved(const Face::Point& p, int dx, int dy)
{
    return Face::Point(p.x + dx, p.y + dy);
}

} // namespace

ForeheadArcs ForeheadArcsOf(const Face& face)
{
    const Face::Points& outline = face.GetOutline().GetContour();
    const Face::Point& o0 = outline.front();
    const Face::Point& on = outline.back();
    const Face::Point& l0 = face.GetEyes().GetLeft().GetContour().GetContour().front();
    const Face::Points& rightEye = face.GetEyes().GetRight().GetContour().GetContour();
    // The fourth contour point of the right eye, or the last one when there are fewer than four.
    const Face::Point& r3 = rightEye.size() > 3 ? rightEye[3] : rightEye.back();
    ForeheadArcs arcs;
    arcs.centre = Face::Point((o0.x + on.x) / 2, (o0.y + on.y) / 2);
    arcs.angle = std::atan2(double(r3.y - l0.y), double(r3.x - l0.x)) * 180 / kPi;
    const Face::Point& m = arcs.centre;
    // Distance from the centre to one end, half the span between the ends. Ends at (100, 200) and
    // (300, 200) give d = 100, an outer arc of 130 by 120 and an inner one of 90 by 100.
    const double d = std::sqrt(double(m.x - o0.x) * (m.x - o0.x) + double(m.y - o0.y) * (m.y - o0.y));
    arcs.outerWidth = int(d * kOuterWidth);
    arcs.outerHeight = int(d * kOuterHeight);
    arcs.innerWidth = int(d * kInnerWidth);
    arcs.innerHeight = int(d * kInnerHeight);
    return arcs;
}

CropInfo FaceRegionReach(const Face& face, std::uint32_t width, std::uint32_t height)
{
    if (face.IsEmpty())
        return CropInfo(0, width, 0, height);
    const ForeheadArcs arcs = ForeheadArcsOf(face);
    // The arcs turn with the face: their box is that of their largest half-axis all round.
    const long radius = std::max({arcs.outerWidth, arcs.outerHeight, arcs.innerWidth, arcs.innerHeight});
    // Held as signed values, since a face near the border can reach below 0; the clamp comes
    // before the cast to unsigned.
    long left = arcs.centre.x - radius, right = arcs.centre.x + radius;
    long top = arcs.centre.y - radius, bottom = arcs.centre.y + radius;
    for (const Face::Point& p : face.GetAllPoints()) {
        left = std::min<long>(left, p.x);
        right = std::max<long>(right, p.x);
        top = std::min<long>(top, p.y);
        bottom = std::max<long>(bottom, p.y);
    }
    const auto clamp = [](long v, std::uint32_t limit) {
        return std::uint32_t(std::clamp<long>(v, 0, long(limit)));
    };
    // CropInfo takes left, right, top, bottom. The extra 1 makes right and bottom exclusive: a
    // rightmost reach of 100 gives 103, so column 102 is the last one inside.
    const CropInfo box(clamp(left - kLineReach, width), clamp(right + kLineReach + 1, width),
                       clamp(top - kLineReach, height), clamp(bottom + kLineReach + 1, height));
    // A face wholly outside the frame is clamped to a box without area, returned in the one
    // standard empty form.
    return box.IsEmptyBox() ? CropInfo::EmptyBox() : box;
}

Face MovedFace(const Face& face, int dx, int dy)
{
    const Face::Eyebrows& brows = face.GetEyebrows();
    const Face::Nose& nose = face.GetNose();
    const Face::Eyes& eyes = face.GetEyes();
    const Face::Mouth& mouth = face.GetMouth();
    const Face::Rect& rect = face.GetFramePoints();
    return Face(Face::Outline(Moved(face.GetOutline(), dx, dy)),
                Face::Eyebrows(Moved(brows.GetLeft(), dx, dy), Moved(brows.GetRight(), dx, dy)),
                Face::Nose(Moved(nose.GetVertical(), dx, dy), Moved(nose.GetHorizontal(), dx, dy)),
                Face::Eyes(Moved(eyes.GetLeft(), dx, dy), Moved(eyes.GetRight(), dx, dy)),
                Face::Mouth(Moved(mouth.GetOuter(), dx, dy), Moved(mouth.GetInner(), dx, dy)),
                Face::Rect(Moved(rect.first, dx, dy), Moved(rect.second, dx, dy)));
}

} // namespace Zantro::Proc
