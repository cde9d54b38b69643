#include "ObjectFill.h"

#include "MaskGrowth.h"
#include "MaskedPoisson.h"
#include "RingColours.h"

#include <opencv2/core.hpp>
#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Patches of 7 x 7: small enough for a thin stroke, large enough to carry a texture's grain.
constexpr int kHalf = 3, kPatch = 2 * kHalf + 1;
// The coarsest level holds a hole of about this inscribed radius, a few patches across, or a
// larger one where a level that coarse offers the hole too few free pieces.
constexpr int kCoarsestRadius = 4;
// Nor is the coarsest level one whose hole is smaller than kLayoutRadius, where the hole is wide
// enough to be halved kSmallHalvings times before it is: the level's nearest sources lie a patch
// from its hole, which on a coarser level is farther past a wide hole's edge than the hole's own
// surroundings reach (on a camera photo the collar's ring above a lassoed chest, laid in blocks
// down it). A wide hole is so laid out at the same size whatever the photo's size, and a camera
// photo's fill is the small photo's enlarged.
constexpr double kLayoutRadius = 16.0;
constexpr int kSmallHalvings = 5;
// A coarser level is searched only while it offers each hole pixel at least this share of the
// free sources per hole pixel the photo's own size does. Past that the free band is the few
// pixels just outside a patch from the hole, the coarse layout lays those few over and over (the
// stretch straight above a wide hole copied down as bars) and the finer levels carry it on.
constexpr double kCoarsestChoices = 0.3;
// Search and vote rounds: many where the layout of the fill is decided, few where only detail is.
constexpr int kCoarsestRounds = 8, kRounds = 3, kFinestRounds = 2;
// Rows searched by one worker: propagation stays inside a band, so the result does not depend on
// the number of threads.
constexpr int kBand = 32;
// Colours of overlapping pieces closer than this (squared, 20 units a channel) are averaged.
// At the finest level the pieces of two neighbouring blocks the coarse layout laid differ by more
// than that along their whole edge, which averaging only the best's look-alikes would lay as a
// hard straight step: there pieces up to 60 units a channel apart are averaged, which blends such
// a step over a patch while two truly different colours (the suit and the visor) stay apart.
constexpr int kAgreement = 3 * 20 * 20, kFinestAgreement = 3 * 60 * 60;
// Neighbours whose step the fill made is at most this in every channel, and differs from the step
// their sources show by at most as much, are evened out to the sources' step; a larger one is an
// edge the fill laid.
constexpr float kToneStep = 24.0f;
// The most a step in lightness alone may be, where the pieces either side of it are flat (step by
// at most kFlatStep in every channel), to be evened out: a seam between pieces of a wall lit more
// on one side than on the other.
constexpr float kSeamStep = 2 * kToneStep, kFlatStep = 8.0f;
// The most a smooth stretch of the fill varies within a patch, in any channel.
constexpr int kSmoothRange = 24;
// The spread of the blur that looks past a picture's grain, in pixels.
constexpr double kGrain = 1.5;
// The most the two pieces either side of a pair may differ on its step, in any channel, to tell it.
constexpr float kSourceAgreement = 12.0f;
// The lightness of a colour's blue, green and red.
constexpr float kLuma[3] = {0.114f, 0.587f, 0.299f};
// Multigrid cycles of each of the seam correction's solves.
constexpr int kSeamCycles = 6;
// The seam correction's solves: lightness, and the blue and the red against it.
constexpr int kSeamSolves = 3;
// The seam correction's stages besides the cycles of its solves, each reported as one cycle's
// work: the blend of the seams, the set-up and the finish of evening them out, and the set-up of
// meeting the outline. On a large box each takes as long as a few cycles.
constexpr int kSeamBlendStages = 1, kEvenOutStages = 5, kOutlineStages = 2;
constexpr int kSeamStages = kSeamBlendStages + kEvenOutStages + kOutlineStages;
// Where the fill meets the photo: the bands either side of the outline whose colours are held
// alike, in pixels, and the reach of the window along it whose means look past the grain.
constexpr int kOutlineBand = 3, kOutlineGrain = 3;
// The most the photo may step from the band just outside the outline to the next for the fill to
// be held to it, in any channel, and the reach of the window that takes the difference on from
// where it may be held to where it may not.
constexpr float kOutlineCalm = kToneStep / 2;
constexpr int kOutlineSpread = 12;
// The most a difference in lightness alone may be where the photo is calm across the outline
// for the fill to be held to it: a piece of a fold's shadow laid against the lit cloth beside it.
constexpr float kOutlineShadeStep = 2 * kSeamStep;
// The most of the photo's slope across the outline, from one band to the next, that the fill is
// held to carry on, in each channel.
constexpr float kOutlineSlope = 2.0f;
// The solves that fit the fill to the outline, one a channel, and the multigrid cycles of each:
// fewer than the seams', as what they spread is smooth but for the outline, where they start.
constexpr int kOutlineSolves = 3, kOutlineCycles = 3;
// The most a pair's step in colour (blue or red against lightness) the fill made may differ from
// the sources' to be evened out: a faint hue boundary between pieces of a warm and of a cool
// part of a wall, not an edge of a coloured object.
constexpr float kHueStep = 8.0f;
// The spread of the blur the colour's steps are read through, in pixels, and at least this share
// of the hole's inscribed radius.
constexpr double kHueGrain = 3.0, kHueGrainsPerRadius = 20.0;
// The width of the ring around the hole whose colours tell how they change with the light, as a
// share of the hole's inscribed radius.
constexpr double kShadeRing = 0.5;
// The most groups of bands a stage reports its progress in: on one core a camera photo's search
// round answers a stop every few tenths of a second.
constexpr int kGroups = 32;
// The most pixels a long pass of the seam correction takes between two answers to a stop: on one
// core about a tenth of a second of its slowest pass.
constexpr int kCheckedPixels = 1 << 20;
// The steps of the progress bar.
constexpr int kSteps = 100;
// What each stage costs, in about nanoseconds of one core: per pixel of the picture (its conversion
// to BGR, its pyramid, the colours foreign to the ring, and the sources of each level, found on one
// core), per pixel of the hole's box (its inscribed radius), per hole pixel of a level (a search, a
// vote, the start from the coarser level) and per pixel of the hole's box and cycle of the seam
// correction (each of its stages counted as one more cycle).
constexpr double kConvertCost = 3, kRadiusCost = 12, kPyramidCost = 3, kRingCost = 12, kSourcesCost = 25,
                 kSearchCost = 300, kVoteCost = 170, kStartCost = 30, kSeamCost = 15;
// How many times faster the stages that run on every core go, at most: the searches and votes,
// and the seam correction, which waits on memory.
constexpr int kParallelGain = 5, kSeamGain = 2;

// One level of the pyramid: the picture with the hole's current guess, the hole, the patch
// centres that may be copied from and those whose patch overlaps the hole, and for each of the
// latter the centre of the patch it copies (its nearest neighbour) with its distance.
struct Level
{
    cv::Mat image;  // CV_8UC3
    cv::Mat hole;   // CV_8U, 255 in the hole
    cv::Mat target; // CV_8U, 255 where a patch overlaps the hole
    cv::Mat nnf;    // CV_32SC2, the source centre of each target
    cv::Mat cost;   // CV_32S, its distance
    cv::Mat away;   // CV_32S, what a source costs for its distance from the hole; kNotSource elsewhere
    cv::Mat along;  // CV_32F, what a source costs a target deep in the hole for an edge along the border
    cv::Mat depth;  // CV_32F, how far each pixel lies inside the hole
    cv::Mat weight; // CV_32F, what each target's patch weighs in the vote
    cv::Rect span;  // the targets' box: nothing outside it is searched or voted
    int targets = 0;
    std::vector<cv::Point> sources;
    // The hole's inscribed radius at this level. A source costs for its distance from its target
    // past kFreeDepths times the target's depth in the hole as much as a patch off by 25 units a
    // channel for each radius, squared: the fill carries on from the hole's nearer sides rather
    // than fetching a look-alike from across a large hole; and yet the pieces deep inside need not
    // all come from the column straight beside them, which lays the rows of a wide fill as streaks.
    double radius = 2;
};

// How many times its depth in the hole a target may reach for a source at no cost. Deep in a
// wide hole the sides lie farther than the top and the bottom: with less, the upper rows take
// the lit stretch above the hole and the lower the shaded one below, which meet across the
// middle with a hard step in tone (a name tag on a suit shaded below it), where pieces from the
// sides, at the tone of each row, would carry the shading across.
constexpr double kFreeDepths = 2.0;

constexpr double kFarCost = kPatch * kPatch * 3 * 25.0 * 25.0;
// What a source costs for each neighbour above or below whose piece it does not carry on (as a
// patch off by about 4 units a channel): the rows of a wide fill carry on each other's pieces, so
// that pieces from the two sides of the hole meet along seams that run down as well as across,
// not in horizontal streaks where each row's run from one side ends at another height.
constexpr int kIncoherence = int(kFarCost / 32);
// The most either distance cost adds: the two and a patch's distance stay within an int.
constexpr double kMostFar = 5e8;
// What `away` holds where no patch may be copied from.
constexpr int kNotSource = INT_MAX;
// What a source costs for the share of its patch in colours found nowhere in the ring next to the
// hole: a whole patch of them as much as a patch off by 25 units a channel, eight times over. A
// badge a little way past the ring is then left out as a face farther off is, while the pieces
// of the surroundings' own colours may still come from as far.
constexpr double kForeignCost = 8 * kFarCost;
// The ring whose colours the sources are held to, as a share of the hole's inscribed radius, and
// at least two patches wide; and how many cells of 8 units a channel a colour may lie from one
// of the ring's.
constexpr double kNearRing = 1.0 / 16.0;
constexpr int kNearColours = 2;

