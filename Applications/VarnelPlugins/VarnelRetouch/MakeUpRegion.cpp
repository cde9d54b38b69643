#include "MakeUpRegion.h"

#include "RetouchConstants.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/ximgproc/edge_filter.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Zantro::Varnel::VarnelRetouch {

namespace {

using Points = std::vector<cv::Point>;

// The item's points, on a part of the picture whose corner is at `origin`.
Points PointsOf(const Proc::Face::FaceItemBase& item, const cv::Point& origin = {})
{
    Points points;
    for (const Proc::Face::Point& p : item.GetContour())
        points.emplace_back(p.x - origin.x, p.y - origin.y);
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

// A brow as a band along its points, as thick as the eye under it is tall.
void Brow(cv::Mat& mask, const Points& brow, const Proc::Face::Eye& eye, int value)
{
    const Points contour = PointsOf(eye.GetContour());
    if (brow.size() < 2 || contour.empty())
        return;
    const int thickness = std::max(1, cv::boundingRect(contour).height);
    cv::polylines(mask, std::vector<Points>{brow}, false, cv::Scalar(value), thickness, cv::LINE_AA);
}

// The face's skin: the outline closed over the brows, as the face mask draws it.
Points Skin(const Proc::Face& face, const cv::Point& origin)
{
    Points ring = PointsOf(face.GetOutline(), origin);
    for (const Proc::Face::FaceItemBase* brow : {&face.GetEyebrows().GetRight(), &face.GetEyebrows().GetLeft()}) {
        Points points = PointsOf(*brow, origin);
        // Above the brow by two thirds of its length: the forehead, up to a hairline the colour finds.
        const int lift = int(Width(points) * 2 / 3);
        std::reverse(points.begin(), points.end());
        for (cv::Point& p : points)
            ring.emplace_back(p.x, p.y - lift);
    }
    return ring;
}

// The eye's opening as its lids draw it: each lid a smooth curve through its landmarks (the dlib
// eye runs from one corner, 0, over the upper lid to the other corner, 3, and back under it), in
// the frame of the line between the corners so that a tilted face's lids bend as its own do. The
// polygon of the landmarks cuts straight across under each lid's curve. The landmarks themselves
// where they give no such lids.
Points OpeningOf(const Proc::Face::Eye& eye, const cv::Point& origin)
{
    const Points contour = PointsOf(eye.GetContour(), origin);
    if (contour.size() != 6)
        return contour;
    const cv::Point2d corner = contour[0], axis = cv::Point2d(contour[3]) - corner;
    const double length = cv::norm(axis);
    if (length < 4)
        return contour;
    const cv::Point2d along = axis / length, across(-along.y, along.x);
    Points outline;
    // The lid through the landmarks `lid` (corner to corner), u along the corners' line and v across
    // it: the cubic through their four points, from u = `start` to `end`.
    const auto draw = [&](std::array<int, 4> lid, double start, double end) {
        std::array<double, 4> u{}, v{};
        for (std::size_t i = 0; i < 4; ++i) {
            const cv::Point2d p = cv::Point2d(contour[std::size_t(lid[i])]) - corner;
            u[i] = p.dot(along);
            v[i] = p.dot(across);
        }
        for (std::size_t i = 1; i < 4; ++i)
            if (u[i] - u[i - 1] < 1)
                return false;
        const int steps = std::max(4, int(length / 2));
        for (int step = 0; step <= steps; ++step) {
            const double at = start + (end - start) * step / steps;
            double sum = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                double term = v[i];
                for (std::size_t j = 0; j < 4; ++j)
                    if (j != i)
                        term *= (at - u[j]) / (u[i] - u[j]);
                sum += term;
            }
            const cv::Point2d p = corner + along * at + across * sum;
            outline.emplace_back(int(std::lround(p.x)), int(std::lround(p.y)));
        }
        return true;
    };
    if (!draw({0, 1, 2, 3}, 0, length) || !draw({0, 5, 4, 3}, length, 0))
        return contour;
    return outline;
}

// The iris: a disc at the pupil (or the eye's middle) as wide as half the eye, within the eye's
// opening.
void Iris(cv::Mat& mask, const Proc::Face::Eye& eye, const cv::Point& origin)
{
    const Points opening = OpeningOf(eye, origin);
    if (opening.size() < 3)
        return;
    const cv::Rect box = cv::boundingRect(PointsOf(eye.GetContour(), origin));
    const cv::Point centre = eye.HasPupil()
                                 ? cv::Point(eye.GetPupil().GetPoint().x, eye.GetPupil().GetPoint().y) - origin
                                 : cv::Point(box.x + box.width / 2, box.y + box.height / 2);
    cv::Mat eyeOnly(mask.size(), CV_8U, cv::Scalar(0)), disc(mask.size(), CV_8U, cv::Scalar(0));
    Fill(eyeOnly, opening, 255);
    cv::circle(disc, centre, std::max(1, box.width / 4), cv::Scalar(255), cv::FILLED, cv::LINE_AA);
    cv::max(mask, cv::min(eyeOnly, disc), mask);
}

// The lid: between the eye's upper edge and its brow.
void Lid(cv::Mat& mask, const Proc::Face::Eye& eye, const Proc::Face::FaceItemBase& brow, const cv::Point& origin)
{
    const Points contour = PointsOf(eye.GetContour(), origin);
    Points lid = PointsOf(brow, origin);
    if (contour.size() < 4 || lid.size() < 2)
        return;
    // The dlib eye runs from one corner (0) over the upper edge to the other corner (3).
    Points upper(contour.begin(), contour.begin() + 4);
    if ((upper.front().x < upper.back().x) == (lid.front().x < lid.back().x))
        std::reverse(upper.begin(), upper.end());
    lid.insert(lid.end(), upper.begin(), upper.end());
    Fill(mask, lid, 255);
}

// The part of the picture a face's landmarks speak for: the head with its hair and ears, the neck
// and the collar and shoulders under it, and room round it for the widest brush. The landmarks run
// from the brows to the chin; the head reaches a face's height above them, one and a half below the
// chin and three quarters of its width to each side, so that the features of a neighbour whose hair
// meets this head's stay free.
cv::Rect FaceArea(const cv::Rect& box)
{
    const int side = box.width * 3 / 4;
    return cv::Rect(box.x - side, box.y - box.height, box.width + 2 * side, box.height * 7 / 2);
}

cv::Rect BoxOf(const Proc::Face& face)
{
    Points all;
    for (const Proc::Face::Point& p : face.GetAllPoints())
        all.emplace_back(p.x, p.y);
    return cv::boundingRect(all);
}

// 0 over a face's head, rising to 255 over a quarter of the face's height beyond it, so that a
// stroke past it fades in rather than starting at a straight edge. Returns the area it reaches.
cv::Rect KeepOffHead(cv::Mat& mask, const cv::Rect& box)
{
    const cv::Rect head = FaceArea(box);
    const int ramp = std::max(1, box.height / 4);
    const cv::Rect area = cv::Rect(head.x - ramp, head.y - ramp, head.width + 2 * ramp, head.height + 2 * ramp) &
                          cv::Rect(cv::Point(), mask.size());
    const auto beyond = [ramp](int v, int from, int to) {
        return std::min(ramp, std::max({0, from - v, v - to}));
    };
    for (int y = area.y; y < area.br().y; ++y) {
        auto* row = mask.ptr<uchar>(y);
        const int dy = beyond(y, head.y, head.br().y - 1);
        for (int x = area.x; x < area.br().x; ++x) {
            const int d = std::max(dy, beyond(x, head.x, head.br().x - 1));
            row[x] = std::min(row[x], uchar(255 * d / ramp));
        }
    }
    return area;
}

// Where a face's part is drawn, within a picture of `size`: its landmarks and forehead, with room
// for the widest line drawn along them (a brow's, as thick as an eye is tall) and its smoothing.
cv::Rect PartReach(const Proc::Face& face, const cv::Size& size)
{
    Points all = Skin(face, {});
    for (const Proc::Face::Point& p : face.GetAllPoints())
        all.emplace_back(p.x, p.y);
    int line = 0;
    for (const Proc::Face::Eye* eye : {&face.GetEyes().GetLeft(), &face.GetEyes().GetRight()}) {
        const cv::Rect box = cv::boundingRect(PointsOf(eye->GetContour()));
        line = std::max({line, box.width, box.height});
    }
    const cv::Rect box = cv::boundingRect(all);
    const int room = line + 2;
    return cv::Rect(box.x - room, box.y - room, box.width + 2 * room, box.height + 2 * room) &
           cv::Rect(cv::Point(), size);
}

// The lips the landmarks give, 255 between their outer and inner outlines, on a part of the
// picture whose corner is at `origin` and of `size`.
cv::Mat LipsOf(const Proc::Face& face, const cv::Point& origin, const cv::Size& size)
{
    cv::Mat lips(size, CV_8U, cv::Scalar(0));
    Fill(lips, PointsOf(face.GetMouth().GetOuter(), origin), 255);
    Fill(lips, PointsOf(face.GetMouth().GetInner(), origin), 0);
    return lips;
}

// The retouch's part of `face` (but its colour bound), 255 inside, drawn on `part` whose corner lies
// at `origin` on the picture. Eye colour has none: its irises are read off the picture (IrisOf).
void DrawPart(cv::Mat& part, const cv::Point& origin, const std::string& retouchName, const Proc::Face& face)
{
    using C = RetouchConstants;
    const Proc::Face::Eyes& eyes = face.GetEyes();
    const Proc::Face::Eyebrows& brows = face.GetEyebrows();
    if (retouchName == C::FOUNDATION || retouchName == C::BLUSHER) {
        // The eyes and the lips are kept off after the feather (KeepOffFeatures), the brows as
        // drawn by their colour.
        Fill(part, Skin(face, origin), 255);
    } else if (retouchName == C::EYE_SHADOW) {
        Lid(part, eyes.GetLeft(), brows.GetLeft(), origin);
        Lid(part, eyes.GetRight(), brows.GetRight(), origin);
        Fill(part, PointsOf(eyes.GetLeft().GetContour(), origin), 0);
        Fill(part, PointsOf(eyes.GetRight().GetContour(), origin), 0);
    } else if (retouchName == C::EYEBROW) {
        Brow(part, PointsOf(brows.GetLeft(), origin), eyes.GetLeft(), 255);
        Brow(part, PointsOf(brows.GetRight(), origin), eyes.GetRight(), 255);
    } else if (retouchName == C::LIPSTICK) {
        cv::max(part, LipsOf(face, origin, part.size()), part);
    }
}

// The eyes and the lips of `face`, 255 inside, on `part` whose corner lies at `origin` on the
// picture, with a band `margin` pixels wide round them.
void DrawFeatures(cv::Mat& part, const cv::Point& origin, const Proc::Face& face, int margin)
{
    for (const Proc::Face::FaceItemBase* item :
         {&face.GetEyes().GetLeft().GetContour(), &face.GetEyes().GetRight().GetContour(),
          &face.GetMouth().GetOuter()}) {
        const Points points = PointsOf(*item, origin);
        Fill(part, points, 255);
        if (margin >= 1 && points.size() >= 2)
            cv::polylines(part, std::vector<Points>{points}, true, cv::Scalar(255), 2 * margin, cv::LINE_AA);
    }
}

// 0 on the eyes and the lips of `face` and rising to 255 over a `feather` beyond their outlines,
// on `mask` over `reach`: the skin's paint meets them with a soft edge of its own, where the
// region's feather, centred on their outlines, would carry it over their rims and leave a band of
// the skin round them half bare.
void KeepOffFeatures(cv::Mat& mask, const cv::Rect& reach, const Proc::Face& face, double feather)
{
    cv::Mat features(reach.size(), CV_8U, cv::Scalar(0));
    DrawFeatures(features, reach.tl(), face, 0);
    cv::Mat distance;
    cv::distanceTransform(features < 128, distance, cv::DIST_L2, cv::DIST_MASK_5);
    cv::Mat clear;
    distance.convertTo(clear, CV_8U, 255 / std::max(1.0, feather));
    cv::Mat within = mask(reach);
    cv::min(within, clear, within);
}

// The picture's colours over `box` in 8-bit Lab.
cv::Mat LabOf(const cv::Mat& picture, const cv::Rect& box)
{
    cv::Mat rgb = picture(box), lab;
    if (picture.channels() == 4)
        cv::cvtColor(rgb, rgb, cv::COLOR_RGBA2RGB);
    cv::cvtColor(rgb, lab, cv::COLOR_RGB2Lab);
    return lab;
}

// A skin tone: the median of each Lab channel and a robust spread round it, the lightness's
// `shading` times wider.
struct Tone
{
    cv::Vec3f centre;
    cv::Vec3f spread;
};

Tone ToneOf(const cv::Mat& lab, const cv::Rect& sample, float shading)
{
    // Without a sample every colour passes: the landmarks alone.
    Tone tone{cv::Vec3f(), cv::Vec3f::all(1e6f)};
    if (sample.empty())
        return tone;
    std::vector<cv::Mat> planes;
    cv::split(lab(sample), planes);
    // Spreads no narrower than a smooth photo's grain.
    const float floors[] = {12, 4, 4};
    for (int c = 0; c < 3; ++c) {
        std::vector<uchar> v = planes[c].clone().reshape(1, 1);
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        const float median = v[v.size() / 2];
        for (uchar& value : v)
            value = uchar(std::abs(value - median));
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        tone.centre[c] = median;
        tone.spread[c] = std::max(floors[c], 1.4826f * v[v.size() / 2] * (c == 0 ? shading : 1));
    }
    return tone;
}

// The cheeks and nose between the eyes and the mouth, in the face's shading.
Tone CheekTone(const cv::Mat& lab, const cv::Rect& box, const Proc::Face& face)
{
    const cv::Rect left = cv::boundingRect(PointsOf(face.GetEyes().GetLeft().GetContour()));
    const cv::Rect right = cv::boundingRect(PointsOf(face.GetEyes().GetRight().GetContour()));
    const cv::Rect mouth = cv::boundingRect(PointsOf(face.GetMouth().GetOuter()));
    const int x0 = std::min(left.x + left.width / 2, right.x + right.width / 2);
    const int x1 = std::max(left.x + left.width / 2, right.x + right.width / 2);
    const int y0 = std::max(left.br().y, right.br().y) + std::max(left.height, right.height);
    return ToneOf(lab, (cv::Rect(x0, y0, x1 - x0, mouth.y - y0) - box.tl()) & cv::Rect(cv::Point(), lab.size()), 2);
}

// The skin between the brows, which is lit as the forehead is and tells it from the hair, often
// no darker than the shaded cheeks; the cheeks' tone where the brows meet.
Tone ForeheadTone(const cv::Mat& lab, const cv::Rect& box, const Proc::Face& face)
{
    cv::Rect first = cv::boundingRect(PointsOf(face.GetEyebrows().GetLeft()));
    cv::Rect second = cv::boundingRect(PointsOf(face.GetEyebrows().GetRight()));
    if (second.x < first.x)
        std::swap(first, second);
    const int eyes = std::min(cv::boundingRect(PointsOf(face.GetEyes().GetLeft().GetContour())).y,
                              cv::boundingRect(PointsOf(face.GetEyes().GetRight().GetContour())).y);
    const int top = std::min(first.y, second.y);
    // The middle half of the gap, clear of the brows' ends.
    const int gap = second.x - first.br().x;
    const cv::Rect between =
        (cv::Rect(first.br().x + gap / 4, top, gap / 2, eyes - top) - box.tl()) & cv::Rect(cv::Point(), lab.size());
    return between.area() >= 16 ? ToneOf(lab, between, 1) : CheekTone(lab, box, face);
}

// A colour bound's weight from `score` (32-bit float, one channel): 0 at `from`, 255 at `to`. A
// camera's grain and its compression's colour blocks are smoothed out of the score first, steps of
// more than `grain` stay; the bound is then soft over a few `feather`s along its outline, and only
// there: a plain blur would carry the colour past the bound onto what lies beside it.
cv::Mat SoftBound(cv::Mat score, float from, float to, float grain, double feather)
{
    const int reach = int(std::lround(feather));
    if (reach >= 1) {
        cv::Mat smoothed;
        cv::ximgproc::guidedFilter(score, score, smoothed, reach, double(grain) * grain);
        score = smoothed;
    }
    cv::Mat weight;
    score.convertTo(weight, CV_8U, 255.0 / (to - from), -255.0 * from / (to - from));
    if (feather >= 1) {
        // 0 where the smoothed weight is half, rising to 255 inside: the smoothed bound's outline.
        cv::Mat smooth;
        cv::GaussianBlur(weight, smooth, cv::Size(0, 0), feather / 2);
        smooth.convertTo(smooth, CV_8U, 2, -255);
        // The outline smoothed can close round a narrow gap (a tooth's tip): the weight itself,
        // barely softened, keeps it clear.
        cv::GaussianBlur(weight, weight, cv::Size(0, 0), 1);
        cv::min(weight, smooth, weight);
    }
    return weight;
}

// The spread of the forehead's lightness where it is shaded: the flat skin between the brows shows
// none of the forehead's shading, which darkens it over the brows and at the temples as much as
// half the cheeks' spread.
float ShadedSpread(const Tone& forehead, const Tone& cheeks)
{
    return std::max(forehead.spread[0], cheeks.spread[0] / 2);
}

// Per column of `area`, the first row judged by the cheeks' tone rather than the forehead's: under
// the brows' lowest point, but over each eye half an eye's height under the line through the brows'
// points, which often trace a brow's upper edge. The lid between a brow and its eye lies in the
// eye's shade, as the cheeks do; a brow's outer end often runs down beside its eye, and the brows'
// lowest point would judge the lid under the other brow by the lit forehead.
std::vector<int> BrowsLine(const Proc::Face& face, const cv::Rect& area)
{
    const Proc::Face::Eyebrows& brows = face.GetEyebrows();
    const int lowest = std::max(cv::boundingRect(PointsOf(brows.GetLeft())).br().y,
                                cv::boundingRect(PointsOf(brows.GetRight())).br().y) -
                       area.y;
    std::vector<int> rows(std::size_t(std::max(area.width, 0)), lowest);
    Points points = PointsOf(brows.GetLeft(), area.tl());
    const Points right = PointsOf(brows.GetRight(), area.tl());
    points.insert(points.end(), right.begin(), right.end());
    if (points.size() < 2)
        return rows;
    std::sort(points.begin(), points.end(), [](const cv::Point& a, const cv::Point& b) { return a.x < b.x; });
    for (const Proc::Face::Eye* eye : {&face.GetEyes().GetLeft(), &face.GetEyes().GetRight()}) {
        const cv::Rect box = cv::boundingRect(PointsOf(eye->GetContour(), area.tl()));
        for (int x = std::max(box.x, 0); x < std::min(box.br().x, area.width); ++x) {
            // The brows' line at x, level beyond their ends.
            const auto next = std::find_if(points.begin(), points.end(), [x](const cv::Point& p) { return p.x > x; });
            int y = 0;
            if (next == points.begin())
                y = next->y;
            else if (next == points.end())
                y = points.back().y;
            else {
                const cv::Point& a = *(next - 1);
                y = a.y + (next->y - a.y) * (x - a.x) / std::max(1, next->x - a.x);
            }
            rows[std::size_t(x)] = std::min(rows[std::size_t(x)], y + box.height / 2);
        }
    }
    return rows;
}

// How far each pixel of `lab` lies from the face's skin, lit or shaded, in spreads of its tone (32-bit
// float): the forehead's tone above the row `brows` gives for its column, the cheeks' below.
cv::Mat SkinDistance(const cv::Mat& lab, const Tone& forehead, const Tone& cheeks, const std::vector<int>& brows)
{
    cv::Mat distance(lab.size(), CV_32F);
    for (int y = 0; y < lab.rows; ++y) {
        const auto* in = lab.ptr<cv::Vec3b>(y);
        auto* out = distance.ptr<float>(y);
        for (int x = 0; x < lab.cols; ++x) {
            const bool above = y < brows[std::size_t(x)];
            const Tone& tone = above ? forehead : cheeks;
            const float lightness = in[x][0];
            // A highlight is the skin with the light's white added: its colour fades towards grey
            // as far as its lightness goes towards white.
            const float lift = std::clamp((lightness - tone.centre[0]) / std::max(1.f, 255 - tone.centre[0]), 0.f, 1.f);
            // The forehead's shading, its colour fading with its lightness (CIE's L + 16); the
            // hair, as dark, is yellower.
            const bool shaded = above && lightness < tone.centre[0];
            const float dim = shaded ? (lightness + 40.8f) / (tone.centre[0] + 40.8f) : 1.f;
            const float spread = shaded ? ShadedSpread(tone, cheeks) : tone.spread[0];
            float d = 0;
            for (int c = 0; c < 3; ++c) {
                const float z =
                    c == 0 ? (lightness - tone.centre[0]) / spread
                           : (in[x][c] - (128 + (tone.centre[c] - 128) * dim + lift * (128 - tone.centre[c]))) /
                                 tone.spread[c];
                d += z * z;
            }
            out[x] = std::sqrt(d);
        }
    }
    return distance;
}

// How much a pixel at `distance` from the skin looks like it: 255 within two and a half spreads,
// falling to 0 at three and a half, softly along the bound.
cv::Mat SkinLike(const cv::Mat& distance, double feather)
{
    // Grain of about half a spread; skin against hair, brows or lashes lies several apart.
    return SoftBound(distance, 3.5f, 2.5f, 0.5f, feather);
}

// A colour weight with the spots it keeps off that lie within the skin and are no larger than
// `largest` pixels taken in: a crease's deep shade, a nostril or a mole is the skin's own, and
// foundation covers it as it does the skin round it. The hair, the eyes and the mouth reach the
// weight's edge or are larger.
void TakeInSpots(cv::Mat& weight, double largest)
{
    cv::Mat labels, stats, centres;
    const int count = cv::connectedComponentsWithStats(weight < 255, labels, stats, centres, 8, CV_32S);
    std::vector<uchar> spot(std::size_t(std::max(count, 1)), 0);
    for (int i = 1; i < count; ++i) {
        const cv::Rect box(stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                           stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT));
        const bool within = box.x > 0 && box.y > 0 && box.br().x < weight.cols && box.br().y < weight.rows;
        spot[std::size_t(i)] = within && stats.at<int>(i, cv::CC_STAT_AREA) <= largest;
    }
    for (int y = 0; y < weight.rows; ++y) {
        const auto* label = labels.ptr<int>(y);
        auto* row = weight.ptr<uchar>(y);
        for (int x = 0; x < weight.cols; ++x)
            if (spot[std::size_t(label[x])])
                row[x] = 255;
    }
}

