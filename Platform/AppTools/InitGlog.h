#pragma once

#include <AppTools/AppToolsExport.h>

#include <string>

namespace Zantro::App {

// Starts the process's log under a name: the given one, else the environment variable
// GLOG_PRODUCT_NAME the application sets from its edition, else the program's name.
APPTOOLS_EXPORT void InitGlog(const std::string& logName);

} // namespace Zantro::App