// 1 at each pixel of `bgr` whose colour lies farther than kNearColours cells from every colour
// of the ring within `width` of the hole, 0 elsewhere.
cv::Mat ForeignToTheRing(const cv::Mat& bgr, const cv::Mat& hole, double width)
{
    // The ring lies within the hole's box widened by its width: only there is it looked for.
    const cv::Rect around = Widened(cv::boundingRect(hole), int(std::ceil(width)), hole.size());
    cv::Mat distance;
    cv::distanceTransform(hole(around) == 0, distance, cv::DIST_L2, 3);
    RingColours ring;
    for (int y = 0; y < around.height; ++y) {
        const float* d = distance.ptr<float>(y);
        const auto* colour = bgr.ptr<cv::Vec3b>(around.y + y) + around.x;
        for (int x = 0; x < around.width; ++x)
            if (d[x] > 0 && d[x] <= float(width))
                ring.Add(colour[x]);
    }
    ring.Spread(kNearColours);
    cv::Mat foreign(bgr.size(), CV_32F);
    cv::parallel_for_(cv::Range(0, bgr.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const auto* colour = bgr.ptr<cv::Vec3b>(y);
            float* out = foreign.ptr<float>(y);
            for (int x = 0; x < bgr.cols; ++x)
                out[x] = ring.Holds(colour[x]) ? 0.0f : 1.0f;
        }
    });
    return foreign;
}

// The parts of the picture outside the hole that the hole encloses and that are smaller than it:
// an object the selection went round (a badge on a suit whose orange the wand took), which is no
// surface the hole's surroundings carry on. Laid into the hole as any other piece, it comes back
// as copies around itself.
cv::Mat Enclosed(const cv::Mat& hole)
{
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(hole == 0, labels, stats, centroids, 8, CV_32S);
    const int holePixels = cv::countNonZero(hole);
    std::vector<std::uint8_t> enclosed(std::size_t(std::max(count, 1)), 0);
    for (int i = 1; i < count; ++i) {
        const cv::Rect r(stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                         stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT));
        const bool edge = r.x == 0 || r.y == 0 || r.br().x == hole.cols || r.br().y == hole.rows;
        enclosed[std::size_t(i)] = !edge && stats.at<int>(i, cv::CC_STAT_AREA) < holePixels ? 255 : 0;
    }
    cv::Mat out(hole.size(), CV_8U);
    cv::parallel_for_(cv::Range(0, hole.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const int* l = labels.ptr<int>(y);
            std::uint8_t* o = out.ptr<std::uint8_t>(y);
            for (int x = 0; x < hole.cols; ++x)
                o[x] = enclosed[std::size_t(l[x])];
        }
    });
    return out;
}

// The hole pixels' distance to the nearest pixel outside it; its largest value is the radius of
// the widest disc the hole holds.
double InscribedRadius(const cv::Mat& hole)
{
    cv::Mat padded, distance;
    // Past the frame's edge counts as outside: a hole along the edge is as wide as it looks.
    cv::copyMakeBorder(hole, padded, 1, 1, 1, 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    cv::distanceTransform(padded != 0, distance, cv::DIST_L2, 3);
    double largest = 0;
    cv::minMaxLoc(distance, nullptr, &largest);
    return largest;
}

// How far past the nearest patch outside the hole its sources are free (see FindSources): a
// quarter of the hole's inscribed radius, and at least two patches.
double SourceBand(double radius)
{
    return std::max(radius / 4.0, 2.0 * kPatch);
}

// The levels of the pyramid for a hole of `radius` (its InscribedRadius) in a picture of `size`.
int LevelCount(cv::Size size, double radius)
{
    const double least = std::min(kLayoutRadius, radius / double(1 << kSmallHalvings));
    int levels = 1;
    while (radius / double(1 << (levels - 1)) > kCoarsestRadius && radius / double(1 << levels) >= least &&
           std::min(size.width, size.height) >> levels >= 4 * kPatch)
        ++levels;
    return levels;
}

// What a source costs a target deep in the hole for an edge its patch carries along the hole's
// border, a whole one (a mean step towards the hole of kAlongEdge across the patch): laid inside,
// such a piece lays the edge again a patch in from the border, where the next piece in takes it
// on (a helmet's rim stacked down the chest below it). An edge that crosses the border carries on
// into the hole as it should, and a step of the grain's (kAlongGrain) costs nothing. Only the
// pieces within kAlongReach past the nearest whole patch outside the hole cost: those the layers
// along the border copy from.
constexpr double kAlongCost = 2 * kFarCost;
constexpr float kAlongEdge = 24.0f, kAlongGrain = 4.0f;
constexpr int kAlongReach = 2 * kPatch;

// What each pixel of `bgr` costs as a source for the edge along the border of the hole its patch
// carries (see kAlongCost); `distance` is each pixel's from the hole.
cv::Mat AlongTheBorder(const cv::Mat& bgr, const cv::Mat& distance)
{
    cv::Mat grey, gx, gy, nx, ny;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    grey.convertTo(grey, CV_32F);
    // Steps per pixel; the distance's slope points away from the nearest hole pixel.
    cv::Sobel(grey, gx, CV_32F, 1, 0, 3, 0.125);
    cv::Sobel(grey, gy, CV_32F, 0, 1, 3, 0.125);
    cv::Sobel(distance, nx, CV_32F, 1, 0, 3, 0.125);
    cv::Sobel(distance, ny, CV_32F, 0, 1, 3, 0.125);
    cv::Mat towards(bgr.size(), CV_32F);
    cv::parallel_for_(cv::Range(0, bgr.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const float *a = gx.ptr<float>(y), *b = gy.ptr<float>(y), *u = nx.ptr<float>(y), *v = ny.ptr<float>(y);
            float* out = towards.ptr<float>(y);
            for (int x = 0; x < bgr.cols; ++x) {
                const float norm = std::hypot(u[x], v[x]);
                out[x] = norm > 0 ? std::abs(a[x] * u[x] + b[x] * v[x]) / norm : 0.0f;
            }
        }
    });
    cv::blur(towards, towards, cv::Size(kPatch, kPatch));
    cv::parallel_for_(cv::Range(0, bgr.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const float* d = distance.ptr<float>(y);
            float* out = towards.ptr<float>(y);
            for (int x = 0; x < bgr.cols; ++x) {
                const float edge = std::clamp((out[x] - kAlongGrain) / (kAlongEdge - kAlongGrain), 0.0f, 1.0f);
                const float near = std::clamp(1.0f - (d[x] - float(kHalf + 1)) / float(kAlongReach), 0.0f, 1.0f);
                out[x] = float(kAlongCost) * edge * near;
            }
        }
    });
    return towards;
}

// The sources of a level within `reach` of its hole, and what each costs for its distance from
// the hole: nothing within `band` past the nearest patch that lies whole outside it, and past
// that as much as a patch off by 25 units a channel for each further half band, squared. So the
// fill is laid from the hole's own surroundings, not from a face or a helmet a little farther off
// that a coarse level's blur makes look alike. A source also costs for the share of its patch
// that is `foreign` (ForeignToTheRing, at the finest level's size): the free band reaches past
// the ring next to the hole, over a badge or a tag in colours the ring does not show.
// `done` is told the share of the finding done after each of its stages.
void FindSources(Level& level, int reach, double band, const cv::Mat& foreign, const std::function<void(double)>& done)
{
    // Each stage takes a pass or two over the level: a like share of the finding.
    constexpr int kStages = 6;
    const auto staged = [&] {
        done(1.0 / kStages);
    };
    cv::Mat distance, share;
    cv::distanceTransform(level.hole == 0, distance, cv::DIST_L2, 3);
    staged();
    cv::resize(foreign, share, distance.size(), 0, 0, cv::INTER_AREA);
    cv::blur(share, share, cv::Size(kPatch, kPatch));
    const double falloff = std::max(1.0, band / 2.0);
    level.along = AlongTheBorder(level.image, distance);
    level.away.create(distance.size(), CV_32S);
    cv::parallel_for_(cv::Range(0, distance.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const float* d = distance.ptr<float>(y);
            const float* f = share.ptr<float>(y);
            int* a = level.away.ptr<int>(y);
            for (int x = 0; x < distance.cols; ++x) {
                const double past = std::max(0.0, double(d[x]) - double(kHalf + 1) - band) / falloff;
                a[x] = int(std::min(kMostFar, kFarCost * past * past + kForeignCost * double(f[x])));
            }
        }
    });
    staged();
    const cv::Mat near = distance <= float(reach + kHalf);
    cv::Mat source = ~Grown(level.hole, kHalf) & near;
    // A source patch lies whole inside the picture.
    const cv::Rect inner(kHalf, kHalf, std::max(0, level.image.cols - 2 * kHalf),
                         std::max(0, level.image.rows - 2 * kHalf));
    cv::Mat inside = cv::Mat::zeros(source.size(), CV_8U);
    // A picture narrower than a patch has none.
    if (!inner.empty())
        inside(inner).setTo(255);
    source &= inside;
    staged();
    cv::findNonZero(source, level.sources);
    staged();
    level.away.setTo(kNotSource, source == 0);
    staged();
    cv::distanceTransform(level.hole, level.depth, cv::DIST_L2, 3);
    level.target = Grown(level.hole, kHalf);
    level.span = cv::boundingRect(level.target);
    level.targets = cv::countNonZero(level.target(level.span));
    staged();
}

// The sources of a level free of any cost for their distance or their colours, per hole pixel.
double FreeChoices(const Level& level)
{
    int free = 0;
    for (const cv::Point& s : level.sources)
        free += level.away.ptr<int>(s.y)[s.x] == 0 ? 1 : 0;
    return double(free) / double(std::max(1, cv::countNonZero(level.hole)));
}

// What a source costs for its distance from the hole, or kNotSource where no patch may be copied from.
int Away(const Level& level, cv::Point s)
{
    return s.x >= 0 && s.y >= 0 && s.x < level.away.cols && s.y < level.away.rows ? level.away.ptr<int>(s.y)[s.x]
                                                                                  : kNotSource;
}