// The skin `weight` takes, carried on to the skin's own edge: the shaded skin at the temples and
// along the hairline, as yellow and dark as the hair's light ends, is told from them by lying on
// the face's side of the strongest edge between the two. A flood of `lab`, smoothed of its grain,
// from the skin `weight` takes fully and from what lies five spreads or more from the skin's tone
// (`distance`) or is darker than `darkest` (the lashes, an eye's corner, the hair's shade) meets
// along that edge; over the eyes' upper lashes (255 on `lashes`) what is darker than `darkest` is
// never the skin's. The weight ramps across that line over three `feather`s, a share of the face's
// size, so that its edge is as soft on a 24-megapixel face as on a small one, over one on the lids
// and round the eyes and the lips (255 on `close`), and is 0 on and beside what the flood starts
// from outside the skin: no colour reaches the hair. Spots within the skin no larger than
// `largestSpot` pixels are the skin's. The brows and their soft edges, under 255 on `brows`, are
// left to the flood: the shade at a brow's outer end that runs on into the temple is skin, and the
// brows themselves are kept off by `brows` afterwards.
cv::Mat SkinToItsEdge(const cv::Mat& lab, const cv::Mat& distance, const cv::Mat& weight, float darkest,
                      const cv::Mat& brows, const cv::Mat& lashes, const cv::Mat& close, double feather,
                      double largestSpot)
{
    enum Seed
    {
        Unknown = 0,
        Skin = 1,
        Other = 2
    };
    cv::Mat seeds(lab.size(), CV_32S, cv::Scalar(Unknown));
    cv::Mat lightness;
    cv::extractChannel(lab, lightness, 0);
    seeds.setTo(Other, ((distance >= 5) | (lightness < darkest)) & (brows == 255));
    seeds.setTo(Skin, weight == 255);
    // The lashes, which the cheeks' wide shading would take for skin.
    seeds.setTo(Other, (lightness < darkest) & (lashes >= 128));
    const cv::Mat hair = seeds == Other;
    // The floods meet where neighbouring pixels differ most, in whole units of 8 bits. On a large
    // face a soft edge spreads over many pixels each a unit or two from the next, no more than the
    // flat skin's grain, and which side takes what lies beyond it is a matter of which flood gets
    // there first: the temple beside a brow's outer end went to the hair. Flooded on a copy on
    // which `feather` is two pixels, the edges step as on a smaller photo.
    const double scale = std::min(1.0, 2 / std::max(feather, 1.0));
    cv::Mat small = lab, flooded = seeds;
    if (scale < 1) {
        const cv::Size size(std::max(1, int(std::lround(lab.cols * scale))),
                            std::max(1, int(std::lround(lab.rows * scale))));
        cv::resize(lab, small, size, 0, 0, cv::INTER_AREA);
        flooded = cv::Mat(size, CV_32S, cv::Scalar(Unknown));
        // Each of the copy's pixels a seed of what covers most of it.
        for (const Seed seed : {Other, Skin}) {
            cv::Mat share;
            cv::resize(seeds == seed, share, size, 0, 0, cv::INTER_AREA);
            flooded.setTo(seed, share > 127);
        }
    }
    cv::Mat smooth;
    cv::GaussianBlur(small, smooth, cv::Size(0, 0), std::max(1.0, feather / 2) * scale);
    cv::watershed(smooth, flooded);
    cv::Mat skin = flooded == Skin;
    if (scale < 1) {
        // The copy's meeting line, a pixel of it wide, lies half on each side.
        skin.setTo(128, flooded == -1);
        cv::resize(skin, skin, lab.size(), 0, 0, cv::INTER_LINEAR);
    }
    // The meeting line follows the grain in steps of a few pixels: smoothed over about `feather`.
    if (feather >= 1) {
        cv::GaussianBlur(skin, skin, cv::Size(0, 0), feather / 2);
        skin = skin > 127;
    }
    TakeInSpots(skin, largestSpot);
    // Centred on the line, but 0 half a pixel before the hair.
    cv::Mat inside, outside, fromHair;
    cv::distanceTransform(skin, inside, cv::DIST_L2, cv::DIST_MASK_5);
    cv::distanceTransform(~skin, outside, cv::DIST_L2, cv::DIST_MASK_5);
    cv::distanceTransform(~(hair & ~skin), fromHair, cv::DIST_L2, cv::DIST_MASK_5);
    // Half a pixel each side of the line, so that it makes no step of its own.
    cv::Mat across = inside - outside;
    cv::subtract(across, 0.5, across, skin);
    cv::add(across, 0.5, across, ~skin);
    const auto ramp = [&](double rim) {
        cv::Mat edged, offHair;
        across.convertTo(edged, CV_8U, 255 / rim, 127.5);
        fromHair.convertTo(offHair, CV_8U, 255 / rim, -127.5 / rim);
        cv::min(edged, offHair, edged);
        return edged;
    };
    // A lid between its brow and its lashes is about four feathers tall: on the lids, and round the
    // eyes and the lips, the ramp is one feather, so that a lid takes the colour fully and the skin
    // meets the lashes and the lips without a bare band; it turns into the hair's over a few.
    cv::Mat near;
    close.convertTo(near, CV_32F, 1 / 255.0);
    if (feather >= 1)
        cv::GaussianBlur(near, near, cv::Size(0, 0), 2 * feather);
    cv::Mat wide, narrow;
    ramp(std::max(1.0, 3 * feather)).convertTo(wide, CV_32F);
    ramp(std::max(1.0, feather)).convertTo(narrow, CV_32F);
    cv::Mat edged = wide + near.mul(narrow - wide);
    edged.convertTo(edged, CV_8U);
    return edged;
}

