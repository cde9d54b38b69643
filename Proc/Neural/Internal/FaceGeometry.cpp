/*
 * Does the box arithmetic of the face detector, without touching pixels or networks. A candidate
 * holds an integer box, x1 .. y2, and the values rx1 .. ry2, which start as network offsets and
 * become coordinates in ApplyRegression. Squaring, fitting, cropping and grouping read the latter
 * and so have to come after it, while SuppressOverlaps compares the integer boxes.
 */
#include "FaceGeometry.h"

#include <Neural/NeuralException.h>

#include <CoreIface/CallStack.h>

#include <boost/throw_exception.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

namespace Zantro::Proc::Neural::Internal {

namespace {

constexpr std::uint32_t MAX_ANALYSIS_SIDE = 640;
// Has to equal the factor Propose applies to its scale, or the boxes of the smaller levels land in
// the wrong place.
constexpr float PYRAMID_FACTOR = 0.709f;
// Levels with a side of 12 or less are left out. A side of 13 still gives ((13 - 4) >> 1) - 3 = 1
// cell in GenerateCandidates.
constexpr std::uint32_t SMALLEST_LEVEL_SIDE = 12;
// Compared in double: a score of 0.6f is slightly more than 0.6 and is kept.
constexpr double PROPOSAL_SCORE = 0.6;

// Rounds halves up: 721 at 0.5 is 360.5 and becomes 361.
std::uint32_t Scaled(std::uint32_t side, double scale)
{
    return std::uint32_t(static_cast<long long>(double(side) * scale + 0.5));
}

std::int32_t CellEdge(std::uint32_t offset, float scale)
{
    return std::int32_t(std::trunc(float(offset) / scale));
}

} // namespace

// Reads output as five runs of n values: the scores, then the offsets for x1, y1, x2 and y2. A
// cell's values therefore lie n apart.
FaceCandidates GenerateCandidates(const std::vector<float>& output, std::uint32_t levelWidth, std::uint32_t levelHeight,
                                  float scale)
{
    // A 120 x 90 level has 55 columns and 40 rows, so n is 2200 and 11000 values are expected. A
    // side under 10 would wrap the unsigned subtraction; PyramidSizes yields none below 13.
    const std::uint32_t columns = ((levelWidth - 4) >> 1) - 3;
    const std::uint32_t rows = ((levelHeight - 4) >> 1) - 3;
    const std::size_t n = std::size_t(columns) * rows;
    if (output.size() != 5 * n)
        BOOST_THROW_EXCEPTION(NeuralException(ModelOutputTooShort)
                              << TagDescription("The face proposal network gave " + std::to_string(output.size()) +
                                                " values for a map of " + std::to_string(columns) + " x " +
                                                std::to_string(rows) + " cells")
                              << TagCallStack(GetCallStack()));
    FaceCandidates candidates;
    for (std::size_t i = 0; i < n; ++i) {
        if (double(output[i]) < PROPOSAL_SCORE)
            continue;
        const std::uint32_t col = std::uint32_t(i % columns), row = std::uint32_t(i / columns);
        FaceCandidate c;
        // Cells lie 2 level pixels apart and cover 12. At scale 0.5, column 10 spans 20 .. 32 on
        // the level and 40 .. 64 in the frame.
        c.x1 = CellEdge(2 * col, scale);
        c.y1 = CellEdge(2 * row, scale);
        c.x2 = CellEdge(2 * col + 12, scale);
        c.y2 = CellEdge(2 * row + 12, scale);
        c.rx1 = output[n + i];
        c.ry1 = output[2 * n + i];
        c.rx2 = output[3 * n + i];
        c.ry2 = output[4 * n + i];
        c.score = output[i];
        c.index = std::int64_t(candidates.size());
        candidates.push_back(c);
    }
    return candidates;
}

// Keeps the best-scoring box, drops the others that overlap it too much, and repeats with what is
// left, so the result is ordered by falling score.
FaceCandidates SuppressOverlaps(const FaceCandidates& candidates, float threshold, OverlapMode mode)
{
    const auto area = [](const FaceCandidate& c) {
        // Widened to 64 bits before multiplying, so a large area does not overflow int.
        return std::int64_t(c.y2 - c.y1) * (c.x2 - c.x1);
    };
    std::vector<std::size_t> open(candidates.size());
    std::iota(open.begin(), open.end(), 0);
    // Stable, so of two equal scores the earlier candidate wins.
    std::stable_sort(open.begin(), open.end(),
                     [&](std::size_t a, std::size_t b) { return candidates[a].score > candidates[b].score; });
    FaceCandidates kept;
    while (!open.empty()) {
        const FaceCandidate& b = candidates[open.front()];
        kept.push_back(b);
        std::vector<std::size_t> rest;
        for (std::size_t k = 1; k < open.size(); ++k) {
            const FaceCandidate& o = candidates[open[k]];
            const std::int64_t ih = std::max(0, std::min(o.y2, b.y2) - std::max(o.y1, b.y1));
            const std::int64_t iw = std::max(0, std::min(o.x2, b.x2) - std::max(o.x1, b.x1));
            const std::int64_t intersection = ih * iw;
            // Minimum is stricter on nested boxes: 10 x 10 inside 20 x 20 gives 100 / 400 = 0.25
            // under Union but 100 / 100 = 1 under Minimum.
            const std::int64_t denominator =
                mode == OverlapMode::Union ? area(o) + area(b) - intersection : std::min(area(b), area(o));
            // A zero denominator gives NaN, which removes the candidate.
            const float ratio = float(intersection) / float(denominator);
            if (threshold > ratio)
                rest.push_back(open[k]);
        }
        open.swap(rest);
    }
    return kept;
}

// Turns offsets, given as fractions of the box size, into coordinates: x1 = 10 and x2 = 29 give w
// = 20, so an offset of 0.1 becomes 12. Run it once per list, since a second run would take the
// coordinates for offsets.
void ApplyRegression(FaceCandidates& candidates)
{
    for (FaceCandidate& c : candidates) {
        const double w = double(c.x2 - c.x1 + 1), h = double(c.y2 - c.y1 + 1);
        c.rx1 = c.x1 + c.rx1 * w;
        c.ry1 = c.y1 + c.ry1 * h;
        c.rx2 = c.x2 + c.rx2 * w;
        c.ry2 = c.y2 + c.ry2 * h;
    }
}

// Grows the shorter side around the centre: 10 .. 30 by 10 .. 40 becomes 5 .. 35 by 10 .. 40. The
// square may reach past the frame.
void MakeSquare(FaceCandidates& candidates)
{
    for (FaceCandidate& c : candidates) {
        const double w = c.rx2 - c.rx1, h = c.ry2 - c.ry1, side = std::max(w, h);
        c.rx1 += (w - side) * 0.5;
        c.ry1 += (h - side) * 0.5;
        c.rx2 = c.rx1 + side;
        c.ry2 = c.ry1 + side;
    }
}

// Clips the box, then shrinks the longer side around its centre. In a 100 x 100 frame, -10 .. 30
// by 20 .. 60 is clipped to 30 x 40 and ends as 0 .. 30 by 25 .. 55.
void FitSquareInFrame(FaceCandidates& candidates, int width, int height)
{
    for (FaceCandidate& c : candidates) {
        c.rx1 = std::max(c.rx1, 0.0);
        c.ry1 = std::max(c.ry1, 0.0);
        // The frame's right and bottom edges are exclusive bounds, as for the crops.
        const double right = std::min(c.rx2, double(width)), bottom = std::min(c.ry2, double(height));
        const double w = right - c.rx1, h = bottom - c.ry1, side = std::min(w, h);
        c.rx1 += (w - side) * 0.5;
        c.ry1 += (h - side) * 0.5;
        c.rx2 = c.rx1 + side;
        c.ry2 = c.ry1 + side;
    }
}

// Merges boxes that mark the same face and returns one averaged rectangle per group, scaled by
// factor.
NeuralResult::Rects GroupRectangles(const FaceCandidates& candidates, double factor)
{
    struct Box
    {
        int x1, y1, x2, y2;
    };
    struct Group
    {
        int count;
        Box sum;
    };
    std::vector<Box> boxes;
    for (const FaceCandidate& c : candidates)
        boxes.push_back({int(std::trunc(factor * c.rx1)), int(std::trunc(factor * c.ry1)),
                         int(std::trunc(factor * c.rx2)), int(std::trunc(factor * c.ry2))});
    std::vector<Group> groups;
    std::vector<std::size_t> groupOf(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        const double area = double(b.x2 - b.x1) * double(b.y2 - b.y1);
        std::size_t j = 0;
        for (; j < i; ++j) {
            const Box& e = boxes[j];
            const int iw = std::min(e.x2, b.x2) - std::max(e.x1, b.x1);
            const int ih = std::min(e.y2, b.y2) - std::max(e.y1, b.y1);
            // The overlap is measured against the new box alone, so order matters: a small box
            // inside an earlier large one joins it, the reverse may not. Testing iw and ih first
            // also keeps an empty box from dividing by zero.
            if (iw > 0 && ih > 0 && double(iw) * double(ih) / area > 0.5)
                break;
        }
        if (j < i) {
            // Overlap with one earlier member is enough to join; the group's average is not
            // consulted.
            Group& g = groups[groupOf[j]];
            ++g.count;
            g.sum = {g.sum.x1 + b.x1, g.sum.y1 + b.y1, g.sum.x2 + b.x2, g.sum.y2 + b.y2};
            groupOf[i] = groupOf[j];
        } else {
            groupOf[i] = groups.size();
            groups.push_back({1, b});
        }
    }
    NeuralResult::Rects rects;
    for (const Group& g : groups) {
        // Integer division drops the fraction: 10 and 13 average to 11.
        const int n = g.count;
        rects.emplace_back(Geometry::Point<int>(g.sum.x1 / n, g.sum.y1 / n),
                           Geometry::Point<int>(g.sum.x2 / n, g.sum.y2 / n));
    }
    return rects;
}

// Limits the longer side to 640: 1920 x 1080 becomes 640 x 360. A smaller frame comes back
// unchanged, which Process takes as the sign that no resizing is needed.
Conf::FrameInfo AnalysisSize(const Conf::FrameInfo& frame)
{
    const std::uint32_t longer = std::max(frame.width, frame.height);
    if (longer <= MAX_ANALYSIS_SIDE)
        return frame;
    const double s = double(MAX_ANALYSIS_SIDE) / double(longer);
    const std::uint32_t divisor = std::gcd(frame.aspectNum, frame.aspectDen);
    return Conf::FrameInfo(Scaled(frame.width, s), Scaled(frame.height, s),
                           divisor ? frame.aspectNum / divisor : frame.aspectNum,
                           divisor ? frame.aspectDen / divisor : frame.aspectDen);
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> PyramidSizes(std::uint32_t width, std::uint32_t height)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> sizes;
    // Sizes are computed from the full frame, so rounding does not add up. 40 x 30 gives 40 x 30,
    // 28 x 21 and 20 x 15, then stops at 14 x 11. A frame with a side of 12 or less gives an empty
    // list and thus no faces.
    for (float f = 1.0f;; f *= PYRAMID_FACTOR) {
        const std::uint32_t w = Scaled(width, double(f)), h = Scaled(height, double(f));
        if (std::min(w, h) <= SMALLEST_LEVEL_SIDE)
            return sizes;
        sizes.emplace_back(w, h);
    }
}

// Splits a squared candidate into the part inside the frame and its place within the full square.
// In a frame 100 wide, -5 .. 19 gives fullWidth 24, clippedLeft 0, clippedWidth 19 and offsetX 5.
// A box beyond the frame gives a clipped size of zero or less, so test for an empty crop before
// using it.
CropPlacement PlaceCrop(const FaceCandidate& candidate, int width, int height)
{
    CropPlacement p;
    const int x1 = int(std::lround(candidate.rx1)), x2 = int(std::lround(candidate.rx2));
    const int y1 = int(std::lround(candidate.ry1)), y2 = int(std::lround(candidate.ry2));
    p.left = x1;
    p.top = y1;
    p.fullWidth = x2 - x1;
    p.fullHeight = y2 - y1;
    p.clippedLeft = std::max(x1, 0);
    p.clippedTop = std::max(y1, 0);
    p.clippedWidth = std::min(x2, width) - p.clippedLeft;
    p.clippedHeight = std::min(y2, height) - p.clippedTop;
    p.offsetX = p.clippedLeft - x1;
    p.offsetY = p.clippedTop - y1;
    return p;
}

} // namespace Zantro::Proc::Neural::Internal
