/*
 * Maps the social-network abilities onto HTTP requests to the Facebook Graph API. A typical method
 * opens an operation whose fail function reports an empty result, sends a request through
 * BaseProtocol, and parses the JSON reply in a handler. The handler either calls failOperation or
 * claims the operation with takeOperation and then runs the callback, so the caller hears back
 * once. Login state lives in BaseProtocol; the endpoints are kept here too, for building API and
 * web addresses. Values placed in a request path are checked by IsIdentifier first.
 */
#include "FacebookProtocol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrlQuery>

#include <glog/logging.h>

namespace Zantro::Social {

const QString FacebookProtocol::PERMISSION_USER_PHOTOS = QStringLiteral("user_photos");
const QString FacebookProtocol::PERMISSION_PUBLISH_ACTIONS = QStringLiteral("publish_actions");
// Not sent to the service: uploadPhoto turns it into the "me" path.
const QString FacebookProtocol::ALBUM_DEFAULT = QStringLiteral("default");
const QString FacebookProtocol::FIELD_ALBUM = QStringLiteral("album");
const QString FacebookProtocol::FIELD_CAPTION = QStringLiteral("caption");
const QString FacebookProtocol::FIELD_PRIVACY = QStringLiteral("privacy");
const QString FacebookProtocol::FIELD_PUBLISHED = QStringLiteral("published");
const QString FacebookProtocol::FIELD_MESSAGE = QStringLiteral("message");
const QString FacebookProtocol::FIELD_MEDIA = QStringLiteral("media");
const QString FacebookProtocol::PRIVACY_ALL = QStringLiteral("EVERYONE");
const QString FacebookProtocol::PRIVACY_FRIENDS = QStringLiteral("ALL_FRIENDS");
const QString FacebookProtocol::PRIVACY_ME = QStringLiteral("SELF");
const QString FacebookProtocol::PUBLISH_TRUE = QStringLiteral("true");
const QString FacebookProtocol::PUBLISH_FALSE = QStringLiteral("false");

namespace {

const QString SERVICE_NAME = QStringLiteral("facebook");
// Sent as the limit of the one request that albums makes.
const int MAX_ALBUMS = 200;

// A body that is not a JSON object gives an empty object and sets ok to false. Callers can
// therefore chain value() calls without checks and test ok once afterwards.
QJsonObject ParseObject(const QByteArray& body, bool* ok)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    *ok = error.error == QJsonParseError::NoError && document.isObject();
    return document.object();
}

// Identifiers of the service go into request paths: digits, letters and underscores only.
bool IsIdentifier(const QString& id)
{
    // The + makes an empty text fail, so callers for which an id is optional test isEmpty first.
    // Slashes, dots and question marks do not match, so an id cannot climb to another path or add
    // a query.
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Za-z_]+$"));
    return pattern.match(id).hasMatch();
}

QString PrivacyValue(Ability::Albums::Privacy privacy)
{
    switch (privacy) {
    case Ability::Albums::All:
        return FacebookProtocol::PRIVACY_ALL;
    case Ability::Albums::Friends:
        return FacebookProtocol::PRIVACY_FRIENDS;
    case Ability::Albums::Me:
        break;
    }
    // Me and any value outside the enumeration end here, with the narrowest audience.
    return FacebookProtocol::PRIVACY_ME;
}

Ability::Albums::Privacy PrivacyFromService(const QString& privacy)
{
    const QString value = privacy.toLower();
    if (value == QLatin1String("everyone"))
        return Ability::Albums::All;
    // Covers the several spellings that contain the word: "ALL_FRIENDS" becomes "all_friends" and
    // matches. Whatever is not recognised is reported as Me, so an unknown setting does not look
    // wider than it may be.
    if (value.contains(QLatin1String("friends")))
        return Ability::Albums::Friends;
    return Ability::Albums::Me;
}

// The service expects privacy as a small JSON object: "SELF" becomes {"value":"SELF"}.
QString PrivacyJson(const QString& value)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"value", value}}).toJson(QJsonDocument::Compact));
}

} // namespace

struct FacebookProtocol::Impl
{
    Endpoints endpoints;
};

FacebookProtocol::FacebookProtocol(const OAuth2::AuthInfo& info, QObject* parent)
    : BaseProtocol(info, SERVICE_NAME + QLatin1Char('/'), parent), d(std::make_unique<Impl>())
{
    // Passes the default addresses on to BaseProtocol, whose constructor does not take them. The
    // argument is d->endpoints itself, so the assignment inside changes nothing.
    setEndpoints(d->endpoints);
}

