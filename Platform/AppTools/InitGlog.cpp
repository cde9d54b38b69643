/*
 * Picks the log's name from the first source that is not empty and starts logging with it.
 */
#include "InitGlog.h"

#include <CoreIface/Logging.h>

#include <QCoreApplication>

#include <cstdlib>

namespace Zantro::App {

void InitGlog(const std::string& logName)
{
    std::string name = logName;
    if (name.empty()) {
        // A variable that is set but empty leaves the name empty, so the next source is tried.
        if (const char* product = std::getenv("GLOG_PRODUCT_NAME"))
            name = product;
    }
    if (name.empty())
        name = QCoreApplication::applicationName().toStdString();
    if (name.empty())
        name = "Solvari";
    Core::InitLogging(name.c_str());
}

} // namespace Zantro::App
