#include "StrokeRaster.h"

#include <ConfIface/PixFmtDescription.h>

#include <opencv2/imgproc.hpp>
#include <opencv2/ximgproc/segmentation.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <queue>
#include <vector>

namespace Zantro::PictureCore::Internal::StrokeRaster {

namespace {

// v / 255 rounded, for v in 0 .. 255 * 255.
inline int Div255(int v)
{
    v += 128;
    return (v + (v >> 8)) >> 8;
}

inline int Combined(int old, int coverage, int value, Combine combine)
{
    switch (combine) {
    case Combine::Add:
        return std::max(old, Div255(coverage * value));
    case Combine::Subtract:
        return std::max(0, old - Div255(coverage * value));
    case Combine::Mark:
        return coverage >= 128 ? value : old;
    case Combine::Unmark:
        return coverage >= 128 ? 0 : old;
    }
    return old;
}

// Grows a box pixel by pixel; empty until the first pixel.
struct Box
{
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;

    void Add(int x, int y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    cv::Rect ToRect() const
    {
        return left > right ? cv::Rect() : cv::Rect(left, top, right - left + 1, bottom - top + 1);
    }
};

// Applies `combine` to the pixels of `mask` inside `area` (clipped) from the coverage rows of
// `coverage`, whose pixel (0, 0) lies at `origin` on the mask.
cv::Rect CombineArea(cv::Mat& mask, const cv::Mat& coverage, cv::Point origin, cv::Rect area, int value,
                     Combine combine)
{
    const cv::Rect clip = area & cv::Rect(0, 0, mask.cols, mask.rows);
    Box box;
    for (int y = clip.y; y < clip.y + clip.height; ++y) {
        std::uint8_t* m = mask.ptr<std::uint8_t>(y);
        const std::uint8_t* k = coverage.ptr<std::uint8_t>(y - origin.y) - origin.x;
        for (int x = clip.x; x < clip.x + clip.width; ++x) {
            const int old = m[x];
            const int updated = Combined(old, k[x], value, combine);
            if (updated != old) {
                m[x] = static_cast<std::uint8_t>(updated);
                box.Add(x, y);
            }
        }
    }
    return box.ToRect();
}

} // namespace

double StampSigma(unsigned int diameter, unsigned int smooth)
{
    return std::max(1u, diameter) * 0.5 * std::min(smooth, 100u) / 300.0;
}

cv::Mat MakeStamp(unsigned int diameter, unsigned int smooth)
{
    // Whole pixels around the centre pixel: an odd diameter covers exactly its width.
    const int radius = int(std::max(1u, diameter) / 2);
    const double sigma = StampSigma(diameter, smooth);
    const int reach = radius + int(std::ceil(3.0 * sigma)) + 1;
    cv::Mat stamp = cv::Mat::zeros(2 * reach + 1, 2 * reach + 1, CV_8U);
    cv::circle(stamp, cv::Point(reach, reach), radius, cv::Scalar(255), cv::FILLED, cv::LINE_8);
    if (sigma > 0.0)
        cv::GaussianBlur(stamp, stamp, cv::Size(0, 0), sigma);
    return stamp;
}

cv::Rect ApplyStamp(cv::Mat& mask, const cv::Mat& stamp, cv::Point centre, int value, Combine combine)
{
    const cv::Point origin(centre.x - stamp.cols / 2, centre.y - stamp.rows / 2);
    return CombineArea(mask, stamp, origin, cv::Rect(origin, stamp.size()), value, combine);
}

cv::Rect CloneStamp(cv::Mat& target, const cv::Mat& source, const cv::Mat& stamp, cv::Point centre, cv::Point offset,
                    int opacity)
{
    const cv::Point origin(centre.x - stamp.cols / 2, centre.y - stamp.rows / 2);
    const cv::Rect image(0, 0, target.cols, target.rows);
    // Only pixels whose source is inside the image: the rest of the disc keeps its pixels.
    const cv::Rect clip = cv::Rect(origin, stamp.size()) & image & (image + offset);
    const int channels = target.channels();
    Box box;
    for (int y = clip.y; y < clip.y + clip.height; ++y) {
        std::uint8_t* d = target.ptr<std::uint8_t>(y);
        const std::uint8_t* s = source.ptr<std::uint8_t>(y - offset.y);
        const std::uint8_t* k = stamp.ptr<std::uint8_t>(y - origin.y) - origin.x;
        for (int x = clip.x; x < clip.x + clip.width; ++x) {
            const int w = Div255(k[x] * opacity);
            if (w == 0)
                continue;
            bool changed = false;
            std::uint8_t* dp = d + x * channels;
            const std::uint8_t* sp = s + (x - offset.x) * channels;
            for (int c = 0; c < channels; ++c) {
                const int mixed = Div255(dp[c] * (255 - w) + sp[c] * w);
                changed = changed || mixed != dp[c];
                dp[c] = static_cast<std::uint8_t>(mixed);
            }
            if (changed)
                box.Add(x, y);
        }
    }
    return box.ToRect();
}

std::vector<cv::Point> StampCentres(cv::Point from, cv::Point to, double spacing, cv::Rect area)
{
    // In double: the difference and the count of two far points overflow an int.
    const double dx = double(to.x) - from.x;
    const double dy = double(to.y) - from.y;
    const double steps = std::max(1.0, std::ceil(std::hypot(dx, dy) / std::max(1.0, spacing)));
    // The share of the segment inside the area, [enter, leave] of 0..1.
    double enter = 0.0;
    double leave = 1.0;
    const auto clip = [&](double start, double delta, double low, double high) {
        if (delta == 0.0) {
            if (start < low || start > high)
                leave = -1.0;
            return;
        }
        const double a = (low - start) / delta;
        const double b = (high - start) / delta;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    };
    clip(from.x, dx, area.x, double(area.x) + area.width - 1);
    clip(from.y, dy, area.y, double(area.y) + area.height - 1);
    std::vector<cv::Point> centres;
    if (!area.empty() && enter <= leave) {
        const auto first = std::int64_t(std::max(1.0, std::ceil(enter * steps)));
        const auto last = std::int64_t(std::min(steps - 1.0, std::floor(leave * steps)));
        centres.reserve(std::size_t(std::max<std::int64_t>(0, last - first + 1)) + 1);
        for (std::int64_t i = first; i <= last; ++i) {
            const double t = double(i) / steps;
            centres.emplace_back(int(std::lround(from.x + dx * t)), int(std::lround(from.y + dy * t)));
        }
    }
    centres.push_back(to);
    return centres;
}

cv::Mat FillOutline(cv::Size size, const std::vector<cv::Point>& points, cv::Rect& area)
{
    cv::Mat coverage = cv::Mat::zeros(size, CV_8U);
    area = cv::Rect();
    if (points.size() < 3)
        return coverage;
    const std::vector<std::vector<cv::Point>> outlines{points};
    cv::fillPoly(coverage, outlines, cv::Scalar(255), cv::LINE_8);
    const cv::Rect box = cv::boundingRect(points);
    area = cv::Rect(box.x, box.y, box.width + 1, box.height + 1) & cv::Rect(cv::Point(0, 0), size);
    return coverage;
}

cv::Mat FillRoundedRectangle(cv::Size size, cv::Point first, cv::Point last, int radiusPercent, cv::Rect& area)
{
    cv::Mat coverage = cv::Mat::zeros(size, CV_8U);
    const int x0 = std::min(first.x, last.x);
    const int x1 = std::max(first.x, last.x);
    const int y0 = std::min(first.y, last.y);
    const int y1 = std::max(first.y, last.y);
    const int shorter = std::min(x1 - x0, y1 - y0);
    const int r = int(std::lround(std::clamp(radiusPercent, 0, 100) * shorter * 0.5 / 100.0));
    const cv::Scalar full(255);
    cv::rectangle(coverage, cv::Point(x0 + r, y0), cv::Point(x1 - r, y1), full, cv::FILLED, cv::LINE_8);
    cv::rectangle(coverage, cv::Point(x0, y0 + r), cv::Point(x1, y1 - r), full, cv::FILLED, cv::LINE_8);
    if (r > 0) {
        for (const cv::Point& corner : {cv::Point(x0 + r, y0 + r), cv::Point(x1 - r, y0 + r), cv::Point(x0 + r, y1 - r),
                                        cv::Point(x1 - r, y1 - r)})
            cv::circle(coverage, corner, r, full, cv::FILLED, cv::LINE_8);
    }
    area = cv::Rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1) & cv::Rect(cv::Point(0, 0), size);
    return coverage;
}

cv::Mat ColourOf(const cv::Mat& pixels, const PixFmtDescription& format)
{
    const int blue = format.GetBlue().offset, green = format.GetGreen().offset, red = format.GetRed().offset;
    // A format without the three colours (grey) would read as black.
    CV_Assert(blue >= 0 && green >= 0 && red >= 0);
    if (pixels.channels() == 3 && blue == 0 && green == 1 && red == 2)
        return pixels;
    cv::Mat colour(pixels.size(), CV_8UC3);
    const int fromTo[] = {blue, 0, green, 1, red, 2};
    cv::mixChannels(&pixels, 1, &colour, 1, fromTo, 3);
    return colour;
}

namespace {

// The wand reads a working copy of at most this larger side: the regions a click means are
// found there alone, and their edges are fitted to the photo at its full size.
constexpr int kWandSide = 768;
// Graph segmentation of the working copy (smoothing, scale of the regions, smallest region):
// regions that follow the photo's edges and take in the grain and print of a surface.
constexpr double kSegmentSigma = 0.8, kSegmentScale = 500.0;
constexpr int kSegmentSmallest = 20;
// The finer scale a clicked segment is traced again at where it straddles an edge of colours
// further apart than the tolerance.
constexpr double kFineScale = 100.0;
// It straddles one where the parts of such colours that it does not enclose make up at least this
// share of it (a face in the segment of the fair hair round it; a suit's shadowed folds make less).
constexpr double kSplitShare = 0.15;
// A click whose fine part is less than this share of the segment is on print thinner than the
// working copy resolves (a patch's orbit line), which means the surface it lies on: no split.
constexpr double kSplitClicked = 0.05;
// A segment under this share of the picture holding colours beyond the tolerance is a printed
// thing (a name tag, a patch), whose print goes with it.
constexpr double kSplitLeast = 0.03;
// The side of a split segment the click lies on parts from the other only where its grain (the
// mean lightness gradient) is at least this many times the other's: a textured surface (fair hair)
// whose segment runs into a smooth one (the skin of a face). On the smooth side the segment holds.
constexpr double kGrainShare = 1.15;
// A neighbouring region joins when its colour lies within the tolerance of the clicked one and
// within this share of it of the region it borders: a soft shading passes, an edge does not.
constexpr double kStepShare = 0.3;
// A graph segment can straddle an edge whose sides are alike in colour (skin and fair hair, one
// segment on a face). A path from the click over the working copy's pixels finds such an edge:
// each colour step above the grain of a smooth surface costs, and the path ends when its steps
// add up to this share of the tolerance. A copy enlarged from a smaller photo spreads each edge
// over more pixels, each step under the grain: a path that runs mostly outside the joined
// segments has escaped through such an edge, and is traced again with a finer grain.
constexpr double kPathSmoothing = 1.0;
constexpr float kPathGrain = 1.5f, kPathFinestGrain = 0.75f, kPathGrainStep = 0.25f;
constexpr double kPathShare = 0.3;
constexpr double kPathAgreement = 0.3;
// A compact thing's segment fills at least this share of its convex outline (a tank, a fold of a
// flag); where the path stops at its shading, the thing goes on beyond.
constexpr double kCompactFilled = 0.6;
// The path also stops at a seam or fold across a surface (a suit's pocket seam), where the clicked
// segment goes on beyond it in the colour it has on the path's side: a part of the segment past
// the path whose median colour lies within this share of the tolerance of that side's, and which
// is at most kSeamPart of what the path reached of the segment, is the same surface and stays where
// a seam lies between them (kSeamLine). One of another colour (a flag the suit's segment runs into)
// lies further off.
constexpr double kSeamShare = 0.3;
constexpr double kSeamPart = 0.25;
// A seam is a line of another shade than the surface either side of it: the pixels within kSeamLine
// of both the part and the path lie further than kSeamShare of the tolerance from the part's colour
// and from the path's within kSeamSide of the part. Where the path stopped at shading instead (on a
// face whose skin its segment shares with the hair), the line has the colour of one side or the
// other, and the part is a thing of its own.
constexpr int kSeamLine = 3, kSeamSide = 8;
// Print splits a thing's segments on a soft copy (a woven name tag enlarged from a small photo),
// and neither they nor the path join its parts. The pixels of the clicked colour joined to the
// click take them in, with the print they enclose, where they stay within this share of the
// picture: one that runs further has left the thing through a soft edge (skin into fair hair),
// where the segments and the path hold. Of the segments it runs into it keeps those it takes at
// least this share of: it brushes another thing of a like colour only along its edge (the rim of
// a helmet against the tag).
constexpr double kFloodMost = 0.05;
constexpr double kFloodSegmentShare = 0.3;
// Print that touches the thing's border (a tag's wings and lettering running into its frame) is
// not enclosed by the pixels of the clicked colour. What lies within their convex outline joins
// them a segment at a time, where the segment lies at least this share within it: the print does,
// a neighbour that overlaps a corner (a helmet over the tag) lies mostly outside.
constexpr double kOutlineSegmentShare = 0.5;
// The outline stands for the thing only where the pixels of the clicked colour fill at least this
// share of it (a tag's blue around its print): a bent thing (a cable, a horseshoe, a shadow along
// two edges) fills a small share of its outline, which then holds other things. What the outline
// adds counts against kFloodMost as well.
constexpr double kOutlineFilled = 0.3;
// The print runs into a frame of its colour around the thing (a tag's white border), which the
// clicked colour does not reach either: the pixels of the print's colour joined to it within this
// many pixels of the working copy around the thing are its frame (one or two pixels wide, and the
// blend of its edges).
constexpr int kFrameWidth = 3;
// A click on print thinner than the working copy resolves (a tag's lettering or frame on a soft
// copy) lands in a segment of what its pixels blend into, whose mean colour then lies further
// than this many tolerances from the clicked one (a surface's shading keeps its segment within
// it): the path and the pixels of the clicked colour alone say what was clicked.
constexpr double kStraddleShare = 1.5;
// So does a click on such print whose segment's pixels lie within the tolerance of the clicked
// colour for less than this share: a tag's white frame blended into the suit around it on a soft
// copy, whose mean the frame's own pixels pull closer than kStraddleShare. A textured surface
// (a patch's woven purple and its print) keeps more of its pixels near any of its own colours.
constexpr double kForeignShare = 0.25;
// The segmentation can draw the edge of thin print a pixel or two off (a patch's purple beside a
// light streak on a sharply enlarged copy): a click whose segment straddles it that way means the
// segment of its colour within this many pixels of the working copy, where there is one.
constexpr int kSegmentReach = 2;
// A click on a blend at the edge of print (a dark pixel where an emblem's wing meets a tag's blue)
// floods the colours on both sides of it: the surface the path finds around the click, and a colour
// beyond it. That colour belongs to the thing where its pixels hold the surface (the tag's blue
// around the print, when the print was clicked), and their convex outline takes in at least this
// share of it; where they lie beside the surface, they are another thing (a helmet's darker rim
// over the tag's corner), and the flood keeps to the surface.
constexpr double kSurroundShare = 0.5;
// Where the segments hold against the path, a clicked segment less than this share of whose
// pixels lie within the tolerance of the clicked colour is a blend of things (print, the blue it is
// printed on and a helmet rim beside it on a sharply enlarged copy); where the pixels of the
// clicked colour joined to the click are no smaller than the path's agreement share of it, they
// take its place.
constexpr double kMixedShare = 0.5;
// A click on print in such a segment means the surface the print lies on as well: the segment's
// pixels within this share of the tolerance of its other colour (the tag's blue around the emblem),
// which keeps a darker thing that blends into that colour beside it (a helmet's rim) apart.
constexpr double kSurfaceShare = 0.5;
// Print thinner than the working copy resolves can split from the thing it is printed on whichever
// way the click's pixel falls (a tag's emblem on a soft copy: a pixel off, its segment is the
// emblem alone and the tag's blue lies just beyond the tolerance of the emblem's white). The
// colour around such a region lies further than this many tolerances from the clicked one (a
// surface's shading or the hair around a face lie closer) ...
constexpr double kPrintApart = 1.3;
// ... and a frame of the print's colour, within kFrameWidth of the surface, runs along at least
// this share of the surface's outline (a tag's white border round its blue): a patch's purple
// round its shuttle meets only the light blend of its edge with the suit here and there ...
constexpr double kFramedShare = 0.5;
// ... where the frame is a band: a band as wide again beyond it holds at most this share of the
// print's colour (round a cat's eye the fur of the iris's colour goes on) ...
constexpr double kFramedBeyond = 0.3;
// ... and the surface with its print fills at least this share of its convex outline (a tag; a
// shelf's boards or a helmet's rim run off round other things).
constexpr double kFramedFilled = 0.8;

// Lab colour (L 0..100) of an 8-bit Lab pixel.
cv::Vec3d LabOf(const cv::Vec3b& v)
{
    return {v[0] * 100.0 / 255.0, double(v[1]) - 128.0, double(v[2]) - 128.0};
}

// The pixels of `labels` whose label `chosen` marks, as 255.
cv::Mat Chosen(const cv::Mat& labels, const std::vector<char>& chosen)
{
    cv::Mat mask(labels.size(), CV_8U);
    for (int y = 0; y < labels.rows; ++y) {
        const int* label = labels.ptr<int>(y);
        auto* out = mask.ptr<std::uint8_t>(y);
        for (int x = 0; x < labels.cols; ++x)
            out[x] = chosen[std::size_t(label[x])] ? 255 : 0;
    }
    return mask;
}

// The pixels of `mask` (0 or 255) in the segments of `labels` (below `count`) it covers at least
// `share` of.
cv::Mat WhereMostlyCovered(const cv::Mat& mask, const cv::Mat& labels, int count, double share)
{
    std::vector<int> size(std::size_t(count), 0), covered(std::size_t(count), 0);
    for (int y = 0; y < labels.rows; ++y) {
        const int* label = labels.ptr<int>(y);
        const auto* in = mask.ptr<std::uint8_t>(y);
        for (int x = 0; x < labels.cols; ++x) {
            if (label[x] >= count)
                continue;
            ++size[std::size_t(label[x])];
            covered[std::size_t(label[x])] += in[x] != 0;
        }
    }
    std::vector<char> chosen(std::size_t(count) + 1, 0);
    for (std::size_t i = 0; i < size.size(); ++i)
        chosen[i] = covered[i] > 0 && covered[i] >= share * size[i];
    cv::Mat clipped;
    cv::min(labels, count, clipped);
    return mask & Chosen(clipped, chosen);
}

// The segments of `labels` (below `count`) of at least kSplitLeast of the picture and fewer than
// `most` pixels, as 255.
cv::Mat LargeSegmentsUnder(const cv::Mat& labels, int count, int most)
{
    std::vector<int> size(std::size_t(count) + 1, 0);
    for (int y = 0; y < labels.rows; ++y) {
        const int* label = labels.ptr<int>(y);
        for (int x = 0; x < labels.cols; ++x)
            ++size[std::size_t(std::min(label[x], count))];
    }
    std::vector<char> large(std::size_t(count) + 1, 0);
    for (std::size_t l = 0; l < std::size_t(count); ++l)
        large[l] = size[l] >= kSplitLeast * double(labels.total()) && size[l] < most;
    cv::Mat clipped;
    cv::min(labels, count, clipped);
    return Chosen(clipped, large);
}

// The segment a click at `seed` of colour `clicked` means: the one there, unless its mean colour
// lies further than kStraddleShare tolerances from the click and a segment within kSegmentReach of
// it lies within that (the segmentation drew an edge of soft print a pixel or two off, and the
// click's pixel belongs to the thing beside it).
int ClickedSegment(const cv::Mat& labels, const std::vector<cv::Vec3d>& mean, cv::Point seed, const cv::Vec3d& clicked,
                   double tolerance)
{
    int chosen = labels.at<int>(seed);
    double nearest = cv::norm(mean[std::size_t(chosen)] - clicked);
    if (nearest <= kStraddleShare * tolerance)
        return chosen;
    const cv::Rect near =
        cv::Rect(seed.x - kSegmentReach, seed.y - kSegmentReach, 2 * kSegmentReach + 1, 2 * kSegmentReach + 1) &
        cv::Rect(0, 0, labels.cols, labels.rows);
    for (int y = near.y; y < near.y + near.height; ++y)
        for (int x = near.x; x < near.x + near.width; ++x) {
            const int l = labels.at<int>(y, x);
            const double off = cv::norm(mean[std::size_t(l)] - clicked);
            if (off < nearest && off <= kStraddleShare * tolerance) {
                nearest = off;
                chosen = l;
            }
        }
    return chosen;
}

// Adds to `mask` (0 or 255) what it encloses.
void FillHoles(cv::Mat& mask)
{
    cv::Mat outside;
    cv::copyMakeBorder(mask, outside, 1, 1, 1, 1, cv::BORDER_CONSTANT | cv::BORDER_ISOLATED, cv::Scalar(0));
    cv::floodFill(outside, cv::Point(0, 0), cv::Scalar(255));
    mask |= ~outside(cv::Rect(1, 1, mask.cols, mask.rows));
}

// The working copy as the path reads it: smoothed, in float Lab.
cv::Mat PathColours(const cv::Mat& work)
{
    cv::Mat smooth, lab;
    work.convertTo(smooth, CV_32F, 1.0 / 255.0);
    cv::GaussianBlur(smooth, smooth, cv::Size(0, 0), kPathSmoothing);
    cv::cvtColor(smooth, lab, cv::COLOR_BGR2Lab);
    return lab;
}

// The segments of a labelling: their mean Lab colours, sizes and neighbours.
struct Segments
{
    std::vector<cv::Vec3d> mean;
    std::vector<int> size;
    std::vector<std::vector<int>> neighbours;
};

// `count`: at least as many as the labels hold.
Segments SegmentsOf(const cv::Mat& labels, const cv::Mat& lab, std::size_t count = 0)
{
    double most = 0;
    cv::minMaxLoc(labels, nullptr, &most);
    count = std::max(count, std::size_t(most) + 1);
    Segments segments{std::vector<cv::Vec3d>(count), std::vector<int>(count, 0), std::vector<std::vector<int>>(count)};
    std::vector<std::uint64_t> pairs;
    for (int y = 0; y < labels.rows; ++y) {
        const int* row = labels.ptr<int>(y);
        const int* below = y + 1 < labels.rows ? labels.ptr<int>(y + 1) : nullptr;
        const auto* colours = lab.ptr<cv::Vec3b>(y);
        for (int x = 0; x < labels.cols; ++x) {
            const int l = row[x];
            segments.mean[std::size_t(l)] += LabOf(colours[x]);
            ++segments.size[std::size_t(l)];
            for (const int other : {x + 1 < labels.cols ? row[x + 1] : l, below ? below[x] : l})
                if (other != l)
                    pairs.push_back(std::uint64_t(std::min(l, other)) << 32 | std::uint64_t(std::max(l, other)));
        }
    }
    for (std::size_t i = 0; i < count; ++i)
        segments.mean[i] /= double(std::max(segments.size[i], 1));
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    for (const std::uint64_t pair : pairs) {
        const int a = int(pair >> 32), b = int(pair & 0xffffffffu);
        segments.neighbours[std::size_t(a)].push_back(b);
        segments.neighbours[std::size_t(b)].push_back(a);
    }
    return segments;
}

// The side (1 or 2) each segment goes with, from those `side` gives one already: the others, the
// nearest in colour to a neighbour with a side first, take that neighbour's side, so that a part
// of the colour both sides share (a shadowed cheek between fair hair and the skin) goes with the
// side it shades into; 0 for those no side reaches.
std::vector<char> Sides(const Segments& segments, std::vector<char> side)
{
    using Entry = std::pair<double, std::pair<int, int>>; // colour step, (segment, from)
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    const auto reach = [&](int from) {
        for (const int to : segments.neighbours[std::size_t(from)])
            if (side[std::size_t(to)] == 0)
                open.push({cv::norm(segments.mean[std::size_t(to)] - segments.mean[std::size_t(from)]), {to, from}});
    };
    for (std::size_t i = 0; i < side.size(); ++i)
        if (side[i] != 0)
            reach(int(i));
    while (!open.empty()) {
        const auto [to, from] = open.top().second;
        open.pop();
        if (side[std::size_t(to)] != 0)
            continue;
        side[std::size_t(to)] = side[std::size_t(from)];
        reach(to);
    }
    return side;
}

// The segments joined to `clicked`: a neighbour joins when its mean colour lies within the
// tolerance of the clicked segment's and within kStepShare of it of the segment it borders.
std::vector<char> SegmentsJoinedTo(const Segments& segments, int clicked, double tolerance)
{
    std::vector<char> joined(segments.mean.size(), 0);
    std::vector<int> open{clicked};
    joined[std::size_t(clicked)] = 1;
    const cv::Vec3d& origin = segments.mean[std::size_t(clicked)];
    while (!open.empty()) {
        const int from = open.back();
        open.pop_back();
        for (const int to : segments.neighbours[std::size_t(from)]) {
            const cv::Vec3d& colour = segments.mean[std::size_t(to)];
            if (joined[std::size_t(to)] || cv::norm(colour - origin) > tolerance ||
                cv::norm(colour - segments.mean[std::size_t(from)]) > kStepShare * tolerance)
                continue;
            joined[std::size_t(to)] = 1;
            open.push_back(to);
        }
    }
    return joined;
}

// Where the clicked segment (`clicked` in `labels`) straddles an edge between colours further
// apart than the tolerance (fair hair into the skin of a face), the part beyond that edge becomes
// segments of their own: the segment is traced again at kFineScale within its box, the fine
// segments the click's one joins (SegmentsJoinedTo) and those beyond the tolerance of it are the
// two sides, the others go with the side they shade into (Sides), and those not on the click's side
// take new labels from `count` on, which grows past them. Only a large segment (kSplitLeast) whose
// far colours it does not enclose (kSplitShare), clicked on more than a sliver (kSplitClicked), on
// the coarser-grained side (kGrainShare), splits; clicked on the other side, it holds. Returns which.
enum class ColourEdge
{
    None,
    Held,
    Split
};

ColourEdge SplitAtColourEdges(const cv::Mat& work, const cv::Mat& lab, cv::Mat& labels, int clicked, cv::Point seed,
                              double tolerance, int& count)
{
    const cv::Mat coarse = labels == clicked;
    const int whole = cv::countNonZero(coarse);
    if (whole < kSplitLeast * double(coarse.total()))
        return ColourEdge::None;
    const cv::Rect box = cv::boundingRect(coarse);
    cv::Mat fine;
    cv::ximgproc::segmentation::createGraphSegmentation(kSegmentSigma, float(kFineScale), kSegmentSmallest)
        ->processImage(work(box), fine);
    // Only the clicked segment's pixels count: the box holds others.
    const int outside = [&fine] {
        double most = 0;
        cv::minMaxLoc(fine, nullptr, &most);
        return int(most) + 1;
    }();
    fine.setTo(cv::Scalar(outside), ~coarse(box));
    Segments parts = SegmentsOf(fine, lab(box), std::size_t(outside) + 1);
    // What lies outside the clicked segment joins nothing.
    for (std::vector<int>& next : parts.neighbours)
        next.erase(std::remove(next.begin(), next.end(), outside), next.end());
    parts.neighbours[std::size_t(outside)].clear();
    const int start = fine.at<int>(seed - box.tl());
    const std::vector<char> joined = SegmentsJoinedTo(parts, start, tolerance);
    std::vector<char> apart(parts.mean.size(), 0);
    for (std::size_t i = 0; i < std::size_t(outside); ++i)
        apart[i] = !joined[i] && cv::norm(parts.mean[i] - parts.mean[std::size_t(start)]) > tolerance;
    // Print the segment encloses (a patch's emblem) is part of the surface, and no edge of it.
    const cv::Mat beyond = Chosen(fine, apart);
    cv::Mat held = coarse(box) & ~beyond;
    FillHoles(held);
    if (cv::countNonZero(beyond & ~held) < kSplitShare * whole ||
        cv::countNonZero(Chosen(fine, joined)) < kSplitClicked * whole)
        return ColourEdge::None;
    std::vector<char> side(parts.mean.size(), 0);
    for (std::size_t i = 0; i < std::size_t(outside); ++i)
        side[i] = joined[i] ? 1 : apart[i] ? 2 : 0;
    side = Sides(parts, side);
    // The grain of each side: the mean gradient of its lightness.
    std::vector<char> clickSide(side.size()), otherSide(side.size());
    for (std::size_t i = 0; i < side.size(); ++i) {
        clickSide[i] = side[i] == 1;
        otherSide[i] = side[i] == 2;
    }
    cv::Mat lightness, dx, dy, grain;
    cv::extractChannel(lab(box), lightness, 0);
    cv::Sobel(lightness, dx, CV_32F, 1, 0);
    cv::Sobel(lightness, dy, CV_32F, 0, 1);
    cv::magnitude(dx, dy, grain);
    const double clickGrain = cv::mean(grain, Chosen(fine, clickSide))[0],
                 otherGrain = cv::mean(grain, Chosen(fine, otherSide))[0];
    if (clickGrain < kGrainShare * otherGrain)
        return ColourEdge::Held;
    for (int y = 0; y < box.height; ++y) {
        const int* part = fine.ptr<int>(y);
        int* label = labels.ptr<int>(box.y + y) + box.x;
        for (int x = 0; x < box.width; ++x)
            if (part[x] != outside && side[std::size_t(part[x])] != 1)
                label[x] = count + part[x];
    }
    count += outside;
    return ColourEdge::Split;
}

// The segments of `work` joined to the one a click at `seed` of colour `colour` means
// (ClickedSegment, its label into `clickedLabel`, split at colour edges by SplitAtColourEdges, what
// that found into `edge`), as 255 in a mask of work's size, and the segments' labels, those split
// off from `firstSplit` on.
cv::Mat JoinedSegments(const cv::Mat& work, cv::Point seed, const cv::Vec3f& colour, double tolerance, cv::Mat& labels,
                       int& clickedLabel, int& firstSplit, ColourEdge& edge)
{
    cv::ximgproc::segmentation::createGraphSegmentation(kSegmentSigma, float(kSegmentScale), kSegmentSmallest)
        ->processImage(work, labels);
    cv::Mat lab;
    cv::cvtColor(work, lab, cv::COLOR_BGR2Lab);
    Segments segments = SegmentsOf(labels, lab);
    const int clicked =
        ClickedSegment(labels, segments.mean, seed, cv::Vec3d(colour[0], colour[1], colour[2]), tolerance);
    clickedLabel = clicked;
    int count = int(segments.mean.size());
    firstSplit = count;
    edge = labels.at<int>(seed) == clicked ? SplitAtColourEdges(work, lab, labels, clicked, seed, tolerance, count)
                                           : ColourEdge::None;
    if (edge == ColourEdge::Split)
        segments = SegmentsOf(labels, lab);
    return Chosen(labels, SegmentsJoinedTo(segments, clicked, tolerance));
}

// The colour clicked at `seed` in `lab` (PathColours): its own pixel, whose smoothing already
// evens out a surface's grain; a mean around it would blend print thinner than the working copy
// resolves with what it is printed on (a tag's emblem with its blue), and flood neither.
cv::Vec3f ColourAt(const cv::Mat& lab, cv::Point seed)
{
    return lab.at<cv::Vec3f>(seed);
}

// The pixels of `lab` (PathColours) that a path from `seed` reaches (see kPathShare), steps up
// to `grain` free, as 255 in a mask of its size.
cv::Mat PathRegion(const cv::Mat& lab, cv::Point seed, double tolerance, float grain)
{
    const int width = lab.cols, height = lab.rows;
    const cv::Vec3f clicked = ColourAt(lab, seed);
    const float budget = float(kPathShare * tolerance);
    const float widest = float(tolerance * tolerance);
    // Flat views of the continuous matrices, indexed by y x width + x.
    cv::Mat cost(lab.size(), CV_32F, cv::Scalar(std::numeric_limits<float>::max()));
    cv::Mat region = cv::Mat::zeros(lab.size(), CV_8U);
    const cv::Mat colours = lab.isContinuous() ? lab : lab.clone();
    const auto* colourAt = colours.ptr<cv::Vec3f>();
    float* costAt = cost.ptr<float>();
    std::uint8_t* reached = region.ptr<std::uint8_t>();
    using Step = std::pair<float, int>;
    std::priority_queue<Step, std::vector<Step>, std::greater<Step>> open;
    const int start = seed.y * width + seed.x;
    costAt[start] = 0.0f;
    open.push({0.0f, start});
    while (!open.empty()) {
        const auto [spent, at] = open.top();
        open.pop();
        if (spent > costAt[at])
            continue;
        reached[at] = 255;
        const cv::Vec3f& here = colourAt[at];
        const int x = at % width, y = at / width;
        const int next[4] = {x > 0 ? at - 1 : -1, x + 1 < width ? at + 1 : -1, y > 0 ? at - width : -1,
                             y + 1 < height ? at + width : -1};
        for (const int n : next) {
            if (n < 0)
                continue;
            const cv::Vec3f& colour = colourAt[n];
            const cv::Vec3f off = colour - clicked, step = colour - here;
            if (off.dot(off) > widest)
                continue;
            const float total = spent + std::max(0.0f, std::sqrt(step.dot(step)) - grain);
            if (total > budget || total >= costAt[n])
                continue;
            costAt[n] = total;
            open.push({total, n});
        }
    }
    return region;
}

// PathRegion with the holes it encloses (the eyes and mouth of a face), which belong to it.
cv::Mat EnclosedPathRegion(const cv::Mat& lab, cv::Point seed, double tolerance, float grain)
{
    cv::Mat region = PathRegion(lab, seed, tolerance, grain);
    FillHoles(region);
    return region;
}

// The pixels a closed contour of pixel centres takes in, its edge pixels too (the area between the
// centres alone leaves out half of each edge pixel, all of a thin part).
double PixelsWithin(const std::vector<cv::Point>& contour)
{
    return cv::contourArea(contour) + cv::arcLength(contour, true) / 2.0 + 1.0;
}

// The convex outlines of the parts of `mask` (0 or 255) that fill at least kOutlineFilled of
// them, filled.
cv::Mat ConvexOutlines(const cv::Mat& mask)
{
    std::vector<std::vector<cv::Point>> parts;
    cv::findContours(mask.clone(), parts, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    cv::Mat outline = cv::Mat::zeros(mask.size(), CV_8U);
    std::vector<cv::Point> hull;
    for (const std::vector<cv::Point>& part : parts) {
        cv::convexHull(part, hull);
        if (PixelsWithin(part) >= kOutlineFilled * PixelsWithin(hull))
            cv::fillConvexPoly(outline, hull, cv::Scalar(255));
    }
    return outline;
}

// The convex outline of all of `mask` (0 or 255), filled.
cv::Mat ConvexOutline(const cv::Mat& mask)
{
    std::vector<cv::Point> points, hull;
    cv::findNonZero(mask, points);
    cv::Mat outline = cv::Mat::zeros(mask.size(), CV_8U);
    if (!points.empty()) {
        cv::convexHull(points, hull);
        cv::fillConvexPoly(outline, hull, cv::Scalar(255));
    }
    return outline;
}

// Adds to `mask` (0 or 255) the segments (`labels`, of `size` pixels each) that lie mostly within
// the convex outline of one of its parts, as far as they lie within it (kOutlineSegmentShare).
void AddWithinOutline(cv::Mat& mask, const cv::Mat& labels, const std::vector<int>& size)
{
    const cv::Mat outline = ConvexOutlines(mask);
    std::vector<int> within(size.size(), 0);
    for (int y = 0; y < labels.rows; ++y) {
        const int* label = labels.ptr<int>(y);
        const auto* in = outline.ptr<std::uint8_t>(y);
        for (int x = 0; x < labels.cols; ++x)
            within[std::size_t(label[x])] += in[x] != 0;
    }
    for (int y = 0; y < labels.rows; ++y) {
        const int* label = labels.ptr<int>(y);
        const auto* in = outline.ptr<std::uint8_t>(y);
        auto* out = mask.ptr<std::uint8_t>(y);
        for (int x = 0; x < labels.cols; ++x) {
            const std::size_t l = std::size_t(label[x]);
            if (in[x] != 0 && within[l] >= kOutlineSegmentShare * size[l])
                out[x] = 255;
        }
    }
}

// The parts (4-connected) of `candidates` (0 or 255) that hold a pixel of `meeting`, as 255.
cv::Mat PartsMeeting(const cv::Mat& candidates, const cv::Mat& meeting)
{
    cv::Mat parts;
    const int count = cv::connectedComponents(candidates, parts, 4, CV_32S);
    std::vector<char> meets(std::size_t(count), 0);
    for (int y = 0; y < parts.rows; ++y) {
        const int* part = parts.ptr<int>(y);
        const auto* in = meeting.ptr<std::uint8_t>(y);
        for (int x = 0; x < parts.cols; ++x)
            if (in[x] != 0)
                meets[std::size_t(part[x])] = 1;
    }
    // Label 0 is what lies outside the candidates.
    meets[0] = 0;
    return Chosen(parts, meets);
}

// Adds to `mask` (0 or 255) the pixels of a band kFrameWidth wide around it that lie within
// `tolerance` of the mean colour in `lab` of `print` (the part of the mask its outline added) and
// join it through such pixels: a frame of the print's colour that the print runs into.
void AddFrame(cv::Mat& mask, const cv::Mat& print, const cv::Mat& lab, double tolerance)
{
    if (cv::countNonZero(print) == 0)
        return;
    const cv::Scalar mean = cv::mean(lab, print);
    const cv::Vec3f reference{float(mean[0]), float(mean[1]), float(mean[2])};
    cv::Mat band;
    cv::dilate(mask, band,
               cv::getStructuringElement(cv::MORPH_RECT, cv::Size(2 * kFrameWidth + 1, 2 * kFrameWidth + 1)));
    band &= ~mask;
    const float widest = float(tolerance * tolerance);
    cv::Mat open = print.clone();
    for (int y = 0; y < mask.rows; ++y) {
        const auto* colour = lab.ptr<cv::Vec3f>(y);
        const auto* in = band.ptr<std::uint8_t>(y);
        auto* out = open.ptr<std::uint8_t>(y);
        for (int x = 0; x < mask.cols; ++x) {
            const cv::Vec3f off = colour[x] - reference;
            if (in[x] != 0 && off.dot(off) <= widest)
                out[x] = 255;
        }
    }
    // The candidates joined to the print.
    mask |= PartsMeeting(open, print);
}

// The pixels of `lab` (PathColours) within `tolerance` of `colour`, as 255.
cv::Mat LikeColour(const cv::Mat& lab, const cv::Vec3f& colour, double tolerance)
{
    const float widest = float(tolerance * tolerance);
    cv::Mat alike(lab.size(), CV_8U);
    for (int y = 0; y < lab.rows; ++y) {
        const auto* in = lab.ptr<cv::Vec3f>(y);
        auto* out = alike.ptr<std::uint8_t>(y);
        for (int x = 0; x < lab.cols; ++x) {
            const cv::Vec3f off = in[x] - colour;
            out[x] = off.dot(off) <= widest ? 255 : 0;
        }
    }
    return alike;
}

// The pixels of `mask` (0 or 255) joined to `seed`, as 255.
cv::Mat JoinedTo(const cv::Mat& mask, cv::Point seed)
{
    cv::Mat reached = cv::Mat::zeros(mask.rows + 2, mask.cols + 2, CV_8U);
    if (mask.at<std::uint8_t>(seed) != 0)
        cv::floodFill(mask, reached, seed, cv::Scalar(255), nullptr, cv::Scalar(0), cv::Scalar(0),
                      4 | cv::FLOODFILL_MASK_ONLY | (255 << 8));
    return reached(cv::Rect(1, 1, mask.cols, mask.rows)).clone();
}

// The median of each channel of `lab` over the pixels of `mask` (at least one).
cv::Vec3f MedianColour(const cv::Mat& lab, const cv::Mat& mask)
{
    std::vector<float> channels[3];
    for (int y = 0; y < lab.rows; ++y) {
        const auto* colour = lab.ptr<cv::Vec3f>(y);
        const auto* in = mask.ptr<std::uint8_t>(y);
        for (int x = 0; x < lab.cols; ++x)
            if (in[x] != 0)
                for (int c = 0; c < 3; ++c)
                    channels[c].push_back(colour[x][c]);
    }
    cv::Vec3f median;
    for (int c = 0; c < 3; ++c) {
        std::vector<float>& values = channels[c];
        const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        median[c] = *middle;
    }
    return median;
}

// `flood` (ColourFlood from `seed`) kept to the surface the path (`path`, PathRegion) found around the
// click, where what it takes beyond that surface's colour (further than `tolerance` from the path's
// median colour) is something beside the thing (kSurroundShare).
cv::Mat KeptToTheSurface(const cv::Mat& flood, const cv::Mat& lab, const cv::Mat& path, cv::Point seed,
                         double tolerance)
{
    const cv::Mat beyond = flood & ~LikeColour(lab, MedianColour(lab, path), tolerance);
    std::vector<cv::Point> points, hull;
    cv::findNonZero(beyond, points);
    if (points.empty())
        return flood;
    cv::convexHull(points, hull);
    cv::Mat outline = cv::Mat::zeros(flood.size(), CV_8U);
    cv::fillConvexPoly(outline, hull, cv::Scalar(255));
    const cv::Mat surface = flood & ~beyond;
    if (surface.at<std::uint8_t>(seed) == 0 ||
        cv::countNonZero(surface & outline) >= kSurroundShare * cv::countNonZero(surface))
        return flood;
    cv::Mat kept = JoinedTo(surface, seed);
    FillHoles(kept);
    return kept;
}

// The pixels of `lab` (PathColours) within `tolerance` of the colour at `seed` and joined to it,
// with what they enclose; empty when they run over more than kFloodMost of the picture.
cv::Mat ColourFlood(const cv::Mat& lab, cv::Point seed, double tolerance)
{
    cv::Mat flood = JoinedTo(LikeColour(lab, ColourAt(lab, seed), tolerance), seed);
    FillHoles(flood);
    if (cv::countNonZero(flood) > kFloodMost * double(flood.total()))
        return {};
    return flood;
}

// The surface of a blend segment (`segment`) that the print a click flooded (`flood`, of the
// clicked colour `clicked`) lies on: the segment's pixels of its other colour joined to the print,
// with what they enclose, where they hold the print (kSurroundShare of it within their convex
// outline; empty where they lie beside it, a helmet's rim beside a tag), and the print and frame
// their outline takes in (a tag's lettering below a line of its print, running into its frame).
// Empty too where all that runs over more than kFloodMost of the picture: a thing print lies on is
// small, and a larger surface is a thing of its own (the face a blend segment of fair hair joins).
cv::Mat HeldSurface(const cv::Mat& segment, const cv::Mat& flood, const cv::Mat& lab, const cv::Vec3f& clicked,
                    double tolerance)
{
    const cv::Mat print = LikeColour(lab, clicked, tolerance);
    const cv::Mat other = segment & ~print;
    if (cv::countNonZero(other) == 0)
        return {};
    const cv::Mat surface = segment & LikeColour(lab, MedianColour(lab, other), kSurfaceShare * tolerance);
    cv::Mat touching;
    cv::dilate(flood, touching, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
    cv::Mat held = PartsMeeting(surface, touching);
    std::vector<cv::Point> points, hull;
    cv::findNonZero(held, points);
    if (points.empty())
        return {};
    cv::convexHull(points, hull);
    cv::Mat outline = cv::Mat::zeros(held.size(), CV_8U);
    cv::fillConvexPoly(outline, hull, cv::Scalar(255));
    if (cv::countNonZero(flood & outline) < kSurroundShare * cv::countNonZero(flood))
        return {};
    held |= flood;
    FillHoles(held);
    held |= ConvexOutlines(held) & (segment | print);
    AddFrame(held, held & print, lab, tolerance);
    if (cv::countNonZero(held) > kFloodMost * double(held.total()))
        return {};
    return held;
}

// The pixels of `mask` (0 or 255) within `width` pixels of it (a square reach), as 255.
cv::Mat Reach(const cv::Mat& mask, int width)
{
    cv::Mat reach;
    cv::dilate(mask, reach, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(2 * width + 1, 2 * width + 1)));
    return reach;
}

// The photo's own long edges on the working copy: the Canny lines of a copy smoothed by
// kEdgeSmoothing that run on for at least `length` pixels (kEdgeLength: a hairline, the outline of
// a thing; a strand of hair or a fleck of print gives shorter ones), widened by kEdgeWidth pixels,
// which also closes the gaps Canny leaves where two lines meet.
constexpr double kEdgeSmoothing = 1.5, kEdgeLow = 30.0, kEdgeHigh = 80.0;
constexpr int kEdgeLength = 30, kEdgeWidth = 1;

cv::Mat LongEdges(const cv::Mat& work, int length = kEdgeLength)
{
    cv::Mat smooth, lines;
    cv::GaussianBlur(work, smooth, cv::Size(0, 0), kEdgeSmoothing);
    cv::Canny(smooth, lines, kEdgeLow, kEdgeHigh, 3, true);
    cv::Mat parts, stats, centres;
    const int count = cv::connectedComponentsWithStats(lines, parts, stats, centres, 8, CV_32S);
    std::vector<char> longer(std::size_t(count), 0);
    for (int part = 1; part < count; ++part)
        longer[std::size_t(part)] = stats.at<int>(part, cv::CC_STAT_AREA) >= length;
    return Reach(Chosen(parts, longer), kEdgeWidth);
}

// The pixels of `candidates` (0 or 255) that `from` reaches through them without crossing
// `edges` (LongEdges), and the edges' own pixels of `candidates` they border.
cv::Mat ReachedWithinEdges(const cv::Mat& candidates, const cv::Mat& from, const cv::Mat& edges)
{
    cv::Mat touching;
    cv::dilate(from & ~edges, touching, cv::getStructuringElement(cv::MORPH_CROSS, cv::Size(3, 3)));
    cv::Mat reached = PartsMeeting(candidates & ~edges, touching);
    reached |= Reach(reached, kEdgeWidth + 1) & candidates & edges;
    return reached;
}

// A large segment besides the clicked one (kSplitLeast of the picture) that the flood keeps
// (kFloodSegmentShare) can straddle an edge whose sides are alike in colour: the hair beside the
// clicked lock and the shaded cheek beyond its hairline. Of such a segment `flood` keeps only what
// it reaches from the rest of the flood without crossing a long edge of `work` (LongEdges), and
// the edge's own pixels it borders, where that is at least kEdgeKept of what it holds of the
// segment: reaching less, it was stopped at the segment's own border, drawn along an edge there
// (a helmet ring's segment entered across the shine along its rim), and the edges within say
// nothing of where the thing ends. Returns whether it dropped any pixel.
constexpr double kEdgeKept = 0.5;

bool StopAtEdges(cv::Mat& flood, const cv::Mat& work, const cv::Mat& labels, const std::vector<int>& size,
                 const std::vector<int>& taken, int clickedSegment, int firstSplit)
{
    cv::Mat edges;
    bool stopped = false;
    for (std::size_t l = 0; l < size.size(); ++l) {
        if (int(l) == clickedSegment || int(l) >= firstSplit || taken[l] < kFloodSegmentShare * size[l] ||
            size[l] < kSplitLeast * double(flood.total()))
            continue;
        if (edges.empty())
            edges = LongEdges(work);
        const cv::Mat segment = labels == int(l);
        const cv::Mat part = flood & segment, rest = flood & ~segment;
        const cv::Mat kept = ReachedWithinEdges(part, rest, edges);
        const int held = cv::countNonZero(part), reached = cv::countNonZero(kept);
        if (reached < kEdgeKept * held)
            continue;
        stopped = stopped || reached < held;
        flood = rest | kept;
    }
    return stopped;
}

// The clicked segment itself can straddle such an edge where the working copy is enlarged from a
// smaller photo (the temple's lock, the hair beyond it and the shaded cheek beyond the hairline as
// one segment). Of a large clicked segment (kSplitLeast of the picture) `flood` keeps only what the
// path (PathRegion) reaches without crossing a long edge, under kEdgeKept's rule. The strands of
// the hair the flood starts in draw lines of their own there, longer on an enlarged copy: only
// lines of kClickedEdgeLength part the clicked segment. Returns whether it dropped any pixel.
constexpr int kClickedEdgeLength = 2 * kEdgeLength;

bool StopAtEdgesInTheClicked(cv::Mat& flood, const cv::Mat& work, const cv::Mat& clickedSegment, int segmentSize,
                             const cv::Mat& path)
{
    if (segmentSize < kSplitLeast * double(flood.total()))
        return false;
    const cv::Mat part = flood & clickedSegment;
    const cv::Mat kept = ReachedWithinEdges(part, path, LongEdges(work, kClickedEdgeLength));
    const int held = cv::countNonZero(part), reached = cv::countNonZero(kept);
    if (reached < kEdgeKept * held || reached == held)
        return false;
    flood = (flood & ~clickedSegment) | kept;
    return true;
}

// `flood` (ColourFlood) less the segments (`labels`) besides the clicked one it takes too little
// of or that were split off the clicked one (from `firstSplit` on: the flood of a colour a shadow
// shares runs over the edge the split found, fair hair into a cheek), and stopped at the long
// edges of `work` within a large segment (StopAtEdges), with what it encloses, what its outline
// holds (AddWithinOutline) and its frame (AddFrame). A flood stopped at an edge, here or before
// (`stoppedBefore`), has found the thing's outline there: what its convex outline holds besides (a
// face within the hair's curve) is another thing.
cv::Mat LikeColoured(cv::Mat flood, const cv::Mat& work, const cv::Mat& lab, const cv::Mat& labels, int firstSplit,
                     cv::Point seed, double tolerance, bool stoppedBefore)
{
    double last = 0;
    cv::minMaxLoc(labels, nullptr, &last);
    std::vector<int> size(std::size_t(last) + 1, 0), taken(std::size_t(last) + 1, 0);
    for (int y = 0; y < labels.rows; ++y) {
        const int* label = labels.ptr<int>(y);
        const auto* in = flood.ptr<std::uint8_t>(y);
        for (int x = 0; x < labels.cols; ++x) {
            ++size[std::size_t(label[x])];
            taken[std::size_t(label[x])] += in[x] != 0;
        }
    }
    const int clickedSegment = labels.at<int>(seed);
    for (int y = 0; y < labels.rows; ++y) {
        const int* label = labels.ptr<int>(y);
        auto* in = flood.ptr<std::uint8_t>(y);
        for (int x = 0; x < labels.cols; ++x)
            if ((taken[std::size_t(label[x])] < kFloodSegmentShare * size[std::size_t(label[x])] ||
                 label[x] >= firstSplit) &&
                label[x] != clickedSegment)
                in[x] = 0;
    }
    const bool stopped = StopAtEdges(flood, work, labels, size, taken, clickedSegment, firstSplit) || stoppedBefore;
    flood = JoinedTo(flood, seed);
    cv::morphologyEx(flood, flood, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3)));
    FillHoles(flood);
    const cv::Mat enclosed = flood.clone();
    AddWithinOutline(flood, labels, size);
    if (stopped || cv::countNonZero(flood) > kFloodMost * double(flood.total()))
        enclosed.copyTo(flood);
    AddFrame(flood, flood & ~enclosed, lab, tolerance);
    // A click on the print itself runs into the frame of its colour as well.
    AddFrame(flood, enclosed, lab, tolerance);
    return flood;
}

// Round a thing: the pixels just outside it, those within kFrameWidth of it (where a frame or rim
// lies) and a band as wide beyond them, where such a frame has given way to what the thing lies on.
struct Surroundings
{
    cv::Mat outline, near, beyond;
};

Surroundings SurroundingsOf(const cv::Mat& thing)
{
    Surroundings round;
    round.outline = Reach(thing, 1) & ~thing;
    round.near = Reach(thing, kFrameWidth);
    round.beyond = Reach(round.near, kFrameWidth) & ~round.near;
    return round;
}

// The thing a region of print (`region`, clicked at colour `clicked`) is printed on, where the
// print lies on a compact surface of another colour (kPrintApart, kFramedFilled) that a band of
// the print's colour frames (kFramedShare, kFramedBeyond): the surface's pixels of the colour
// around the region joined to it, with what they enclose and the frame, while within kFloodMost
// of the picture; empty otherwise. A click on a tag's emblem that its print alone took on a soft
// copy takes the tag's blue, its lettering and frame; a patch's shuttle, whose purple runs into
// the suit, keeps to the shuttle.
cv::Mat FramedSurface(const cv::Mat& region, const cv::Mat& lab, const cv::Vec3f& clicked, double tolerance)
{
    const cv::Mat ring = Reach(region, 1) & ~region;
    if (cv::countNonZero(ring) == 0)
        return {};
    const cv::Vec3f around = MedianColour(lab, ring);
    if (cv::norm(around - clicked) <= kPrintApart * tolerance)
        return {};
    // Within a share of the tolerance, as HeldSurface: a darker thing blending into the surface
    // beside it (a helmet's rim) stays apart.
    cv::Mat thing = PartsMeeting(LikeColour(lab, around, kSurfaceShare * tolerance), ring) | region;
    FillHoles(thing);
    if (cv::countNonZero(thing) > kFloodMost * double(thing.total()))
        return {};
    // A tag is compact: a surface running off along an edge or round other things is not one.
    std::vector<cv::Point> points, hull;
    cv::findNonZero(thing, points);
    cv::convexHull(points, hull);
    if (cv::countNonZero(thing) < kFramedFilled * PixelsWithin(hull))
        return {};
    // The pixels of the print's colour round it (the frame), the frame's own reach along its outline.
    const cv::Mat like = LikeColour(lab, clicked, tolerance);
    const Surroundings round = SurroundingsOf(thing);
    const cv::Mat frame = Reach(round.near & ~thing & like, kFrameWidth);
    if (cv::countNonZero(round.outline & frame) < kFramedShare * cv::countNonZero(round.outline) ||
        cv::countNonZero(round.beyond & like) > kFramedBeyond * cv::countNonZero(round.beyond))
        return {};
    AddFrame(thing, region, lab, tolerance);
    return thing;
}

// Adds to a small thing (`region`, within kFloodMost of the picture) its rim: the band of one colour
// round it, at most kFrameWidth wide (a patch's border, the shadow along a tag's edge), that runs
// along at least kFramedShare of its outline, lies within `tolerance` of the thing's own pixels along
// its edge and gives way to another colour beyond (kFramedBeyond), as far as the band's pixels lie
// nearer the rim's colour than that beyond. On a reduced copy such a rim blends into a pixel or two
// just past the clicked colour's reach; left out, it stays behind as an outline of the thing.
void AddRim(cv::Mat& region, const cv::Mat& lab, double tolerance)
{
    if (cv::countNonZero(region) > kFloodMost * double(region.total()))
        return;
    cv::Mat edge;
    cv::erode(region, edge, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
    edge = region & ~edge;
    const auto [outline, near, beyond] = SurroundingsOf(region);
    const int outlineSize = cv::countNonZero(outline), beyondSize = cv::countNonZero(beyond);
    if (outlineSize == 0 || beyondSize == 0)
        return;
    const cv::Vec3f rim = MedianColour(lab, outline), past = MedianColour(lab, beyond);
    const cv::Mat like = LikeColour(lab, rim, tolerance);
    if (cv::norm(rim - MedianColour(lab, edge)) > tolerance ||
        cv::countNonZero(outline & like) < kFramedShare * outlineSize ||
        cv::countNonZero(beyond & like) > kFramedBeyond * beyondSize)
        return;
    cv::Mat band = near & ~region & like;
    for (int y = 0; y < lab.rows; ++y) {
        const auto* colour = lab.ptr<cv::Vec3f>(y);
        auto* in = band.ptr<std::uint8_t>(y);
        for (int x = 0; x < lab.cols; ++x) {
            const cv::Vec3f toRim = colour[x] - rim, toPast = colour[x] - past;
            if (toRim.dot(toRim) >= toPast.dot(toPast))
                in[x] = 0;
        }
    }
    region |= PartsMeeting(band, outline);
    FillHoles(region);
}

// A small thing runs on through a neck into a thin thing of another colour, one flood step at a
// time (the dark band along a helmet's rim where it crosses a tag's corner, and the rim itself). An
// opening by a disc of kNeckShare of the region's inscribed radius leaves the thing's body around
// the click, where the region is thick enough for one (kCompactRadius) and the body is all but
// convex (kConvexBody of its convex outline: a tag, a patch; a face's skin round its eyes and mouth
// is not). Of what the opening took, the parts reaching further from that body than a corner the
// disc rounds (kCornerShare of its radius, at least kFrameWidth), unless they fill out the body's
// outline as a sharper corner does (CornersOf), went through a neck, and are cut
// off where the opening leaves nothing of them, their colour lies beyond `tolerance` of the body's
// and the clicked colour lies nearer the body's (a click on a shelf's beam over a box means the
// beam). A part holding a body of its own is as likely the rest of the thing, a thin part of the
// body's colour its own (a strap, a fold's shading), and a thin thing clicked on (a cable, a frame)
// keeps no body: all stay. So do the pixels of `shaded`, where the thing was found to shade off
// into them with no long edge of the photo between (a tank's dark foot below its lit body): the
// disc's size, and so whether the foot holds a body of its own, follows from how thick the body
// is, and a shade of the thing is no thing of another colour.
constexpr double kNeckShare = 0.5;
constexpr float kCompactRadius = 6.0f;
constexpr double kCornerShare = 0.3;
constexpr double kConvexBody = 0.93;
// A corner the disc rounds off, however sharp (a tag's slanted corner, its frame cut off by a cord
// across it), fills out the body's convex outline with the region: the outline of the two holds
// at most this share of the corner's size of pixels more than a pixel off the region. A thin thing
// run out through a neck (a helmet's rim band) leaves as much again or more beside it.
constexpr double kCornerGap = 0.5;

// The parts (4-connected) of `cut` (0 or 255) that are corners of `region` (see kCornerGap) the
// body of convex outline `bodyHull` rounded off, as 255.
cv::Mat CornersOf(const cv::Mat& cut, const cv::Mat& region, const std::vector<cv::Point>& bodyHull)
{
    cv::Mat parts;
    const int count = cv::connectedComponents(cut, parts, 4, CV_32S);
    std::vector<char> corner(std::size_t(count), 0);
    std::vector<cv::Point> points, hull;
    cv::Mat outline(region.size(), CV_8U);
    const cv::Mat near = Reach(region, 1);
    for (int part = 1; part < count; ++part) {
        const cv::Mat pixels = parts == part;
        cv::findNonZero(pixels, points);
        const double size = double(points.size());
        points.insert(points.end(), bodyHull.begin(), bodyHull.end());
        cv::convexHull(points, hull);
        outline.setTo(0);
        cv::fillConvexPoly(outline, hull, cv::Scalar(255));
        corner[std::size_t(part)] = cv::countNonZero(outline & ~near) <= kCornerGap * size;
    }
    return Chosen(parts, corner);
}

cv::Mat CutAtNecks(const cv::Mat& region, const cv::Mat& lab, cv::Point seed, double tolerance, const cv::Mat& shaded)
{
    cv::Mat inside;
    cv::distanceTransform(region, inside, cv::DIST_L2, 3);
    double deepest = 0;
    cv::minMaxLoc(inside, nullptr, &deepest);
    if (deepest < kCompactRadius)
        return region;
    const int radius = int(std::lround(kNeckShare * deepest));
    cv::Mat opened;
    cv::morphologyEx(region, opened, cv::MORPH_OPEN,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * radius + 1, 2 * radius + 1)));
    const cv::Mat body = JoinedTo(opened, seed);
    std::vector<cv::Point> points, hull;
    cv::findNonZero(body, points);
    if (points.empty())
        return region;
    cv::convexHull(points, hull);
    if (double(points.size()) < kConvexBody * PixelsWithin(hull))
        return region;
    const cv::Mat taken = region & ~body;
    const int corner = std::max(kFrameWidth, int(std::lround(kCornerShare * radius)));
    const cv::Mat thin = taken & ~PartsMeeting(taken, opened);
    cv::Mat cut = PartsMeeting(thin, thin & ~Reach(body, corner));
    cut &= ~CornersOf(cut, region, hull);
    if (!shaded.empty())
        cut &= ~shaded;
    if (cv::countNonZero(cut) == 0)
        return region;
    const cv::Vec3f bodyColour = MedianColour(lab, body), cutColour = MedianColour(lab, cut),
                    clicked = ColourAt(lab, seed);
    if (cv::norm(cutColour - bodyColour) <= tolerance ||
        cv::norm(clicked - cutColour) <= cv::norm(clicked - bodyColour))
        return region;
    return JoinedTo(region & ~cut, seed);
}