// Defined here because Impl is complete only in this file. Operations still open are cancelled
// later by the base destructor, when d is gone; their fail functions hold nothing but the caller's
// callback.
FacebookProtocol::~FacebookProtocol() = default;

void FacebookProtocol::setEndpoints(const Endpoints& endpoints)
{
    d->endpoints = endpoints;
    // Both copies must change together: this class builds addresses from its own, and BaseProtocol
    // compares them with the API root before it adds the token.
    setOAuthEndpoints(endpoints.authorize, endpoints.token, endpoints.api);
}

void FacebookProtocol::setProgramName(const QString& name)
{
    setUserAgent(name);
}

QString FacebookProtocol::serviceName() const
{
    return SERVICE_NAME;
}

// The path is fixed, so a newly fetched picture replaces the one before and logout can find it
// without a record.
QString FacebookProtocol::pictureCachePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/social/") + SERVICE_NAME +
           QStringLiteral("-picture");
}

QUrl FacebookProtocol::apiUrl(const QString& path, const QUrlQuery& query) const
{
    // Relative resolution replaces everything after the last slash: "me" on a root path "/v1/"
    // gives "/v1/me", but on "/v1" it gives "/me". The API root therefore has to end with a slash.
    QUrl url = d->endpoints.api.resolved(QUrl(path));
    url.setQuery(query);
    return url;
}

bool FacebookProtocol::isLoggedIn() const
{
    return hasLogin();
}

OperationId FacebookProtocol::login(const QMap<QString, QString>& parameters, Ability::Callback callback)
{
    return startLogin(parameters, std::move(callback));
}

void FacebookProtocol::logout()
{
    forgetLogin();
    // The picture belongs to the user who logs out, so it goes with the login.
    QFile::remove(pictureCachePath());
}

// Asks for a single field of the user's own profile. A reply that is a valid object but lacks the
// field still succeeds, with an empty text; a body that is not an object is what fails it.
OperationId FacebookProtocol::userField(const QString& field,
                                        std::function<void(OperationId, RequestResult, const QString&)> done)
{
    const OperationId id = newOperation([done](OperationId id, RequestResult result) { done(id, result, {}); });
    get(id, apiUrl("me", QUrlQuery{{"fields", field}}), true, MAX_REPLY_SIZE,
        [this, id, field, done](const QByteArray& body) {
            bool ok = false;
            const QString value = ParseObject(body, &ok).value(field).toString();
            if (!ok) {
                failOperation(id, Error);
                return;
            }
            if (takeOperation(id))
                done(id, Success, value);
        });
    return id;
}

OperationId FacebookProtocol::userName(Ability::TextCallback callback)
{
    return userField("name", std::move(callback));
}

OperationId FacebookProtocol::userProfileUrl(Ability::UrlCallback callback)
{
    // Runs for failures as well; the link is then empty and so is the QUrl made from it.
    return userField("link", [callback](OperationId id, RequestResult result, const QString& link) {
        callback(id, result, QUrl(link));
    });
}

OperationId FacebookProtocol::userPicture(Ability::TextCallback callback)
{
    const OperationId id = newOperation([callback](OperationId id, RequestResult result) { callback(id, result, {}); });
    // Works in two phases under one id, so a cancellation covers both. "redirect=false" makes the
    // service answer with JSON naming the picture's address; a redirect would count as an error,
    // because BaseProtocol does not follow it.
    const QUrlQuery query{{"redirect", "false"}, {"type", "large"}};
    get(id, apiUrl("me/picture", query), true, MAX_REPLY_SIZE, [this, id, callback](const QByteArray& body) {
        bool ok = false;
        const QUrl address(ParseObject(body, &ok).value("data").toObject().value("url").toString());
        // A missing "url" gives an empty QUrl, which is not valid, so it is caught here as well.
        if (!ok || !address.isValid()) {
            failOperation(id, Error);
            return;
        }
        // The picture comes from the service's content hosts: no token goes with it.
        get(id, address, false, MAX_PICTURE_SIZE, [this, id, callback](const QByteArray& picture) {
            const QString path = pictureCachePath();
            QSaveFile file(path);
            // The order matters: the data must decode as an image before the disk is touched, and
            // the folder must exist before the file is opened. QSaveFile replaces the old picture
            // at commit, so a failure at any earlier step leaves the old one in place.
            if (QImage::fromData(picture).isNull() || !QDir().mkpath(QFileInfo(path).path()) ||
                !file.open(QIODevice::WriteOnly) || file.write(picture) != picture.size() || !file.commit()) {
                LOG(WARNING) << "The social network picture is not an image or could not be kept.";
                failOperation(id, Error);
                return;
            }
            if (takeOperation(id))
                callback(id, Success, path);
        });
    });
    return id;
}

