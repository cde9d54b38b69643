#include "PatchHeal.h"

#include "MaskGrowth.h"
#include "MaskedPoisson.h"
#include "RingColours.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace Zantro::Proc::PlatformEffects {

namespace {

// The width of the surroundings a piece is judged by, for a hole of the larger side `side`.
int RingWidth(int side)
{
    return std::clamp(side / 4, 2, 8);
}

// Enough points of a ring or an inside to judge a piece by, whatever the hole's size; a quarter
// of them to tell the places worth a closer look.
constexpr std::size_t kMostSamples = 512, kRoughSamples = kMostSamples / 4;

// The grain's zero in its 8-bit copy, and how many times its own strength a grain piece may be
// made.
constexpr double kGrainZero = 128, kMostGain = 2.5;

// At most `most` of the points of `mask`, spread over it evenly, moved by `origin`.
std::vector<cv::Point> PointsOf(const cv::Mat& mask, std::size_t most, cv::Point origin)
{
    std::vector<cv::Point> all;
    cv::findNonZero(mask, all);
    std::vector<cv::Point> some;
    some.reserve(std::min(most, all.size()));
    const double step = all.size() <= most ? 1.0 : double(all.size()) / double(most);
    for (std::size_t i = 0; i < std::min(most, all.size()); ++i)
        some.push_back(all[std::size_t(double(i) * step)] + origin);
    return some;
}

int Distance2(const cv::Vec3b& a, const cv::Vec3b& b)
{
    int sum = 0;
    for (int c = 0; c < 3; ++c) {
        const int d = int(a[c]) - int(b[c]);
        sum += d * d;
    }
    return sum;
}

// The mean colour of `bgr` at `points` moved by `offset`.
cv::Vec3b MeanColour(const cv::Mat& bgr, const std::vector<cv::Point>& points, cv::Point offset)
{
    cv::Vec3d sum;
    for (const cv::Point& p : points)
        sum += cv::Vec3d(bgr.at<cv::Vec3b>(p + offset));
    sum /= double(std::max<std::size_t>(points.size(), 1));
    return {cv::saturate_cast<std::uint8_t>(sum[0]), cv::saturate_cast<std::uint8_t>(sum[1]),
            cv::saturate_cast<std::uint8_t>(sum[2])};
}

// A colour as the surfaces of a ring are told apart by: its luma and, weighed more, its two
// colour differences, since skin and a pale background past it are about as light as each other
// and differ in warmth, where light and shade over one surface change its luma most.
cv::Vec3f SurfaceColour(const cv::Vec3b& bgr)
{
    constexpr float kWarmth = 3.0f;
    const float y = 0.114f * bgr[0] + 0.587f * bgr[1] + 0.299f * bgr[2];
    return {y, kWarmth * (bgr[2] - y), kWarmth * (bgr[0] - y)};
}

// Surface colour units between two surfaces' mean tones, at the least.
constexpr float kSurfacesApart = 60.0f;

// `labels` (CV_32S, one a colour) for `count` groups of `colours`, each found by cutting the
// group whose colours spread most in two across its mean, along the way they spread most: the
// hair against the rest first, then the rest's skin against the background beside it.
void CutInto(const std::vector<cv::Vec3f>& colours, int count, cv::Mat& labels)
{
    labels = cv::Mat(int(colours.size()), 1, CV_32S, cv::Scalar(0));
    for (int groups = 1; groups < count; ++groups) {
        int widest = 0;
        double widestSpread = -1;
        cv::Matx33d widestCovariance;
        cv::Vec3d widestMean;
        for (int g = 0; g < groups; ++g) {
            cv::Vec3d sum;
            cv::Matx33d products = cv::Matx33d::zeros();
            double n = 0;
            for (std::size_t i = 0; i < colours.size(); ++i) {
                if (labels.at<int>(int(i)) != g)
                    continue;
                const cv::Vec3d c(colours[i]);
                sum += c;
                products += c * c.t();
                ++n;
            }
            if (n < 2)
                continue;
            const cv::Vec3d mean = sum / n;
            const cv::Matx33d covariance = products * (1.0 / n) - mean * mean.t();
            const double spread = n * cv::trace(covariance);
            if (spread > widestSpread) {
                widest = g;
                widestSpread = spread;
                widestCovariance = covariance;
                widestMean = mean;
            }
        }
        cv::Mat values, vectors;
        cv::eigen(cv::Mat(widestCovariance), values, vectors);
        const cv::Vec3d axis(vectors.at<double>(0, 0), vectors.at<double>(0, 1), vectors.at<double>(0, 2));
        for (std::size_t i = 0; i < colours.size(); ++i)
            if (labels.at<int>(int(i)) == widest && (cv::Vec3d(colours[i]) - widestMean).dot(axis) > 0)
                labels.at<int>(int(i)) = groups;
    }
}

// How far apart, `apart`, the means of groups `a` and `b` (by `labels`) lie in the groups' spreads
// along the way between them summed; `along` gives a value's offset from its group's mean along
// that way.
template <typename Along>
double GapOf(const cv::Mat& labels, int a, int b, double apart, Along along)
{
    double squares[2] = {0, 0}, counts[2] = {0, 0};
    for (int i = 0; i < labels.rows; ++i) {
        const int label = labels.at<int>(i);
        if (label != a && label != b)
            continue;
        const std::size_t g = label == a ? 0 : 1;
        const double offset = along(i, label);
        squares[g] += offset * offset;
        ++counts[g];
    }
    const double spreads =
        std::sqrt(squares[0] / std::max(1.0, counts[0])) + std::sqrt(squares[1] / std::max(1.0, counts[1]));
    return apart / std::max(spreads, 1e-6);
}

// Whether the colours of groups `a` and `b` (by `labels`, around their mean `tones`) fall in two
// heaps with a gap between them, as two surfaces meeting along a line do: their means lie apart
// by more than the groups' spreads along the way between them. Light falling off over one
// surface (a lit cheek turning into the shade of the temple) spreads its colours evenly from one
// tone to the other, which a cut across the middle makes two groups of as well.
// With `textures` (one a colour), the groups' texture counts as a second, independent gap: the
// shaded skin of an eye socket that meets the side hair in a continuum of colours is smooth where
// the hair has strands, and a gradient of light over one surface keeps its texture.
bool Parted(const std::vector<cv::Vec3f>& colours, const cv::Mat& labels, int a, int b,
            const std::vector<cv::Vec3f>& tones, const std::vector<float>& textures)
{
    constexpr double kGap = 1.8;
    const cv::Vec3f way = tones[std::size_t(b)] - tones[std::size_t(a)];
    const double apart = std::sqrt(double(way.dot(way)));
    const double colourGap = GapOf(labels, a, b, apart, [&](int i, int label) {
        return double((colours[std::size_t(i)] - tones[std::size_t(label)]).dot(way)) / apart;
    });
    if (textures.empty())
        return colourGap > kGap;
    double sums[2] = {0, 0}, counts[2] = {0, 0};
    for (int i = 0; i < labels.rows; ++i)
        if (labels.at<int>(i) == a || labels.at<int>(i) == b) {
            sums[labels.at<int>(i) == a ? 0 : 1] += textures[std::size_t(i)];
            ++counts[labels.at<int>(i) == a ? 0 : 1];
        }
    const double means[2] = {sums[0] / std::max(1.0, counts[0]), sums[1] / std::max(1.0, counts[1])};
    const double textureGap = GapOf(labels, a, b, std::abs(means[1] - means[0]), [&](int i, int label) {
        return double(textures[std::size_t(i)]) - means[label == a ? 0 : 1];
    });
    return std::hypot(colourGap, textureGap) > kGap;
}

// The tones of a ring that runs over `count` surfaces: the means of a k-means clustering of
// `colours` (surface colours), started from cuts of the widest groups, when every two lie far
// enough apart to be two surfaces (skin and hair, skin and lip, skin and a pale background; a
// gradient of light over one blemish's skin is far less) and each holds at least `least` of them;
// `labels` tells which colour went with which. With `textures` (one a colour), two groups may be
// parted by their texture as well.
bool SplitInto(const std::vector<cv::Vec3f>& colours, const std::vector<float>& textures, int count, std::size_t least,
               std::vector<cv::Vec3f>& tones, cv::Mat& labels)
{
    least = std::max<std::size_t>(least, 1);
    if (colours.size() < std::size_t(count) * least)
        return false;
    CutInto(colours, count, labels);
    const cv::Mat samples(int(colours.size()), 3, CV_32F, const_cast<cv::Vec3f*>(colours.data()));
    cv::Mat centres;
    cv::kmeans(samples, count, labels, cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 10, 0.5), 1,
               cv::KMEANS_USE_INITIAL_LABELS, centres);
    std::vector<std::size_t> sizes(std::size_t(count), 0);
    for (int i = 0; i < labels.rows; ++i)
        ++sizes[std::size_t(labels.at<int>(i))];
    tones.assign(std::size_t(count), cv::Vec3f());
    for (int k = 0; k < count; ++k) {
        if (sizes[std::size_t(k)] < least)
            return false;
        tones[std::size_t(k)] = centres.at<cv::Vec3f>(k);
        for (int j = 0; j < k; ++j) {
            const cv::Vec3f axis = tones[std::size_t(k)] - tones[std::size_t(j)];
            if (axis.dot(axis) < kSurfacesApart * kSurfacesApart || !Parted(colours, labels, j, k, tones, textures))
                return false;
        }
    }
    return true;
}

// How many times the plainest side's detail energy a busy side's ring has at the least: strands
// beside a plain background, not skin beside a dark collar.
constexpr double kFarBusier = 3.5;

// One side of a hole, the ring around it that it is healed from and its weight in the hole, as
// matrices of a part of the frame. Where sides meet, each reaches a little into the other and
// their weights fall off across the seam, so that two surfaces meet as softly as on the photo.
struct Side
{
    cv::Mat hole, ring;
    cv::Mat weight; // CV_32F, 1 well inside the side, 0 past its reach into another; empty: 1
};

// Fills `values` (CV_32FC3) where `known` is 0 with a smooth spread of its values where it is
// not: averaged down a pyramid until every place has some, then brought back up, each level
// keeping what it knows and taking the rest from the level below (pull-push).
void Spread(cv::Mat& values, const cv::Mat& known)
{
    std::vector<cv::Mat> sums(1), weights(1);
    known.convertTo(weights[0], CV_32F, 1.0 / 255.0);
    cv::Mat weights3;
    cv::merge(std::vector<cv::Mat>(3, weights[0]), weights3);
    sums[0] = values.mul(weights3);
    while (sums.back().cols > 1 || sums.back().rows > 1) {
        double least = 0;
        cv::minMaxLoc(weights.back(), &least);
        if (least > 0)
            break;
        const cv::Size half((sums.back().cols + 1) / 2, (sums.back().rows + 1) / 2);
        sums.emplace_back();
        weights.emplace_back();
        cv::resize(sums[sums.size() - 2], sums.back(), half, 0, 0, cv::INTER_AREA);
        cv::resize(weights[weights.size() - 2], weights.back(), half, 0, 0, cv::INTER_AREA);
    }
    // The coarsest level's weighted means; below it, what a level knows and the rest from the
    // level below it, in the share it does not know.
    cv::Mat spread;
    cv::merge(std::vector<cv::Mat>(3, cv::max(weights.back(), 1e-6f)), weights3);
    cv::divide(sums.back(), weights3, spread);
    for (std::size_t level = sums.size() - 1; level-- > 0;) {
        cv::Mat up;
        cv::resize(spread, up, sums[level].size(), 0, 0, cv::INTER_LINEAR);
        cv::merge(std::vector<cv::Mat>(3, 1.0f - weights[level]), weights3);
        spread = sums[level] + up.mul(weights3);
    }
    spread.copyTo(values, known == 0);
}

// Gives each of `pixels` to the side whose ring lies nearest it.
void GiveToNearest(const cv::Mat& pixels, std::vector<Side>& sides)
{
    std::vector<cv::Mat> to(sides.size());
    for (std::size_t k = 0; k < sides.size(); ++k)
        cv::distanceTransform(~sides[k].ring, to[k], cv::DIST_L2, cv::DIST_MASK_3);
    std::vector<cv::Point> points;
    cv::findNonZero(pixels, points);
    for (const cv::Point& p : points) {
        std::size_t nearest = 0;
        for (std::size_t k = 1; k < sides.size(); ++k)
            if (to[k].at<float>(p) < to[nearest].at<float>(p))
                nearest = k;
        sides[nearest].ring.at<std::uint8_t>(p) = 255;
    }
}

// Where two arcs of a ring meet in two places, the line fitted through where they meet, as
// signed distances over the ring's part (positive on the first arc's side); empty when the arcs do
// not lie each on its own side of it (a curved hairline, a lip's corner). A smooth spread of the
// arcs' marks would bend the seam into its coarse cells' corners.
cv::Mat SeamLine(const cv::Mat& first, const cv::Mat& second, int side)
{
    std::vector<cv::Point> meeting;
    cv::findNonZero((Grown(first, 1) & second) | (Grown(second, 1) & first), meeting);
    if (meeting.size() < 2)
        return {};
    cv::Vec4f line;
    cv::fitLine(meeting, line, cv::DIST_HUBER, 0, 0.01, 0.01);
    const cv::Point2f along(line[0], line[1]), through(line[2], line[3]);
    // Both crossings: the meeting points span the hole along the line.
    float lowest = 0, highest = 0;
    for (const cv::Point& p : meeting) {
        const float t = (cv::Point2f(p) - through).dot(along);
        lowest = std::min(lowest, t);
        highest = std::max(highest, t);
    }
    if (highest - lowest < 0.5f * float(side))
        return {};
    cv::Mat distance(first.size(), CV_32F);
    distance.forEach<float>([&](float& d, const int* at) {
        const cv::Point2f p(float(at[1]) - through.x, float(at[0]) - through.y);
        d = p.x * along.y - p.y * along.x;
    });
    // Nine in ten of each arc's pixels on its own side.
    const auto onSide = [&](const cv::Mat& arc, bool positive) {
        const cv::Mat there = positive ? distance > 0.0f : distance < 0.0f;
        return double(cv::countNonZero(arc & there)) >= 0.9 * double(cv::countNonZero(arc));
    };
    if (onSide(first, false) && onSide(second, true))
        distance = -distance;
    else if (!onSide(first, true) || !onSide(second, false))
        return {};
    return distance;
}

// How soft the photo's edge along `seam` (signed distances from it) is where it crosses the ring:
// half the width over which its lightness goes from a quarter to three quarters of the way
// between the two sides' tones, at most `most`. A wider feather than the photo's own edge shows as
// a band of tones between the sides that the ring lacks.
float EdgeSoftness(const cv::Mat& bgr, const cv::Mat& ring, const cv::Mat& seam, float most)
{
    cv::Mat grey;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    const float band = 3.0f * most;
    const cv::Mat nearSeam = ring & (cv::abs(seam) < band);
    const double first = cv::mean(grey, ring & (seam >= band))[0], second = cv::mean(grey, ring & (seam <= -band))[0];
    const double low = std::min(first, second) + 0.25 * std::abs(first - second),
                 high = std::max(first, second) - 0.25 * std::abs(first - second);
    const int between = cv::countNonZero(nearSeam & (grey > low) & (grey < high));
    // Ring pixels per unit of distance across the seam.
    const double perUnit = double(cv::countNonZero(nearSeam)) / (2.0 * band);
    if (perUnit <= 0)
        return most;
    return std::clamp(float(between / perUnit), 0.5f, most);
}

// Weighs each side into the hole from its `regions` (masks of the part): 1 inside its own, falling
// off across the seam to the nearest other one over twice the pair's softness (`soft`, side by
// side), so that where two sides meet their weights add up to 1.
void FeatherInto(const cv::Mat& hole, const std::vector<cv::Mat>& regions, const std::vector<float>& soft,
                 std::vector<Side>& sides)
{
    const std::size_t n = sides.size();
    std::vector<cv::Mat> to(n);
    for (std::size_t k = 0; k < n; ++k)
        cv::distanceTransform(~regions[k], to[k], cv::DIST_L2, cv::DIST_MASK_3);
    for (std::size_t k = 0; k < n; ++k) {
        cv::Mat weight(hole.size(), CV_32F);
        weight.forEach<float>([&](float& w, const int* at) {
            float others = std::numeric_limits<float>::infinity();
            std::size_t nearest = k;
            for (std::size_t j = 0; j < n; ++j)
                if (j != k && to[j].at<float>(at[0], at[1]) < others) {
                    others = to[j].at<float>(at[0], at[1]);
                    nearest = j;
                }
            const float s = soft[k * n + nearest];
            w = std::clamp((others - to[k].at<float>(at[0], at[1])) / (2.0f * s) + 0.5f, 0.0f, 1.0f);
        });
        sides[k].weight = weight;
        sides[k].hole = hole & (weight > 0.0f);
    }
}

// Where the rings of sides `a` and `b` meet, when they meet in one place.
bool MeetingOf(const Side& a, const Side& b, cv::Point2f& at)
{
    const cv::Mat meeting = (Grown(a.ring, 1) & b.ring) | (Grown(b.ring, 1) & a.ring);
    cv::Mat pieces;
    if (cv::connectedComponents(meeting, pieces, 8, CV_32S) != 2)
        return false;
    const cv::Moments m = cv::moments(meeting, true);
    at = cv::Point2f(float(m.m10 / m.m00), float(m.m01 / m.m00));
    return true;
}

// The edge between two surfaces as it crosses the ring: a line through the place that parts the
// ring's pixels near the crossing by tone best, across the main axis of their gradients well above
// the grain's.
struct Edge
{
    std::size_t a, b;
    cv::Point2f through, normal;
    cv::Mat window;
};

// The colours of the part (`colours`, surface colours) as shares of the way from tone `a` to tone
// `b`, and their gradients. With a `scale` of a pixel or more the shares are first smoothed over
// that many pixels from those off `hole` alone: on a camera photo the edge between two surfaces
// runs over many pixels, its step no steeper than the grain's, and the gradients are to read none
// of the hole.
struct TowardsTone
{
    cv::Mat towards, dx, dy;

    TowardsTone(const cv::Mat& colours, const cv::Vec3f& a, const cv::Vec3f& b, const cv::Mat& hole = cv::Mat(),
                double scale = 0)
    {
        const cv::Vec3f axis = b - a;
        const cv::Vec3f unit = axis / axis.dot(axis);
        cv::transform(colours, towards, cv::Matx13f(unit[0], unit[1], unit[2]));
        towards -= a.dot(unit);
        cv::Mat smooth = towards;
        if (scale >= 1.0) {
            cv::Mat outside, sum, weight;
            cv::Mat(hole == 0).convertTo(outside, CV_32F, 1.0 / 255.0);
            cv::GaussianBlur(towards.mul(outside), sum, cv::Size(), scale);
            cv::GaussianBlur(outside, weight, cv::Size(), scale);
            smooth = sum / cv::max(weight, 1e-3f);
        }
        cv::Sobel(smooth, dx, CV_32F, 1, 0);
        cv::Sobel(smooth, dy, CV_32F, 0, 1);
    }
};

// The surface colours of `bgr`.
cv::Mat SurfaceColours(const cv::Mat& bgr)
{
    cv::Mat colours(bgr.size(), CV_32FC3);
    colours.forEach<cv::Vec3f>(
        [&](cv::Vec3f& c, const int* at) { c = SurfaceColour(bgr.at<cv::Vec3b>(at[0], at[1])); });
    return colours;
}

// Which of `tones` the middle of `hole` (the half of its radius about its centre), as the photo
// has it, lies nearest: the surface the blemish was clicked on.
std::size_t ToneOfMiddle(const cv::Mat& bgr, const cv::Mat& hole, const std::vector<cv::Vec3f>& tones)
{
    const cv::Moments m = cv::moments(hole, true);
    cv::Mat middle(hole.size(), CV_8U, cv::Scalar(0));
    cv::circle(middle, cv::Point(cvRound(m.m10 / m.m00), cvRound(m.m01 / m.m00)),
               cvRound(std::sqrt(m.m00 / CV_PI) / 2.0), cv::Scalar(255), cv::FILLED);
    middle &= hole;
    if (!cv::countNonZero(middle))
        middle = hole;
    const cv::Rect box = cv::boundingRect(middle);
    const cv::Scalar mean = cv::mean(SurfaceColours(bgr(box)), middle(box));
    const cv::Vec3f tone{float(mean[0]), float(mean[1]), float(mean[2])};
    std::size_t nearest = 0;
    for (std::size_t k = 1; k < tones.size(); ++k)
        if ((tone - tones[k]).dot(tone - tones[k]) < (tone - tones[nearest]).dot(tone - tones[nearest]))
            nearest = k;
    return nearest;
}

