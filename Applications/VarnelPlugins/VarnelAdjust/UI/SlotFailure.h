#pragma once

#include <PictureCore/ICoreEventHandler.h>

#include <string>

namespace Zantro::Varnel::VarnelAdjust {

// Inside a catch block of a slot: logs the exception being handled, with `what` failed, and
// returns it as the failure event the window reports (eventName may be empty).
PictureCore::ICoreEventHandler::ThrowEvent CurrentFailure(const char* what, std::string eventName = {});

} // namespace Zantro::Varnel::VarnelAdjust
