#pragma once

#include <Engine/Application/IpcLinkCallback.h>

#include <QObject>
#include <QStringList>

#include <memory>
#include <string>

namespace Zantro::Varnel {

class IWorkspaceController;

// The program's end of the link with the other photo product when that product started it:
// its messages become connector signals, and the program's connector events become messages.
class IpcLink : public QObject, public IpcLinkCallback
{
    Q_OBJECT

public:
    explicit IpcLink(QObject* parent);
    ~IpcLink() override;

    void OnFilesReceived(const QStringList& files) override;
    void OnOpenFileRequested(const QString& path) override;
    void OnConnectionChanged(const QString& connectId, bool connected) override;
    void OnLocaleRequested(const QString& locale) override;

signals:
    void openFile(const QString& path);
    void resetWorkspaceControllerCache(const std::string& path);
    void ipcConnectionChanged(int appId, bool connected);
    void sendFileList(const QStringList& files);
    void localeChangeRequest(const QString& locale);

private slots:
    void OnFileSaved(const QString& path);
    void OnSendFile(const QString& first, const QString& second);
    void OnRemoveGPSInfo(const QString& path);
    void OnCheckConnection(int appId, bool& connected);
    void OnWorkspaceControllerReset(const std::weak_ptr<IWorkspaceController>& controller);
    void OnLocaleChanged();

private:
    class Impl;
    Impl* d;
};

} // namespace Zantro::Varnel
