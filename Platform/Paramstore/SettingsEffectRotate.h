#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Turns a frame by any angle around its centre.
class PARAMSTORE_EXPORT SettingsEffectRotate : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // The size of the result; uncovered corners are transparent black (black without alpha).
    enum OutputSizeMode : int
    {
        OUTPUT_SIZE_KEEP = 0,   // the frame's own size
        OUTPUT_SIZE_EXPAND = 1, // large enough for the whole turned frame
        OUTPUT_SIZE_CROP = 2,   // the largest rectangle of the frame's proportions inside it
    };

    SettingsEffectRotate(double angle = 0.0, OutputSizeMode mode = OUTPUT_SIZE_KEEP);
    SettingsEffectRotate(const SettingsEffectRotate&) = default;
    SettingsEffectRotate& operator=(const SettingsEffectRotate&) = default;
    ~SettingsEffectRotate() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // An angle within the tolerance of 0.
    bool IsEmpty() const override;

    // Degrees, clockwise.
    double GetAngle() const { return angle_; }
    void SetAngle(double angle) { angle_ = angle; }
    OutputSizeMode GetOutputSizeMode() const { return mode_; }
    void SetOutputSizeMode(OutputSizeMode mode) { mode_ = mode; }

    bool operator==(const SettingsEffectRotate& other) const;
    bool operator!=(const SettingsEffectRotate& other) const { return !(*this == other); }

private:
    double angle_;
    OutputSizeMode mode_;
};

} // namespace Zantro::Proc
