/*
 * Turns a right press on the canvas into a signal that says whether the pressed pixel lies in the
 * drawer's selection mask, published through ObjectsConnector so that receivers need no pointer to
 * the tool.
 */
#include "DrawingToolEventer.h"

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/IPictureCoreDrawer.h>

#include <ProcIface/IDataVideo.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsView>
#include <QMouseEvent>

namespace Zantro::Varnel::VarnelDrawingTools {

DrawingToolEventer::DrawingToolEventer()
{
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::SELECTED_AREA_CLICKED_INSIDE, this,
                                            &DrawingToolEventer::selectedAreaClickedInside);
}

DrawingToolEventer::~DrawingToolEventer()
{
    // Receivers forget a former click inside.
    emit selectedAreaClickedInside(MenuActionNone);
}

void DrawingToolEventer::HandleMousePressEvent(QGraphicsView& view, PictureCore::IPictureCoreDrawer& drawer,
                                               QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        return;
    // Stays None without a mask, outside it and on a zero byte, so a right press replaces the
    // answer of the one before.
    MenuActionType type = MenuActionNone;
    if (const boost::intrusive_ptr<const Proc::IDataVideo> mask = drawer.GetSelectionMask(-1)) {
        const Conf::FrameInfo& info = mask->GetFrameInfo();
        const QPoint p = view.mapToScene(event->pos()).toPoint();
        // toPoint() rounds: in a mask 100 wide, x = 99.4 reads column 99, while 99.6 becomes 100
        // and counts as outside.
        if (p.x() >= 0 && p.y() >= 0 && std::uint32_t(p.x()) < info.width && std::uint32_t(p.y()) < info.height &&
            *mask->GetConstPlane(0).GetOffsetPtr(std::size_t(p.x()), std::size_t(p.y())) != 0)
            type = MenuActionCopy;
    }
    emit selectedAreaClickedInside(type);
}

} // namespace Zantro::Varnel::VarnelDrawingTools