// The edge of `tone` where it crosses the ring within `reach` of `crossing`, read from the pixels
// of `measured` there; false when too few pixels read it.
bool EdgeNear(const TowardsTone& tone, const cv::Mat& measured, cv::Point2f crossing, int reach, Edge& edge)
{
    cv::Mat window(measured.size(), CV_8U, cv::Scalar(0));
    cv::circle(window, cv::Point(crossing), reach, cv::Scalar(255), cv::FILLED);
    window &= measured;
    std::vector<cv::Point> points;
    cv::findNonZero(window, points);
    if (points.size() < 8)
        return false;
    const cv::Mat &dx = tone.dx, &dy = tone.dy;
    // The edge's way: the main axis of the gradients well above the grain's.
    std::vector<float> energies(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        energies[i] =
            dx.at<float>(points[i]) * dx.at<float>(points[i]) + dy.at<float>(points[i]) * dy.at<float>(points[i]);
    std::vector<float> sorted = energies;
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
    const float floor = 4.0f * sorted[sorted.size() / 2];
    double xx = 0, xy = 0, yy = 0;
    std::size_t reading = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (energies[i] <= floor)
            continue;
        ++reading;
        const double gx = dx.at<float>(points[i]), gy = dy.at<float>(points[i]);
        xx += gx * gx;
        xy += gx * gy;
        yy += gy * gy;
    }
    if (!reading)
        return false;
    const double angle = 0.5 * std::atan2(2 * xy, xx - yy);
    const cv::Point2f normal(float(std::cos(angle)), float(std::sin(angle)));
    // Across it, the place that parts the window's pixels by tone best.
    std::vector<std::pair<float, bool>> across(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        across[i] = {(cv::Point2f(points[i]) - crossing).dot(normal), tone.towards.at<float>(points[i]) > 0.5f};
    std::sort(across.begin(), across.end());
    // Errors with the cut before pixel i, the second tone past it, or the first.
    std::size_t pastB = 0, total = 0;
    for (const auto& p : across)
        total += p.second ? 1 : 0;
    std::size_t best = across.size(), bestAt = 0, beforeB = 0;
    for (std::size_t i = 0; i <= across.size(); ++i) {
        pastB = total - beforeB;
        const std::size_t before = i - beforeB, past = across.size() - i - pastB;
        const std::size_t errors = std::min(beforeB + past, before + pastB);
        if (errors < best) {
            best = errors;
            bestAt = i;
        }
        if (i < across.size() && across[i].second)
            ++beforeB;
    }
    const float cut = bestAt == 0               ? across.front().first
                      : bestAt == across.size() ? across.back().first
                                                : 0.5f * (across[bestAt - 1].first + across[bestAt].first);
    edge.through = crossing + cut * normal;
    edge.normal = normal;
    edge.window = window;
    return true;
}

// How far from a ring's crossing its edges are read.
int NearCrossing(int side, int ringWidth)
{
    return std::max(2 * ringWidth, side / 10);
}

// Where each two of three sides meet, the edge between their surfaces as it crosses the ring;
// empty when a pair does not meet in one place or too few pixels read it.
std::vector<Edge> EdgesBetween(const cv::Mat& bgr, const cv::Mat& hole, const cv::Mat& ring,
                               const std::vector<Side>& sides, const std::vector<cv::Vec3f>& tones, int side,
                               int ringWidth)
{
    constexpr std::size_t n = 3;
    const cv::Mat colours = SurfaceColours(bgr);
    // The ring's pixels whose gradient reads none of the hole, near each crossing.
    const cv::Mat measured = ring & ~Grown(hole, 1);
    std::vector<Edge> edges;
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b) {
            cv::Point2f crossing;
            if (!MeetingOf(sides[a], sides[b], crossing))
                return {};
            Edge edge{a, b, {}, {}, {}};
            if (!EdgeNear(TowardsTone(colours, tones[a], tones[b]), measured & (sides[a].ring | sides[b].ring),
                          crossing, NearCrossing(side, ringWidth), edge))
                return {};
            edges.push_back(edge);
        }
    return edges;
}

// Whether `region` holds four in five of `arc`'s pixels.
bool HoldsMost(const cv::Mat& region, const cv::Mat& arc)
{
    return double(cv::countNonZero(arc & region)) >= 0.8 * double(cv::countNonZero(arc));
}

// The part of the ring's part on `arc`'s side of two of its edges carried on straight from where
// they cross the ring to where they meet: a hairline that turns inside the hole (the fringe's edge
// into the side hair's) keeps the hair within it, where the straight line between the crossings
// would cut a wedge of hair across the skin. Empty when the edges run on nearly along one line, or
// do not meet within `past` pixels of `hole`.
cv::Mat BentRegion(const cv::Mat& hole, const Edge& first, const Edge& second, const cv::Mat& arc, int past)
{
    // The sine of the least angle between the edges' ways for them to meet as a bend.
    constexpr float kBent = 0.25f;
    const cv::Moments inHole = cv::moments(hole, true), ofArc = cv::moments(arc, true);
    if (inHole.m00 <= 0 || ofArc.m00 <= 0)
        return {};
    const cv::Point2f centre(float(inHole.m10 / inHole.m00), float(inHole.m01 / inHole.m00));
    const cv::Point2f arcAt(float(ofArc.m10 / ofArc.m00), float(ofArc.m01 / ofArc.m00));
    // Each edge's way in from its crossing.
    const auto inward = [&](const Edge& e) {
        const cv::Point2f way(-e.normal.y, e.normal.x);
        return way.dot(centre - e.through) < 0 ? -way : way;
    };
    const cv::Point2f d1 = inward(first), d2 = inward(second);
    const auto cross = [](cv::Point2f u, cv::Point2f v) {
        return u.x * v.y - u.y * v.x;
    };
    const float sine = cross(d1, d2);
    if (std::abs(sine) < kBent)
        return {};
    // first.through + t1 d1 = second.through + t2 d2, both on their way in.
    const cv::Point2f gap = second.through - first.through;
    const float t1 = cross(gap, d2) / sine, t2 = cross(gap, d1) / sine;
    const cv::Point2f meet = first.through + t1 * d1;
    const cv::Mat bends = past > 0 ? Grown(hole, past) : hole;
    if (t1 <= 0 || t2 <= 0 || !cv::Rect(cv::Point(), hole.size()).contains(cv::Point(meet)) ||
        !bends.at<std::uint8_t>(cv::Point(meet)))
        return {};
    // The two ways out from the bend part the frame in two, the turn from the first to the second
    // and the rest; the arc lies in one.
    const cv::Point2f u1 = -d1, u2 = -d2;
    const bool convex = cross(u1, u2) > 0;
    const auto between = [&](cv::Point2f q) {
        const cv::Point2f v = q - meet;
        const bool pastFirst = cross(u1, v) >= 0, beforeSecond = cross(v, u2) >= 0;
        return convex ? pastFirst && beforeSecond : pastFirst || beforeSecond;
    };
    const bool arcBetween = between(arcAt);
    cv::Mat region(hole.size(), CV_8U);
    region.forEach<std::uint8_t>([&](std::uint8_t& r, const int* at) {
        r = between({float(at[1]), float(at[0])}) == arcBetween ? 255 : 0;
    });
    return region;
}

// Where three surfaces of a ring meet inside its hole: each pair's edge as it crosses the ring,
// carried on straight to the point nearest all three edges' lines. Each side's part of the hole
// and ring between them, and how soft each pair meets (side by side, at most `most`); empty when
// the lines do not part the ring as its `arcs` do (a curved hairline, an edge that turns inside
// the hole). A smooth spread of the arcs' marks would bend the lines into its coarse cells'
// corners, and the nearest arc would make every line run to the hole's middle.
std::vector<cv::Mat> JunctionRegions(const cv::Mat& bgr, const cv::Mat& hole, const cv::Mat& ring,
                                     const std::vector<Edge>& edges, const std::vector<cv::Mat>& arcs, int ringWidth,
                                     float most, std::vector<float>& soft)
{
    constexpr std::size_t n = 3;
    if (edges.size() != n)
        return {};
    // The point nearest all three lines.
    cv::Matx22d sum = cv::Matx22d::zeros();
    cv::Vec2d toward(0, 0);
    for (const Edge& e : edges) {
        const cv::Vec2d nv(e.normal.x, e.normal.y);
        const cv::Matx22d across = nv * nv.t();
        sum += across;
        toward += across * cv::Vec2d(e.through.x, e.through.y);
    }
    if (cv::determinant(sum) < 0.25)
        return {};
    const cv::Vec2d meet = sum.inv() * toward;
    const cv::Point2f junction{float(meet[0]), float(meet[1])};
    const cv::Rect inPart(cv::Point(), hole.size());
    if (!inPart.contains(cv::Point(junction)) || !Grown(hole, ringWidth).at<std::uint8_t>(cv::Point(junction)))
        return {};
    // The lines from there through each crossing and on past the ring.
    cv::Mat cuts(hole.size(), CV_8U, cv::Scalar(0));
    constexpr int kShift = 4;
    constexpr float kSub = 1 << kShift;
    const float past = float(hole.cols + hole.rows);
    for (const Edge& e : edges) {
        const cv::Point2f way = e.through - junction;
        const float length = std::sqrt(way.dot(way));
        if (length < 1.0f)
            return {};
        const cv::Point2f end = e.through + way * (past / length);
        cv::line(cuts, cv::Point(cvRound(junction.x * kSub), cvRound(junction.y * kSub)),
                 cv::Point(cvRound(end.x * kSub), cvRound(end.y * kSub)), cv::Scalar(255), 1, cv::LINE_8, kShift);
    }
    cv::Mat pieces;
    const int found = cv::connectedComponents((hole | ring) & ~cuts, pieces, 4, CV_32S);
    // Each piece goes with the arc that most of it holds; every arc lies in its own four in five
    // (a hairline curves away from the line a little).
    std::vector<cv::Mat> regions(n);
    for (cv::Mat& region : regions)
        region = cv::Mat(hole.size(), CV_8U, cv::Scalar(0));
    for (int piece = 1; piece < found; ++piece) {
        const cv::Mat mask = pieces == piece;
        std::size_t holder = n;
        int held = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const int count = cv::countNonZero(mask & arcs[k]);
            if (count > held) {
                held = count;
                holder = k;
            }
        }
        if (holder < n)
            regions[holder] |= mask;
    }
    for (std::size_t k = 0; k < n; ++k)
        if (double(cv::countNonZero(arcs[k] & regions[k])) < 0.8 * double(cv::countNonZero(arcs[k])))
            return {};
    // How soft each pair meets, as the photo's edge is where it crosses the ring.
    soft.assign(n * n, most);
    for (const Edge& e : edges) {
        const cv::Point2f way = (e.through - junction) / std::sqrt((e.through - junction).dot(e.through - junction));
        cv::Mat seam(hole.size(), CV_32F);
        seam.forEach<float>([&](float& d, const int* at) {
            d = (float(at[1]) - junction.x) * way.y - (float(at[0]) - junction.y) * way.x;
        });
        soft[e.a * n + e.b] = soft[e.b * n + e.a] = EdgeSoftness(bgr, e.window, seam, most);
    }
    return regions;
}

// Whether `e` runs along `chord` (from its crossing to another's), not straying from it by more
// than a small angle.
bool RunsAlong(const Edge& e, cv::Point2f chord)
{
    // The sine of the most an edge's way may stray from the chord.
    constexpr float kStraight = 0.25f;
    return std::abs(e.normal.dot(chord)) <= kStraight * std::sqrt(chord.dot(chord));
}

// How far past the ring the edges between two sides' surfaces are read: a camera photo's ring is
// a few pixels of an edge many times as wide.
int EdgesReach(int side, int ringWidth)
{
    return std::max(ringWidth, side / 8);
}

// Where two sides' rings meet in two places, the edge between their surfaces at each crossing,
// read up to `past` pixels past the ring as far out as the frame that `bgr` (the ring's part as a
// view of it) allows; false when the rings do not meet in two places or too few pixels read an
// edge.
bool CrossingEdges(const cv::Mat& bgr, const cv::Mat& hole, const std::vector<Side>& sides,
                   const std::vector<cv::Vec3f>& tones, int side, int ringWidth, int past, Edge (&edges)[2])
{
    const cv::Mat meeting = (Grown(sides[0].ring, 1) & sides[1].ring) | (Grown(sides[1].ring, 1) & sides[0].ring);
    cv::Mat pieces, stats, centres;
    if (cv::connectedComponentsWithStats(meeting, pieces, stats, centres, 8, CV_32S) != 3)
        return false;
    cv::Size frame;
    cv::Point origin, wideOrigin;
    bgr.locateROI(frame, origin);
    cv::Mat wide = bgr;
    wide.adjustROI(past, past, past, past);
    wide.locateROI(frame, wideOrigin);
    const cv::Point shift = origin - wideOrigin;
    cv::Mat wideHole(wide.size(), CV_8U, cv::Scalar(0));
    hole.copyTo(wideHole(cv::Rect(shift, hole.size())));
    const double scale = side / 64.0;
    const TowardsTone tone(SurfaceColours(wide), tones[0], tones[1], wideHole, scale);
    const cv::Mat measured = ~Grown(wideHole, int(std::ceil(3.0 * scale)) + 1);
    for (int k = 0; k < 2; ++k) {
        const cv::Point2f crossing(float(centres.at<double>(k + 1, 0)) + float(shift.x),
                                   float(centres.at<double>(k + 1, 1)) + float(shift.y));
        edges[k] = {0, 1, {}, {}, {}};
        if (!EdgeNear(tone, measured, crossing, NearCrossing(side, ringWidth) + past, edges[k]))
            return false;
        edges[k].through -= cv::Point2f(shift);
    }
    return true;
}

// The signed distances from the border of `region` (positive inside it), half a pixel each way:
// the seam runs between the region's border pixels and the rest's.
cv::Mat SignedDistances(const cv::Mat& region)
{
    cv::Mat inside, outside;
    cv::distanceTransform(region, inside, cv::DIST_L2, cv::DIST_MASK_PRECISE);
    cv::distanceTransform(~region, outside, cv::DIST_L2, cv::DIST_MASK_PRECISE);
    return cv::Mat(cv::max(inside - 0.5f, 0.0f) - cv::max(outside - 0.5f, 0.0f));
}

// Where the edge between two sides' surfaces, carried on from each crossing (`edges`) its own
// way, turns inside the hole (the fringe's edge running into the side hair's), the signed
// distances from that bent seam over the ring's part (positive on the `first` arc's side); empty
// when the edges run on nearly along one line or four in five of each arc do not lie on its own
// side of the bend. The bend may lie up to `past` pixels past the hole, as far as the edges were read.
cv::Mat BentSeam(const cv::Mat& hole, const Edge (&edges)[2], const cv::Mat& first, const cv::Mat& second, int past)
{
    // Between two surfaces alone the bend may lie just past the hole (the hairline's corner beside
    // it); among three, a bend past the hole is where the third surface is.
    const cv::Mat region = BentRegion(hole, edges[0], edges[1], first, past);
    if (region.empty() || !HoldsMost(region, first) || !HoldsMost(~region, second))
        return {};
    return SignedDistances(region);
}

// The edge between two sides' surfaces as a smooth curve from one crossing to the other, leaving
// and reaching each along the photo's edge there (`edges`) and carried on straight past them: the
// signed distances from it over the ring's part (positive on the `first` arc's side). The hair's
// outline bends across the hole as a curve, where lines carried on from the crossings meet in a
// corner. Empty when the curve does not part the arcs, four in five of each on its own side.
cv::Mat CurvedSeam(const cv::Mat& hole, const Edge (&edges)[2], const cv::Mat& first, const cv::Mat& second)
{
    const cv::Moments inHole = cv::moments(hole, true);
    if (inHole.m00 <= 0)
        return {};
    const cv::Point2f centre(float(inHole.m10 / inHole.m00), float(inHole.m01 / inHole.m00));
    const auto inward = [&](const Edge& e) {
        const cv::Point2f way(-e.normal.y, e.normal.x);
        return way.dot(centre - e.through) < 0 ? -way : way;
    };
    const cv::Point2f p0 = edges[0].through, p1 = edges[1].through, d0 = inward(edges[0]), d1 = inward(edges[1]);
    const cv::Point2f chord = p1 - p0;
    const float length = std::sqrt(chord.dot(chord));
    if (length < 1.0f)
        return {};
    // A cubic from p0 to p1, its ways there the edges' own, as long as the chord.
    const cv::Point2f m0 = length * d0, m1 = -length * d1;
    const float past = float(hole.cols + hole.rows);
    constexpr int kShift = 4;
    constexpr float kSub = 1 << kShift;
    const auto sub = [&](cv::Point2f q) {
        return cv::Point(cvRound(q.x * kSub), cvRound(q.y * kSub));
    };
    std::vector<cv::Point> curve{sub(p0 - past * d0)};
    const int steps = std::max(8, int(length / 2.0f));
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps), t2 = t * t, t3 = t2 * t;
        curve.push_back(
            sub((2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1));
    }
    curve.push_back(sub(p1 - past * d1));
    cv::Mat cut(hole.size(), CV_8U, cv::Scalar(0));
    cv::polylines(cut, curve, false, cv::Scalar(255), 1, cv::LINE_8, kShift);
    cv::Mat pieces;
    const int found = cv::connectedComponents(~cut, pieces, 4, CV_32S);
    cv::Mat region(hole.size(), CV_8U, cv::Scalar(0));
    for (int piece = 1; piece < found; ++piece) {
        const cv::Mat mask = pieces == piece;
        if (cv::countNonZero(mask & first) > cv::countNonZero(mask & second))
            region |= mask;
    }
    // The curve's own pixels go with the side beside them that lies nearer.
    cv::Mat toRegion, toRest;
    cv::distanceTransform(~region, toRegion, cv::DIST_L2, cv::DIST_MASK_PRECISE);
    cv::distanceTransform(~(~region & ~cut), toRest, cv::DIST_L2, cv::DIST_MASK_PRECISE);
    region |= cut & (toRegion <= toRest);
    if (!HoldsMost(region, first) || !HoldsMost(~region, second))
        return {};
    return SignedDistances(region);
}

// Parts the hole (`of`, each side's part) among three sides whose edges do not run on straight to
// one junction inside it. Where one side's two edges, as they cross the ring, lie along one line
// (a hairline across a corner of the hole), that edge runs on straight between them and the side
// reaches no further in: a spread of the arcs' marks runs a short arc's surface to the hole's
// middle (the fringe's hair as a block over the eye below it). The rest of such a side's part goes
// with whichever other side `spread` gives most of.
void KeepWithinStraightEdges(const cv::Mat& hole, const std::vector<Edge>& edges, const std::vector<cv::Mat>& arcs,
                             const std::vector<cv::Mat>& spread, std::vector<cv::Mat>& of)
{
    constexpr std::size_t n = 3;
    if (edges.size() != n)
        return;
    std::vector<cv::Mat> within(n);
    for (std::size_t k = 0; k < n; ++k) {
        std::vector<const Edge*> own;
        for (const Edge& e : edges)
            if (e.a == k || e.b == k)
                own.push_back(&e);
        const cv::Point2f from = own[0]->through, chord = own[1]->through - from;
        const cv::Moments m = cv::moments(arcs[k], true);
        const float length = std::sqrt(chord.dot(chord));
        if (length < 1.0f || m.m00 <= 0)
            continue;
        if (!RunsAlong(*own[0], chord) || !RunsAlong(*own[1], chord)) {
            // Edges that turn towards each other inside the hole bound the side where they meet.
            const cv::Mat bent = BentRegion(hole, *own[0], *own[1], arcs[k], 0);
            if (!bent.empty() && HoldsMost(bent, arcs[k]))
                within[k] = bent;
            continue;
        }
        const auto across = [&](cv::Point2f q) {
            return chord.x * (q.y - from.y) - chord.y * (q.x - from.x);
        };
        const float arcSide = across({float(m.m10 / m.m00), float(m.m01 / m.m00)}) < 0 ? -1.0f : 1.0f;
        within[k] = cv::Mat(hole.size(), CV_8U);
        within[k].forEach<std::uint8_t>([&](std::uint8_t& w, const int* at) {
            w = arcSide * across({float(at[1]), float(at[0])}) >= 0 ? 255 : 0;
        });
    }
    for (std::size_t k = 0; k < n; ++k) {
        // A side with none of the hole on its own side of its edge keeps its part.
        if (within[k].empty() || !cv::countNonZero(of[k] & within[k]))
            continue;
        const cv::Mat past = of[k] & ~within[k];
        const std::size_t i = (k + 1) % n, j = (k + 2) % n;
        of[k] &= within[k];
        of[i] |= past & (spread[i] >= spread[j]);
        of[j] |= past & (spread[i] < spread[j]);
    }
}

