/*
 * Lets a test play the web server inside its own process, with the reply computed from the raw
 * request bytes. It works through Qt signals, so its thread must run an event loop for a request
 * to be answered.
 */
#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>

// A one-route HTTP server on 127.0.0.1: every request gets the reply that respond returns;
// an empty reply keeps the connection open without answering (a server that hangs).
class LoopbackHttpServer : public QTcpServer
{
public:
    using Responder = std::function<QByteArray(const QByteArray& request)>;

    explicit LoopbackHttpServer(Responder respond) : responder(std::move(respond))
    {
        // Port 0 lets the system choose a free port, so parallel tests do not collide; Url reads
        // the choice back with serverPort.
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() {
                    const QByteArray reply = responder(socket->readAll());
                    if (reply.isEmpty())
                        return;
                    socket->write(reply);
                    // Closes after the bytes still waiting are written, so the reply goes out
                    // whole.
                    socket->disconnectFromHost();
                });
            }
        });
    }

    QUrl Url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
    }

    // The length is taken from the body: with five bytes the header says "Content-Length: 5".
    static QByteArray Reply(const QByteArray& status, const QByteArray& body)
    {
        return "HTTP/1.1 " + status +
               "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    Responder responder;
};
