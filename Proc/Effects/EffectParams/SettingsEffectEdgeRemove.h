/*
 * Bundles the working rectangle, a pair of points, the band width and a maximum value for cleaning
 * the border of a cut-out. The radius alone decides whether the settings are empty, while
 * comparison looks at all four fields. Two empty objects can therefore still be unequal, for
 * instance when their rectangles differ.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/CropInfo.h>
#include <Paramstore/Geometry/Point.h>
#include <Paramstore/SettingsBase.h>

#include <string>
#include <utility>

namespace Zantro::Proc {

// Settings of cleaning the border of a cut-out.
class EFFECTPARAMS_EXPORT SettingsEffectEdgeRemove : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    using Points = std::pair<Geometry::Point<int>, Geometry::Point<int>>;

    // The rectangle the effect works in.
    const CropInfo& GetCropInfo() const { return cropInfo_; }
    void SetCropInfo(const CropInfo& cropInfo) { cropInfo_ = cropInfo; }
    const Points& GetPoints() const { return points_; }
    void SetPoints(const Points& points) { points_ = points; }
    // Width of the band to clean, in pixels.
    int GetRadius() const { return radius_; }
    void SetRadius(int radius) { radius_ = radius; }
    int GetMaxValue() const { return maxValue_; }
    void SetMaxValue(int value) { maxValue_ = value; }

    bool operator==(const SettingsEffectEdgeRemove& other) const
    {
        // The pair is compared in order, first with first and second with second. The points
        // (1,2),(3,4) and the same two swapped, (3,4),(1,2), are thus different settings.
        return cropInfo_ == other.cropInfo_ && points_ == other.points_ && radius_ == other.radius_ &&
               maxValue_ == other.maxValue_;
    }
    bool operator!=(const SettingsEffectEdgeRemove& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // A radius of 0.
    bool IsEmpty() const override;

private:
    CropInfo cropInfo_;
    Points points_;
    int radius_ = 0;
    // Takes part in the comparison but not in IsEmpty().
    int maxValue_ = 255;
};

} // namespace Zantro::Proc
