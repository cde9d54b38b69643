/*
 * Plays the remote side of an OAuth login and of picture posting over plain HTTP on the loopback
 * address. Bytes from each socket gather until a request is whole; it is then recorded and
 * answered, first from the routes a test has set, then from the fixed addresses. The login page
 * stores the challenge and redirect address that the token address compares with, so a client has
 * to visit the page before it asks for a token. FollowingBrowser takes the user's part by opening
 * that page and following its redirect. Both classes work through Qt signals, so an event loop
 * must run for anything to happen.
 */
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <optional>

namespace Zantro::Social::Testing {

// The social network on 127.0.0.1: its login page, token address, Graph API calls and picture
// host, checking what the client sends (PKCE verifier, secret, bearer token) as the service does.
class StandInServer : public QTcpServer
{
public:
    struct Request
    {
        QByteArray method;
        QString path;
        QUrlQuery query;
        QMap<QByteArray, QByteArray> headers; // names lower-cased
        QByteArray body;
    };
    struct Reply
    {
        // Not explicit, so that the braced returns below turn into replies, and a route may return
        // a bare status number.
        Reply(int status_ = 200, QByteArray body_ = {}, QByteArray location_ = {}, bool hang_ = false)
            : status(status_), body(std::move(body_)), location(std::move(location_)), hang(hang_)
        {}
        // Never answers: the client's time-out has to end it.
        static Reply Hang() { return {200, {}, {}, true}; }

        int status;
        QByteArray body;
        QByteArray location;
        bool hang;
    };
    using Route = std::function<Reply(const Request&)>;

    static constexpr const char* CLIENT_ID = "1234567890123456";
    static constexpr const char* SECRET = "0123456789abcdef0123456789abcdef";
    static constexpr const char* TOKEN = "EAAtoken-7f3a9c";
    static constexpr const char* CODE = "auth-code-51d2";
    // The same bytes are served by the picture address and searched for in uploads, so a client
    // must send the picture on unaltered for its upload to be accepted.
    static inline const QByteArray PICTURE = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/iZk9HQAAAABJRU5ErkJggg==");

