/*
 * Connects a copy tool to the rest of the program through ObjectsConnector. The constructor
 * registers the signals as emitters and the slots as receivers. An edit menu action then arrives
 * in OnEditMenuActionTriggered and goes on to the pure virtual hooks, which the concrete tool
 * fills in.
 */
#include "DrawingToolCopyEventer.h"

#include <VarnelCopyPaste/IObjectsConnectorID.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <ZQtUtil/ObjectsConnector.h>

namespace Zantro::Varnel::VarnelCopyPaste {

DrawingToolCopyEventer::DrawingToolCopyEventer()
{
    using Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    using Self = DrawingToolCopyEventer;
    ObjectsConnector::RegisterEmitter(Ids::EDIT_MENU_ACTION_COPY_ENABLE, this, &Self::copyEnabled, false);
    ObjectsConnector::RegisterEmitter(Ids::SELECTED_AREA_CLICKED_INSIDE, this, &Self::selectedAreaClickedInside, false);
    ObjectsConnector::RegisterEmitter(Ids::TRACK_EVENT_STRING, this, &Self::trackEventString, false);
    ObjectsConnector::RegisterEmitter(Ids::COPY_FRAME_TO_CLIPBOARD, this, &Self::copyFrameToClipboard, false);
    ObjectsConnector::RegisterReceiver(Ids::EDIT_MENU_ACTION_TRIGGERED, this, &Self::OnEditMenuActionTriggered, false);
    ObjectsConnector::RegisterReceiver(Ids::BEFORE_RESET_WORKSPACECONTROLLER, this, &Self::ClearContour, false);
    // This ID comes from the module's own table, while Ids names the VarnelInt one; both structs
    // are called IObjectsConnectorID.
    ObjectsConnector::RegisterReceiver(IObjectsConnectorID::RESET_SELECTION, this, &Self::ResetSelection, false);
}

DrawingToolCopyEventer::~DrawingToolCopyEventer()
{
    // The derived tool is already destroyed at this point, so only the signal can be used here,
    // not the virtual hooks.
    emit copyEnabled(MenuActionNone);
}

void DrawingToolCopyEventer::OnEditMenuActionTriggered(MenuActionType type)
{
    switch (type) {
    case MenuActionCopy:
        CopySelection();
        break;
    case MenuActionCut:
        CutSelection();
        break;
    case MenuActionRemove:
        DeleteSelection();
        break;
    default:
        break;
    }
}

} // namespace Zantro::Varnel::VarnelCopyPaste
