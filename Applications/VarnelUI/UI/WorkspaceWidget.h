#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/UI/CompareButton.h>

#include <Interfaces/IWorkspaceUser.h>
#include <Interfaces/IWorkspaceWindowUser.h>
#include <Interfaces/ResetMode.h>

#include <PictureCore/ParamListString.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QAction;

namespace Zantro::Varnel {

class PluginsController;
enum BandPosition : int;
struct WorkspaceWidgetUi;

// Where AddWidgetAtCustomPosition puts a widget.
enum CustomControlPosition : int
{
    BottomPanel = 0,
    TopPanel = 1
};

// The editing area of the workspace window: the start page or the canvas, the tool pages and the
// tool bar, undo and "Reset All", the compare controls and the bottom bar. It loads the tool
// plug-ins and hands the open image's controller to every part that works on it.
class VARNELUI_EXPORT WorkspaceWidget : public QWidget,
                                        public virtual DrawerEventHandlerUI,
                                        public virtual IWorkspaceUser,
                                        public virtual IWorkspaceWindowUser
{
    Q_OBJECT

public:
    // Loads the plug-ins: a module of the list that did not load is an error outside custom
    // editions, and leaves the constructor.
    explicit WorkspaceWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~WorkspaceWidget() override;

    void AddWidgetAtCustomPosition(QWidget* widget, CustomControlPosition position);
    // Puts the training-mode offer in front of the start page until the user answers it.
    void OfferShowDemo();
    void ScaleImageToFitNoIncrease();
    void SetFileInfoUIAction(const QAction* action);

    // Start page (false) or work page (true).
    virtual void SetPanelsEnabled(bool enabled);
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;
    void SetWorkspaceWindow(IWorkspaceWindow* window) override;

signals:
    void browseFile();
    void restoreLastSession();
    void setWorkspaceFocus(bool focus);
    void setCoreDrawerLock(bool lock);
    void readyForDownloadingMedia();
    void activateDemoMode();
    void resetModeActivated(ResetMode mode, bool active);
    void beforeWorkspaceControllerReset();
    void trackEventString(const std::string& name, const PictureCore::ParamListString& parameters);
    void openImage(const QPixmap& pixmap);
    void enableFileInfo(bool state);

protected:
    // The product's first run after its installation.
    static bool IsFirstLaunch();
    void AddWorkspaceUser(IWorkspaceUser* user);
    void CompareIsActivated(bool active, CompareType type);
    bool CopyPasteEnabled() const;
    QWidget* GetGraphicsView() const;
    std::vector<std::string> LoadedPlugins() const;
    // Opens the demo photo as a new image.
    void OpenDemoPhoto();

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void HandleUndoInternal(const DrawerEventUndo& event) override;
    void HandleFrameInternal(const DrawerEventFrame& event) override;

private slots:
    void OnCompareButtonsDisabled(bool value);
    void OnGetToolId(int& id);
    void OnShowBand(bool visible, Varnel::BandPosition position);

private:
    void OnFileInfo();
    void ResetAllChangesButtonClicked();
    // Offers the last session on the start page when its snapshot can be restored, else the
    // demo photo.
    void UpdateLastOpenedPreview();
    void OnOfferClosed(QWidget* offer, int previousIndex, bool showDemo);
    void BindController(const std::shared_ptr<IWorkspaceController>& controller);

    struct Impl;
    std::unique_ptr<Impl> d;
    WorkspaceWidgetUi* ui;
};

} // namespace Zantro::Varnel
