/*
 * Keeps a table of running operations and drives them: newOperation adds an entry with a timer,
 * Send runs one HTTP phase for it, and End removes it and releases its timer, reply and listener.
 * Removal from the table is what lets an operation end just once, since a late timer, reply or
 * queued call finds no entry. startLogin chains a browser page, a local redirect and a token
 * request under one id. A body handler must either end its operation or start the next phase. The
 * state has no lock, so calls belong on the object's own thread.
 */
#include "BaseProtocol.h"

#include "O0AbstractStore.h"
#include "RedirectListener.h"

#include <ZQtDownloadManager/DownloadManager.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDesktopServices>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <glog/logging.h>

#include <map>

namespace Zantro::Social {
namespace {

// Appended to storePrefix: with the prefix "facebook/" the token is kept under "facebook/token".
const QString KEY_TOKEN = QStringLiteral("token");
const QString KEY_EXPIRES = QStringLiteral("expires");

// Query items of the login page that the protocol sets itself and a caller may not replace.
const QStringList RESERVED_LOGIN_ITEMS = {"client_id",      "redirect_uri", "response_type",        "scope",
                                          "code_challenge", "state",        "code_challenge_method"};

// The URL alphabet without padding needs no escaping in a query and is the form PKCE prescribes
// for an S256 challenge.
QByteArray Base64Url(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Unguessable text from the system's cryptographic source.
QString RandomToken(int bytes)
{
    // Base64 packs 6 bits into a character, so 32 bytes give 43 characters and 48 bytes give 64,
    // within the 43 to 128 that PKCE allows for a verifier.
    QByteArray data(bytes, Qt::Uninitialized);
    for (char& c : data)
        c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(Base64Url(data));
}

bool IsLoopbackHost(const QString& host)
{
    const QHostAddress address(host);
    return host == QLatin1String("localhost") || (!address.isNull() && address.isLoopback());
}

} // namespace

struct BaseProtocol::Impl
{
    // One request or login in progress. A null reply or listener means that nothing of that kind
    // is pending.
    struct Operation
    {
        // Run by failOperation once the entry has left the map; the success path drops it unused.
        Fail fail;
        // Deleted later: the operation may end inside the timer's own signal.
        QTimer* timer = nullptr;
        QPointer<QNetworkReply> reply;
        QPointer<OAuth2::RedirectListener> listener;
    };

    BaseProtocol* q = nullptr;
    OAuth2::AuthInfo info;
    QString storePrefix;
    QUrl authorize;
    QUrl token;
    QUrl api;
    std::unique_ptr<O0AbstractStore> store;
    QString accessToken;
    // Invalid when no lifetime is known; hasLogin then treats the token as not expiring.
    QDateTime expiry;
    QString userAgent;
    BrowserOpener opener = [](const QUrl& url) {
        return QDesktopServices::openUrl(url);
    };
    int requestTimeout = DEFAULT_REQUEST_TIMEOUT_MS;
    int loginTimeout = DEFAULT_LOGIN_TIMEOUT_MS;
    QNetworkAccessManager network;
    // Counts up without reuse, so a late call holding an old id does not hit a newer operation.
    OperationId nextId = 1;
    std::map<OperationId, std::unique_ptr<Operation>> operations;

    Operation* Find(OperationId id)
    {
        const auto found = operations.find(id);
        return found == operations.end() ? nullptr : found->second.get();
    }

    // Hands the operation to the first caller and null to later ones. The entry is erased before
    // the cleanup, so code that the cleanup triggers already sees the operation as ended.
    std::unique_ptr<Operation> End(OperationId id)
    {
        const auto found = operations.find(id);
        if (found == operations.end())
            return nullptr;
        std::unique_ptr<Operation> operation = std::move(found->second);
        operations.erase(found);
        operation->timer->stop();
        operation->timer->deleteLater();
        if (operation->reply) {
            // abort() emits finished at once, so the connections to q go first; otherwise the
            // finished handler would run in the middle of this cleanup.
            QObject::disconnect(operation->reply, nullptr, q, nullptr);
            operation->reply->abort();
            operation->reply->deleteLater();
        }
        if (operation->listener) {
            operation->listener->disconnect();
            operation->listener->deleteLater();
        }
        return operation;
    }

    bool UnderApi(const QUrl& url) const
    {
        // port(-1) gives -1 for an address without a port, so an explicit 443 does not equal an
        // omitted one: an address must spell its port as api does.
        return url.scheme() == api.scheme() && url.host() == api.host() && url.port(-1) == api.port(-1) &&
               url.path().startsWith(api.path());
    }

