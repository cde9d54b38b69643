/*
 * Estimates for each unknown pixel of a trimap how much of its colour comes from the foreground.
 * GlobalMatting gathers sample points from the known areas, sorts them by brightness and hands
 * them to MatchFlat, which keeps one record per pixel with the best pair of samples so far. Each
 * iteration first passes pairs between neighbouring pixels, one pixel after another, then tries
 * random pairs in parallel. Records refer to samples by index, so the lists must keep their order
 * once matching starts. An empty table means that the caller stopped the work.
 */
#include "GlobalMatting.h"

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace Zantro::Proc::Cutout {

namespace {

constexpr int ITERATIONS = 10;
// Fixed, so the split of the search does not hang on the number of threads.
constexpr int SEARCH_CHUNKS = 64;
constexpr std::uint8_t UNKNOWN = 128;
// The cost of a record that has taken no pair yet.
constexpr float UNSOLVED = std::numeric_limits<float>::max();

// A square root in double precision rounded to single equals the single-precision root of the
// same single value, and an integer below 2^24 is one exactly.
float Root(std::int64_t squared)
{
    return squared < (std::int64_t(1) << 24) ? std::sqrt(float(squared)) : float(std::sqrt(double(squared)));
}

float Dist(const Point& a, const Point& b)
{
    // Squared in 64 bits, since a span of 50000 pixels already squares to 2.5 billion, beyond a
    // 32-bit int.
    const std::int64_t dx = a.x - b.x, dy = a.y - b.y;
    return Root(dx * dx + dy * dy);
}

int Intensity(const ByteView& colour, const Point& p)
{
    const std::uint8_t* c = colour.At(std::uint32_t(p.x), std::uint32_t(p.y));
    return c[0] + c[1] + c[2];
}

// Both ends count: the result lies in 0 to n, so callers pass a size less one, and n must not be
// negative.
int Draw(std::mt19937& engine, int n)
{
    return std::uniform_int_distribution<int>(0, n)(engine);
}

// Scores sample pairs for single pixels. The views and lists are held by reference and must
// outlive it, while the sample colours are copied once, so the lists must not change afterwards.
// Evaluate writes only into the record passed in, which lets the parallel search share one solver.
class Solver
{
public:
    Solver(const ByteView& colour, const ByteView& trimap, const std::vector<Point>& background,
           const std::vector<Point>& foreground)
        : colour_(colour), trimap_(trimap), b_(background), f_(foreground), bc_(Colours(background)),
          fc_(Colours(foreground))
    {}

    bool Unknown(int x, int y) const { return *trimap_.At(std::uint32_t(x), std::uint32_t(y)) == UNKNOWN; }

    // The pixel's position and colour, read once for all the pairs it meets.
    struct Probe
    {
        Point p;
        float c[3];
    };
    Probe At(const Point& p) const
    {
        const std::uint8_t* pixel = colour_.At(std::uint32_t(p.x), std::uint32_t(p.y));
        return {p, {float(pixel[0]), float(pixel[1]), float(pixel[2])}};
    }

    // The arithmetic of EstimateAlpha on the samples' colours, read once as floats. Every term is
    // computed before the one test, which keeps the pipeline free of guesses on the data.
    void Evaluate(const Probe& q, MattingSample& s, int i, int j) const
    {
        // Alpha is the position of the pixel's colour along the line from background to
        // foreground. With 200 as foreground, 100 as background and 150 as pixel in all three
        // channels it is 15000 / 30000 = 0.5, and the colour cost is 0.
        const float* fc = &fc_[3 * std::size_t(i)];
        const float* bc = &bc_[3 * std::size_t(j)];
        float numerator = 0, denominator = 0;
        for (int k = 0; k < 3; ++k) {
            const float fb = fc[k] - bc[k];
            numerator += (q.c[k] - bc[k]) * fb;
            denominator += fb * fb;
        }
        // Equal sample colours give 0 / 0, a NaN that passes through both clamps into the cost.
        // The test at the end is then false, so such a pair is never taken.
        float alpha = numerator / denominator;
        alpha = alpha < 0 ? 0.0f : alpha;
        alpha = alpha > 1 ? 1.0f : alpha;
        float squared = 0;
        for (int k = 0; k < 3; ++k) {
            const float d = q.c[k] - (alpha * fc[k] + (1 - alpha) * bc[k]);
            squared += d * d;
        }
        const float colourCost = std::sqrt(squared);
        // Each distance is relative to that of the pixel's nearest sample: the nearest costs 1,
        // one three times as far costs 3, however wide the unknown area is. The stored distances
        // must not be zero, which holds while no sample lies on an unknown pixel.
        const float cost = Dist(q.p, f_[std::size_t(i)]) / s.foregroundDistance + colourCost +
                           Dist(q.p, b_[std::size_t(j)]) / s.backgroundDistance;
        if (cost < s.cost) {
            s.foregroundIndex = i;
            s.backgroundIndex = j;
            s.cost = cost;
            s.alpha = alpha;
        }
    }

private:
    // Three floats per point in list order, so sample i starts at 3 * i. It runs while bc_ and fc_
    // are initialised and reads colour_, which must therefore stay declared before them.
    std::vector<float> Colours(const std::vector<Point>& points) const
    {
        std::vector<float> colours;
        colours.reserve(3 * points.size());
        for (const Point& p : points) {
            const std::uint8_t* c = colour_.At(std::uint32_t(p.x), std::uint32_t(p.y));
            colours.insert(colours.end(), {float(c[0]), float(c[1]), float(c[2])});
        }
        return colours;
    }

    const ByteView& colour_;
    const ByteView& trimap_;
    const std::vector<Point>& b_;
    const std::vector<Point>& f_;
    const std::vector<float> bc_;
    const std::vector<float> fc_;
};

} // namespace

std::vector<Point> FindBoundaryPixels(const ByteView& trimap, std::uint8_t a, std::uint8_t b)
{
    std::vector<Point> result;
    // The one-pixel margin keeps all four neighbours inside the image. Adding to y instead of
    // subtracting from the height keeps an unsigned height of 0 from wrapping round.
    for (std::uint32_t y = 1; y + 1 < trimap.height; ++y)
        for (std::uint32_t x = 1; x + 1 < trimap.width; ++x) {
            if (*trimap.At(x, y) != a)
                continue;
            if (*trimap.At(x, y - 1) == b || *trimap.At(x, y + 1) == b || *trimap.At(x - 1, y) == b ||
                *trimap.At(x + 1, y) == b)
                result.push_back({std::int32_t(x), std::int32_t(y)});
        }
    return result;
}

float NearestDistance(const std::vector<Point>& list, const Point& p)
{
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (const Point& q : list) {
        const std::int64_t dx = q.x - p.x, dy = q.y - p.y;
        best = std::min(best, dx * dx + dy * dy);
    }
    return Root(best);
}

float EstimateAlpha(const std::uint8_t* f, const std::uint8_t* b, const std::uint8_t* i)
{
    float numerator = 0, denominator = 0;
    for (int k = 0; k < 3; ++k) {
        const float fb = float(f[k]) - float(b[k]);
        numerator += (float(i[k]) - float(b[k])) * fb;
        denominator += fb * fb;
    }
    const float alpha = numerator / denominator;
    if (alpha < 0)
        return 0;
    if (alpha > 1)
        return 1;
    return alpha;
}

namespace {

// The distance from every pixel of a w x h region to its nearest point of `list`, row-major.
std::vector<float> NearestDistances(const std::vector<Point>& list, int w, int h)
{
    // The transform measures the way to the nearest zero pixel, so the points become zeros in a
    // field of 255.
    cv::Mat seeds(h, w, CV_8U, cv::Scalar(255));
    for (const Point& p : list)
        seeds.at<std::uint8_t>(p.y, p.x) = 0;
    cv::Mat distances;
    // Exact Euclidean distances, not a mask's approximation.
    cv::distanceTransform(seeds, distances, cv::DIST_L2, cv::DIST_MASK_PRECISE, CV_32F);
    return std::vector<float>(distances.begin<float>(), distances.end<float>());
}

// MatchSamples on a flat table, [x + y * width].
std::vector<MattingSample> MatchFlat(const ByteView& colour, const ByteView& trimap,
                                     const std::vector<Point>& background, const std::vector<Point>& foreground,
                                     const ProgressStep& step)
{
    std::mt19937 engine{std::random_device{}()};
    const int w = int(colour.width), h = int(colour.height);
    std::vector<MattingSample> table(std::size_t(w) * std::size_t(h), MattingSample{});
    const Solver solver(colour, trimap, background, foreground);
    const int nf = int(foreground.size()), nb = int(background.size());

    // Only unknown pixels are solved: they alone are listed, shuffled and searched.
    std::vector<Point> unknown;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (solver.Unknown(x, y))
                unknown.push_back({x, y});
    const std::vector<float> toForeground = NearestDistances(foreground, w, h);
    const std::vector<float> toBackground = NearestDistances(background, w, h);
    for (const Point& p : unknown) {
        const std::size_t at = std::size_t(p.x) + std::size_t(p.y) * std::size_t(w);
        MattingSample& s = table[at];
        // Both lists must hold at least one point, or the draw would have no valid range. The pair
        // is not scored here: the cost stays UNSOLVED until propagation first visits the pixel.
        s.foregroundIndex = Draw(engine, nf - 1);
        s.backgroundIndex = Draw(engine, nb - 1);
        s.foregroundDistance = toForeground[at];
        s.backgroundDistance = toBackground[at];
        s.cost = UNSOLVED;
    }
    if (!step())
        return {};

    const int largest = std::max(nf, nb);
    // A copy, since the search below splits the unshuffled list. Each iteration shuffles it
    // further from where the last one left it.
    std::vector<Point> order = unknown;
    for (int iteration = 0; iteration < ITERATIONS; ++iteration) {
        for (std::size_t i = 1; i < order.size(); ++i) {
            const std::size_t j = std::size_t(Draw(engine, int(i)));
            if (j != i)
                std::swap(order[i], order[j]);
        }

        // This part stays on one thread: it reads neighbours' records while updating them, so a
        // good pair can travel across many pixels in one sweep.
        for (const Point& p : order) {
            MattingSample& s = table[std::size_t(p.x) + std::size_t(p.y) * std::size_t(w)];
            const Solver::Probe q = solver.At(p);
            // The window includes the pixel itself, which is how its own random pair gets its
            // first cost.
            for (int y2 = std::max(0, p.y - 1); y2 <= std::min(h - 1, p.y + 1); ++y2)
                for (int x2 = std::max(0, p.x - 1); x2 <= std::min(w - 1, p.x + 1); ++x2) {
                    if (!solver.Unknown(x2, y2))
                        continue;
                    const MattingSample& s2 = table[std::size_t(x2) + std::size_t(y2) * std::size_t(w)];
                    const int i = s2.foregroundIndex, j = s2.backgroundIndex;
                    // The record's own pair, once taken, gives its cost again, which does not pass.
                    if (i == s.foregroundIndex && j == s.backgroundIndex && s.cost < UNSOLVED)
                        continue;
                    solver.Evaluate(q, s, i, j);
                }
        }

        // The search touches each pixel's own record alone, so the list is searched in fixed
        // chunks side by side, each with its own engine seeded from the shared one.
        std::vector<std::uint32_t> seeds(SEARCH_CHUNKS);
        for (std::uint32_t& seed : seeds)
            seed = engine();
        cv::parallel_for_(cv::Range(0, SEARCH_CHUNKS), [&](const cv::Range& chunks) {
            for (int c = chunks.start; c < chunks.end; ++c) {
                std::mt19937 local(seeds[std::size_t(c)]);
                // A uniform real in [0, 1) from one draw of the engine.
                const auto unit = [&local] {
                    return double(local()) * 0x1p-32;
                };
                // Neighbouring chunks share their bound, so no pixel is missed or taken twice.
                // With 100 pixels chunk 0 takes [0, 1), chunk 1 [1, 3) and chunk 63 [98, 100);
                // with fewer than 64 some chunks are empty.
                const std::size_t first = unknown.size() * std::size_t(c) / SEARCH_CHUNKS;
                const std::size_t last = unknown.size() * std::size_t(c + 1) / SEARCH_CHUNKS;
                for (std::size_t n = first; n < last; ++n) {
                    const Point& p = unknown[n];
                    MattingSample& s = table[std::size_t(p.x) + std::size_t(p.y) * std::size_t(w)];
                    const Solver::Probe q = solver.At(p);
                    // Halving is exact: r is largest x 0.5^k.
                    for (double r = largest; r > 1; r *= 0.5) {
                        const double u1 = unit();
                        const double u2 = unit();
                        // The start is the best pair so far, which Evaluate may have replaced one
                        // step earlier. With 100 samples in the longer list r takes the values
                        // 100, 50, 25, 12.5, 6.25, 3.125 and 1.5625, so there are seven tries. A
                        // pair past the end of either list is skipped.
                        const int i = s.foregroundIndex + int(r * u1);
                        const int j = s.backgroundIndex + int(r * u2);
                        if (i < nf && j < nb)
                            solver.Evaluate(q, s, i, j);
                    }
                }
            }
        });
        if (!step())
            return {};
    }
    return table;
}

} // namespace

SampleTable MatchSamples(const ByteView& colour, const ByteView& trimap, const std::vector<Point>& background,
                         const std::vector<Point>& foreground, const ProgressStep& step)
{
    const std::vector<MattingSample> flat = MatchFlat(colour, trimap, background, foreground, step);
    if (flat.empty())
        return {};
    SampleTable table(colour.height);
    for (std::uint32_t y = 0; y < colour.height; ++y)
        table[y].assign(flat.begin() + std::ptrdiff_t(y) * colour.width,
                        flat.begin() + std::ptrdiff_t(y + 1) * colour.width);
    return table;
}

// Both views must have the same size: the table is laid out by the colour's width and read back by
// the trimap's.
bool GlobalMatting(const ByteView& trimap, const ByteView& colour, const ProgressStep& step,
                   std::vector<std::uint8_t>& out)
{
    std::vector<Point> foreground = FindBoundaryPixels(trimap, 255, UNKNOWN);
    std::vector<Point> background = FindBoundaryPixels(trimap, 0, UNKNOWN);
    if (foreground.empty() || background.empty())
        return false;

    std::mt19937 engine{std::random_device{}()};
    // Counted before the loop, which lengthens the lists. Draws that hit neither 0 nor 255 are
    // dropped, so the two lists together at most double; a point may enter more than once.
    const std::size_t extra = foreground.size() + background.size();
    for (std::size_t n = 0; n < extra; ++n) {
        const int x = Draw(engine, int(colour.width) - 1);
        const int y = Draw(engine, int(colour.height) - 1);
        const std::uint8_t v = *trimap.At(std::uint32_t(x), std::uint32_t(y));
        if (v == 0)
            background.push_back({x, y});
        else if (v == 255)
            foreground.push_back({x, y});
    }
    const auto byIntensity = [&colour](const Point& a, const Point& b) {
        return Intensity(colour, a) < Intensity(colour, b);
    };
    // In sorted lists close indices mean similar brightness, so the small steps of the random
    // search refine a pair. This must come before MatchFlat, whose records store indices into
    // these lists.
    std::sort(background.begin(), background.end(), byIntensity);
    std::sort(foreground.begin(), foreground.end(), byIntensity);

    const std::vector<MattingSample> table = MatchFlat(colour, trimap, background, foreground, step);
    if (table.empty())
        return false;
    out.resize(std::size_t(trimap.width) * trimap.height);
    for (std::uint32_t y = 0; y < trimap.height; ++y)
        for (std::uint32_t x = 0; x < trimap.width; ++x) {
            const std::uint8_t v = *trimap.At(x, y);
            const std::size_t at = x + std::size_t(y) * trimap.width;
            // An alpha of 0.5 gives 127.5 and is stored as 127. A pixel for which no pair was
            // accepted still has alpha 0.
            out[at] = v == 0 || v == 255 ? v : std::uint8_t(table[at].alpha * 255.0f);
        }
    return true;
}

} // namespace Zantro::Proc::Cutout
