#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>

#include <Interfaces/IWorkspaceWindowUser.h>

#include <QFrame>
#include <QPointer>

#include <boost/intrusive_ptr.hpp>

class QAbstractButton;
class QAction;
class QToolButton;

namespace Zantro::PictureCore {
class IPictureCoreUndoBase;
}

namespace Zantro::Varnel {

// The undo and redo buttons of the workspace, with their menu actions and hotkeys. An undo locks
// the core drawer for its duration (announced under CORE_DRAWER_LOCK); anyone may switch redo
// off through DISABLE_REDO.
class VARNELUTIL_EXPORT UndoWidget : public QFrame, public DrawerEventHandlerUI, public IWorkspaceWindowUser
{
    Q_OBJECT
public:
    explicit UndoWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~UndoWidget() override;

    // Binds the current document's undo engine; an empty pointer only releases the old one.
    void SetUndoEngine(boost::intrusive_ptr<PictureCore::IPictureCoreUndoBase> engine);
    void SetWorkspaceWindow(IWorkspaceWindow* window) override;

signals:
    void setWorkspaceFocus(bool focus);
    void setCoreDrawerLock(bool lock);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnUndoButtonClicked();
    void OnRedoButtonClicked();
    void OnRedoDisable(bool isDisable = true);

private:
    QAction* CreateAction(QAbstractButton* button, const QString& hotkeyTag, const QString& objectName);
    void HandleUndoInternal(const DrawerEventUndo& event) override;
    void HandleFrameTemporaryInternal(const DrawerEventFrameTemporary& event) override;
    void HandleForegroundInternal(const DrawerEventForeground& event) override;
    void UpdateState();
    void UpdateStateUndo();
    void UpdateStateRedo();
    void DisableRedo();
    void retranslate();

    QToolButton* undoButton_;
    QToolButton* redoButton_;
    boost::intrusive_ptr<PictureCore::IPictureCoreUndoBase> undoEngine_;
    QPointer<QAction> undoAction_;
    QPointer<QAction> redoAction_;
};

} // namespace Zantro::Varnel
