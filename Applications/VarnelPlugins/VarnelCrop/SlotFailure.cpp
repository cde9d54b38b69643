/*
 * Logs the exception being handled and wraps it in a ThrowEvent. Call it inside a catch block,
 * where the current exception can still be captured.
 */
#include "SlotFailure.h"

#include <boost/exception/diagnostic_information.hpp>
#include <boost/exception_ptr.hpp>
#include <glog/logging.h>

namespace Zantro::Varnel::VarnelCrop {

PictureCore::ICoreEventHandler::ThrowEvent CurrentFailure(const char* what)
{
    LOG(ERROR) << what << " failed: " << boost::current_exception_diagnostic_information();
    return PictureCore::ICoreEventHandler::ThrowEvent(boost::current_exception(), std::string(), {});
}

} // namespace Zantro::Varnel::VarnelCrop
