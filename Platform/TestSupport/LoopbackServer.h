/*
 * Gathers each connection's bytes until its headers are complete, then looks the path up among the
 * registered replies, writes one response and closes. A test registers replies with Serve before
 * the client asks, and builds its addresses with Url, which carries the port being listened on.
 * Everything runs from socket signals, so the event loop of the server's thread must be running
 * for an answer to go out.
 */
#pragma once

#include <QByteArray>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A small HTTP/1.1 server on 127.0.0.1 that answers each path with a fixed reply; tests of
// downloads use it so that none reaches the network.
class LoopbackServer : public QTcpServer
{
public:
    struct Reply
    {
        Reply(int status_ = 200, QByteArray body_ = {}, qint64 declaredLength_ = -1, QByteArray location_ = {},
              bool hang_ = false)
            : status(status_), body(std::move(body_)), declaredLength(declaredLength_), location(std::move(location_)),
              hang(hang_)
        {}

        int status = 200;
        QByteArray body;
        // The Content-Length sent; -1 sends the body's own length.
        qint64 declaredLength = -1;
        QByteArray location;
        // Never answers: the client's time-out has to end it.
        bool hang = false;
    };

    LoopbackServer()
    {
        // No port is named, so the system picks a free one and test programs can run side by side.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    void Serve(const QString& path, const Reply& reply) { replies_[path] = reply; }
    QUrl Url(const QString& path) const { return QUrl(QString("http://127.0.0.1:%1%2").arg(serverPort()).arg(path)); }
    int Requests() const { return requests_; }

private:
    void Answer(QTcpSocket* socket)
    {
        // A request may arrive in several reads; its bytes wait here, per socket, until the blank
        // line that ends the headers.
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        // Counted before the look-up, so unknown paths and hanging replies count too.
        ++requests_;
        // "GET /a.bin HTTP/1.1" gives "/a.bin". Taken before the removal below, which destroys the
        // buffer `request` refers to.
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        pending_.remove(socket);
        const Reply reply = replies_.value(path, Reply{404, "not found"});
        if (reply.hang)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\n";
        // A declared length of 10 over a 4-byte body leaves the client 6 bytes short when the
        // connection closes.
        head += "Content-Length: " +
                QByteArray::number(reply.declaredLength >= 0 ? reply.declaredLength : reply.body.size()) + "\r\n";
        if (!reply.location.isEmpty())
            head += "Location: " + reply.location + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head + reply.body);
        socket->flush();
        socket->disconnectFromHost();
    }

    QMap<QString, Reply> replies_;
    QMap<QTcpSocket*, QByteArray> pending_;
    int requests_ = 0;
};