bool IsSource(const Level& level, cv::Point s)
{
    return Away(level, s) != kNotSource;
}

// Calls `rows` for runs of whole rows of `range`, `width` pixels each, of about kCheckedPixels in
// all, in turn, and `check` after each: a pass over a camera photo's box answers a stop within it.
void InCheckedRows(const cv::Range& range, int width, const std::function<void()>& check,
                   const std::function<void(const cv::Range&)>& rows)
{
    const int run = std::max(1, kCheckedPixels / std::max(1, width));
    for (int y = range.start; y < range.end; y += run) {
        rows(cv::Range(y, std::min(range.end, y + run)));
        check();
    }
}

float Largest(const cv::Vec3f& v)
{
    return std::max({std::abs(v[0]), std::abs(v[1]), std::abs(v[2])});
}

float Luma(const cv::Vec3f& v)
{
    return kLuma[0] * v[0] + kLuma[1] * v[1] + kLuma[2] * v[2];
}

// Whether a difference of colours is one of lightness alone, within a faint hue's.
bool ShadeOnly(const cv::Vec3f& v)
{
    const float shade = Luma(v);
    return Largest(v - cv::Vec3f(shade, shade, shade)) <= kHueStep;
}

} // namespace

int ObjectPatchDistanceScalar(const cv::Mat& bgr, cv::Point p, cv::Point s, int bound)
{
    int sum = 0;
    for (int dy = -kHalf; dy <= kHalf; ++dy) {
        const int py = p.y + dy;
        if (py < 0 || py >= bgr.rows)
            continue;
        const auto* a = bgr.ptr<cv::Vec3b>(py);
        const auto* b = bgr.ptr<cv::Vec3b>(s.y + dy);
        for (int dx = -kHalf; dx <= kHalf; ++dx) {
            const int px = p.x + dx;
            if (px < 0 || px >= bgr.cols)
                continue;
            const cv::Vec3b& u = a[px];
            const cv::Vec3b& v = b[s.x + dx];
            const int d0 = int(u[0]) - int(v[0]), d1 = int(u[1]) - int(v[1]), d2 = int(u[2]) - int(v[2]);
            sum += d0 * d0 + d1 * d1 + d2 * d2;
        }
        if (sum >= bound)
            return sum;
    }
    return sum;
}

int ObjectPatchDistance(const cv::Mat& bgr, cv::Point p, cv::Point s, int bound)
{
#if CV_SIMD128
    // A patch's row is 21 bytes: the first 16 and the last 8, whose first 3 are left out.
    static_assert(kPatch * 3 == 21, "a patch row is 16 bytes and 5 more");
    if (p.x >= kHalf && p.x + kHalf < bgr.cols && p.y >= kHalf && p.y + kHalf < bgr.rows) {
        static const std::uint8_t tailBytes[16] = {0, 0, 0, 255, 255, 255, 255, 255};
        const cv::v_uint8x16 tailMask = cv::v_load(tailBytes);
        cv::v_int32x4 sum = cv::v_setzero_s32();
        for (int dy = -kHalf; dy <= kHalf; ++dy) {
            const std::uint8_t* a = bgr.ptr<std::uint8_t>(p.y + dy) + 3 * (p.x - kHalf);
            const std::uint8_t* b = bgr.ptr<std::uint8_t>(s.y + dy) + 3 * (s.x - kHalf);
            const cv::v_uint8x16 head = cv::v_absdiff(cv::v_load(a), cv::v_load(b));
            const cv::v_uint8x16 tail = cv::v_absdiff(cv::v_load_low(a + 13), cv::v_load_low(b + 13)) & tailMask;
            cv::v_uint16x8 h0, h1, t0, t1;
            cv::v_expand(head, h0, h1);
            cv::v_expand(tail, t0, t1);
            const cv::v_int16x8 i0 = cv::v_reinterpret_as_s16(h0), i1 = cv::v_reinterpret_as_s16(h1),
                                it = cv::v_reinterpret_as_s16(t0);
            sum += cv::v_dotprod(i0, i0) + cv::v_dotprod(i1, i1) + cv::v_dotprod(it, it);
            if (dy >= 0) {
                const int total = cv::v_reduce_sum(sum);
                if (total >= bound || dy == kHalf)
                    return total;
            }
        }
    }
#endif
    return ObjectPatchDistanceScalar(bgr, p, s, bound);
}

namespace {

// What a source costs a target, besides the patches' distance and its own distance from the
// hole (Away): its distance from the target past kFreeDepths its depth, and each neighbour
// above or below whose piece it does not carry on. The neighbours' shifts are read once for all
// the sources a target tries; the cost reads nothing of the source, so that a far one is turned
// down before its place in the picture is read.
class OffsetCost
{
public:
    OffsetCost(const Level& level, cv::Point p, const cv::Range& band) : p_(p), radius_(level.radius)
    {
        depth_ = kFreeDepths * double(level.depth.ptr<float>(p.y)[p.x]);
        for (const int ny : {p.y - 1, p.y + 1}) {
            if (ny < band.start || ny >= band.end || !level.target.ptr<std::uint8_t>(ny)[p.x])
                continue;
            shifts_[neighbours_++] = level.nnf.ptr<cv::Point>(ny)[p.x] - cv::Point(p.x, ny);
        }
    }