    // Starts one request phase of operation id; a refused address fails it from the event loop.
    void Send(OperationId id, const QUrl& url, bool authorized, qint64 maxSize, BodyHandler handler,
              const std::function<QNetworkReply*(QNetworkRequest)>& start)
    {
        Operation* operation = Find(id);
        if (!operation)
            return;
        // A refusal comes before start is called, which is how postMultipart can tell that nothing
        // took over its parts.
        if (!Download::DownloadManager::IsAllowedUrl(url) ||
            (authorized && (!UnderApi(url) || accessToken.isEmpty()))) {
            LOG(ERROR) << "A social network request was refused: not a secure address of the service, or no login.";
            q->failLater(id);
            return;
        }
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        if (!userAgent.isEmpty())
            request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
        if (authorized)
            request.setRawHeader("Authorization", "Bearer " + accessToken.toUtf8());
        QNetworkReply* reply = start(request);
        operation->reply = reply;
        // Restarting the single-shot timer replaces whatever limit ran before, such as the longer
        // one of a login.
        operation->timer->start(requestTimeout);
        QTimer* timer = operation->timer;
        const auto progress = [this, id, maxSize, timer](qint64 received) {
            // received is the running total, so an oversized reply is stopped while it still
            // arrives. Ending the operation also schedules its timer for deletion, hence the
            // return before the restart.
            if (received > maxSize) {
                LOG(WARNING) << "A social network reply exceeded " << maxSize << " bytes.";
                q->failOperation(id, Error);
                return;
            }
            timer->start(requestTimeout);
        };
        QObject::connect(reply, &QNetworkReply::downloadProgress, q,
                         [progress](qint64 received, qint64) { progress(received); });
        // Passing 0 lets sent bytes restart the timer without counting against maxSize, which
        // limits the reply alone.
        QObject::connect(reply, &QNetworkReply::uploadProgress, q, [progress](qint64, qint64) { progress(0); });
        QObject::connect(reply, &QNetworkReply::finished, q, [this, id, reply, maxSize, handler] {
            reply->deleteLater();
            Operation* operation = Find(id);
            if (!operation || operation->reply != reply)
                return;
            // Cleared before the handler runs, so that End does not abort a finished reply and the
            // handler can start another phase under the same id.
            operation->reply = nullptr;
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // One byte beyond the limit is enough to notice an overflow: with a maxSize of
            // 4194304, a longer body is read as 4194305 bytes and fails the size test.
            const QByteArray body = reply->read(maxSize + 1);
            if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299 || body.size() > maxSize) {
                LOG(WARNING) << "A social network request failed: network error " << reply->error() << ", HTTP status "
                             << status << ".";
                q->failOperation(id, Error);
                return;
            }
            handler(body);
        });
    }

