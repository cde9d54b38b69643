#pragma once

#include <AppTools/AppToolsExport.h>

#include <functional>

namespace Zantro::App {

using InternetConnectionCheck = std::function<bool()>;

// Whether the machine has a network connection that can reach the internet: an interface that is
// up and running, not a loopback, with an address beyond link-local. It sends nothing.
APPTOOLS_EXPORT bool IsInternetConnectionAvailable();

// Replaces the check for the whole process (tests answer without a network); an empty check
// restores the built-in one.
APPTOOLS_EXPORT void SetInternetConnectionCheck(InternetConnectionCheck check);

} // namespace Zantro::App