    int operator()(cv::Point s) const
    {
        const cv::Point d = s - p_;
        int cost = 0;
        const double length = std::sqrt(double(d.x * d.x + d.y * d.y));
        if (length > depth_) {
            const double past = (length - depth_) / radius_;
            cost += int(std::min(kMostFar, kFarCost * past * past));
        }
        for (int i = 0; i < neighbours_; ++i) {
            const cv::Point o = shifts_[i] - d;
            if (std::max(std::abs(o.x), std::abs(o.y)) > 1)
                cost += kIncoherence;
        }
        return cost;
    }

private:
    const cv::Point p_;
    const double radius_;
    double depth_ = 0;
    cv::Point shifts_[2];
    int neighbours_ = 0;
};

// One round of the nearest-neighbour search (PatchMatch) over some bands of rows: each target tries
// the sources its neighbours found, shifted by one, and random ones ever closer around its best.
void Search(Level& level, int round, const cv::Range& bandRange)
{
    const bool forward = round % 2 == 0;
    const int step = forward ? 1 : -1;
    const int rows = level.image.rows;
    const int widest = std::max(rows, level.image.cols);
    const cv::Rect& span = level.span;
    cv::parallel_for_(bandRange, [&](const cv::Range& range) {
        for (int band = range.start; band < range.end; ++band) {
            cv::RNG rng(0x2545F491u * unsigned(band + 1) + unsigned(round));
            const cv::Range rowsOfBand(band * kBand, std::min(rows, band * kBand + kBand));
            for (int i = 0; i < rowsOfBand.size(); ++i) {
                const int y = forward ? rowsOfBand.start + i : rowsOfBand.end - 1 - i;
                const std::uint8_t* target = level.target.ptr<std::uint8_t>(y);
                auto* nnf = level.nnf.ptr<cv::Point>(y);
                int* cost = level.cost.ptr<int>(y);
                // The row searched before this one, whose sources this one's try shifted by one.
                const int ny = y - step;
                const bool before = ny >= rowsOfBand.start && ny < rowsOfBand.end;
                const std::uint8_t* targetBefore = before ? level.target.ptr<std::uint8_t>(ny) : nullptr;
                const cv::Point* nnfBefore = before ? level.nnf.ptr<cv::Point>(ny) : nullptr;
                for (int j = 0; j < span.width; ++j) {
                    const int x = forward ? span.x + j : span.br().x - 1 - j;
                    if (!target[x])
                        continue;
                    const cv::Point p(x, y);
                    const OffsetCost offset(level, p, rowsOfBand);
                    // A target whose patch reaches past the border lays an edge along it where the
                    // photo has one; one wholly inside would lay it again.
                    const float deep = std::clamp(level.depth.ptr<float>(y)[x] - float(kHalf), 0.0f, 1.0f);
                    const auto along = [&](cv::Point s) {
                        return int(deep * level.along.ptr<float>(s.y)[s.x]);
                    };
                    cv::Point best = nnf[x];
                    int bestCost = ObjectPatchDistance(level.image, p, best, INT_MAX) + offset(best) +
                                   Away(level, best) + along(best);
                    const auto consider = [&](cv::Point s) {
                        const int shifted = offset(s);
                        if (shifted >= bestCost)
                            return;
                        const int from = Away(level, s);
                        if (from == kNotSource)
                            return;
                        const int away = shifted + from + along(s);
                        if (away >= bestCost)
                            return;
                        const int c = ObjectPatchDistance(level.image, p, s, bestCost - away) + away;
                        if (c < bestCost) {
                            bestCost = c;
                            best = s;
                        }
                    };
                    const int nx = x - step;
                    if (nx >= 0 && nx < level.image.cols && target[nx])
                        consider(nnf[nx] + cv::Point(step, 0));
                    if (before && targetBefore[x])
                        consider(nnfBefore[x] + cv::Point(0, step));
                    for (int w = widest; w >= 1; w /= 2)
                        consider(best + cv::Point(rng.uniform(-w, w + 1), rng.uniform(-w, w + 1)));
                    nnf[x] = best;
                    cost[x] = bestCost;
                }
            }
        }
    });
}

// Calls `work` for groups of whole bands of rows of `mask` in turn, and tells `done` after each
// the share of mask's pixels its rows held: the rows of the work's progress bar.
void InBands(const cv::Mat& mask, const std::function<void(const cv::Range& bands)>& work,
             const std::function<void(double)>& done)
{
    const int bands = (mask.rows + kBand - 1) / kBand;
    const double total = std::max(1, cv::countNonZero(mask));
    // Groups of a few bands for each core keep every core busy; the bands do not depend on them.
    const int group = std::max(2 * std::max(1, cv::getNumThreads()), (bands + kGroups - 1) / kGroups);
    for (int first = 0; first < bands; first += group) {
        const int last = std::min(bands, first + group);
        work(cv::Range(first, last));
        const cv::Range rows(first * kBand, std::min(mask.rows, last * kBand));
        done(double(cv::countNonZero(mask.rowRange(rows))) / total);
    }
}

// Each hole pixel becomes the weighted mean of what the patches over it copy there, a patch
// weighing the more the closer it matched, of those within `agreement` of the best's colour:
// overlapping patches agree, so no step shows. `done` is told the share of the hole done, band by
// band.
void Vote(Level& level, int agreement, const std::function<void(double)>& done)
{
    const cv::Rect& span = level.span;
    std::vector<int> costs;
    costs.reserve(std::size_t(level.targets));
    for (int y = span.y; y < span.br().y; ++y) {
        const std::uint8_t* target = level.target.ptr<std::uint8_t>(y);
        const int* cost = level.cost.ptr<int>(y);
        for (int x = span.x; x < span.br().x; ++x)
            if (target[x])
                costs.push_back(cost[x]);
    }
    if (costs.empty()) {
        done(1.0);
        return;
    }
    const auto quarter = costs.begin() + std::ptrdiff_t(costs.size() * 3 / 4);
    std::nth_element(costs.begin(), quarter, costs.end());
    const double spread = 2.0 * std::max(1.0, double(*quarter));
    // Only targets' weights are read.
    level.weight.create(level.cost.size(), CV_32F);
    cv::parallel_for_(cv::Range(span.y, span.br().y), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const std::uint8_t* target = level.target.ptr<std::uint8_t>(y);
            const int* cost = level.cost.ptr<int>(y);
            auto* w = level.weight.ptr<float>(y);
            for (int x = span.x; x < span.br().x; ++x)
                if (target[x])
                    w[x] = float(std::exp(-double(cost[x]) / spread)) + 1e-6f;
        }
    });
    // A hole pixel reads only sources, which lie outside the hole: filling in place is safe.
    const int rows = level.image.rows, cols = level.image.cols;
    InBands(
        level.hole,
        [&](const cv::Range& bands) {
            const cv::Range band(std::max(span.y, bands.start * kBand), std::min(span.br().y, bands.end * kBand));
            if (band.start >= band.end)
                return;
            cv::parallel_for_(band, [&](const cv::Range& range) {
                // What each patch over a pixel copies there, and how much it weighs.
                const std::uint8_t* value[kPatch * kPatch];
                float weight[kPatch * kPatch];
                for (int y = range.start; y < range.end; ++y) {
                    const std::uint8_t* hole = level.hole.ptr<std::uint8_t>(y);
                    auto* out = level.image.ptr<cv::Vec3b>(y);
                    for (int x = span.x; x < span.br().x; ++x) {
                        if (!hole[x])
                            continue;
                        int count = 0, best = -1;
                        float most = -1.0f;
                        for (int dy = -kHalf; dy <= kHalf; ++dy) {
                            const int py = y - dy;
                            if (py < 0 || py >= rows)
                                continue;
                            const std::uint8_t* target = level.target.ptr<std::uint8_t>(py);
                            const auto* nnf = level.nnf.ptr<cv::Point>(py);
                            const float* w = level.weight.ptr<float>(py);
                            for (int dx = -kHalf; dx <= kHalf; ++dx) {
                                const int px = x - dx;
                                if (px < 0 || px >= cols || !target[px])
                                    continue;
                                const cv::Point s = nnf[px];
                                value[count] = level.image.ptr<std::uint8_t>(s.y + dy) + 3 * (s.x + dx);
                                weight[count] = w[px];
                                if (w[px] > most) {
                                    most = w[px];
                                    best = count;
                                }
                                ++count;
                            }
                        }
                        if (best < 0)
                            continue;
                        // Only what agrees with the best match is averaged: two pieces that disagree (an
                        // edge) give the colour of one, not a blend found on neither side.
                        const std::uint8_t* b = value[best];
                        float sum0 = 0, sum1 = 0, sum2 = 0, total = 0;
                        for (int i = 0; i < count; ++i) {
                            const std::uint8_t* v = value[i];
                            const int d0 = int(v[0]) - int(b[0]), d1 = int(v[1]) - int(b[1]),
                                      d2 = int(v[2]) - int(b[2]);
                            if (d0 * d0 + d1 * d1 + d2 * d2 > agreement)
                                continue;
                            sum0 += weight[i] * float(v[0]);
                            sum1 += weight[i] * float(v[1]);
                            sum2 += weight[i] * float(v[2]);
                            total += weight[i];
                        }
                        out[x] = cv::Vec3b(cv::saturate_cast<std::uint8_t>(sum0 / total),
                                           cv::saturate_cast<std::uint8_t>(sum1 / total),
                                           cv::saturate_cast<std::uint8_t>(sum2 / total));
                    }
                }
            });
        },
        done);
}

void RandomStart(Level& level)
{
    cv::RNG rng(0x5eed);
    level.nnf.create(level.image.size(), CV_32SC2);
    level.cost.create(level.image.size(), CV_32S);
    for (int y = 0; y < level.image.rows; ++y)
        for (int x = 0; x < level.image.cols; ++x)
            level.nnf.at<cv::Point>(y, x) = level.sources[std::size_t(rng.uniform(0, int(level.sources.size())))];
}

// The coarser level's neighbours, doubled, as the finer level's start, each with the distance its
// coarser one had: the finer level's hole still holds the object, so the start's own distances
// are not known, and its first vote weighs the pieces as the coarser level's last did. Weighed
// alike, the pieces that lost there (the suit's orange beside a wall's edge) would come back.
void StartFrom(Level& fine, const Level& coarse)
{
    cv::RNG rng(0xC0A25E);
    fine.nnf.create(fine.image.size(), CV_32SC2);
    fine.cost.create(fine.image.size(), CV_32S);
    for (int y = 0; y < fine.image.rows; ++y) {
        for (int x = 0; x < fine.image.cols; ++x) {
            if (!fine.target.at<std::uint8_t>(y, x))
                continue;
            const cv::Point up(std::min(x / 2, coarse.image.cols - 1), std::min(y / 2, coarse.image.rows - 1));
            cv::Point s(-1, -1);
            int cost = 0;
            if (coarse.target.at<std::uint8_t>(up)) {
                s = coarse.nnf.at<cv::Point>(up) * 2 + cv::Point(x - 2 * up.x, y - 2 * up.y);
                cost = coarse.cost.at<int>(up);
            }
            if (!IsSource(fine, s)) {
                // A piece drawn at random weighs next to nothing.
                s = fine.sources[std::size_t(rng.uniform(0, int(fine.sources.size())))];
                cost = INT_MAX / 2;
            }
            fine.nnf.at<cv::Point>(y, x) = s;
            fine.cost.at<int>(y, x) = cost;
        }
    }
}

// How the colours around the hole change as the light on them does: for each hue, the slope of each
// channel against the lightness over the smooth pixels of a ring around the hole. A lit piece of an
// orange cloth darkened where the cloth is shaded moves along that line and takes on the shaded
// cloth's deeper orange; darkened as a whole it would keep the lit cloth's paler one and show as a
// greyish band. A colour whose hue the ring does not show, or shows at one light only, is made
// lighter or darker as a whole.
class ShadeLines
{
public:
    // `bgr` is the picture past its grain and `ring` the pixels to learn from, both of one size;
    // `check` is called between runs of rows.
    ShadeLines(const cv::Mat& bgr, const cv::Mat& ring, const std::function<void()>& check)
    {
        InCheckedRows(cv::Range(0, bgr.rows), bgr.cols, check, [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y) {
                const auto* colour = bgr.ptr<cv::Vec3f>(y);
                const std::uint8_t* in = ring.ptr<std::uint8_t>(y);
                for (int x = 0; x < bgr.cols; ++x)
                    if (in[x])
                        ForHues(colour[x], [&](int hue, double weight) { sums_[hue].Add(colour[x], weight); });
            }
        });
    }

    // How much each channel of `colour` moves as its lightness grows by one; their lightness is one.
    cv::Vec3f Slope(const cv::Vec3f& colour) const
    {
        const float light = std::max(1.0f, Luma(colour));
        const cv::Vec3f whole = colour / light;
        // A pale colour moves as a whole: its hue shifts with the light by no more than the grain's,
        // and across the ring a pale wall's warmth changes with where it lies (the side nearer the
        // window) more than with its light.
        const float pale = std::clamp(2.0f - Chroma(colour) / kChromaStep, 0.0f, 1.0f);
        Sums sums;
        ForHues(colour, [&](int hue, double weight) { sums.Join(sums_[hue], weight); });
        if (pale >= 1 || sums.count <= 0)
            return whole;
        const double mean = sums.light / sums.count, spread = sums.lightSquares - sums.light * mean;
        // The line the ring shows, drawn towards the whole colour's as the ring's lightness varies
        // less: a spread of the grain's alone tells nothing of the light.
        const double held = sums.count * kLightGrain * kLightGrain;
        cv::Vec3f line;
        for (int c = 0; c < 3; ++c)
            line[c] = float((sums.cross[c] - sums.colour[c] * mean + held * whole[c]) / (spread + held));
        return pale * whole + (1 - pale) * line;
    }

