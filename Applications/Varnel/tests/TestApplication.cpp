/*
 * Builds the test process's single application on the first call and returns the same object
 * afterwards.
 */
#include "TestApplication.h"

#include <Engine/Application/Application.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace Zantro::Varnel {

Application& TheApplication()
{
    // Declared before the application so that the folder exists when the lambda puts its path into
    // the environment, which has to happen before construction.
    static QTemporaryDir home;
    static Application* application = [] {
        setenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()).constData(), 1);
        static char program[] = "SolvariTests";
        static char* argv[] = {program, nullptr};
        static int argc = 1;
        return new Application(argc, argv);
    }();
    return *application;
}

} // namespace Zantro::Varnel