// Which of `tones` each pixel of `bgr`, smoothed past its grain for a hole of the larger side
// `side`, lies nearest (CV_8U, the tone's index), and how far from it (CV_32F, surface colour units).
void NearestTones(const cv::Mat& bgr, const std::vector<cv::Vec3f>& tones, int side, cv::Mat& nearest, cv::Mat& apart)
{
    cv::Mat smooth;
    cv::GaussianBlur(bgr, smooth, cv::Size(), std::max(1.0, side / 64.0));
    const cv::Mat colours = SurfaceColours(smooth);
    nearest = cv::Mat(bgr.size(), CV_8U);
    apart = cv::Mat(bgr.size(), CV_32F);
    nearest.forEach<std::uint8_t>([&](std::uint8_t& m, const int* at) {
        const cv::Vec3f c = colours.at<cv::Vec3f>(at[0], at[1]);
        std::size_t k = 0;
        for (std::size_t j = 1; j < tones.size(); ++j)
            if ((c - tones[j]).dot(c - tones[j]) < (c - tones[k]).dot(c - tones[k]))
                k = j;
        m = std::uint8_t(k);
        apart.at<float>(at[0], at[1]) = std::sqrt((c - tones[k]).dot(c - tones[k]));
    });
}

// Where the photo, smoothed past its grain, shows the tone of the surface the hole's middle lies on
// (of `tones`, the photo's by NearestTones: `nearest` and `apart`) over most of another side's
// part of the hole (`of`, each side's part), that side keeps only what
// of its part the photo shows of another tone running in from its arc (of `arcs`), and the rest
// goes with the middle's side: a lower lid or a shaded crease that touches the ring would otherwise
// lay its tone as a wedge over the skin the click was on, where the photo has the lid's edge alone.
// The blemish, an island of its own, goes with the middle's side. True when a part moved.
bool GiveUnshownParts(const cv::Mat& bgr, const cv::Mat& hole, const std::vector<cv::Vec3f>& tones,
                      const cv::Mat& nearest, const cv::Mat& apart, const std::vector<cv::Mat>& arcs,
                      std::vector<cv::Mat>& of)
{
    const std::size_t n = tones.size(), middle = ToneOfMiddle(bgr, hole, tones);
    // The photo's pixels of the middle's tone: nearest it, and near it.
    const cv::Mat ofMiddle = (nearest == int(middle)) & (apart <= kSurfacesApart);
    bool moved = false;
    for (std::size_t k = 0; k < n; ++k) {
        const int all = cv::countNonZero(of[k]);
        if (k == middle || 2 * cv::countNonZero(of[k] & ofMiddle) <= all)
            continue;
        cv::Mat pieces;
        const int found = cv::connectedComponents((of[k] & ~ofMiddle) | arcs[k], pieces, 8, CV_32S);
        cv::Mat stays(hole.size(), CV_8U, cv::Scalar(0));
        for (int piece = 1; piece < found; ++piece) {
            const cv::Mat mask = pieces == piece;
            if (cv::countNonZero(mask & arcs[k]))
                stays |= mask;
        }
        stays &= of[k];
        of[middle] |= of[k] & ~stays;
        of[k] = stays;
        moved = true;
    }
    return moved;
}

// Where the photo (its tones by NearestTones: `nearest` and `apart`) shows each side's surface
// running in from its arc (of `arcs`, one a tone) over part of the hole and its ring (`ring`),
// that part is the side's (`of`, each side's part of the hole, and `rings`, of the ring): the sides
// meet along the photo's own line between the surfaces (the hair's curved outline against the
// background), not along a straight cut or a spread's guess of it, and each side's fill is held
// by the ring of its own surface. False, with nothing changed, when the photo shows some side's
// surface nowhere in the hole, or does not show surfaces meeting along lines there.
bool GiveShownParts(const cv::Mat& hole, const cv::Mat& ring, const cv::Mat& nearest, const cv::Mat& apart,
                    const std::vector<cv::Mat>& arcs, int side, std::vector<cv::Mat>& of, std::vector<cv::Mat>& rings)
{
    const std::size_t n = arcs.size();
    std::vector<cv::Mat> shown(n);
    cv::Mat claimed(hole.size(), CV_8U, cv::Scalar(0));
    for (std::size_t k = 0; k < n; ++k) {
        cv::Mat pieces;
        const int found = cv::connectedComponents(
            ((hole | ring) & (nearest == int(k)) & (apart <= kSurfacesApart)) | arcs[k], pieces, 8, CV_32S);
        shown[k] = cv::Mat(hole.size(), CV_8U, cv::Scalar(0));
        for (int piece = 1; piece < found; ++piece) {
            const cv::Mat mask = pieces == piece;
            if (cv::countNonZero(mask & arcs[k]))
                shown[k] |= mask;
        }
        if (!cv::countNonZero(shown[k] & hole))
            return false;
        claimed |= shown[k];
    }
    // Features of no side's tone (an eye's white and iris) over much of the hole: not surfaces.
    constexpr double kMostUnclaimed = 0.15;
    if (double(cv::countNonZero(hole & ~claimed)) > kMostUnclaimed * double(cv::countNonZero(hole)))
        return false;
    // Two surfaces that meet along a line meet over about a side's length inside the hole; where
    // the photo's tones meet along far more, the hole holds features of their tones (an eye, a
    // brow, a lid's shade beside the hair) rather than the line between two surfaces.
    constexpr double kMostMeeting = 1.5;
    const cv::Rect all(cv::Point(), hole.size());
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b) {
            const cv::Mat first = shown[a] & hole, second = shown[b] & hole;
            int meeting = 0;
            for (const cv::Point step : {cv::Point(1, 0), cv::Point(0, 1)}) {
                const cv::Rect from(all.tl(), all.size() - cv::Size(step.x, step.y)), to = from + step;
                meeting += cv::countNonZero(first(from) & second(to)) + cv::countNonZero(second(from) & first(to));
            }
            if (meeting > kMostMeeting * side)
                return false;
        }
    // The rest goes with the side the photo shows nearest it: an island of no side's tone with
    // the surface around it, no speck of another side's fill inside a side.
    std::vector<cv::Mat> to(n);
    for (std::size_t k = 0; k < n; ++k)
        cv::distanceTransform(~shown[k], to[k], cv::DIST_L2, cv::DIST_MASK_3);
    std::vector<cv::Point> rest;
    cv::findNonZero(hole & ~claimed, rest);
    for (const cv::Point& p : rest) {
        std::size_t nearest = 0;
        for (std::size_t k = 1; k < n; ++k)
            if (to[k].at<float>(p) < to[nearest].at<float>(p))
                nearest = k;
        shown[nearest].at<std::uint8_t>(p) = 255;
    }
    of.assign(n, cv::Mat());
    rings.assign(n, cv::Mat());
    for (std::size_t k = 0; k < n; ++k) {
        of[k] = shown[k] & hole;
        rings[k] = shown[k] & ring;
    }
    return true;
}

// Below, with the rest of the texture reading.
cv::Mat TextureOf(const cv::Mat& bgr, const cv::Mat& hole, double scale);

// The mean of `texture` (TextureOf) at `points` moved by `offset`.
double MeanTexture(const cv::Mat& texture, const std::vector<cv::Point>& points, cv::Point offset = cv::Point())
{
    double sum = 0;
    for (const cv::Point& p : points)
        sum += texture.at<float>(p + offset);
    return sum / double(std::max<std::size_t>(points.size(), 1));
}

// The mean of `texture` (TextureOf) over each of `sides`' rings, their points moved by `origin`.
std::vector<double> RingTextures(const cv::Mat& texture, const std::vector<Side>& sides, cv::Point origin)
{
    std::vector<double> textures;
    for (const Side& s : sides)
        textures.push_back(MeanTexture(texture, PointsOf(s.ring, 4 * kMostSamples, origin)));
    return textures;
}

// How soft each two of `sides` meet (side by side, at most `most`), as the photo's edge between
// their parts (`of`, of the hole, and the sides' rings) is where it crosses their rings.
std::vector<float> ShownSoftness(const cv::Mat& bgr, const cv::Mat& hole, const std::vector<cv::Mat>& of,
                                 const std::vector<Side>& sides, float most)
{
    const std::size_t n = sides.size();
    std::vector<cv::Mat> to(n);
    for (std::size_t k = 0; k < n; ++k)
        cv::distanceTransform(~((of[k] & hole) | sides[k].ring), to[k], cv::DIST_L2, cv::DIST_MASK_PRECISE);
    std::vector<float> soft(n * n, most);
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
            soft[a * n + b] = soft[b * n + a] =
                EdgeSoftness(bgr, sides[a].ring | sides[b].ring, cv::Mat(to[b] - to[a]), most);
    return soft;
}

// The hole split by the surfaces of its ring of `tones`, told by the ring's `points` (of `near`, its
// band next to the hole): each point of the tone it lies nearest, or of its tone by `toneOf` (one a
// point) where given; empty when the ring does not run over that many.
std::vector<Side> SidesBy(const cv::Mat& bgr, const cv::Mat& hole, const cv::Mat& ring, const cv::Mat& near,
                          const std::vector<cv::Point>& points, const std::vector<cv::Vec3f>& tones,
                          const std::vector<std::size_t>& toneOf, int ringWidth, int side)
{
    const int count = int(tones.size());
    const std::size_t n = tones.size();
    // Each ring pixel by its tone, then by the tone most of the ring around it has.
    std::vector<cv::Mat> ofTone(n), shares(n);
    for (cv::Mat& mask : ofTone)
        mask = cv::Mat(near.size(), CV_8U, cv::Scalar(0));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const cv::Point& p = points[i];
        const cv::Vec3f c = SurfaceColour(bgr.at<cv::Vec3b>(p));
        std::size_t nearest = 0;
        for (std::size_t k = 1; k < n; ++k)
            if ((c - tones[k]).dot(c - tones[k]) < (c - tones[nearest]).dot(c - tones[nearest]))
                nearest = k;
        ofTone[toneOf.empty() ? nearest : toneOf[i]].at<std::uint8_t>(p) = 255;
    }
    const cv::Size window(2 * ringWidth + 1, 2 * ringWidth + 1);
    for (std::size_t k = 0; k < n; ++k)
        cv::blur(ofTone[k], shares[k], window, cv::Point(-1, -1), cv::BORDER_CONSTANT);
    std::vector<cv::Mat> surfaces(n);
    for (cv::Mat& mask : surfaces)
        mask = cv::Mat(near.size(), CV_8U, cv::Scalar(0));
    for (const cv::Point& p : points) {
        std::size_t most = 0;
        for (std::size_t k = 1; k < n; ++k)
            if (shares[k].at<std::uint8_t>(p) > shares[most].at<std::uint8_t>(p))
                most = k;
        surfaces[most].at<std::uint8_t>(p) = 255;
    }
    // A piece of one surface held between pieces of one other alone is of that other: the
    // highlight on a cheekbone, paler than the skin, is skin, not the pale background past it.
    for (bool moved = true; moved;) {
        moved = false;
        for (std::size_t k = 0; k < n && !moved; ++k) {
            cv::Mat pieces, stats, centres;
            const int found = cv::connectedComponentsWithStats(surfaces[k], pieces, stats, centres, 8, CV_32S);
            int largest = 1;
            for (int piece = 2; piece < found; ++piece)
                if (stats.at<int>(piece, cv::CC_STAT_AREA) > stats.at<int>(largest, cv::CC_STAT_AREA))
                    largest = piece;
            for (int piece = 1; piece < found; ++piece) {
                if (piece == largest)
                    continue;
                const cv::Mat mask = pieces == piece;
                const cv::Mat beside = Grown(mask, 1) & ~mask;
                std::size_t touching = n, touched = 0;
                for (std::size_t j = 0; j < n; ++j)
                    if (j != k && cv::countNonZero(beside & surfaces[j])) {
                        touching = j;
                        ++touched;
                    }
                if (touched != 1)
                    continue;
                surfaces[touching] |= mask;
                surfaces[k].setTo(0, mask);
                moved = true;
            }
        }
    }
    // Each surface by its one long arc, at least two fifths of an even share of the ring: a fifth
    // of it of two surfaces, less of three (the hair above the jaw, where background lies past it).
    const double least = 0.4 / count * double(points.size());
    std::vector<Side> sides;
    int arcsTotal = 0;
    for (const cv::Mat& surface : surfaces) {
        cv::Mat arcs, stats, centres;
        const int found = cv::connectedComponentsWithStats(surface, arcs, stats, centres, 8, CV_32S);
        int largest = 0;
        for (int k = 1; k < found; ++k)
            if (!largest || stats.at<int>(k, cv::CC_STAT_AREA) > stats.at<int>(largest, cv::CC_STAT_AREA))
                largest = k;
        if (!largest || stats.at<int>(largest, cv::CC_STAT_AREA) < least)
            return {};
        arcsTotal += stats.at<int>(largest, cv::CC_STAT_AREA);
        sides.push_back({cv::Mat(), arcs == largest, cv::Mat()});
    }
    // A ring broken into many pieces (the corner of an eye, a nostril, one more surface) is not
    // surfaces meeting along lines. Where three meet, more of the ring lies in short pieces
    // between them (lit skin beside the background that reads as background).
    if (double(arcsTotal) < (count == 2 ? 0.9 : 0.75) * double(points.size()))
        return {};
    // The rest goes with the nearest arc, so that the whole ring holds the sides and no side's
    // fill meets the photo with a step.
    cv::Mat arcsOnly(ring.size(), CV_8U, cv::Scalar(0));
    for (const Side& s : sides)
        arcsOnly |= s.ring;
    GiveToNearest(ring & ~arcsOnly, sides);
    // Each hole pixel goes with the surface that a smooth spread of the arcs' marks over the hole
    // gives it most of: a hairline across the disc runs on through it, where the nearer arc would
    // cut a wedge to the disc's middle. A surface that reaches no pixel of the hole heals none.
    cv::Mat marks(ring.size(), CV_32FC3, cv::Scalar::all(0));
    for (std::size_t k = 0; k < n; ++k) {
        cv::Scalar mark = cv::Scalar::all(0);
        mark[int(k)] = 1;
        marks.setTo(mark, sides[k].ring);
    }
    Spread(marks, arcsOnly);
    std::vector<cv::Mat> spread(3), of(n);
    cv::split(marks, spread);
    for (std::size_t k = 0; k < n; ++k) {
        of[k] = hole.clone();
        for (std::size_t j = 0; j < n; ++j)
            if (j != k)
                of[k] &= j < k ? spread[k] > spread[j] : spread[k] >= spread[j];
    }
    std::vector<cv::Mat> arcs(n);
    for (std::size_t k = 0; k < n; ++k)
        arcs[k] = sides[k].ring & arcsOnly;
    cv::Mat nearest, apart;
    NearestTones(bgr, tones, side, nearest, apart);
    const bool unshown = GiveUnshownParts(bgr, hole, tones, nearest, apart, arcs, of);
    std::vector<int> lengths(n);
    for (std::size_t k = 0; k < n; ++k)
        lengths[k] = cv::countNonZero(sides[k].ring & arcsOnly);
    for (std::size_t k = n; k-- > 0;)
        if (!cv::countNonZero(of[k])) {
            of.erase(of.begin() + long(k));
            sides.erase(sides.begin() + long(k));
            lengths.erase(lengths.begin() + long(k));
        }
    // The photo shows one surface over the whole hole: it heals whole from that one's arc.
    if (unshown && sides.size() == 1)
        return {{hole, sides[0].ring, {}}};
    if (sides.size() < 2)
        return {};
    if (sides.size() < n) {
        // Two surfaces left of three are held to what two surfaces are (the dropped one's arc
        // counts among the ring's long pieces), and the dropped one's part of the ring goes with
        // the sides beside it: the hole's edge next to it is held by the photo there.
        const double all = double(points.size());
        if (double(arcsTotal) < 0.9 * all ||
            std::any_of(lengths.begin(), lengths.end(), [&](int length) { return length < 0.2 * all; }))
            return {};
        cv::Mat held(ring.size(), CV_8U, cv::Scalar(0));
        for (const Side& s : sides)
            held |= s.ring;
        GiveToNearest(ring & ~held, sides);
    }
    // The seam's softness each way, a thirty-second of the hole's side and at least a pixel and a
    // half: an edge on a small photo and on a camera photo's large hole alike, where a pixel's
    // step cuts a staircase; where two sides meet, their weights add up to 1.
    const float reach = std::max(1.5f, float(side) / 32.0f);
    // Where the split lays one side's surface over more than a twenty-fifth of the hole where the
    // photo shows another's, further from the photo's line between them than twice the feather
    // (a straight cut or a spread's guess across the hair's curved outline, a block of the hair's
    // shaded strands over its lit ones), the sides meet as the photo shows them instead; a split
    // whose line runs a little off the photo's (carried on straight through the hole) stays.
    bool shownTaken = false;
    const auto asShown = [&]() {
        constexpr double kMostOverlaid = 0.04;
        std::vector<cv::Mat> shownOf, shownRings;
        if (sides.size() != n || !GiveShownParts(hole, ring, nearest, apart, arcs, side, shownOf, shownRings))
            return sides;
        int overlaid = 0;
        for (std::size_t j = 0; j < n; ++j) {
            cv::Mat within;
            cv::distanceTransform(shownOf[j], within, cv::DIST_L2, cv::DIST_MASK_3);
            for (std::size_t k = 0; k < n; ++k)
                if (j != k)
                    overlaid += cv::countNonZero((within > 2.0f * reach) & (sides[k].weight > 0.5f));
        }
        if (overlaid <= kMostOverlaid * cv::countNonZero(hole))
            return sides;
        // The ring goes with the sides as the photo parts it.
        cv::Mat held(ring.size(), CV_8U, cv::Scalar(0));
        for (std::size_t k = 0; k < n; ++k) {
            sides[k].ring = shownRings[k];
            held |= sides[k].ring;
        }
        GiveToNearest(ring & ~held, sides);
        // Two plain surfaces the photo parts by light and shade alone (a cheek's lit skin and a
        // crease's shade) meet over far more than a staircase: their shown line follows the grain,
        // jagged, and the feather follows the photo's edge up to three times as wide. Strands
        // beside a background keep their sharper edge.
        const cv::Mat texture = TextureOf(bgr, hole, std::max(1.0, side / 32.0));
        const std::vector<double> textures = RingTextures(texture, sides, cv::Point());
        const auto [plainest, busiest] = std::minmax_element(textures.begin(), textures.end());
        const bool plain = *busiest < *plainest + std::log(kFarBusier);
        FeatherInto(hole, shownOf, ShownSoftness(bgr, hole, shownOf, sides, plain ? 3.0f * reach : reach), sides);
        shownTaken = true;
        return sides;
    };
    if (sides.size() == 2) {
        const cv::Mat first = sides[0].ring & arcsOnly, second = sides[1].ring & arcsOnly;
        cv::Mat seam;
        Edge edges[2];
        bool crossed = false;
        const int past = EdgesReach(side, ringWidth);
        if (n == 2 && CrossingEdges(bgr, hole, sides, tones, side, ringWidth, past, edges)) {
            seam = BentSeam(hole, edges, first, second, past);
            // Where the photo's edges near both crossings lie past the ring and run across the
            // line between them, no edge parts the hole: a straight seam would lay one surface
            // over the other (the background's side filled with hair and shadow across a cheek).
            // The hole is healed whole from the surface its middle lies on.
            const cv::Point2f chord = edges[1].through - edges[0].through;
            const cv::Mat reached = ring | hole;
            const auto unheld = [&](const Edge& e) {
                const cv::Point at(e.through);
                return !RunsAlong(e, chord) &&
                       (!cv::Rect(cv::Point(), reached.size()).contains(at) || !reached.at<std::uint8_t>(at));
            };
            if (seam.empty() && unheld(edges[0]) && unheld(edges[1]))
                return {{hole, sides[ToneOfMiddle(bgr, hole, tones)].ring, {}}};
            crossed = true;
        }
        if (seam.empty())
            seam = SeamLine(first, second, side);
        if (!seam.empty()) {
            const auto weigh = [&](const cv::Mat& by, float most) {
                const float soft = EdgeSoftness(bgr, ring, by, most);
                for (std::size_t k = 0; k < 2; ++k) {
                    const cv::Mat weight = (k == 0 ? by : -by) / (2.0f * soft) + 0.5f;
                    sides[k].weight = cv::min(cv::max(weight, 0.0f), 1.0f);
                    sides[k].hole = hole & (sides[k].weight > 0.0f);
                }
            };
            weigh(seam, reach);
            std::vector<Side> split = asShown();
            if (shownTaken || !crossed)
                return split;
            // Where the split stays (its line lies near enough the photo's), a curve leaving and
            // reaching the crossings along the photo's edges follows the hair's rounded outline
            // where a line cuts it straight or a bend with a corner, when it lays fewer than half
            // as many of the hole's pixels on the side of a tone the photo does not show there.
            const cv::Mat shows = apart <= kSurfacesApart;
            const auto astray = [&](const cv::Mat& by) {
                return cv::countNonZero(hole & shows & (nearest == 1) & (by > 0.0f)) +
                       cv::countNonZero(hole & shows & (nearest == 0) & (by < 0.0f));
            };
            const cv::Mat curved = CurvedSeam(hole, edges, first, second);
            if (!curved.empty() && 2 * astray(curved) < astray(seam)) {
                // The curve follows the photo's outline, read at both crossings: its feather
                // follows the photo's edge up to twice as wide, the hair's soft outline against
                // the background on a camera photo.
                weigh(curved, 2.0f * reach);
                return sides;
            }
            return split;
        }
    }
    if (sides.size() == 3) {
        std::vector<cv::Mat> arcs(3);
        for (std::size_t k = 0; k < 3; ++k)
            arcs[k] = sides[k].ring & arcsOnly;
        std::vector<float> soft;
        const std::vector<Edge> edges = EdgesBetween(bgr, hole, ring, sides, tones, side, ringWidth);
        const std::vector<cv::Mat> regions = JunctionRegions(bgr, hole, ring, edges, arcs, ringWidth, reach, soft);
        // The lines refine the spread's split, they do not overrule it: where more than a fifth
        // of the hole would change sides, the edges curve inside it (the hair's rounded end) and
        // a line carried on straight would cut a long wedge of one surface into another.
        constexpr double kMostMoved = 0.2;
        double kept = 0;
        for (std::size_t k = 0; k < regions.size(); ++k)
            kept += cv::countNonZero(regions[k] & of[k]);
        if (!regions.empty() && kept >= (1.0 - kMostMoved) * cv::countNonZero(hole)) {
            // The ring goes with the sides as the lines part it.
            cv::Mat held(ring.size(), CV_8U, cv::Scalar(0));
            for (std::size_t k = 0; k < 3; ++k) {
                sides[k].ring = ring & regions[k];
                held |= sides[k].ring;
            }
            GiveToNearest(ring & ~held, sides);
            FeatherInto(hole, regions, soft, sides);
            return asShown();
        }
        KeepWithinStraightEdges(hole, edges, arcs, spread, of);
    }
    FeatherInto(hole, of, std::vector<float>(sides.size() * sides.size(), reach), sides);
    return asShown();
}

