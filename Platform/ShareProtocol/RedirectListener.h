#pragma once

#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrlQuery>

class QTcpSocket;

namespace Zantro::Social::OAuth2 {

// Waits on the loopback host for the browser's redirect to path and reports the query of the
// first request for it, once. Requests are bounded in size and time; every answer is a fixed
// page that shows nothing of what was received. Other paths get 404 and leave it listening.
class RedirectListener : public QObject
{
    Q_OBJECT

public:
    static constexpr int MAX_REQUEST_SIZE = 8 * 1024;
    static constexpr int REQUEST_TIMEOUT_MS = 10000;
    static constexpr int MAX_CONNECTIONS = 8;

    RedirectListener(const QString& path, QObject* parent);
    ~RedirectListener() override;

    // Listens on 127.0.0.1 only; port 0 takes a free one.
    bool listen(quint16 port);
    quint16 port() const;

signals:
    void received(const QUrlQuery& query);

private:
    void accept();
    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QByteArray& status, const QByteArray& page);

    QString path_;
    QTcpServer server_;
    bool done_ = false;
};

} // namespace Zantro::Social::OAuth2
