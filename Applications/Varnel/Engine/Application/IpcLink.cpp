/*
 * Joins the program's signals to the message link with sibling applications. Incoming events go
 * from the protocol to Impl's overrides, through the callback pointer to the IpcLink object, and
 * leave it as signals registered with ObjectsConnector. In the other direction the receiver slots
 * build a message with PhotoProtocol and pass it to Impl::SendToSibling, which addresses ORVANTA
 * alone. Impl owns a share of the protocol and stays registered with it for its whole life.
 */
#include "IpcLink.h"

#include <Application/Application.h>
#include <Application/ILookAndFeelManager.h>
#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>
#include <IpcLink/IpcLink.h>
#include <PhotoIPC/PhotoProtocol.h>
#include <PhotoIPC/PhotoProtocolEventsHandler.h>
#include <PhotoIPC/Utils.h>
#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>
#include <VarnelUtil/Workspace/IObjectsConnectorID.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QTimer>
#include <QWidget>

#include <glog/logging.h>

#include <stdexcept>

namespace Zantro::Varnel {
namespace {

constexpr int ACTIVATE_DELAY_MS = 100;

// Empty while there is no application object or no look and feel.
std::string CurrentLocale()
{
    auto* application = App::Application::Instance();
    auto lookAndFeel = application ? application->GetLookAndFeel() : nullptr;
    return lookAndFeel ? lookAndFeel->GetCurrentLocale() : std::string();
}

} // namespace

// Is both the link and the protocol's event handler. callback_ is not owned: it points to the
// IpcLink that creates and deletes this object, and so outlives it.
class IpcLink::Impl : public App::IpcLink, public PhotoIPC::PhotoProtocolEventsHandler
{
public:
    Impl(const std::shared_ptr<PhotoIPC::PhotoProtocol>& protocol, IpcLinkCallback* callback)
        : App::IpcLink(App::Application::Instance() ? App::Application::Instance()->GetCustomizationManager() : nullptr,
                       nullptr, QString(), std::make_shared<PhotoIPC::GetListAppInfoFunction>(), protocol,
                       Limits(App::IpcProtocol::MAX_MESSAGE_SIZE)),
          protocol_(protocol), callback_(callback)
    {
        // The protocol finds PhotoProtocolEventsHandler by dynamic_cast, so this one call signs up
        // for the base events and the file commands.
        protocol_->RegisterEventHandler(this);
    }

    // The protocol holds a bare pointer to this handler, so it has to be removed before the object
    // goes.
    ~Impl() override { protocol_->UnregisterEventHandler(this); }

    // Messages to a sibling that is not connected are dropped: nothing is queued or retried.
    void SendToSibling(const QByteArray& message)
    {
        if (IsConnected(App::AppHub::ORVANTA))
            SendIPCMessage(App::AppHub::ORVANTA, message, {}, {});
    }

    void OnNewApplication(const QString& connectId) override { callback_->OnConnectionChanged(connectId, true); }
    void OnApplicationQuit(const QString& connectId) override { callback_->OnConnectionChanged(connectId, false); }
    void OnAddFiles(const QStringList& paths, bool) override { callback_->OnFilesReceived(paths); }
    void OnChangedLocale(const QString& locale) override
    {
        // Ends the echo between two programs: a change made here is sent to the sibling, and if
        // the sibling sends the same locale back, it equals the current one and goes no further.
        if (locale.toStdString() != CurrentLocale())
            callback_->OnLocaleRequested(locale);
    }
    void OnOpenFileCommand(const QString& path) override { callback_->OnOpenFileRequested(path); }

private:
    std::shared_ptr<PhotoIPC::PhotoProtocol> protocol_;
    IpcLinkCallback* callback_;
};

IpcLink::IpcLink(QObject* parent) : QObject(parent)
{
    auto protocol = std::make_shared<PhotoIPC::PhotoProtocol>();
    // Impl's constructor stores the callback without calling it, so passing this before the
    // signals are registered below does no harm.
    d = new Impl(protocol, this);
    protocol.reset();

    using Util::ObjectsConnector;
    ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::OPEN_FILE, this, &IpcLink::openFile, true);
    ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::LOCALE_CHANGE_REQUEST, this,
                                      &IpcLink::localeChangeRequest);
    ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::RESET_WORKSPACECONTROLLER_CACHE, this,
                                      &IpcLink::resetWorkspaceControllerCache);
    ObjectsConnector::RegisterEmitter(IPC::IObjectsConnectorID::CONNECTION_CHANGED, this,
                                      &IpcLink::ipcConnectionChanged);
    ObjectsConnector::RegisterEmitter(IPC::IObjectsConnectorID::SEND_FILE_LIST, this, &IpcLink::sendFileList);
    ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::SAVE_FILE_AFTER, this, &IpcLink::OnFileSaved);
    ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::AFTER_RESET_WORKSPACECONTROLLER, this,
                                       &IpcLink::OnWorkspaceControllerReset);
    ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::LOCALE_CHANGED, this, &IpcLink::OnLocaleChanged);
    ObjectsConnector::RegisterReceiver(IPC::IObjectsConnectorID::CHECK_CONNECTION, this, &IpcLink::OnCheckConnection);
    ObjectsConnector::RegisterReceiver(IPC::IObjectsConnectorID::SEND_FILE, this, &IpcLink::OnSendFile);
    ObjectsConnector::RegisterReceiver(IPC::IObjectsConnectorID::REMOVE_GPS_INFO, this, &IpcLink::OnRemoveGPSInfo);
}

