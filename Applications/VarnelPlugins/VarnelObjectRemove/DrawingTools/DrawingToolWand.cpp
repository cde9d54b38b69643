#include "DrawingToolWand.h"

#include <QCoreApplication>

namespace Zantro::Varnel::VarnelObjectRemove {

boost::intrusive_ptr<IDrawingTool>
DrawingToolWand::Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolWand(view, drawer));
}

DrawingToolWand::DrawingToolWand(QGraphicsView& view,
                                 const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolSelection(view, drawer)
{}

DrawingToolWand::~DrawingToolWand() = default;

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

} // namespace Zantro::Varnel::VarnelObjectRemove
