#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <Interfaces/IAppMenuProvider.h>
#include <Interfaces/IWorkspaceUser.h>
#include <PictureUtilInt/IClipboardUser.h>
#include <ProcIface/IDataVideo.h>

#include <QPointF>
#include <QWidget>

#include <boost/intrusive_ptr.hpp>

#include <memory>
#include <string>

class QMenu;

namespace Zantro::Varnel {

class IWorkspaceWindow;

// The Edit menu's Cut, Copy, Paste and Delete. Cut, Copy and Delete are announced under
// EDIT_MENU_ACTION_TRIGGERED for the active tool to perform, enabled as the tool reports; Paste
// follows the clipboard and is performed here: a picture opens as a new image without one open,
// else goes to the copy-paste tool; copied canvas items go back to the scene. A hidden widget;
// the actions are children of the parent widget, so their shortcuts act in the window.
class VARNELUI_EXPORT CopyPasteActions : public QWidget,
                                         public virtual IWorkspaceUser,
                                         public virtual PictureUtil::IClipboardUser
{
    Q_OBJECT

public:
    CopyPasteActions(QWidget* parent, IWorkspaceWindow* window);
    ~CopyPasteActions() override;

    // Opening the menu enables Cut, Copy and Delete as the active tool allows.
    void AddToMainMenu(QMenu* menu);
    // As the main menu, narrowed to what the last click inside the selection allows, until the
    // menu closes.
    void AddToContextMenu(QMenu* menu);

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

    void OnClipboardDataState(int kind) override;
    void PasteImage(const QPixmap& image) override;
    void PasteSceneItems(const std::string& items) override;
    Core::Version ProductVersion() override;
    std::string ProductId() override;

signals:
    void editMenuActionTriggered(MenuActionType type);
    void emulateUserClick(int toolId, int reason);
    void openImage(const QPixmap& pixmap);
    void pasteImage(const QPixmap& pixmap, const QPointF& position);
    void pasteSceneItems(const std::string& items, const QPointF& position);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnCopyEnable(MenuActionType isCopyEnabled);
    void OnSelectedAreaClickedInside(MenuActionType isInside);
    void OnCopyFrameToClipboard(const boost::intrusive_ptr<const Proc::IDataVideo>& frame);
    void OnCopySceneItemsToClipboard(const std::string& items);
    void OnPasteTriggered();

private:
    void AddToMenu(QMenu* menu, bool context);
    // Cut, Copy and Delete enabled where their kind shares a bit with mask.
    void EnableCopyActions(int mask);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
