#pragma once

#include <ShareProtocol/RequestResult.h>

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// What callers may ask of a social-network protocol, one interface per ability. Every request
// returns its id at once and later calls its callback exactly once, on the GUI thread, never
// before the request call has returned.
namespace Zantro::Social::Ability {

using Callback = std::function<void(OperationId, RequestResult)>;
using TextCallback = std::function<void(OperationId, RequestResult, const QString&)>;
using UrlCallback = std::function<void(OperationId, RequestResult, const QUrl&)>;

class Cancel
{
public:
    virtual ~Cancel() = default;
    // Calls the request's callback with Cancelled before it returns; unknown ids are ignored.
    virtual void cancelOperation(OperationId id) = 0;
};

class Auth : public virtual Cancel
{
public:
    // Whether a login is stored (and has not expired).
    virtual bool isLoggedIn() const = 0;
    // Completes at once with a stored login; otherwise opens the service's login page in the
    // browser and waits for its redirect. parameters are extra query items of that page.
    virtual OperationId login(const QMap<QString, QString>& parameters, Callback callback) = 0;
    // Forgets the stored login at once.
    virtual void logout() = 0;
    virtual OperationId userName(TextCallback callback) = 0;
    virtual OperationId userProfileUrl(UrlCallback callback) = 0;
    // A local file holding the user's picture.
    virtual OperationId userPicture(TextCallback callback) = 0;
};

class Albums : public virtual Cancel
{
public:
    enum Privacy
    {
        Me = 0,
        Friends = 1,
        All = 3,
    };

    struct Album
    {
        QString id;
        QString name;
        QString description;
        Privacy privacy = Me;
    };

    virtual OperationId albums(std::function<void(OperationId, RequestResult, const QList<Album>&)> callback) = 0;
    // The callback's album carries the identifier the service gave it.
    virtual OperationId createAlbum(const Album& album,
                                    std::function<void(OperationId, RequestResult, const Album&)> callback) = 0;
};

class Permissions : public virtual Cancel
{
public:
    // The names of the permissions the user granted.
    virtual OperationId
    userPermissions(std::function<void(OperationId, RequestResult, const QStringList&)> callback) = 0;
};

class Posting : public virtual Cancel
{
public:
    // A feed post of an uploaded photo; the callback gets the post's address.
    virtual OperationId post(const QMap<QString, QString>& fields, UrlCallback callback) = 0;
    // Uploads an image file; the callback gets the photo's address, whose query item "fbid"
    // names a photo that still has to be posted to the feed.
    virtual OperationId uploadPhoto(const QString& filePath, const QMap<QString, QString>& fields,
                                    UrlCallback callback) = 0;
};

} // namespace Zantro::Social::Ability

Q_DECLARE_METATYPE(Zantro::Social::Ability::Albums::Privacy)
