/*
 * Holds a rectangle, as a position and a size, and the strength of the reduction within it. The
 * fields are independent: each setter stores its value unchecked and adjusts no other.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of luminance reduction inside a rectangle of the image, in pixels.
class EFFECTPARAMS_EXPORT SettingsEffectReduceLocalLuma : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // The strength defaults to 1.0, so default settings are not empty although their rectangle is
    // 0 by 0. Setting the strength to 0 makes them empty.
    explicit SettingsEffectReduceLocalLuma(int x = 0, int y = 0, int width = 0, int height = 0, double strength = 1.0)
        : x_(x), y_(y), width_(width), height_(height), strength_(strength)
    {}

    int GetX() const { return x_; }
    // Moves the rectangle without resizing it: with x 10 and width 20, SetX(15) keeps the width at
    // 20.
    void SetX(int x) { x_ = x; }
    int GetY() const { return y_; }
    void SetY(int y) { y_ = y; }
    int GetWidth() const { return width_; }
    void SetWidth(int width) { width_ = width; }
    int GetHeight() const { return height_; }
    void SetHeight(int height) { height_ = height; }
    double GetStrength() const { return strength_; }
    void SetStrength(double strength) { strength_ = strength; }

    bool operator==(const SettingsEffectReduceLocalLuma& other) const;
    bool operator!=(const SettingsEffectReduceLocalLuma& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // A strength within the tolerance of 0; the rectangle does not count.
    bool IsEmpty() const override;

private:
    int x_;
    int y_;
    int width_;
    int height_;
    double strength_;
};

} // namespace Zantro::Proc