// A click on a line thinner than the working copy resolves (a cord across a tag, a patch's orbit
// line) lands on a blend of the line and the surface under it, whose colour floods the things of
// like colour beside the surface as well (a helmet's dark rim, a patch's print). The path from such
// a click, at its finest grain, stops within kStreakMost pixels no wider than two (a letter or a
// dot of print, of one colour, gives it more or a wider core), and the surface lies on both sides of
// it: the click means that surface. Only on a copy reduced from the photo, whose pixels blend a line
// into what it lies on: at the photo's own size a pixel that narrow is what was clicked (a tag's blue
// between its frame and emblem). A thin thing clicked on along its length (a cable, a frame) gives
// the path more of itself and stays the click.
constexpr int kStreakMost = 12;
// The surface is the colour most of the pixels round the path within kStreakReach share (within a
// step between regions, kStepShare of the tolerance), read at its nearest pixel ...
constexpr int kStreakReach = 3;
// ... or, where the line's blend is wider than that reach on one side of the click (a click on the
// edge of a patch's orbit line, whose blend with the purple spans five pixels or more of the
// smoothed copy), what lies across the whole line: two pixels alike in colour on either side of the
// click along one of four directions, at most kStreakWidth pixels apart, each past the line's steep
// middle (its next pixel outwards within kSideSlope steps) and at least kLineApart steps from the
// click (a click nearer the surface's colour is read as the surface by the segments), read at the
// nearer side. A click on the line's blend then means what one beside it on the surface means,
// however far into the blend it lands.
constexpr int kStreakWidth = 7;
constexpr double kSideSlope = 1.5;
constexpr double kLineApart = 2.0;

