#include "DrawingToolWand.h"

#include <Interfaces/PaintTools.h>

#include <QCoreApplication>

namespace Zantro::Varnel::VarnelAdjust {

DrawingToolWand::DrawingToolWand(QGraphicsView& view,
                                 const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolBaseBrushEffect(view, drawer, PaintTools::ADJUST_SELECT_WAND)
{}

DrawingToolWand::~DrawingToolWand() = default;

bool DrawingToolWand::HandleMousePressEvent(QMouseEvent* event)
{
    DrawingToolEventer::HandleMousePressEvent(GetView(), *GetDrawer(), event);
    return VarnelDrawingTools::DrawingToolBaseBrush::HandleMousePressEvent(event);
}

void DrawingToolWand::updateCursor()
{
    setTypedCursor(IDrawingTool::CursorPlus);
}

QString DrawingToolWand::GetToolTipText()
{
    return QCoreApplication::translate(
        "DrawingToolWand", "The Magic Wand tool allows you to select areas of similar colors with a single click. Use "
                           "tolerance to control the range of colors selected with one click.");
}

std::string DrawingToolWand::GetToolTipName()
{
    return "DrawingToolWandToolTip";
}

} // namespace Zantro::Varnel::VarnelAdjust
