#include "MakeUpRegion.h"

#include "RetouchConstants.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace Zantro::Varnel::VarnelRetouch {

namespace {

using Points = std::vector<cv::Point>;

Points PointsOf(const Proc::Face::FaceItemBase& item)
{
    Points points;
    for (const Proc::Face::Point& p : item.GetContour())
        points.emplace_back(p.x, p.y);
    return points;
}

double Width(const Points& points)
{
    if (points.empty())
        return 0;
    const cv::Rect box = cv::boundingRect(points);
    return std::max(box.width, box.height);
}

void Fill(cv::Mat& mask, const Points& points, int value)
{
    if (points.size() >= 3)
        cv::fillPoly(mask, std::vector<Points>{points}, cv::Scalar(value), cv::LINE_AA);
}

// A brow as a band along its points, as thick as a third of its length.
void Brow(cv::Mat& mask, const Points& brow, int value)
{
    if (brow.size() < 2)
        return;
    const int thickness = std::max(1, int(Width(brow) / 3));
    cv::polylines(mask, std::vector<Points>{brow}, false, cv::Scalar(value), thickness, cv::LINE_AA);
}

// The face's skin: the outline closed over the brows, as the face mask draws it.
Points Skin(const Proc::Face& face)
{
    Points ring = PointsOf(face.GetOutline());
    for (const Proc::Face::FaceItemBase* brow : {&face.GetEyebrows().GetRight(), &face.GetEyebrows().GetLeft()}) {
        Points points = PointsOf(*brow);
        // Above the brow by a third of its length: the forehead's lower part.
        const int lift = int(Width(points) / 3);
        std::reverse(points.begin(), points.end());
        for (cv::Point& p : points)
            ring.emplace_back(p.x, p.y - lift);
    }
    return ring;
}

// The iris: a disc at the pupil (or the eye's middle) as wide as half the eye, within the eye.
void Iris(cv::Mat& mask, const Proc::Face::Eye& eye)
{
    const Points contour = PointsOf(eye.GetContour());
    if (contour.size() < 3)
        return;
    const cv::Rect box = cv::boundingRect(contour);
    const cv::Point centre = eye.HasPupil() ? cv::Point(eye.GetPupil().GetPoint().x, eye.GetPupil().GetPoint().y)
                                            : cv::Point(box.x + box.width / 2, box.y + box.height / 2);
    cv::Mat eyeOnly(mask.size(), CV_8U, cv::Scalar(0)), disc(mask.size(), CV_8U, cv::Scalar(0));
    Fill(eyeOnly, contour, 255);
    cv::circle(disc, centre, std::max(1, box.width / 4), cv::Scalar(255), cv::FILLED, cv::LINE_AA);
    cv::max(mask, cv::min(eyeOnly, disc), mask);
}

// The lid: between the eye's upper edge and its brow.
void Lid(cv::Mat& mask, const Proc::Face::Eye& eye, const Proc::Face::FaceItemBase& brow)
{
    const Points contour = PointsOf(eye.GetContour());
    Points lid = PointsOf(brow);
    if (contour.size() < 4 || lid.size() < 2)
        return;
    // The dlib eye runs from one corner (0) over the upper edge to the other corner (3).
    Points upper(contour.begin(), contour.begin() + 4);
    if ((upper.front().x < upper.back().x) == (lid.front().x < lid.back().x))
        std::reverse(upper.begin(), upper.end());
    lid.insert(lid.end(), upper.begin(), upper.end());
    Fill(mask, lid, 255);
}

// The part of the picture a face's landmarks speak for: the head with its hair and ears and the
// chin's underside, and room round it for the widest brush. The landmarks run from the brows to the
// chin; the head reaches a face's height above them and three quarters of its width to each side,
// so that the features of a neighbour whose hair meets this head's stay free.
cv::Rect FaceArea(const Proc::Face& face)
{
    Points all;
    for (const Proc::Face::Point& p : face.GetAllPoints())
        all.emplace_back(p.x, p.y);
    const cv::Rect box = cv::boundingRect(all);
    const int side = box.width * 3 / 4;
    return cv::Rect(box.x - side, box.y - box.height, box.width + 2 * side, box.height * 2 + box.height / 3);
}

} // namespace

