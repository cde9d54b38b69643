#include "MaskedPoisson.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <vector>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Red-black Gauss-Seidel sweeps before and after each coarser correction, and on the coarsest grid.
constexpr int kSmoothing = 2, kCoarsestSweeps = 40;
// The coarsest grid is at most this wide and high.
constexpr int kCoarsestSide = 8;

// The sides of a grid, in the order of Open's flags.
enum GridSide
{
    kTop,
    kBottom,
    kLeft,
    kRight
};

// Past a side that holds unknowns on its outermost row lies the frame's edge: elsewhere the grid's
// outermost pixels are fixed, and so is whatever lies past them.
struct Open
{
    bool side[4];
};

Open OpenSides(const cv::Mat& inside)
{
    return {{cv::countNonZero(inside.row(0)) > 0, cv::countNonZero(inside.row(inside.rows - 1)) > 0,
             cv::countNonZero(inside.col(0)) > 0, cv::countNonZero(inside.col(inside.cols - 1)) > 0}};
}

// One grid of the hierarchy, framed by a pixel on each side: the unknowns, how many neighbours
// each counts (neighbours in the grid and fixed zeros past a closed side, none past the frame's
// edge), the solution and the right-hand side. The solution stays zero off the unknowns, so an
// unknown sums its four neighbours without asking which of them are unknowns.
struct Grid
{
    int rows, cols; // without the frame
    cv::Mat inside; // CV_8U, 1 for an unknown
    cv::Mat count;  // CV_8U
    cv::Mat x;      // CV_32FC1
    cv::Mat rhs;    // CV_32FC1
};

// `inside` is 1 for an unknown, without the frame.
Grid MakeGrid(const cv::Mat& inside, const Open& open)
{
    Grid g;
    g.rows = inside.rows;
    g.cols = inside.cols;
    cv::copyMakeBorder(inside, g.inside, 1, 1, 1, 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    g.count = cv::Mat::zeros(g.inside.size(), CV_8U);
    for (int y = 1; y <= g.rows; ++y) {
        const std::uint8_t* in = g.inside.ptr<std::uint8_t>(y);
        std::uint8_t* count = g.count.ptr<std::uint8_t>(y);
        for (int x = 1; x <= g.cols; ++x) {
            if (!in[x])
                continue;
            count[x] = std::uint8_t((y > 1 || !open.side[kTop]) + (y < g.rows || !open.side[kBottom]) +
                                    (x > 1 || !open.side[kLeft]) + (x < g.cols || !open.side[kRight]));
        }
    }
    g.x = cv::Mat::zeros(g.inside.size(), CV_32FC1);
    g.rhs = cv::Mat::zeros(g.inside.size(), CV_32FC1);
    return g;
}

// The sum of the four neighbours' values of the pixel at `x` of a row, the rows above and below
// beside it.
inline float Around(const float* above, const float* row, const float* below, int x)
{
    return above[x] + below[x] + row[x - 1] + row[x + 1];
}

// Red-black sweeps: each colour's pixels read only the other's, so rows run on every core and
// the result does not depend on their number.
void Smooth(Grid& g, int sweeps)
{
    for (int s = 0; s < sweeps; ++s) {
        for (int colour = 0; colour < 2; ++colour) {
            cv::parallel_for_(cv::Range(1, g.rows + 1), [&](const cv::Range& rows) {
                for (int y = rows.start; y < rows.end; ++y) {
                    const std::uint8_t* count = g.count.ptr<std::uint8_t>(y);
                    const auto* rhs = g.rhs.ptr<float>(y);
                    const auto* above = g.x.ptr<float>(y - 1);
                    const auto* below = g.x.ptr<float>(y + 1);
                    auto* x = g.x.ptr<float>(y);
                    for (int c = 1 + (y + colour + 1) % 2; c <= g.cols; c += 2)
                        if (count[c])
                            x[c] = (rhs[c] + Around(above, x, below, c)) / float(count[c]);
                }
            });
        }
    }
}

// The residual of the finer grid, summed over each coarser pixel's four, as the coarser grid's
// right-hand side: the coarser equation counts its neighbours at twice the distance, which
// weighs a smooth error four times as much.
void Restrict(const Grid& fine, Grid& coarse)
{
    coarse.rhs.setTo(cv::Scalar(0));
    cv::parallel_for_(cv::Range(1, coarse.rows + 1), [&](const cv::Range& rows) {
        for (int Y = rows.start; Y < rows.end; ++Y) {
            auto* out = coarse.rhs.ptr<float>(Y);
            for (int y = 2 * Y - 1; y <= std::min(2 * Y, fine.rows); ++y) {
                const std::uint8_t* count = fine.count.ptr<std::uint8_t>(y);
                const auto* rhs = fine.rhs.ptr<float>(y);
                const auto* above = fine.x.ptr<float>(y - 1);
                const auto* below = fine.x.ptr<float>(y + 1);
                const auto* x = fine.x.ptr<float>(y);
                for (int c = 1; c <= fine.cols; ++c)
                    if (count[c])
                        out[(c + 1) / 2] += rhs[c] - (float(count[c]) * x[c] - Around(above, x, below, c));
            }
        }
    });
}

// The coarser grid's correction, interpolated bilinearly between the coarser pixels' centres,
// added to the finer unknowns. Past the grid's edge the edge's value holds.
void Prolong(const Grid& coarse, Grid& fine)
{
    cv::parallel_for_(cv::Range(0, fine.rows), [&](const cv::Range& range) {
        for (int y = range.start; y < range.end; ++y) {
            // A finer pixel's centre lies a quarter of a coarser pixel from its own coarser
            // pixel's centre, towards its neighbour on that side.
            const int y0 = y / 2, y1 = std::clamp(y % 2 ? y0 + 1 : y0 - 1, 0, coarse.rows - 1);
            const std::uint8_t* count = fine.count.ptr<std::uint8_t>(y + 1);
            const auto* near = coarse.x.ptr<float>(y0 + 1);
            const auto* far = coarse.x.ptr<float>(y1 + 1);
            auto* x = fine.x.ptr<float>(y + 1);
            for (int c = 0; c < fine.cols; ++c) {
                if (!count[c + 1])
                    continue;
                const int x0 = c / 2 + 1, x1 = std::clamp(c % 2 ? c / 2 + 1 : c / 2 - 1, 0, coarse.cols - 1) + 1;
                x[c + 1] += 0.5625f * near[x0] + 0.1875f * (near[x1] + far[x0]) + 0.0625f * far[x1];
            }
        }
    });
}

void VCycle(std::vector<Grid>& grids, std::size_t level)
{
    Grid& g = grids[level];
    if (level + 1 == grids.size()) {
        Smooth(g, kCoarsestSweeps);
        return;
    }
    Smooth(g, kSmoothing);
    Grid& coarse = grids[level + 1];
    Restrict(g, coarse);
    coarse.x.setTo(cv::Scalar(0));
    VCycle(grids, level + 1);
    Prolong(coarse, g);
    Smooth(g, kSmoothing);
}

} // namespace