// Where an eye's upper lashes may lie: within the eye's height over its upper edge, on `area` of the
// picture.
cv::Mat LashesOf(const Proc::Face& face, const cv::Rect& area)
{
    cv::Mat lashes(area.size(), CV_8U, cv::Scalar(0));
    for (const Proc::Face::Eye* eye : {&face.GetEyes().GetLeft(), &face.GetEyes().GetRight()}) {
        const Points contour = PointsOf(eye->GetContour(), area.tl());
        if (contour.size() < 4)
            continue;
        // The dlib eye runs from one corner (0) over the upper edge to the other corner (3).
        Points band(contour.begin(), contour.begin() + 4);
        const int tall = std::max(1, cv::boundingRect(contour).height);
        for (int i = 3; i >= 0; --i)
            band.emplace_back(band[std::size_t(i)].x, band[std::size_t(i)].y - tall);
        Fill(lashes, band, 255);
    }
    return lashes;
}

// 255 but on the brows as the picture draws them, rising to 255 over a `feather` beyond their
// outlines: the landmarks often trace a brow's upper edge or run above it, so a band round them
// would leave the skin over the brow bare and a brow's lower half painted. Near each brow's points,
// from half an eye's height above them to one and a half below, and above the eye's lashes, a brow
// is what is darker than the skin just above and below it (a closing down the columns, over a
// stretch taller than a brow is thick, bridges it) by two thirds of the brow's own depth in that
// column or more, and by twice the forehead's grain: a fixed depth cuts a faint brow's soft edge
// out with it, a light rim under a dark colour. The skin, with the brow's soft edge, meets it with
// a soft edge of its own, as round the eyes. `lab` lies over `area` of the picture.
cv::Mat BrowsDrawn(const cv::Mat& lab, const cv::Rect& area, const Proc::Face& face, const Tone& forehead,
                   double feather)
{
    cv::Mat drawn(lab.size(), CV_8U, cv::Scalar(0));
    const Proc::Face::Eyebrows& brows = face.GetEyebrows();
    const Proc::Face::Eyes& eyes = face.GetEyes();
    const std::pair<const Proc::Face::FaceItemBase*, const Proc::Face::Eye*> pairs[] = {
        {&brows.GetLeft(), &eyes.GetLeft()}, {&brows.GetRight(), &eyes.GetRight()}};
    for (const auto& [brow, eye] : pairs) {
        Points points = PointsOf(*brow, area.tl());
        const Points contour = PointsOf(eye->GetContour());
        if (points.size() < 2 || contour.empty())
            continue;
        const int tall = std::max(1, cv::boundingRect(contour).height);
        for (cv::Point& p : points)
            p.y += tall / 2;
        // Where the brow may be, and the stretch the closing reads round it.
        const cv::Rect line = cv::boundingRect(points);
        const int room = tall + 2;
        const cv::Rect near = cv::Rect(line.x - room, line.y - room, line.width + 2 * room, line.height + 2 * room) &
                              cv::Rect(cv::Point(), lab.size());
        const cv::Rect read =
            cv::Rect(near.x, near.y - tall, near.width, near.height + 2 * tall) & cv::Rect(cv::Point(), lab.size());
        if (near.empty())
            continue;
        cv::Mat lightness;
        cv::extractChannel(lab(read), lightness, 0);
        lightness.convertTo(lightness, CV_32F);
        cv::GaussianBlur(lightness, lightness, cv::Size(0, 0), std::max(1.0, feather / 2));
        // What lies past the lashes does not count as lighter below: the lid's shaded margin over
        // the lashes is darker than the lid above it, but has the lashes under it, not the lid.
        const int lashLine = cv::boundingRect(contour).y - tall / 2 - area.y;
        lightness.rowRange(std::clamp(lashLine - read.y, 0, lightness.rows), lightness.rows) = 0.f;
        cv::Mat darker;
        cv::morphologyEx(lightness, darker, cv::MORPH_BLACKHAT,
                         cv::getStructuringElement(cv::MORPH_RECT, cv::Size(1, 2 * tall + 1)));
        darker = darker(near - read.tl());
        cv::Mat zone(near.size(), CV_8U, cv::Scalar(0));
        for (cv::Point& p : points)
            p -= near.tl();
        cv::polylines(zone, std::vector<Points>{points}, false, cv::Scalar(255), 2 * tall);
        // Clear of the lashes, which are as dark between the lid and the eye's white.
        zone.rowRange(std::clamp(lashLine - near.y, 0, zone.rows), zone.rows) = 0;
        // Each column's core: the brow's darkest there. A brow thins and fades towards its ends.
        cv::Mat inZone(darker.size(), CV_32F, cv::Scalar(0)), core;
        darker.copyTo(inZone, zone);
        cv::reduce(inZone, core, 0, cv::REDUCE_MAX);
        const float grain = forehead.spread[0];
        const cv::Mat edge = cv::repeat(core, darker.rows, 1) * (2 / 3.0);
        cv::Mat within = drawn(near);
        cv::max(within, (darker >= edge) & (darker >= 2 * grain) & zone, within);
    }
    cv::Mat distance, weight;
    cv::distanceTransform(~drawn, distance, cv::DIST_L2, cv::DIST_MASK_5);
    distance.convertTo(weight, CV_8U, 255 / std::max(1.0, feather));
    return weight;
}