// The colour most of the pixels round `path` (PathRegion from `seed`) within kStreakReach share, at its
// nearest pixel, where it lies on both sides of the click along one direction; `seed` where the click
// is on it already; nothing where it lies on one side only.
std::optional<cv::Point> SurfaceRoundThePath(const cv::Mat& lab, const cv::Mat& path, cv::Point seed, float step)
{
    const cv::Rect near =
        cv::Rect(seed.x - kStreakReach, seed.y - kStreakReach, 2 * kStreakReach + 1, 2 * kStreakReach + 1) &
        cv::Rect(0, 0, lab.cols, lab.rows);
    std::vector<cv::Point> round;
    for (int y = near.y; y < near.y + near.height; ++y)
        for (int x = near.x; x < near.x + near.width; ++x)
            if (path.at<std::uint8_t>(y, x) == 0)
                round.emplace_back(x, y);
    cv::Point chosen = seed;
    int most = 0;
    double closest = 0;
    for (const cv::Point& candidate : round) {
        const cv::Vec3f& colour = lab.at<cv::Vec3f>(candidate);
        int alike = 0;
        for (const cv::Point& other : round) {
            const cv::Vec3f off = lab.at<cv::Vec3f>(other) - colour;
            alike += off.dot(off) <= step * step;
        }
        const double away = cv::norm(candidate - seed);
        if (alike > most || (alike == most && away < closest)) {
            most = alike;
            closest = away;
            chosen = candidate;
        }
    }
    // A click whose colour lies within a step of the surface's is on the surface already. A line has
    // the surface on both sides of it; a blend at an edge between two things has another thing on one
    // side, and stays the click.
    const cv::Vec3f surface = lab.at<cv::Vec3f>(chosen);
    if (cv::norm(surface - ColourAt(lab, seed)) <= step)
        return seed;
    const auto alikeAlong = [&](cv::Point direction) {
        for (int i = 1; i <= kStreakReach; ++i) {
            const cv::Point at = seed + i * direction;
            if (!near.contains(at))
                return false;
            const cv::Vec3f off = lab.at<cv::Vec3f>(at) - surface;
            if (path.at<std::uint8_t>(at) == 0 && off.dot(off) <= step * step)
                return true;
        }
        return false;
    };
    for (const cv::Point direction : {cv::Point(1, 0), cv::Point(0, 1), cv::Point(1, 1), cv::Point(1, -1)})
        if (alikeAlong(direction) && alikeAlong(-direction))
            return chosen;
    return std::nullopt;
}

