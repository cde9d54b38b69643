#pragma once

#include <VarnelCopyPaste/VarnelCopyPasteExport.h>

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseShape.h>

#include <Interfaces/IAppMenuProvider.h>
#include <Interfaces/INeedsCaching.h>

namespace Zantro::Varnel::VarnelCopyPaste {

// The canvas tool of the paste mode: shows each new pixmap shape of the copy-and-paste tool as a
// pending paste, and ends it by the keyboard (Return or Enter apply; Escape, Backspace, Delete
// cancel), the edit menu's Delete, the item's close button and the panel's apply and cancel events.
class VARNELCOPYPASTE_EXPORT DrawingToolPaste : public VarnelDrawingTools::DrawingToolBaseShape, public INeedsCaching
{
    Q_OBJECT

public:
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

    DrawingToolPaste(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolPaste() override;

    void setActive(bool active) override;
    bool HandleKeyPressEvent(QKeyEvent* event) override;

public slots:
    void OnEditMenuActionTriggered(MenuActionType type);
    void OnCancelPaste();
    void OnApplyPaste();

protected:
    ISceneItem* CreateItem(const PictureCore::ShapeInfo& info) override;
};

} // namespace Zantro::Varnel::VarnelCopyPaste