// The colour of the lips the landmarks give: the median of each Lab channel between their outer and
// inner outlines, in `lab` over `area`; none where they give no lips there.
std::optional<cv::Vec3f> LipColour(const cv::Mat& lab, const cv::Rect& area, const Proc::Face& face)
{
    const cv::Mat lips = LipsOf(face, area.tl(), lab.size());
    std::array<std::vector<uchar>, 3> channels;
    for (int y = 0; y < lab.rows; ++y) {
        const auto* in = lab.ptr<cv::Vec3b>(y);
        const auto* inside = lips.ptr<uchar>(y);
        for (int x = 0; x < lab.cols; ++x)
            if (inside[x] >= 128)
                for (std::size_t c = 0; c < 3; ++c)
                    channels[c].push_back(in[x][int(c)]);
    }
    if (channels[0].empty())
        return std::nullopt;
    cv::Vec3f colour;
    for (std::size_t c = 0; c < 3; ++c) {
        std::vector<uchar>& v = channels[c];
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        colour[int(c)] = v[v.size() / 2];
    }
    return colour;
}

// How much each pixel of `lab` looks like lip rather than teeth: lips are redder than the cheeks,
// teeth greyer. Shaded teeth at a wide smile's corners, lit by the lips, are a little redder than
// the cheeks too: the redder the lips are than the cheeks, the further the bound moves towards the
// lips' own redness `lips`. Soft over a few `feather`s along the bound.
cv::Mat LipLike(const cv::Mat& lab, const Tone& cheeks, float lips, double feather)
{
    const float shift = std::max(0.f, 0.3f * (lips - cheeks.centre[1]));
    const float from = cheeks.centre[1] - 1 + shift, to = cheeks.centre[1] + 3 + shift / 2;
    cv::Mat redness;
    cv::extractChannel(lab, redness, 1);
    redness.convertTo(redness, CV_32F);
    // Lips against teeth or skin differ by more than about three units of redness.
    return SoftBound(redness, from, to, 3, feather);
}

