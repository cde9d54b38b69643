// Built twice: with a desktop keyring on a private session bus (SOCIAL_KEYRING 1) and with no
// keyring at all (0), so that each build's processes see only one of the two.
#include "KeyringSession.h"
#include "SocialApplication.h"
#include "StandInServer.h"

#include <VarnelUI/UI/SocialIntegration.h>
#include <VarnelUI/UI/SocialStore.h>

#include <ShareProtocol/FacebookProtocol.h>
#include <TestSupport/LogCapture.h>
#include <TestSupport/WaitUntil.h>

#include <QFile>
#include <QPointer>

#include <TestSupport/OwnProcess.h>

#include <gtest/gtest.h>

#include <optional>

namespace Zantro::Varnel {
namespace {

using Social::Testing::StandInServer;
using SocialIntegration::Store;
using Zantro::Testing::WaitUntil;

// One application object for the whole test process.
class SocialEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = new Testing::SocialApplication;
    }
    void TearDown() override { delete application; }

    static inline Testing::SocialApplication* application = nullptr;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new SocialEnvironment);

class SocialStoreTest : public ::testing::Test
{
protected:
    // One keyring for the process, however often the suite runs: the session bus a process
    // connects to first stays its bus.
    static void SetUpTestSuite()
    {
#if SOCIAL_KEYRING
        if (!keyring)
            keyring.emplace();
#endif
    }

    void SetUp() override
    {
#if SOCIAL_KEYRING
        if (!keyring->IsRunning())
            GTEST_SKIP() << "No desktop keyring could be started here (dbus-run-session with gnome-keyring-daemon): "
                         << keyring->Diagnostics().toStdString();
#else
        // No session bus answers at this address, so no keyring either.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/solvari-test-bus");
#endif
    }

    // The store outlives the process, and a test in a process of its own writes it too: no login
    // a test stored meets the next one.
    void TearDown() override
    {
        if (!IsSkipped())
            Store().setValue("facebook/token", QString());
    }

    static QByteArray SettingsText()
    {
        QFile file(SocialEnvironment::application->settings->FileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static App::ISettingsManager& Settings()
    {
        return *SocialEnvironment::application->settings;
    }

    static inline std::optional<Testing::KeyringSession> keyring;
    Zantro::Testing::LogCapture log;
};

bool Logged(const Zantro::Testing::LogCapture& log, const std::string& part)
{
    for (const std::string& line : log.Lines(google::GLOG_WARNING))
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

TEST_F(SocialStoreTest, ValuesRoundTripAndNeverStandInTheSettingsInClearText)
{
    const struct
    {
        QString key, value;
    } cases[] = {
        {"facebook/token", "EAA-secret-token"},
        {QString::fromUtf8("facebook/Schlüssel ключ"), QString::fromUtf8("Wert ✓ 値 ü")},
        {"facebook/empty", ""},
    };
    Store store;
    for (const auto& c : cases)
        store.setValue(c.key, c.value);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        EXPECT_EQ(store.value(c.key, "default"), c.value);
        // A store made later in the process finds it too.
        EXPECT_EQ(Store().value(c.key), c.value);
        EXPECT_EQ(Settings().GetString(c.key.toStdString(), "absent"),
                  SOCIAL_KEYRING ? Store::PROTECTED_MARK : "absent");
    }
    const QByteArray text = SettingsText();
    EXPECT_FALSE(text.contains("EAA-secret-token"));
    EXPECT_FALSE(text.contains("Wert"));
    EXPECT_EQ(store.value("facebook/never", "fallback"), "fallback");
    EXPECT_EQ(store.value("facebook/never", ""), "");
    EXPECT_EQ(Logged(log, "keyring is not available"), !SOCIAL_KEYRING);
}

TEST_F(SocialStoreTest, APlainValueReadsBackUntilTheNextWriteProtectsIt)
{
    // What the store keeps lives as long as the process: this test's own.
    Zantro::Testing::InAProcessOfItsOwn([&] {
        Settings().SetString("facebook/token", "plain-old-token");
        Store store;
        EXPECT_EQ(store.value("facebook/token"), "plain-old-token");
        store.setValue("facebook/token", "fresh-token");
        EXPECT_EQ(store.value("facebook/token"), "fresh-token");
        const QByteArray text = SettingsText();
        EXPECT_FALSE(text.contains("plain-old-token"));
        EXPECT_FALSE(text.contains("fresh-token"));
    });
}

TEST_F(SocialStoreTest, ALoginThroughTheStoreSurvivesANewProtocolWithoutATokenInTheSettings)
{
    FLAGS_v = 10;
    StandInServer server;
    Social::Testing::FollowingBrowser browser;
    const Social::OAuth2::AuthInfo info{
        StandInServer::CLIENT_ID, StandInServer::SECRET, "public_profile", "http://127.0.0.1:0/", {}, {}};
    const auto make = [&] {
        auto protocol = std::make_unique<Social::FacebookProtocol>(info, nullptr);
        Social::FacebookProtocol::Endpoints endpoints;
        endpoints.authorize = server.Url("/dialog/oauth");
        endpoints.token = server.Url("/oauth/access_token");
        endpoints.api = server.Url("/api/");
        protocol->setEndpoints(endpoints);
        protocol->setStore(new Store);
        protocol->setBrowserOpener([&](const QUrl& url) { return browser.Open(url); });
        return protocol;
    };
    auto protocol = make();
    std::optional<Social::RequestResult> result;
    protocol->login({}, [&](Social::OperationId, Social::RequestResult r) { result = r; });
    ASSERT_TRUE(WaitUntil([&] { return result.has_value(); }));
    ASSERT_EQ(*result, Social::Success);
    protocol.reset();

    EXPECT_FALSE(SettingsText().contains(StandInServer::TOKEN));
    auto again = make();
    EXPECT_TRUE(again->isLoggedIn());
    again->logout();
    EXPECT_FALSE(make()->isLoggedIn());
    FLAGS_v = 0;
    for (auto severity : {google::GLOG_INFO, google::GLOG_WARNING, google::GLOG_ERROR})
        for (const std::string& line : log.Lines(severity))
            EXPECT_EQ(line.find(StandInServer::TOKEN), std::string::npos) << line;
}

TEST_F(SocialStoreTest, TheProcessHasOneProtocolUntilItIsDeleted)
{
    // What the store keeps lives as long as the process: this test's own.
    Zantro::Testing::InAProcessOfItsOwn([&] {
        QPointer<Social::FacebookProtocol> first = SocialIntegration::facebookProtocol();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(SocialIntegration::facebookProtocol(), first);
        EXPECT_EQ(first->parent(), QCoreApplication::instance());
        EXPECT_FALSE(first->isLoggedIn());

        Store().setValue("facebook/token", "stored-earlier");
        delete first;
        EXPECT_TRUE(first.isNull());
        Social::FacebookProtocol* second = SocialIntegration::facebookProtocol();
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(second->isLoggedIn());
        EXPECT_EQ(second->serviceName(), "facebook");
        delete second;
    });
}

} // namespace
} // namespace Zantro::Varnel
