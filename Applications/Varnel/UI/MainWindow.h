/*
 * Declares a QMainWindow that receives a workspace controller, keeps a list of statistics handlers
 * and overrides the hooks that load and save its settings. The menu form and the remaining state
 * sit behind two pointers to types only declared here, so a change to either does not force a
 * rebuild of the files that include this header. Requests leave the window as signals, while the
 * slots take in user actions, errors and state changes.
 */
#pragma once

#include <VarnelUtil/Utils/RestorableGeometry.h>

#include <Interfaces/IWorkspaceUser.h>

#include <CoreIface/EventHandlerList.h>
#include <PictureCore/ICoreEventHandler.h>
#include <PictureCore/IStatisticsEventHandler.h>

#include <QMainWindow>

#include <memory>
#include <string>

class QMenu;

namespace Zantro::Varnel {

class CoreEventHandlerUI;
class IWorkspaceWindow;
class WorkspaceWindow;

namespace Ui {
class MainWindow;
}

using StatisticsHandlerList = Core::EventHandlerList<PictureCore::IStatisticsEventHandler, Core::SyncExecutePolicy>;

// The program's only top-level window: owns the menus, hosts the workspace window, shows the
// errors raised anywhere in the program and saves the editing session when it goes.
class MainWindow : public QMainWindow,
                   public RestorableGeometry,
                   public virtual StatisticsHandlerList,
                   public virtual IWorkspaceUser
{
    Q_OBJECT
    Q_PROPERTY(QString linkStyle READ linkStyle WRITE setLinkStyle)

public:
    explicit MainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    // Must be defined where Ui::MainWindow and Private are complete types, because the two
    // unique_ptr members delete them. An inline destructor would not compile in a file that sees
    // only this header.
    ~MainWindow() override;

    // The relay of the engine's core events of every image the window was bound to.
    CoreEventHandlerUI* GetCoreEventHandler() const;
    QMenu* GetLanguageMenu() const;
    IWorkspaceWindow* GetWorkspaceWindow() const;
    void ChangeTempDir(const QString& oldDir, const QString& newDir);
    void UpdateProductTexts();

    // Takes a weak reference, so passing a controller here does not in itself keep it alive. It
    // has to be locked before use, and the lock can fail.
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;
    void RegisterEventHandler(PictureCore::IStatisticsEventHandler* handler) override;
    void UnregisterEventHandler(PictureCore::IStatisticsEventHandler* handler) override;

    QString linkStyle() const;
    void setLinkStyle(const QString& style);

signals:
    void restoreLastSession();
    void showPreferencesDialog();
    void showShortcutDialog();
    void checkForUpdateRequested();
    void showToParent();
    void localeChanged();
    void aboutToSaveSession();
    void screenDpiChanged();
    void hideTooltips();
    void showNPSDialog();
    void saveProject(const QString& path);
    void saveProjectAs();
    void openProject(const QString& path);
    void openProjectAs();

public slots:
    // None of these slots follows the on_object_signal naming pattern, so connectSlotsByName in
    // the form's setupUi does not connect them. They need explicit connections.
    void OnAbout();
    bool OnQuit();
    void OnSaveClicked();
    void OnFileSaved();
    void BrowseToOpenSelection();
    void BrowseToSaveSelection();
    void OnThrow(const PictureCore::ICoreEventHandler::ThrowEvent& event);
    void OnWindowEnabled(bool enabled);
    void OnAddHelpAction(QAction* action);
    void OnRemoveHelpAction(QAction* action);
    void OnSetOpenFilesEnabled(bool isEnabled);
    void OnRecentProjectsChanged();
    void OnLocaleChangeRequest(const QString& locale);
    void OnFileInfoEnabled(bool enabled);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

    void LoadSettings() override;
    void SaveSettings() const override;

private:
    void SetDocumentActionsEnabled(bool enabled);
    void UpdateWindowTitle();
    void UpdateCurrentScreen();
    // Keeps the window whole on the screen; centre: place it in the middle (a first start).
    void FitIntoScreen(bool centre);
    void UpdateSaveEnabled(bool changed);
    void UpdateRecentProjectsEnabled();
    void PruneRecentProjects();
    void RelayRestoreLastSession();
    void BindEventHandling(const std::shared_ptr<IWorkspaceController>& controller);
    void HidePopups();
    void CountLaunch();
    bool ShouldShowNPSDialog() const;
    std::string StateKey(const std::string& key) const;

    // Members die before the QMainWindow base, d first and ui after it. The widgets are children
    // of the window and are deleted later by that base, so nothing that runs then may use ui or d.
    std::unique_ptr<Ui::MainWindow> ui;
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Zantro::Varnel
