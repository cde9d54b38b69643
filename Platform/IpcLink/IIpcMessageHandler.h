#pragma once

#include <IpcLink/IpcLinkExport.h>

class QByteArray;
class QString;

namespace Zantro::App {

// What the link hands on: each received message and each sibling coming or going, named by the
// sibling's connect id. Called on the link's thread.
class IPCLINK_EXPORT IIpcMessageHandler
{
public:
    virtual ~IIpcMessageHandler() = default;

    virtual void ParseMessageAndExecCallBack(const QString& sender, const QByteArray& message) = 0;
    virtual void NewApplication(const QString& name) = 0;
    virtual void ApplicationQuit(const QString& name) = 0;
};

} // namespace Zantro::App
