/*
 * Describes the frame to rebuild, how far tiles overlap on each axis, and a crop. A default object
 * has a frame of 0 by 0 and is therefore empty until both sides are set. The overlaps play no part
 * in that test; IsOverlapped reports on them separately.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/CropInfo.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of joining processed tiles into one frame, sizes in pixels.
class EFFECTPARAMS_EXPORT SettingsEffectStitcher : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectStitcher() = default;
    // All four arguments are int, so a swapped pair compiles unnoticed: frame size comes first,
    // then overlap. The crop keeps its default and needs SetCropInfo.
    SettingsEffectStitcher(int frameWidth, int frameHeight, int overlapX, int overlapY)
        : frameWidth_(frameWidth), frameHeight_(frameHeight), overlapX_(overlapX), overlapY_(overlapY)
    {}

    int GetFrameWidth() const { return frameWidth_; }
    void SetFrameWidth(int width) { frameWidth_ = width; }
    int GetFrameHeight() const { return frameHeight_; }
    void SetFrameHeight(int height) { frameHeight_ = height; }
    int GetOverlapX() const { return overlapX_; }
    void SetOverlapX(int overlap) { overlapX_ = overlap; }
    int GetOverlapY() const { return overlapY_; }
    void SetOverlapY(int overlap) { overlapY_ = overlap; }
    // Applied to the rebuilt frame.
    const CropInfo& GetCropInfo() const { return cropInfo_; }
    void SetCropInfo(const CropInfo& cropInfo) { cropInfo_ = cropInfo; }
    // Overlap on one axis is enough: 16 and 0 give true, 0 and 0 false.
    bool IsOverlapped() const { return overlapX_ != 0 || overlapY_ != 0; }

    bool operator==(const SettingsEffectStitcher& other) const;
    bool operator!=(const SettingsEffectStitcher& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // A frame width or height of 0.
    bool IsEmpty() const override;

private:
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    int overlapX_ = 0;
    int overlapY_ = 0;
    CropInfo cropInfo_;
};

} // namespace Zantro::Proc