// How much each pixel of `lab` is the lips lit: a highlight is the lips with the light's white added,
// as light as the lips' `colour` or lighter and less red than LipLike asks, but of the lips' hue
// rather than the cheeks', which the teeth share, yellower. Only within the lips the landmarks give
// (255 on `lips`), rising from their outlines over a `feather`. Nothing where the lips' hue is the
// cheeks'.
cv::Mat LitLip(const cv::Mat& lab, const cv::Mat& lips, const cv::Vec3f& colour, const Tone& cheeks, double feather)
{
    cv::Mat weight(lab.size(), CV_8U, cv::Scalar(0));
    const auto hueOf = [](float a, float b) {
        return std::atan2(b - 128, a - 128);
    };
    const float lipHue = hueOf(colour[1], colour[2]), cheekHue = hueOf(cheeks.centre[1], cheeks.centre[2]);
    // Hues closer than this tell nothing apart.
    const float apart = std::remainder(cheekHue - lipHue, float(2 * CV_PI));
    if (std::abs(apart) < float(CV_PI / 18))
        return weight;
    cv::Mat score(lab.size(), CV_32F);
    for (int y = 0; y < lab.rows; ++y) {
        const auto* in = lab.ptr<cv::Vec3b>(y);
        auto* out = score.ptr<float>(y);
        for (int x = 0; x < lab.cols; ++x) {
            const float a = in[x][1], b = in[x][2];
            // 0 at the lips' hue, 1 at the cheeks': the lips' up to a quarter of the way, none from
            // halfway on. A colour too grey to show a hue is not the lips'.
            const float toward = std::remainder(hueOf(a, b) - lipHue, float(2 * CV_PI)) / apart;
            const bool coloured = std::hypot(a - 128, b - 128) >= 4;
            const float hue = coloured ? std::clamp(2 - 4 * toward, 0.f, 1.f) : 0.f;
            const float lit = std::clamp((in[x][0] - colour[0]) / 8 + 0.5f, 0.f, 1.f);
            out[x] = 255 * std::min(hue, lit);
        }
    }
    score.convertTo(weight, CV_8U);
    cv::Mat clear;
    cv::distanceTransform(lips >= 128, clear, cv::DIST_L2, cv::DIST_MASK_5);
    clear.convertTo(clear, CV_8U, 255 / std::max(1.0, feather));
    if (feather >= 1)
        cv::GaussianBlur(weight, weight, cv::Size(0, 0), feather / 4);
    cv::min(weight, clear, weight);
    return weight;
}

