#pragma once

#include <PictureCore/SettingsPainterEffectsPackage.h>

namespace Zantro::PictureCore {

// The selection painters. Their strokes build the selection mask of the entry they make; the
// image's pixels stay as they were.

// Soft discs: each stamp adds its coverage times the brush's opacity (its index) times the
// opacity percentage.
class PICTURECORE_EXPORT SettingsPainterSelBrushNonIndexed : public SettingsPainterEffectsPackageWithBrush
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterSelBrushNonIndexed)
public:
    StrokeKind GetStrokeKind() const override { return STROKE_STAMP; }
    int GetOpacityPct() const { return opacityPct_; }
    // Clamped to 0..100.
    void SetOpacityPct(int percent);

protected:
    SettingsPainterSelBrushNonIndexed() = default;
    SettingsPainterSelBrushNonIndexed(const SettingsPainterSelBrushNonIndexed&) = default;

private:
    int opacityPct_ = 100;
};

// Marks the brush index into the selection.
class PICTURECORE_EXPORT SettingsPainterSelBrush : public SettingsPainterEffectsPackageWithBrush
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterSelBrush)
public:
    StrokeKind GetStrokeKind() const override { return STROKE_STAMP; }
    bool IsIndexed() const override { return true; }

protected:
    SettingsPainterSelBrush() = default;
    SettingsPainterSelBrush(const SettingsPainterSelBrush&) = default;
};

class PICTURECORE_EXPORT SettingsPainterSelEraser : public SettingsPainterEffectsPackageWithBrush
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterSelEraser)
public:
    StrokeKind GetStrokeKind() const override { return STROKE_ERASE; }
    bool IsIndexed() const override { return true; }

protected:
    SettingsPainterSelEraser() = default;
    SettingsPainterSelEraser(const SettingsPainterSelEraser&) = default;
};

class PICTURECORE_EXPORT SettingsPainterSelLasso : public SettingsPainterEffectsPackageWithBrush
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterSelLasso)
public:
    StrokeKind GetStrokeKind() const override { return STROKE_LASSO; }
    bool IsIndexed() const override { return true; }

protected:
    SettingsPainterSelLasso() = default;
    SettingsPainterSelLasso(const SettingsPainterSelLasso&) = default;
};

class PICTURECORE_EXPORT SettingsPainterSelPolygon : public SettingsPainterEffectsPackageWithBrush
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterSelPolygon)
public:
    StrokeKind GetStrokeKind() const override { return STROKE_POLYGON; }
    bool IsIndexed() const override { return true; }

protected:
    SettingsPainterSelPolygon() = default;
    SettingsPainterSelPolygon(const SettingsPainterSelPolygon&) = default;
};

// Selects the area of the picture the click is on: its regions of like colour joined to the
// clicked one within GetColorDistance() of its colour, then applies the morphology, with the
// outline on the picture's own edges.
class PICTURECORE_EXPORT SettingsPainterSelWand : public SettingsPainterEffectsPackageWithBrush
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterSelWand)
public:
    static constexpr int SENSITIVITY_MIN = 10;
    static constexpr int SENSITIVITY_MAX = 100;

    StrokeKind GetStrokeKind() const override { return STROKE_WAND; }
    bool IsIndexed() const override { return true; }

    int GetSensitivity() const { return sensitivity_; }
    // Clamped to SENSITIVITY_MIN..SENSITIVITY_MAX; a higher value selects fewer colours.
    void SetSensitivity(int sensitivity);
    // The largest difference (in Lab units) from the clicked colour a selected region may have:
    // 28 at the lowest sensitivity, falling linearly to 3 at the highest (wider ranges run over
    // the edges of what was clicked into most of a photo).
    int GetColorDistance() const;
    // The morphology applied to the region, as the values of a SettingsEffectMorphology.
    struct Morphology
    {
        int operation = 0;
        int iterations = 1;
        int kernel = 0;
        int kernelSize = 2;
    };
    const Morphology& GetMorphologySettings() const { return morphology_; }
    // Takes a Proc::SettingsEffectMorphology of the effect settings library (which links this
    // one, so its class is read here only through its inline accessors).
    template <class Settings>
    void SetMorphologySettings(const Settings& settings)
    {
        morphology_ = {int(settings.GetOperation()), settings.GetIterations(), int(settings.GetKernel()),
                       settings.GetKernelSize()};
    }

protected:
    SettingsPainterSelWand() = default;
    SettingsPainterSelWand(const SettingsPainterSelWand&) = default;

private:
    int sensitivity_ = 50;
    Morphology morphology_;
};

} // namespace Zantro::PictureCore
