#pragma once

#include <EffectParams/Face.h>

namespace Zantro::Proc::Testing {

inline Face::FaceItemBase Item(const Face::Points& points)
{
    return Face::FaceItemBase(points);
}

// A face with every list filled, each point distinct, both pupils present.
inline Face FullFace(const Face::Rect& frame = {{1, 2}, {300, 400}})
{
    return Face(Face::Outline(Item({{10, 40}, {60, 140}, {110, 40}})),
                Face::Eyebrows(Item({{20, 30}}), Item({{80, 30}})),
                Face::Nose(Item({{60, 50}, {60, 70}}), Item({{50, 75}, {70, 75}})),
                Face::Eyes(Face::Eye(Item({{25, 45}, {35, 45}}), Face::Pupil(30, 45)),
                           Face::Eye(Item({{85, 45}, {95, 45}}), Face::Pupil(90, 45))),
                Face::Mouth(Item({{45, 100}, {75, 100}}), Item({{50, 102}})), frame);
}

// The full face without the inner lip contour, so an empty face.
inline Face FaceWithoutInnerLip()
{
    const Face full = FullFace();
    return Face(full.GetOutline(), full.GetEyebrows(), full.GetNose(), full.GetEyes(),
                Face::Mouth(full.GetMouth().GetOuter()), full.GetFramePoints());
}

} // namespace Zantro::Proc::Testing
