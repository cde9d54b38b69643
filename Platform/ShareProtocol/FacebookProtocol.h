#pragma once

#include <ShareProtocol/Ability.h>
#include <ShareProtocol/BaseProtocol.h>

namespace Zantro::Social {

// The social network's Graph API: login, the user's name, profile and picture, permissions,
// albums, photo upload and feed posts.
class SHAREPROTOCOL_EXPORT FacebookProtocol : public BaseProtocol,
                                              public Ability::Auth,
                                              public Ability::Albums,
                                              public Ability::Permissions,
                                              public Ability::Posting
{
    Q_OBJECT

public:
    // The service's addresses; the defaults are its documented ones.
    struct Endpoints
    {
        QUrl authorize{QStringLiteral("https://www.facebook.com/v19.0/dialog/oauth")};
        QUrl token{QStringLiteral("https://graph.facebook.com/v19.0/oauth/access_token")};
        // The API root, ending with a slash.
        QUrl api{QStringLiteral("https://graph.facebook.com/v19.0/")};
        // The web site, ending with a slash: addresses of photos and posts.
        QUrl web{QStringLiteral("https://www.facebook.com/")};
    };

    static const QString PERMISSION_USER_PHOTOS;
    static const QString PERMISSION_PUBLISH_ACTIONS;
    // The album identifier of photos filed under the program's own album.
    static const QString ALBUM_DEFAULT;
    static const QString FIELD_ALBUM;
    static const QString FIELD_CAPTION;
    static const QString FIELD_PRIVACY;
    static const QString FIELD_PUBLISHED;
    static const QString FIELD_MESSAGE;
    static const QString FIELD_MEDIA;
    static const QString PRIVACY_ALL;
    static const QString PRIVACY_FRIENDS;
    static const QString PRIVACY_ME;
    static const QString PUBLISH_TRUE;
    static const QString PUBLISH_FALSE;
    static constexpr qint64 MAX_PICTURE_SIZE = 4 * 1024 * 1024;

    FacebookProtocol(const OAuth2::AuthInfo& info, QObject* parent);
    ~FacebookProtocol() override;

    void setEndpoints(const Endpoints& endpoints);
    // Names the program to the service (the requests' User-Agent).
    void setProgramName(const QString& name);
    QString serviceName() const;

    bool isLoggedIn() const override;
    OperationId login(const QMap<QString, QString>& parameters, Ability::Callback callback) override;
    void logout() override;
    OperationId userName(Ability::TextCallback callback) override;
    OperationId userProfileUrl(Ability::UrlCallback callback) override;
    OperationId userPicture(Ability::TextCallback callback) override;

    OperationId albums(std::function<void(OperationId, RequestResult, const QList<Album>&)> callback) override;
    OperationId createAlbum(const Album& album,
                            std::function<void(OperationId, RequestResult, const Album&)> callback) override;

    OperationId userPermissions(std::function<void(OperationId, RequestResult, const QStringList&)> callback) override;

    OperationId post(const QMap<QString, QString>& fields, Ability::UrlCallback callback) override;
    OperationId uploadPhoto(const QString& filePath, const QMap<QString, QString>& fields,
                            Ability::UrlCallback callback) override;

    // Where the user's picture is kept.
    static QString pictureCachePath();

private:
    // A field of the user's own record, as text.
    OperationId userField(const QString& field, std::function<void(OperationId, RequestResult, const QString&)> done);
    QUrl apiUrl(const QString& path, const QUrlQuery& query = {}) const;

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Social
