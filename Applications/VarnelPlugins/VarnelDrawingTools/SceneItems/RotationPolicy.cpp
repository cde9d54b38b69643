/*
 * Decides how a turning handle snaps to marks and works out the nearest mark. The policies hold no
 * state, so one object of each kind is shared by reference for the life of the process. Callers
 * read the policy and compare with the mark that SnapAngle returns.
 */
#include "RotationPolicy.h"

#include <QGuiApplication>

#include <cmath>
#include <memory>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

class FreeRotation : public IRotationPolicy
{
public:
    bool IsMagnetEnabled() const override { return false; }
    double GetMagnetThreshold() const override { return 0.0; }
};

class FreeMagnetRotation : public IRotationPolicy
{
public:
    bool IsMagnetEnabled() const override { return true; }
    double GetMagnetThreshold() const override { return 4.5; }
};

class HoldShiftMagnetRotation : public IRotationPolicy
{
public:
    // Tested for equality, so Shift together with Ctrl does not snap.
    bool IsMagnetEnabled() const override { return QGuiApplication::keyboardModifiers() == Qt::ShiftModifier; }
    // While Shift is held every rotation snaps.
    double GetMagnetThreshold() const override { return 360.0; }
};

const std::unique_ptr<IRotationPolicy> g_policy = std::make_unique<FreeMagnetRotation>();

} // namespace

IRotationPolicy::~IRotationPolicy() = default;

const IRotationPolicy& GetRotationPolicy()
{
    return *g_policy;
}

const IRotationPolicy& GetRotationPolicy(RotationPolicyKind kind)
{
    static const FreeRotation free;
    static const FreeMagnetRotation freeMagnet;
    static const HoldShiftMagnetRotation holdShift;
    switch (kind) {
    case RotationPolicyKind::Free:
        return free;
    case RotationPolicyKind::HoldShiftMagnet:
        return holdShift;
    case RotationPolicyKind::FreeMagnet:
        break;
    }
    return freeMagnet;
}

// sectors must lie between 1 and 360, or step has no usable value. With 8 sectors step is 45: an
// angle of 50 gives x = 432.5, cut down to 405, then 45.
int SnapAngle(double angle, int sectors)
{
    const int step = 360 / sectors;
    const double x = angle + 360.0 + step / 2.0;
    double c = std::fmod(x - std::fmod(x, step), 360.0);
    if (c > 180.0)
        c -= 360.0;
    return int(std::lround(c));
}

} // namespace Zantro::Varnel::VarnelDrawingTools
