#pragma once

#include <Application/ApplicationExport.h>
#include <Application/IFocusTransferer.h>
#include <Application/IIPCClient.h>

#include <CoreIface/RefCountImpl.h>

#include <QObject>
#include <QString>

#include <memory>

namespace Zantro::App {

// The launched program's side of the focus return: connects itself on first use, watches
// whether the launching program still runs, and when asked, asks it which window to activate.
class APPLICATION_EXPORT IPCFocusTransfererSlave : public QObject,
                                                   public IIPCClient,
                                                   public IFocusTransferer,
                                                   public IRefCountable
{
    Q_OBJECT

public:
    static const QString APPLICATION_CLOSE_MESSAGE;
    static const QString RETURN_YES;
    static const QString RETURN_NO;

    // The one instance; tries to connect while it has no channel.
    static IPCFocusTransfererSlave& Instance();
    // Stops the watcher; the application object calls it before it goes.
    static void Shutdown();

    void GiveFocusToParent() override;
    void SetCommunicationChannel(boost::intrusive_ptr<Core::IDataChannel> channel) override;
    void SetAppHandler(long long handle) override;
    void ChannelClosed() override;
    unsigned int AddRef() const override;
    unsigned int GetRefCount() const override;
    unsigned int Release() const override;

    bool IsChannelUsable() const;

protected:
    IPCFocusTransfererSlave();
    ~IPCFocusTransfererSlave() override;

protected slots:
    void OnMasterDied();

private:
    bool RunningProcessesWatcher();
    void StopWatcher();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::App