    void Save()
    {
        // Without a store the login lives in memory alone and is gone with this object.
        if (!store)
            return;
        store->setValue(storePrefix + KEY_TOKEN, accessToken);
        // An invalid expiry is written as text that holds no number, which setStore reads back as
        // no expiry.
        store->setValue(storePrefix + KEY_EXPIRES,
                        expiry.isValid() ? QString::number(expiry.toSecsSinceEpoch()) : QString());
    }
};

BaseProtocol::BaseProtocol(const OAuth2::AuthInfo& info, const QString& storePrefix, QObject* parent)
    : QObject(parent), d(std::make_unique<Impl>())
{
    d->q = this;
    d->info = info;
    d->storePrefix = storePrefix;
    // Redirects are not followed: a reply that moves elsewhere is an error, never a new host.
    d->network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

BaseProtocol::~BaseProtocol()
{
    // Fail functions may start or end other operations, so the loop takes the first entry afresh
    // each time. The derived part is already destroyed here, so a fail function must not use it.
    while (!d->operations.empty())
        failOperation(d->operations.begin()->first, Cancelled);
}

void BaseProtocol::setStore(O0AbstractStore* store)
{
    // The former store is deleted and its login forgotten, so that a token from one store is not
    // saved into another.
    d->store.reset(store);
    d->accessToken.clear();
    d->expiry = {};
    if (!store)
        return;
    d->accessToken = store->value(d->storePrefix + KEY_TOKEN);
    bool ok = false;
    const qint64 expires = store->value(d->storePrefix + KEY_EXPIRES).toLongLong(&ok);
    if (ok)
        d->expiry = QDateTime::fromSecsSinceEpoch(expires);
}

void BaseProtocol::setBrowserOpener(BrowserOpener opener)
{
    d->opener = std::move(opener);
}

void BaseProtocol::setTimeouts(int requestMs, int loginMs)
{
    d->requestTimeout = requestMs;
    d->loginTimeout = loginMs;
}

void BaseProtocol::cancelOperation(OperationId id)
{
    failOperation(id, Cancelled);
}

void BaseProtocol::setOAuthEndpoints(const QUrl& authorize, const QUrl& token, const QUrl& api)
{
    d->authorize = authorize;
    d->token = token;
    d->api = api;
}

void BaseProtocol::setUserAgent(const QString& userAgent)
{
    d->userAgent = userAgent;
}

bool BaseProtocol::hasLogin() const
{
    // The comparison is strict: a token whose expiry is this very moment no longer counts.
    return !d->accessToken.isEmpty() && (!d->expiry.isValid() || d->expiry > QDateTime::currentDateTimeUtc());
}

OperationId BaseProtocol::startLogin(const QMap<QString, QString>& parameters, Ability::Callback callback)
{
    // The operation exists before any check, so even a configuration error reaches the callback
    // under the id that is returned.
    const OperationId id = newOperation([callback](OperationId id, RequestResult result) { callback(id, result); });
    if (hasLogin()) {
        succeedLater(id, [callback, id] { callback(id, Success); });
        return id;
    }

    QUrl redirect(d->info.redirectUrl);
    if (d->info.clientId.isEmpty() || redirect.scheme() != QLatin1String("http") || !IsLoopbackHost(redirect.host()) ||
        !Download::DownloadManager::IsAllowedUrl(d->authorize) || !Download::DownloadManager::IsAllowedUrl(d->token)) {
        LOG(ERROR) << "The social login is not configured: it needs an application id, a loopback redirect "
                      "address and secure service addresses.";
        failLater(id);
        return id;
    }
    auto* listener = new OAuth2::RedirectListener(redirect.path(), this);
    // A redirect address without a port reads as 0, which lets the listener take any free port.
    if (!listener->listen(static_cast<quint16>(qMax(0, redirect.port(0))))) {
        LOG(ERROR) << "The social login cannot receive its redirect on port " << redirect.port(0) << ".";
        // The operation does not know the listener yet, so End would not release it.
        delete listener;
        failLater(id);
        return id;
    }
    d->Find(id)->listener = listener;
    // The port really bound replaces a 0. The login page and the token request both send this
    // address, since OAuth requires the two to be equal.
    redirect.setPort(listener->port());

    const QString state = RandomToken(32);
    const QString verifier = RandomToken(48);
    // The browser carries just this hash. The verifier follows in the token request, where the
    // service hashes it and compares, so an intercepted code is not enough to get a token.
    const QByteArray challenge = Base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256));
    QUrlQuery query;
    query.addQueryItem("client_id", d->info.clientId);
    query.addQueryItem("redirect_uri", redirect.toString(QUrl::FullyEncoded));
    query.addQueryItem("response_type", "code");
    query.addQueryItem("scope", d->info.scope);
    query.addQueryItem("state", state);
    query.addQueryItem("code_challenge", QString::fromLatin1(challenge));
    query.addQueryItem("code_challenge_method", "S256");
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        if (!RESERVED_LOGIN_ITEMS.contains(it.key()))
            query.addQueryItem(it.key(), it.value());
    QUrl page = d->authorize;
    page.setQuery(query);

    connect(listener, &OAuth2::RedirectListener::received, this, [=](const QUrlQuery& answer) {
        if (answer.hasQueryItem("error")) {
            LOG(WARNING) << "The social login was refused.";
            failOperation(id, Error);
            return;
        }
        const QString code = answer.queryItemValue("code", QUrl::FullyDecoded);
        // An answer with another state belongs to a different login, so its code must not be
        // exchanged.
        if (answer.queryItemValue("state", QUrl::FullyDecoded) != state || code.isEmpty()) {
            LOG(WARNING) << "The social login redirect did not match the login it was started for.";
            failOperation(id, Error);
            return;
        }
        QUrlQuery form;
        form.addQueryItem("grant_type", "authorization_code");
        form.addQueryItem("client_id", d->info.clientId);
        if (!d->info.clientSecret.isEmpty())
            form.addQueryItem("client_secret", d->info.clientSecret);
        form.addQueryItem("redirect_uri", redirect.toString(QUrl::FullyEncoded));
        form.addQueryItem("code", code);
        form.addQueryItem("code_verifier", verifier);
        postForm(id, d->token, form, false, [=](const QByteArray& body) {
            const QJsonObject reply = QJsonDocument::fromJson(body).object();
            const QString accessToken = reply.value("access_token").toString();
            if (accessToken.isEmpty()) {
                LOG(WARNING) << "The social login's token reply is not valid.";
                failOperation(id, Error);
                return;
            }
            // The operation is claimed before the login changes, so one that has already ended
            // stores no token.
            if (!takeOperation(id))
                return;
            const qint64 expiresIn = reply.value("expires_in").toVariant().toLongLong();
            d->accessToken = accessToken;
            // An expires_in of 3600 sets the expiry one hour ahead; a missing or unreadable value
            // counts as 0 and leaves it invalid.
            d->expiry = expiresIn > 0 ? QDateTime::currentDateTimeUtc().addSecs(expiresIn) : QDateTime();
            // Becomes null if the protocol is destroyed while the store is written; the callback
            // is then not run.
            QPointer<BaseProtocol> self(this);
            d->Save();
            if (self)
                callback(id, Success);
        });
    });
    // Limits the wait for the redirect; once the code arrives, Send restarts the timer with the
    // request limit.
    d->Find(id)->timer->start(d->loginTimeout);
    if (!d->opener(page)) {
        LOG(ERROR) << "The browser did not open the social login page.";
        // The caller does not have the id yet, so the failure is queued; End then releases the
        // listener as well.
        failLater(id);
    }
    return id;
}