OperationId FacebookProtocol::albums(std::function<void(OperationId, RequestResult, const QList<Album>&)> callback)
{
    const OperationId id = newOperation([callback](OperationId id, RequestResult result) { callback(id, result, {}); });
    const QUrlQuery query{{"fields", "id,name,description,privacy"}, {"limit", QString::number(MAX_ALBUMS)}};
    get(id, apiUrl("me/albums", query), true, MAX_REPLY_SIZE, [this, id, callback](const QByteArray& body) {
        bool ok = false;
        const QJsonValue data = ParseObject(body, &ok).value("data");
        // An empty array is a valid answer and gives an empty list; a missing "data" is an error.
        if (!ok || !data.isArray()) {
            failOperation(id, Error);
            return;
        }
        QList<Album> albums;
        for (const QJsonValue& entry : data.toArray()) {
            const QJsonObject album = entry.toObject();
            albums.append({album.value("id").toString(), album.value("name").toString(),
                           album.value("description").toString(),
                           PrivacyFromService(album.value("privacy").toString())});
        }
        if (takeOperation(id))
            callback(id, Success, albums);
    });
    return id;
}

OperationId FacebookProtocol::createAlbum(const Album& album,
                                          std::function<void(OperationId, RequestResult, const Album&)> callback)
{
    const OperationId id = newOperation([callback](OperationId id, RequestResult result) { callback(id, result, {}); });
    QUrlQuery form;
    form.addQueryItem("name", album.name);
    form.addQueryItem("message", album.description);
    form.addQueryItem("privacy", PrivacyJson(PrivacyValue(album.privacy)));
    postForm(id, apiUrl("me/albums"), form, true, [this, id, callback, album](const QByteArray& body) {
        bool ok = false;
        // The caller gets its own album back with the new id filled in; name, description and
        // privacy are not read from the reply.
        Album created = album;
        created.id = ParseObject(body, &ok).value("id").toString();
        if (!ok || created.id.isEmpty()) {
            failOperation(id, Error);
            return;
        }
        if (takeOperation(id))
            callback(id, Success, created);
    });
    return id;
}

OperationId
FacebookProtocol::userPermissions(std::function<void(OperationId, RequestResult, const QStringList&)> callback)
{
    const OperationId id = newOperation([callback](OperationId id, RequestResult result) { callback(id, result, {}); });
    get(id, apiUrl("me/permissions"), true, MAX_REPLY_SIZE, [this, id, callback](const QByteArray& body) {
        bool ok = false;
        const QJsonValue data = ParseObject(body, &ok).value("data");
        if (!ok || !data.isArray()) {
            failOperation(id, Error);
            return;
        }
        QStringList granted;
        // The service also lists permissions that the user declined, with another status; those
        // are left out.
        for (const QJsonValue& entry : data.toArray())
            if (entry.toObject().value("status").toString() == QLatin1String("granted"))
                granted.append(entry.toObject().value("permission").toString());
        if (takeOperation(id))
            callback(id, Success, granted);
    });
    return id;
}

OperationId FacebookProtocol::post(const QMap<QString, QString>& fields, Ability::UrlCallback callback)
{
    const OperationId id = newOperation([callback](OperationId id, RequestResult result) { callback(id, result, {}); });
    // The id of a photo uploaded with FIELD_PUBLISHED set to PUBLISH_FALSE, as found in the "fbid"
    // item of the address that uploadPhoto reports.
    const QString media = fields.value(FIELD_MEDIA);
    if (!media.isEmpty() && !IsIdentifier(media)) {
        // Queued rather than immediate, because the caller does not have the id yet.
        failLater(id);
        return id;
    }
    QUrlQuery form;
    form.addQueryItem("message", fields.value(FIELD_MESSAGE));
    // For a media id of 123 the field holds {"media_fbid":"123"}; without media the post is plain
    // text.
    if (!media.isEmpty())
        form.addQueryItem(
            "attached_media[0]",
            QString::fromUtf8(QJsonDocument(QJsonObject{{"media_fbid", media}}).toJson(QJsonDocument::Compact)));
    postForm(id, apiUrl("me/feed"), form, true, [this, id, callback](const QByteArray& body) {
        bool ok = false;
        const QString postId = ParseObject(body, &ok).value("id").toString();
        // The id becomes part of a web address, so it is checked like an outgoing one. The
        // underscore in the pattern admits ids such as "12_34".
        if (!ok || !IsIdentifier(postId)) {
            failOperation(id, Error);
            return;
        }
        if (takeOperation(id))
            callback(id, Success, d->endpoints.web.resolved(QUrl(postId)));
    });
    return id;
}

