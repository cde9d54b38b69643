#pragma once

#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Light leaking onto the film: a coloured glow screened over the photo, strongest at its centre.
class PARAMSTORE_EXPORT SettingsEffectLightLeaks : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectLightLeaks();
    SettingsEffectLightLeaks(const SettingsEffectLightLeaks&) = default;
    SettingsEffectLightLeaks& operator=(const SettingsEffectLightLeaks&) = default;
    ~SettingsEffectLightLeaks() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    bool IsEmpty() const override;

    // The colour of the light.
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }
    // Centre of the glow, 0 (left) to 1 (right).
    double GetPosX() const { return posX_; }
    void SetPosX(double value) { posX_ = value; }
    // Centre of the glow, 0 (top) to 1 (bottom).
    double GetPosY() const { return posY_; }
    void SetPosY(double value) { posY_ = value; }
    // Reach of the glow, in diagonals.
    double GetRadius() const { return radius_; }
    void SetRadius(double value) { radius_ = value; }
    // 0 to 100.
    int GetAlpha() const { return alpha_; }
    void SetAlpha(int value) { alpha_ = value; }

    bool operator==(const SettingsEffectLightLeaks& other) const;
    bool operator!=(const SettingsEffectLightLeaks& other) const { return !(*this == other); }

private:
    Color color_;
    double posX_;
    double posY_;
    double radius_;
    int alpha_;
};

} // namespace Zantro::Proc