// The nearer side of the narrowest crossing of the line through `seed` (see kStreakWidth), off the
// path from it (`path`); `seed` where there is none.
cv::Point SurfaceAcrossTheLine(const cv::Mat& lab, const cv::Mat& path, cv::Point seed, float step)
{
    const cv::Rect image(0, 0, lab.cols, lab.rows);
    const cv::Vec3f clicked = ColourAt(lab, seed);
    const auto apart = [&lab](cv::Point a, cv::Point b) {
        return cv::norm(lab.at<cv::Vec3f>(a) - lab.at<cv::Vec3f>(b));
    };
    const auto side = [&](cv::Point at, cv::Point outwards) {
        return image.contains(at) && image.contains(at + outwards) && path.at<std::uint8_t>(at) == 0 &&
               apart(at, at + outwards) <= kSideSlope * step &&
               cv::norm(lab.at<cv::Vec3f>(at) - clicked) > kLineApart * step;
    };
    cv::Point chosen = seed;
    double narrowest = kStreakWidth + 0.5;
    for (const cv::Point direction : {cv::Point(1, 0), cv::Point(0, 1), cv::Point(1, 1), cv::Point(1, -1)}) {
        const double length = cv::norm(direction);
        for (int ahead = 1; ahead * length < narrowest; ++ahead)
            for (int behind = 1; (ahead + behind) * length < narrowest; ++behind) {
                const cv::Point front = seed + ahead * direction, back = seed - behind * direction;
                if (side(front, direction) && side(back, -direction) && apart(front, back) <= step) {
                    narrowest = (ahead + behind) * length;
                    chosen = ahead <= behind ? front : back;
                    break;
                }
            }
    }
    return chosen;
}