    StandInServer()
    {
        // No port is given, so the system picks a free one. Addresses must therefore come from
        // Url() on the running server.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // Several connections may be waiting when the signal arrives, so all are taken; a
            // later signal that finds none left does nothing.
            while (QTcpSocket* socket = nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    // The path is put in last, so a percent escape in it is not taken for a place marker. It has
    // to start with a slash, since none is added after the port.
    QUrl Url(const QString& path) const { return QUrl(QString("http://127.0.0.1:%1%2").arg(serverPort()).arg(path)); }

    // Replaces the service's own answer on one path.
    // An empty route gives the path back to the service.
    void Serve(const QString& path, Route route)
    {
        if (route)
            routes_[path] = std::move(route);
        else
            routes_.remove(path);
    }
    void Serve(const QString& path, const Reply& reply)
    {
        // The route holds its own copy of the reply, so each request on the path gets the same
        // answer and the caller's object may go away.
        Serve(path, [reply](const Request&) { return reply; });
    }

    // Every complete request in order of arrival, including those that are refused or left
    // hanging.
    QList<Request> requests;
    // What the login page hands the redirect; a missing value leaves the item out.
    std::optional<QString> redirectState;
    // When not empty, it goes to the redirect as the error item and no code is sent.
    QString redirectError;
    // When not empty, this body replaces the token JSON, still with status 200, but only for a
    // request that passed the checks in Token.
    QByteArray tokenReply;
    QString checkedChallenge; // the challenge the verifier was checked against
    QString user = QStringLiteral("Jürgen Ødegaard");

private:
    // A form body as a service reads it: every part percent-decoded, "+" a blank.
    static QMap<QString, QString> Form(const QByteArray& body)
    {
        QMap<QString, QString> form;
        for (QByteArray item : body.split('&')) {
            // Blanks must be restored before the percent decoding, or an encoded plus would be
            // lost: "%C3%9Aj+%2B+album" becomes "%C3%9Aj %2B album" and then "Új + album".
            item.replace('+', ' ');
            const int equals = item.indexOf('=');
            form[QUrl::fromPercentEncoding(item.left(equals))] = QUrl::fromPercentEncoding(item.mid(equals + 1));
        }
        return form;
    }

    static Reply Json(const QJsonObject& object) { return {200, QJsonDocument(object).toJson(QJsonDocument::Compact)}; }
    static Reply Refuse(int status) { return {status, R"({"error":{"message":"refused"}})"}; }

    Reply Answer(const Request& request)
    {
        // A test's route comes before everything else, the bearer check included, so it can
        // replace any address.
        const auto route = routes_.find(request.path);
        if (route != routes_.end())
            return route.value()(request);
        if (request.path == "/dialog/oauth")
            return LoginPage(request);
        if (request.path == "/oauth/access_token")
            return Token(request);
        // The picture host refuses a request that carries the token: a client must not send its
        // bearer header along to the address it got from /api/me/picture.
        if (request.path == "/cdn/picture.png")
            return request.headers.contains("authorization") ? Refuse(400) : Reply{200, PICTURE};
        // From here on each address needs the exact bearer header. The login, token and picture
        // addresses have to stay above this line, as they are reached without it.
        if (request.headers.value("authorization") != QByteArray("Bearer ") + TOKEN)
            return Refuse(401);
        // The field list is compared as a whole, so a request for "name,link" matches neither
        // answer and ends in 404.
        const QString fields = request.query.queryItemValue("fields");
        if (request.path == "/api/me" && fields == "name")
            return Json({{"name", user}});
        if (request.path == "/api/me" && fields == "link")
            return Json({{"link", "https://www.facebook.com/profile.php?id=42"}});
        if (request.path == "/api/me/picture")
            return Json({{"data", QJsonObject{{"url", Url("/cdn/picture.png").toString()}}}});
        // The declined entry stands beside the granted ones, so a client has to read the status
        // and not just the permission's name.
        if (request.path == "/api/me/permissions")
            return {200, R"({"data":[{"permission":"public_profile","status":"granted"},)"
                         R"({"permission":"user_photos","status":"granted"},)"
                         R"({"permission":"publish_actions","status":"declined"}]})"};
        // GET lists the albums; another method on the same path falls through to the creation
        // check below. The second album has no description, which the client must cope with.
        if (request.path == "/api/me/albums" && request.method == "GET")
            return {200, R"({"data":[{"id":"11","name":"Trips","description":"Summer","privacy":"everyone"},)"
                         R"({"id":"12","name":"Mine","privacy":"self"}]})"};
        const QMap<QString, QString> form = Form(request.body);
        // The values are compared after decoding, so a client that leaves the plus or the accented
        // letter badly encoded gets 404.
        if (request.path == "/api/me/albums" && form.value("name") == "Új + album" &&
            form.value("privacy") == R"({"value":"ALL_FRIENDS"})")
            return Json({{"id", "77"}});
        if (request.path == "/api/me/feed" && form.value("attached_media[0]") == R"({"media_fbid":"555"})" &&
            form.value("message") == "Hi #tag")
            return Json({{"id", "42_99"}});
        // Uploads are multipart, so the raw bytes are searched: a part's value follows the blank
        // line after its headers. An unpublished picture gets only an id, 555, which is the one
        // the feed address expects in attached_media[0]; a published one gets a post_id as well.
        if (request.path.endsWith("/photos") && request.body.contains(PICTURE) &&
            request.body.contains("name=\"caption\"\r\n\r\nA caption"))
            return request.body.contains("name=\"published\"\r\n\r\nfalse")
                       ? Json({{"id", "555"}})
                       : Json({{"id", "555"}, {"post_id", "42_555"}});
        return Refuse(404);
    }

    Reply LoginPage(const Request& request)
    {
        const QUrlQuery& q = request.query;
        if (q.queryItemValue("client_id") != CLIENT_ID || q.queryItemValue("response_type") != "code" ||
            q.queryItemValue("code_challenge_method") != "S256" || q.queryItemValue("code_challenge").isEmpty())
            return Refuse(400);
        // Kept for Token, which compares both values. A further visit to the page overwrites them.
        challenge_ = q.queryItemValue("code_challenge");
        redirectUri_ = q.queryItemValue("redirect_uri", QUrl::FullyDecoded);
        QUrl target(redirectUri_);
        QUrlQuery answer;
        if (!redirectError.isEmpty()) {
            answer.addQueryItem("error", redirectError);
        } else {
            answer.addQueryItem("code", CODE);
        }
        // Without a redirectState the client's own state is echoed. A non-empty one is sent in its
        // place, to act out a mismatch, and an empty one drops the item from the redirect.
        const QString state = redirectState.value_or(q.queryItemValue("state", QUrl::FullyDecoded));
        if (!redirectState || !redirectState->isEmpty())
            answer.addQueryItem("state", state);
        target.setQuery(answer);
        return {302, {}, target.toEncoded()};
    }

    Reply Token(const Request& request)
    {
        const QMap<QString, QString> form = Form(request.body);
        const QByteArray verifier = form.value("code_verifier").toLatin1();
        // The S256 rule: the verifier's SHA-256 hash in URL-safe base64 without padding, so 32
        // bytes give 43 characters. It is stored before the checks, so a test can read it even
        // after a refusal.
        checkedChallenge =
            QString::fromLatin1(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        // Before any visit to the login page challenge_ is empty, which no hash equals, so the
        // request is refused.
        if (request.method != "POST" || form.value("code") != CODE || checkedChallenge != challenge_ ||
            form.value("client_secret") != SECRET || form.value("client_id") != CLIENT_ID ||
            form.value("redirect_uri") != redirectUri_)
            return Refuse(400);
        if (!tokenReply.isEmpty())
            return {200, tokenReply};
        return Json({{"access_token", TOKEN}, {"token_type", "bearer"}, {"expires_in", 3600}});
    }

    void Read(QTcpSocket* socket)
    {
        // A request may arrive in several pieces, so each socket has its own buffer, and parsing
        // starts again from the top until the whole request is there.
        QByteArray& data = pending_[socket];
        data += socket->readAll();
        const int end = data.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request request;
        const QList<QByteArray> lines = data.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        // The request line holds only path and query; a made-up host completes the address so that
        // QUrl can take it apart.
        const QUrl target = QUrl::fromEncoded("http://host" + first.value(1));
        request.path = target.path();
        request.query = QUrlQuery(target);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        const int length = request.headers.value("content-length").toInt();
        // The 4 is the length of the blank line's marker: with the headers ending at 120 and a
        // length of 30, 154 bytes must be in. A request without Content-Length counts as 0 and is
        // complete at once.
        if (data.size() < end + 4 + length)
            return;
        request.body = data.mid(end + 4, length);
        // This ends the life of the buffer that data refers to, so the body has to be copied out
        // first.
        pending_.remove(socket);
        requests.append(request);
        const Reply reply = Answer(request);
        // The socket stays open with nothing written, so the client goes on waiting.
        if (reply.hang)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\nContent-Type: application/json\r\n";
        if (!reply.location.isEmpty())
            head += "Location: " + reply.location + "\r\n";
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
        socket->write(head + reply.body);
        // Closes only after the written bytes have gone out; the disconnected signal then deletes
        // the socket.
        socket->disconnectFromHost();
    }

    QMap<QString, Route> routes_;
    QMap<QTcpSocket*, QByteArray> pending_;
    QString challenge_;
    QString redirectUri_;
};

// Stands in for the user's browser: follows the login page to the redirect listener.
class FollowingBrowser
{
public:
    // Redirects are followed except from https to http, so the login page's 302 leads on to the
    // client's listener without further code.
    FollowingBrowser() { network_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy); }

    // Returns at once; page, finalUrl and finished are set later from the event loop, and finished
    // is set after a failed load too.
    bool Open(const QUrl& url)
    {
        opened = url;
        QNetworkReply* reply = network_.get(QNetworkRequest(url));
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
            page = reply->readAll();
            finalUrl = reply->url();
            finished = true;
            reply->deleteLater();
        });
        return true;
    }

    QUrl opened;
    // Where the chain of redirects ended, while opened keeps the address first asked for.
    QUrl finalUrl;
    QByteArray page;
    bool finished = false;

private:
    QNetworkAccessManager network_;
};

} // namespace Zantro::Social::Testing