private:
    // Colours are told apart by their hue and their chroma (their distance from the grey of their
    // lightness), so that a pale wall and an orange cloth of its hue each keep their own line: the
    // hues, and the chroma's steps, the first of them grey whatever the hue.
    static constexpr int kHues = 24, kChromas = 12;
    static constexpr float kChromaStep = 16.0f;
    // The spread of lightness a stretch of the grain's alone shows.
    static constexpr double kLightGrain = 8.0;

    struct Sums
    {
        double count = 0, light = 0, lightSquares = 0;
        cv::Vec3d colour, cross;

        void Add(const cv::Vec3f& v, double weight)
        {
            const double l = Luma(v);
            count += weight;
            light += weight * l;
            lightSquares += weight * l * l;
            for (int c = 0; c < 3; ++c) {
                colour[c] += weight * v[c];
                cross[c] += weight * v[c] * l;
            }
        }

        void Join(const Sums& other, double weight)
        {
            count += weight * other.count;
            light += weight * other.light;
            lightSquares += weight * other.lightSquares;
            colour += weight * other.colour;
            cross += weight * other.cross;
        }
    };

    static float Chroma(const cv::Vec3f& colour)
    {
        const float light = Luma(colour);
        return std::hypot(colour[0] - light, colour[2] - light);
    }

    // Calls `add` with the cells of hue and chroma `colour` counts towards and the share of each:
    // the nearest either way, so that the slope changes smoothly with the colour.
    template <typename Add>
    static void ForHues(const cv::Vec3f& colour, Add add)
    {
        const float light = Luma(colour), blue = colour[0] - light, red = colour[2] - light;
        const double chroma = std::min(double(Chroma(colour) / kChromaStep), double(kChromas - 1));
        const int step = std::min(int(chroma), kChromas - 2);
        const double pastStep = chroma - step;
        const double hue = (std::atan2(double(red), double(blue)) / (2 * CV_PI) + 1.0) * kHues;
        const int first = int(std::floor(hue));
        const double pastHue = hue - first;
        for (const auto& [at, share] : {std::pair(step, 1 - pastStep), std::pair(step + 1, pastStep)}) {
            if (share <= 0)
                continue;
            if (at == 0) {
                add(0, share);
                continue;
            }
            const int row = 1 + (at - 1) * kHues;
            add(row + first % kHues, share * (1 - pastHue));
            add(row + (first + 1) % kHues, share * pastHue);
        }
    }

    Sums sums_[1 + (kChromas - 1) * kHues];
};

// How the photo's own edges rise, read off a ring around the hole: the step from one pixel to the
// next that one step in a thousand there reaches, and how many pixels an edge that steep takes to
// rise, the like step across kEdgeSpan pixels over that one. A photo enlarged from a smaller one
// rises over many pixels, and a fill laid in pieces that meet in a one-pixel step shows there as a
// hard seam.
struct EdgeRise
{
    float slope = 255.0f;
    double width = 1.0;
};

// The span the rise is read across, in pixels, and so the widest it is told as; and the share of
// the ring's steps that are steeper than the one read.
constexpr int kEdgeSpan = 32;
constexpr double kEdgeShare = 0.001;

EdgeRise EdgeRiseAround(const cv::Mat& bgr, const cv::Mat& hole, const std::function<void()>& check)
{
    const cv::Rect around = Widened(cv::boundingRect(hole), 2 * kEdgeSpan, hole.size());
    cv::Mat distance;
    cv::distanceTransform(hole(around) == 0, distance, cv::DIST_L2, 3);
    // Histograms of the steps across one pixel and across the span, down and across, from the
    // ring's pixels to pixels outside the hole.
    std::vector<double> one(256, 0.0), wide(256, 0.0);
    const auto largest = [&](cv::Point p, cv::Point q) {
        const cv::Vec3b a = bgr.at<cv::Vec3b>(p + around.tl()), b = bgr.at<cv::Vec3b>(q + around.tl());
        return std::max(
            {std::abs(int(a[0]) - int(b[0])), std::abs(int(a[1]) - int(b[1])), std::abs(int(a[2]) - int(b[2]))});
    };
    const auto outside = [&](cv::Point q) {
        return q.x < around.width && q.y < around.height && distance.at<float>(q) > 0;
    };
    InCheckedRows(cv::Range(0, around.height), around.width, check, [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y)
            for (int x = 0; x < around.width; ++x) {
                const float d = distance.at<float>(y, x);
                if (d <= 0 || d > float(kEdgeSpan))
                    continue;
                const cv::Point p(x, y);
                for (const cv::Point& d1 : {cv::Point(1, 0), cv::Point(0, 1)}) {
                    if (outside(p + d1))
                        one[std::size_t(largest(p, p + d1))] += 1;
                    if (outside(p + kEdgeSpan * d1))
                        wide[std::size_t(largest(p, p + kEdgeSpan * d1))] += 1;
                }
            }
    });
    const auto quantile = [](const std::vector<double>& counts) {
        double total = 0;
        for (const double c : counts)
            total += c;
        double above = 0;
        for (int v = 255; v > 0; --v) {
            above += counts[std::size_t(v)];
            if (above > kEdgeShare * total)
                return float(v);
        }
        return 0.0f;
    };
    EdgeRise rise;
    rise.slope = quantile(one);
    if (rise.slope > 0)
        rise.width = std::clamp(double(quantile(wide)) / double(rise.slope), 1.0, double(kEdgeSpan));
    return rise;
}

// How far either side of a seam its pieces fade into each other: half the photo's edge `rise`.
int SeamReach(const EdgeRise& rise)
{
    return int(rise.width / 2);
}

// Where neighbours of the fill copy from sources far apart (more than a patch) and step more
// steeply than the photo's edges do, two pieces meet in a seam harder than any edge of the photo:
// the hole's pixels within SeamReach of one, or none where the photo's edges rise at once.
cv::Mat SeamBands(const Level& level, const EdgeRise& rise)
{
    const cv::Mat& hole = level.hole;
    cv::Mat seams = cv::Mat::zeros(hole.size(), CV_8U);
    const int reach = SeamReach(rise);
    if (reach < 1)
        return seams;
    const cv::Rect& span = level.span;
    const auto shift = [&](cv::Point p) {
        return level.nnf.at<cv::Point>(p) - p;
    };
    cv::parallel_for_(cv::Range(span.y, span.br().y), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y)
            for (int x = span.x; x < span.br().x; ++x) {
                const cv::Point p(x, y);
                if (!hole.at<std::uint8_t>(p))
                    continue;
                const cv::Vec3b a = level.image.at<cv::Vec3b>(p);
                for (const cv::Point& d : {cv::Point(1, 0), cv::Point(-1, 0), cv::Point(0, 1), cv::Point(0, -1)}) {
                    const cv::Point q = p + d;
                    if (!span.contains(q) || !hole.at<std::uint8_t>(q))
                        continue;
                    const cv::Point apart = shift(q) - shift(p);
                    const cv::Vec3b b = level.image.at<cv::Vec3b>(q);
                    if (std::max(std::abs(apart.x), std::abs(apart.y)) > kPatch &&
                        Largest(cv::Vec3f(b) - cv::Vec3f(a)) > rise.slope) {
                        seams.at<std::uint8_t>(p) = 255;
                        break;
                    }
                }
            }
    });
    return Grown(seams, reach) & hole;
}

// Each pixel of the SeamBands is to become the mean of what the pieces around it, within
// SeamReach, carry on to it: across the seam the one piece fades into the other as the photo's
// edges rise, and inside a piece all carry on the same, which keeps its texture. The change each
// pixel of the level's span is to take, in units, and naught elsewhere.
cv::Mat SeamBlend(const Level& level, const EdgeRise& rise)
{
    const cv::Rect& span = level.span;
    cv::Mat changes(span.size(), CV_16SC3, cv::Scalar::all(0));
    const cv::Mat band = SeamBands(level, rise);
    const int reach = SeamReach(rise);
    const cv::Mat& hole = level.hole;
    const int rows = hole.rows, cols = hole.cols;
    cv::parallel_for_(cv::Range(span.y, span.br().y), [&](const cv::Range& range) {
        for (int y = range.start; y < range.end; ++y) {
            const std::uint8_t* in = band.ptr<std::uint8_t>(y);
            auto* out = changes.ptr<cv::Vec3s>(y - span.y);
            for (int x = span.x; x < span.br().x; ++x) {
                if (!in[x])
                    continue;
                int sum0 = 0, sum1 = 0, sum2 = 0, count = 0;
                for (int qy = std::max(span.y, y - reach); qy <= std::min(span.br().y - 1, y + reach); ++qy) {
                    const std::uint8_t* target = level.target.ptr<std::uint8_t>(qy);
                    const auto* nnf = level.nnf.ptr<cv::Point>(qy);
                    for (int qx = std::max(span.x, x - reach); qx <= std::min(span.br().x - 1, x + reach); ++qx) {
                        if (!target[qx])
                            continue;
                        const cv::Point s = nnf[qx] + cv::Point(x - qx, y - qy);
                        if (s.x < 0 || s.y < 0 || s.x >= cols || s.y >= rows || hole.ptr<std::uint8_t>(s.y)[s.x])
                            continue;
                        const cv::Vec3b v = level.image.ptr<cv::Vec3b>(s.y)[s.x];
                        sum0 += v[0];
                        sum1 += v[1];
                        sum2 += v[2];
                        ++count;
                    }
                }
                if (count == 0)
                    continue;
                const float n = float(count);
                const cv::Vec3b& laid = level.image.ptr<cv::Vec3b>(y)[x];
                out[x - span.x] = cv::Vec3s(cv::saturate_cast<short>(float(sum0) / n - float(laid[0])),
                                            cv::saturate_cast<short>(float(sum1) / n - float(laid[1])),
                                            cv::saturate_cast<short>(float(sum2) / n - float(laid[2])));
            }
        }
    });
    return changes;
}

