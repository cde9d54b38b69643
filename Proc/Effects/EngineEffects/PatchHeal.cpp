#include "PatchHeal.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Zantro::Proc::PlatformEffects {

namespace {

// The width of the surroundings a piece is judged by, for a hole of the larger side `side`.
int RingWidth(int side)
{
    return std::clamp(side / 4, 2, 8);
}

// The side of a hole past which its membrane starts from a diffusion of its border.
constexpr int kDiffusedStart = 64;

// Enough points of a ring or an inside to judge a piece by, whatever the hole's size; a quarter
// of them to tell the places worth a closer look.
constexpr std::size_t kMostSamples = 512, kRoughSamples = kMostSamples / 4;

// `hole` grown by `radius` with a kernel of `shape`, worked out around the hole's box only: a
// spot's area is many times the spot.
cv::Mat Grown(const cv::Mat& hole, int radius, cv::MorphShapes shape)
{
    cv::Mat grown(hole.size(), CV_8U, cv::Scalar(0));
    const cv::Rect box = cv::boundingRect(hole);
    if (box.empty())
        return grown;
    const cv::Rect around = cv::Rect(box.x - radius, box.y - radius, box.width + 2 * radius, box.height + 2 * radius) &
                            cv::Rect(0, 0, hole.cols, hole.rows);
    cv::Mat part = grown(around);
    cv::dilate(hole(around), part, cv::getStructuringElement(shape, cv::Size(2 * radius + 1, 2 * radius + 1)));
    return grown;
}

std::vector<cv::Point> PointsOf(const cv::Mat& mask, std::size_t most)
{
    std::vector<cv::Point> all;
    cv::findNonZero(mask, all);
    if (all.size() <= most)
        return all;
    std::vector<cv::Point> some;
    some.reserve(most);
    const double step = double(all.size()) / double(most);
    for (std::size_t i = 0; i < most; ++i)
        some.push_back(all[std::size_t(double(i) * step)]);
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

// Scores the pieces of the hole's shape at an offset from it: how far their surroundings lie
// from the hole's, plus how much more they vary inside than the hole's surroundings do and how
// far their inside's tone lies from those surroundings', made worse with the distance. Lower is
// better.
class PieceScore
{
public:
    PieceScore(const cv::Mat& bgr, const cv::Mat& hole, const cv::Mat& ring, int side, std::size_t samples)
        : bgr_(bgr), ring_(PointsOf(ring, samples)), inside_(PointsOf(hole, samples)), side_(side),
          ringTone_(ToneOf(ring_, {}))
    {}

    double operator()(cv::Point offset) const
    {
        double mismatch = 0;
        for (const cv::Point& p : ring_)
            mismatch += Distance2(bgr_.at<cv::Vec3b>(p), bgr_.at<cv::Vec3b>(p + offset));
        mismatch /= double(ring_.size());
        const Tone piece = ToneOf(inside_, offset);
        // Structure the surroundings do not have (an eye, a nostril, an edge) counts against, and
        // so does a tone of its own (hair beside an eye whose surroundings are mostly skin).
        const double structure = std::max(0.0, piece.variance - 1.5 * ringTone_.variance);
        const cv::Vec3d shift = piece.mean - ringTone_.mean;
        const double tone = shift.dot(shift);
        const double distance = std::hypot(offset.x, offset.y);
        return (mismatch + structure + tone) * (1.0 + distance / (4.0 * side_));
    }

private:
    // The mean colour of points and the variance of their samples, all channels together.
    struct Tone
    {
        cv::Vec3d mean;
        double variance;
    };

    Tone ToneOf(const std::vector<cv::Point>& points, cv::Point offset) const
    {
        cv::Vec3d sum;
        double squares = 0;
        for (const cv::Point& p : points) {
            const cv::Vec3b v = bgr_.at<cv::Vec3b>(p + offset);
            for (int c = 0; c < 3; ++c) {
                sum[c] += v[c];
                squares += double(v[c]) * v[c];
            }
        }
        const double n = double(std::max<std::size_t>(points.size(), 1));
        return {sum / n, squares / n - (sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]) / (n * n)};
    }

    const cv::Mat& bgr_;
    const std::vector<cv::Point> ring_;
    const std::vector<cv::Point> inside_;
    const int side_;
    const Tone ringTone_;
};

// Adds to the piece laid into the hole the differences between the hole's border and the piece's
// own border, spread smoothly over the hole (a harmonic membrane, by over-relaxation), so the
// piece meets its new surroundings without a step and keeps its texture inside.
void Blend(cv::Mat& bgr, const cv::Mat& hole, cv::Point offset, int side)
{
    const cv::Mat grown = Grown(hole, 1, cv::MORPH_CROSS);
    const cv::Rect box = cv::boundingRect(grown);
    const cv::Mat inside = hole(box), border = grown(box) & ~inside;
    cv::Mat difference(box.size(), CV_32FC3, cv::Scalar::all(0));
    cv::Vec3f mean;
    int count = 0;
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            if (!border.at<std::uint8_t>(y, x))
                continue;
            const cv::Point p(box.x + x, box.y + y);
            const cv::Vec3b target = bgr.at<cv::Vec3b>(p), piece = bgr.at<cv::Vec3b>(p + offset);
            cv::Vec3f& d = difference.at<cv::Vec3f>(y, x);
            for (int c = 0; c < 3; ++c)
                d[c] = float(target[c]) - float(piece[c]);
            mean += d;
            ++count;
        }
    }
    mean /= float(std::max(count, 1));
    std::vector<cv::Point> cells;
    cv::findNonZero(inside, cells);
    for (const cv::Point& p : cells)
        difference.at<cv::Vec3f>(p) = mean;
    // Over-relaxation from a flat start needs about twice the hole's side in sweeps; on a large
    // hole a diffusion of the border's differences (Telea) starts it close, and a few sweeps
    // smooth that into the membrane.
    int iterations = 2 * side + 20;
    if (side > kDiffusedStart) {
        std::vector<cv::Mat> planes;
        cv::split(difference, planes);
        for (cv::Mat& plane : planes)
            cv::inpaint(plane, inside, plane, 3, cv::INPAINT_TELEA);
        cv::merge(planes, difference);
        iterations = side / 8 + 20;
    }
    // Every neighbour of a hole pixel is a hole pixel or a border pixel, both inside the box,
    // except past the frame's edge, where a hole on the edge has no border: there the membrane
    // is free (it averages the neighbours it has).
    std::vector<cv::Point> inner, onEdge;
    for (const cv::Point& p : cells)
        (p.x > 0 && p.y > 0 && p.x + 1 < box.width && p.y + 1 < box.height ? inner : onEdge).push_back(p);
    const float omega = float(2.0 / (1.0 + std::sin(CV_PI / (side + 1))));
    for (int i = 0; i < iterations; ++i) {
        for (const cv::Point& p : inner) {
            cv::Vec3f& d = difference.at<cv::Vec3f>(p);
            const cv::Vec3f around = difference.at<cv::Vec3f>(p.y - 1, p.x) + difference.at<cv::Vec3f>(p.y + 1, p.x) +
                                     difference.at<cv::Vec3f>(p.y, p.x - 1) + difference.at<cv::Vec3f>(p.y, p.x + 1);
            d += omega * (around * 0.25f - d);
        }
        for (const cv::Point& p : onEdge) {
            cv::Vec3f around;
            int count = 0;
            for (const cv::Point step : {cv::Point(0, -1), cv::Point(0, 1), cv::Point(-1, 0), cv::Point(1, 0)}) {
                const cv::Point q = p + step;
                if (q.x < 0 || q.y < 0 || q.x >= box.width || q.y >= box.height)
                    continue;
                around += difference.at<cv::Vec3f>(q);
                ++count;
            }
            cv::Vec3f& d = difference.at<cv::Vec3f>(p);
            if (count > 0)
                d += omega * (around / float(count) - d);
        }
    }
    for (const cv::Point& p : cells) {
        const cv::Point at(box.x + p.x, box.y + p.y);
        const cv::Vec3b piece = bgr.at<cv::Vec3b>(at + offset);
        const cv::Vec3f& d = difference.at<cv::Vec3f>(p);
        cv::Vec3b& out = bgr.at<cv::Vec3b>(at);
        for (int c = 0; c < 3; ++c)
            out[c] = cv::saturate_cast<std::uint8_t>(float(piece[c]) + d[c]);
    }
}

