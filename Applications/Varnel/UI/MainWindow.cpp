#include "MainWindow.h"
#include "MainWindowUi.h"

#include <Application/Application.h>
#include <VarnelUI/UI/WorkspaceWindow.h>

#include <QCloseEvent>
#include <QTimer>

namespace Zantro::Varnel {

struct MainWindow::Private
{};

MainWindow::MainWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), RestorableGeometry(this), ui(std::make_unique<Ui::MainWindow>()),
      d(std::make_unique<Private>())
{
    ui->setupUi(this);
    resize(1024, 720);
    App::Application::Instance()->SetMainWindow(this);
}

MainWindow::~MainWindow()
{
    if (App::Application* application = App::Application::Instance())
        application->SetMainWindow(nullptr);
}

CoreEventHandlerUI* MainWindow::GetCoreEventHandler() const
{
    return nullptr;
}

QMenu* MainWindow::GetLanguageMenu() const
{
    return ui->menuLanguage;
}

IWorkspaceWindow* MainWindow::GetWorkspaceWindow() const
{
    return ui->workspaceWindow;
}

void MainWindow::ChangeTempDir(const QString& oldDir, const QString& newDir)
{
    ui->workspaceWindow->ChangeTempDir(oldDir, newDir);
}

void MainWindow::UpdateProductTexts() {}

void MainWindow::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
}

void MainWindow::RegisterEventHandler(PictureCore::IStatisticsEventHandler* handler)
{
    StatisticsHandlerList::RegisterEventHandler(handler);
}

void MainWindow::UnregisterEventHandler(PictureCore::IStatisticsEventHandler* handler)
{
    StatisticsHandlerList::UnregisterEventHandler(handler);
}

QString MainWindow::linkStyle() const
{
    return {};
}

void MainWindow::setLinkStyle(const QString& style)
{
    qApp->setProperty("linkStyle", style);
}

void MainWindow::OnAbout() {}

bool MainWindow::OnQuit()
{
    return ui->workspaceWindow->DiscardUnsavedChanges();
}

void MainWindow::OnSaveClicked() {}
void MainWindow::OnFileSaved() {}
void MainWindow::BrowseToOpenSelection() {}
void MainWindow::BrowseToSaveSelection() {}
void MainWindow::OnThrow(const PictureCore::ICoreEventHandler::ThrowEvent&) {}
void MainWindow::OnWindowEnabled(bool) {}
void MainWindow::OnAddHelpAction(QAction*) {}
void MainWindow::OnRemoveHelpAction(QAction*) {}
void MainWindow::OnSetOpenFilesEnabled(bool) {}
void MainWindow::OnRecentProjectsChanged() {}
void MainWindow::OnLocaleChangeRequest(const QString&) {}
void MainWindow::OnFileInfoEnabled(bool) {}

bool MainWindow::event(QEvent* event)
{
    return QMainWindow::event(event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (OnQuit())
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    QTimer::singleShot(0, this, [] { App::Application::Instance()->Start(); });
}

void MainWindow::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
}

void MainWindow::LoadSettings()
{
    RestorableGeometry::LoadSettings();
}

void MainWindow::SaveSettings() const
{
    RestorableGeometry::SaveSettings();
}

void MainWindow::SetDocumentActionsEnabled(bool) {}
void MainWindow::UpdateWindowTitle() {}
void MainWindow::UpdateCurrentScreen() {}
void MainWindow::UpdateSaveEnabled(bool) {}
void MainWindow::UpdateRecentProjectsEnabled() {}
void MainWindow::PruneRecentProjects() {}
void MainWindow::RelayRestoreLastSession() {}
void MainWindow::BindEventHandling(const std::shared_ptr<IWorkspaceController>&) {}
void MainWindow::HidePopups() {}

void MainWindow::CountLaunch() {}

bool MainWindow::ShouldShowNPSDialog() const
{
    return false;
}

std::string MainWindow::LaunchCountKey() const
{
    return {};
}

std::string MainWindow::StateKey(const std::string&) const
{
    return {};
}

} // namespace Zantro::Varnel