// The `share` quantile of `plane`'s values (8-bit) where `within` is set; `otherwise` where none is.
float Quantile(const cv::Mat& plane, const cv::Mat& within, double share, float otherwise)
{
    std::vector<uchar> values;
    for (int y = 0; y < plane.rows; ++y) {
        const auto* in = plane.ptr<uchar>(y);
        const auto* inside = within.ptr<uchar>(y);
        for (int x = 0; x < plane.cols; ++x)
            if (inside[x] >= 128)
                values.push_back(in[x]);
    }
    if (values.empty())
        return otherwise;
    const auto nth = values.begin() + std::ptrdiff_t(share * double(values.size() - 1));
    std::nth_element(values.begin(), nth, values.end());
    return *nth;
}

// The widest run of columns at least half of whose part within `opening` is set on `dark`, as
// [first, past the last); empty where there is none.
std::pair<int, int> WidestDarkRun(const cv::Mat& dark, const cv::Mat& opening)
{
    std::pair<int, int> widest{0, 0};
    int start = -1;
    for (int x = 0; x <= dark.cols; ++x) {
        const int inside = x < dark.cols ? cv::countNonZero(opening.col(x)) : 0;
        const bool mostly = inside > 0 && 2 * cv::countNonZero(dark.col(x)) >= inside;
        if (mostly && start < 0)
            start = x;
        if (!mostly && start >= 0) {
            if (x - start > widest.second - widest.first)
                widest = {start, x};
            start = -1;
        }
    }
    return widest;
}

// The first and last column of the run of `dark` (a row `cols` wide) through column `middle`.
std::pair<int, int> DarkRunThrough(const uchar* dark, int cols, int middle)
{
    int left = middle, right = middle;
    while (left > 0 && dark[left - 1])
        --left;
    while (right + 1 < cols && dark[right + 1])
        ++right;
    return {left, right};
}

// An iris reaches further across its middle row than its columns mostly dark do where its round
// ends are shorter than half the opening: as far as the dark in row `row` through its middle `x`
// runs between the white on both sides (`darker` and the opening `inside`), when that is wider
// than `half` each side. A row whose dark runs on into the lids' lashes or out of the opening,
// or stops at a catchlight, leaves them.
void WidenAcrossTheMiddle(const cv::Mat& darker, const cv::Mat& inside, int row, double& x, double& half)
{
    const int middle = int(x);
    if (row < 0 || row >= darker.rows || middle < 0 || middle >= darker.cols)
        return;
    const auto* dark = darker.ptr<uchar>(row);
    const auto* in = inside.ptr<uchar>(row);
    if (!dark[middle])
        return;
    const auto [left, right] = DarkRunThrough(dark, darker.cols, middle);
    const bool whiteBeside = left > 0 && in[left - 1] && right + 1 < darker.cols && in[right + 1];
    if (whiteBeside && (right + 1 - left) / 2.0 > half) {
        x = (left + right + 1) / 2.0;
        half = (right + 1 - left) / 2.0;
    }
}

// How far an iris `half` pixels wide each side of its middle (`x`, `y`) reaches up and down, from
// where its sides meet the white (the edge of `darker` within the opening `inside`) as they bend
// in above and below its middle: as far as it is wide, a circle's, unless they bend in sooner, as
// on a photo stretched wider than it was taken. Rows that run on into the lids' lashes or out of
// the opening tell nothing; nor do the few rows of a small iris.
double HalfHeight(const cv::Mat& darker, const cv::Mat& inside, double x, double y, double half)
{
    if (half < 6)
        return half;
    const int middle = int(x);
    if (middle < 0 || middle >= darker.cols)
        return half;
    std::vector<double> heights;
    for (int row = 0; row < darker.rows; ++row) {
        const double dy = std::abs(row + 0.5 - y);
        const auto* dark = darker.ptr<uchar>(row);
        const auto* in = inside.ptr<uchar>(row);
        if (dy < half / 4 || !dark[middle])
            continue;
        const auto [left, right] = DarkRunThrough(dark, darker.cols, middle);
        for (const auto& [end, beyond] : {std::pair<int, int>{left, left - 1}, std::pair<int, int>{right, right + 1}}) {
            if (beyond < 0 || beyond >= darker.cols || !in[beyond])
                continue;
            const double share = (std::abs(end + 0.5 - x) + 0.5) / half;
            if (share < 0.95)
                heights.push_back(dy / std::sqrt(1 - share * share));
        }
    }
    if (heights.size() < 4)
        return half;
    std::nth_element(heights.begin(), heights.begin() + std::ptrdiff_t(heights.size() / 2), heights.end());
    return std::min(half, heights[heights.size() / 2]);
}

