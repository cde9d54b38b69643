#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/Geometry/Point.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Zantro::Proc {

// Settings of tracing the outlines of mask regions. The caller fills the request; the effect
// writes the contours and their hierarchy back, which take no part in comparisons.
class EFFECTPARAMS_EXPORT SettingsEffectFindContours : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    using Polyline = std::vector<Geometry::Point<int>>;
    using Contours = std::vector<Polyline>;

    // The values are the tracing effect's.
    enum Approx : std::int32_t
    {
    };

    // Indices of the next and previous contour on the same level, of the first child and of the
    // parent; -1 where there is none.
    struct HierarchyItem
    {
        std::int32_t next;
        std::int32_t previous;
        std::int32_t firstChild;
        std::int32_t parent;
    };

    explicit SettingsEffectFindContours(const std::vector<unsigned char>& values = std::vector<unsigned char>(),
                                        Approx approx = Approx(1))
        : values_(values), approx_(approx)
    {}

    // Mask values of the regions to trace.
    const std::vector<unsigned char>& GetValues() const { return values_; }
    void SetValues(const std::vector<unsigned char>& values) { values_ = values; }
    Approx GetApprox() const { return approx_; }
    void SetApprox(Approx approx) { approx_ = approx; }
    bool GetNeedHierarchy() const { return needHierarchy_; }
    void SetNeedHierarchy(bool need) { needHierarchy_ = need; }
    const Contours& GetContours() const { return contours_; }
    void SetContours(const Contours& contours) { contours_ = contours; }
    // One item per contour, in the order of the contours.
    const std::vector<HierarchyItem>& GetHierarchy() const { return hierarchy_; }
    void SetHierarchy(const std::vector<HierarchyItem>& hierarchy) { hierarchy_ = hierarchy; }

    bool operator==(const SettingsEffectFindContours& other) const
    {
        return values_ == other.values_ && approx_ == other.approx_ && needHierarchy_ == other.needHierarchy_;
    }
    bool operator!=(const SettingsEffectFindContours& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    std::vector<unsigned char> values_;
    Approx approx_;
    bool needHierarchy_ = false;
    Contours contours_;
    std::vector<HierarchyItem> hierarchy_;
};

} // namespace Zantro::Proc
