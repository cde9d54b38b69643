#include "DrawingToolBackgroundRefine.h"

#include <VarnelBackgroundRemove/Constants.h>

#include <VarnelUtil/UI/Tools/OverrideCursorGuard.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/MaskInfo.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCursor>

namespace Zantro::Varnel::VarnelBackgroundRemove {

using namespace PictureCore;

boost::intrusive_ptr<IDrawingTool>
DrawingToolBackgroundRefine::Create(QGraphicsView& view, const boost::intrusive_ptr<IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolBackgroundRefine(view, drawer));
}

DrawingToolBackgroundRefine::DrawingToolBackgroundRefine(QGraphicsView& view,
                                                         const boost::intrusive_ptr<IPictureCoreDrawer>& drawer)
    : DrawingToolBackground(view, drawer, false)
{
    Util::ObjectsConnector::RegisterReceiver(REMOVE_BACKGROUND_READY_FOR_SETUP, this,
                                             &DrawingToolBackgroundRefine::OnReadyForSetup, true);
}

DrawingToolBackgroundRefine::~DrawingToolBackgroundRefine() = default;

void DrawingToolBackgroundRefine::updateCursor()
{
    setTypedCursor(IDrawingTool::CursorPlus);
}

void DrawingToolBackgroundRefine::OnReadyForSetup()
{
    IPictureCoreDrawer& drawer = *GetDrawer();
    if (drawer.GetCurrentImage({-1})) {
        const MaskInfo& mask = drawer.GetMaskInfo(-1);
        if (mask.ex.painter && mask.ex.painter->GetToolId() == IToolsId::BACKGROUND_REMOVE &&
            mask.state == MaskInfo::STATE_EDGE)
            return;
    }
    const OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
    // A whole-image run of an edge painter sets the edge stage up from the marked selection.
    drawer.SetPainter(drawer.GetPainter());
    drawer.BeginPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS);
    drawer.EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 1);
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