// How busy the luma of `bgr` is about each pixel outside `hole`, as the log of the energy of its
// detail finer than `scale` pixels over four times that, both read from outside the hole alone:
// hair's strands against skin's smoothness, whatever lies in the hole. Worked out on a copy with
// cells of half the scale, so that a camera photo's large hole costs what a small one does.
cv::Mat TextureOf(const cv::Mat& bgr, const cv::Mat& hole, double scale)
{
    const double cell = std::max(1.0, scale / 2.0);
    const cv::Size small(std::max(1, int(std::lround(bgr.cols / cell))),
                         std::max(1, int(std::lround(bgr.rows / cell))));
    cv::Mat luma, outside, weight, low, detail, energy;
    cv::cvtColor(bgr, luma, cv::COLOR_BGR2GRAY);
    cv::resize(luma, luma, small, 0, 0, cv::INTER_AREA);
    luma.convertTo(luma, CV_32F);
    cv::Mat(hole == 0).convertTo(outside, CV_32F, 1.0 / 255.0);
    cv::resize(outside, outside, small, 0, 0, cv::INTER_AREA);
    const auto masked = [&](const cv::Mat& values, double sigma) {
        cv::Mat sum;
        cv::GaussianBlur(values.mul(outside), sum, cv::Size(), sigma / cell);
        cv::GaussianBlur(outside, weight, cv::Size(), sigma / cell);
        return cv::Mat(sum / cv::max(weight, 1e-3f));
    };
    low = masked(luma, scale);
    detail = luma - low;
    energy = masked(detail.mul(detail), 4.0 * scale);
    cv::sqrt(cv::max(energy, 0.0f), energy);
    cv::log(energy + 0.5f, energy);
    cv::resize(energy, energy, bgr.size(), 0, 0, cv::INTER_LINEAR);
    return energy;
}

// Where the ring (`points`, its band next to `hole`) runs over two surfaces whose colours overlap
// (blond hair's lit and shaded strands, the lit ones as light as the skin below the hairline, so
// that its colours fall in no two heaps), the two arcs it parts into, each of one tone: of every
// way of cutting the ring in two arcs, the one whose arcs' mean colours (`tones`) lie furthest
// apart for their lengths, with `toneOf` telling each point's arc. True when both cuts are steps
// of the photo's: over a twenty-fifth of the ring on each side of each, the colour rises three
// quarters of the way from one tone to the other or more, where light falling off over one
// surface, rising evenly round the ring, rises less than half of it.
bool ArcsOfTwoSurfaces(const cv::Mat& bgr, const cv::Mat& hole, const std::vector<cv::Point>& points,
                       std::vector<cv::Vec3f>& tones, std::vector<std::size_t>& toneOf)
{
    // The ring in pieces of two degrees; the stretch each side of a cut, in pieces; the least
    // share of the ring an arc holds; how far the colour rises across a cut.
    constexpr int kPieces = 180, kStretch = 7;
    constexpr double kLeast = 0.2, kRise = 0.75;
    const cv::Moments m = cv::moments(hole, true);
    if (m.m00 <= 0 || points.empty())
        return false;
    const cv::Point2d centre(m.m10 / m.m00, m.m01 / m.m00);
    std::vector<int> pieceOf(points.size());
    std::vector<double> counts(kPieces, 0);
    std::vector<cv::Vec3d> sums(kPieces, cv::Vec3d());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const cv::Point2d d = cv::Point2d(points[i]) - centre;
        const double turn = (std::atan2(d.y, d.x) + CV_PI) / (2 * CV_PI);
        pieceOf[i] = std::min(kPieces - 1, int(turn * kPieces));
        ++counts[std::size_t(pieceOf[i])];
        sums[std::size_t(pieceOf[i])] += cv::Vec3d(SurfaceColour(bgr.at<cv::Vec3b>(points[i])));
    }
    // Running sums over the pieces taken round twice: an arc may run past the first piece.
    std::vector<double> countsTo(2 * kPieces + 1, 0);
    std::vector<cv::Vec3d> sumsTo(2 * kPieces + 1, cv::Vec3d());
    for (int k = 0; k < 2 * kPieces; ++k) {
        countsTo[std::size_t(k + 1)] = countsTo[std::size_t(k)] + counts[std::size_t(k % kPieces)];
        sumsTo[std::size_t(k + 1)] = sumsTo[std::size_t(k)] + sums[std::size_t(k % kPieces)];
    }
    const double all = countsTo[kPieces];
    const cv::Vec3d total = sumsTo[kPieces];
    // The pieces from `from` on, `length` of them (from in 0..kPieces - 1).
    const auto countOf = [&](int from, int length) {
        return countsTo[std::size_t(from + length)] - countsTo[std::size_t(from)];
    };
    const auto sumOf = [&](int from, int length) {
        return sumsTo[std::size_t(from + length)] - sumsTo[std::size_t(from)];
    };
    double best = 0;
    int bestFrom = 0, bestLength = 0;
    for (int from = 0; from < kPieces; ++from)
        for (int length = 1; length < kPieces; ++length) {
            const double inside = countOf(from, length), outside = all - inside;
            if (inside < kLeast * all || outside < kLeast * all)
                continue;
            const cv::Vec3d apart = sumOf(from, length) / inside - (total - sumOf(from, length)) / outside;
            const double between = inside * outside * apart.dot(apart);
            if (between > best) {
                best = between;
                bestFrom = from;
                bestLength = length;
            }
        }
    if (best <= 0)
        return false;
    const double inside = countOf(bestFrom, bestLength);
    const cv::Vec3d first = sumOf(bestFrom, bestLength) / inside,
                    second = (total - sumOf(bestFrom, bestLength)) / (all - inside);
    const cv::Vec3d way = second - first;
    const double apart = std::sqrt(way.dot(way));
    if (apart < kSurfacesApart)
        return false;
    // The rise across a cut before piece `at`, from the stretch before it to the one past it, as a
    // share of the way from the first tone to the second.
    const auto rise = [&](int at) {
        const int before = (at - kStretch + 2 * kPieces) % kPieces;
        const double ahead = countOf(at % kPieces, kStretch), behind = countOf(before, kStretch);
        if (ahead <= 0 || behind <= 0)
            return 0.0;
        const cv::Vec3d step = sumOf(at % kPieces, kStretch) / ahead - sumOf(before, kStretch) / behind;
        return step.dot(way) / (apart * apart);
    };
    // Into the first arc the colour falls from the second tone to the first, and out of it rises.
    if (-rise(bestFrom) < kRise || rise(bestFrom + bestLength) < kRise)
        return false;
    tones = {cv::Vec3f(first), cv::Vec3f(second)};
    toneOf.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int offset = (pieceOf[i] - bestFrom + kPieces) % kPieces;
        toneOf[i] = offset < bestLength ? 0 : 1;
    }
    return true;
}

// The hole split by the surfaces of its ring: where the ring runs over two or three (a blemish on
// the hairline, on the edge of the lips, on the jaw where hair and background meet past it), the
// lines between them run on through the hole and each side is healed from its own surface, so
// that skin is healed from skin and hair from hair; else the hole is one side, of the whole ring
// or, where no edge of the photo parts two surfaces, of the one its middle lies on. Each
// surface is the one arc of the ring it holds most of, and the arcs hold nearly all of it (a light
// strand in the hair is hair). Three surfaces are tried before two: where the face's edge meets
// hair and a pale background, two would heal the skin from the background too. Where colour alone
// does not part two surfaces, their texture may (`byTexture` tells).
std::vector<Side> SidesOf(const cv::Mat& bgr, const cv::Mat& hole, const cv::Mat& ring, int ringWidth, int side,
                          bool& byTexture)
{
    byTexture = false;
    // The surfaces are told by the ring's band next to the hole, as wide against the hole on a
    // small photo as on a camera's: a ring as wide as a quarter of a small hole reaches a third
    // surface (the background past the jaw) that the hole's border does not touch.
    const int band = std::clamp(side / 32, 2, ringWidth);
    const cv::Mat near = ring & Grown(hole, band, cv::MORPH_ELLIPSE);
    std::vector<cv::Point> points;
    cv::findNonZero(near, points);
    std::vector<cv::Vec3f> colours;
    const std::size_t step = std::max<std::size_t>(1, points.size() / (4 * kMostSamples));
    for (std::size_t i = 0; i < points.size(); i += step)
        colours.push_back(SurfaceColour(bgr.at<cv::Vec3b>(points[i])));
    // The sides of `count` surfaces the colours (and `textures`, where given) fall in.
    const auto byColour = [&](int count, const std::vector<float>& textures) {
        std::vector<cv::Vec3f> tones;
        cv::Mat labels;
        if (!SplitInto(colours, textures, count, colours.size() / 10, tones, labels))
            return std::vector<Side>();
        return SidesBy(bgr, hole, ring, near, points, tones, {}, ringWidth, side);
    };
    for (int count = 3; count >= 2; --count) {
        std::vector<Side> sides = byColour(count, {});
        if (!sides.empty())
            return sides;
    }
    // Detail finer than a thirty-second of the hole (a few strands of hair), its energy over an
    // eighth of it.
    const cv::Mat texture = TextureOf(bgr, hole, std::max(1.0, side / 32.0));
    std::vector<float> textures;
    for (std::size_t i = 0; i < points.size(); i += step)
        textures.push_back(texture.at<float>(points[i]));
    std::vector<Side> sides = byColour(2, textures);
    if (!sides.empty()) {
        byTexture = true;
        return sides;
    }
    std::vector<cv::Vec3f> tones;
    std::vector<std::size_t> toneOf;
    if (ArcsOfTwoSurfaces(bgr, hole, points, tones, toneOf)) {
        sides = SidesBy(bgr, hole, ring, near, points, tones, toneOf, ringWidth, side);
        if (!sides.empty())
            return sides;
    }
    return {{hole, ring, {}}};
}

// Whether the ring round `hole` (8-bit, of bgr's size) is of strands, as hair is: its detail of
// about `cell` pixels runs one way nearly all round the hole, at that scale and twice it, not only
// where an edge crosses the ring (a lid, a fold) nor in blotches (skin).
bool RingOfStrands(const cv::Mat& bgr, const cv::Mat& hole, int cell)
{
    // The median share of the ring's detail that runs one way (1 all one way, 0 every way alike).
    constexpr float kOneWay = 0.8f;
    const cv::Rect box = Widened(cv::boundingRect(hole), 8 * cell, bgr.size());
    cv::Mat grey;
    cv::cvtColor(bgr(box), grey, cv::COLOR_BGR2GRAY);
    for (const int scale : {cell, 2 * cell}) {
        // Worked at a fraction of the size: the blurs reach several cells.
        const int shrink = std::max(1, (scale + 1) / 2);
        cv::Mat luma, known;
        cv::resize(grey, luma, cv::Size(), 1.0 / shrink, 1.0 / shrink, cv::INTER_AREA);
        luma.convertTo(luma, CV_32F);
        cv::resize(hole(box) == 0, known, luma.size(), 0, 0, cv::INTER_AREA);
        const cv::Mat past = known == 255,
                      ring = Grown(~past, std::max(1, 2 * scale / shrink), cv::MORPH_ELLIPSE) & past;
        known.convertTo(known, CV_32F, 1.0 / 255.0);
        // Blurred over what lies past the hole alone: the blemish counts for nothing.
        const double across = double(scale) / shrink;
        cv::Mat fineWeight, coarseWeight;
        cv::GaussianBlur(known, fineWeight, cv::Size(0, 0), 0.5 * across);
        cv::GaussianBlur(known, coarseWeight, cv::Size(0, 0), 2.0 * across);
        fineWeight = cv::max(fineWeight, 1e-6f);
        coarseWeight = cv::max(coarseWeight, 1e-6f);
        const auto blurred = [&](const cv::Mat& values, double sigma, const cv::Mat& weight) {
            cv::Mat sum;
            cv::GaussianBlur(values.mul(known), sum, cv::Size(0, 0), sigma);
            return cv::Mat(sum / weight);
        };
        const cv::Mat detail = blurred(luma, 0.5 * across, fineWeight) - blurred(luma, 2.0 * across, coarseWeight);
        cv::Mat dx, dy;
        cv::Sobel(detail, dx, CV_32F, 1, 0);
        cv::Sobel(detail, dy, CV_32F, 0, 1);
        const cv::Mat xx = blurred(dx.mul(dx), 2.0 * across, coarseWeight),
                      yy = blurred(dy.mul(dy), 2.0 * across, coarseWeight),
                      xy = blurred(dx.mul(dy), 2.0 * across, coarseWeight);
        std::vector<float> oneWay;
        std::vector<cv::Point> points;
        cv::findNonZero(ring, points);
        for (const cv::Point& q : points) {
            const float a = xx.at<float>(q), b = yy.at<float>(q), c = xy.at<float>(q);
            oneWay.push_back(std::sqrt((a - b) * (a - b) + 4 * c * c) / std::max(a + b, 1e-6f));
        }
        if (oneWay.empty())
            return false;
        std::nth_element(oneWay.begin(), oneWay.begin() + oneWay.size() / 2, oneWay.end());
        if (oneWay[oneWay.size() / 2] < kOneWay)
            return false;
    }
    return true;
}

// Whether the photo round `hole` (8-bit, of bgr's size; for a hole of the larger side `side`) is of
// locks all round, as curly or dark hair is: past a blur of half a `cell`, its lightness spreads,
// over squares an eighth of the side of what lies past the hole alone, by a tenth of its median
// lightness or more over three quarters of the band that wide about the hole. Skin spreads so
// only where a brow, lashes or a fold cross part of the band; hair whose strands run one way
// RingOfStrands tells. A small brush's hole (cells of a pixel) is a lock or two across: squares
// an eighth of it are finer than the locks, so they are read over squares a quarter of it, and
// must spread so on every eighth of the band round the hole (a lid's ring has the lashes below
// and the brow above, plain skin at its sides).
bool RingOfLocks(const cv::Mat& bgr, const cv::Mat& hole, int side, int cell)
{
    constexpr float kLockContrast = 0.1f;
    constexpr int kArcs = 8;
    const int band = std::max(3, side / 8);
    const cv::Rect holeBox = cv::boundingRect(hole);
    // The spreads over squares of `square` at points of the band, by the arc of the band they lie
    // on, and the median of their squares' means.
    const auto spreadsOver = [&](int square, std::vector<std::vector<float>>& arcs) {
        const cv::Rect box = Widened(holeBox, 2 * std::max(square, band), bgr.size());
        cv::Mat luma, known, weight, mean, squares, spread;
        cv::cvtColor(bgr(box), luma, cv::COLOR_BGR2GRAY);
        luma.convertTo(luma, CV_32F);
        cv::GaussianBlur(luma, luma, cv::Size(), std::max(0.5, cell / 2.0));
        const cv::Mat past = hole(box) == 0;
        past.convertTo(known, CV_32F, 1.0 / 255.0);
        const cv::Size across(square, square);
        cv::blur(known, weight, across);
        weight = cv::max(weight, 1e-3f);
        cv::blur(luma.mul(known), mean, across);
        mean /= weight;
        cv::blur(luma.mul(luma).mul(known), squares, across);
        squares /= weight;
        cv::sqrt(cv::max(squares - mean.mul(mean), 0.0f), spread);
        // The band by its distance from the hole: a dilation by a disc of an eighth of a camera
        // photo's large hole costs many times the rest.
        cv::Mat toHole;
        cv::distanceTransform(past, toHole, cv::DIST_L2, cv::DIST_MASK_5);
        const cv::Point2f middle =
            (cv::Point2f(holeBox.tl()) + cv::Point2f(holeBox.br())) * 0.5f - cv::Point2f(box.tl());
        arcs.assign(kArcs, {});
        std::vector<float> means;
        for (const cv::Point& q : PointsOf(past & (toHole <= float(band)), 4 * kMostSamples, cv::Point())) {
            const cv::Point2f d = cv::Point2f(q) - middle;
            const double turn = (std::atan2(d.y, d.x) + CV_PI) / (2.0 * CV_PI);
            arcs[std::size_t(std::min(kArcs - 1, int(turn * kArcs)))].push_back(spread.at<float>(q));
            means.push_back(mean.at<float>(q));
        }
        if (means.empty())
            return 0.0f;
        std::nth_element(means.begin(), means.begin() + long(means.size() / 2), means.end());
        return means[means.size() / 2];
    };
    std::vector<std::vector<float>> arcs;
    const float lightness = spreadsOver(band, arcs);
    std::vector<float> spreads;
    for (const std::vector<float>& arc : arcs)
        spreads.insert(spreads.end(), arc.begin(), arc.end());
    if (spreads.empty())
        return false;
    std::nth_element(spreads.begin(), spreads.begin() + long(spreads.size() / 4), spreads.end());
    if (spreads[spreads.size() / 4] >= kLockContrast * lightness)
        return true;
    if (cell > 1)
        return false;
    const float ofLocks = spreadsOver(std::max(3, side / 4), arcs);
    return std::all_of(arcs.begin(), arcs.end(), [&](std::vector<float>& arc) {
        if (arc.empty())
            return false;
        std::nth_element(arc.begin(), arc.begin() + long(arc.size() / 2), arc.end());
        return arc[arc.size() / 2] >= kLockContrast * ofLocks;
    });
}

