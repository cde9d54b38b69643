/*
 * Gives the file commands empty bodies instead of leaving them pure virtual, so a derived handler
 * overrides just those it needs.
 */
#include "PhotoProtocolEventsHandler.h"

namespace Zantro::PhotoIPC {

void PhotoProtocolEventsHandler::OnOpenFileCommand(const QString&) {}
void PhotoProtocolEventsHandler::OnFileOpenedCommand(const QString&) {}
void PhotoProtocolEventsHandler::OnFileSavedCommand(const QString&) {}
void PhotoProtocolEventsHandler::OnRemoveGPSInfoCommand(const QString&) {}

} // namespace Zantro::PhotoIPC