cv::Point OffTheStreak(const cv::Mat& lab, cv::Point seed, double tolerance, bool reduced)
{
    if (!reduced)
        return seed;
    const cv::Mat path = EnclosedPathRegion(lab, seed, tolerance, kPathFinestGrain);
    cv::Mat core;
    cv::erode(path, core, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
    if (cv::countNonZero(path) > kStreakMost || cv::countNonZero(core) > 0)
        return seed;
    const float step = float(kStepShare * tolerance);
    const std::optional<cv::Point> round = SurfaceRoundThePath(lab, path, seed, step);
    return round ? *round : SurfaceAcrossTheLine(lab, path, seed, step);
}

// Whether the part `part` (255, on `colours`, a crop of the working copy reaching kSeamSide + 1
// past it), of median colour `colour`, lies across a seam (kSeamLine, kSeamSide) from the surface
// `reached` holds, and in its colour.
bool AcrossASeam(const cv::Mat& part, cv::Vec3f colour, const cv::Mat& reached, const cv::Mat& colours,
                 double tolerance)
{
    const auto within = [](const cv::Mat& mask, int distance) {
        cv::Mat grown;
        cv::dilate(mask, grown,
                   cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * distance + 1, 2 * distance + 1)));
        return grown;
    };
    const cv::Mat side = reached & within(part, kSeamSide), line = within(part, kSeamLine) & within(reached, kSeamLine);
    if (cv::countNonZero(side) == 0 || cv::countNonZero(line) == 0)
        return false;
    const cv::Vec3f sideColour = MedianColour(colours, side), lineColour = MedianColour(colours, line);
    const double alike = kSeamShare * tolerance;
    return cv::norm(colour - sideColour) <= alike && cv::norm(lineColour - sideColour) > alike &&
           cv::norm(lineColour - colour) > alike;
}

