#pragma once

#include <PictureCore/ICoreEventHandler.h>

namespace Zantro::Varnel::VarnelResize {

// Inside a catch block of a slot: logs the exception being handled, with `what` failed, and
// returns it as the failure event the window reports.
PictureCore::ICoreEventHandler::ThrowEvent CurrentFailure(const char* what);

} // namespace Zantro::Varnel::VarnelResize
