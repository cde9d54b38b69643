/*
 * Publishes requestToolChange under REQUEST_TOOL_CHANGE and turns the emission into a yes or no:
 * listeners write into the response passed by reference, and its allowed field is read once emit
 * returns.
 */
#include "ToolsSelectorRequestManager.h"

#include <Interfaces/IObjectsConnectorID.h>
#include <ZQtUtil/ObjectsConnector.h>

namespace Zantro::Varnel {

ToolsSelectorRequestManager::ToolsSelectorRequestManager(QObject* parent) : QObject(parent)
{
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::REQUEST_TOOL_CHANGE, this,
                                            &ToolsSelectorRequestManager::requestToolChange, false);
}

ToolsSelectorRequestManager::~ToolsSelectorRequestManager() = default;

bool ToolsSelectorRequestManager::RequestToolChange(RequestResponse& response)
{
    emit requestToolChange(response);
    return response.allowed;
}

} // namespace Zantro::Varnel