// The surface the path holds of the clicked segment: its pixels, their count and median colour.
struct PathSurface
{
    cv::Mat pixels;
    int size = 0;
    cv::Vec3f colour;
};

PathSurface PathSurfaceOf(const cv::Mat& pixels, const cv::Mat& lab)
{
    PathSurface surface{pixels, cv::countNonZero(pixels), {}};
    if (surface.size > 0)
        surface.colour = MedianColour(lab, pixels);
    return surface;
}

// The parts of `beyond` (8-connected) that go on the path's surface past a seam it stopped at
// (kSeamShare, kSeamPart, AcrossASeam), as 255 in a mask of its size; `reached` is the surface's
// pixels on the same crop of the working copy as `beyond` and `lab`.
cv::Mat PastTheSeam(const cv::Mat& beyond, const cv::Mat& reached, const PathSurface& surface, const cv::Mat& lab,
                    double tolerance)
{
    cv::Mat parts, boxes, centres;
    const int count = cv::connectedComponentsWithStats(beyond, parts, boxes, centres, 8, CV_32S);
    if (count <= 1 || surface.size == 0)
        return cv::Mat::zeros(beyond.size(), CV_8U);
    const cv::Rect image(0, 0, lab.cols, lab.rows);
    const int margin = kSeamSide + 1;
    std::vector<char> same(std::size_t(count), 0);
    for (int label = 1; label < count; ++label) {
        if (double(boxes.at<int>(label, cv::CC_STAT_AREA)) > kSeamPart * surface.size)
            continue;
        const cv::Rect around =
            cv::Rect(boxes.at<int>(label, cv::CC_STAT_LEFT) - margin, boxes.at<int>(label, cv::CC_STAT_TOP) - margin,
                     boxes.at<int>(label, cv::CC_STAT_WIDTH) + 2 * margin,
                     boxes.at<int>(label, cv::CC_STAT_HEIGHT) + 2 * margin) &
            image;
        const cv::Mat part = parts(around) == label, colours = lab(around);
        const cv::Vec3f median = MedianColour(colours, part);
        same[std::size_t(label)] = cv::norm(median - surface.colour) <= kSeamShare * tolerance &&
                                   AcrossASeam(part, median, reached(around), colours, tolerance);
    }
    return Chosen(parts, same);
}

// The segments of `labels` below `count` besides `region` that the path (`reached`) goes into and
// stops short in (a region of the clicked surface's colour that the grain of a small photo parts
// from it, the chest below a patch's seam), each read alone, within its own box, by PastTheSeam
// beyond `reach`, as 255 in a mask of the labels' size.
cv::Mat SegmentsPastTheSeam(const cv::Mat& labels, int count, const cv::Mat& region, const cv::Mat& reached,
                            const cv::Mat& reach, const PathSurface& surface, const cv::Mat& lab, double tolerance)
{
    std::vector<char> entered(std::size_t(count), 0);
    std::vector<Box> boxes(static_cast<std::size_t>(count));
    for (int y = 0; y < labels.rows; ++y) {
        const int* label = labels.ptr<int>(y);
        const auto* in = reached.ptr<std::uint8_t>(y);
        const auto* held = region.ptr<std::uint8_t>(y);
        for (int x = 0; x < labels.cols; ++x) {
            if (label[x] >= count)
                continue;
            boxes[std::size_t(label[x])].Add(x, y);
            if (in[x] != 0 && held[x] == 0)
                entered[std::size_t(label[x])] = 1;
        }
    }
    const cv::Rect image(0, 0, labels.cols, labels.rows);
    const int margin = kSeamSide + 1;
    cv::Mat past = cv::Mat::zeros(labels.size(), CV_8U);
    for (int label = 0; label < count; ++label) {
        if (!entered[std::size_t(label)])
            continue;
        const cv::Rect box = boxes[std::size_t(label)].ToRect();
        const cv::Rect around =
            cv::Rect(box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin) & image;
        const cv::Mat beyond = (labels(around) == label) & ~reach(around) & ~region(around);
        cv::Mat part = past(around);
        part |= PastTheSeam(beyond, surface.pixels(around), surface, lab(around), tolerance);
    }
    return past;
}

// Whether `segment` (255, of `size` pixels) is a compact thing: within kFloodMost of the picture,
// filling at least kCompactFilled of its convex outline. A larger or a straggling segment runs
// on into other things past the gaps of the photo's edges (a suit into a flag's red stripe, a
// tyre into its shadow on the floor).
bool IsCompact(const cv::Mat& segment, int size)
{
    if (size == 0 || size > kFloodMost * double(segment.total()))
        return false;
    std::vector<cv::Point> points, hull;
    cv::findNonZero(segment, points);
    cv::convexHull(points, hull);
    return size >= kCompactFilled * PixelsWithin(hull);
}

