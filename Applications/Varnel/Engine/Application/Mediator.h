#pragma once

#include <Engine/Application/CommandLine.h>

#include <QObject>

namespace Zantro::Varnel {

class MainWindow;

// Serves the main window for the whole run: reads the command line, opens the start-up file and
// shows the command-line help once the application has started.
class Mediator : public QObject
{
    Q_OBJECT

public:
    Mediator(int argc, char** argv);
    ~Mediator() override;

    void Initialize(MainWindow* window);

private:
    void OnApplicationStarted();
    void ShowCommandLineHelp(const QString& text);

    CommandLine commandLine_;
    MainWindow* window_ = nullptr;
};

} // namespace Zantro::Varnel