OperationId FacebookProtocol::uploadPhoto(const QString& filePath, const QMap<QString, QString>& fields,
                                          Ability::UrlCallback callback)
{
    const OperationId id = newOperation([callback](OperationId id, RequestResult result) { callback(id, result, {}); });
    const QString album = fields.value(FIELD_ALBUM, ALBUM_DEFAULT);
    // True when the album field is absent, empty or ALBUM_DEFAULT; the photo then goes to the
    // user's own "me/photos" instead of a named album.
    const bool ownAlbum = album.isEmpty() || album == ALBUM_DEFAULT;
    auto* file = new QFile(filePath);
    // The album is tested first, so the file is not opened for an invalid one.
    if ((!ownAlbum && !IsIdentifier(album)) || !file->open(QIODevice::ReadOnly)) {
        LOG(WARNING) << "The photo to upload cannot be read, or its album is not valid.";
        // The file has no parent yet, so nothing else would delete it.
        delete file;
        failLater(id);
        return id;
    }
    // A photo is published unless the field says exactly PUBLISH_FALSE; a missing or unknown value
    // counts as true.
    const bool published = fields.value(FIELD_PUBLISHED, PUBLISH_TRUE) != PUBLISH_FALSE;

    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // The name goes into the header without escaping, so it must stay a plain fixed word; the
    // value is the part's body and may hold any text.
    const auto addText = [multipart](const QString& name, const QString& value) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, QString("form-data; name=\"%1\"").arg(name));
        part.setBody(value.toUtf8());
        multipart->append(part);
    };
    addText("caption", fields.value(FIELD_CAPTION));
    addText("published", published ? QStringLiteral("true") : QStringLiteral("false"));
    // An album's own privacy applies to its photos; the program's album takes the chosen one.
    if (ownAlbum && fields.contains(FIELD_PRIVACY))
        addText("privacy", PrivacyJson(fields.value(FIELD_PRIVACY)));
    QHttpPart source;
    source.setHeader(QNetworkRequest::ContentTypeHeader, "image/jpeg");
    // A fixed file name is sent in place of the local one.
    source.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"source\"; filename=\"photo.jpg\"");
    source.setBodyDevice(file);
    // The file is read while the upload runs, so it has to live as long as the multipart. Being
    // its child, it is also closed and deleted with it when postMultipart drops an upload that was
    // not started.
    file->setParent(multipart);
    multipart->append(source);

    const QString path = (ownAlbum ? QStringLiteral("me") : album) + QStringLiteral("/photos");
    postMultipart(id, apiUrl(path), multipart, [this, id, callback, published](const QByteArray& body) {
        bool ok = false;
        const QJsonObject reply = ParseObject(body, &ok);
        const QString photoId = reply.value("id").toString();
        const QString postId = reply.value("post_id").toString();
        // The photo id is required, while the post id may be missing and is checked only if
        // present.
        if (!ok || !IsIdentifier(photoId) || (!postId.isEmpty() && !IsIdentifier(postId))) {
            failOperation(id, Error);
            return;
        }
        QUrl address;
        // With photo id 12 and post id 12_34, a published photo is reported under 12_34, or under
        // 12 when there is no post id. An unpublished one becomes "photo.php?fbid=12", from which
        // the caller takes the id for post.
        if (published) {
            address = d->endpoints.web.resolved(QUrl(postId.isEmpty() ? photoId : postId));
        } else {
            address = d->endpoints.web.resolved(QUrl("photo.php"));
            address.setQuery(QUrlQuery{{"fbid", photoId}});
        }
        if (takeOperation(id))
            callback(id, Success, address);
    });
    return id;
}

} // namespace Zantro::Social
