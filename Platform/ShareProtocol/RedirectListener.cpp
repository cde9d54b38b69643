/*
 * Speaks just enough HTTP over QTcpServer to take one browser redirect. accept() takes the pending
 * connections, read() gathers bytes until the header block is complete and picks a reply, and
 * answer() sends it and closes the socket. The text received so far is kept on the socket as a
 * dynamic property, so parallel connections do not mix. accept() and read() share done_, which
 * turns true once and from then on keeps further requests from being reported.
 */
#include "RedirectListener.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace Zantro::Social::OAuth2 {
namespace {

const QByteArray DONE_PAGE = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Login</title></head>"
                             "<body><p>You can close this page and return to the program.</p></body></html>";
const QByteArray NOT_FOUND_PAGE = "<!DOCTYPE html><html><body><p>Not found.</p></body></html>";

} // namespace

RedirectListener::RedirectListener(const QString& path, QObject* parent)
    : QObject(parent), path_(path.isEmpty() ? QStringLiteral("/") : path)
{
    server_.setMaxPendingConnections(MAX_CONNECTIONS);
    connect(&server_, &QTcpServer::newConnection, this, &RedirectListener::accept);
}

RedirectListener::~RedirectListener() = default;

bool RedirectListener::listen(quint16 port)
{
    return server_.listen(QHostAddress::LocalHost, port);
}

quint16 RedirectListener::port() const
{
    return server_.serverPort();
}

void RedirectListener::accept()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // A new socket is still a child of server_ here, so the count covers the sockets taken
        // earlier, closed but undeleted ones included. With 8 of them the ninth is aborted.
        if (done_ || findChildren<QTcpSocket*>(QString(), Qt::FindDirectChildrenOnly).size() >= MAX_CONNECTIONS) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setParent(this);
        // One byte above the limit, so a single read can already show that a request is too long:
        // 8193 > 8192.
        socket->setReadBufferSize(MAX_REQUEST_SIZE + 1);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // A slow sender is dropped, so that it cannot hold the listener.
        QTimer::singleShot(REQUEST_TIMEOUT_MS, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
    }
}

void RedirectListener::read(QTcpSocket* socket)
{
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    if (request.size() > MAX_REQUEST_SIZE) {
        answer(socket, "431 Request Header Fields Too Large", NOT_FOUND_PAGE);
        return;
    }
    socket->setProperty("request", request);
    // A request may arrive in pieces; nothing is parsed before the blank line that ends the
    // headers.
    if (!request.contains("\r\n\r\n"))
        return;
    socket->disconnect(this);

    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    if (requestLine.size() != 3 || requestLine[0] != "GET" || !requestLine[2].startsWith("HTTP/1.")) {
        answer(socket, "400 Bad Request", NOT_FOUND_PAGE);
        return;
    }
    const QByteArray target = requestLine[1];
    // "/?code=x" splits into path "/" and query "code=x"; without a question mark the query is
    // empty.
    const int mark = target.indexOf('?');
    const QByteArray path = mark < 0 ? target : target.left(mark);
    if (done_ || QString::fromLatin1(path) != path_) {
        answer(socket, "404 Not Found", NOT_FOUND_PAGE);
        return;
    }
    done_ = true;
    server_.close();
    answer(socket, "200 OK", DONE_PAGE);
    // Comes last and uses no member afterwards, as a receiver may drop the listener.
    emit received(QUrlQuery(QString::fromUtf8(mark < 0 ? QByteArray() : target.mid(mark + 1))));
}

void RedirectListener::answer(QTcpSocket* socket, const QByteArray& status, const QByteArray& page)
{
    socket->disconnect(this);
    socket->write("HTTP/1.1 " + status +
                  "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                  "Referrer-Policy: no-referrer\r\nConnection: close\r\nContent-Length: " +
                  QByteArray::number(page.size()) + "\r\n\r\n" + page);
    // The page is handed to the system at once: the listener may be gone before the event loop runs.
    socket->flush();
    socket->disconnectFromHost();
}

} // namespace Zantro::Social::OAuth2