// Pieces from different places meet with a step in tone where the photo has none (a sky lit from
// one side, a wall warmer on one side of the object than on the other), and so may the fill and
// its surroundings. Across each pair of neighbours the fill should step as the picture steps at
// the pieces they were copied from: the difference, where it is a step in tone or a faint one in
// hue and not an edge, is taken out by smooth offsets over the hole (Poisson solves of the
// lightness and of the blue and the red against it), which keep the pieces' texture. `box` holds
// the hole and the pixels beside it; `check` is called between runs of rows of its long passes.
void EvenOutSeams(Level& level, const cv::Rect& box, const std::function<void()>& cycle,
                  const std::function<void()>& check)
{
    // Every cycle and stage is reported, also where there is nothing to even out.
    int reported = 0;
    const auto stage = [&] {
        ++reported;
        cycle();
    };
    // Only smooth stretches of the fill are evened out: at an edge or in a busy texture the fill
    // stays as laid and holds the offset at naught, so that no edge's contrast (a soft one the
    // pieces show softer still) spreads over the smooth parts as a tint.
    const auto smoothIn = [&](const cv::Rect& part) {
        cv::Mat calm, highest, lowest;
        // Past the grain, which a smooth sky has too.
        cv::GaussianBlur(level.image(part), calm, cv::Size(0, 0), kGrain);
        const cv::Mat window = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(kPatch, kPatch));
        cv::dilate(calm, highest, window);
        cv::erode(calm, lowest, window);
        std::vector<cv::Mat> ranges;
        cv::split(highest - lowest, ranges);
        return cv::Mat(cv::max(ranges[0], cv::max(ranges[1], ranges[2])) <= kSmoothRange);
    };
    const cv::Mat smooth = smoothIn(box);
    stage();
    const auto at = [&](cv::Point p) {
        const cv::Vec3b v = level.image.at<cv::Vec3b>(p);
        return cv::Vec3f(v[0], v[1], v[2]);
    };
    // The colour's steps are read past the grain: evened out pixel by pixel, the grain's own
    // colour noise would add up to blotches of tint.
    // Sixteenths of a unit, which the steps of a blurred colour come to and 8 bits would round off.
    // The blur follows the hole's size, so that only a boundary as broad as the fill's pieces is
    // evened out; a wide one is taken on a smaller copy.
    const double spread = std::max(kHueGrain, level.radius / kHueGrainsPerRadius);
    const double shrink = std::max(1.0, std::floor(spread / kHueGrain));
    // The soft colour is read in the box and at the sources of its pixels and their neighbours,
    // and past that as far as the blur reaches, on a grid of the smaller copy's cells.
    cv::Rect read = box;
    for (int y = box.y; y < box.br().y; ++y) {
        const std::uint8_t* target = level.target.ptr<std::uint8_t>(y);
        const auto* nnf = level.nnf.ptr<cv::Point>(y);
        for (int x = box.x; x < box.br().x; ++x)
            if (target[x])
                read |= cv::Rect(nnf[x], cv::Size(1, 1));
    }
    const int cell = int(shrink), blurReach = cell * (int(std::ceil(4.0 * spread / shrink)) + 2);
    read = Widened(read, 1 + blurReach, level.image.size());
    read.width += read.x % cell;
    read.height += read.y % cell;
    read.x -= read.x % cell;
    read.y -= read.y % cell;
    // Where two smooth pieces meet with a step in tone, the fill is not smooth across the seam, and
    // yet the seam is what is to be evened out: the lightness is evened out also where the pieces
    // the fill was laid from are smooth.
    cv::Mat hole = level.hole(box) & smooth;
    {
        const cv::Mat smoothPieces = smoothIn(read);
        for (int y = 0; y < box.height; ++y) {
            const std::uint8_t* in = level.hole.ptr<std::uint8_t>(box.y + y);
            const auto* nnf = level.nnf.ptr<cv::Point>(box.y + y);
            std::uint8_t* out = hole.ptr<std::uint8_t>(y);
            for (int x = 0; x < box.width; ++x)
                if (in[box.x + x] && !out[x] && smoothPieces.at<std::uint8_t>(nnf[box.x + x] - read.tl()))
                    out[x] = 255;
        }
    }
    stage();
    if (cv::countNonZero(hole) == 0) {
        while (reported < kEvenOutStages + kSeamSolves * kSeamCycles)
            stage();
        return;
    }
    // A step across is read through a blur down the columns only, and a step down through one
    // along the rows: the blur looks past the grain along a boundary between pieces and keeps
    // the boundary sharp, so that it is taken out where it lies and not as a broad ramp that
    // leaves a hard line.
    cv::Mat fine;
    level.image(read).convertTo(fine, CV_16U, 16.0);
    const auto blurredAlong = [&](bool columns) {
        cv::Mat small, soft;
        const double across = columns ? 1.0 : 1.0 / shrink, down = columns ? 1.0 / shrink : 1.0;
        cv::resize(fine, small, cv::Size(), across, down, cv::INTER_AREA);
        const double sigma = spread / shrink;
        const int taps = 2 * int(std::ceil(4.0 * sigma)) + 1;
        cv::GaussianBlur(small, small, columns ? cv::Size(1, taps) : cv::Size(taps, 1), columns ? 0.0 : sigma,
                         columns ? sigma : 0.0);
        cv::resize(small, soft, fine.size(), 0, 0, cv::INTER_LINEAR);
        return soft;
    };
    const cv::Mat softColumns = blurredAlong(true), softRows = blurredAlong(false);
    fine.release();
    stage();
    // What the step from p to its neighbour p + d, both in the box, lacks of the sources' step, in
    // lightness and in the blue and the red against it.
    const auto excess = [&](cv::Point p, cv::Point d) {
        const cv::Point q = p + d;
        const cv::Point s = level.nnf.at<cv::Point>(p), t = level.nnf.at<cv::Point>(q);
        // The step as the piece under p and the piece under q show it: where they disagree (one
        // of them lies on an edge the fill does not carry on) neither tells the step.
        const cv::Vec3f fromP = at(s + d) - at(s), fromQ = at(t) - at(t - d);
        if (Largest(fromP - fromQ) > kSourceAgreement)
            return cv::Vec3f(0, 0, 0);
        const cv::Vec3f laid = at(q) - at(p), e = laid - 0.5f * (fromP + fromQ);
        // A steep step is an edge, however soft its pieces show it: the fill keeps it. But a step
        // in lightness alone between two pieces that are flat there is where pieces of a wall lit
        // more on one side meet, and is evened out up to a larger one.
        const bool seam = Largest(fromP) <= kFlatStep && Largest(fromQ) <= kFlatStep && ShadeOnly(e);
        const float steepest = seam ? kSeamStep : kToneStep;
        if (Largest(laid) > steepest || Largest(e) > steepest)
            return cv::Vec3f(0, 0, 0);
        const cv::Mat& soft = d.x != 0 ? softColumns : softRows;
        const auto softAt = [&](cv::Point o) {
            const cv::Vec3w v = soft.at<cv::Vec3w>(o - read.tl());
            return cv::Vec3f(v[0], v[1], v[2]) / 16.0f;
        };
        const cv::Vec3f softE = softAt(q) - softAt(p) - 0.5f * (softAt(s + d) - softAt(s) + softAt(t) - softAt(t - d));
        const float light = Luma(e), blue = softE[0] - Luma(softE), red = softE[2] - Luma(softE);
        // A step in colour beyond a faint one spreads over the fill as a tint if evened out.
        const bool hue = std::max(std::abs(blue), std::abs(red)) <= kHueStep;
        return cv::Vec3f(light, hue ? blue : 0.0f, hue ? red : 0.0f);
    };
    // Each pair's excess is worked out once: across, along the row; down, against the row before.
    cv::Mat rhs(box.size(), CV_32FC3, cv::Scalar::all(0));
    InCheckedRows(cv::Range(0, box.height), box.width, check, [&](const cv::Range& run) {
        cv::parallel_for_(run, [&](const cv::Range& rows) {
            std::vector<cv::Vec3f> across(std::size_t(box.width)), down(std::size_t(box.width)),
                downBefore(std::size_t(box.width));
            const auto downFrom = [&](int y, std::vector<cv::Vec3f>& steps) {
                // The steps from row y of the box to the next, where either pixel is evened out.
                const std::uint8_t* in = hole.ptr<std::uint8_t>(y);
                const std::uint8_t* next = y + 1 < box.height ? hole.ptr<std::uint8_t>(y + 1) : nullptr;
                const bool inside = box.y + y + 1 < level.image.rows;
                for (int x = 0; x < box.width; ++x)
                    steps[std::size_t(x)] = inside && (in[x] || (next && next[x]))
                                                ? excess(cv::Point(x, y) + box.tl(), cv::Point(0, 1))
                                                : cv::Vec3f(0, 0, 0);
            };
            if (rows.start > 0)
                downFrom(rows.start - 1, downBefore);
            else
                std::fill(downBefore.begin(), downBefore.end(), cv::Vec3f(0, 0, 0));
            for (int y = rows.start; y < rows.end; ++y) {
                const std::uint8_t* in = hole.ptr<std::uint8_t>(y);
                for (int x = 0; x < box.width; ++x)
                    across[std::size_t(x)] =
                        box.x + x + 1 < level.image.cols && (in[x] || (x + 1 < box.width && in[x + 1]))
                            ? excess(cv::Point(x, y) + box.tl(), cv::Point(1, 0))
                            : cv::Vec3f(0, 0, 0);
                downFrom(y, down);
                auto* sum = rhs.ptr<cv::Vec3f>(y);
                for (int x = 0; x < box.width; ++x) {
                    if (!in[x])
                        continue;
                    sum[x] = across[std::size_t(x)] + down[std::size_t(x)] -
                             (x > 0 ? across[std::size_t(x - 1)] : cv::Vec3f(0, 0, 0)) - downBefore[std::size_t(x)];
                }
                std::swap(down, downBefore);
            }
        });
    });
    stage();
    std::vector<cv::Mat> parts;
    cv::split(rhs, parts);
    // The colour is evened out only farther from every edge than the blur reaches: nearer, the
    // blurred steps carry the edge's colours (an orange sleeve's) into the wall as a glow.
    cv::Mat edgeDistance;
    cv::distanceTransform(smooth, edgeDistance, cv::DIST_L2, 3);
    const cv::Mat calmHole = hole & (edgeDistance > float(2.0 * spread));
    for (int i = 1; i < kSeamSolves; ++i)
        parts[std::size_t(i)].setTo(0, ~calmHole);
    cv::Mat offsets[kSeamSolves];
    for (int i = 0; i < kSeamSolves; ++i)
        offsets[i] = SolveMaskedPoisson(i == 0 ? hole : calmHole, parts[std::size_t(i)], kSeamCycles, stage);
    // How the colours change with the light, learnt from a ring around the hole.
    const int ringWidth = std::max(2 * kPatch, int(level.radius * kShadeRing));
    const cv::Rect around = Widened(box, ringWidth, level.image.size());
    cv::Mat fromHole, soft;
    cv::distanceTransform(~level.hole(around), fromHole, cv::DIST_L2, 3);
    level.image(around).convertTo(soft, CV_32FC3);
    cv::GaussianBlur(soft, soft, cv::Size(0, 0), kGrain);
    check();
    const ShadeLines lines(soft, (level.hole(around) == 0) & (fromHole <= float(ringWidth)) & smoothIn(around), check);
    soft.release();
    stage();
    cv::Mat image = level.image(box);
    InCheckedRows(cv::Range(0, box.height), box.width, check, [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const std::uint8_t* in = hole.ptr<std::uint8_t>(y);
            const float *light = offsets[0].ptr<float>(y), *blue = offsets[1].ptr<float>(y),
                        *red = offsets[2].ptr<float>(y);
            auto* out = image.ptr<cv::Vec3b>(y);
            for (int x = 0; x < box.width; ++x) {
                if (!in[x])
                    continue;
                // The lightness is changed along the line the ring's colours of this hue follow as
                // their light changes; then the blue and the red move against the green, which
                // keeps the lightness.
                const cv::Vec3f v(out[x][0], out[x][1], out[x][2]);
                const float green = -(kLuma[0] * blue[x] + kLuma[2] * red[x]) / kLuma[1];
                const cv::Vec3f shifted = v + light[x] * lines.Slope(v) + cv::Vec3f(blue[x], green, red[x]);
                for (int c = 0; c < 3; ++c)
                    out[x][c] = cv::saturate_cast<std::uint8_t>(shifted[c]);
            }
        }
    });
}