// The upper lid as the picture shows it over an iris `half` pixels wide each side of its middle
// (`x`, `y`): the lid's margin and its lashes often reach below the lid the landmarks draw, a band
// as dark as the iris that hides the iris's top, so that the iris's round top meets the landmarks'
// lid in a corner over the lashes. Beside the iris, a little clear of its soft edge, the band shows
// over the white as the dark (`darker`) that runs down each column from the opening's top before
// the white; `opening` loses as deep a band under its upper edge, the shallower side's: the dark
// beside an iris is also its own soft edge and the corners' shade, which only deepen it. Columns
// whose dark runs on to the iris's middle row tell nothing; where neither side tells, the
// landmarks' lid stands.
void LowerTheUpperLid(cv::Mat& opening, const cv::Mat& darker, double x, double y, double half, double feather)
{
    const double margin = std::max(1.0, feather);
    const auto topOf = [&opening](int column) {
        int row = 0;
        while (row < opening.rows && opening.at<uchar>(row, column) < 128)
            ++row;
        return row;
    };
    const auto depthAt = [&](int column) -> std::optional<int> {
        if (column < 0 || column >= opening.cols)
            return std::nullopt;
        const int top = topOf(column);
        int row = top;
        while (row < opening.rows && row < y && darker.at<uchar>(row, column) && opening.at<uchar>(row, column) >= 128)
            ++row;
        if (row >= y || row >= opening.rows || opening.at<uchar>(row, column) < 128)
            return std::nullopt;
        return row - top;
    };
    const auto sideDepth = [&](double from, double to) -> std::optional<int> {
        std::vector<int> depths;
        for (int column = int(std::floor(from)); column <= int(std::ceil(to)); ++column)
            if (const std::optional<int> depth = depthAt(column))
                depths.push_back(*depth);
        if (depths.empty())
            return std::nullopt;
        std::nth_element(depths.begin(), depths.begin() + std::ptrdiff_t(depths.size() / 2), depths.end());
        return depths[depths.size() / 2];
    };
    const std::optional<int> left = sideDepth(x - half - 1.5 * margin, x - half - 0.5 * margin);
    const std::optional<int> right = sideDepth(x + half + 0.5 * margin, x + half + 1.5 * margin);
    if (!left && !right)
        return;
    const int depth = left && right ? std::min(*left, *right) : left ? *left : *right;
    if (depth <= 0)
        return;
    for (int column = 0; column < opening.cols; ++column) {
        const int top = topOf(column);
        if (top < opening.rows)
            opening.col(column).rowRange(0, std::min(opening.rows, top + depth)) = 0;
    }
}

// Where an eye's iris shows, on `area` of the picture (`lab` over it), 255 inside: a disc within
// the eye's opening its lids draw (OpeningOf), read off the picture rather than a share of the eye's width
// at its middle, which covers the white beside a small or turned iris. What is darker than midway
// between the iris's shade and the white's (or the cheeks', if darker) is the iris, its pupil or
// the lashes along the lids; the iris is the widest run of columns mostly that dark, its height under
// the lids the dark's across that run. Within the disc what is nearly as light as the white stays
// clear, softly: the white's shaded edge, the lid's margin, a catchlight. The disc's edge is soft
// over a quarter of a `feather`, its edge along the lids over half of one, 0 on them. The landmarks' disc where the
// picture shows no iris.
cv::Mat IrisOf(const cv::Mat& lab, const cv::Rect& area, const Proc::Face::Eye& eye, const Tone& cheeks, double feather)
{
    cv::Mat opening(lab.size(), CV_8U, cv::Scalar(0)), shown = opening.clone();
    Fill(opening, OpeningOf(eye, area.tl()), 255);
    Iris(shown, eye, area.tl());
    cv::Mat lightness;
    cv::extractChannel(lab, lightness, 0);
    // The iris's shade within the landmarks' disc, and the white's: the lightest of the opening.
    const float dark = Quantile(lightness, shown, 0.25, 0);
    const float white = Quantile(lightness, opening & ~shown, 0.9, 255);
    const float light = std::min(white, cheeks.centre[0]);
    const bool seen = light - dark >= 8;
    const cv::Mat inside = opening >= 128;
    const cv::Mat darker = (lightness < (dark + light) / 2) & inside;
    const auto [from, to] = seen ? WidestDarkRun(darker, inside) : std::pair<int, int>{0, 0};
    if (to - from >= 2) {
        const cv::Moments moments = cv::moments(darker.colRange(from, to), true);
        double x = from + (to - from) / 2.0, half = (to - from) / 2.0;
        const double y = moments.m00 > 0 ? moments.m01 / moments.m00 : lab.rows / 2.0;
        WidenAcrossTheMiddle(darker, inside, int(y), x, half);
        LowerTheUpperLid(opening, darker, x, y, half, feather);
        // Drawn at a sixteenth of a pixel, so that a small iris's disc sits where its run does.
        shown = cv::Scalar(0);
        cv::ellipse(
            shown, cv::Point(int(std::lround(x * 16)), int(std::lround(y * 16))),
            cv::Size(int(std::lround(half * 16)), int(std::lround(HalfHeight(darker, inside, x, y, half) * 16))), 0, 0,
            360, cv::Scalar(255), cv::FILLED, cv::LINE_AA, 4);
    }
    cv::Mat lids = opening;
    if (feather >= 2) {
        cv::GaussianBlur(shown, shown, cv::Size(0, 0), feather / 4);
        // Soft along the lids over half a feather, and 0 on them.
        cv::GaussianBlur(opening, lids, cv::Size(0, 0), feather / 2);
        lids.convertTo(lids, CV_8U, 2, -255);
    }
    cv::min(shown, lids, shown);
    if (seen) {
        // Clear from three quarters of the way from the iris's shade to the white's.
        const float step = (light - dark) / 8;
        cv::Mat score;
        lightness.convertTo(score, CV_32F);
        cv::min(shown, SoftBound(score, light - step, light - 3 * step, step / 2, feather / 2), shown);
    }
    return shown;
}

// How soft the region's edges are: a little of the largest face's size.
double FeatherOf(const std::vector<Proc::Face>& faces)
{
    double feather = 0;
    for (const Proc::Face& face : faces) {
        const Points outline = PointsOf(face.GetOutline());
        if (outline.size() >= 3)
            feather = std::max(feather, Width(outline) / 150.0);
    }
    return feather;
}

} // namespace

bool MakeUpOnFacesOnly(const std::string& retouchName)
{
    using C = RetouchConstants;
    return retouchName == C::FOUNDATION || retouchName == C::BLUSHER || retouchName == C::EYE_COLOR ||
           retouchName == C::EYE_SHADOW || retouchName == C::EYEBROW || retouchName == C::LIPSTICK;
}

