#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <PictureCore/ICoreEventHandler.h>

#include <string>

namespace Zantro::Varnel {

// Inside a catch block of a tool panel's slot: logs the exception being handled, with `what`
// failed, and returns it as the failure event the window reports (eventName may be empty).
VARNELUTIL_EXPORT PictureCore::ICoreEventHandler::ThrowEvent CurrentFailure(const char* what,
                                                                            std::string eventName = {});

// Runs a slot's body: a failure is logged (CurrentFailure) and goes no further, so that nothing
// is thrown into the event loop.
template <class Body>
void RunLogged(const char* what, Body&& body)
{
    try {
        body();
    } catch (...) {
        CurrentFailure(what);
    }
}

} // namespace Zantro::Varnel
