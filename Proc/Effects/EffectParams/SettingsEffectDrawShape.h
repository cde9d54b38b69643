/*
 * Describes one shape to draw as plain values: kind, colour, thickness, centre, size, rotation and
 * the two arc angles. There is no constructor with arguments, so an object starts from the
 * defaults below and is completed through the setters, in any order. IsEmpty() is not overridden,
 * so the size has no say in it here.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/Color.h>
#include <Paramstore/Geometry/Point.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc {

// Settings of drawing a shape given by centre, size, rotation and arc angles; angles in degrees,
// sizes in pixels.
class EFFECTPARAMS_EXPORT SettingsEffectDrawShape : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // The values are the drawing effect's.
    enum ShapeType : std::int32_t
    {
    };

    ShapeType GetType() const { return type_; }
    void SetType(ShapeType type) { type_ = type; }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    int GetThickness() const { return thickness_; }
    void SetThickness(int thickness) { thickness_ = thickness; }
    const Geometry::Point<int>& GetCenterPoint() const { return centerPoint_; }
    void SetCenterPoint(const Geometry::Point<int>& point) { centerPoint_ = point; }
    double GetAngle() const { return angle_; }
    void SetAngle(double angle) { angle_ = angle; }
    double GetStartAngle() const { return startAngle_; }
    void SetStartAngle(double angle) { startAngle_ = angle; }
    // May exceed 360.
    double GetEndAngle() const { return endAngle_; }
    // Stored as given, without reduction to one turn. An arc from 300 to 420 keeps both numbers,
    // and its length is simply 420 - 300 = 120.
    void SetEndAngle(double angle) { endAngle_ = angle; }
    int GetWidth() const { return width_; }
    void SetWidth(int width) { width_ = width; }
    int GetHeight() const { return height_; }
    void SetHeight(int height) { height_ = height; }

    bool operator==(const SettingsEffectDrawShape& other) const;
    bool operator!=(const SettingsEffectDrawShape& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    ShapeType type_ = ShapeType(0);
    Color color_{0, 0, 0, 255};
    int thickness_ = 1;
    // Has no initialiser here, so it starts with whatever Point's default constructor gives.
    Geometry::Point<int> centerPoint_;
    double angle_ = 0.0;
    double startAngle_ = 0.0;
    double endAngle_ = 0.0;
    // Width and height start at 0, so a caller has to set both to give the shape a size.
    int width_ = 0;
    int height_ = 0;
};

} // namespace Zantro::Proc
