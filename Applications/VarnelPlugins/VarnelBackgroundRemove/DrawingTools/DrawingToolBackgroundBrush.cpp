/*
 * Supplies the marking brush by leaving marks, outlines and shade to its base class, with contour
 * events on, and adding only the cursor's sign and fill.
 */
#include "DrawingToolBackgroundBrush.h"

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/ISettingsPainter.h>

#include <QColor>

namespace Zantro::Varnel::VarnelBackgroundRemove {

boost::intrusive_ptr<IDrawingTool>
DrawingToolBackgroundBrush::Create(QGraphicsView& view,
                                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolBackgroundBrush(view, drawer));
}

DrawingToolBackgroundBrush::DrawingToolBackgroundBrush(
    QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolBackground(view, drawer, true)
{}

DrawingToolBackgroundBrush::~DrawingToolBackgroundBrush() = default;

void DrawingToolBackgroundBrush::updateCursor()
{
    setTypedCursor(IDrawingTool::CursorPlus);
}

// Asks the drawer for its painter at each call instead of keeping a colour, so the fill follows a
// change of mark. With no painter installed the circle is transparent.
QColor DrawingToolBackgroundBrush::GetCursorFillColor() const
{
    const boost::intrusive_ptr<PictureCore::ISettingsPainter> painter = GetDrawer()->GetPainter();
    if (!painter)
        return Qt::transparent;
    const Color color = painter->GetColor();
    return QColor(color.r, color.g, color.b, color.a);
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
