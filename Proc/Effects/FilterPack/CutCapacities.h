#pragma once

// The capacities of the graph cut of an image: marked pixels tied to a terminal, neighbours
// tied by a weight that falls with their colour difference.

#include <CoreIface/IProgressController.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zantro::Proc::GridGraph {

// Weight of a marked pixel's terminal link.
constexpr std::int16_t MARK_WEIGHT = 1024;

// exp(-d^2 / 16) * 1024 + 1, truncated: 1025 for equal pixels, never below 1.
int GreyWeight(int p, int r);
// The same of the mean squared difference of the three colour channels at p and r.
int ColourWeight(const std::uint8_t* p, const std::uint8_t* r);

// An image as the weights read it, in place.
struct WeightImage
{
    const std::uint8_t* data;
    std::ptrdiff_t pitch;
    int bytesPerPixel;
    // Byte of the first colour channel within a pixel.
    int firstChannel;
    // Three colour channels, else one grey byte.
    bool colour;
};

// Six arrays of width x height values indexed y * width + x.
struct Capacities
{
    Capacities(int w, int h);

    int width;
    int height;
    std::vector<std::int16_t> source, sink, right, left, down, up;
};

// Marks bytes equal to foreground tie a pixel to the source, else equal to background to the
// sink; other bytes leave it unmarked. Polls progress for a stop at every pixel and reports one
// step a row; false when stopped, the arrays then partial.
bool PrepareCapacities(const WeightImage& image, const std::uint8_t* marks, std::ptrdiff_t marksPitch, int foreground,
                       int background, Core::IProgressController& progress, Capacities& capacities);

} // namespace Zantro::Proc::GridGraph