// The share of the hole's pixels in `bgr` whose colour lies farther than a few units from every
// colour of the hole's surroundings: a piece whose border crosses an edge the hole's border does
// not cross gets a membrane that paints colours found nowhere around the hole.
double ForeignShare(const cv::Mat& bgr, const cv::Mat& hole, int side)
{
    constexpr int kCell = 8, kCells = 256 / kCell, kReach = 3; // 3 cells: 24 units and a cell
    const int width = std::clamp(side / 4, 4, 16);
    cv::Mat ring = Grown(hole, width, cv::MORPH_ELLIPSE);
    ring &= ~hole;
    const auto index = [](int b, int g, int r) {
        return (std::size_t(b) * kCells + std::size_t(g)) * kCells + std::size_t(r);
    };
    std::vector<std::uint8_t> seen(std::size_t(kCells) * kCells * kCells, 0);
    for (const cv::Point& p : PointsOf(ring, 4 * kMostSamples)) {
        const cv::Vec3b v = bgr.at<cv::Vec3b>(p);
        seen[index(v[0] / kCell, v[1] / kCell, v[2] / kCell)] = 1;
    }
    // Spread each seen cell over the cells within reach, one axis at a time (a box, not a ball).
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<std::uint8_t> spread(seen.size(), 0);
        for (int b = 0; b < kCells; ++b)
            for (int g = 0; g < kCells; ++g)
                for (int r = 0; r < kCells; ++r) {
                    if (!seen[index(b, g, r)])
                        continue;
                    for (int d = -kReach; d <= kReach; ++d) {
                        int c[3] = {b, g, r};
                        c[axis] += d;
                        if (c[axis] >= 0 && c[axis] < kCells)
                            spread[index(c[0], c[1], c[2])] = 1;
                    }
                }
        seen.swap(spread);
    }
    const std::vector<cv::Point> inside = PointsOf(hole, 4 * kMostSamples);
    std::size_t foreign = 0;
    for (const cv::Point& p : inside) {
        const cv::Vec3b v = bgr.at<cv::Vec3b>(p);
        foreign += seen[index(v[0] / kCell, v[1] / kCell, v[2] / kCell)] ? 0 : 1;
    }
    return inside.empty() ? 0.0 : double(foreign) / double(inside.size());
}

} // namespace