// Where the fill meets the photo it may step where the photo does not: a piece a little darker
// or lighter than the rim it lies against. The difference between the photo just outside the
// hole and the fill just inside, read along the outline past the grain, is spread over the hole
// as a membrane (a Laplace solve held to it on the outline) and added to the fill, so the step
// fades out inward and the fill's texture stays. `box` holds the hole and the pixels beside it;
// `check` is called between the long passes of its set-up.
void MeetTheOutline(Level& level, const cv::Rect& box, const std::function<void()>& cycle,
                    const std::function<void()>& check)
{
    const cv::Rect area = Widened(box, 2 * kOutlineBand + kOutlineGrain, level.image.size());
    const cv::Mat hole = level.hole(area), image = level.image(area);
    cv::Mat inside, outside;
    cv::distanceTransform(hole, inside, cv::DIST_L2, cv::DIST_MASK_3);
    check();
    cv::distanceTransform(~hole, outside, cv::DIST_L2, cv::DIST_MASK_3);
    // The band of the outline each pixel lies in: 1 inside the hole, 2 just outside, 3 farther out.
    cv::Mat bands(area.size(), CV_8U, cv::Scalar(0));
    bands.setTo(1, hole & (inside <= float(kOutlineBand)));
    bands.setTo(2, ~hole & (outside <= float(kOutlineBand)));
    bands.setTo(3, (outside > float(kOutlineBand)) & (outside <= float(2 * kOutlineBand)));
    std::vector<cv::Point> rim;
    cv::findNonZero(~hole & (outside <= 1.0f), rim);
    cycle();
    // The mean colours of the three bands near a pixel, if each has a pixel there.
    const auto bandMeans = [&](cv::Point q, cv::Vec3f(&means)[3]) {
        cv::Vec3f sums[3];
        int counts[3] = {0, 0, 0};
        for (int y = std::max(0, q.y - kOutlineGrain); y <= std::min(area.height - 1, q.y + kOutlineGrain); ++y) {
            const std::uint8_t* band = bands.ptr<std::uint8_t>(y);
            const auto* colour = image.ptr<cv::Vec3b>(y);
            for (int x = std::max(0, q.x - kOutlineGrain); x <= std::min(area.width - 1, q.x + kOutlineGrain); ++x)
                if (band[x]) {
                    sums[band[x] - 1] += cv::Vec3f(colour[x][0], colour[x][1], colour[x][2]);
                    ++counts[band[x] - 1];
                }
        }
        for (int i = 0; i < 3; ++i) {
            if (counts[i] == 0)
                return false;
            means[i] = sums[i] / float(counts[i]);
        }
        return true;
    };
    const auto carried = [](cv::Vec3f slope) {
        for (int c = 0; c < 3; ++c)
            slope[c] = std::clamp(slope[c], -kOutlineSlope, kOutlineSlope);
        return slope;
    };
    // The difference at each pixel just outside the hole, where the photo is calm across the
    // outline's bands and the step is not an edge: up to a seam's, or twice that in lightness
    // alone, which held to brings in no other colour (a dark object against a light one steps
    // by more).
    cv::Mat gaps(area.size(), CV_32FC3, cv::Scalar::all(0)), told(area.size(), CV_8U, cv::Scalar(0));
    for (const cv::Point& q : rim) {
        cv::Vec3f means[3];
        if (!bandMeans(q, means))
            continue;
        // The photo's own slope across the outline, from its band just outside to the next, goes
        // on into the hole as far as a sky's gentle one: a steeper one is an edge's shading,
        // which a fill that does not carry the edge on would take in as a glow.
        const cv::Vec3f slope = means[1] - means[2], gap = means[1] + carried(slope) - means[0];
        const float step = Largest(gap);
        if (Largest(slope) <= kOutlineCalm && (step <= kSeamStep || (step <= kOutlineShadeStep && ShadeOnly(gap)))) {
            gaps.at<cv::Vec3f>(q) = gap;
            told.at<std::uint8_t>(q) = 1;
        }
    }
    // Where the photo steps at the outline (what is left of the object's edge, another object's
    // edge) the difference is taken from the calm stretches of the outline either side.
    cv::Mat rhs(area.size(), CV_32FC3, cv::Scalar::all(0));
    for (const cv::Point& q : rim) {
        cv::Vec3f gap = gaps.at<cv::Vec3f>(q);
        if (!told.at<std::uint8_t>(q)) {
            const cv::Rect near =
                cv::Rect(q.x - kOutlineSpread, q.y - kOutlineSpread, 2 * kOutlineSpread + 1, 2 * kOutlineSpread + 1) &
                cv::Rect(cv::Point(), area.size());
            cv::Vec3f sum;
            int count = 0;
            for (int y = near.y; y < near.br().y; ++y)
                for (int x = near.x; x < near.br().x; ++x)
                    if (told.at<std::uint8_t>(y, x)) {
                        sum += gaps.at<cv::Vec3f>(y, x);
                        ++count;
                    }
            if (count == 0)
                continue;
            gap = sum / float(count);
        }
        // Each hole pixel beside the outline is held to the difference at its neighbours outside.
        for (const cv::Point& d : {cv::Point(1, 0), cv::Point(-1, 0), cv::Point(0, 1), cv::Point(0, -1)}) {
            const cv::Point p = q + d;
            if (p.x >= 0 && p.y >= 0 && p.x < area.width && p.y < area.height && hole.at<std::uint8_t>(p))
                rhs.at<cv::Vec3f>(p) += gap;
        }
    }
    cycle();
    std::vector<cv::Mat> parts;
    cv::split(rhs, parts);
    for (cv::Mat& part : parts)
        part = SolveMaskedPoisson(hole, part, kOutlineCycles, cycle);
    for (int y = 0; y < area.height; ++y) {
        const std::uint8_t* in = hole.ptr<std::uint8_t>(y);
        auto* out = level.image.ptr<cv::Vec3b>(area.y + y) + area.x;
        for (int x = 0; x < area.width; ++x)
            if (in[x])
                for (int c = 0; c < 3; ++c)
                    out[x][c] =
                        cv::saturate_cast<std::uint8_t>(float(out[x][c]) + parts[std::size_t(c)].at<float>(y, x));
    }
}

// What the stages of the fill cost on the cores it runs on, in the units above.
struct Costs
{
    double search, vote, start, seamCycle;
};

Costs CostsHere()
{
    const int threads = std::max(1, cv::getNumThreads());
    const double gain = std::min(threads, kParallelGain), seamGain = std::min(threads, kSeamGain);
    return {kSearchCost / gain, kVoteCost / gain, kStartCost / gain, kSeamCost / seamGain};
}

// What the fill of a hole costs in all, in the units above: converting the picture of `pixels`
// and finding the inscribed radius over the hole's box of `boxPixels`, the pyramid, and for each
// level the sources over its picture's pixels, and for the finest `searched` of them the searches
// and votes over its hole's pixels, then the seam correction over the hole's box grown by one.
double PlannedWork(const Costs& cost, double pixels, double boxPixels, const std::vector<double>& levelPixels,
                   const std::vector<double>& holes, std::size_t searched, double seamBox)
{
    double work = (kConvertCost + kPyramidCost + kRingCost) * pixels + kRadiusCost * boxPixels;
    for (const double level : levelPixels)
        work += kSourcesCost * level;
    work += seamBox * (kSeamSolves * kSeamCycles + kOutlineSolves * kOutlineCycles + kSeamStages) * cost.seamCycle;
    for (std::size_t l = 0; l < searched; ++l) {
        const int rounds = l + 1 == searched ? kCoarsestRounds : l == 0 ? kFinestRounds : kRounds;
        work += holes[l] * (rounds * (cost.search + cost.vote) + cost.start + cost.vote);
    }
    return work;
}