// Shine and print on a compact thing can run out to its border (a tank's highlight streaks down to
// where a darker thing crosses it), so that the thing does not enclose them. A segment outside
// `thing` (0 or 255) whose border lies along it for at least kSurroundedShare, and which is smaller
// than the thing, lies on it: the segments of `labels` that do, as 255. `lab` holds the colours
// (PathColours) and `tolerance` is the click's.
constexpr double kSurroundedShare = 0.8;
// The segmentation can join such a streak to the band of blended colours along the thing's edge
// (a tank's highlight running down into the rim of its side), at most kBandWidth pixels of the
// working copy wide; the segment then lies along the thing for less than kSurroundedShare, but
// for at least kBandedShare.
constexpr int kBandWidth = 2;
constexpr double kBandedShare = 0.45;

cv::Mat SurroundedSegments(const cv::Mat& labels, const cv::Mat& thing, const cv::Mat& lab, double tolerance)
{
    double last = 0;
    cv::minMaxLoc(labels, nullptr, &last);
    const std::size_t count = std::size_t(last) + 1;
    std::vector<int> size(count, 0), border(count, 0), along(count, 0), within(count, 0);
    for (int y = 0; y < labels.rows; ++y) {
        const int* label = labels.ptr<int>(y);
        const auto* in = thing.ptr<std::uint8_t>(y);
        for (int x = 0; x < labels.cols; ++x) {
            const std::size_t l = std::size_t(label[x]);
            ++size[l];
            within[l] += in[x] != 0;
            const cv::Point neighbours[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const cv::Point& q : neighbours) {
                if (q.x < 0 || q.y < 0 || q.x >= labels.cols || q.y >= labels.rows) {
                    ++border[l];
                    continue;
                }
                if (labels.at<int>(q) == label[x])
                    continue;
                ++border[l];
                along[l] += thing.at<std::uint8_t>(q) != 0;
            }
        }
    }
    const int thingSize = cv::countNonZero(thing);
    std::vector<char> on(count, 0);
    for (std::size_t l = 0; l < count; ++l)
        on[l] = within[l] == 0 && border[l] > 0 && along[l] >= kSurroundedShare * border[l] && size[l] < thingSize;
    cv::Mat surrounded = Chosen(labels, on);
    // Of a segment joined to the band, the parts wider than the band that lie along the thing, the
    // band or what the two enclose for at least kSurroundedShare are on the thing; the band, along
    // the thing's outside, stays out.
    const cv::Mat wide = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(2 * kBandWidth + 1, 2 * kBandWidth + 1));
    const cv::Rect image(0, 0, labels.cols, labels.rows);
    const bool compact = IsCompact(thing, thingSize);
    const cv::Mat outline = compact ? ConvexOutline(thing) : cv::Mat();
    for (std::size_t l = 0; l < count; ++l) {
        if (on[l] || within[l] != 0 || border[l] == 0 || size[l] >= thingSize || along[l] < kBandedShare * border[l])
            continue;
        const cv::Mat segment = labels == int(l);
        const cv::Rect box = cv::boundingRect(segment);
        const cv::Rect around = cv::Rect(box.x - 1, box.y - 1, box.width + 2, box.height + 2) & image;
        // A streak of light or shade is of the thing's colour, within the tolerance of the thing
        // beside it; print of another colour joined to its own rim (a blue patch on an orange suit)
        // is a thing of its own.
        cv::Mat beside;
        cv::dilate(segment(around), beside, cv::getStructuringElement(cv::MORPH_CROSS, cv::Size(3, 3)));
        beside &= thing(around);
        if (cv::norm(MedianColour(lab(around), segment(around)) - MedianColour(lab(around), beside)) > tolerance)
            continue;
        cv::Mat parts;
        cv::morphologyEx(segment(around), parts, cv::MORPH_OPEN, wide);
        // What the thing and the segment enclose (shine within the streak) is on the thing too.
        cv::Mat cover = thing(around) | segment(around);
        FillHoles(cover);
        cv::Mat part;
        const int found = cv::connectedComponents(parts, part, 4, CV_32S);
        std::vector<int> partBorder(std::size_t(found), 0), partAlong(std::size_t(found), 0);
        for (int y = 0; y < around.height; ++y)
            for (int x = 0; x < around.width; ++x) {
                const int p = part.at<int>(y, x);
                if (p == 0)
                    continue;
                for (const cv::Point& q :
                     {cv::Point(x - 1, y), cv::Point(x + 1, y), cv::Point(x, y - 1), cv::Point(x, y + 1)}) {
                    const cv::Point at = q + around.tl();
                    if (!image.contains(at)) {
                        ++partBorder[std::size_t(p)];
                        continue;
                    }
                    if (q.x >= 0 && q.y >= 0 && q.x < around.width && q.y < around.height && part.at<int>(q) == p)
                        continue;
                    ++partBorder[std::size_t(p)];
                    partAlong[std::size_t(p)] += cover.at<std::uint8_t>(q) != 0;
                }
            }
        for (int p = 1; p < found; ++p) {
            const double along = partAlong[std::size_t(p)], border = partBorder[std::size_t(p)];
            if (along >= kSurroundedShare * border) {
                surrounded(around).setTo(cv::Scalar(255), part == p);
            } else if (along >= kBandedShare * border && compact) {
                // The streak runs on into the band where the band widens in a bend of the thing's
                // edge (a tank's highlight down into the blend round the nose of an orbiter before
                // it), and the part lies along the thing's outside there: what of it lies within
                // the convex outline of the thing, compact itself, is on the thing.
                surrounded(around).setTo(cv::Scalar(255), (part == p) & outline(around));
            }
        }
    }
    return surrounded;
}

