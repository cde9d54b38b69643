#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Zantro::Proc {

// Settings of the radial blur: about a centre, in one direction, or along a path of steps.
class EFFECTPARAMS_EXPORT SettingsEffectBlurRadial : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // Which properties the blur reads. Comparing settings whose common mode is none of these
    // throws std::logic_error "Unknown mode".
    enum Mode : std::int32_t
    {
        // Centre, strength and angle.
        Radial = 0,
        // Strength and angle.
        Directional = 1,
        // The trace only.
        Trace = 2,
    };

    // One step of the path.
    struct TraceItem
    {
        std::int32_t x;
        std::int32_t y;
    };

    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    double GetX() const { return x_; }
    void SetX(double x) { x_ = x; }
    double GetY() const { return y_; }
    void SetY(double y) { y_ = y; }
    double GetStrength() const { return strength_; }
    void SetStrength(double strength) { strength_ = strength; }
    double GetAngle() const { return angle_; }
    void SetAngle(double angle) { angle_ = angle; }
    const std::vector<TraceItem>& GetTrace() const { return trace_; }
    void SetSteps(const std::vector<TraceItem>& trace) { trace_ = trace; }
    // Appends a step; returns this object for chaining.
    SettingsEffectBlurRadial& AddStep(const TraceItem& step)
    {
        trace_.push_back(step);
        return *this;
    }
    SettingsEffectBlurRadial& AddStep(std::int32_t x, std::int32_t y) { return AddStep(TraceItem{x, y}); }

    bool operator==(const SettingsEffectBlurRadial& other) const;
    bool operator!=(const SettingsEffectBlurRadial& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // In trace mode no step; otherwise a strength within the tolerance of 0.
    bool IsEmpty() const override;

private:
    Mode mode_ = Radial;
    double x_ = 0.5;
    double y_ = 0.5;
    double strength_ = 0.0;
    double angle_ = 0.0;
    std::vector<TraceItem> trace_;
};

} // namespace Zantro::Proc