// Fills the hole from its border by Telea's method. On a frame a few pixels across that method
// makes up colours found nowhere around the hole, so it works on the frame widened by copies of its
// edge, the hole reaching into them where it meets the edge. A hole over the whole frame has
// nothing to be filled from and stays as it is.
void SmoothFill(cv::Mat& bgr, const cv::Mat& hole)
{
    if (cv::countNonZero(hole) == int(hole.total()))
        return;
    constexpr int kEdge = 4;
    cv::Mat wide, wideHole, filled;
    cv::copyMakeBorder(bgr, wide, kEdge, kEdge, kEdge, kEdge, cv::BORDER_REPLICATE);
    cv::copyMakeBorder(hole, wideHole, kEdge, kEdge, kEdge, kEdge, cv::BORDER_REPLICATE);
    cv::inpaint(wide, wideHole, filled, 3, cv::INPAINT_TELEA);
    filled(cv::Rect(kEdge, kEdge, bgr.cols, bgr.rows)).copyTo(bgr, hole);
}

} // namespace

int ObjectFillSteps(const cv::Mat& hole)
{
    return cv::countNonZero(hole) == 0 ? 0 : kSteps;
}

// Steps of the progress bar as the work goes on, each a like share of it: the finest level takes
// the most. The first goes out at once, so that the bar shows the work under way from its start.
class ObjectFill::Progress
{
public:
    explicit Progress(std::function<void(int)> step) : step_(std::move(step))
    {
        reported_ = 1;
        step_(1);
    }

    // The work turned out to be `total` in all: the share shown stays, the steps left spread
    // over what is left.
    void Replan(double total)
    {
        const double planned = std::max(total, 1.0);
        done_ *= planned / total_;
        total_ = planned;
    }

    // `work` more done: the steps it completes are told, or none, which still lets a stop end the
    // fill between any two stages.
    void Done(double work)
    {
        done_ += work;
        const int due = std::min(kSteps, int(double(kSteps) * done_ / total_));
        if (reported_ >= due)
            step_(0);
        while (reported_ < due) {
            ++reported_;
            step_(1);
        }
    }

    void Finish() { Done(total_); }

private:
    const std::function<void(int)> step_;
    double total_ = 1;
    double done_ = 0;
    int reported_ = 0;
};

ObjectFill::ObjectFill(const cv::Mat& hole, double lookup, std::function<void(int)> step)
    : progress_(std::make_unique<Progress>(std::move(step)))
{
    const cv::Rect box = cv::boundingRect(hole);
    const double holePixels = double(cv::countNonZero(hole(box)));
    radius_ = box.empty() ? 0.0 : InscribedRadius(hole(box));
    reach_ = std::max(4 * kPatch, int(std::ceil(2.0 * radius_ * std::max(0.0, lookup) / 10.0)));
    // The plan until the picture is given: it spans the reach around the hole, and each level of
    // the pyramid holds a quarter of the finer one's pixels.
    const cv::Size picture(box.width + 2 * reach_, box.height + 2 * reach_);
    const int levels = LevelCount(picture, radius_);
    std::vector<double> levelPixels, holes;
    for (int l = 0; l < levels; ++l) {
        levelPixels.push_back(double(picture.area()) / double(1 << (2 * l)));
        holes.push_back(holePixels / double(1 << (2 * l)));
    }
    const double boxPixels = double(box.area());
    progress_->Replan(PlannedWork(CostsHere(), double(picture.area()), boxPixels, levelPixels, holes,
                                  std::size_t(levels), double((box.width + 2) * (box.height + 2))));
    progress_->Done(kRadiusCost * boxPixels);
}

ObjectFill::~ObjectFill() = default;

void ObjectFill::Fill(cv::Mat& bgr, const cv::Mat& hole)
{
    CV_Assert(bgr.type() == CV_8UC3 && hole.type() == CV_8UC1 && hole.size() == bgr.size());
    Progress& progress = *progress_;
    progress.Done(kConvertCost * double(bgr.total()));
    if (cv::countNonZero(hole) == 0) {
        progress.Finish();
        return;
    }
    const double radius = radius_;
    const int reach = reach_;
    const int count = LevelCount(hole.size(), radius);
    std::vector<Level> levels(static_cast<std::size_t>(count));
    levels[0].image = bgr.clone();
    levels[0].hole = hole != 0;
    for (std::size_t l = 1; l < levels.size(); ++l) {
        const Level& finer = levels[l - 1];
        const cv::Size size((finer.image.cols + 1) / 2, (finer.image.rows + 1) / 2);
        cv::resize(finer.image, levels[l].image, size, 0, 0, cv::INTER_AREA);
        // A coarse pixel with any of the hole under it is hole: the object's colours stay out.
        cv::resize(finer.hole, levels[l].hole, size, 0, 0, cv::INTER_AREA);
        levels[l].hole = levels[l].hole != 0;
    }
    // The plan of the work, for the progress bar, now that the picture and its levels are known. On
    // a large photo finding the sources of every level takes a good share of it, before the levels
    // searched are known: it is planned for all of them, and planned again once the coarsest
    // searched is.
    const Costs cost = CostsHere();
    std::vector<double> holes, levelPixels;
    for (const Level& level : levels) {
        holes.push_back(double(cv::countNonZero(level.hole)));
        levelPixels.push_back(double(level.image.total()));
    }
    const cv::Rect box = cv::boundingRect(Grown(levels[0].hole, 1));
    const double boxPixels = double(cv::boundingRect(levels[0].hole).area());
    const auto planned = [&](std::size_t searched) {
        return PlannedWork(cost, double(bgr.total()), boxPixels, levelPixels, holes, searched, double(box.area()));
    };
    progress.Replan(planned(levels.size()));
    progress.Done(kPyramidCost * double(bgr.total()));
    cv::Mat foreign = ForeignToTheRing(levels[0].image, levels[0].hole, std::max(radius * kNearRing, 2.0 * kPatch));
    foreign.setTo(1.0f, Enclosed(levels[0].hole));
    progress.Done(kRingCost * double(bgr.total()));
    for (std::size_t l = 0; l < levels.size(); ++l) {
        levels[l].radius = std::max(2.0, radius / double(1 << l));
        const double sourcesCost = kSourcesCost * double(levels[l].image.total());
        FindSources(levels[l], std::max(kPatch, reach >> l), SourceBand(radius) / double(1 << l), foreign,
                    [&](double share) { progress.Done(share * sourcesCost); });
    }
    const double choices = FreeChoices(levels[0]);
    for (std::size_t l = 1; l < levels.size(); ++l)
        if (FreeChoices(levels[l]) < kCoarsestChoices * choices) {
            levels.resize(l);
            holes.resize(l);
            progress.Replan(planned(l));
            break;
        }
    Level& coarsest = levels.back();
    if (coarsest.sources.empty()) {
        // Nothing whole around the hole to copy: a smooth fill from its border.
        SmoothFill(bgr, levels[0].hole);
        progress.Finish();
        return;
    }
    // The finest level's vote blends the edges of the coarse layout's blocks; a level that is the
    // layout itself has none.
    const auto agreement = [&](std::size_t l) {
        return l == 0 && levels.size() > 1 ? kFinestAgreement : kAgreement;
    };
    // The rounds of a level, searched and voted.
    const auto rounds = [&](std::size_t l, int count) {
        Level& level = levels[l];
        for (int round = 0; round < count; ++round) {
            InBands(
                level.target, [&](const cv::Range& bands) { Search(level, round, bands); },
                [&](double share) { progress.Done(share * cost.search * holes[l]); });
            Vote(level, agreement(l), [&](double share) { progress.Done(share * cost.vote * holes[l]); });
        }
    };
    cv::Mat start;
    cv::inpaint(coarsest.image, coarsest.hole, start, 3, cv::INPAINT_TELEA);
    coarsest.image = start;
    RandomStart(coarsest);
    progress.Done((cost.start + cost.vote) * holes.back());
    rounds(levels.size() - 1, kCoarsestRounds);
    std::size_t finest = levels.size() - 1;
    for (int l = int(levels.size()) - 2; l >= 0; --l) {
        Level& fine = levels[std::size_t(l)];
        if (fine.sources.empty())
            break;
        StartFrom(fine, levels[std::size_t(l) + 1]);
        progress.Done(cost.start * holes[std::size_t(l)]);
        Vote(fine, agreement(std::size_t(l)),
             [&](double share) { progress.Done(share * cost.vote * holes[std::size_t(l)]); });
        rounds(std::size_t(l), l == 0 ? kFinestRounds : kRounds);
        finest = std::size_t(l);
    }
    if (finest == 0) {
        const auto cycle = [&] {
            progress.Done(cost.seamCycle * double(box.area()));
        };
        // None of the work done, but a stop answered.
        const auto check = [&] {
            progress.Done(0);
        };
        // The seams are blended after the tone is evened out, which would take a blend's ramp for
        // a step to even out, and only where a seam is left: one it evened out needs none.
        const EdgeRise rise = EdgeRiseAround(bgr, levels[0].hole, check);
        const cv::Mat blend = SeamBlend(levels[0], rise);
        cycle();
        EvenOutSeams(levels[0], box, cycle, check);
        const cv::Rect& span = levels[0].span;
        const cv::Mat bands = SeamBands(levels[0], rise)(span);
        check();
        cv::Mat spanned = levels[0].image(span), laid;
        spanned.convertTo(laid, CV_16SC3);
        cv::add(laid, blend, laid, bands);
        laid.convertTo(spanned, CV_8UC3);
        MeetTheOutline(levels[0], box, cycle, check);
    }
    levels[0].image.copyTo(bgr, levels[0].hole);
    progress.Finish();
}

} // namespace Zantro::Proc::PlatformEffects
