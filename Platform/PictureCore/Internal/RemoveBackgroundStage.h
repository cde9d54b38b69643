#pragma once

#include <PictureCore/LassoInfo.h>

#include <opencv2/core/mat.hpp>

#include <vector>

namespace Zantro::PictureCore::Internal::RemoveBackgroundStage {

// The steps of background removal on 8-bit planes of one size. A marking frame holds the
// marking indexes of IPictureCoreBrush: the user's foreground and background marks and the
// foreground the segmentation found; the edge stage holds a soft selection instead.

// Whether the marks hold a pixel of every one of `indexes` (`all`), or of any one; rows are
// searched with memchr until that is known.
bool HoldsMarks(const cv::Mat& marks, const std::vector<std::uint8_t>& indexes, bool all);
// The marks as the segmentation reads them: foreground and background marks kept, every other
// pixel (found or unknown) 0.
cv::Mat SegmentationMarks(const cv::Mat& marks);
// SegmentationMarks reduced to `size`: each kind of mark averaged over the area on its own, so
// that thin strokes survive, and kept wherever any of it is left; foreground wins.
cv::Mat ReducedMarks(const cv::Mat& marks, const cv::Size& size);
// `marks` with the found foreground of `found` (the segmentation's result at `marks`' size, the
// foreground where it is at least half), into `out` (`marks` itself, or a plane of its size):
// pixels without a user's mark become INDEX_SELECT_FOUND where found and 0 elsewhere.
void MergeFound(const cv::Mat& marks, const cv::Mat& found, cv::Mat& out);
// What the graph cut reads in place of the BGRA `pixels` (a copy of its alpha) under the
// segmentation `marks` of its size: in the first channel how much likelier each pixel's colour is
// among the foreground marks than among the background ones, in the other two its brightness
// with the contrast scaled to the photo's own. A cut then crosses the change from one side's
// colours to the other's, and no longer runs through textured fur because its steps are large.
cv::Mat CutGuide(const cv::Mat& pixels, const cv::Mat& marks);
// 255 where the marks select (foreground marked or found), 0 elsewhere.
cv::Mat HardSelection(const cv::Mat& marks);
// The trimap of matting around the edge of a hard selection: 0 background, 255 foreground,
// 128 in the band of `radius` pixels on both sides of the edge.
cv::Mat TrimapBand(const cv::Mat& hard, int radius);
// A hard selection (0 or 255) reduced to `size`: 255 where at least half of the area selects.
cv::Mat ReducedSelection(const cv::Mat& hard, const cv::Size& size);
// `matted`, the alpha matted on the reduced `trimap`, scaled up into `out` (of the full size) in
// the trimap's unknown band; `out` keeps its pixels elsewhere.
void MergeReducedBand(const cv::Mat& trimap, const cv::Mat& matted, cv::Mat& out);
// The band radius of an image: wide enough for hair, narrow enough to keep the solver small.
int BandRadius(const cv::Size& size);
// The trimap of a refine stroke: the pixels it painted (INDEX_SELECT_REFINE_EDGE in `painted`
// where `alpha`, the soft selection it was painted on, differs) unknown, `alpha` decided
// elsewhere at half.
cv::Mat TrimapOfStroke(const cv::Mat& alpha, const cv::Mat& painted);
// The lasso outlines drawn into `marks`: a plus outline's inside becomes INDEX_SELECT_FOUND,
// a minus outline's 0, in their order.
void DrawLassos(cv::Mat& marks, const std::vector<LassoInfoDetails::Lasso>& lassos);
// The box of the non-zero pixels; empty without any.
cv::Rect Bounds(const cv::Mat& plane);

} // namespace Zantro::PictureCore::Internal::RemoveBackgroundStage
