/*
 * Shows a pasted picture as a pending scene item until it is applied or cancelled. CreateItem
 * makes a PixmapGroupItem from a pixmap shape; keys, the edit menu and connector events then lead
 * to OnApplyPaste or OnCancelPaste. Both look up the current item anew and do nothing when there
 * is none or it is of another type.
 */
#include "DrawingToolPaste.h"

#include "../IObjectsConnectorID.h"
#include "../SceneItems/PixmapGroupItem.h"

#include <Interfaces/IObjectsConnectorID.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QKeyEvent>

namespace Zantro::Varnel::VarnelCopyPaste {

boost::intrusive_ptr<IDrawingTool>
DrawingToolPaste::Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolPaste(view, drawer));
}

DrawingToolPaste::DrawingToolPaste(QGraphicsView& view,
                                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolBaseShape(view, drawer, PictureCore::IToolsId::COPY_PASTE)
{
    SetBehaviourFlags(KeepSelectionOnEmpty | KeepSelectionOnOtherTool);
    SetCenterOnNewItem(true);
    using Util::ObjectsConnector;
    ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::EDIT_MENU_ACTION_TRIGGERED, this,
                                       &DrawingToolPaste::OnEditMenuActionTriggered, false);
    ObjectsConnector::RegisterReceiver(IObjectsConnectorID::PASTE_IMAGE_CANCELED, this,
                                       &DrawingToolPaste::OnCancelPaste, false);
    ObjectsConnector::RegisterReceiver(IObjectsConnectorID::PASTE_IMAGE_APPLIED, this, &DrawingToolPaste::OnApplyPaste,
                                       false);
}

DrawingToolPaste::~DrawingToolPaste() = default;

void DrawingToolPaste::setActive(bool active)
{
    DrawingToolBaseShape::setActive(active);
}

bool DrawingToolPaste::HandleKeyPressEvent(QKeyEvent* event)
{
    // The keys are taken only while a paste is pending; otherwise they go to the base class, as do
    // all other keys.
    if (GetCurrentItem()) {
        switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            OnCancelPaste();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            OnApplyPaste();
            return true;
        default:
            break;
        }
    }
    return DrawingToolBaseShape::HandleKeyPressEvent(event);
}

void DrawingToolPaste::OnEditMenuActionTriggered(MenuActionType type)
{
    // The copy selection tools receive the same menu event. Copy and Cut are ignored here, and
    // Delete cancels the pending paste.
    if (type == MenuActionRemove)
        OnCancelPaste();
}

void DrawingToolPaste::OnCancelPaste()
{
    ISceneItem* item = GetCurrentItem();
    if (!item)
        return;
    auto* group = dynamic_cast<PixmapGroupItem*>(item);
    if (!group)
        return;
    // CreateItem connects itemClosed directly to this function, so a signal sent during Close
    // would enter it again. The former blocking state is put back afterwards, in case signals were
    // already blocked.
    const bool blocked = group->blockSignals(true);
    group->Close();
    group->blockSignals(blocked);
}

void DrawingToolPaste::OnApplyPaste()
{
    if (auto* group = dynamic_cast<PixmapGroupItem*>(GetCurrentItem()))
        group->ApplyPaste();
}

ISceneItem* DrawingToolPaste::CreateItem(const PictureCore::ShapeInfo& info)
{
    // A shape without an implementation, or with one that is not a pixmap, yields no item.
    const auto* pixmap = info.GetImpl() ? info.GetImpl()->As<PictureCore::PixmapInfo>() : nullptr;
    if (!pixmap || pixmap->GetType() != PictureCore::SHAPE_TYPE_PIXMAP)
        return nullptr;
    auto* item = new PixmapGroupItem(GetView(), *GetDrawer(), *pixmap);
    // With a direct connection the cancel runs inside the emit, before the item's code continues.
    connect(item, &PixmapGroupItem::itemClosed, this, &DrawingToolPaste::OnCancelPaste, Qt::DirectConnection);
    return item;
}

} // namespace Zantro::Varnel::VarnelCopyPaste
