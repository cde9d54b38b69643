#pragma once

#include <Application/Application.h>

namespace Zantro::Varnel {

// The program's application object. It builds the services the application core needs: the
// edition customization (VarnelCustomSettingsSolvari.ini beside the program; defaults when it is
// missing), which also starts logging, the user and product settings and the splash handle.
class Application : public App::Application
{
    Q_OBJECT

public:
    Application(int& argc, char** argv);
    ~Application() override;

private:
    // Closes the main window, then ends the event loop; a request made before the loop runs
    // is queued so that it still ends the program.
    bool TryToQuitImpl() override;
};

} // namespace Zantro::Varnel
