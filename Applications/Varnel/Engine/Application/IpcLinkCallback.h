#pragma once

class QString;
class QStringList;

namespace Zantro::Varnel {

// How the link's messages from the sibling application reach the link's signals.
class IpcLinkCallback
{
public:
    virtual ~IpcLinkCallback() = default;
    virtual void OnFilesReceived(const QStringList& files) = 0;
    virtual void OnOpenFileRequested(const QString& path) = 0;
    virtual void OnConnectionChanged(const QString& connectId, bool connected) = 0;
    virtual void OnLocaleRequested(const QString& locale) = 0;
};

} // namespace Zantro::Varnel