cv::Mat MakeUpRegion(const std::string& retouchName, const std::vector<Proc::Face>& faces, const cv::Mat& picture)
{
    using C = RetouchConstants;
    const bool skin = retouchName == C::FOUNDATION || retouchName == C::BLUSHER;
    const bool known = MakeUpOnFacesOnly(retouchName) || retouchName == C::HAIR;
    const cv::Size size = picture.size();
    if (!known || faces.empty() || size.empty())
        return {};
    // Free wherever no face was found: a face the detector missed takes the colour as brushed.
    cv::Mat mask(size, CV_8U, cv::Scalar(255));
    // What differs from 255 lies within this box: the rest of a 24 MP picture is left alone.
    cv::Rect changed;
    if (retouchName != C::HAIR) {
        for (const Proc::Face& face : faces)
            if (face.GetOutline().GetContour().size() >= 3)
                changed |= KeepOffHead(mask, BoxOf(face));
    }
    const double feather = FeatherOf(faces);
    // Where each face's part also follows the picture's colours, and how much.
    std::vector<std::pair<cv::Rect, cv::Mat>> colours;
    // The irises the picture shows, in place of the landmarks' discs round them.
    std::vector<std::pair<cv::Rect, cv::Mat>> irises;
    for (const Proc::Face& face : faces) {
        const Points outline = PointsOf(face.GetOutline());
        if (outline.size() < 3)
            continue;
        const cv::Rect reach = PartReach(face, size);
        changed |= reach;
        if (retouchName == C::HAIR) {
            Fill(mask, Skin(face, {}), 0);
            continue;
        }
        // The face's part, drawn apart over its reach and then let through where the picture shows
        // its colour.
        cv::Mat part(reach.size(), CV_8U, cv::Scalar(0));
        if (!reach.empty())
            DrawPart(part, reach.tl(), retouchName, face);
        if (skin || retouchName == C::LIPSTICK) {
            // The landmarks miss the hairline and, on a wide smile, the teeth at the mouth's corners.
            // Read over the forehead and as far as the feather below carries the part beyond its
            // outline: past that bound the part's soft edge would tint the hair beside the temples.
            const cv::Rect box = BoxOf(face);
            const int spill = int(std::ceil(3 * feather)) + 2;
            const cv::Rect area =
                cv::Rect(box.x - spill, box.y - box.height, box.width + 2 * spill, box.height * 2 + spill) &
                cv::Rect(cv::Point(), size);
            if (!area.empty()) {
                const cv::Mat lab = LabOf(picture, area);
                const Tone cheeks = CheekTone(lab, area, face);
                if (skin) {
                    const Tone forehead = ForeheadTone(lab, area, face);
                    const cv::Mat distance = SkinDistance(lab, forehead, cheeks, BrowsLine(face, area));
                    cv::Mat weight = SkinLike(distance, feather);
                    // The temples and the hairline, shaded, lie within three of the shaded
                    // forehead's spreads of its lightness.
                    const float darkest = forehead.centre[0] - 3 * ShadedSpread(forehead, cheeks);
                    const cv::Mat brows = BrowsDrawn(lab, area, face, forehead, feather);
                    // Spots no larger than the smaller eye.
                    const double spot = std::min(cv::contourArea(PointsOf(face.GetEyes().GetLeft().GetContour())),
                                                 cv::contourArea(PointsOf(face.GetEyes().GetRight().GetContour())));
                    // The lids, and the skin within three feathers of the eyes and the lips.
                    cv::Mat close(lab.size(), CV_8U, cv::Scalar(0));
                    Lid(close, face.GetEyes().GetLeft(), face.GetEyebrows().GetLeft(), area.tl());
                    Lid(close, face.GetEyes().GetRight(), face.GetEyebrows().GetRight(), area.tl());
                    DrawFeatures(close, area.tl(), face, int(std::ceil(3 * feather)));
                    weight = SkinToItsEdge(lab, distance, weight, darkest, brows, LashesOf(face, area), close, feather,
                                           spot);
                    cv::min(weight, brows, weight);
                    colours.emplace_back(area, weight);
                } else {
                    // Read round the lips only, with room for their feathered edge: elsewhere on
                    // the head the part is nothing already.
                    const int room = int(std::ceil(5 * feather)) + 2;
                    const cv::Rect mouth = cv::boundingRect(PointsOf(face.GetMouth().GetOuter()));
                    const cv::Rect lips =
                        cv::Rect(mouth.x - room, mouth.y - room, mouth.width + 2 * room, mouth.height + 2 * room) &
                        area;
                    const std::optional<cv::Vec3f> colour = LipColour(lab, area, face);
                    if (!lips.empty()) {
                        const cv::Mat near = lab(lips - area.tl());
                        cv::Mat weight = LipLike(near, cheeks, colour ? (*colour)[1] : cheeks.centre[1], feather);
                        if (colour)
                            cv::max(weight,
                                    LitLip(near, LipsOf(face, lips.tl(), lips.size()), *colour, cheeks, feather),
                                    weight);
                        colours.emplace_back(lips, weight);
                    }
                }
            }
        } else if (retouchName == C::EYE_COLOR) {
            // Read over each eye with room round it.
            const cv::Rect box = BoxOf(face);
            const cv::Rect area =
                cv::Rect(box.x, box.y - box.height, box.width, box.height * 2) & cv::Rect(cv::Point(), size);
            const int room = int(std::ceil(3 * feather)) + 2;
            if (!area.empty()) {
                const cv::Mat lab = LabOf(picture, area);
                const Tone cheeks = CheekTone(lab, area, face);
                for (const Proc::Face::Eye* eye : {&face.GetEyes().GetLeft(), &face.GetEyes().GetRight()}) {
                    const cv::Rect opening = cv::boundingRect(PointsOf(eye->GetContour()));
                    const cv::Rect near = cv::Rect(opening.x - room, opening.y - room, opening.width + 2 * room,
                                                   opening.height + 2 * room) &
                                          area;
                    if (!near.empty() && eye->GetContour().GetContour().size() >= 3)
                        irises.emplace_back(near, IrisOf(lab(near - area.tl()), near, *eye, cheeks, feather));
                }
            }
        }
        cv::Mat within = mask(reach);
        cv::max(within, part, within);
    }
    if (feather >= 0.5 && !changed.empty()) {
        // Feathered where the region changes only: the box of what differs from its corner. Beyond
        // `changed` the mask is 255, so the edges are looked for there with a few pixels round it.
        const cv::Rect around =
            cv::Rect(changed.x - 3, changed.y - 3, changed.width + 6, changed.height + 6) & cv::Rect(cv::Point(), size);
        cv::Mat ring;
        cv::Canny(mask(around), ring, 1, 1);
        cv::Rect edges = cv::boundingRect(ring);
        if (!edges.empty())
            edges += around.tl();
        const int reach = int(std::ceil(3 * feather)) + 1;
        const cv::Rect area =
            cv::Rect(edges.x - reach, edges.y - reach, edges.width + 2 * reach, edges.height + 2 * reach) &
            cv::Rect(cv::Point(), size);
        if (!area.empty()) {
            cv::Mat part = mask(area);
            cv::GaussianBlur(part, part, cv::Size(0, 0), feather);
        }
    }
    if (skin)
        for (const Proc::Face& face : faces)
            if (face.GetOutline().GetContour().size() >= 3)
                KeepOffFeatures(mask, PartReach(face, size), face, feather);
    // After the feather, which would carry the disc onto the white beside the iris, and the lips'
    // colour onto the teeth beside them.
    for (const auto& iris : irises)
        mask(iris.first).setTo(0);
    for (const auto& [area, iris] : irises) {
        cv::Mat within = mask(area);
        cv::max(within, iris, within);
    }
    for (const auto& [area, weight] : colours) {
        cv::Mat within = mask(area);
        cv::min(within, weight, within);
    }
    return mask;
}

void PrepareMakeUpColours()
{
    LabOf(cv::Mat(1, 1, CV_8UC3, cv::Scalar::all(0)), cv::Rect(0, 0, 1, 1));
}

} // namespace Zantro::Varnel::VarnelRetouch