int HealMargin(int side, int reach)
{
    // The piece's box with its ring and the pixel the border of the membrane needs.
    return reach + side + 2 * RingWidth(side) + 2;
}

bool HealFromNearby(cv::Mat& bgr, const cv::Mat& hole, int reach)
{
    CV_Assert(bgr.type() == CV_8UC3 && hole.type() == CV_8UC1 && hole.size() == bgr.size());
    const cv::Rect holeBox = cv::boundingRect(hole);
    if (holeBox.empty())
        return true;
    const int side = std::max(holeBox.width, holeBox.height);
    // The surroundings the pieces are judged by: a ring of a quarter of the hole's size.
    const int ringWidth = RingWidth(side);
    const cv::Mat around = Grown(hole, ringWidth, cv::MORPH_ELLIPSE);
    const cv::Mat ring = around & ~hole;
    const cv::Rect taken = cv::boundingRect(around);
    // A piece with its ring lies inside bgr, a pixel from the edge, and apart from the hole's.
    const cv::Rect inside(1, 1, bgr.cols - 2, bgr.rows - 2);
    const int most = reach + std::max(taken.width, taken.height);
    const auto fits = [&](cv::Point d) {
        if (std::abs(d.x) < taken.width && std::abs(d.y) < taken.height)
            return false;
        const cv::Rect moved = taken + d;
        return (moved & inside) == moved;
    };
    const PieceScore rough(bgr, hole, ring, side, kRoughSamples), exact(bgr, hole, ring, side, kMostSamples);
    const int coarse = std::max(1, side / 8);
    cv::Point best;
    double bestScore = std::numeric_limits<double>::infinity();
    const auto consider = [&](const PieceScore& score, cv::Point d) {
        if (!fits(d))
            return;
        const double s = score(d);
        if (s < bestScore) {
            bestScore = s;
            best = d;
        }
    };
    for (int dy = -most; dy <= most; dy += coarse)
        for (int dx = -most; dx <= most; dx += coarse)
            consider(rough, {dx, dy});
    if (!std::isfinite(bestScore))
        return false;
    const cv::Point found = best;
    bestScore = std::numeric_limits<double>::infinity();
    for (int dy = -coarse + 1; dy < coarse; ++dy)
        for (int dx = -coarse + 1; dx < coarse; ++dx)
            consider(exact, found + cv::Point(dx, dy));
    const cv::Mat before = bgr.clone();
    Blend(bgr, hole, best, side);
    // Colours the surroundings do not have: the piece does not fit, another fill takes over.
    constexpr double kMostForeign = 0.01;
    if (ForeignShare(bgr, hole, side) > kMostForeign) {
        before.copyTo(bgr, hole);
        return false;
    }
    return true;
}

} // namespace Zantro::Proc::PlatformEffects
