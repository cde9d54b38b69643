#pragma once

#include <ShareProtocol/Ability.h>
#include <ShareProtocol/AuthInfo.h>
#include <ShareProtocol/ShareProtocolExport.h>

#include <QObject>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>

class QHttpMultiPart;

namespace Zantro::Social {

class O0AbstractStore;

// OAuth 2 login (authorisation code with PKCE S256 and a random state, received by a listener
// on the loopback host) and the request bookkeeping of a service: each request is an operation
// that ends exactly once, by success, error, time-out or cancellation. Plain http is accepted
// only for loopback hosts; TLS is verified. Nothing logs the client secret, codes or tokens.
class SHAREPROTOCOL_EXPORT BaseProtocol : public QObject, public virtual Ability::Cancel
{
    Q_OBJECT

public:
    // Opens an address in the user's browser; false when it could not.
    using BrowserOpener = std::function<bool(const QUrl&)>;

    static constexpr int DEFAULT_REQUEST_TIMEOUT_MS = 30000;
    static constexpr int DEFAULT_LOGIN_TIMEOUT_MS = 5 * 60 * 1000;
    static constexpr qint64 MAX_REPLY_SIZE = 4 * 1024 * 1024;

    // storePrefix starts the keys of the stored login.
    BaseProtocol(const OAuth2::AuthInfo& info, const QString& storePrefix, QObject* parent);
    ~BaseProtocol() override;

    // Takes over store and reads the stored login from it.
    void setStore(O0AbstractStore* store);
    // Default: the desktop's browser.
    void setBrowserOpener(BrowserOpener opener);
    // A request fails after requestMs without progress; a login after loginMs without redirect.
    void setTimeouts(int requestMs, int loginMs);

    void cancelOperation(OperationId id) override;

protected:
    using Fail = std::function<void(OperationId, RequestResult)>;
    using BodyHandler = std::function<void(const QByteArray&)>;

    // The service's login page, token address and API root; the token goes only to addresses
    // under api.
    void setOAuthEndpoints(const QUrl& authorize, const QUrl& token, const QUrl& api);

    // Sent as the User-Agent of every request.
    void setUserAgent(const QString& userAgent);

    bool hasLogin() const;
    OperationId startLogin(const QMap<QString, QString>& parameters, Ability::Callback callback);
    void forgetLogin();

    // A new operation that ends with fail(id, result) when it fails, times out or is cancelled.
    OperationId newOperation(Fail fail);
    // Ends an operation on its success path; false when it has already ended.
    bool takeOperation(OperationId id);
    void failOperation(OperationId id, RequestResult result);
    // Ends the operation from the event loop, so that no callback runs before its id is returned.
    void failLater(OperationId id);
    void succeedLater(OperationId id, std::function<void()> deliver);

    // One request phase of an operation: the body of a 2xx reply no larger than maxSize goes to
    // handler; anything else fails the operation. authorized adds the stored token (only to an
    // address under the API root).
    void get(OperationId id, const QUrl& url, bool authorized, qint64 maxSize, BodyHandler handler);
    void postForm(OperationId id, const QUrl& url, const QUrlQuery& form, bool authorized, BodyHandler handler);
    // Takes over multipart.
    void postMultipart(OperationId id, const QUrl& url, QHttpMultiPart* multipart, BodyHandler handler);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Social