// The segments joined to the click, cut back to the path's edge where the two agree: a path that
// reaches at least kPathAgreement of the segments' area has found the thing's extent, and what
// lies beyond its edge is another thing of a like colour (the path over a face stops at its
// shading well before it has all of the skin), but for the clicked surface going on past a seam
// (PastTheSeam) or on past a step of shading into a region the path reaches kPathAgreement of.
// Where it reaches less, it was stopped by the
// grain or print of the surface itself (a woven tag), and the segments hold, unless the clicked
// segment is mostly another colour than the click (kStraddleShare, kForeignShare) or a blend
// (kMixedShare).
cv::Mat ClickedRegion(const cv::Mat& work, cv::Point click, double tolerance, bool reduced)
{
    const cv::Mat lab = PathColours(work);
    const cv::Point seed = OffTheStreak(lab, click, tolerance, reduced);
    const cv::Vec3f clicked = ColourAt(lab, seed);
    cv::Mat labels;
    int clickedLabel = 0, firstSplit = 0;
    ColourEdge edge = ColourEdge::None;
    cv::Mat region = JoinedSegments(work, seed, clicked, tolerance, labels, clickedLabel, firstSplit, edge);
    cv::Mat reached, path;
    int shared = 0;
    for (float grain = kPathGrain; grain >= kPathFinestGrain; grain -= kPathGrainStep) {
        reached = PathRegion(lab, seed, tolerance, grain);
        path = reached.clone();
        FillHoles(path);
        shared = cv::countNonZero(region & path);
        if (cv::countNonZero(path) <= 2 * shared)
            break;
    }
    const cv::Mat clickedSegment = labels == clickedLabel;
    const cv::Scalar segment = cv::mean(lab, clickedSegment);
    const int segmentSize = cv::countNonZero(clickedSegment);
    const int alike = cv::countNonZero(clickedSegment & LikeColour(lab, clicked, tolerance));
    const bool straddles = cv::norm(cv::Vec3d(clicked[0] - segment[0], clicked[1] - segment[1],
                                              clicked[2] - segment[2])) > kStraddleShare * tolerance ||
                           alike < kForeignShare * segmentSize;
    cv::Mat flood = ColourFlood(lab, seed, tolerance);
    if (!flood.empty())
        flood = KeptToTheSurface(flood, lab, path, seed, tolerance);
    const bool stopped = !flood.empty() && StopAtEdgesInTheClicked(flood, work, clickedSegment, segmentSize, path);
    bool parted = false;
    // What a compact clicked thing shades off into beyond the path's stop.
    cv::Mat shaded;
    if (straddles) {
        region = path;
    } else if (shared >= kPathAgreement * cv::countNonZero(region)) {
        cv::Mat reach;
        cv::dilate(path, reach, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
        // A region beyond the joined ones that the path reaches kPathAgreement of is the surface
        // too, parted from it by a step of shading (a sleeve from the chest on a photo whose grain
        // draws an edge there), as far as the path reaches into it; the parts split off the
        // clicked region stay out. Of a large region smaller than the joined ones it reaches
        // kMixedShare at least: the path runs from a surface over a soft edge into part of a thing
        // beside it of a colour within the tolerance (the skin of a face, in one segment with its
        // hair, beside a wall clicked at a wide tolerance). From print the path runs into the
        // larger surface it lies on (a streak on a cup's coffee), which joins as before.
        const cv::Mat large = LargeSegmentsUnder(labels, firstSplit, cv::countNonZero(region));
        const cv::Mat beyond = WhereMostlyCovered(reached & ~region & ~large, labels, firstSplit, kPathAgreement) |
                               WhereMostlyCovered(reached & ~region & large, labels, firstSplit, kMixedShare);
        // So does a region beside the joined ones past a seam the path stopped at (the chest below a
        // patch on a small photo, a region of its own there).
        const PathSurface surface = PathSurfaceOf(clickedSegment & path, lab);
        const cv::Mat besides =
            SegmentsPastTheSeam(labels, firstSplit, region, reached, reach, surface, lab, tolerance);
        // The path stops at shading as well as at an edge: of a compact clicked segment (a thing,
        // IsCompact) it keeps what lies beyond the path where no long edge of the photo parts the
        // two, where the thing only shades off (the dark side of a tank, a flag's blue in a fold);
        // a long edge parts a thing from another of a like colour (the hairline on a segment of
        // hair and skin).
        const bool compact = IsCompact(clickedSegment, segmentSize);
        shaded = compact ? ReachedWithinEdges(clickedSegment & ~reach, reach, LongEdges(work))
                         : cv::Mat::zeros(clickedSegment.size(), CV_8U);
        region &= reach | shaded | PastTheSeam(clickedSegment & ~reach, surface.pixels, surface, lab, tolerance);
        region |= beyond | besides;
        if (compact)
            region |= SurroundedSegments(labels, region, lab, tolerance);
    } else if (stopped && edge == ColourEdge::Held) {
        // The clicked segment held across an edge of colours beyond the tolerance, its grain not
        // marking the click's side as the coarser (side hair and the face on a copy enlarged from a
        // small photo, the hair as smooth there as the skin), and the flood of the clicked colour
        // stopped at a long edge within it: of the segment the click means what the flood holds, on
        // its side of the edge. What lies beyond is another thing, and no surface the flood's
        // colour is printed on either.
        region = (region & ~clickedSegment) | (clickedSegment & flood);
        parted = true;
    } else if (!flood.empty()) {
        if (alike < kMixedShare * segmentSize && cv::countNonZero(flood) >= kPathAgreement * segmentSize) {
            // A click on print: the surface it is printed on belongs to the thing as well.
            const cv::Mat held = HeldSurface(clickedSegment, flood, lab, clicked, tolerance);
            region = (region & ~clickedSegment) | (clickedSegment & flood);
            if (!held.empty())
                region |= held;
        }
    }
    if (!flood.empty())
        region |= LikeColoured(flood, work, lab, labels, firstSplit, seed, tolerance, stopped);
    const cv::Mat framed = parted ? cv::Mat() : FramedSurface(region, lab, clicked, tolerance);
    if (!framed.empty())
        region |= framed;
    AddRim(region, lab, tolerance);
    // What a thing within kFloodMost of the picture encloses is printed on it (a patch's shuttle)
    // and goes with it; a larger region (a suit) holds things of their own (the patch).
    cv::Mat enclosing = region.clone();
    FillHoles(enclosing);
    if (cv::countNonZero(enclosing) <= kFloodMost * double(enclosing.total()))
        region = CutAtNecks(enclosing, lab, seed, tolerance, shaded);
    return region;
}

// The guided filter of `outlines` (1 or 2 channels of 0..255 on the working copy, `scale` photo
// pixels a pixel) under the guidance of `photo`, the part of the picture they cover, at the
// photo's size and cut at half: a smoothed outline that bends to the photo's edges within
// `radius` pixels. Its coefficients are worked out on a copy of half the working copy's pixel
// size and laid onto the photo's pixels bilinearly, which keeps the cut on the photo's own edges
// at a sixteenth of the box sums of a full-size filter.
std::vector<cv::Mat> FitToEdges(const cv::Mat& photo, const cv::Mat& outlines, int scale, int radius)
{
    constexpr double kEdgeContrast = 0.02 * 255.0;
    constexpr double kEps = kEdgeContrast * kEdgeContrast;
    constexpr int kMostInputs = 2;
    const int inputs = std::clamp(outlines.channels(), 1, kMostInputs);
    const int step = std::max(1, scale / 2);
    const cv::Size fullSize = photo.size();
    const cv::Size small((fullSize.width + step - 1) / step, (fullSize.height + step - 1) / step);
    cv::Mat guide, input;
    cv::resize(photo, guide, small, 0, 0, cv::INTER_AREA);
    guide.convertTo(guide, CV_32F);
    // The outlines over the same extent of the picture as the guide.
    cv::resize(outlines, input, cv::Size(), double(scale) / step, double(scale) / step, cv::INTER_LINEAR);
    cv::Mat padded;
    cv::copyMakeBorder(input, padded, 0, std::max(0, small.height - input.rows), 0,
                       std::max(0, small.width - input.cols), cv::BORDER_REPLICATE);
    padded(cv::Rect(cv::Point(0, 0), small)).convertTo(input, CV_32F, 1.0 / 255.0);

    const int r = std::max(1, radius / step);
    const auto mean = [r](const cv::Mat& m) {
        cv::Mat out;
        cv::boxFilter(m, out, CV_32F, cv::Size(2 * r + 1, 2 * r + 1));
        return out;
    };
    std::vector<cv::Mat> g(3), p(static_cast<std::size_t>(inputs));
    cv::split(guide, g);
    cv::split(input, p);
    cv::Mat meanG[3], corr[6], meanP[kMostInputs], meanGP[kMostInputs][3];
    const int pairs[6][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 2}};
    for (int c = 0; c < 3; ++c)
        meanG[c] = mean(g[c]);
    for (int k = 0; k < 6; ++k)
        corr[k] = mean(g[pairs[k][0]].mul(g[pairs[k][1]]));
    for (int i = 0; i < inputs; ++i) {
        meanP[i] = mean(p[std::size_t(i)]);
        for (int c = 0; c < 3; ++c)
            meanGP[i][c] = mean(g[c].mul(p[std::size_t(i)]));
    }
    // Per pixel of the copy: a = (cov(G) + eps)^-1 cov(G, p), b = mean(p) - a . mean(G), for
    // each input: 4 coefficients an input.
    const int channels = 4 * inputs;
    cv::Mat coef(small, CV_32FC(channels));
    for (int y = 0; y < small.height; ++y) {
        auto* out = coef.ptr<float>(y);
        const float *g0 = meanG[0].ptr<float>(y), *g1 = meanG[1].ptr<float>(y), *g2 = meanG[2].ptr<float>(y);
        const float* c[6];
        for (int k = 0; k < 6; ++k)
            c[k] = corr[k].ptr<float>(y);
        const float *mp[kMostInputs], *gp[kMostInputs][3];
        for (int i = 0; i < inputs; ++i) {
            mp[i] = meanP[i].ptr<float>(y);
            for (int k = 0; k < 3; ++k)
                gp[i][k] = meanGP[i][k].ptr<float>(y);
        }
        for (int x = 0; x < small.width; ++x, out += channels) {
            const double m0 = g0[x], m1 = g1[x], m2 = g2[x];
            const double s00 = c[0][x] - m0 * m0 + kEps, s01 = c[1][x] - m0 * m1, s02 = c[2][x] - m0 * m2,
                         s11 = c[3][x] - m1 * m1 + kEps, s12 = c[4][x] - m1 * m2, s22 = c[5][x] - m2 * m2 + kEps;
            // The inverse of the symmetric 3 x 3 matrix by its cofactors.
            const double c00 = s11 * s22 - s12 * s12, c01 = s02 * s12 - s01 * s22, c02 = s01 * s12 - s02 * s11;
            const double c11 = s00 * s22 - s02 * s02, c12 = s01 * s02 - s00 * s12, c22 = s00 * s11 - s01 * s01;
            const double det = s00 * c00 + s01 * c01 + s02 * c02;
            for (int i = 0; i < inputs; ++i) {
                const double pm = mp[i][x];
                const double v0 = gp[i][0][x] - m0 * pm, v1 = gp[i][1][x] - m1 * pm, v2 = gp[i][2][x] - m2 * pm;
                const double a0 = (c00 * v0 + c01 * v1 + c02 * v2) / det, a1 = (c01 * v0 + c11 * v1 + c12 * v2) / det,
                             a2 = (c02 * v0 + c12 * v1 + c22 * v2) / det;
                out[4 * i] = float(a0);
                out[4 * i + 1] = float(a1);
                out[4 * i + 2] = float(a2);
                out[4 * i + 3] = float(pm - a0 * m0 - a1 * m1 - a2 * m2);
            }
        }
    }
    cv::boxFilter(coef, coef, CV_32F, cv::Size(2 * r + 1, 2 * r + 1));

    // The coefficients laid bilinearly onto the photo's pixels, row by row, and the outlines
    // cut at half there.
    std::vector<cv::Mat> cut(static_cast<std::size_t>(inputs));
    for (cv::Mat& m : cut)
        m.create(fullSize, CV_8U);
    std::vector<int> left(std::size_t(fullSize.width));
    std::vector<float> share(std::size_t(fullSize.width));
    for (int x = 0; x < fullSize.width; ++x) {
        const float u = std::clamp((x + 0.5f) / float(step) - 0.5f, 0.0f, float(small.width - 1));
        left[std::size_t(x)] = std::min(int(u), small.width - 2 < 0 ? 0 : small.width - 2);
        share[std::size_t(x)] = small.width > 1 ? u - float(left[std::size_t(x)]) : 0.0f;
    }
    std::vector<float> row(std::size_t(small.width * channels));
    for (int y = 0; y < fullSize.height; ++y) {
        const float v = std::clamp((y + 0.5f) / float(step) - 0.5f, 0.0f, float(small.height - 1));
        const int top = std::min(int(v), std::max(0, small.height - 2));
        const float down = small.height > 1 ? v - float(top) : 0.0f;
        const float* upper = coef.ptr<float>(top);
        const float* lower = coef.ptr<float>(std::min(top + 1, small.height - 1));
        for (std::size_t k = 0; k < row.size(); ++k)
            row[k] = upper[k] + (lower[k] - upper[k]) * down;
        const auto* pixel = photo.ptr<cv::Vec3b>(y);
        std::uint8_t* outs[kMostInputs] = {};
        for (int i = 0; i < inputs; ++i)
            outs[i] = cut[std::size_t(i)].ptr<std::uint8_t>(y);
        for (int x = 0; x < fullSize.width; ++x) {
            const float* a = &row[std::size_t(left[std::size_t(x)] * channels)];
            const float* b = small.width > 1 ? a + channels : a;
            const float t = share[std::size_t(x)];
            const cv::Vec3b& colourHere = pixel[x];
            for (int i = 0; i < inputs; ++i) {
                float q = 0.0f;
                for (int k = 0; k < 4; ++k) {
                    const float value = a[4 * i + k] + (b[4 * i + k] - a[4 * i + k]) * t;
                    q += k < 3 ? value * float(colourHere[k]) : value;
                }
                outs[i][x] = q > 0.5f ? 255 : 0;
            }
        }
    }
    return cut;
}

} // namespace

cv::Mat WandRegion(const cv::Mat& colour, cv::Point seed, int distance,
                   const SettingsPainterSelWand::Morphology& morphology, cv::Rect& area)
{
    cv::Mat coverage = cv::Mat::zeros(colour.size(), CV_8U);
    area = cv::Rect();
    if (!cv::Rect(0, 0, colour.cols, colour.rows).contains(seed))
        return coverage;
    const int scale = std::max(1, (std::max(colour.cols, colour.rows) + kWandSide - 1) / kWandSide);
    cv::Mat work = colour;
    if (scale > 1)
        cv::resize(colour, work, cv::Size((colour.cols + scale - 1) / scale, (colour.rows + scale - 1) / scale), 0, 0,
                   cv::INTER_AREA);
    const cv::Point at(std::min(seed.x / scale, work.cols - 1), std::min(seed.y / scale, work.rows - 1));
    const cv::Mat region = ClickedRegion(work, at, std::max(0, distance), scale > 1);
    cv::Mat grown;
    const int operation = morphology.operation;
    if (operation < 1 || operation > 4 || morphology.iterations <= 0) {
        grown = region;
    } else {
        const int k = std::max(0, morphology.kernelSize);
        const int shape = std::clamp(morphology.kernel, 0, 2);
        const cv::Mat kernel = cv::getStructuringElement(shape, cv::Size(2 * k + 1, 2 * k + 1));
        cv::morphologyEx(region, grown, operation - 1, kernel, cv::Point(-1, -1), morphology.iterations);
    }
    const cv::Rect found = cv::boundingRect(region | grown);
    if (found.empty())
        return coverage;
    // The region's edges laid onto the photo's own: the working copy's coarse outline, smoothed
    // under the guidance of the full-size picture, is cut where the photo's edges are.
    const int radius = 2 * scale;
    const int reach = radius + 1;
    const cv::Rect box = cv::Rect(found.x - reach, found.y - reach, found.width + 2 * reach, found.height + 2 * reach) &
                         cv::Rect(0, 0, work.cols, work.rows);
    const cv::Rect full = cv::Rect(box.x * scale, box.y * scale, box.width * scale, box.height * scale) &
                          cv::Rect(0, 0, colour.cols, colour.rows);
    // Both outlines, before and after the morphology, fitted at once: the photo's statistics are
    // worked out once for the two. Without a morphology the one outline is fitted alone.
    const bool morphed = grown.data != region.data;
    cv::Mat outlines = region(box);
    if (morphed)
        cv::merge(std::vector<cv::Mat>{region(box), grown(box)}, outlines);
    const std::vector<cv::Mat> fit = FitToEdges(colour(full), outlines, scale, radius);
    cv::Mat selected = fit[0];
    if (morphed) {
        // What the morphology adds reaches past the photo's edge only by the blend of colours an
        // edge has (two pixels of the working copy): enough to take the thing's fringe in, so that
        // a removal leaves no halo, and no blocks of the working copy beyond it.
        cv::Mat away;
        cv::distanceTransform(~selected, away, cv::DIST_L2, 3);
        const cv::Mat& other = fit[1];
        selected = operation == 2 ? (selected | (other & (away <= float(2 * scale)))) : other;
    }
    coverage(full).setTo(cv::Scalar(255), selected);
    area = cv::boundingRect(selected) + full.tl();
    return coverage;
}

void Feather(cv::Mat& coverage, cv::Rect& area, double sigma)
{
    if (sigma <= 0.0 || area.empty())
        return;
    const int reach = int(std::ceil(4.0 * sigma)) + 1;
    area = cv::Rect(area.x - reach, area.y - reach, area.width + 2 * reach, area.height + 2 * reach) &
           cv::Rect(0, 0, coverage.cols, coverage.rows);
    cv::Mat part = coverage(area);
    cv::GaussianBlur(part.clone(), part, cv::Size(0, 0), sigma);
}

double FillSigma(unsigned int smooth)
{
    return std::min(smooth, 100u) / 10.0;
}

cv::Rect Merge(cv::Mat& mask, const cv::Mat& coverage, cv::Rect area, int value, Combine combine)
{
    if (area.empty())
        return {};
    return CombineArea(mask, coverage, cv::Point(0, 0), area, value, combine);
}

cv::Rect MergeIntoEmpty(cv::Mat& mask, cv::Mat& coverage, cv::Rect area, int value, Combine combine)
{
    mask = coverage;
    const cv::Rect clip = area & cv::Rect(0, 0, coverage.cols, coverage.rows);
    if (clip.empty())
        return {};
    // Each coverage value combined with an old value of 0, looked up instead of worked out.
    cv::Mat table(1, 256, CV_8U);
    for (int c = 0; c < 256; ++c)
        table.at<std::uint8_t>(c) = static_cast<std::uint8_t>(Combined(0, c, value, combine));
    cv::Mat part = coverage(clip);
    cv::LUT(part, table, part);
    const cv::Rect changed = cv::boundingRect(part);
    return changed.empty() ? cv::Rect() : changed + clip.tl();
}

} // namespace Zantro::PictureCore::Internal::StrokeRaster
