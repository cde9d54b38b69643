#include "MainWindow.h"

#include <Application/Application.h>
#include <VarnelUI/UI/WorkspaceWindow.h>

#include <QCloseEvent>
#include <QTimer>

namespace Zantro::Varnel {

MainWindow::MainWindow() : workspace_(new WorkspaceWindow(this))
{
    setObjectName("MainWindow");
    setCentralWidget(workspace_);
    resize(1024, 720);
    App::Application::Instance()->SetMainWindow(this);
}

MainWindow::~MainWindow()
{
    if (App::Application* application = App::Application::Instance())
        application->SetMainWindow(nullptr);
}

IWorkspaceWindow* MainWindow::GetWorkspaceWindow() const
{
    return workspace_;
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Started from the loop, so whatever the start shows comes after the window is up.
    QTimer::singleShot(0, this, [] { App::Application::Instance()->Start(); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Unsaved changes are the user's to keep or drop before the window goes.
    if (workspace_->DiscardUnsavedChanges())
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}

} // namespace Zantro::Varnel