// The smooth layer of `bgr` (the part of the frame the hole lies in), on a working copy whose
// cells are about a sixtieth of the hole's side, so that a camera photo's large hole costs what a
// small one does; a cell any of the hole touches is the hole's. The grain stays out of it:
// a blur of a cell's width, past the hole alone. Filled across the hole, lines and edges that
// cross it (a fold, the jaw's outline) carry straight on through it in their own place, and a
// plain surface takes a smooth spread of its surroundings. Only the cells near the hole are
// worked on past the copy's first blur.
class SmoothLayer
{
public:
    SmoothLayer(const cv::Mat& bgr, const cv::Mat& hole, int side)
        : cell_(Cell(side)), small_((bgr.cols + cell_ - 1) / cell_, (bgr.rows + cell_ - 1) / cell_)
    {
        layer_ = Shrunk(bgr, cv::Rect(cv::Point(), small_));
        // Near the hole, the cells' means of what lies past it, blurred as the rest.
        const cv::Rect holeCells = CellsOf(cv::boundingRect(hole));
        const cv::Rect window = Widened(holeCells, 2 * kBlurReach, small_);
        const cv::Rect pixels(window.tl() * cell_, window.size() * cell_);
        cv::Mat known, values;
        cv::Mat(hole(pixels & cv::Rect(cv::Point(), bgr.size())) == 0).convertTo(known, CV_32F, 1.0 / 255.0);
        cv::copyMakeBorder(known, known, 0, pixels.height - known.rows, 0, pixels.width - known.cols,
                           cv::BORDER_REPLICATE);
        Padded(bgr, pixels).convertTo(values, CV_32FC3);
        cv::Mat known3;
        cv::merge(std::vector<cv::Mat>(3, known), known3);
        cv::Mat sums, weights, blurred;
        cv::resize(values.mul(known3), sums, window.size(), 0, 0, cv::INTER_AREA);
        cv::resize(known, weights, window.size(), 0, 0, cv::INTER_AREA);
        cv::GaussianBlur(sums, sums, cv::Size(0, 0), 1.0);
        cv::GaussianBlur(weights, blurred, cv::Size(0, 0), 1.0);
        cv::merge(std::vector<cv::Mat>(3, cv::max(blurred, 1e-6f)), known3);
        cv::Mat means;
        cv::divide(sums, known3, means);
        const cv::Rect inner = Widened(holeCells, kBlurReach, small_) - window.tl();
        means(inner).copyTo(layer_(inner + window.tl()));
        inHole_ = cv::Mat(small_, CV_8U, cv::Scalar(0));
        inHole_(window) = weights < 0.999f;
        // Lines on the layer (a fold, a crease): how far each cell lies below or above its own
        // neighbourhood, the hole first given a smooth spread of its surroundings so that it
        // darkens no neighbourhood. Only near the hole: the chords' ends and what lies past them.
        near_ = Widened(holeCells, 24, small_);
        cv::Mat grey, neighbourhood, spread = layer_(near_).clone();
        Spread(spread, ~inHole_(near_));
        cv::cvtColor(spread, grey, cv::COLOR_BGR2GRAY);
        cv::GaussianBlur(grey, neighbourhood, cv::Size(0, 0), 4.0);
        bend_ = cv::Mat(small_, CV_32F, cv::Scalar(0));
        bend_(near_) = grey - neighbourhood;
    }

    // The layer filled across the hole. Each hole cell takes the mean of straight chords across
    // the hole through it in many directions, each the blend of its two ends by their distance,
    // weighed by how alike its ends are (a chord across the jaw's outline meets skin at one end
    // and background at the other: it counts for its nearer end instead), how short it is, and
    // far more when both ends lie on a line that runs on past them the chord's way (a chord along
    // the fold; one across it meets plain skin at both ends). Chords end only where `ends` (a mask of the part of bgr
    // at `origin`) is non-zero, when it is not empty. CV_32FC3 of the working copy's size.
    cv::Mat Across(const cv::Mat& ends = cv::Mat(), cv::Point origin = cv::Point()) const
    {
        constexpr int kDirections = 16;
        // RGB units by which two ends of a chord are told apart, on the smooth layer.
        constexpr float kAlike = 25.0f;
        // Grey units a line lies below or above its neighbourhood to count fully, and how much
        // more a chord along one counts.
        constexpr float kLine = 8.0f, kLineGain = 100.0f;
        // Cells across a chord a line lies within, and how deep past them a patch still lies.
        constexpr float kLineWidth = 3.0f, kPatch = 0.75f;
        // The cells a chord may end on: any of `ends` in them, or all.
        cv::Mat endsIn;
        if (!ends.empty()) {
            endsIn = cv::Mat(small_, CV_8U, cv::Scalar(0));
            std::vector<cv::Point> points;
            cv::findNonZero(ends, points);
            for (const cv::Point& p : points)
                endsIn.at<std::uint8_t>((p + origin) / cell_) = 255;
        }
        // A chord whose two ends lie on a line, bent the same way, that runs on past them the
        // chord's way, runs along it: each end's share of that, 0 to 1.
        const cv::Rect inFrame(cv::Point(), small_);
        const auto lineAt = [&](cv::Point q, cv::Point2f outwards, float sign) {
            float least = 1.0f;
            for (int t = 0; t <= 6; t += 2) {
                const cv::Point r(cvRound(q.x + t * outwards.x), cvRound(q.y + t * outwards.y));
                if (!inFrame.contains(r))
                    break;
                const float depth = sign * bend_.at<float>(r);
                // A line, not a broad dark or pale patch (an eye, the shade by the mouth's corner):
                // a few cells across the chord, on one side at least, it lies shallower. A chord
                // between two such patches would carry their tone across lit skin.
                float beside = std::numeric_limits<float>::infinity();
                for (const float w : {-kLineWidth, kLineWidth}) {
                    const cv::Point o(cvRound(r.x - w * outwards.y), cvRound(r.y + w * outwards.x));
                    if (inFrame.contains(o))
                        beside = std::min(beside, sign * bend_.at<float>(o));
                }
                const bool patch = std::isfinite(beside) && beside > kPatch * depth;
                least = std::min(least, patch ? 0.0f : std::clamp(depth / kLine, 0.0f, 1.0f));
            }
            return least;
        };
        std::vector<cv::Point> cells;
        cv::findNonZero(inHole_, cells);
        // Each direction's step and its walk each way, cell by cell, as far as a straight line
        // from a hole cell may stay in the hole.
        const int longest = near_.width + near_.height;
        std::vector<cv::Point2f> steps(kDirections);
        std::vector<std::vector<cv::Point>> walks(2 * kDirections);
        for (int k = 0; k < kDirections; ++k) {
            const double angle = CV_PI * k / kDirections, dx = std::cos(angle), dy = std::sin(angle);
            steps[std::size_t(k)] = cv::Point2f(float(dx), float(dy));
            for (int way = 0; way < 2; ++way) {
                const double sign = way ? -1.0 : 1.0;
                for (int t = 0; t < longest; ++t)
                    walks[std::size_t(2 * k + way)].emplace_back(cvRound(sign * t * dx), cvRound(sign * t * dy));
            }
        }
        cv::Mat filled = layer_.clone(), unreached(small_, CV_8U, cv::Scalar(0));
        for (const cv::Point& p : cells) {
            cv::Vec3f sum;
            float total = 0;
            for (int k = 0; k < kDirections; ++k) {
                // The first cell past the hole each way, and how far it lies.
                cv::Vec3f end[2];
                cv::Point endAt[2];
                float distance[2] = {0, 0};
                bool found[2] = {false, false};
                for (int way = 0; way < 2; ++way) {
                    const std::vector<cv::Point>& walk = walks[std::size_t(2 * k + way)];
                    for (std::size_t t = 1; t < walk.size(); ++t) {
                        const cv::Point q = p + walk[t];
                        if (unsigned(q.x) >= unsigned(small_.width) || unsigned(q.y) >= unsigned(small_.height))
                            break;
                        if (!inHole_.ptr<std::uint8_t>(q.y)[q.x]) {
                            if (!endsIn.empty() && !endsIn.ptr<std::uint8_t>(q.y)[q.x])
                                break;
                            end[way] = layer_.ptr<cv::Vec3f>(q.y)[q.x];
                            endAt[way] = q;
                            distance[way] = float(t);
                            found[way] = true;
                            break;
                        }
                    }
                }
                if (!found[0] && !found[1])
                    continue;
                cv::Vec3f value, nearerEnd;
                float alike = 1.0f, line = 1.0f, length = distance[0] + distance[1], oneEnded = 0.0f;
                if (found[0] && found[1]) {
                    value = (distance[1] * end[0] + distance[0] * end[1]) / length;
                    const cv::Vec3f d = end[0] - end[1];
                    alike = std::exp(-d.dot(d) / (2 * kAlike * kAlike));
                    // Unlike ends (lit cheek one way, hair the other): the chord also counts, as
                    // much as they differ, for its nearer end alone, the more the nearer the cell
                    // lies to that end. Else a cell beside a lit arc takes only the chords along
                    // the arc, whose ends reach darker skin around it, and a large hole's side
                    // sinks below the skin it borders. Weighed by the chord's length, not the near
                    // end's distance: next to the border that would let each cell take its nearest
                    // end alone, in steps.
                    const int nearer = distance[0] <= distance[1] ? 0 : 1;
                    const float toward = (distance[1 - nearer] - distance[nearer]) / length;
                    nearerEnd = end[nearer];
                    oneEnded = 2 * (1.0f - alike) * toward * toward / length;
                    const float sign = bend_.at<float>(endAt[0]) < 0 ? -1.0f : 1.0f;
                    const cv::Point2f step = steps[std::size_t(k)];
                    line = 1.0f + kLineGain * lineAt(endAt[0], step, sign) * lineAt(endAt[1], -step, sign);
                } else {
                    // To the frame's edge: the one end, as a chord twice as long.
                    value = found[0] ? end[0] : end[1];
                    length = 2 * (found[0] ? distance[0] : distance[1]);
                }
                const float weight = alike * line / length;
                sum += weight * value + oneEnded * nearerEnd;
                total += weight + oneEnded;
            }
            if (total > 0)
                filled.at<cv::Vec3f>(p) = sum / total;
            else
                unreached.at<std::uint8_t>(p) = 255;
        }
        cv::Mat nearFill = filled(near_);
        // A cell no chord reaches takes a smooth spread of those around it.
        if (cv::countNonZero(unreached(near_)))
            Spread(nearFill, ~unreached(near_));
        // Neighbouring cells whose chords differ leave no streaks: the fill is smoothed within
        // the hole.
        for (int pass = 0; pass < 3; ++pass) {
            cv::Mat soft;
            cv::GaussianBlur(nearFill, soft, cv::Size(0, 0), 1.5);
            soft.copyTo(nearFill, inHole_(near_));
        }
        return filled;
    }

    // The share of the hole's cells where bgr, as the layer's cells, lies farther than `far` RGB
    // units, summed over its channels, from `layer` (of the working copy's size).
    double Departs(const cv::Mat& bgr, const cv::Mat& layer, float far) const
    {
        return DepartsOutside(bgr, layer, far, cv::Mat(small_, CV_8U, cv::Scalar(0)));
    }

    // The same of a hole healed side by side (their masks of the part of bgr at `origin`), against
    // the layer each side's ring alone fills across it, in the share of its weight over each cell;
    // the cells near where sides meet, whose layer the blur mixes, are left out. A layer drawn
    // across all of them would mix the surfaces, and every side healed from its own surface would
    // seem to depart from it.
    double Departs(const cv::Mat& bgr, const std::vector<Side>& sides, cv::Point origin, float far) const
    {
        cv::Mat layer = Across(), sum(small_, CV_32FC3, cv::Scalar::all(0)), total(small_, CV_32F, cv::Scalar(0)),
                most(small_, CV_32F, cv::Scalar(0));
        for (const Side& s : sides) {
            const cv::Mat own = Across(s.ring, origin);
            cv::Mat weight(small_, CV_32F, cv::Scalar(0));
            std::vector<cv::Point> points;
            cv::findNonZero(s.hole, points);
            for (const cv::Point& p : points) {
                const cv::Point at = (p + origin) / cell_;
                const float w = s.weight.empty() ? 1.0f : s.weight.at<float>(p);
                sum.at<cv::Vec3f>(at) += w * own.at<cv::Vec3f>(at);
                weight.at<float>(at) += w;
            }
            total += weight;
            most = cv::max(most, weight);
        }
        std::vector<cv::Point> cells;
        cv::findNonZero(total > 0.0f, cells);
        for (const cv::Point& c : cells)
            layer.at<cv::Vec3f>(c) = sum.at<cv::Vec3f>(c) / total.at<float>(c);
        constexpr int kMixed = 3;
        const cv::Mat seams = Grown((total > 0.0f) & (most < 0.999f * total), kMixed);
        return DepartsOutside(bgr, layer, far, seams);
    }

    // How far the hole's mean colour in bgr, as the layer's cells, lies from that of `layer` (of
    // the working copy's size): RGB units summed over the channels.
    double ToneApart(const cv::Mat& bgr, const cv::Mat& layer) const
    {
        const cv::Rect window = Widened(cv::boundingRect(inHole_), kBlurReach, small_);
        const cv::Mat hole = inHole_(window);
        const cv::Scalar apart = cv::mean(Shrunk(bgr, window), hole) - cv::mean(layer(window), hole);
        return std::abs(apart[0]) + std::abs(apart[1]) + std::abs(apart[2]);
    }

    // The side of the cells for a hole of the larger side `side`.
    static int Cell(int side) { return std::max((side + kCellsAcross - 1) / kCellsAcross, side > kFinest ? 3 : 1); }

    // The layer as it lies past the hole, not filled across it.
    const cv::Mat& Past() const { return layer_; }

    // `layer` (of the working copy's size) brought up to bgr's pixels in `area`. CV_32FC3 of
    // area's size.
    cv::Mat Up(const cv::Mat& layer, const cv::Rect& area) const
    {
        // Each pixel from the cells around it, as a whole frame brought up would take it.
        const cv::Rect cells = Widened(CellsOf(area), 1, small_);
        cv::Mat up;
        cv::resize(layer(cells), up, cells.size() * cell_, 0, 0, cv::INTER_LINEAR);
        return up(area - cells.tl() * cell_).clone();
    }

    // The layer as it lies past the hole less its blur of `sigma` pixels, brought up to bgr's
    // pixels in `area`: its detail coarser than the cells. Blurred on the cells alone, so that a
    // camera photo's large hole costs what a small one does. CV_32FC3 of area's size.
    cv::Mat DetailPast(const cv::Rect& area, double sigma) const
    {
        const double inCells = sigma / cell_;
        const cv::Rect window = Widened(CellsOf(area), int(std::ceil(3.0 * inCells)) + 2, small_);
        // Only the window is set: what Up reads for `area`.
        cv::Mat detail(small_, CV_32FC3), blurred;
        cv::GaussianBlur(layer_(window), blurred, cv::Size(), inCells);
        cv::subtract(layer_(window), blurred, detail(window));
        return Up(detail, area);
    }

    // The grain of bgr over `layer` (of the working copy's size): their difference with its zero
    // at `zero`, 8 bits, against the layer brought up as a heal adds it back; in `area` alone,
    // when given (the rest of bgr's size left unset).
    cv::Mat Grain(const cv::Mat& bgr, const cv::Mat& layer, double zero, cv::Rect area = cv::Rect()) const
    {
        if (area.empty())
            area = cv::Rect(cv::Point(), bgr.size());
        cv::Mat pixels, grain(bgr.size(), CV_8UC3);
        bgr(area).convertTo(pixels, CV_32FC3);
        cv::Mat into = grain(area);
        cv::Mat(pixels - Up(layer, area)).convertTo(into, CV_8UC3, 1.0, zero);
        return grain;
    }

private:
    // Cells across a large hole's side; the side of the largest hole whose cells are pixels (the
    // chords cost the cube of the cells across, and a larger small one's cells are three pixels,
    // so that a small brush's click costs about what the rest of it does); and the cells a blur
    // of the layer reaches.
    static constexpr int kCellsAcross = 60, kFinest = 32, kBlurReach = 4;

    // The share of the hole's cells past `left` (of the working copy's size) where bgr departs
    // from `layer` by more than `far`.
    double DepartsOutside(const cv::Mat& bgr, const cv::Mat& layer, float far, const cv::Mat& left) const
    {
        const cv::Rect window = Widened(cv::boundingRect(inHole_), kBlurReach, small_);
        cv::Mat difference, summed;
        cv::absdiff(Shrunk(bgr, window), layer(window), difference);
        cv::transform(difference, summed, cv::Matx13f(1, 1, 1));
        const cv::Mat hole = inHole_(window) & ~left(window);
        const int count = cv::countNonZero(hole);
        return count ? double(cv::countNonZero((summed > far) & hole)) / count : 0.0;
    }

    // `pixels` of bgr, what lies past its edge repeating the edge's pixels.
    static cv::Mat Padded(const cv::Mat& bgr, const cv::Rect& pixels)
    {
        const cv::Rect inFrame = pixels & cv::Rect(cv::Point(), bgr.size());
        cv::Mat padded;
        cv::copyMakeBorder(bgr(inFrame), padded, inFrame.y - pixels.y, pixels.br().y - inFrame.br().y,
                           inFrame.x - pixels.x, pixels.br().x - inFrame.br().x, cv::BORDER_REPLICATE);
        return padded;
    }

    // The cells of `window` as the layer has them past the hole: bgr's means over each cell (a
    // shrink by a whole factor, as fast as 8 bits go), blurred. CV_32FC3 of window's size.
    cv::Mat Shrunk(const cv::Mat& bgr, const cv::Rect& window) const
    {
        cv::Mat shrunk, cells;
        cv::resize(Padded(bgr, cv::Rect(window.tl() * cell_, window.size() * cell_)), shrunk, window.size(), 0, 0,
                   cv::INTER_AREA);
        shrunk.convertTo(cells, CV_32FC3);
        cv::GaussianBlur(cells, cells, cv::Size(0, 0), 1.0);
        return cells;
    }

    // The cells that hold `pixels`.
    cv::Rect CellsOf(const cv::Rect& pixels) const
    {
        const cv::Point from = pixels.tl() / cell_, to = (pixels.br() - cv::Point(1, 1)) / cell_ + cv::Point(1, 1);
        return cv::Rect(from, to) & cv::Rect(cv::Point(), small_);
    }

    const int cell_;
    const cv::Size small_;
    cv::Mat layer_, inHole_, bend_;
    cv::Rect near_;
};

