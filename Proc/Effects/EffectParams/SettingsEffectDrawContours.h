/*
 * Holds the polylines to draw together with their colour, thickness, line type, contour choice and
 * offset, as one value that a drawing effect can read. The caller fills it through a constructor
 * or the setters, which store what they are given without checking it against the other fields.
 * The overrides of SettingsBase let code that knows only the base class identify, copy and compare
 * the object.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/Color.h>
#include <Paramstore/Geometry/Point.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Zantro::Proc {

// Settings of drawing polylines.
class EFFECTPARAMS_EXPORT SettingsEffectDrawContours : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    using Polyline = std::vector<Geometry::Point<int>>;
    using Contours = std::vector<Polyline>;

    // The values are the drawing effect's.
    enum LineType : std::int32_t
    {
    };

    SettingsEffectDrawContours() = default;
    // The braces make the polyline the single element of the list, so GetContours() has size 1
    // afterwards. A polyline without points is wrapped in the same way, so the settings do not
    // count as empty then.
    SettingsEffectDrawContours(const Polyline& polyline, const Color& color) : contours_{polyline}, color_(color) {}
    SettingsEffectDrawContours(const Contours& contours, const Color& color) : contours_(contours), color_(color) {}

    // The reference points into this object: a later SetContours() changes what it shows, and it
    // must not outlive the object.
    const Contours& GetContours() const { return contours_; }
    void SetContours(const Contours& contours) { contours_ = contours; }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // -1 draws every contour.
    int GetContourIndex() const { return contourIndex_; }
    void SetContourIndex(int index) { contourIndex_ = index; }
    int GetThickness() const { return thickness_; }
    void SetThickness(int thickness) { thickness_ = thickness; }
    LineType GetLineType() const { return lineType_; }
    void SetLineType(LineType type) { lineType_ = type; }
    // Shift of all points, in pixels.
    int GetOffsetX() const { return offsetX_; }
    void SetOffsetX(int offset) { offsetX_ = offset; }
    int GetOffsetY() const { return offsetY_; }
    void SetOffsetY(int offset) { offsetY_ = offset; }

    bool operator==(const SettingsEffectDrawContours& other) const;
    bool operator!=(const SettingsEffectDrawContours& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No polyline; a list holding one empty polyline is not empty.
    bool IsEmpty() const override;

private:
    Contours contours_;
    Color color_{0, 0, 0, 255};
    int contourIndex_ = -1;
    int thickness_ = -1;
    // The enum names no values, but its fixed underlying type makes the conversion from any
    // int32_t valid.
    LineType lineType_ = LineType(2);
    int offsetX_ = 0;
    int offsetY_ = 0;
};

} // namespace Zantro::Proc