void BaseProtocol::forgetLogin()
{
    d->accessToken.clear();
    d->expiry = {};
    d->Save();
}

// The timer is created but not started: until startLogin or Send starts it, the operation has no
// time limit.
OperationId BaseProtocol::newOperation(Fail fail)
{
    const OperationId id = d->nextId++;
    auto operation = std::make_unique<Impl::Operation>();
    operation->fail = std::move(fail);
    operation->timer = new QTimer(this);
    operation->timer->setSingleShot(true);
    connect(operation->timer, &QTimer::timeout, this, [this, id] {
        LOG(WARNING) << "A social network request timed out.";
        failOperation(id, Error);
    });
    d->operations.emplace(id, std::move(operation));
    return id;
}

bool BaseProtocol::takeOperation(OperationId id)
{
    return d->End(id) != nullptr;
}

void BaseProtocol::failOperation(OperationId id, RequestResult result)
{
    // The entry is gone before fail runs, so a callback can cancel the same id or start new
    // requests, and a second call does nothing.
    if (std::unique_ptr<Impl::Operation> operation = d->End(id))
        operation->fail(id, result);
}

void BaseProtocol::failLater(OperationId id)
{
    QMetaObject::invokeMethod(
        this, [this, id] { failOperation(id, Error); }, Qt::QueuedConnection);
}

void BaseProtocol::succeedLater(OperationId id, std::function<void()> deliver)
{
    QMetaObject::invokeMethod(
        this,
        [this, id, deliver] {
            // Tested when the queued call runs, not when it is posted, so a cancellation in
            // between wins and deliver is skipped.
            if (takeOperation(id))
                deliver();
        },
        Qt::QueuedConnection);
}

void BaseProtocol::get(OperationId id, const QUrl& url, bool authorized, qint64 maxSize, BodyHandler handler)
{
    d->Send(id, url, authorized, maxSize, std::move(handler),
            [this](const QNetworkRequest& request) { return d->network.get(request); });
}

void BaseProtocol::postForm(OperationId id, const QUrl& url, const QUrlQuery& form, bool authorized,
                            BodyHandler handler)
{
    // Every reserved character is escaped, "+" too, which a form would read as a blank.
    QByteArray body;
    // Items are decoded first so that escapes are not escaped again. A value "a&b" is sent as
    // "a%26b" and so does not split into two fields.
    for (const auto& [key, value] : form.queryItems(QUrl::FullyDecoded))
        body += (body.isEmpty() ? "" : "&") + QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    d->Send(id, url, authorized, MAX_REPLY_SIZE, std::move(handler), [this, body](QNetworkRequest request) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        return d->network.post(request, body);
    });
}

void BaseProtocol::postMultipart(OperationId id, const QUrl& url, QHttpMultiPart* multipart, BodyHandler handler)
{
    // The parent doubles as a marker: it stays this object unless Send gets as far as calling
    // start, which passes the parts on to the reply.
    multipart->setParent(this);
    d->Send(id, url, true, MAX_REPLY_SIZE, std::move(handler), [this, multipart](const QNetworkRequest& request) {
        QNetworkReply* reply = d->network.post(request, multipart);
        // The parts are read while the request is sent, so they live as long as the reply.
        multipart->setParent(reply);
        return reply;
    });
    // Still ours, so the operation had ended or the address was refused, and no reply will delete
    // the parts.
    if (multipart->parent() == this)
        delete multipart;
}

} // namespace Zantro::Social