// The median of the samples of `bgr` (8-bit, 3 channels) at `points`, and the sigma that the
// median of their distances from it tells, channel by channel; zeros when there are none.
std::pair<cv::Scalar, cv::Scalar> MedianAndSigma(const cv::Mat& bgr, const std::vector<cv::Point>& points)
{
    cv::Scalar medians, sigmas;
    std::vector<float> values(points.size());
    for (int c = 0; c < 3 && !values.empty(); ++c) {
        for (std::size_t i = 0; i < points.size(); ++i)
            values[i] = float(bgr.at<cv::Vec3b>(points[i])[c]);
        const auto middle = values.begin() + long(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        medians[c] = *middle;
        for (float& v : values)
            v = std::abs(v - float(medians[c]));
        std::nth_element(values.begin(), middle, values.end());
        sigmas[c] = 1.4826 * *middle;
    }
    return {medians, sigmas};
}

// How strong the grain of `grain` (8-bit, its zero at `zero`) at `points` moved by `offset` is,
// channel by channel: the sigma that the median of its distance from zero tells, which the few
// edges of a ring (a nostril, a lip) do not raise. The median is read between whole units, as
// the distances' counts place it: a bland piece's grain lies within a unit or two of zero.
cv::Scalar GrainStrength(const cv::Mat& grain, const std::vector<cv::Point>& points, double zero,
                         cv::Point offset = cv::Point())
{
    cv::Scalar strength;
    for (int c = 0; c < 3 && !points.empty(); ++c) {
        std::vector<std::size_t> counts(256, 0);
        for (const cv::Point& p : points)
            ++counts[std::size_t(std::lround(std::abs(grain.at<cv::Vec3b>(p + offset)[c] - zero)))];
        const double half = double(points.size()) / 2.0;
        double below = 0;
        std::size_t k = 0;
        while (below + double(counts[k]) < half)
            below += double(counts[k++]);
        // Distance k holds those from k - 0.5 to k + 0.5, and 0 those up to 0.5.
        const double from = k ? double(k) - 0.5 : 0.0, width = k ? 1.0 : 0.5;
        strength[c] = 1.4826 * (from + width * (half - below) / double(counts[k]));
    }
    return strength;
}

// How far from zero the grain at `points` strays, channel by channel: three times its strength,
// and two units.
cv::Scalar GrainBound(const cv::Mat& grain, const std::vector<cv::Point>& points, double zero)
{
    return 3.0 * GrainStrength(grain, points, zero) + cv::Scalar::all(2.0);
}

// The share of the grain at `points` moved by `offset` that strays past `bound` from kGrainZero in
// any channel.
double PastShare(const cv::Mat& grain, const std::vector<cv::Point>& points, cv::Point offset, const cv::Scalar& bound)
{
    std::size_t past = 0;
    for (const cv::Point& p : points) {
        const cv::Vec3b v = grain.at<cv::Vec3b>(p + offset);
        for (int c = 0; c < 3; ++c)
            if (std::abs(double(v[c]) - kGrainZero) > bound[c]) {
                ++past;
                break;
            }
    }
    return points.empty() ? 0.0 : double(past) / double(points.size());
}

// Scores the pieces of a side's shape at an offset from it: how far their surroundings lie
// from the side's, plus how much more they vary inside than the side's surroundings do and how
// far their inside's tone lies from those surroundings', made worse with the distance. Lower is
// better.
class PieceScore
{
public:
    // Of grain, the surroundings' variation is that of their typical grain, which the few edges
    // of a ring (an eyelid along its top) do not raise: what a piece brings in past it is an edge
    // the smooth layer does not hold.
    // That typical grain is read from `ringGrain`, the grain over the layer as it lies past the
    // hole: over the layer filled across it, the ring holds the fill's misses at the ring's edges
    // (a fold, a nostril crossing it) as grain, and a piece with a fold or teeth in it would pass
    // for no busier than its surroundings.
    // Of grain, `colours`, when given, is the picture it is the grain of: a piece's tone there is
    // held to its surroundings' (one surface), so that skin takes the grain of skin, not that of
    // the smooth background beside it.
    PieceScore(const cv::Mat& bgr, std::vector<cv::Point> ring, std::vector<cv::Point> inside, int side,
               const cv::Mat& ringGrain = cv::Mat(), const cv::Mat& colours = cv::Mat())
        : bgr_(bgr), colours_(colours.empty() ? bgr : colours), ring_(std::move(ring)), inside_(std::move(inside)),
          side_(side), ringTone_(ToneOf(bgr_, ring_, {})), ringColour_(ToneOf(colours_, ring_, {}).mean)
    {
        if (!ringGrain.empty()) {
            ringTone_.variance = TypicalVariance(ringGrain, ring_);
            // A side of a split hole holds its surface's own edges (hair's strands): its pieces
            // are held to its tone instead.
            judgeDetail_ = colours.empty();
            if (judgeDetail_)
                skinBound_ = GrainBound(ringGrain, ring_, kGrainZero);
        }
    }

    // The score of the pieces at `offset`, or infinity as soon as it is sure to reach `bound`.
    double operator()(cv::Point offset, double bound) const
    {
        const double distance = std::hypot(offset.x, offset.y);
        const double factor = 1.0 + distance / (4.0 * side_);
        // The mismatch alone passes the bound once its sum passes this.
        const double most = bound / factor * double(ring_.size());
        double mismatch = 0;
        constexpr std::size_t kCheck = 32;
        for (std::size_t i = 0; i < ring_.size(); ++i) {
            const cv::Point& p = ring_[i];
            mismatch += Distance2(bgr_.at<cv::Vec3b>(p), bgr_.at<cv::Vec3b>(p + offset));
            if (i % kCheck == kCheck - 1 && mismatch >= most)
                return std::numeric_limits<double>::infinity();
        }
        mismatch /= double(ring_.size());
        const Tone piece = ToneOf(bgr_, inside_, offset);
        // Structure the surroundings do not have (an eye, a nostril, an edge) counts against, and
        // so does a tone of its own (hair beside an eye whose surroundings are mostly skin).
        const double structure = std::max(0.0, piece.variance - 1.5 * ringTone_.variance);
        const cv::Vec3d shift =
            (&colours_ == &bgr_ ? piece.mean : ToneOf(colours_, inside_, offset).mean) - ringColour_;
        const double tone = shift.dot(shift);
        // Detail past the ring's skin's typical bound (teeth, a lash line) is foreign however
        // little it raises the variance, which the brow, lashes and hairline crossing the ring
        // raise as well.
        const double foreign = judgeDetail_ ? kForeignWeight * std::max(0.0, PastSkin(offset) - kSkinPast) : 0.0;
        return (mismatch + structure + tone + foreign) * factor;
    }

private:
    // The share of the piece's samples at `offset` whose grain strays past the ring's skin's
    // bound in any channel.
    double PastSkin(cv::Point offset) const { return PastShare(bgr_, inside_, offset, skinBound_); }

    // The mean colour of points and the variance of their samples, all channels together.
    struct Tone
    {
        cv::Vec3d mean;
        double variance;
    };

    static Tone ToneOf(const cv::Mat& bgr, const std::vector<cv::Point>& points, cv::Point offset)
    {
        cv::Vec3d sum;
        double squares = 0;
        for (const cv::Point& p : points) {
            const cv::Vec3b v = bgr.at<cv::Vec3b>(p + offset);
            for (int c = 0; c < 3; ++c) {
                sum[c] += v[c];
                squares += double(v[c]) * v[c];
            }
        }
        const double n = double(std::max<std::size_t>(points.size(), 1));
        return {sum / n, squares / n - (sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]) / (n * n)};
    }

    // The variance of points' samples as the median of their distances from the median tells
    // it, all channels together.
    static double TypicalVariance(const cv::Mat& bgr, const std::vector<cv::Point>& points)
    {
        const cv::Scalar sigma = MedianAndSigma(bgr, points).second;
        return sigma.dot(sigma);
    }

    const cv::Mat& bgr_;
    const cv::Mat& colours_;
    const std::vector<cv::Point> ring_;
    const std::vector<cv::Point> inside_;
    const int side_;
    // The share of skin's own samples past its bound, and what a piece all past it costs (a
    // mismatch of about 50 RGB units on each ring pixel).
    static constexpr double kSkinPast = 0.01, kForeignWeight = 2500;

    Tone ringTone_;
    const cv::Vec3d ringColour_;
    bool judgeDetail_ = false;
    cv::Scalar skinBound_;
};

// Whether the piece at an offset is of the surface of a side of a split hole: all but a twentieth
// of its colours lie within two cells of one of the side's ring (no flag's stripe for a dark
// collar, which the whole hole's ring, skin and collar together, may hold; no mixture of skin and
// cloth whose mean passes for shaded hair), and its texture is at least three quarters as busy as
// the ring's (no smooth paint of the shaded hair's colour for strands, no smooth wall for skin:
// the sum of squares the surroundings are scored by prefers the plainest piece, as strands match
// other strands no better than none).
class OfTheSidesSurface
{
public:
    // `ring` and `inside` are the side's points on `bgr`; `texture` is the log of bgr's detail
    // energy (TextureOf) and `ringTexture` the ring's mean of it.
    OfTheSidesSurface(const cv::Mat& bgr, const std::vector<cv::Point>& ring, std::vector<cv::Point> inside,
                      const cv::Mat& texture, double ringTexture)
        : bgr_(bgr), texture_(texture), inside_(std::move(inside)), leastTexture_(ringTexture + std::log(kLeastBusy))
    {
        for (const cv::Point& p : ring)
            colours_.Add(bgr.at<cv::Vec3b>(p));
        colours_.Spread(2);
    }

    bool operator()(cv::Point offset) const
    {
        std::size_t strange = 0;
        for (const cv::Point& p : inside_)
            strange += colours_.Holds(bgr_.at<cv::Vec3b>(p + offset)) ? 0 : 1;
        return double(strange) <= kMostStrange * double(inside_.size()) &&
               (texture_.empty() || MeanTexture(texture_, inside_, offset) >= leastTexture_);
    }

private:
    static constexpr double kMostStrange = 0.05, kLeastBusy = 0.75;

    const cv::Mat& bgr_;
    const cv::Mat texture_;
    const std::vector<cv::Point> inside_;
    const double leastTexture_;
    RingColours colours_;
};

// The detail of the piece of the photo at `from` between the smooth layer's cells and a `share` (a
// sixteenth unless told) of a hole of the larger side `side` (a lock of hair lit or shaded), for
// the side `s` of the hole `hole` (both of `part`, as `from` is of its size): no stronger, channel
// by channel, than the side's ring's own, and faded in from the hole's border over that reach, so
// that it meets the ring without a seam. CV_32FC3 of part's size.
cv::Mat DetailPastTheCells(const SmoothLayer& layer, const cv::Rect& part, const cv::Rect& from, const Side& s,
                           const cv::Mat& hole, int side, double share = 1.0 / 16)
{
    const double reach = side * share;
    cv::Mat detail = layer.DetailPast(from, reach);
    cv::Scalar mean, ofRing, ofPiece;
    cv::meanStdDev(layer.DetailPast(part, reach), mean, ofRing, s.ring);
    cv::meanStdDev(detail, mean, ofPiece, s.hole);
    cv::Scalar gain;
    for (int c = 0; c < 3; ++c)
        gain[c] = std::min(1.0, ofRing[c] / std::max(ofPiece[c], 1e-3));
    cv::Mat toBorder, fade;
    cv::distanceTransform(hole, toBorder, cv::DIST_L2, cv::DIST_MASK_5);
    cv::merge(std::vector<cv::Mat>(3, cv::min(toBorder / float(reach), 1.0f)), fade);
    cv::multiply(detail, gain, detail);
    return detail.mul(fade);
}

// How a piece of grain comes into a hole: scaled by `gain` about the grain's zero, and held at
// the border by the differences smoothed along it over `softness` pixels (0: as they are).
struct GrainFit
{
    cv::Vec3f gain = cv::Vec3f::all(1.0f);
    double softness = 0;
};

// Writes into the hole of `into` the piece of bgr at `offset` from it plus the differences between
// the held border's pixels and the piece's own, spread smoothly over the hole (a harmonic
// membrane, by over-relaxation), so the piece meets its new surroundings without a step and keeps
// its texture inside. `hole`, `held` and `into` are of the part of bgr at `origin`, and the piece
// is the part of `pieces` at `from`; a hole pixel's neighbours elsewhere (past the frame's edge,
// the other side of a split hole, the ring of the other surface) leave the membrane free. `into`
// may be that part of bgr itself. `swept` is told the share of the sweeps done after each.
void Blend(const cv::Mat& bgr, cv::Point origin, const cv::Mat& pieces, cv::Point from, const cv::Mat& hole,
           const cv::Mat& held, int side, cv::Mat& into, const GrainFit& fit, const std::function<void(double)>& swept)
{
    const auto pieceAt = [&](cv::Point p) {
        const cv::Vec3b v = pieces.at<cv::Vec3b>(from + p);
        cv::Vec3f scaled;
        for (int c = 0; c < 3; ++c)
            scaled[c] = float(kGrainZero) + fit.gain[c] * (float(v[c]) - float(kGrainZero));
        return scaled;
    };
    cv::Mat difference(hole.size(), CV_32FC3, cv::Scalar::all(0));
    std::vector<cv::Point> border;
    cv::findNonZero(held, border);
    for (const cv::Point& p : border) {
        const cv::Vec3b target = bgr.at<cv::Vec3b>(origin + p);
        const cv::Vec3f piece = pieceAt(p);
        cv::Vec3f& d = difference.at<cv::Vec3f>(p);
        for (int c = 0; c < 3; ++c)
            d[c] = float(target[c]) - piece[c];
    }
    if (fit.softness > 0) {
        // Their means along the border, weighed by the held pixels near.
        cv::Mat weights, means, near;
        held.convertTo(weights, CV_32F, 1.0 / 255.0);
        cv::GaussianBlur(difference, means, cv::Size(0, 0), fit.softness);
        cv::GaussianBlur(weights, near, cv::Size(0, 0), fit.softness);
        for (const cv::Point& p : border)
            difference.at<cv::Vec3f>(p) = means.at<cv::Vec3f>(p) / std::max(near.at<float>(p), 1e-6f);
    }
    std::vector<cv::Point> cells;
    cv::findNonZero(hole, cells);
    // Over-relaxation from a flat start needs about twice the hole's side in sweeps; from a smooth
    // spread of the border's differences a few smooth it into the membrane.
    if (!border.empty())
        Spread(difference, held);
    const int iterations = side / 4 + 20;
    const cv::Mat counted = hole | held;
    const auto counts = [&](cv::Point q) {
        return q.x >= 0 && q.y >= 0 && q.x < hole.cols && q.y < hole.rows && counted.at<std::uint8_t>(q);
    };
    const cv::Point steps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    // The cells with all four neighbours counted, as runs along their rows walked through the
    // rows' floats; the others with the neighbours they have.
    struct Run
    {
        int y, from, to;
    };
    struct Edge
    {
        cv::Point at;
        int count;
        cv::Point next[4];
    };
    std::vector<Run> runs;
    std::vector<Edge> edges;
    for (const cv::Point& p : cells) {
        Edge e{p, 0, {}};
        for (const cv::Point step : steps)
            if (counts(p + step))
                e.next[e.count++] = p + step;
        if (e.count < 4)
            edges.push_back(e);
        else if (!runs.empty() && runs.back().y == p.y && runs.back().to == p.x)
            ++runs.back().to;
        else
            runs.push_back({p.y, p.x, p.x + 1});
    }
    const float omega = float(2.0 / (1.0 + std::sin(CV_PI / (side + 1))));
    const float keep = 1.0f - omega, quarter = 0.25f * omega;
    for (int i = 0; i < iterations; ++i) {
        for (const Run& run : runs) {
            float* row = difference.ptr<float>(run.y);
            const float* up = difference.ptr<float>(run.y - 1);
            const float* down = difference.ptr<float>(run.y + 1);
            // Only the left neighbour is new in this sweep: the rest is summed apart from it, so
            // each value waits on one multiply and one add.
            for (int k = 3 * run.from; k < 3 * run.to; ++k)
                row[k] = (keep * row[k] + quarter * (up[k] + down[k] + row[k + 3])) + quarter * row[k - 3];
        }
        for (const Edge& e : edges) {
            if (!e.count)
                continue;
            cv::Vec3f around;
            for (int k = 0; k < e.count; ++k)
                around += difference.at<cv::Vec3f>(e.next[k]);
            cv::Vec3f& d = difference.at<cv::Vec3f>(e.at);
            d += omega * (around / float(e.count) - d);
        }
        swept(double(i + 1) / iterations);
    }
    for (const cv::Point& p : cells) {
        const cv::Vec3f piece = pieceAt(p);
        const cv::Vec3f& d = difference.at<cv::Vec3f>(p);
        cv::Vec3b& out = into.at<cv::Vec3b>(p);
        for (int c = 0; c < 3; ++c)
            out[c] = cv::saturate_cast<std::uint8_t>(piece[c] + d[c]);
    }
}

// Lays the grain of the skin near a hole over `cover` (the hole and its held border) in
// overlapping tiles, for a large hole that no one piece of skin within reach covers (beside an
// eye, every piece holds hair, an eye, the mouth, cloth or plain background). `grain` (8-bit, its
// zero at kGrainZero) and `bgr` are of the frame the hole's `part` lies in; `hole`, `ring`, `cover`
// and `tiles` are of the part. A tile is taken from where all pixels but a few have the ring's
// median tone, within what its spread allows, and grain within `bound`; each is placed at random
// (seeded: a click heals alike each time) under a raised cosine, and overlaps are summed so as to
// keep the grain's strength. False when too few such tiles lie near.
bool TileSkinGrain(const cv::Mat& grain, const cv::Mat& bgr, const cv::Rect& part, const cv::Mat& hole,
                   const cv::Mat& ring, const cv::Mat& cover, int side, const cv::Scalar& bound, cv::Mat& tiles)
{
    // Tiles of a sixteenth of the hole, 8 pixels at least: a hole fewer than eight of those across
    // (on a small photo, where a tile would hold a feature rather than grain) has its piece.
    constexpr std::size_t kFewestTiles = 8;
    constexpr int kSmallestTile = 8;
    if (side < 8 * kSmallestTile)
        return false;
    const int tile = std::min(side / 16 * 2, 64), half = tile / 2;
    // The ring's tone and spread, channel by channel.
    const std::vector<cv::Point> ringPoints = PointsOf(ring, 4 * kMostSamples, part.tl());
    const auto [median, sigma] = MedianAndSigma(bgr, ringPoints);
    const cv::Scalar reach = 3.0 * sigma + cv::Scalar::all(8.0), low = median - reach, high = median + reach;
    // Where a tile may come from: near the hole, off it and its ring, skin-toned and plain.
    const cv::Rect search = Widened(part, side, bgr.size());
    cv::Mat toned, plain, usable;
    cv::inRange(bgr(search), low, high, toned);
    cv::inRange(grain(search), cv::Scalar::all(kGrainZero) - bound, cv::Scalar::all(kGrainZero) + bound, plain);
    usable = toned & plain;
    cv::Mat(usable(part - search.tl())).setTo(0, Grown(hole | ring, 1));
    cv::Mat sums;
    cv::integral(usable / 255, sums, CV_32S);
    const int most = tile * tile * 2 / 100;
    std::vector<cv::Point> sources;
    for (int y = 0; y + tile <= search.height; y += half / 2)
        for (int x = 0; x + tile <= search.width; x += half / 2) {
            const int inside = sums.at<int>(y + tile, x + tile) - sums.at<int>(y, x + tile) -
                               sums.at<int>(y + tile, x) + sums.at<int>(y, x);
            if (tile * tile - inside <= most)
                sources.push_back(search.tl() + cv::Point(x, y));
        }
    if (sources.size() < kFewestTiles)
        return false;
    // Tiles half a tile apart under sin^2 both ways; where they overlap, their sum over the root of
    // their squared weights' sum keeps the strength of grain that is not alike.
    std::vector<float> rise(static_cast<std::size_t>(tile));
    for (int i = 0; i < tile; ++i)
        rise[std::size_t(i)] = float(std::pow(std::sin(CV_PI * (i + 0.5) / tile), 2));
    cv::Mat sum(hole.size(), CV_32FC3, cv::Scalar::all(0)), weights(hole.size(), CV_32F, cv::Scalar(0));
    cv::RNG pick(0x6ea1);
    const cv::Rect box = cv::boundingRect(cover), inPart(cv::Point(), hole.size());
    for (int y = box.y - half; y < box.br().y; y += half)
        for (int x = box.x - half; x < box.br().x; x += half) {
            const cv::Point from = sources[std::size_t(pick.uniform(0, int(sources.size())))];
            for (int dy = 0; dy < tile; ++dy)
                for (int dx = 0; dx < tile; ++dx) {
                    const cv::Point at(x + dx, y + dy);
                    if (!inPart.contains(at) || !cover.at<std::uint8_t>(at))
                        continue;
                    const float w = rise[std::size_t(dx)] * rise[std::size_t(dy)];
                    const cv::Vec3b g = grain.at<cv::Vec3b>(from + cv::Point(dx, dy));
                    cv::Vec3f& s = sum.at<cv::Vec3f>(at);
                    for (int c = 0; c < 3; ++c)
                        s[c] += w * (float(g[c]) - float(kGrainZero));
                    weights.at<float>(at) += w * w;
                }
        }
    tiles = cv::Mat(hole.size(), CV_8UC3, cv::Scalar::all(kGrainZero));
    std::vector<cv::Point> cells;
    cv::findNonZero(cover, cells);
    for (const cv::Point& p : cells) {
        const cv::Vec3f g = sum.at<cv::Vec3f>(p) / std::sqrt(std::max(weights.at<float>(p), 1e-12f));
        cv::Vec3b& out = tiles.at<cv::Vec3b>(p);
        for (int c = 0; c < 3; ++c)
            out[c] = cv::saturate_cast<std::uint8_t>(float(kGrainZero) + g[c]);
    }
    return true;
}

