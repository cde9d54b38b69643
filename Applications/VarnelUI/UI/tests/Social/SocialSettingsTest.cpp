/*
 * Checks which login settings a process picks up from its configuration folders. Each check starts
 * a separate probe program, because the settings are read when the library is loaded, and takes
 * the address it prints. The file must be complete before the probe starts.
 */
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

// The login page that a fresh process opens, with its configuration folders at dirs.
QUrl LoginPage(const QString& dirs)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_DIRS", dirs);
    probe.setProcessEnvironment(environment);
    probe.start(SOCIAL_SETTINGS_PROBE, QStringList());
    // Longer than the ten seconds after which the probe quits by itself.
    EXPECT_TRUE(probe.waitForFinished(30000));
    // A probe that prints nothing gives an empty address.
    return QUrl(QString::fromLatin1(probe.readAllStandardOutput().trimmed()));
}

TEST(SocialSettingsTest, TheLoginSettingsAreTheDeploymentsAndTheSecretNeverShows)
{
    QTemporaryDir dirs;
    ASSERT_TRUE(QDir(dirs.path()).mkpath("Zantro"));
    {
        // QSettings writes the file at the latest when it is destroyed, hence the block.
        QSettings file(dirs.filePath("Zantro/SocialLogin.ini"), QSettings::IniFormat);
        file.setValue("appId", "9876543210987654");
        file.setValue("appSecret", "fedcba9876543210fedcba9876543210");
        file.setValue("redirectPort", 0);
        file.setValue("authorizeUrl", "https://login.example.org/dialog/oauth");
    }
    const QUrl page = LoginPage(dirs.path());
    EXPECT_EQ(page.host(), "login.example.org");
    const QUrlQuery query(page);
    EXPECT_EQ(query.queryItemValue("client_id"), "9876543210987654");
    EXPECT_EQ(query.queryItemValue("scope"), "public_profile,user_photos,publish_actions");
    const QUrl redirect(query.queryItemValue("redirect_uri", QUrl::FullyDecoded));
    EXPECT_EQ(redirect.scheme(), "http");
    EXPECT_EQ(redirect.host(), "127.0.0.1");
    EXPECT_GT(redirect.port(), 0);
    EXPECT_NE(redirect.port(), 47219);
    // The secret repeats these sixteen characters, so either half would be found.
    EXPECT_FALSE(page.toString().contains("fedcba9876543210"));

    // Without a file there is no application id, and no login page opens.
    QTemporaryDir empty;
    EXPECT_TRUE(LoginPage(empty.path()).isEmpty());
}

} // namespace
} // namespace Zantro::Varnel
