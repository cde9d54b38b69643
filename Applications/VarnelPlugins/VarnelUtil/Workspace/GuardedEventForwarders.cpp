/*
 * Logs the exception currently being handled by rethrowing it and sorting it by type, so it must
 * be called from inside a catch block; with no active exception the bare throw would terminate the
 * program.
 */
#include "GuardedEventForwarders.h"

#include <CoreIface/Exception.h>

#include <boost/exception/diagnostic_information.hpp>

#include <glog/logging.h>

#include <exception>

namespace Zantro::Varnel {

void GuardedExecutePolicy::LogHandlerFailure()
{
    try {
        // boost::exception is tried first, since an exception may derive from std::exception as
        // well.
        throw;
    } catch (const boost::exception& e) {
        const std::string description = GetDescription(e);
        LOG(ERROR) << "An event handler failed: "
                   << (description.empty() ? boost::diagnostic_information(e) : description);
    } catch (const std::exception& e) {
        LOG(ERROR) << "An event handler failed: " << e.what();
    } catch (...) {
        LOG(ERROR) << "An event handler failed with an unknown exception";
    }
}

} // namespace Zantro::Varnel
