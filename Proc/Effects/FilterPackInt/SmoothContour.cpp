/*
 * Smooths pixel contours by cutting them at frame-border points, smoothing each stretch and
 * joining the results. Each stretch is resampled to at least twice as many samples as the kernel
 * has weights, convolved, rounded and thinned of collinear points. A contour that never touches
 * the border goes through whole and may wrap round; stretches cut at the border are always treated
 * as open. Nothing is kept between calls.
 */
#include "SmoothContour.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <list>
#include <map>

namespace Zantro::Proc {

namespace {

using Point = Geometry::Point<int>;
using Contour = std::vector<Point>;

struct Sample
{
    double x;
    double y;
};

// The size is odd for either parity of k, which gives the kernel a centre weight: k = 0 gives 11
// and k = 1 gives 13. Sigma grows by 0.1 per step from 1.0.
std::vector<double> MakeKernel(int k)
{
    const int size = k + (k & 1) + 11;
    const double sigma = 0.1 * k + 1.0;
    std::vector<double> weights(size);
    double sum = 0.0;
    for (int m = 0; m < size; ++m) {
        const double u = m - (size - 1) * 0.5;
        weights[m] = std::exp((-0.5 / (sigma * sigma)) * u * u);
        sum += weights[m];
    }
    // Weights that add up to 1 keep the contour from shrinking towards the origin.
    const double scale = 1.0 / sum;
    for (double& w : weights)
        w *= scale;
    return weights;
}

double Distance(const Point& a, const Point& b)
{
    return std::hypot(double(b.x - a.x), double(b.y - a.y));
}

// Splits the longest gaps until there are `minimum` samples. Ties keep their order: equal keys
// go behind those already in the multimap.
std::vector<Sample> SplitLongestGaps(const std::vector<Sample>& samples, bool closed, size_t minimum)
{
    // A list keeps the iterators held in the multimap valid while samples are inserted. For a
    // closed contour the first sample is repeated at the end, so the closing gap can be split too;
    // the repeat is removed before returning.
    std::list<Sample> sequence(samples.begin(), samples.end());
    if (closed)
        sequence.push_back(samples.front());

    using Gaps = std::multimap<double, std::list<Sample>::iterator, std::greater<double>>;
    Gaps gaps;
    for (auto it = sequence.begin(); std::next(it) != sequence.end(); ++it) {
        const auto next = std::next(it);
        gaps.emplace(std::hypot(next->x - it->x, next->y - it->y), it);
    }
    // Each pass adds one sample. A closed square of side 20 with minimum 22 goes from four gaps of
    // 20 to eight of 10, then sixteen of 5, and six more splits reach 22.
    for (size_t added = samples.size(); added < minimum && !gaps.empty(); ++added) {
        const auto first = gaps.begin();
        const double half = first->first * 0.5;
        const auto a = first->second;
        const auto b = std::next(a);
        gaps.erase(first);
        const auto middle = sequence.insert(b, Sample{(a->x + b->x) * 0.5, (a->y + b->y) * 0.5});
        gaps.emplace(half, a);
        gaps.emplace(half, middle);
    }
    if (closed)
        sequence.pop_back();
    return std::vector<Sample>(sequence.begin(), sequence.end());
}

// Samples spaced by the mean segment length; the end point of each segment is left to the next.
std::vector<Sample> Resample(const Contour& points, bool closed, size_t minimum)
{
    const size_t n = points.size();
    const size_t segments = closed ? n : n - 1;
    double length = 0.0;
    for (size_t t = 1; t < n; ++t)
        length += Distance(points[t - 1], points[t]);
    if (closed)
        length += Distance(points[n - 1], points[0]);
    const double step = length / segments;

    std::vector<Sample> samples;
    for (size_t t = 0; t < segments; ++t) {
        const Point& a = points[t];
        const Point& b = points[(t + 1) % n];
        // A segment of 30 with step 20 gets 2 samples, 15 apart. The 0.1 guards the cast against
        // truncating to one less; a zero-length segment gets none.
        const int count = static_cast<int>(std::ceil(Distance(a, b) / step) + 0.1);
        for (int j = 0; j < count; ++j)
            samples.push_back({a.x + double(b.x - a.x) * j / count, a.y + double(b.y - a.y) * j / count});
    }
    return samples.size() >= minimum ? samples : SplitLongestGaps(samples, closed, minimum);
}

bool IsDegenerate(const Contour& points)
{
    for (const Point& p : points)
        if (p != points.front())
            return false;
    return true;
}

Contour SmoothPiece(const Contour& points, int k, bool closed)
{
    // A piece whose points all coincide has no length to resample along.
    if (points.size() <= 2 || IsDegenerate(points))
        return points;
    const std::vector<double> weights = MakeKernel(k);
    const int size = static_cast<int>(weights.size());
    // Twice the kernel size keeps the index handling below in range: half is less than count, so a
    // single wrap or reflection is enough.
    const std::vector<Sample> samples = Resample(points, closed, 2 * weights.size());
    const int count = static_cast<int>(samples.size());
    const int half = (size - 1) / 2;

    Contour out;
    out.reserve(samples.size());
    for (int i = 0; i < count; ++i) {
        double x = 0.0;
        double y = 0.0;
        for (int e = -half; e <= half; ++e) {
            // With 22 samples and half = 5, index -1 becomes 21 when closed and 1 when open. Past
            // the open end, the sample equally far back from i stands in: i = 20, e = -3 gives 17
            // instead of 23.
            int j = i - e;
            if (j < 0)
                j = closed ? j + count : -j;
            else if (j >= count)
                j = closed ? j - count : i + e;
            x += samples[j].x * weights[half + e];
            y += samples[j].y * weights[half + e];
        }
        // Adding 0.5 before the truncating cast rounds to nearest only for non-negative
        // coordinates, which points inside the frame have.
        const Point q{static_cast<int>(x + 0.5), static_cast<int>(y + 0.5)};
        if (out.size() >= 2) {
            const Point& a = out[out.size() - 2];
            const Point& b = out.back();
            // A zero cross product means b lies on the line through a and q, so q replaces it.
            // Repeated points pass the test as well, which collapses runs of samples rounded to
            // the same pixel.
            if (std::int64_t(b.x - a.x) * (q.y - a.y) == std::int64_t(q.x - a.x) * (b.y - a.y))
                out.pop_back();
        }
        out.push_back(q);
    }
    return out;
}

} // namespace

std::vector<Geometry::Point<int>> SmoothContour(const std::vector<Geometry::Point<int>>& contour,
                                                const Conf::FrameInfo& frame, int strength, bool closed)
{
    if (strength <= 0)
        return contour;
    const int k = strength - 1;
    const auto isBorder = [&](const Point& p) {
        return p.x == 0 || p.y == 0 || p.x == int(frame.width) - 1 || p.y == int(frame.height) - 1;
    };

    std::vector<Contour> pieces(1);
    for (const Point& p : contour) {
        pieces.back().push_back(p);
        // A border point ends one piece and starts the next, so neighbouring pieces share it.
        if (isBorder(p))
            pieces.push_back({p});
    }
    if (pieces.size() == 1)
        return SmoothPiece(contour, k, closed);

    // The contour may start in the middle of a stretch: its tail and head are then one piece,
    // running from the last border point across the start to the first. The emptied front piece is
    // skipped below.
    if (closed) {
        pieces.back().insert(pieces.back().end(), pieces.front().begin(), pieces.front().end());
        pieces.front().clear();
    }
    Contour joined;
    for (const Contour& piece : pieces) {
        if (piece.empty())
            continue;
        const Contour smoothed = SmoothPiece(piece, k, false);
        // The shared border point is dropped when both pieces still have it.
        auto from = smoothed.begin();
        if (!joined.empty() && !smoothed.empty() && joined.back() == smoothed.front())
            ++from;
        joined.insert(joined.end(), from, smoothed.end());
    }
    // This applies to open input too: a contour that starts and ends at the same point loses the
    // repeat.
    if (joined.size() > 1 && joined.front() == joined.back())
        joined.pop_back();
    return joined;
}

} // namespace Zantro::Proc
