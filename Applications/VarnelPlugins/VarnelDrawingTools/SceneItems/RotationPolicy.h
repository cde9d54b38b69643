#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

namespace Zantro::Varnel::VarnelDrawingTools {

// Whether a turning handle snaps to the 45-degree marks, and how close it must come.
class VARNELDRAWINGTOOLS_EXPORT IRotationPolicy
{
public:
    IRotationPolicy() = default;
    IRotationPolicy(const IRotationPolicy&) = default;
    IRotationPolicy& operator=(const IRotationPolicy&) = default;
    virtual ~IRotationPolicy();

    virtual bool IsMagnetEnabled() const = 0;
    // The largest distance in degrees from the nearest mark at which a snap happens.
    virtual double GetMagnetThreshold() const = 0;
};

enum class RotationPolicyKind
{
    Free,
    FreeMagnet,
    HoldShiftMagnet,
};

// The library's policy, read by the handles on every move.
VARNELDRAWINGTOOLS_EXPORT const IRotationPolicy& GetRotationPolicy();
// A new policy of that kind (the library's own is FreeMagnet).
VARNELDRAWINGTOOLS_EXPORT const IRotationPolicy& GetRotationPolicy(RotationPolicyKind kind);

// The multiple of 360 / sectors degrees nearest to angle, between -180 and 180, in whole
// degrees; a halfway angle goes to the upper mark.
VARNELDRAWINGTOOLS_EXPORT int SnapAngle(double angle, int sectors);

} // namespace Zantro::Varnel::VarnelDrawingTools
