/*
 * Gives the handler interface its default behaviour: each handler is an empty body that ignores
 * its argument. A derived class therefore receives without effect whatever it does not override,
 * and the bodies need only the forward-declared Qt types.
 */
#include <IpcProtocol/IpcProtocolEvents.h>

namespace Zantro::App {

IpcProtocolEvents::~IpcProtocolEvents() = default;

void IpcProtocolEvents::OnRequestAvailability(const QString&) {}
void IpcProtocolEvents::OnAvailableState(const QString&) {}
void IpcProtocolEvents::OnNewApplication(const QString&) {}
void IpcProtocolEvents::OnApplicationQuit(const QString&) {}
void IpcProtocolEvents::OnOpenProject(const QString&) {}
void IpcProtocolEvents::OnAddFiles(const QStringList&, bool) {}
void IpcProtocolEvents::OnChangedLocale(const QString&) {}
void IpcProtocolEvents::OnErrorMessage(const QByteArray&) {}
void IpcProtocolEvents::OnPrepareToCapture(const QString&) {}
void IpcProtocolEvents::OnSwitchPresetsTab(const QString&) {}

} // namespace Zantro::App
