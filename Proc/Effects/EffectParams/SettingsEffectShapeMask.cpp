/*
 * Turns a shape given in fractions of an image into a coordinate transform, and answers from the
 * settings alone whether a mask would be uniform. GetNormalizer does the geometry, and
 * IsForegroundOnly reuses it on a frame of size 1 by 1.
 */
#include "SettingsEffectShapeMask.h"

#include <Paramstore/SettingsCompare.h>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc {

const std::string SettingsEffectShapeMask::CLASS_ID = "EFFECT_SHAPE_MASK";

const std::string& SettingsEffectShapeMask::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectShapeMask::Clone() const
{
    return new SettingsEffectShapeMask(*this);
}

bool SettingsEffectShapeMask::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectShapeMask::IsWidthOnly() const
{
    // Clearing bit 2 leaves 0 for Circle (0) and Square (2), but 1 for Ellipse (1) and Rectangle
    // (3). Renumbering Shape would break this.
    return (shape_ & ~2) == 0;
}

SettingsEffectShapeMask::Normalizer SettingsEffectShapeMask::GetNormalizer(const Pair& imageSize) const
{
    const double w = imageSize.first;
    const double h = imageSize.second;
    const double cx = x_ * w;
    const double cy = y_ * h;
    // Half extents in pixels. With width_ and height_ 0.5 on a 200 by 100 image, an ellipse gets
    // 50 and 25, a circle 25 and 25.
    const double hx = IsWidthOnly() ? 0.5 * width_ * std::min(w, h) : 0.5 * width_ * w;
    const double hy = IsWidthOnly() ? hx : 0.5 * height_ * h;
    const double angle = rotationAngle_ * 3.141592653589793 / 180.0;
    const double sinA = std::sin(angle);
    const double cosA = std::cos(angle);
    // Captures only local values, not this, so the function may outlive the settings. The offset
    // is rotated while still in pixels and divided afterwards, along the shape's own axes.
    return [=](const Pair& p) {
        const double dx = p.first - cx;
        const double dy = p.second - cy;
        return Pair((cosA * dx + sinA * dy) / hx, (cosA * dy - sinA * dx) / hy);
    };
}

bool SettingsEffectShapeMask::IsForegroundOnly() const
{
    if (foreground_ == background_) {
        return true;
    }
    // A circle or square is sized by the frame's shorter side, so on the unit frame below it
    // would seem to cover corners it leaves visible on any frame that is not square.
    const bool elliptic = shape_ == Ellipse;
    const bool rectangular = shape_ == Rectangle;
    if (!elliptic && !rectangular) {
        return false;
    }
    const Normalizer normalize = GetNormalizer(Pair(1.0, 1.0));
    // The shapes are convex, so one that holds all four corners holds the whole frame. A centred,
    // unrotated ellipse of width and height 1.5 puts each corner at distance 0.94 and passes; with
    // 1.4 it is 1.01 and fails.
    for (const Pair& corner : {Pair(0, 0), Pair(0, 1), Pair(1, 0), Pair(1, 1)}) {
        const auto [u, v] = normalize(corner);
        // Rectangular shapes count only corners within half their extent.
        const bool inside = elliptic ? std::sqrt(u * u + v * v) <= 1.0 : std::abs(u) <= 0.5 && std::abs(v) <= 0.5;
        if (!inside) {
            return false;
        }
    }
    return true;
}

bool SettingsEffectShapeMask::IsBackgroundOnly() const
{
    // Equal values satisfy this and IsForegroundOnly alike, so the two answers do not exclude each
    // other.
    return foreground_ == background_ || width_ <= 1e-5 || height_ <= 1e-5;
}

bool SettingsEffectShapeMask::operator==(const SettingsEffectShapeMask& other) const
{
    return shape_ == other.shape_ && thresholdMode_ == other.thresholdMode_ && foreground_ == other.foreground_ &&
           background_ == other.background_ && FuzzyEqual(x_, other.x_) && FuzzyEqual(y_, other.y_) &&
           FuzzyEqual(width_, other.width_) && FuzzyEqual(height_, other.height_) &&
           FuzzyEqual(threshold_, other.threshold_) && FuzzyEqual(rotationAngle_, other.rotationAngle_) &&
           FuzzyEqual(foregroundTilt_, other.foregroundTilt_) && FuzzyEqual(backgroundTilt_, other.backgroundTilt_);
}

} // namespace Zantro::Proc
