#pragma once

#include <PictureCore/SettingsPainterSel.h>

namespace Zantro::PictureCore {

// The clone stamp: each disc of the brush copies the pixels at the point minus the offset,
// read from the state the stroke started on, mixed in by the opacity percentage and the
// disc's softness. Reads outside the image are clipped.
class PICTURECORE_EXPORT SettingsPainterClone : public SettingsPainterSelBrushNonIndexed
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterClone)
public:
    StrokeKind GetStrokeKind() const override { return STROKE_CLONE; }
    // Destination minus source, in image pixels.
    int GetOffsetX() const { return offsetX_; }
    void SetOffsetX(int dx) { offsetX_ = dx; }
    int GetOffsetY() const { return offsetY_; }
    void SetOffsetY(int dy) { offsetY_ = dy; }

protected:
    SettingsPainterClone() = default;
    SettingsPainterClone(const SettingsPainterClone&) = default;

private:
    int offsetX_ = 0;
    int offsetY_ = 0;
};

} // namespace Zantro::PictureCore
