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
enum Side
{
    kTop,
    kBottom,
    kLeft,
    kRight
};

// One grid of the hierarchy: the unknowns, how many neighbours each counts (neighbours in the
// grid and fixed zeros past a closed side, none past the frame's edge), the solution and the
// right-hand side.
struct Grid
{
    cv::Mat inside; // CV_8U, 1 for an unknown
    cv::Mat count;  // CV_8U
    cv::Mat x;      // CV_32FC3
    cv::Mat rhs;    // CV_32FC3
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

// `inside` is 1 for an unknown.
Grid MakeGrid(const cv::Mat& inside, const Open& open)
{
    Grid g;
    g.inside = inside;
    g.count = cv::Mat::zeros(inside.size(), CV_8U);
    for (int y = 0; y < inside.rows; ++y) {
        const std::uint8_t* in = inside.ptr<std::uint8_t>(y);
        std::uint8_t* count = g.count.ptr<std::uint8_t>(y);
        for (int x = 0; x < inside.cols; ++x) {
            if (!in[x])
                continue;
            count[x] = std::uint8_t((y > 0 || !open.side[kTop]) + (y + 1 < inside.rows || !open.side[kBottom]) +
                                    (x > 0 || !open.side[kLeft]) + (x + 1 < inside.cols || !open.side[kRight]));
        }
    }
    g.x = cv::Mat::zeros(inside.size(), CV_32FC3);
    g.rhs = cv::Mat::zeros(inside.size(), CV_32FC3);
    return g;
}

// The sum of the unknown neighbours' values of (x, y).
inline cv::Vec3f Around(const Grid& g, int x, int y)
{
    cv::Vec3f sum(0, 0, 0);
    if (y > 0 && g.inside.at<std::uint8_t>(y - 1, x))
        sum += g.x.at<cv::Vec3f>(y - 1, x);
    if (y + 1 < g.x.rows && g.inside.at<std::uint8_t>(y + 1, x))
        sum += g.x.at<cv::Vec3f>(y + 1, x);
    if (x > 0 && g.inside.at<std::uint8_t>(y, x - 1))
        sum += g.x.at<cv::Vec3f>(y, x - 1);
    if (x + 1 < g.x.cols && g.inside.at<std::uint8_t>(y, x + 1))
        sum += g.x.at<cv::Vec3f>(y, x + 1);
    return sum;
}

// Red-black sweeps: each colour's pixels read only the other's, so rows run on every core and
// the result does not depend on their number.
void Smooth(Grid& g, int sweeps)
{
    for (int s = 0; s < sweeps; ++s) {
        for (int colour = 0; colour < 2; ++colour) {
            cv::parallel_for_(cv::Range(0, g.x.rows), [&](const cv::Range& rows) {
                for (int y = rows.start; y < rows.end; ++y) {
                    const std::uint8_t* in = g.inside.ptr<std::uint8_t>(y);
                    const std::uint8_t* count = g.count.ptr<std::uint8_t>(y);
                    const auto* rhs = g.rhs.ptr<cv::Vec3f>(y);
                    auto* x = g.x.ptr<cv::Vec3f>(y);
                    for (int c = (y + colour) % 2; c < g.x.cols; c += 2)
                        if (in[c] && count[c])
                            x[c] = (rhs[c] + Around(g, c, y)) / float(count[c]);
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
    coarse.rhs.setTo(cv::Scalar::all(0));
    cv::parallel_for_(cv::Range(0, coarse.x.rows), [&](const cv::Range& rows) {
        for (int Y = rows.start; Y < rows.end; ++Y) {
            auto* out = coarse.rhs.ptr<cv::Vec3f>(Y);
            for (int y = 2 * Y; y < std::min(2 * Y + 2, fine.x.rows); ++y) {
                const std::uint8_t* in = fine.inside.ptr<std::uint8_t>(y);
                const std::uint8_t* count = fine.count.ptr<std::uint8_t>(y);
                const auto* rhs = fine.rhs.ptr<cv::Vec3f>(y);
                const auto* x = fine.x.ptr<cv::Vec3f>(y);
                for (int c = 0; c < fine.x.cols; ++c)
                    if (in[c])
                        out[c / 2] += rhs[c] - (float(count[c]) * x[c] - Around(fine, c, y));
            }
        }
    });
}

// The coarser grid's correction, interpolated bilinearly between the coarser pixels' centres,
// added to the finer unknowns. Past the grid's edge the edge's value holds.
void Prolong(const Grid& coarse, Grid& fine)
{
    const int rows = coarse.x.rows, cols = coarse.x.cols;
    cv::parallel_for_(cv::Range(0, fine.x.rows), [&](const cv::Range& range) {
        for (int y = range.start; y < range.end; ++y) {
            // A finer pixel's centre lies a quarter of a coarser pixel from its own coarser
            // pixel's centre, towards its neighbour on that side.
            const int y0 = y / 2, y1 = std::clamp(y % 2 ? y0 + 1 : y0 - 1, 0, rows - 1);
            const std::uint8_t* in = fine.inside.ptr<std::uint8_t>(y);
            const auto* near = coarse.x.ptr<cv::Vec3f>(y0);
            const auto* far = coarse.x.ptr<cv::Vec3f>(y1);
            auto* x = fine.x.ptr<cv::Vec3f>(y);
            for (int c = 0; c < fine.x.cols; ++c) {
                if (!in[c])
                    continue;
                const int x0 = c / 2, x1 = std::clamp(c % 2 ? x0 + 1 : x0 - 1, 0, cols - 1);
                x[c] += 0.5625f * near[x0] + 0.1875f * (near[x1] + far[x0]) + 0.0625f * far[x1];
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
    coarse.x.setTo(cv::Scalar::all(0));
    VCycle(grids, level + 1);
    Prolong(coarse, g);
    Smooth(g, kSmoothing);
}

} // namespace

cv::Mat SolveMaskedPoisson(const cv::Mat& inside, const cv::Mat& rhs, int cycles, const std::function<void()>& cycle)
{
    CV_Assert(inside.type() == CV_8UC1 && rhs.type() == CV_32FC3 && rhs.size() == inside.size() && !inside.empty());
    const Open open = OpenSides(inside);
    std::vector<Grid> grids;
    grids.push_back(MakeGrid((inside != 0) / 255, open));
    rhs.copyTo(grids.back().rhs);
    while (std::max(grids.back().inside.cols, grids.back().inside.rows) > kCoarsestSide) {
        const cv::Mat& fine = grids.back().inside;
        // A coarser pixel is unknown if all of its four are: the coarser boundary stays inside the
        // finer one, whose smoothing mends the corrections along it.
        cv::Mat coarse = cv::Mat::ones((fine.rows + 1) / 2, (fine.cols + 1) / 2, CV_8U);
        for (int y = 0; y < fine.rows; ++y)
            for (int x = 0; x < fine.cols; ++x)
                coarse.at<std::uint8_t>(y / 2, x / 2) &= fine.at<std::uint8_t>(y, x);
        grids.push_back(MakeGrid(coarse, open));
    }
    for (int i = 0; i < cycles; ++i) {
        VCycle(grids, 0);
        cycle();
    }
    return grids.front().x;
}

} // namespace Zantro::Proc::PlatformEffects
