/*
 * Copies the lasso outlines and selection position out of a drawer and later puts them back
 * through the workspace controller's drawer. Without outlines, restoring is a single reset to the
 * saved position.
 */
#include "SelectionSnapshot.h"

#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/IUndoTransactionManager.h>

namespace Zantro::Varnel::VarnelBackgroundRemove {

using namespace PictureCore;

std::unique_ptr<SelectionSnapshot> SelectionSnapshot::Take(const IPictureCoreDrawer& drawer)
{
    auto snapshot = std::make_unique<SelectionSnapshot>();
    snapshot->lassoShapes = drawer.GetShapes(SHAPE_TYPE_LASSO);
    snapshot->selectionPosition = drawer.GetSelectionPosition();
    return snapshot;
}

void SelectionSnapshot::Restore(IWorkspaceController& controller) const
{
    const boost::intrusive_ptr<IPictureCoreDrawer> drawer = controller.GetVarnelDrawer();
    if (lassoShapes.empty()) {
        drawer->ResetSelection(selectionPosition);
        return;
    }
    // Declared ahead of the reset, removal and addition, so that all three fall within its scope.
    const RAII::UndoTransactionGuard transaction(controller.GetUndoEngine()->GetTransactionManager(), true);
    drawer->ResetSelection(0);
    // The outlines the later steps kept would otherwise be there twice.
    if (drawer->CountShapes(SHAPE_TYPE_LASSO) > 0)
        drawer->RemoveShapes(SHAPE_TYPE_LASSO);
    // Added after the removal, which works by shape type and would take these out too.
    drawer->AddShapes(lassoShapes);
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
