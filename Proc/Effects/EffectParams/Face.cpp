/*
 * Gathers the landmarks of a face, derives a wider frame from its outline, and writes and reads
 * the face as text. The stream operators go through the small point and list helpers and must keep
 * the same order of parts, since the text carries no labels. Only the detection rectangle is
 * written; the full frame is worked out again by GetFullFramePoints, which caches it in the face.
 */
#include "Face.h"

#include <algorithm>
#include <cstdint>
#include <istream>
#include <ostream>

namespace Zantro::Proc {

namespace {

// Takes 5 % of the distance, cut to a whole number: 10 to 120 gives 5.5 and so 5. Converting to
// double before subtracting avoids integer overflow.
int Margin(int low, int high)
{
    return static_cast<int>((static_cast<double>(high) - low) * 0.1 * 0.5);
}

void WritePoint(std::ostream& out, const Face::Point& point)
{
    out << point.x << ' ' << point.y << std::endl;
}

void WriteList(std::ostream& out, const Face::FaceItemBase& item)
{
    const Face::Points& points = item.GetContour();
    // The count goes first because ReadList needs it to know where the list ends. The points (1,
    // 2) and (3, 4) become "2", "1 2", "3 4" and a blank line, which reading skips as white space.
    out << static_cast<std::uint64_t>(points.size()) << std::endl;
    for (const Face::Point& point : points) {
        WritePoint(out, point);
    }
    out << std::endl;
}

bool ReadPoint(std::istream& in, Face::Point& point)
{
    return static_cast<bool>(in >> point.x >> point.y);
}

// The count comes from the text: the list grows one read point at a time, so a count larger
// than the points present ends at the first failed read instead of reserving memory by it.
bool ReadList(std::istream& in, Face::FaceItemBase& item)
{
    std::uint64_t count = 0;
    if (!(in >> count)) {
        return false;
    }
    Face::Points points;
    for (std::uint64_t i = 0; i < count; ++i) {
        Face::Point point;
        if (!ReadPoint(in, point)) {
            return false;
        }
        points.push_back(point);
    }
    // Reached only when all points were read, so a failed list leaves the item as it was. A count
    // of 0 gives an empty list and succeeds.
    item.SetContour(points);
    return true;
}

bool ReadPupil(std::istream& in, Face::Pupil& pupil)
{
    Face::Point point;
    if (!ReadPoint(in, point)) {
        return false;
    }
    pupil = Face::Pupil(point);
    return true;
}

} // namespace

Face::Face(const Outline& outline, const Eyebrows& eyebrows, const Nose& nose, const Eyes& eyes, const Mouth& mouth,
           const Rect& framePoints)
    : outline_(outline), eyebrows_(eyebrows), nose_(nose), eyes_(eyes), mouth_(mouth), framePoints_(framePoints)
{}

const Face::Rect& Face::GetFullFramePoints() const
{
    // Differing corners mean that an earlier call has filled the cache.
    if (fullFramePoints_.first != fullFramePoints_.second) {
        return fullFramePoints_;
    }
    const Points& outline = outline_.GetContour();
    if (outline.empty()) {
        return framePoints_;
    }
    const auto [minX, maxX] =
        std::minmax_element(outline.begin(), outline.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
    const auto [minY, maxY] =
        std::minmax_element(outline.begin(), outline.end(), [](const Point& a, const Point& b) { return a.y < b.y; });
    const int marginX = Margin(minX->x, maxX->x);
    const int marginY = Margin(minY->y, maxY->y);
    // An outline spanning x 100 to 300 and y 200 to 400, with a detection top of 150, gives (90,
    // 150) to (310, 410). The smallest y serves only to find the margin.
    fullFramePoints_ =
        Rect(Point(minX->x - marginX, framePoints_.first.y), Point(maxX->x + marginX, maxY->y + marginY));
    return fullFramePoints_;
}

Face::Points Face::GetAllPoints() const
{
    const bool bothPupils = eyes_.HasPupils();
    Points all;
    // Room for the expected number of points; lists of other sizes still work, as the vector
    // grows.
    all.reserve(bothPupils ? 70 : 68);
    // This order fixes each point's index in the result. The cast gives the braced list one common
    // pointer type, without which the loop would not compile.
    for (const FaceItemBase* item :
         {static_cast<const FaceItemBase*>(&outline_), &eyebrows_.GetLeft(), &eyebrows_.GetRight(),
          &nose_.GetVertical(), &nose_.GetHorizontal(), &eyes_.GetLeft().GetContour(), &eyes_.GetRight().GetContour(),
          &mouth_.GetOuter(), &mouth_.GetInner()}) {
        all.insert(all.end(), item->GetContour().begin(), item->GetContour().end());
    }
    // A single pupil is left out, so the last two points are either both pupils or none.
    if (bothPupils) {
        all.push_back(eyes_.GetLeft().GetPupil().GetPoint());
        all.push_back(eyes_.GetRight().GetPupil().GetPoint());
    }
    return all;
}

bool Face::IsEmpty() const
{
    return outline_.IsEmpty() || eyebrows_.IsEmpty() || nose_.IsEmpty() || eyes_.IsEmpty() || mouth_.IsEmpty();
}

bool Face::operator==(const Face& other) const
{
    // Pupils count here, through the comparison of the eyes, although IsEmpty ignores them.
    return outline_ == other.outline_ && eyebrows_ == other.eyebrows_ && nose_ == other.nose_ && eyes_ == other.eyes_ &&
           mouth_ == other.mouth_;
}

std::ostream& operator<<(std::ostream& out, const Face& face)
{
    WritePoint(out, face.GetFramePoints().first);
    WritePoint(out, face.GetFramePoints().second);
    out << std::endl;
    WriteList(out, face.GetOutline());
    WriteList(out, face.GetEyebrows().GetLeft());
    WriteList(out, face.GetEyebrows().GetRight());
    WriteList(out, face.GetNose().GetVertical());
    WriteList(out, face.GetNose().GetHorizontal());
    WriteList(out, face.GetEyes().GetLeft().GetContour());
    // A missing pupil is written as "-1 -1" and reads back as missing, so the text always has a
    // point here.
    WritePoint(out, face.GetEyes().GetLeft().GetPupil().GetPoint());
    WriteList(out, face.GetEyes().GetRight().GetContour());
    WritePoint(out, face.GetEyes().GetRight().GetPupil().GetPoint());
    WriteList(out, face.GetMouth().GetOuter());
    WriteList(out, face.GetMouth().GetInner());
    return out;
}

std::istream& operator>>(std::istream& in, Face& face)
{
    Face::Rect frame;
    Face::FaceItemBase outline, leftBrow, rightBrow, noseVertical, noseHorizontal, leftEye, rightEye, outerLip,
        innerLip;
    Face::Pupil leftPupil, rightPupil;
    // && runs the reads from left to right, in the order operator<< writes, and stops at the first
    // failure. They fill local values, so the face is touched only once everything has been read.
    const bool complete = ReadPoint(in, frame.first) && ReadPoint(in, frame.second) && ReadList(in, outline) &&
                          ReadList(in, leftBrow) && ReadList(in, rightBrow) && ReadList(in, noseVertical) &&
                          ReadList(in, noseHorizontal) && ReadList(in, leftEye) && ReadPupil(in, leftPupil) &&
                          ReadList(in, rightEye) && ReadPupil(in, rightPupil) && ReadList(in, outerLip) &&
                          ReadList(in, innerLip);
    if (complete) {
        // A new outline needs a new full frame: the cache starts over.
        face =
            Face(Face::Outline(outline), Face::Eyebrows(leftBrow, rightBrow), Face::Nose(noseVertical, noseHorizontal),
                 Face::Eyes(Face::Eye(leftEye, leftPupil), Face::Eye(rightEye, rightPupil)),
                 Face::Mouth(outerLip, innerLip), frame);
    }
    return in;
}

} // namespace Zantro::Proc
