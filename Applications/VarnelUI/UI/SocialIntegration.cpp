/*
 * Builds the process's one social-network protocol from settings that were read before the first
 * call. facebookProtocol hands the stored application data and addresses to a new protocol, gives
 * it a Store for the login values and a program name, and returns that same object on later calls
 * while it exists.
 */
#include "SocialIntegration.h"

#include "SocialStore.h"

#include <AppBase/ICustomizationManager.h>
#include <Application/Application.h>
#include <ShareProtocol/FacebookProtocol.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>

namespace Zantro::Varnel::SocialIntegration {

namespace {

using Social::FacebookProtocol;

constexpr int DEFAULT_REDIRECT_PORT = 47219;
const char* const SETTINGS_FILE = "Zantro/SocialLogin.ini";
const char* const SCOPE = "public_profile,user_photos,publish_actions";

struct LoginSettings
{
    Social::OAuth2::AuthInfo info;
    FacebookProtocol::Endpoints endpoints;
};

LoginSettings ReadLoginSettings()
{
    LoginSettings settings;
    // The generic configuration folder does not depend on the application's name, so it can be
    // found before an application object exists. With no file, path is empty: the id and secret
    // stay empty and the port and addresses keep their defaults.
    const QString path = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, SETTINGS_FILE);
    QSettings file(path, QSettings::IniFormat);
    const auto text = [&](const char* key) {
        return path.isEmpty() ? QString() : file.value(key).toString();
    };
    const auto url = [&](const char* key, const QUrl& fallback) {
        const QString value = text(key);
        return value.isEmpty() ? fallback : QUrl(value);
    };
    const int port = path.isEmpty() ? DEFAULT_REDIRECT_PORT : file.value("redirectPort", DEFAULT_REDIRECT_PORT).toInt();
    settings.info = {text("appId"), text("appSecret"), SCOPE, QStringLiteral("http://127.0.0.1:%1/").arg(port),
                     QString(),     QString()};
    settings.endpoints.authorize = url("authorizeUrl", settings.endpoints.authorize);
    settings.endpoints.token = url("tokenUrl", settings.endpoints.token);
    settings.endpoints.api = url("apiUrl", settings.endpoints.api);
    settings.endpoints.web = url("webUrl", settings.endpoints.web);
    return settings;
}

// Read once, when the library is loaded.
const LoginSettings SOCIAL_LOGIN_SETTINGS = ReadLoginSettings();

} // namespace

FacebookProtocol* facebookProtocol()
{
    // The application object owns the protocol and deletes it. The guarded pointer then turns
    // null, so a later call builds a new one instead of returning a dangling pointer.
    static QPointer<FacebookProtocol> protocol;
    if (protocol)
        return protocol;

    // Stays empty when there is no customization manager.
    std::string programName;
    if (const auto customization = App::Application::Instance()->GetCustomizationManager())
        programName = customization->GetOrganizationName() + " " + customization->GetProductName();
    protocol = new FacebookProtocol(SOCIAL_LOGIN_SETTINGS.info, QCoreApplication::instance());
    protocol->setEndpoints(SOCIAL_LOGIN_SETTINGS.endpoints);
    protocol->setStore(new Store);
    protocol->setProgramName(QString::fromStdString(programName));
    return protocol;
}

} // namespace Zantro::Varnel::SocialIntegration
