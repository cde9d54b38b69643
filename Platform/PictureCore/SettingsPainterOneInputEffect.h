#pragma once

#include <PictureCore/SettingsPainterSel.h>

namespace Zantro::PictureCore {

// The adjust tool's area painters: their strokes paint a soft mask (the brush index is its
// opacity) through which the package's effect is rendered.

// Paints nothing: every run renders the package on the whole image, within the current mask.
class PICTURECORE_EXPORT SettingsPainterOneInputEffectStub : public SettingsPainterEffectsPackageWithBrush
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterOneInputEffectStub)
protected:
    SettingsPainterOneInputEffectStub() = default;
    SettingsPainterOneInputEffectStub(const SettingsPainterOneInputEffectStub&) = default;
};

class PICTURECORE_EXPORT SettingsPainterOneInputEffectBrush : public SettingsPainterSelBrush
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterOneInputEffectBrush)
public:
    bool IsIndexed() const override { return false; }

protected:
    SettingsPainterOneInputEffectBrush() = default;
    SettingsPainterOneInputEffectBrush(const SettingsPainterOneInputEffectBrush&) = default;
};

class PICTURECORE_EXPORT SettingsPainterOneInputEffectEraser : public SettingsPainterSelEraser
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterOneInputEffectEraser)
public:
    bool IsIndexed() const override { return false; }

protected:
    SettingsPainterOneInputEffectEraser() = default;
    SettingsPainterOneInputEffectEraser(const SettingsPainterOneInputEffectEraser&) = default;
};

// Filled with the brush index, its edge feathered by the brush's smoothness.
class PICTURECORE_EXPORT SettingsPainterOneInputEffectLasso : public SettingsPainterSelLasso
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterOneInputEffectLasso)
public:
    bool IsIndexed() const override { return false; }

protected:
    SettingsPainterOneInputEffectLasso() = default;
    SettingsPainterOneInputEffectLasso(const SettingsPainterOneInputEffectLasso&) = default;
};

class PICTURECORE_EXPORT SettingsPainterOneInputEffectPolygon : public SettingsPainterSelPolygon
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterOneInputEffectPolygon)
public:
    bool IsIndexed() const override { return false; }

protected:
    SettingsPainterOneInputEffectPolygon() = default;
    SettingsPainterOneInputEffectPolygon(const SettingsPainterOneInputEffectPolygon&) = default;
};

// The rectangle through the first and the last point of the stroke, its corners rounded.
class PICTURECORE_EXPORT SettingsPainterOneInputEffectRectangle : public SettingsPainterEffectsPackageWithBrush
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterOneInputEffectRectangle)
public:
    StrokeKind GetStrokeKind() const override { return STROKE_RECTANGLE; }
    // The corner radius in percent of half the rectangle's shorter side, clamped to 0..100.
    int GetRadius() const { return radius_; }
    void SetRadius(int radius);

protected:
    SettingsPainterOneInputEffectRectangle() = default;
    SettingsPainterOneInputEffectRectangle(const SettingsPainterOneInputEffectRectangle&) = default;

private:
    int radius_ = 0;
};

class PICTURECORE_EXPORT SettingsPainterOneInputEffectWand : public SettingsPainterSelWand
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterOneInputEffectWand)
public:
    bool IsIndexed() const override { return false; }

protected:
    SettingsPainterOneInputEffectWand() = default;
    SettingsPainterOneInputEffectWand(const SettingsPainterOneInputEffectWand&) = default;
};

} // namespace Zantro::PictureCore
