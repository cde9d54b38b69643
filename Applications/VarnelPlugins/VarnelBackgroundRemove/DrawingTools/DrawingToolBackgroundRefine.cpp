#include "DrawingToolBackgroundRefine.h"

#include <VarnelBackgroundRemove/Constants.h>

#include <VarnelUtil/UI/Tools/OverrideCursorGuard.h>
#include <VarnelUtil/Utils/LongOperation.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/MaskInfo.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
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
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::GET_WORKSPACE_CONTROLLER, this,
                                            &DrawingToolBackgroundRefine::getWorkspaceController, false);
}

DrawingToolBackgroundRefine::~DrawingToolBackgroundRefine() = default;

void DrawingToolBackgroundRefine::updateCursor()
{
    setTypedCursor(IDrawingTool::CursorPlus);
}

void DrawingToolBackgroundRefine::OnReadyForSetup()
{
    // The set-up runs beside the window, whose events go on meanwhile: one more ready signal
    // waits for the run that is under way.
    if (settingUp)
        return;
    IPictureCoreDrawer& drawer = *GetDrawer();
    if (drawer.GetCurrentImage({-1})) {
        const MaskInfo& mask = drawer.GetMaskInfo(-1);
        if (mask.ex.painter && mask.ex.painter->GetToolId() == IToolsId::BACKGROUND_REMOVE &&
            mask.state == MaskInfo::STATE_EDGE)
            return;
    }
    const OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
    settingUp = true;
    const std::shared_ptr<void> done(nullptr, [this](void*) { settingUp = false; });
    // A whole-image run of an edge painter sets the edge stage up from the marked selection.
    drawer.SetPainter(drawer.GetPainter());
    drawer.BeginPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS);
    const auto setUp = [&drawer] {
        drawer.EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 1);
    };
    // Matting the edge of a camera photo takes a while: it runs beside the window, with the
    // progress display and its Cancel, which leaves the marked selection as it was.
    std::weak_ptr<IWorkspaceController> weak;
    emit getWorkspaceController(weak);
    const std::shared_ptr<IWorkspaceController> controller = weak.lock();
    if (!controller) {
        setUp();
        return;
    }
    // The step's new page resizes the view, and the rescale that follows sets the engine's brush:
    // handled now, it does not wait in the window's thread for the matting to let go of the engine.
    QCoreApplication::sendPostedEvents();
    try {
        RunLongPaint(*controller, drawer, setUp);
    } catch (const LongOperationCancelled&) {
        // The user stopped it: the marked selection stays.
    }
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
