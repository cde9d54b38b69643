#pragma once

#include <PictureCore/SettingsPainterSel.h>

#include <opencv2/core/mat.hpp>

#include <vector>

namespace Zantro {
class PixFmtDescription;
}

// The pixel work of the painters, on 8-bit masks and packed colour pixels.
namespace Zantro::PictureCore::Internal::StrokeRaster {

// How a painter's coverage enters a mask of 0..255.
enum class Combine
{
    Add,      // the larger of the mask and coverage x value / 255
    Subtract, // the mask less coverage x value / 255, not below 0
    Mark,     // `value` where the coverage is at least half
    Unmark,   // 0 where the coverage is at least half
};

// The Gaussian that softens a stamp: sigma = radius x softness / 300 (0 for a hard edge).
double StampSigma(unsigned int diameter, unsigned int smooth);
// A brush disc: a filled circle of radius diameter / 2 (whole pixels) around the kernel's
// centre pixel, softened by
// StampSigma; square, with room for the soft edge, coverage 0..255.
cv::Mat MakeStamp(unsigned int diameter, unsigned int smooth);

// The kernel laid on `mask` with its centre at `centre`, clipped to the mask; the result is
// the bounding box of the pixels that changed (empty when none did).
cv::Rect ApplyStamp(cv::Mat& mask, const cv::Mat& stamp, cv::Point centre, int value, Combine combine);
// Clone: the pixels of `source` at (p - offset) mixed into `target` at p by the stamp's
// coverage x opacity / 255, for the pixels of the stamp whose source lies inside the image.
// `target` and `source` are packed pixels of the same size and type; the result as above.
cv::Rect CloneStamp(cv::Mat& target, const cv::Mat& source, const cv::Mat& stamp, cv::Point centre, cv::Point offset,
                    int opacity);
// The stamp centres after `from` up to `to`, `spacing` pixels apart, `to` always last; of the
// others only those inside `area` (where a stamp can reach the image), so that a point far off
// (up to MAX_POS) makes no more centres than the area holds.
std::vector<cv::Point> StampCentres(cv::Point from, cv::Point to, double spacing, cv::Rect area);

// Coverage 0..255 of the closed outline through the points (fewer than three: nothing) or of
// the rectangle through two corners whose corners are rounded by `radiusPercent` of half its
// shorter side. `area` receives the box outside which the coverage is 0.
cv::Mat FillOutline(cv::Size size, const std::vector<cv::Point>& points, cv::Rect& area);
cv::Mat FillRoundedRectangle(cv::Size size, cv::Point first, cv::Point last, int radiusPercent, cv::Rect& area);
// The area a click at `seed` means, as coverage 255 (a click on a line thinner than the working
// copy below resolves, with one surface on both sides of it, means that surface: a cord across a
// tag): the regions of the picture (`colour`, 3 bytes a pixel) joined to the clicked one whose Lab
// colour lies within `distance` of it, each
// step between neighbouring regions a share of that, found on a working copy of at most 768
// pixels a side (a large region of a textured surface that runs into a smooth one of another
// colour, fair hair into a face, split there at a finer scale), and cut back to the edge a pixel
// path from the click finds where the regions straddle one (skin and hair alike in colour) but not
// at a seam across the clicked surface (a suit's pocket seam, also where its far side is a region of
// its own), with the pixels of the clicked
// colour joined to the click (kept to the surface around the click where a colour beyond it lies beside that
// surface rather than around it: a helmet's rim over a printed tag's corner), what they enclose
// and the regions lying mostly within their convex outline where they stay a small share of the
// picture (a printed tag whose print splits its regions or runs into its frame), with the frame
// of the print's colour the print runs into, and what all that encloses while it stays a small share
// of the picture (a patch's printed shuttle), and the compact surface print lies on where a band
// of the print's colour frames it (a tag's blue round its emblem), and the rim of one colour round a
// thing that small (a patch's border, the shadow along a tag's edge), less the thin parts of another
// colour such a compact thing runs out into (a tag's blue through its corner into a rim); a click on
// print thinner than the copy resolves, whose region is mostly of another colour or a blend of things, is read from
// the pixels alone, unless a region of its colour lies within two pixels of the copy (the
// regions' edge drawn a pixel or two off beside a thin streak); then the morphology (operation 1 erodes, 2 dilates,
// 3 opens, 4 closes, by a (2k + 1)-square kernel of the settings' shape: 0 rectangle, 1 cross,
// 2 ellipse) on that copy, and the outline fitted to the picture's own edges at its full size.
// Within a large region beside the clicked one the pixels of the clicked colour stop at the
// picture's own long edges (a lock of hair's colour at the hairline, not in the shaded cheek beyond),
// and a compact thing the path stops on at its shading goes on up to those edges (a tank's dark side).
// `area` receives the box outside which the coverage is 0.
cv::Mat WandRegion(const cv::Mat& colour, cv::Point seed, int distance,
                   const SettingsPainterSelWand::Morphology& morphology, cv::Rect& area);
// The colour channels of packed pixels of `format` (3 or 4 bytes, alpha dropped) in the blue, green,
// red order WandRegion reads: the pixels themselves where they are in that order already. Throws
// cv::Exception for a format without the three colours.
cv::Mat ColourOf(const cv::Mat& pixels, const PixFmtDescription& format);
// Softens coverage within `area`, which grows by the blur's reach (clipped to the coverage).
void Feather(cv::Mat& coverage, cv::Rect& area, double sigma);
// Softens coverage by the brush smoothness of a filled area: sigma = smooth / 10 pixels.
double FillSigma(unsigned int smooth);

// Brings `coverage` (0..255, the mask's size, 0 outside `area`) into `mask` as ApplyStamp
// does; the result is the bounding box of the changed pixels.
cv::Rect Merge(cv::Mat& mask, const cv::Mat& coverage, cv::Rect area, int value, Combine combine);
// Merge into a mask of zeros without making one: `coverage`'s pixels become the mask, which then
// shares them. The same mask and box as Merge into cv::Mat::zeros of the coverage's size.
cv::Rect MergeIntoEmpty(cv::Mat& mask, cv::Mat& coverage, cv::Rect area, int value, Combine combine);

} // namespace Zantro::PictureCore::Internal::StrokeRaster
