#pragma once

// The geometry of a face's skin region (the face mask's label map): the arcs over the forehead,
// the box the region can reach, and a face moved into a part of its frame.

#include <EffectParams/Face.h>
#include <Paramstore/CropInfo.h>

#include <cstdint>

namespace Zantro::Proc {

// The two arcs the label map draws over the forehead, probable background outside probable
// foreground: centred between the outline's ends, turned as the line through the eyes, with
// half-axes scaled from half the distance between the outline's ends.
struct ForeheadArcs
{
    Face::Point centre;
    double angle = 0;
    int outerWidth = 0, outerHeight = 0;
    int innerWidth = 0, innerHeight = 0;
};

// The face's outline, eyes and eyebrows must not be empty.
ForeheadArcs ForeheadArcsOf(const Face& face);

// The box, within a width x height frame, of every pixel the face's skin region can mark: its
// landmarks and its forehead arcs, with room for the arcs' line. An empty face, which the mask
// looks for itself, reaches the whole frame.
CropInfo FaceRegionReach(const Face& face, std::uint32_t width, std::uint32_t height);

// The face with every landmark and pupil moved by (dx, dy).
Face MovedFace(const Face& face, int dx, int dy);

} // namespace Zantro::Proc
