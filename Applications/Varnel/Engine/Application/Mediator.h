#pragma once

#include <Engine/Application/CommandLine.h>

#include <QObject>

namespace Zantro::Varnel {

class IFileUser;
class MainWindow;

// Serves the main window for the whole run: reads the command line, opens the start-up file and
// shows the command-line help once the application has started.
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
    QString systemFile_;
    MainWindow* window_ = nullptr;
};

} // namespace Zantro::Varnel
