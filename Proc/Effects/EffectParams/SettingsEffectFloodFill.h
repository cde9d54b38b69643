#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc {

// Settings of filling a connected region from a seed point, in pixels.
class EFFECTPARAMS_EXPORT SettingsEffectFloodFill : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // Pixel neighbourhood used to grow the region; the values are the fill effect's.
    enum Connectivity : std::int32_t
    {
    };

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    int GetX() const { return x_; }
    void SetX(int x) { x_ = x; }
    int GetY() const { return y_; }
    void SetY(int y) { y_ = y; }
    // Tolerances against the seed value.
    int GetDiffLower() const { return diffLower_; }
    void SetDiffLower(int diff) { diffLower_ = diff; }
    int GetDiffUpper() const { return diffUpper_; }
    void SetDiffUpper(int diff) { diffUpper_ = diff; }
    Connectivity GetConnectivity() const { return connectivity_; }
    void SetConnectivity(Connectivity connectivity) { connectivity_ = connectivity; }
    // Deliver only the filled mask.
    bool GetMaskOnly() const { return maskOnly_; }
    void SetMaskOnly(bool maskOnly) { maskOnly_ = maskOnly; }

    bool operator==(const SettingsEffectFloodFill& other) const;
    bool operator!=(const SettingsEffectFloodFill& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    Color color_{0, 0, 0, 255};
    int x_ = -1;
    int y_ = -1;
    int diffLower_ = 0;
    int diffUpper_ = 0;
    Connectivity connectivity_ = Connectivity(4);
    bool maskOnly_ = false;
};

} // namespace Zantro::Proc