// The values of `values` (CV_32FC3) on `border`, the hole's pixels next to the photo, carried over
// the rest of `hole` as a membrane: each dies away about as far in as it runs along the border,
// the grain's within a pixel, a lip's corner cut by the border over its width.
cv::Mat Membrane(const cv::Mat& hole, const cv::Mat& border, const cv::Mat& values)
{
    constexpr int kCycles = 2;
    cv::Mat membrane(values.size(), CV_32FC3, cv::Scalar::all(0));
    // Solved over the hole's box alone: nothing past it is held or free.
    const cv::Rect box = cv::boundingRect(hole);
    const cv::Mat inner = hole(box) & ~border(box);
    cv::Mat held(box.size(), CV_32FC3, cv::Scalar::all(0)), pulls, solved;
    values(box).copyTo(held, border(box));
    const cv::Mat cross = (cv::Mat_<float>(3, 3) << 0, 1, 0, 1, 0, 1, 0, 1, 0);
    cv::filter2D(held, pulls, -1, cross, cv::Point(-1, -1), 0, cv::BORDER_CONSTANT);
    std::vector<cv::Mat> channels;
    cv::split(pulls, channels);
    for (cv::Mat& c : channels) {
        c.setTo(0, inner == 0);
        c = SolveMaskedPoisson(inner, c, kCycles, [] {});
    }
    cv::merge(channels, solved);
    held.copyTo(solved, border(box));
    solved.copyTo(membrane(box));
    return membrane;
}

// The membrane of `values` (CV_32FC3) held on the pixels of `held` (some of `hole`'s border) and
// zero on the rest of the border, solved only within `margin` pixels of them, each place in its
// own box and held at zero past it: it dies away about as far in as each run of them is long, so
// past the margin it would be a small share of theirs.
cv::Mat MembraneNear(const cv::Mat& hole, const cv::Mat& held, const cv::Mat& values, int margin)
{
    cv::Mat membrane(values.size(), CV_32FC3, cv::Scalar::all(0)), labels, stats, centres;
    const int places = cv::connectedComponentsWithStats(Grown(held, margin) & hole, labels, stats, centres, 8, CV_32S);
    for (int k = 1; k < places; ++k) {
        const cv::Rect box(stats.at<int>(k, cv::CC_STAT_LEFT), stats.at<int>(k, cv::CC_STAT_TOP),
                           stats.at<int>(k, cv::CC_STAT_WIDTH), stats.at<int>(k, cv::CC_STAT_HEIGHT));
        const cv::Mat place = labels(box) == k;
        // Its pixels next to the photo or to the rest of the hole are held: the values on the
        // border, zero past the margin.
        cv::Mat inner;
        cv::erode(place, inner, cv::getStructuringElement(cv::MORPH_CROSS, cv::Size(3, 3)), cv::Point(-1, -1), 1,
                  cv::BORDER_CONSTANT, cv::Scalar(0));
        const cv::Mat edge = place & ~inner;
        cv::Mat own(box.size(), CV_32FC3, cv::Scalar::all(0));
        values(box).copyTo(own, held(box) & place);
        membrane(box) += Membrane(place, edge, own);
    }
    return membrane;
}

// For each of `points` (the hole's border pixels), how much the photo's structure just past it
// crosses the border rather than runs along it: 1 for plain grain or an edge across it (a fold, a
// lip's corner), near 0 for an edge beside the hole along its outline (an eyelid). Read from the
// gradients of the photo outside `hole` alone, gathered over a few pixels, against the border's
// normal; only as much as they keep one way (their coherence) counts.
cv::Mat CrossingShares(const cv::Mat& bgr, const cv::Mat& hole, const std::vector<cv::Point>& points)
{
    constexpr double kGathered = 4.0;
    cv::Mat grey, gx, gy, past, weights;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    grey.convertTo(grey, CV_32F);
    cv::Sobel(grey, gx, CV_32F, 1, 0);
    cv::Sobel(grey, gy, CV_32F, 0, 1);
    // Gradients whose 3 x 3 reads none of the hole.
    cv::erode(hole == 0, past, cv::Mat());
    past.convertTo(weights, CV_32F, 1.0 / 255.0);
    cv::Mat xx = gx.mul(gx).mul(weights), yy = gy.mul(gy).mul(weights), xy = gx.mul(gy).mul(weights);
    for (cv::Mat* m : {&xx, &yy, &xy})
        cv::GaussianBlur(*m, *m, cv::Size(0, 0), kGathered);
    // The border's normal, from the photo's side smoothed alike.
    cv::Mat outside, nx, ny;
    cv::Mat(hole == 0).convertTo(outside, CV_32F, 1.0 / 255.0);
    cv::GaussianBlur(outside, outside, cv::Size(0, 0), kGathered);
    cv::Sobel(outside, nx, CV_32F, 1, 0);
    cv::Sobel(outside, ny, CV_32F, 0, 1);
    cv::Mat shares(hole.size(), CV_32F, cv::Scalar(0));
    for (const cv::Point& p : points) {
        const cv::Vec2f towards(nx.at<float>(p), ny.at<float>(p));
        const float length = float(cv::norm(towards));
        // No side to tell (a hole a pixel wide between two parts of the photo): carried as grain.
        if (length < 1e-6f) {
            shares.at<float>(p) = 1.0f;
            continue;
        }
        const cv::Vec2f normal = towards / length;
        const float a = xx.at<float>(p), b = xy.at<float>(p), c = yy.at<float>(p), energy = a + c + 1e-6f;
        const float along =
            (normal[0] * normal[0] * a + 2 * normal[0] * normal[1] * b + normal[1] * normal[1] * c) / energy;
        const float coherence = std::sqrt((a - c) * (a - c) + 4 * b * b) / energy;
        // Steeper than the share itself: a lid running mostly along the border keeps little.
        shares.at<float>(p) = std::pow(std::max(0.0f, 1.0f - coherence * along), 1.5f);
    }
    return shares;
}

// What the meeting of a healed hole with the photo reads of the photo past the hole's border: the
// same for every heal tried in the hole, so it is read once. `hole` (non-zero in the hole) is of
// bgr's size; the border's step where the photo's structure runs along it fades out over an
// eighth of `reach`, and where the photo strays from its run along the border over a reach and a
// half.
struct HoleBorder
{
    HoleBorder(const cv::Mat& bgr, const cv::Mat& hole, float reach);

    cv::Mat hole, border;
    std::vector<cv::Point> points; // the border's pixels
    cv::Mat past;                  // CV_32FC3: the photo just past each border pixel
    cv::Mat calm;                  // the border pixels where the photo keeps to its run along it
    bool strays = false;           // whether it strays anywhere
    cv::Mat carried, kept;         // CV_32FC3: each border pixel's share carried far in, and the rest
    cv::Mat nearFade, strayFade;   // CV_32FC3: 1 on the border, 0 from a pixel or two and a reach and a half in
    int strayMargin = 0;           // how far past where it strays its step's membrane is solved: thrice the fade's
};

HoleBorder::HoleBorder(const cv::Mat& bgr, const cv::Mat& hole, float reach) : hole(hole)
{
    const cv::Mat outside = hole == 0;
    border = hole & Grown(outside, 1, cv::MORPH_CROSS);
    cv::findNonZero(border, points);
    if (points.empty())
        return;
    // The photo just past each border pixel: the mean of its 4-neighbours outside the hole.
    cv::Mat pixels, outsidePixels(bgr.size(), CV_32FC3, cv::Scalar::all(0)), outsideWeights, sums, counts;
    bgr.convertTo(pixels, CV_32FC3);
    pixels.copyTo(outsidePixels, outside);
    outside.convertTo(outsideWeights, CV_32F, 1.0 / 255.0);
    const cv::Mat cross = (cv::Mat_<float>(3, 3) << 0, 1, 0, 1, 0, 1, 0, 1, 0);
    cv::filter2D(outsidePixels, sums, -1, cross, cv::Point(-1, -1), 0, cv::BORDER_CONSTANT);
    cv::filter2D(outsideWeights, counts, -1, cross, cv::Point(-1, -1), 0, cv::BORDER_CONSTANT);
    past = cv::Mat(bgr.size(), CV_32FC3, cv::Scalar::all(0));
    for (const cv::Point& p : points)
        past.at<cv::Vec3f>(p) = sums.at<cv::Vec3f>(p) / counts.at<float>(p);
    // Its run along the border, and how far each strays from it; calm within a few times the
    // typical stray (the grain's).
    constexpr float kCalm = 3.0f;
    cv::Mat borderWeights, runs, near;
    border.convertTo(borderWeights, CV_32F, 1.0 / 255.0);
    // Blurred over a reach or two: worked at a fraction of the size.
    const float shrink = std::max(1.0f, std::floor(reach / 2));
    const cv::Size small(std::max(1, cvRound(bgr.cols / shrink)), std::max(1, cvRound(bgr.rows / shrink)));
    cv::resize(past, runs, small, 0, 0, cv::INTER_AREA);
    cv::resize(borderWeights, near, small, 0, 0, cv::INTER_AREA);
    cv::GaussianBlur(runs, runs, cv::Size(0, 0), 2 * reach / shrink);
    cv::GaussianBlur(near, near, cv::Size(0, 0), 2 * reach / shrink);
    cv::resize(runs, runs, bgr.size(), 0, 0, cv::INTER_LINEAR);
    cv::resize(near, near, bgr.size(), 0, 0, cv::INTER_LINEAR);
    std::vector<float> offs(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const cv::Vec3f off = past.at<cv::Vec3f>(points[i]) - runs.at<cv::Vec3f>(points[i]) / near.at<float>(points[i]);
        offs[i] = std::max({std::abs(off[0]), std::abs(off[1]), std::abs(off[2])});
    }
    std::vector<float> sorted = offs;
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
    const float most = kCalm * sorted[sorted.size() / 2] + 1.0f;
    calm = cv::Mat(bgr.size(), CV_8U, cv::Scalar(0));
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (offs[i] <= most)
            calm.at<std::uint8_t>(points[i]) = 255;
        else
            strays = true;
    }
    // Each border pixel's share carried far in, and in the hole that of the border nearest.
    cv::merge(std::vector<cv::Mat>(3, CrossingShares(bgr, hole, points)), carried);
    Spread(carried, border);
    kept = cv::Scalar::all(1.0) - carried;
    // 1 on the border, 0 from `by` pixels past it.
    cv::Mat distance;
    cv::distanceTransform(hole, distance, cv::DIST_L2, cv::DIST_MASK_PRECISE);
    const auto fadeOver = [&distance](float by) {
        const cv::Mat fade = cv::min(cv::max(1.0f - (distance - 1.0f) / by, 0.0f), 1.0f);
        cv::Mat fade3;
        cv::merge(std::vector<cv::Mat>(3, fade), fade3);
        return fade3;
    };
    nearFade = fadeOver(std::max(1.5f, reach / 8));
    if (strays)
        strayFade = fadeOver(1.5f * reach);
    strayMargin = int(std::ceil(3 * (1.5f * reach + 1)));
}

// Takes out what is left of a step where the healed hole of `bgr` (of the hole's size) meets the
// photo: each border pixel's difference from the photo just past it. A heal held to its ring's
// tone alone (a piece of grain whose border differences are smoothed along it) meets the ring's
// own pixels with a line all along the outline. Where the photo's structure there crosses the
// border (the grain, a lip's corner, a fold), the difference is carried over the hole as a
// membrane, so that the structure tapers into the hole instead of being cut at its outline; where
// it runs along the border (an eyelid beside the hole), it fades out within a pixel or two, so
// that the edge meets the border and is not drawn in along it. Where an edge crosses the ring,
// the photo just past the border strays from its own run along it: the calm border beside it gives
// the difference carried far in, and what is left there is carried a reach and a half at most.
void MeetThePhoto(cv::Mat& bgr, const HoleBorder& b)
{
    if (b.points.empty())
        return;
    cv::Mat pixels;
    bgr.convertTo(pixels, CV_32FC3);
    cv::Mat difference(bgr.size(), CV_32FC3, cv::Scalar::all(0));
    for (const cv::Point& p : b.points)
        if (b.calm.at<std::uint8_t>(p))
            difference.at<cv::Vec3f>(p) = b.past.at<cv::Vec3f>(p) - pixels.at<cv::Vec3f>(p);
    Spread(difference, b.calm);
    // Where the photo strays, what is left of its step.
    cv::Mat left(bgr.size(), CV_32FC3, cv::Scalar::all(0));
    for (const cv::Point& p : b.points)
        if (!b.calm.at<std::uint8_t>(p))
            left.at<cv::Vec3f>(p) = b.past.at<cv::Vec3f>(p) - pixels.at<cv::Vec3f>(p) - difference.at<cv::Vec3f>(p);
    Spread(left, b.border);
    cv::Mat met = pixels + Membrane(b.hole, b.border, difference.mul(b.carried)) +
                  (difference + left).mul(b.kept).mul(b.nearFade);
    if (b.strays)
        met += MembraneNear(b.hole, b.border & ~b.calm, left.mul(b.carried), b.strayMargin).mul(b.strayFade);
    met.convertTo(met, CV_8UC3);
    met.copyTo(bgr, b.hole);
}

// The share of the hole's pixels in `bgr` whose colour lies farther than `reach` cells of 8 units
// (and a cell) from every colour of the hole's surroundings: a piece whose border crosses an edge
// the hole's border does not cross gets a membrane that paints colours found nowhere around the
// hole, and a smooth layer drawn between two surfaces their mixtures.
double ForeignShare(const cv::Mat& bgr, const cv::Mat& hole, const cv::Rect& holeBox, int side, int reach)
{
    const int width = std::clamp(side / 4, 4, 16);
    const cv::Rect part = Widened(holeBox, width, bgr.size());
    const cv::Mat inPart = hole(part);
    const cv::Mat ring = Grown(inPart, width, cv::MORPH_ELLIPSE) & ~inPart;
    RingColours around;
    for (const cv::Point& p : PointsOf(ring, 4 * kMostSamples, part.tl()))
        around.Add(bgr.at<cv::Vec3b>(p));
    around.Spread(reach);
    const std::vector<cv::Point> inside = PointsOf(inPart, 4 * kMostSamples, part.tl());
    std::size_t foreign = 0;
    for (const cv::Point& p : inside)
        foreign += around.Holds(bgr.at<cv::Vec3b>(p)) ? 0 : 1;
    return inside.empty() ? 0.0 : double(foreign) / double(inside.size());
}

// Each of `sides`' arcs of its own surface in the ring (masks of `bgr`, the part of the frame the
// hole lies in): its own arc, and the pixels of the others' arcs whose tone, smoothed past the
// grain for a hole of the larger side `side`, lies nearest its arc's. An arc may run on over the
// next surface (a lid's over the lit cheek past it): the cheek's side, drawn from its own arc
// alone, would lie flat in that arc's shade and meet the lit skin with a step.
std::vector<cv::Mat> ArcsOfSurfaces(const cv::Mat& bgr, const std::vector<Side>& sides, int side)
{
    std::vector<cv::Vec3f> tones;
    for (const Side& s : sides)
        tones.push_back(SurfaceColour(MeanColour(bgr, PointsOf(s.ring, kMostSamples, {}), {})));
    cv::Mat nearest, apart;
    NearestTones(bgr, tones, side, nearest, apart);
    std::vector<cv::Mat> arcs;
    for (std::size_t k = 0; k < sides.size(); ++k) {
        cv::Mat arc = sides[k].ring.clone();
        for (std::size_t j = 0; j < sides.size(); ++j)
            if (j != k)
                arc |= sides[j].ring & (nearest == int(k));
        arcs.push_back(arc);
    }
    return arcs;
}

// A heal's share done, told as it goes: each of its `stages` (an attempt, or the grain the layered
// attempts need) an equal share, an attempt's sweeps moving it on within its share.
class HealShares
{
public:
    HealShares(const std::function<void(double)>& progress, int stages) : progress_(progress), stages_(stages) {}

    // `within` of the stage under way done.
    void At(double within) const { progress_((double(done_) + within) / stages_); }
    void StageDone()
    {
        ++done_;
        At(0.0);
    }
    void Healed() const { progress_(1.0); }

private:
    const std::function<void(double)>& progress_;
    const int stages_;
    int done_ = 0;
};

} // namespace

int HealMargin(int side, int reach)
{
    // The piece's box with its ring and the pixel the border of the membrane needs.
    return reach + side + 2 * RingWidth(side) + 2;
}

