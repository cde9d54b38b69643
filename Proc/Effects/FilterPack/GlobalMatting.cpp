#include "GlobalMatting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace Zantro::Proc::Cutout {

namespace {

constexpr int ITERATIONS = 10;
constexpr std::uint8_t UNKNOWN = 128;

float Root(std::int64_t squared)
{
    return float(std::sqrt(double(squared)));
}

float Dist(const Point& a, const Point& b)
{
    const std::int64_t dx = a.x - b.x, dy = a.y - b.y;
    return Root(dx * dx + dy * dy);
}

int Intensity(const ByteView& colour, const Point& p)
{
    const std::uint8_t* c = colour.At(std::uint32_t(p.x), std::uint32_t(p.y));
    return c[0] + c[1] + c[2];
}

int Draw(std::mt19937& engine, int n)
{
    return std::uniform_int_distribution<int>(0, n)(engine);
}

class Solver
{
public:
    Solver(const ByteView& colour, const ByteView& trimap, const std::vector<Point>& background,
           const std::vector<Point>& foreground)
        : colour_(colour), trimap_(trimap), b_(background), f_(foreground)
    {}

    bool Unknown(int x, int y) const { return *trimap_.At(std::uint32_t(x), std::uint32_t(y)) == UNKNOWN; }

    void Evaluate(const Point& p, MattingSample& s, int i, int j) const
    {
        const std::uint8_t* fc = colour_.At(std::uint32_t(f_[std::size_t(i)].x), std::uint32_t(f_[std::size_t(i)].y));
        const std::uint8_t* bc = colour_.At(std::uint32_t(b_[std::size_t(j)].x), std::uint32_t(b_[std::size_t(j)].y));
        const std::uint8_t* c = colour_.At(std::uint32_t(p.x), std::uint32_t(p.y));
        const float alpha = EstimateAlpha(fc, bc, c);
        float squared = 0;
        for (int k = 0; k < 3; ++k) {
            const float d = float(c[k]) - (alpha * float(fc[k]) + (1 - alpha) * float(bc[k]));
            squared += d * d;
        }
        const float colourCost = float(std::sqrt(double(squared)));
        const float cost = Dist(p, f_[std::size_t(i)]) / s.foregroundDistance + colourCost +
                           Dist(p, b_[std::size_t(j)]) / s.backgroundDistance;
        if (cost < s.cost) {
            s.foregroundIndex = i;
            s.backgroundIndex = j;
            s.cost = cost;
            s.alpha = alpha;
        }
    }

    const ByteView& colour_;
    const ByteView& trimap_;
    const std::vector<Point>& b_;
    const std::vector<Point>& f_;
};

} // namespace

std::vector<Point> FindBoundaryPixels(const ByteView& trimap, std::uint8_t a, std::uint8_t b)
{
    std::vector<Point> result;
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

SampleTable MatchSamples(const ByteView& colour, const ByteView& trimap, const std::vector<Point>& background,
                         const std::vector<Point>& foreground, const ProgressStep& step)
{
    std::mt19937 engine{std::random_device{}()};
    const int w = int(colour.width), h = int(colour.height);
    SampleTable table(std::size_t(h), std::vector<MattingSample>(std::size_t(w), MattingSample{}));
    const Solver solver(colour, trimap, background, foreground);
    const int nf = int(foreground.size()), nb = int(background.size());

    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!solver.Unknown(x, y))
                continue;
            MattingSample& s = table[std::size_t(y)][std::size_t(x)];
            s.foregroundIndex = Draw(engine, nf - 1);
            s.backgroundIndex = Draw(engine, nb - 1);
            s.foregroundDistance = NearestDistance(foreground, {x, y});
            s.backgroundDistance = NearestDistance(background, {x, y});
            s.cost = std::numeric_limits<float>::max();
        }

    std::vector<Point> positions;
    positions.reserve(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            positions.push_back({x, y});
    if (!step())
        return {};

    const int largest = std::max(nf, nb);
    for (int iteration = 0; iteration < ITERATIONS; ++iteration) {
        for (std::size_t i = 1; i < positions.size(); ++i) {
            const std::size_t j = std::size_t(Draw(engine, int(i)));
            if (j != i)
                std::swap(positions[i], positions[j]);
        }

        for (const Point& p : positions) {
            if (!solver.Unknown(p.x, p.y))
                continue;
            MattingSample& s = table[std::size_t(p.y)][std::size_t(p.x)];
            for (int y2 = p.y - 1; y2 <= p.y + 1; ++y2)
                for (int x2 = p.x - 1; x2 <= p.x + 1; ++x2) {
                    if (x2 < 0 || x2 >= w || y2 < 0 || y2 >= h || !solver.Unknown(x2, y2))
                        continue;
                    const MattingSample& s2 = table[std::size_t(y2)][std::size_t(x2)];
                    solver.Evaluate(p, s, s2.foregroundIndex, s2.backgroundIndex);
                }
        }

        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!solver.Unknown(x, y))
                    continue;
                MattingSample& s = table[std::size_t(y)][std::size_t(x)];
                float r = float(largest);
                for (int k = 0; r > 1;) {
                    const double u1 = unit(engine);
                    const double u2 = unit(engine);
                    const int i = s.foregroundIndex + int(double(r) * u1);
                    const int j = s.backgroundIndex + int(double(r) * u2);
                    if (i >= 0 && i < nf && j >= 0 && j < nb)
                        solver.Evaluate({x, y}, s, i, j);
                    ++k;
                    r = float(double(largest) * std::pow(0.5, k));
                }
            }
        if (!step())
            return {};
    }
    return table;
}

bool GlobalMatting(const ByteView& trimap, const ByteView& colour, const ProgressStep& step,
                   std::vector<std::uint8_t>& out)
{
    std::vector<Point> foreground = FindBoundaryPixels(trimap, 255, UNKNOWN);
    std::vector<Point> background = FindBoundaryPixels(trimap, 0, UNKNOWN);
    if (foreground.empty() || background.empty())
        return false;

    std::mt19937 engine{std::random_device{}()};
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
    std::sort(background.begin(), background.end(), byIntensity);
    std::sort(foreground.begin(), foreground.end(), byIntensity);

    const SampleTable table = MatchSamples(colour, trimap, background, foreground, step);
    if (table.empty())
        return false;
    out.resize(std::size_t(trimap.width) * trimap.height);
    for (std::uint32_t y = 0; y < trimap.height; ++y)
        for (std::uint32_t x = 0; x < trimap.width; ++x) {
            const std::uint8_t v = *trimap.At(x, y);
            out[x + std::size_t(y) * trimap.width] = v == 0 || v == 255 ? v : std::uint8_t(table[y][x].alpha * 255.0f);
        }
    return true;
}

} // namespace Zantro::Proc::Cutout
