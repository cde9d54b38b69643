/*
 * Defines the special members of the error event and the interface's destructor.
 */
#include "ICoreEventHandler.h"

namespace Zantro::PictureCore {

// The exception starts out null here, so it has to be set before a handler can rethrow it.
ICoreEventHandler::ThrowEvent::ThrowEvent() = default;

ICoreEventHandler::ThrowEvent::ThrowEvent(boost::exception_ptr error, std::string eventName, ParamListString parameters)
    : exception(std::move(error)), name(std::move(eventName)), params(std::move(parameters))
{}

ICoreEventHandler::ThrowEvent::ThrowEvent(const ThrowEvent&) = default;
ICoreEventHandler::ThrowEvent& ICoreEventHandler::ThrowEvent::operator=(const ThrowEvent&) = default;
ICoreEventHandler::ThrowEvent::~ThrowEvent() = default;

ICoreEventHandler::~ICoreEventHandler() = default;

} // namespace Zantro::PictureCore
