/*
 * Registers for THROW on construction, stores each published event and derives names, descriptions
 * or diagnostics from the stored events when asked. Each list has one entry per event, in order of
 * arrival.
 */
#include "FailureLog.h"

#include <Interfaces/IObjectsConnectorID.h>

#include <CoreIface/Exception.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <boost/exception/diagnostic_information.hpp>

namespace Zantro::Testing {

FailureLog::FailureLog()
{
    Util::ObjectsConnector::RegisterReceiver(Varnel::VarnelInt::IObjectsConnectorID::THROW, this, &FailureLog::OnThrow);
}

std::vector<std::string> FailureLog::Names() const
{
    std::vector<std::string> names;
    for (const auto& event : events_)
        names.push_back(event.name);
    return names;
}

std::vector<std::string> FailureLog::Descriptions() const
{
    std::vector<std::string> descriptions;
    for (const auto& event : events_) {
        try {
            // An exception pointer does not show its object, so it is thrown again for the catch
            // clauses to sort by type. The placeholder in the last clause keeps entry i matched to
            // event i.
            boost::rethrow_exception(event.exception);
        } catch (const boost::exception& error) {
            descriptions.push_back(GetDescription(error));
        } catch (...) {
            descriptions.push_back("(no description)");
        }
    }
    return descriptions;
}

std::vector<std::string> FailureLog::Diagnostics() const
{
    std::vector<std::string> diagnostics;
    for (const auto& event : events_)
        diagnostics.push_back(boost::diagnostic_information(event.exception));
    return diagnostics;
}

void FailureLog::OnThrow(const PictureCore::ICoreEventHandler::ThrowEvent& event)
{
    // Stores a copy, so the log does not depend on the publisher's object.
    events_.push_back(event);
}

} // namespace Zantro::Testing
