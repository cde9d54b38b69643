#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc {

// Settings of cutting a frame into overlapping tiles, sizes in pixels.
class EFFECTPARAMS_EXPORT SettingsEffectCutter : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // How a frame that does not divide into whole tiles is padded; the values are the cutter's.
    enum PadMode : std::int32_t
    {
    };

    SettingsEffectCutter() = default;
    SettingsEffectCutter(int patchWidth, int patchHeight, int overlapX, int overlapY)
        : patchWidth_(patchWidth), patchHeight_(patchHeight), overlapX_(overlapX), overlapY_(overlapY)
    {}

    int GetPatchWidth() const { return patchWidth_; }
    void SetPatchWidth(int width) { patchWidth_ = width; }
    int GetPatchHeight() const { return patchHeight_; }
    void SetPatchHeight(int height) { patchHeight_ = height; }
    int GetOverlapX() const { return overlapX_; }
    void SetOverlapX(int overlap) { overlapX_ = overlap; }
    int GetOverlapY() const { return overlapY_; }
    void SetOverlapY(int overlap) { overlapY_ = overlap; }
    PadMode GetPadMode() const { return padMode_; }
    void SetPadMode(PadMode mode) { padMode_ = mode; }
    const Color& GetPadColor() const { return padColor_; }
    void SetPadColor(const Color& color) { padColor_ = color; }

    bool operator==(const SettingsEffectCutter& other) const;
    bool operator!=(const SettingsEffectCutter& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // A tile width or height of 0.
    bool IsEmpty() const override;

private:
    int patchWidth_ = 0;
    int patchHeight_ = 0;
    int overlapX_ = 0;
    int overlapY_ = 0;
    PadMode padMode_ = PadMode(0);
    Color padColor_{0, 0, 0, 255};
};

} // namespace Zantro::Proc
