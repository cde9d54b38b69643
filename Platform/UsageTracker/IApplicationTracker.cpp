/*
 * Gives the interface's static key its one definition.
 */
#include "IApplicationTracker.h"

namespace Zantro::Tracking {

const std::string IApplicationTracker::USER_ID = "USER_ID";

} // namespace Zantro::Tracking