bool HealFromNearby(cv::Mat& bgr, const cv::Mat& hole, int reach, const std::function<void(double done)>& progress)
{
    CV_Assert(bgr.type() == CV_8UC3 && hole.type() == CV_8UC1 && hole.size() == bgr.size());
    const cv::Rect holeBox = cv::boundingRect(hole);
    if (holeBox.empty())
        return true;
    const int side = std::max(holeBox.width, holeBox.height);
    // The surroundings the pieces are judged by: a ring of a quarter of the hole's size, and the
    // pixel past it that the membrane is held by; all masks are of that part of the frame.
    const int ringWidth = RingWidth(side);
    const cv::Rect part = Widened(holeBox, ringWidth + 1, bgr.size());
    const cv::Mat inPart = hole(part) != 0;
    const cv::Mat around = Grown(inPart, ringWidth, cv::MORPH_ELLIPSE);
    const cv::Mat ring = around & ~inPart;
    const cv::Rect taken = cv::boundingRect(around) + part.tl();
    // A piece with its ring lies inside bgr, a pixel from the edge, and apart from the hole's.
    const cv::Rect inside(1, 1, bgr.cols - 2, bgr.rows - 2);
    const int most = reach + std::max(taken.width, taken.height);
    const auto fits = [&](cv::Point d) {
        if (std::abs(d.x) < taken.width && std::abs(d.y) < taken.height)
            return false;
        const cv::Rect moved = taken + d;
        return (moved & inside) == moved;
    };
    const int coarse = std::max(1, side / 8);
    const cv::Mat before = bgr(holeBox).clone();
    bool byTexture = false;
    const std::vector<Side> sides = SidesOf(bgr(part), inPart, ring, ringWidth, side, byTexture);
    // The picture as its smooth layer, with the hole filled across, which pieces taken whole are
    // judged by; and the grain on it, made only when they do not fit.
    const SmoothLayer layer(bgr, hole, side);
    // The photo's texture the pieces of a split hole's sides are held to, at the scale the sides
    // were told apart by.
    const cv::Mat texture = sides.size() > 1 ? TextureOf(bgr, hole, std::max(1.0, side / 32.0)) : cv::Mat();
    // A ring all of strands (hair) holds them in that layer too, which draws them smooth across the
    // hole: a piece of them departs from it as much as the hole's own strands do.
    cv::Mat grain, ringGrain;
    // A hole healed whole from one surface of its ring draws its layer from that surface alone.
    const cv::Mat across = sides.size() == 1 && cv::countNonZero(ring & ~sides[0].ring)
                               ? layer.Across(sides[0].ring, part.tl())
                               : layer.Across();
    const HoleBorder meeting(bgr(part), inPart, std::max(3.0f, float(side) / 32.0f));
    // Whole pieces, then grain on the layer: each over the split sides first where there are some.
    const int attempts = sides.size() > 1 ? 2 : 1;
    HealShares shares(progress, 2 * attempts + 1);
    // The piece a hole healed as one side took whole, its texture with it: it matched the ring at
    // every scale.
    std::optional<cv::Point> wholePiece;
    // Heals each of `sides` from the best piece for it; false, with bgr as it was, when a side has
    // no piece or the whole brings in colours the surroundings do not have. Layered, the pieces
    // bring in grain alone onto the smooth layer, so that what crosses the hole stays in its place;
    // otherwise they come in whole, their texture (a wood's grain) with them.
    const auto heal = [&](const std::vector<Side>& sides, bool layered) {
        const cv::Mat& source = layered ? grain : bgr;
        // One side is healed in place; several into sums weighed across their seams.
        cv::Mat into = layered ? grain(part).clone() : bgr(part), sum, weights, healed;
        if (sides.size() > 1) {
            sum = cv::Mat(part.size(), CV_32FC3, cv::Scalar::all(0));
            weights = cv::Mat(part.size(), CV_32F, cv::Scalar(0));
            if (!layered)
                into = cv::Mat(part.size(), CV_8UC3);
        }
        const std::vector<double> ringTextures =
            sides.size() > 1 ? RingTextures(texture, sides, part.tl()) : std::vector<double>();
        const double plainest =
            ringTextures.empty() ? 0.0 : *std::min_element(ringTextures.begin(), ringTextures.end());
        const auto busyAt = [&](std::size_t k) {
            return sides.size() > 1 && ringTextures[k] >= plainest + std::log(kFarBusier);
        };
        // A whole piece brings in its own light with its texture: strands from one that is as busy
        // but lit otherwise would show their light as a patch, so a side that busy takes grain alone.
        for (std::size_t k = 0; k < ringTextures.size() && !layered; ++k)
            if (busyAt(k))
                return false;
        // A side's smooth layer is drawn from the arcs of its surface.
        const std::vector<cv::Mat> arcs =
            layered && sides.size() > 1 ? ArcsOfSurfaces(bgr(part), sides, side) : std::vector<cv::Mat>();
        for (const Side& s : sides) {
            // A side of a split hole is of one surface: its grain comes from a piece of that.
            const cv::Mat& colours = layered && sides.size() > 1 ? bgr : cv::Mat();
            const PieceScore rough(source, PointsOf(s.ring, kRoughSamples, part.tl()),
                                   PointsOf(s.hole, kRoughSamples, part.tl()), side, ringGrain, colours);
            const PieceScore exact(source, PointsOf(s.ring, kMostSamples, part.tl()),
                                   PointsOf(s.hole, kMostSamples, part.tl()), side, ringGrain, colours);
            // The best piece, of the ring's surface alone when `surface`; false when none fits.
            // Only a hole healed whole from grain looks for a piece of its ring's surface.
            const bool wholeGrain = layered && sides.size() == 1;
            const std::vector<cv::Point> inside =
                wholeGrain ? PointsOf(s.hole, kRoughSamples, part.tl()) : std::vector<cv::Point>();
            const cv::Vec3f ringSurface =
                wholeGrain ? SurfaceColour(MeanColour(bgr, PointsOf(s.ring, kRoughSamples, part.tl()), {}))
                           : cv::Vec3f();
            const auto ofTheRingsSurface = [&](cv::Point d) {
                const cv::Vec3f apart = SurfaceColour(MeanColour(bgr, inside, d)) - ringSurface;
                return apart.dot(apart) < kSurfacesApart * kSurfacesApart;
            };
            // A side of a split hole takes a piece of its own surface where one lies within reach;
            // one far busier than the plainest (hair beside the background), a piece as busy, whose
            // strands it keeps.
            const std::size_t k = std::size_t(&s - sides.data());
            const bool busy = busyAt(k);
            std::optional<OfTheSidesSurface> ofTheSidesSurface;
            if (sides.size() > 1)
                ofTheSidesSurface.emplace(bgr, PointsOf(s.ring, 4 * kMostSamples, part.tl()),
                                          PointsOf(s.hole, kRoughSamples, part.tl()), busy ? texture : cv::Mat(),
                                          busy ? ringTextures[k] : 0.0);
            // How often the grain of the piece at `d` strays past its own ring's bound, inside it and
            // on that ring.
            const std::vector<cv::Point> holePoints = PointsOf(s.hole, 4 * kMostSamples, part.tl()),
                                         ringPoints = PointsOf(s.ring, 4 * kMostSamples, part.tl());
            const auto pastItsRing = [&](cv::Point d) {
                std::vector<cv::Point> itsRing(ringPoints.size());
                std::transform(ringPoints.begin(), ringPoints.end(), itsRing.begin(),
                               [&](const cv::Point& p) { return p + d; });
                const cv::Scalar itsBound = GrainBound(grain, itsRing, kGrainZero);
                return std::make_pair(PastShare(grain, holePoints, d, itsBound),
                                      PastShare(grain, itsRing, {}, itsBound));
            };
            // A piece whose inside strays past its own ring's bound a hundredth more often than
            // that ring does holds what its ring lacks (an eye inside the skin around it), which
            // the hole's ring may pass for its own edges (the mouth's).
            constexpr double kMorePast = 0.01;
            const auto holdsEdgesItsRingLacks = [&](cv::Point d) {
                const auto [inside, around] = pastItsRing(d);
                return inside > around + kMorePast;
            };
            // More than twice as often as well: a feature inside the plain skin around it, not
            // strands or an edge that stray about as often on its ring.
            const auto holdsAFeatureItsRingLacks = [&](cv::Point d) {
                const auto [inside, around] = pastItsRing(d);
                return inside > 2.0 * around + kMorePast;
            };
            cv::Point best;
            double bestScore = std::numeric_limits<double>::infinity();
            bool ofItsSurface = false, ofTheSides = false, noFeature = false;
            const auto consider = [&](const PieceScore& score, cv::Point d) {
                if (!fits(d))
                    return;
                const double value = score(d, bestScore);
                if (value < bestScore && (!ofItsSurface || ofTheRingsSurface(d)) &&
                    (!ofTheSides || (*ofTheSidesSurface)(d)) && (!noFeature || !holdsAFeatureItsRingLacks(d))) {
                    bestScore = value;
                    best = d;
                }
            };
            const auto search = [&](bool surface, bool own, bool featureless = false) {
                ofItsSurface = surface;
                ofTheSides = own;
                noFeature = featureless;
                bestScore = std::numeric_limits<double>::infinity();
                for (int dy = -most; dy <= most; dy += coarse)
                    for (int dx = -most; dx <= most; dx += coarse)
                        consider(rough, {dx, dy});
                if (!std::isfinite(bestScore))
                    return false;
                // The rough step's cell, searched finer and finer: the whole of a large hole's cell
                // costs its side squared in exact scores.
                bestScore = std::numeric_limits<double>::infinity();
                for (int step = std::max(1, coarse / 4), reachOf = coarse - 1;; step = std::max(1, step / 4)) {
                    const cv::Point found = best;
                    for (int dy = -reachOf / step * step; dy <= reachOf; dy += step)
                        for (int dx = -reachOf / step * step; dx <= reachOf; dx += step)
                            consider(exact, found + cv::Point(dx, dy));
                    if (step == 1)
                        break;
                    reachOf = step - 1;
                }
                return true;
            };
            const bool ofItsOwn = ofTheSidesSurface && search(false, true);
            if (!ofItsOwn && !search(false, false)) {
                before.copyTo(bgr(holeBox), hole(holeBox));
                return false;
            }
            if (!layered && sides.size() == 1)
                wholePiece = best;
            // A piece whose grain strays past the ring's bound a hundredth more often than the
            // ring's own holds edges the ring lacks.
            const cv::Scalar ringBound = layered ? GrainBound(ringGrain, ringPoints, kGrainZero) : cv::Scalar();
            const double ringPast = layered ? PastShare(ringGrain, ringPoints, {}, ringBound) : 0.0;
            const auto holdsEdgesTheRingLacks = [&](cv::Point d) {
                return PastShare(grain, holePoints, d, ringBound) > ringPast + kMorePast;
            };
            // Held by the ring's pixels next to the side.
            const cv::Mat held = Grown(s.hole, 1, cv::MORPH_CROSS) & s.ring;
            // A hole healed whole from grain takes the ring's: a piece blander than the ring (the
            // plain background beside a face) is made as strong, up to a few times its own, and
            // the membrane holds it to the ring's tone alone, not to an edge's grain where one
            // crosses the ring (an eyelid), which it would draw into the hole.
            GrainFit fit;
            cv::Mat tiles;
            // Tiles' grain within a few times the ring's typical strength: no lash or crease.
            constexpr double kPlainTile = 2.5;
            if (wholeGrain) {
                const std::vector<cv::Point> own = PointsOf(s.hole, kMostSamples, part.tl());
                const cv::Scalar wanted =
                    GrainStrength(ringGrain, PointsOf(s.ring, kMostSamples, part.tl()), kGrainZero);
                const auto tooFaint = [&](const cv::Scalar& strength) {
                    return (strength[0] + strength[1] + strength[2]) * kMostGain < wanted[0] + wanted[1] + wanted[2];
                };
                cv::Scalar strength = GrainStrength(grain, own, kGrainZero, best);
                // The best piece too faint for its ring's grain and of another surface (the skin
                // below the hairline under a disc of hair): when no edge crosses the ring (its grain
                // strays past its bound hardly more than plain grain does; a lid or a fold beside a
                // cheek's disc makes it several times that), a piece of the ring's own surface, if
                // one has grain enough and no edges the ring lacks.
                constexpr double kPlainPast = 2.5 * kMorePast;
                if (tooFaint(strength) && ringPast <= kPlainPast && !ofTheRingsSurface(best)) {
                    const cv::Point faint = best;
                    const cv::Scalar ofSurface =
                        search(true, false) ? GrainStrength(grain, own, kGrainZero, best) : cv::Scalar();
                    if (tooFaint(ofSurface) || holdsEdgesTheRingLacks(best))
                        best = faint;
                    else
                        strength = ofSurface;
                }
                for (int c = 0; c < 3; ++c)
                    fit.gain[c] = float(std::clamp(wanted[c] / std::max(strength[c], 0.5), 1.0, kMostGain));
                fit.softness = std::max(4.0, side / 16.0);
                // Too faint to be made as strong (dark cloth, a smooth wall): the grain of the skin
                // near is tiled over the hole and its border instead, from places whose grain
                // stays within a few times the ring's typical strength (no lash or crease).
                if (tooFaint(strength) && TileSkinGrain(grain, bgr, part, s.hole, s.ring, s.hole | held, side,
                                                        kPlainTile * wanted + cv::Scalar::all(1.0), tiles))
                    fit.gain = cv::Vec3f::all(1.0f);
            } else if (layered && (byTexture || sides.size() > 1) && !(busy && ofItsOwn)) {
                // Sides told apart by their texture meet in a continuum of colours: a piece of a
                // smooth side's colour within reach may hold the other eye or an ear's outline,
                // grain past what the side's ring has. Tiles of its own surface's tone and grain
                // bring in its texture alone; a busy side's piece (hair) keeps its strands, as a
                // piece of strands of the side's own surface does.
                const cv::Scalar wanted =
                    GrainStrength(ringGrain, PointsOf(s.ring, kMostSamples, part.tl()), kGrainZero);
                if ((holdsEdgesTheRingLacks(best) || (sides.size() > 1 && holdsEdgesItsRingLacks(best))) &&
                    !TileSkinGrain(grain, bgr, part, inPart, s.ring, s.hole | held, side,
                                   kPlainTile * wanted + cv::Scalar::all(1.0), tiles) &&
                    sides.size() > 1 && holdsAFeatureItsRingLacks(best)) {
                    // No tiles near, and the piece holds a feature: the best piece without one, of
                    // the side's surface where one lies within reach, or none.
                    if (!(ofTheSidesSurface && search(false, true, true)) && !search(false, false, true)) {
                        before.copyTo(bgr(holeBox), hole(holeBox));
                        return false;
                    }
                }
            }
            // The membranes take most of an attempt's time; the rest is the meeting and checks.
            const double first = double(&s - sides.data()) / double(sides.size());
            const auto swept = [&](double share) {
                shares.At(0.8 * (first + share / double(sides.size())));
            };
            if (!tiles.empty())
                Blend(source, part.tl(), tiles, cv::Point(), s.hole, held, side, into, fit, swept);
            else
                Blend(source, part.tl(), source, part.tl() + best, s.hole, held, side, into, fit, swept);
            cv::Mat filled;
            if (!layered) {
                if (sides.size() > 1)
                    into.convertTo(filled, CV_32FC3);
            } else {
                into.convertTo(filled, CV_32FC3, 1.0, -kGrainZero);
                // No grain stronger than the side's surroundings' own: a piece's sharp edge, which
                // the smooth layer does not hold, would come in as a thin line. Past the bound,
                // the further, the weaker: b * b / v.
                const cv::Scalar strongest =
                    GrainBound(grain, PointsOf(s.ring, 4 * kMostSamples, part.tl()), kGrainZero);
                filled.forEach<cv::Vec3f>([&](cv::Vec3f& v, const int*) {
                    for (int c = 0; c < 3; ++c)
                        if (std::abs(v[c]) > strongest[c])
                            v[c] = float(strongest[c] * strongest[c]) / v[c];
                });
                if (sides.size() == 1) {
                    healed = filled + layer.Up(across, part);
                    // A ring of locks (curly or dark hair) has light and shade at the cells' scale
                    // and past it, which the layer draws smooth across the hole: a flat patch
                    // with grain over it. The piece taken whole, else the grain's, brings its
                    // locks in up to an eighth of the side.
                    if (RingOfLocks(bgr, hole, side, SmoothLayer::Cell(side)))
                        healed +=
                            DetailPastTheCells(layer, part, part + wholePiece.value_or(best), s, inPart, side, 1.0 / 8);
                    continue;
                }
                // Each side's smooth layer is drawn from its own surface's arcs: no hair's darkness
                // over skin, and the lit skin an arc of a lid runs on over lights the skin's side.
                filled += layer.Up(layer.Across(arcs[std::size_t(&s - sides.data())], part.tl()), part);
                // That layer is smooth at its cells' scale and the grain holds only what is finer:
                // a side busier than the plainest (hair beside the background, skin beside a dark
                // collar) would show a flat patch where its ring has lit and shaded locks.
                if (ringTextures[k] > plainest)
                    filled += DetailPastTheCells(layer, part, part + best, s, inPart, side);
            }
            if (sides.size() > 1) {
                cv::Mat weight3;
                cv::merge(std::vector<cv::Mat>(3, s.weight), weight3);
                cv::accumulateProduct(filled, weight3, sum, s.hole);
                cv::accumulate(s.weight, weights, s.hole);
            }
        }
        if (sides.size() > 1) {
            cv::Mat weights3;
            cv::merge(std::vector<cv::Mat>(3, cv::max(weights, 1e-6f)), weights3);
            cv::divide(sum, weights3, healed);
        }
        if (!healed.empty()) {
            healed.convertTo(healed, CV_8UC3);
            healed.copyTo(bgr(part), inPart);
        }
        cv::Mat healedPart = bgr(part);
        MeetThePhoto(healedPart, meeting);
        // Colours the surroundings do not have: the piece does not fit.
        constexpr double kMostForeign = 0.01;
        if (ForeignShare(bgr, hole, holeBox, side, 2) > kMostForeign) {
            before.copyTo(bgr(holeBox), hole(holeBox));
            return false;
        }
        return true;
    };
    // A hole over two surfaces heals each from its own; when that does not fit, the hole is healed
    // whole. Pieces are taken whole first, their texture (a wood's grain) with them. Where what
    // they bring in lies far from the smooth layer drawn across the hole (teeth or an eye onto a
    // cheek, the jaw's outline or a fold moved), or has colours the surroundings lack, pieces of
    // grain alone on that layer, so that what crosses the hole stays in its place; when those do
    // not fit either, another fill takes over. Healed whole, the hole is held by the ring the
    // split gives it: all of it, or the one surface its middle lies on.
    const std::vector<Side> whole = sides.size() == 1 ? sides : std::vector<Side>{{inPart, ring, {}}};
    const auto attempt = [&](const std::vector<Side>& of, bool layered) {
        const bool fits = heal(of, layered);
        shares.StageDone();
        return fits;
    };
    const bool split = sides.size() > 1 && attempt(sides, false);
    const bool inWhole = split || attempt(whole, false);
    // Summed RGB units on the layer's cells, and the share of the hole that may lie that far.
    constexpr float kFar = 60.0f;
    constexpr double kMostFar = 0.05;
    if (inWhole) {
        // A ring all of strands (hair) holds them in that layer too, which draws them smooth across
        // the hole: a piece of them departs from it as much as the hole's own strands do. The ring
        // is read with the hole as it was.
        // A small brush's layer has cells of a pixel: a piece of a ring of locks departs from it by
        // its locks' light and shade, as the hole's own locks do.
        bool strands = false;
        if (sides.size() == 1) {
            const cv::Mat healed = bgr(holeBox).clone();
            before.copyTo(bgr(holeBox));
            const int cell = SmoothLayer::Cell(side);
            strands = RingOfStrands(bgr, hole, cell) || (cell == 1 && RingOfLocks(bgr, hole, side, cell));
            healed.copyTo(bgr(holeBox));
        }
        // Where three sides meet, a layer drawn across the hole mixes them over much of it. A piece
        // of strands or of such locks is judged by its tone alone: no paler or darker patch of hair.
        const bool fits = strands                      ? layer.ToneApart(bgr, across) <= kFar / 4
                          : split && sides.size() == 3 ? layer.Departs(bgr, sides, part.tl(), kFar) <= kMostFar
                                                       : layer.Departs(bgr, across, kFar) <= kMostFar;
        if (fits) {
            shares.Healed();
            return true;
        }
        before.copyTo(bgr(holeBox), hole(holeBox));
    }
    grain = layer.Grain(bgr, across, kGrainZero);
    {
        // The ring's grain past its typical strength is an edge the layer across the hole misses
        // (the hairline, a brow, the fold beside the hole): the membrane holding a piece's grain
        // to it would spread that edge's darkness over the hole.
        const cv::Scalar strongest = GrainBound(grain, PointsOf(ring, 4 * kMostSamples, part.tl()), kGrainZero);
        cv::Mat inPartGrain = grain(part);
        // Bounds as frames of the part's size: OpenCV reads a 1x1 frame against a scalar as a scalar.
        const cv::Mat low(inPartGrain.size(), inPartGrain.type(), cv::Scalar::all(kGrainZero) - strongest);
        const cv::Mat high(inPartGrain.size(), inPartGrain.type(), cv::Scalar::all(kGrainZero) + strongest);
        cv::Mat clamped = cv::max(cv::min(inPartGrain, high), low);
        clamped.copyTo(inPartGrain, ring);
    }
    ringGrain = layer.Grain(bgr, layer.Past(), kGrainZero, taken);
    shares.StageDone();
    const bool healed = (sides.size() > 1 && attempt(sides, true)) || attempt(whole, true);
    if (healed)
        shares.Healed();
    return healed;
}

} // namespace Zantro::Proc::PlatformEffects
