/*
 * Gives the life-cycle event names and the session parameter key their text, each the same as its
 * constant's name.
 */
#include "GeneralZantroTracker.h"

namespace Zantro::Tracking {

const std::string GeneralZantroTracker::APP_FIRST_START = "APP_FIRST_START";
const std::string GeneralZantroTracker::APP_EVERY_START = "APP_EVERY_START";
const std::string GeneralZantroTracker::APP_FAILED = "APP_FAILED";
const std::string GeneralZantroTracker::APP_EXIT = "APP_EXIT";
const std::string GeneralZantroTracker::SID = "SID";

} // namespace Zantro::Tracking
