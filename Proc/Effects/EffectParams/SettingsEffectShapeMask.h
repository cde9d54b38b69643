#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Zantro::Proc {

// A soft-edged geometric mask over an image: the foreground value inside a shape placed and
// sized relative to the image, the background value beyond a threshold, a curve between them.
class EFFECTPARAMS_EXPORT SettingsEffectShapeMask : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    enum Shape : std::int32_t
    {
        Circle = 0,
        Ellipse = 1,
        Square = 2,
        Rectangle = 3,
    };

    // How the mask effect reads the threshold; other values mean a fixed threshold of 3.
    enum ThresholdMode : std::int32_t
    {
        Absolute = 0,
        // Divided by the smaller of width and height.
        Relative = 1,
    };

    using Pair = std::pair<double, double>;
    // Maps a pixel position to the shape's own frame, where the elliptic shapes are the points
    // at distance up to 1 from the origin and the rectangular ones those with |u|, |v| up to 1.
    using Normalizer = std::function<Pair(const Pair&)>;

    Shape GetShape() const { return shape_; }
    void SetShape(Shape shape) { shape_ = shape; }
    ThresholdMode GetThresholdMode() const { return thresholdMode_; }
    void SetThresholdMode(ThresholdMode mode) { thresholdMode_ = mode; }
    // Centre, as fractions of the image width and height.
    double GetX() const { return x_; }
    void SetX(double x) { x_ = x; }
    double GetY() const { return y_; }
    void SetY(double y) { y_ = y; }
    // Size, as fractions of the image width and height; the circle and the square take the
    // width only, as a fraction of the smaller image side.
    double GetWidth() const { return width_; }
    void SetWidth(double width) { width_ = width; }
    double GetHeight() const { return height_; }
    void SetHeight(double height) { height_ = height; }
    // Outer limit of the transition in units of the shape's size: 1 is its edge.
    double GetThreshold() const { return threshold_; }
    void SetThreshold(double threshold) { threshold_ = threshold; }
    // Degrees about the centre.
    double GetRotationAngle() const { return rotationAngle_; }
    void SetRotationAngle(double angle) { rotationAngle_ = angle; }
    std::uint8_t GetForeground() const { return foreground_; }
    void SetForeground(std::uint8_t value) { foreground_ = value; }
    std::uint8_t GetBackground() const { return background_; }
    void SetBackground(std::uint8_t value) { background_ = value; }
    // Slopes of the transition curve at the shape's edge and at the threshold.
    double GetForegroundTilt() const { return foregroundTilt_; }
    void SetForegroundTilt(double tilt) { foregroundTilt_ = tilt; }
    double GetBackgroundTilt() const { return backgroundTilt_; }
    void SetBackgroundTilt(double tilt) { backgroundTilt_ = tilt; }

    // The transform for an image of (width, height) pixels; an independent value that does not
    // follow later changes of these settings.
    Normalizer GetNormalizer(const Pair& imageSize) const;
    // The mask is the foreground value over the whole image.
    bool IsForegroundOnly() const;
    // The mask is the background value over the whole image.
    bool IsBackgroundOnly() const;

    bool operator==(const SettingsEffectShapeMask& other) const;
    bool operator!=(const SettingsEffectShapeMask& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    bool IsWidthOnly() const;

    Shape shape_ = Ellipse;
    ThresholdMode thresholdMode_ = Absolute;
    double x_ = 0.5;
    double y_ = 0.5;
    double width_ = 0.5;
    double height_ = 0.5;
    double threshold_ = 2.0;
    double rotationAngle_ = 0.0;
    std::uint8_t foreground_ = 255;
    std::uint8_t background_ = 0;
    double foregroundTilt_ = 0.0;
    double backgroundTilt_ = 0.0;
};

} // namespace Zantro::Proc
