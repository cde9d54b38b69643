#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Paints the frame with brush strokes of one colour each.
class PARAMSTORE_EXPORT SettingsEffectOilPaint : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectOilPaint();
    SettingsEffectOilPaint(const SettingsEffectOilPaint&) = default;
    SettingsEffectOilPaint& operator=(const SettingsEffectOilPaint&) = default;
    ~SettingsEffectOilPaint() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No brush.
    bool IsEmpty() const override;

    // Brush radius in pixels.
    int GetRadius() const { return radius_; }
    void SetRadius(int radius) { radius_ = radius; }
    // Divides the levels a brush tells apart: higher values paint flatter.
    int GetDynRatio() const { return dynRatio_; }
    void SetDynRatio(int dynRatio) { dynRatio_ = dynRatio; }

    bool operator==(const SettingsEffectOilPaint& other) const;
    bool operator!=(const SettingsEffectOilPaint& other) const { return !(*this == other); }

private:
    int radius_;
    int dynRatio_;
};

} // namespace Zantro::Proc
