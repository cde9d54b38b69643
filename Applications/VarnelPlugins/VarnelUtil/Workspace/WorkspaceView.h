#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/Workspace/IDragAndDropUser.h>
#include <VarnelUtil/Workspace/IScalableView.h>

#include <Interfaces/IWorkspaceUser.h>
#include <Interfaces/IWorkspaceWindowUser.h>

#include <PictureCore/ICoreEventHandler.h>

#include <QEvent>
#include <QGraphicsView>

#include <functional>
#include <memory>

class QMenu;

namespace Zantro::Varnel {

class DragAndDropBase;
class DragTipController;
class IDrawingTool;
class IDrawingToolProvider;
class IToolTip;

// The canvas of the editing window: shows the scene of the open image, zooms and scrolls it, offers
// hand mode, routes mouse, key, leave, context-menu and paint events to the current drawing tool
// first, shows the workspace context menu and opens what is dropped on it. A tool that fails while
// handling an event is reported as a failure event; the editor goes on.
class VARNELUTIL_EXPORT WorkspaceView : public QGraphicsView,
                                        public DrawerEventHandlerUI,
                                        public IDragAndDropUser,
                                        public virtual IScalableView,
                                        public virtual IWorkspaceUser,
                                        public virtual IWorkspaceWindowUser
{
    Q_OBJECT
public:
    explicit WorkspaceView(QWidget* parent = nullptr);
    ~WorkspaceView() override;

    // The window gives the canvas its room; the picture's size and zoom never ask for more.
    QSize sizeHint() const override;

    // The provider is read when a controller is bound: call this before SetWorkspaceController.
    void Initialize(std::weak_ptr<IDrawingToolProvider> provider);
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;
    void SetWorkspaceWindow(IWorkspaceWindow* window) override;

    void OpenFile(const QString& path) override;
    void OpenImage(const QPixmap& pixmap) override;

    // The view's own rich tool tips, for the tools drawing on it.
    IToolTip& GetToolTipManager() const;
    // Takes ownership of controller.
    void SetDragTipController(DragTipController* controller);

    void ScaleToFit(bool fit) override;
    void ScaleToPercent(double percent) override;
    double GetCurrentScalePercent() const override;
    ScalePolicy CanScale() const override;
    bool SetRestrictionForScale(ScalePolicy policy, double percent) override;
    double GetRestrictionForScale(ScalePolicy policy) const override;
    void SetScaleStep(double percent) override;
    double GetScaleStep() const override;
    void SetDragMode(bool on) override;
    ScalableViewEmitter* GetEmitter() const override;
    QRectF GetSceneRect() const override;
    QRect GetViewRect() const override;
    void HandleWheelEvent(QWheelEvent* event) override;

    // The context menu that the editing window fills.
    QMenu& GetMenu() const;

signals:
    void changeBrushSize(bool increase);
    void nextFileArrow();
    void prevFileArrow();
    void nextFilePage();
    void prevFilePage();
    void delFile();
    void openFile(const QString& path);
    void openImage(const QPixmap& pixmap);
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

public slots:
    void EnableDragTip(bool enabled) override;
    void SetFocus(bool focus);
    void onUpdateCursor();
    void OnGuideWidgetActivated(bool active);
    void OnContextMenu();
    void OnGetDrag(DragAndDropBase*& out);
    // Announces, once per burst, that the picture took another size.
    void AnnounceSceneResize();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    void HandleFrameInternal(const DrawerEventFrame& event) override;

private:
    bool ToolMayTake() const;
    // Runs call on the current tool when it may take events; a failure is logged and published as
    // a throw event, and counts as taken.
    bool ToolTakes(const char* what, const std::function<bool(IDrawingTool&)>& call);
    void CheckDragModeForEnabled(bool force);
    // Follows the size of the scene now shown and announces its changes through the emitter.
    void WatchScene();
    // The view scrolls over and centres the picture with what is drawn around it.
    void FollowPictureExtent();
    void StepScale(int sign);
    void SendSyntheticLeft(QEvent::Type type);
    void ShowContextMenu();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