IpcLink::~IpcLink()
{
    // Deleted in the body, while this object is still a complete IpcLink, because Impl keeps a
    // callback pointer to it.
    delete d;
}

void IpcLink::OnFilesReceived(const QStringList& files)
{
    emit sendFileList(files);
}

void IpcLink::OnOpenFileRequested(const QString& path)
{
    // The cache reset is announced before the file is opened, and with the same path; keep this
    // order.
    emit resetWorkspaceControllerCache(path.toStdString());
    emit openFile(path);
    // The window is activated 100 ms later. The lambda captures nothing and looks up the
    // application and its window when it fires, so either may have gone by then.
    QTimer::singleShot(ACTIVATE_DELAY_MS, [] {
        auto* application = App::Application::Instance();
        // setWindowState replaces the whole state, so a minimised window is restored as well as
        // activated.
        if (QWidget* window = application ? application->GetMainWindow() : nullptr)
            window->setWindowState(Qt::WindowActive);
    });
}

void IpcLink::OnConnectionChanged(const QString& connectId, bool connected)
{
    // The id is converted before the signal is emitted. If the conversion throws a logic_error,
    // the signal is not sent and the error ends in the log instead of travelling back into the
    // link.
    try {
        emit ipcConnectionChanged(App::AppHub::GetAppIdFromConnectID(connectId), connected);
    } catch (const std::logic_error& e) {
        LOG(WARNING) << e.what();
    }
}

void IpcLink::OnLocaleRequested(const QString& locale)
{
    emit localeChangeRequest(locale);
}

void IpcLink::OnFileSaved(const QString& path)
{
    d->SendToSibling(PhotoIPC::PhotoProtocol::FileSavedMessage(path));
}

void IpcLink::OnSendFile(const QString& first, const QString& second)
{
    // Both paths travel in one message, so the sibling receives them as a single list.
    d->SendToSibling(PhotoIPC::PhotoProtocol::AddFiles({first, second}, false));
}

void IpcLink::OnRemoveGPSInfo(const QString& path)
{
    d->SendToSibling(PhotoIPC::PhotoProtocol::RemoveGPSInfoMessage(path));
}

void IpcLink::OnCheckConnection(int appId, bool& connected)
{
    // The answer goes back through the reference, so the asker sees it only if this slot runs
    // before its emit returns.
    connected = d->IsConnected(static_cast<App::AppHub::AppID>(appId));
}

void IpcLink::OnWorkspaceControllerReset(const std::weak_ptr<IWorkspaceController>& controller)
{
    // Locking keeps the controller alive while its file name is read; if it has already gone,
    // nothing is sent.
    if (auto current = controller.lock())
        d->SendToSibling(PhotoIPC::PhotoProtocol::FileOpenedMessage(current->GetOriginalFileName()));
}

void IpcLink::OnLocaleChanged()
{
    // Reads the locale now in force, since the signal carries none; the sibling gets an empty name
    // if there is no look and feel.
    d->SendToSibling(PhotoIPC::PhotoProtocol::ChangeLocale(QString::fromStdString(CurrentLocale())));
}

} // namespace Zantro::Varnel
