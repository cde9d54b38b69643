#pragma once

#include <QMainWindow>

namespace Zantro::Varnel {

class IWorkspaceWindow;
class WorkspaceWindow;

// The program's only top-level window: a shell around the workspace window, which holds the
// canvas, the tools and the open image. Its first show starts the application.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    IWorkspaceWindow* GetWorkspaceWindow() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    WorkspaceWindow* workspace_;
};

} // namespace Zantro::Varnel
