/*
 * Builds the outgoing file commands and routes incoming ones to the handlers that understand them.
 * Registration files a handler with the base protocol and, if its dynamic type allows, in a second
 * list for the file commands. Parsing tries the file commands first and passes a message that
 * matches none of them to the base class.
 */
#include "PhotoProtocol.h"

#include "PhotoProtocolEventsHandler.h"

#include <CoreIface/EventHandlerList.h>
#include <CoreIface/Logging.h>

#include <glog/logging.h>

namespace Zantro::PhotoIPC {
namespace {

const QString OPEN_FILE = QStringLiteral("OPEN_FILE");
const QString FILE_OPENED = QStringLiteral("FILE_OPENED");
const QString FILE_SAVED = QStringLiteral("FILE_SAVED");
const QString REMOVE_GPS_INFO = QStringLiteral("REMOVE_GPS_INFO");

} // namespace

class PhotoProtocol::PhotoHandlers : public Core::EventHandlerList<PhotoProtocolEventsHandler>
{};

PhotoProtocol::PhotoProtocol() : photoHandlers_(std::make_unique<PhotoHandlers>()) {}

PhotoProtocol::~PhotoProtocol() = default;

QByteArray PhotoProtocol::FileOpenedMessage(const QString& path)
{
    return Command(FILE_OPENED, path);
}
QByteArray PhotoProtocol::FileSavedMessage(const QString& path)
{
    return Command(FILE_SAVED, path);
}
QByteArray PhotoProtocol::RemoveGPSInfoMessage(const QString& path)
{
    return Command(REMOVE_GPS_INFO, path);
}

void PhotoProtocol::RegisterEventHandler(App::IpcProtocolEvents* handler)
{
    IpcProtocol::RegisterEventHandler(handler);
    // A handler that knows just the base events fails this cast and stays in the base's list
    // alone, so file commands pass it by.
    if (auto* photoHandler = dynamic_cast<PhotoProtocolEventsHandler*>(handler))
        photoHandlers_->RegisterEventHandler(photoHandler);
}

void PhotoProtocol::UnregisterEventHandler(App::IpcProtocolEvents* handler)
{
    IpcProtocol::UnregisterEventHandler(handler);
    if (auto* photoHandler = dynamic_cast<PhotoProtocolEventsHandler*>(handler))
        photoHandlers_->UnregisterEventHandler(photoHandler);
}

void PhotoProtocol::ParseMessageAndExecCallBack(const QString&, const QByteArray& message)
{
    VLOG(Core::LOG_LIFECYCLE) << "Photo message: " << message.toStdString();
    const std::pair<const QString&, void (PhotoProtocolEventsHandler::*)(const QString&)> commands[] = {
        {OPEN_FILE, &PhotoProtocolEventsHandler::OnOpenFileCommand},
        {FILE_OPENED, &PhotoProtocolEventsHandler::OnFileOpenedCommand},
        {FILE_SAVED, &PhotoProtocolEventsHandler::OnFileSavedCommand},
        {REMOVE_GPS_INFO, &PhotoProtocolEventsHandler::OnRemoveGPSInfoCommand},
    };
    for (const auto& [command, operation] : commands) {
        QString argument;
        if (ParsingMessage(command, message, argument)) {
            // An empty argument still counts as a match: <OPEN_FILE:> publishes OnOpenFileCommand
            // with an empty path.
            photoHandlers_->Publish(operation, argument);
            return;
        }
    }
    // The base receives an empty sender, whatever the caller passed in.
    IpcProtocol::ParseMessageAndExecCallBack(QString(), message);
}

} // namespace Zantro::PhotoIPC
