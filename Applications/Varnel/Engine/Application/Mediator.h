#pragma once

#include <Engine/Application/CommandLine.h>

#include <QObject>

#include <memory>

namespace Zantro::Varnel {

class IFileUser;
class MainWindow;
class WorkspaceControllerHelper;

// Serves the main window for the whole run: reads the command line, opens the start-up files
// through the workspace helper and shows the command-line help once the application has started.
class Mediator : public QObject
{
    Q_OBJECT

public:
    Mediator(int argc, char** argv);
    ~Mediator() override;

    // fileUser may be null; its pending file is the one the system asked for before the window existed.
    void Initialize(MainWindow* window, IFileUser* fileUser);

private:
    void OnApplicationStarted();
    void ShowCommandLineHelp(const QString& text);

    CommandLine commandLine_;
    std::unique_ptr<WorkspaceControllerHelper> workspaceHelper_;
    MainWindow* window_ = nullptr;
};

} // namespace Zantro::Varnel