cv::Mat SolveMaskedPoisson(const cv::Mat& inside, const cv::Mat& rhs, int cycles, const std::function<void()>& cycle)
{
    CV_Assert(inside.type() == CV_8UC1 && rhs.type() == CV_32FC1 && rhs.size() == inside.size() && !inside.empty());
    const Open open = OpenSides(inside);
    std::vector<Grid> grids;
    grids.push_back(MakeGrid((inside != 0) / 255, open));
    const cv::Rect interior(1, 1, inside.cols, inside.rows);
    rhs.copyTo(grids.back().rhs(interior));
    while (std::max(grids.back().cols, grids.back().rows) > kCoarsestSide) {
        const Grid& fine = grids.back();
        // A coarser pixel is unknown if all of its four are: the coarser boundary stays inside the
        // finer one, whose smoothing mends the corrections along it.
        cv::Mat coarse = cv::Mat::ones((fine.rows + 1) / 2, (fine.cols + 1) / 2, CV_8U);
        for (int y = 0; y < fine.rows; ++y) {
            const std::uint8_t* in = fine.inside.ptr<std::uint8_t>(y + 1) + 1;
            std::uint8_t* out = coarse.ptr<std::uint8_t>(y / 2);
            for (int x = 0; x < fine.cols; ++x)
                out[x / 2] &= in[x];
        }
        grids.push_back(MakeGrid(coarse, open));
    }
    for (int i = 0; i < cycles; ++i) {
        VCycle(grids, 0);
        cycle();
    }
    return grids.front().x(interior).clone();
}

} // namespace Zantro::Proc::PlatformEffects