cv::Mat MakeUpRegion(const std::string& retouchName, const std::vector<Proc::Face>& faces, cv::Size size)
{
    using C = RetouchConstants;
    const bool skin = retouchName == C::FOUNDATION || retouchName == C::BLUSHER;
    const bool known = skin || retouchName == C::EYE_COLOR || retouchName == C::EYE_SHADOW ||
                       retouchName == C::EYEBROW || retouchName == C::LIPSTICK || retouchName == C::HAIR;
    if (!known || faces.empty() || size.empty())
        return {};
    // Free wherever no face was found: a face the detector missed takes the colour as brushed.
    cv::Mat mask(size, CV_8U, cv::Scalar(255));
    if (retouchName != C::HAIR) {
        for (const Proc::Face& face : faces)
            if (face.GetOutline().GetContour().size() >= 3)
                mask(FaceArea(face) & cv::Rect(cv::Point(), size)) = 0;
    }
    double feather = 0;
    for (const Proc::Face& face : faces) {
        const Points outline = PointsOf(face.GetOutline());
        if (outline.size() < 3)
            continue;
        const double width = Width(outline);
        feather = std::max(feather, width / 150.0);
        const Proc::Face::Eyes& eyes = face.GetEyes();
        const Proc::Face::Eyebrows& brows = face.GetEyebrows();
        const Points mouth = PointsOf(face.GetMouth().GetOuter());
        if (skin || retouchName == C::HAIR) {
            Fill(mask, Skin(face), retouchName == C::HAIR ? 0 : 255);
            if (retouchName == C::HAIR)
                continue;
            // Not the eyes with their lashes, the brows or the lips.
            for (const Proc::Face::Eye* eye : {&eyes.GetLeft(), &eyes.GetRight()}) {
                const Points contour = PointsOf(eye->GetContour());
                Fill(mask, contour, 0);
                if (contour.size() >= 2)
                    cv::polylines(mask, std::vector<Points>{contour}, true, cv::Scalar(0),
                                  std::max(1, int(Width(contour) / 6)), cv::LINE_AA);
            }
            Brow(mask, PointsOf(brows.GetLeft()), 0);
            Brow(mask, PointsOf(brows.GetRight()), 0);
            Fill(mask, mouth, 0);
        } else if (retouchName == C::EYE_COLOR) {
            Iris(mask, eyes.GetLeft());
            Iris(mask, eyes.GetRight());
        } else if (retouchName == C::EYE_SHADOW) {
            Lid(mask, eyes.GetLeft(), brows.GetLeft());
            Lid(mask, eyes.GetRight(), brows.GetRight());
            Fill(mask, PointsOf(eyes.GetLeft().GetContour()), 0);
            Fill(mask, PointsOf(eyes.GetRight().GetContour()), 0);
        } else if (retouchName == C::EYEBROW) {
            Brow(mask, PointsOf(brows.GetLeft()), 255);
            Brow(mask, PointsOf(brows.GetRight()), 255);
        } else if (retouchName == C::LIPSTICK) {
            Fill(mask, mouth, 255);
            Fill(mask, PointsOf(face.GetMouth().GetInner()), 0);
        }
    }
    if (feather >= 0.5) {
        // Feathered where the region changes only: the box of what differs from its corner.
        cv::Mat ring;
        cv::Canny(mask, ring, 1, 1);
        const cv::Rect edges = cv::boundingRect(ring);
        const int reach = int(std::ceil(3 * feather)) + 1;
        const cv::Rect area =
            cv::Rect(edges.x - reach, edges.y - reach, edges.width + 2 * reach, edges.height + 2 * reach) &
            cv::Rect(cv::Point(), size);
        if (!area.empty()) {
            cv::Mat part = mask(area);
            cv::GaussianBlur(part, part, cv::Size(0, 0), feather);
        }
    }
    return mask;
}

} // namespace Zantro::Varnel::VarnelRetouch
