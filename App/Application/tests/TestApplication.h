#pragma once

#include <Application/Application.h>

#include <QString>

namespace Zantro::App::Testing {

// The one application object of the test run. Every folder it may write (settings, data,
// temporary files, runtime sockets) is private to the run, and it is started with the QA options
// "--ssl-enable" and "--test-log-urls=<LogFile()>".
Application& TestApplication();
// A folder of the run's private tree.
QString RunFolder();
QString LogFile();
// An edition file with a few links and the given product id.
QString EditionFile();

} // namespace Zantro::App::Testing
