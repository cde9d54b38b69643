#pragma once

// The box arithmetic of the face rectangle detector: candidates of the three stages, their
// suppression, regression and squaring, the image pyramid and the grouping of the last
// rectangles.

#include <Neural/NeuralResult.h>

#include <ConfIface/FrameInfo.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace Zantro::Proc::Neural::Internal {

struct FaceCandidate
{
    // The integer box that suppression and regression measure.
    std::int32_t x1 = 0;
    std::int32_t x2 = 0;
    std::int32_t y1 = 0;
    std::int32_t y2 = 0;
    // First the regression offsets of the edges, after regression the refined box that the next
    // stage crops and the result is made of.
    double rx1 = 0;
    double rx2 = 0;
    double ry1 = 0;
    double ry2 = 0;
    double score = 0;
    // The candidate's position in the list handed to suppression.
    std::int64_t index = 0;
};
using FaceCandidates = std::vector<FaceCandidate>;

enum class OverlapMode
{
    Union,   // intersection over union
    Minimum, // intersection over the smaller box
};

// The candidates of one pyramid level of width levelWidth and height levelHeight at scale
// from the proposal network's output: five planes (score, left, top, right and bottom offset)
// of one value per map cell. An output of another size throws NeuralException
// ModelOutputTooShort.
FaceCandidates GenerateCandidates(const std::vector<float>& output, std::uint32_t levelWidth, std::uint32_t levelHeight,
                                  float scale);

// Greedy non-maximum suppression, highest score first: a candidate goes when it overlaps a kept
// one by threshold or more. index must number the list from 0.
FaceCandidates SuppressOverlaps(const FaceCandidates& candidates, float threshold, OverlapMode mode);

// Turns the offsets into the refined box, in units of the integer box's size.
void ApplyRegression(FaceCandidates& candidates);
// Grows the refined box to a square about its centre.
void MakeSquare(FaceCandidates& candidates);
// The largest centred square inside the refined box clipped to a width x height frame.
void FitSquareInFrame(FaceCandidates& candidates, int width, int height);

// Scales the refined boxes by factor and merges each box into the first earlier one that
// covers more than half of it; a group's rectangle is the mean of its members.
NeuralResult::Rects GroupRectangles(const FaceCandidates& candidates, double factor);

// The size the detector analyses a frame at: the longer side at most 640.
Conf::FrameInfo AnalysisSize(const Conf::FrameInfo& frame);

// Width and height of the pyramid levels of a width x height frame, while the shorter side is
// above 12.
std::vector<std::pair<std::uint32_t, std::uint32_t>> PyramidSizes(std::uint32_t width, std::uint32_t height);

// Where the square of a candidate's refined box lies in a width x height frame: the full
// square (left, top, size) and the part inside the frame (clipped), with the offset at which
// that part sits in the full square.
struct CropPlacement
{
    int left = 0;
    int top = 0;
    int fullWidth = 0;
    int fullHeight = 0;
    int clippedLeft = 0;
    int clippedTop = 0;
    int clippedWidth = 0;
    int clippedHeight = 0;
    int offsetX = 0;
    int offsetY = 0;

    // Whether any of the box lies in the frame.
    bool IsEmpty() const { return clippedWidth <= 0 || clippedHeight <= 0; }
    bool IsPadded() const { return clippedWidth < fullWidth || clippedHeight < fullHeight; }
};
CropPlacement PlaceCrop(const FaceCandidate& candidate, int width, int height);

} // namespace Zantro::Proc::Neural::Internal
