#pragma once

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseBrushEffect.h>

#include <QColor>

namespace Zantro::Varnel::VarnelAdjust {

// The base of the adjust tool's area tools: the library's area brush with a red cursor fill
// that follows the brush opacity, and a clearing of the selection that keeps the pixels. The
// adjust sliders' runs are the panel's own (SliderRunQueue), inside the area these tools paint.
class DrawingToolBaseBrushEffect : public VarnelDrawingTools::DrawingToolBaseBrushEffect
{
    Q_OBJECT

public:
    ~DrawingToolBaseBrushEffect() override;

    // Red whose alpha grows with the brush index: 0 at index 0, 64 at 255.
    static QColor FillColor(unsigned int index);

protected:
    DrawingToolBaseBrushEffect(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer,
                               const std::string& paintTool);

    // An entry of the empty effect alone, in the package of the newest entry: the engine drops
    // the selection and keeps the pixels.
    void OnClearSelection() override;

private:
    QColor GetCursorFillColor() const override;
};

} // namespace Zantro::Varnel::VarnelAdjust
