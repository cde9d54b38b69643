/*
 * Logs the exception now being handled and wraps that same exception in an event, so that whoever
 * receives the event can still rethrow it.
 */
#include "SlotFailure.h"

#include <boost/exception/diagnostic_information.hpp>
#include <boost/exception_ptr.hpp>
#include <glog/logging.h>

namespace Zantro::Varnel {

PictureCore::ICoreEventHandler::ThrowEvent CurrentFailure(const char* what, std::string eventName)
{
    LOG(ERROR) << what << " failed: " << boost::current_exception_diagnostic_information();
    return PictureCore::ICoreEventHandler::ThrowEvent(boost::current_exception(), std::move(eventName), {});
}

} // namespace Zantro::Varnel
