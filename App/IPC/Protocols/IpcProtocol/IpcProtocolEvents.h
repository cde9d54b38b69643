#pragma once

#include <IpcProtocol/IpcProtocolExport.h>

class QByteArray;
class QString;
class QStringList;

namespace Zantro::App {

// Receives the decoded messages of an IpcProtocol. Every handler does nothing by default, so a
// user overrides only what it needs; protocols that add commands extend this interface.
class IPCPROTOCOL_EXPORT IpcProtocolEvents
{
public:
    IpcProtocolEvents() = default;
    IpcProtocolEvents(const IpcProtocolEvents&) = default;
    IpcProtocolEvents& operator=(const IpcProtocolEvents&) = default;
    virtual ~IpcProtocolEvents();

    virtual void OnRequestAvailability(const QString& argument);
    virtual void OnAvailableState(const QString& argument);
    // A peer application appeared or left (IpcProtocol::NewApplication, ApplicationQuit).
    virtual void OnNewApplication(const QString& name);
    virtual void OnApplicationQuit(const QString& name);
    virtual void OnOpenProject(const QString& argument);
    virtual void OnAddFiles(const QStringList& paths, bool preventSwitchTab);
    virtual void OnChangedLocale(const QString& locale);
    // A message that no command of the protocol recognised, as received.
    virtual void OnErrorMessage(const QByteArray& message);
    virtual void OnPrepareToCapture(const QString& argument);
    virtual void OnSwitchPresetsTab(const QString& argument);
};

} // namespace Zantro::App
