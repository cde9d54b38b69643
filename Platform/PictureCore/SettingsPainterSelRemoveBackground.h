#pragma once

#include <PictureCore/SettingsPainterEffectsPackage.h>

#include <cstdint>

namespace Zantro::PictureCore {

// The painters of background removal. The marking painters write their mark into the marking
// frame (the selection layer -1) and, after each stroke, the engine recomputes the found
// foreground from the marks. The edge painters work on the soft selection of the edge stage,
// which a whole-image run (MAX_POS) of one of them sets up from the marked selection.
class PICTURECORE_EXPORT SettingsPainterSelCommonRemoveBackground : public SettingsPainterEffectsPackageWithBrush
{
public:
    static constexpr int SMOOTH_BOUNDARY_MAX = 100;

    // How much the outline of the found selection is smoothed, 0 (none) .. SMOOTH_BOUNDARY_MAX.
    int GetSmoothBoundary() const { return smoothBoundary_; }
    // Clamped to 0..SMOOTH_BOUNDARY_MAX.
    void SetSmoothBoundary(int value);

    // The value a stroke writes into the frame: a marking index, 0 for the mark eraser, or the
    // full opacity for the edge brushes.
    virtual std::uint8_t GetMarkIndex() const = 0;
    // Whether the painter works on the soft selection of the edge stage.
    virtual bool IsEdgeStage() const { return false; }

protected:
    SettingsPainterSelCommonRemoveBackground() = default;
    SettingsPainterSelCommonRemoveBackground(const SettingsPainterSelCommonRemoveBackground&) = default;

private:
    int smoothBoundary_ = 0;
};

class PICTURECORE_EXPORT SettingsPainterSelBrushForegroundRemoveBackground
    : public SettingsPainterSelCommonRemoveBackground
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterSelBrushForegroundRemoveBackground)
public:
    // The colour the canvas shows the foreground marks in, and the brush cursor's fill.
    static const Color MARK_COLOUR;

    StrokeKind GetStrokeKind() const override { return STROKE_STAMP; }
    bool IsIndexed() const override { return true; }
    std::uint8_t GetMarkIndex() const override;
    Color GetColor() const override { return MARK_COLOUR; }

protected:
    SettingsPainterSelBrushForegroundRemoveBackground() = default;
    SettingsPainterSelBrushForegroundRemoveBackground(const SettingsPainterSelBrushForegroundRemoveBackground&) =
        default;
};

class PICTURECORE_EXPORT SettingsPainterSelBrushBackgroundRemoveBackground
    : public SettingsPainterSelCommonRemoveBackground
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterSelBrushBackgroundRemoveBackground)
public:
    // The colour the canvas shows the background marks in, and the brush cursor's fill.
    static const Color MARK_COLOUR;

    StrokeKind GetStrokeKind() const override { return STROKE_STAMP; }
    bool IsIndexed() const override { return true; }
    std::uint8_t GetMarkIndex() const override;
    Color GetColor() const override { return MARK_COLOUR; }

protected:
    SettingsPainterSelBrushBackgroundRemoveBackground() = default;
    SettingsPainterSelBrushBackgroundRemoveBackground(const SettingsPainterSelBrushBackgroundRemoveBackground&) =
        default;
};

// Takes foreground and background marks away.
class PICTURECORE_EXPORT SettingsPainterSelEraserRemoveBackground : public SettingsPainterSelCommonRemoveBackground
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterSelEraserRemoveBackground)
public:
    StrokeKind GetStrokeKind() const override { return STROKE_ERASE; }
    bool IsIndexed() const override { return true; }
    std::uint8_t GetMarkIndex() const override { return 0; }

protected:
    SettingsPainterSelEraserRemoveBackground() = default;
    SettingsPainterSelEraserRemoveBackground(const SettingsPainterSelEraserRemoveBackground&) = default;
};

// Marks a band of the edge whose transparency matting computes anew from the colours.
class PICTURECORE_EXPORT SettingsPainterSelBrushRefineRemoveBackground : public SettingsPainterSelCommonRemoveBackground
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterSelBrushRefineRemoveBackground)
public:
    StrokeKind GetStrokeKind() const override { return STROKE_STAMP; }
    bool IsIndexed() const override { return true; }
    std::uint8_t GetMarkIndex() const override;
    bool IsEdgeStage() const override { return true; }

protected:
    SettingsPainterSelBrushRefineRemoveBackground() = default;
    SettingsPainterSelBrushRefineRemoveBackground(const SettingsPainterSelBrushRefineRemoveBackground&) = default;
};

// Adds to the soft selection of the edge stage with the brush's soft disc.
class PICTURECORE_EXPORT SettingsPainterSelSmoothRemoveBackgroundSelect
    : public SettingsPainterSelCommonRemoveBackground
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterSelSmoothRemoveBackgroundSelect)
public:
    StrokeKind GetStrokeKind() const override { return STROKE_STAMP; }
    std::uint8_t GetMarkIndex() const override { return 255; }
    bool IsEdgeStage() const override { return true; }

protected:
    SettingsPainterSelSmoothRemoveBackgroundSelect() = default;
    SettingsPainterSelSmoothRemoveBackgroundSelect(const SettingsPainterSelSmoothRemoveBackgroundSelect&) = default;
};

// Takes from the soft selection of the edge stage with the brush's soft disc.
class PICTURECORE_EXPORT SettingsPainterSelSmoothRemoveBackgroundErase : public SettingsPainterSelCommonRemoveBackground
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterSelSmoothRemoveBackgroundErase)
public:
    StrokeKind GetStrokeKind() const override { return STROKE_ERASE; }
    std::uint8_t GetMarkIndex() const override { return 255; }
    bool IsEdgeStage() const override { return true; }

protected:
    SettingsPainterSelSmoothRemoveBackgroundErase() = default;
    SettingsPainterSelSmoothRemoveBackgroundErase(const SettingsPainterSelSmoothRemoveBackgroundErase&) = default;
};

} // namespace Zantro::PictureCore
