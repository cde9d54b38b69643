/*
 * Runs the protocol against StandInServer and checks how its requests end. Run() starts a request
 * with a recorder that fills an Outcome; the test then waits with Ended() or cancels, and compares
 * result, value and call count. Replies are steered through the server's public fields or by
 * Serve() for one path, and server.requests tells what arrived. FacebookCallsTest adds a photo
 * file and walks the table from Calls(), so one loop puts eight requests through the same four
 * endings.
 */
#include "StandInServer.h"

#include <ShareProtocol/FacebookProtocol.h>
#include <ShareProtocol/O0AbstractStore.h>

#include <TestSupport/LogCapture.h>
#include <TestSupport/WaitUntil.h>

#include <QFile>
#include <QImage>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace Zantro::Social {
namespace {

using Testing::StandInServer;
using Zantro::Testing::WaitUntil;

// Holds a reference to the fixture's map instead of values of its own. A second protocol thus
// finds what the first one stored, and a test can preset or inspect entries directly. The map must
// outlive the store.
class MemoryStore : public O0AbstractStore
{
public:
    explicit MemoryStore(std::map<QString, QString>& values) : values_(values) {}
    QString value(const QString& key, const QString& defaultValue) override
    {
        // Looked up with find(), as operator[] would add an empty entry for an unknown key. An
        // entry that exists but is empty is returned as it is, not replaced by the default.
        const auto found = values_.find(key);
        return found == values_.end() ? defaultValue : found->second;
    }
    void setValue(const QString& key, const QString& value) override { values_[key] = value; }

private:
    std::map<QString, QString>& values_;
};

// Every callback of one request: how often it came, with what, and whether it came before the
// request call returned.
struct Outcome
{
    int calls = 0;
    // Starts as Success, so it means nothing until calls is above 0.
    RequestResult result = Success;
    QString value;
    // Written anew by each callback, so it describes the latest one.
    bool early = false;
    bool returned = false;
};

class FacebookProtocolTest : public ::testing::Test
{
protected:
    FacebookProtocolTest() { protocol = Make(); }

    // Builds a protocol on the fixture's server, browser and stored map. Calling it again while
    // the map stays the same imitates a new run of the program.
    std::unique_ptr<FacebookProtocol> Make()
    {
        // Port 0 makes the redirect listener take a free port, so the address given to the browser
        // carries another port than this one.
        const OAuth2::AuthInfo info{StandInServer::CLIENT_ID,
                                    StandInServer::SECRET,
                                    "public_profile,user_photos,publish_actions",
                                    "http://127.0.0.1:0/",
                                    {},
                                    {}};
        auto made = std::make_unique<FacebookProtocol>(info, nullptr);
        // The web address keeps its default, which is why the expected addresses of posts and
        // photos begin with the real site.
        FacebookProtocol::Endpoints endpoints;
        endpoints.authorize = server.Url("/dialog/oauth");
        endpoints.token = server.Url("/oauth/access_token");
        endpoints.api = server.Url("/api/");
        made->setEndpoints(endpoints);
        made->setStore(new MemoryStore(stored));
        // Tests shorten the first number to make API calls time out, and the second to time out a
        // login whose browser never comes back.
        made->setTimeouts(3000, 5000);
        made->setProgramName("Zantro Solvari");
        made->setBrowserOpener([this](const QUrl& url) { return browser.Open(url); });
        return made;
    }

    // Starts a request and returns the record of its callbacks. The recorder keeps a reference to
    // its Outcome; outcomes is a std::list, whose elements stay in place as it grows, so earlier
    // references survive later calls.
    template <class Start>
    Outcome& Run(Start start)
    {
        outcomes.emplace_back();
        Outcome& outcome = outcomes.back();
        const auto record = [&outcome](RequestResult result, const QString& value) {
            // A callback made inside start() finds returned still false and counts as early; one
            // made later from the event loop finds it true.
            outcome.early = !outcome.returned;
            ++outcome.calls;
            outcome.result = result;
            outcome.value = value;
        };
        // Set once start() has returned, so cancelOperation(lastId) refers to the request started
        // last, not to earlier ones that are still open.
        lastId = start(record);
        outcome.returned = true;
        return outcome;
    }

    Outcome& Login()
    {
        return Run([this](auto record) {
            return protocol->login({}, [record](OperationId, RequestResult r) { record(r, {}); });
        });
    }

    // Runs the wait until the first callback. A second one would go unnoticed, so tests that
    // demand exactly one wait a little longer and then check calls. The default of 8000 ms exceeds
    // both timeouts set in Make(), so a request that times out by itself still counts as ended.
    bool Ended(const Outcome& outcome, int ms = 8000)
    {
        return WaitUntil([&] { return outcome.calls > 0; }, ms);
    }

    // A failed ASSERT leaves this helper but not the test that called it, which then goes on
    // without a login.
    void LogIn()
    {
        Outcome& outcome = Login();
        ASSERT_TRUE(Ended(outcome));
        ASSERT_EQ(outcome.result, Success);
    }

    int RequestsTo(const QString& path) const
    {
        // The comparison adds 1 for each request with exactly this path. The count runs from the
        // start of the test unless the test clears server.requests.
        int count = 0;
        for (const auto& request : server.requests)
            count += request.path == path;
        return count;
    }

    StandInServer server;
    Testing::FollowingBrowser browser;
    // Declared before protocol, hence destroyed after it: the protocol's store refers to this map.
    std::map<QString, QString> stored;
    std::unique_ptr<FacebookProtocol> protocol;
    std::list<Outcome> outcomes;
    OperationId lastId = 0;
};

// Follows a full login and then takes apart the address the browser was sent to, the page it ended
// on and the stored entry.
TEST_F(FacebookProtocolTest, LoginSendsPkceAndStateAndKeepsTheToken)
{
    Outcome& outcome = Login();
    ASSERT_TRUE(Ended(outcome));
    EXPECT_EQ(outcome.result, Success);
    EXPECT_FALSE(outcome.early);
    EXPECT_TRUE(protocol->isLoggedIn());

    const QUrlQuery page(browser.opened);
    EXPECT_EQ(page.queryItemValue("code_challenge_method"), "S256");
    // The service checked the verifier against this very challenge.
    EXPECT_EQ(server.checkedChallenge, page.queryItemValue("code_challenge"));
    EXPECT_GE(page.queryItemValue("state").size(), 40);
    EXPECT_EQ(page.queryItemValue("scope"), "public_profile,user_photos,publish_actions");
    // Decoded in full, because the redirect address is itself a percent-encoded value inside the
    // query.
    const QUrl redirect(page.queryItemValue("redirect_uri", QUrl::FullyDecoded));
    EXPECT_EQ(redirect.host(), "127.0.0.1");
    EXPECT_GT(redirect.port(), 0);

    // The login's callback does not wait for the browser to get its last page, so that needs a
    // wait of its own.
    ASSERT_TRUE(WaitUntil([&] { return browser.finished; }));
    EXPECT_EQ(browser.finalUrl.port(), redirect.port());
    EXPECT_TRUE(browser.page.contains("close this page"));
    // The closing page must not repeat the code or the state that arrived in the redirect.
    EXPECT_FALSE(browser.page.contains(StandInServer::CODE));
    EXPECT_FALSE(browser.page.contains(page.queryItemValue("state").toLatin1()));
    EXPECT_EQ(stored["facebook/token"], StandInServer::TOKEN);

    // The listener is gone with the login.
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(redirect.port()));
    EXPECT_FALSE(probe.waitForConnected(1000) && probe.waitForReadyRead(500));
}

TEST_F(FacebookProtocolTest, StoredLoginNeedsNoBrowser)
{
    LogIn();
    // The second protocol has the stored map as its link to the first, which is then destroyed, so
    // the login it reports can come from the stored entries alone.
    const auto again = Make();
    protocol = nullptr;
    EXPECT_TRUE(again->isLoggedIn());
    Outcome& outcome =
        Run([&](auto record) { return again->login({}, [record](OperationId, RequestResult r) { record(r, {}); }); });
    ASSERT_TRUE(Ended(outcome));
    EXPECT_EQ(outcome.result, Success);
    // Even a login that needs no request reports after login() has returned.
    EXPECT_FALSE(outcome.early);
    // The one visit belongs to LogIn(); the second login added none.
    EXPECT_EQ(RequestsTo("/dialog/oauth"), 1);
}

TEST_F(FacebookProtocolTest, ExpiredLoginIsNotALogin)
{
    stored["facebook/token"] = StandInServer::TOKEN;
    // The expiry is kept as text in seconds since the epoch. Ten seconds in the past means no
    // login, a hundred ahead means a valid one, with the same token both times.
    stored["facebook/expires"] = QString::number(QDateTime::currentSecsSinceEpoch() - 10);
    EXPECT_FALSE(Make()->isLoggedIn());
    stored["facebook/expires"] = QString::number(QDateTime::currentSecsSinceEpoch() + 100);
    EXPECT_TRUE(Make()->isLoggedIn());
}

// Takes a login through three bad redirects and two bad token replies; each must give one Error
// and leave no token stored.
TEST_F(FacebookProtocolTest, RedirectsThatDoNotMatchFailTheLogin)
{
    struct Case
    {
        const char* name;
        std::function<void(StandInServer&)> arrange;
    };
    const Case cases[] = {
        {"wrong state",
         [](StandInServer& s) {
             s.redirectState = QStringLiteral("forged");
         }},
        {"missing state",
         [](StandInServer& s) {
             s.redirectState = QString();
         }},
        {"access denied",
         [](StandInServer& s) {
             s.redirectError = QStringLiteral("access_denied");
         }},
        {"token reply not JSON",
         [](StandInServer& s) {
             s.tokenReply = "<html>oops</html>";
         }},
        {"token reply without token",
         [](StandInServer& s) {
             s.tokenReply = R"({"token_type":"bearer"})";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case. redirectState is reset, not set to a null string, because a
        // null string is itself the case of the missing state.
        server.redirectState.reset();
        server.redirectError.clear();
        server.tokenReply.clear();
        c.arrange(server);
        protocol = Make();
        Outcome& outcome = Login();
        ASSERT_TRUE(Ended(outcome));
        EXPECT_EQ(outcome.result, Error);
        // The condition is never true, so this just runs the event loop for 100 ms and gives a
        // second callback the chance to show up.
        WaitUntil([] { return false; }, 100);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(protocol->isLoggedIn());
        // Covers both a token that was never stored and one stored as empty, as operator[] adds an
        // empty entry for a missing key.
        EXPECT_TRUE(stored["facebook/token"].isEmpty());
    }
    // The tampered and refused redirects never reached the token address.
    EXPECT_EQ(RequestsTo("/oauth/access_token"), 2);
}

TEST_F(FacebookProtocolTest, OversizedSlowAndStrayRedirectRequestsDoNotSpoilTheLogin)
{
    QUrl page;
    // Notes the address without opening it, so the test can send its own requests to the listener
    // before the real redirect.
    protocol->setBrowserOpener([&](const QUrl& url) {
        page = url;
        return true;
    });
    Outcome& outcome = Login();
    // Reads page without waiting: the opener runs within login(), so the address is known once
    // Login() returns.
    const QUrl redirect(QUrlQuery(page).queryItemValue("redirect_uri", QUrl::FullyDecoded));
    const auto port = static_cast<quint16>(redirect.port());

    QTcpSocket oversized;
    oversized.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(oversized.waitForConnected(2000));
    // 17 + 20000 bytes with no line end go past the limit of 8192, so the size check refuses the
    // request before anything is parsed.
    oversized.write("GET /?code=x&pad=" + QByteArray(20000, 'a'));
    ASSERT_TRUE(WaitUntil([&] { return oversized.state() == QAbstractSocket::UnconnectedState; }, 5000));
    // The answer may be cut by the reset that the unread rest of the request causes.
    const QByteArray refusal = oversized.readAll();
    EXPECT_TRUE(refusal.isEmpty() || refusal.startsWith("HTTP/1.1 431")) << refusal.toStdString();

    QTcpSocket slow;
    slow.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(slow.waitForConnected(2000));
    // Without the blank line the listener keeps waiting for the rest, and this connection stays
    // open beside the ones that follow.
    slow.write("GET /?code=");

    QTcpSocket stray;
    stray.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(stray.waitForConnected(2000));
    stray.write("GET /favicon.ico HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(WaitUntil([&] { return stray.state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_TRUE(stray.readAll().startsWith("HTTP/1.1 404"));
    // Neither the refused requests nor the unfinished one, though two of them carry a code, may
    // end the login.
    EXPECT_EQ(outcome.calls, 0);

    // The real redirect comes last and must still find the listener open.
    browser.Open(page);
    ASSERT_TRUE(Ended(outcome));
    EXPECT_EQ(outcome.result, Success);
    // The slow sender is cut off with the listener.
    EXPECT_TRUE(WaitUntil([&] { return slow.state() == QAbstractSocket::UnconnectedState; }, 5000));
}

TEST_F(FacebookProtocolTest, LoginEndsOnceOnTimeOutAndOnCancelInEachPhase)
{
    // 300 ms for the login, with an opener that claims success but visits nothing, so the wait for
    // the redirect has to run out.
    protocol->setTimeouts(3000, 300);
    protocol->setBrowserOpener([](const QUrl&) { return true; });
    Outcome& timedOut = Login();
    ASSERT_TRUE(Ended(timedOut));
    EXPECT_EQ(timedOut.result, Error);

    // Waiting for the redirect: the listener closes at once.
    QUrl page;
    protocol->setTimeouts(3000, 5000);
    protocol->setBrowserOpener([&](const QUrl& url) {
        page = url;
        return true;
    });
    Outcome& waiting = Login();
    protocol->cancelOperation(lastId);
    // Checked without running the event loop: cancelOperation() makes the callback before it
    // returns.
    EXPECT_EQ(waiting.calls, 1);
    EXPECT_EQ(waiting.result, Cancelled);
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost,
                        static_cast<quint16>(QUrl(QUrlQuery(page).queryItemValue("redirect_uri")).port()));
    EXPECT_FALSE(probe.waitForConnected(1000) && probe.waitForReadyRead(500));

    // Exchanging the code.
    server.Serve("/oauth/access_token", StandInServer::Reply::Hang());
    protocol->setBrowserOpener([this](const QUrl& url) { return browser.Open(url); });
    Outcome& exchanging = Login();
    // Waits until the exchange has reached the server; cancelling sooner would hit the wait for
    // the redirect again. The count is 1 because the two logins before never got a redirect.
    ASSERT_TRUE(WaitUntil([&] { return RequestsTo("/oauth/access_token") == 1; }));
    protocol->cancelOperation(lastId);
    EXPECT_EQ(exchanging.result, Cancelled);

    // Leaves time for late callbacks, then checks that all three logins were reported once.
    WaitUntil([] { return false; }, 400);
    EXPECT_EQ(timedOut.calls, 1);
    EXPECT_EQ(waiting.calls, 1);
    EXPECT_EQ(exchanging.calls, 1);
    EXPECT_FALSE(protocol->isLoggedIn());
}

// Each row breaks one condition of a login. The Error must come before the browser is opened, yet
// not before login() has returned.
TEST_F(FacebookProtocolTest, UnconfiguredOrInsecureLoginFailsWithoutABrowser)
{
    struct Case
    {
        const char* name;
        const char* clientId;
        const char* redirect;
        const char* authorize;
    };
    const Case cases[] = {
        {"no application id", "", "http://127.0.0.1:0/", nullptr},
        {"redirect off the loopback host", StandInServer::CLIENT_ID, "http://192.0.2.1:0/", nullptr},
        {"login page over plain http elsewhere", StandInServer::CLIENT_ID, "http://127.0.0.1:0/",
         "http://example.com/dialog/oauth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FacebookProtocol bad({c.clientId, StandInServer::SECRET, "public_profile", c.redirect, {}, {}}, nullptr);
        // A null authorize keeps the default endpoints, so the first two rows fail for their own
        // reason and not for the login page.
        if (c.authorize) {
            FacebookProtocol::Endpoints endpoints;
            endpoints.authorize = QUrl(c.authorize);
            bad.setEndpoints(endpoints);
        }
        bool opened = false;
        // The assignment also gives the return value, so the opener reports success if it is ever
        // called.
        bad.setBrowserOpener([&](const QUrl&) { return opened = true; });
        Outcome& outcome =
            Run([&](auto record) { return bad.login({}, [record](OperationId, RequestResult r) { record(r, {}); }); });
        ASSERT_TRUE(Ended(outcome));
        EXPECT_EQ(outcome.result, Error);
        EXPECT_FALSE(outcome.early);
        EXPECT_FALSE(opened);
    }
}

// One request of the API: how to start it, the path it asks for, and what success gives.
struct Call
{
    const char* name;
    QString path;
    // Takes the protocol as an argument and turns the typed result into text, so one loop can run
    // all rows and compare one string.
    std::function<OperationId(FacebookProtocol&, std::function<void(RequestResult, const QString&)>)> start;
    QString expected;
};

// The row order matters: tests take row 0, the user name, as a simple request. Just the two upload
// rows use photo, so Calls({}) will do for the others.
std::vector<Call> Calls(const QString& photo)
{
    using Album = Ability::Albums::Album;
    return {
        {"user name", "/api/me",
         [](FacebookProtocol& p, auto record) {
             return p.userName([record](OperationId, RequestResult r, const QString& v) { record(r, v); });
         },
         QStringLiteral("Jürgen Ødegaard")},
        {"profile", "/api/me",
         [](FacebookProtocol& p, auto record) {
             return p.userProfileUrl(
                 [record](OperationId, RequestResult r, const QUrl& v) { record(r, v.toString()); });
         },
         "https://www.facebook.com/profile.php?id=42"},
        {"permissions", "/api/me/permissions",
         [](FacebookProtocol& p, auto record) {
             return p.userPermissions(
                 [record](OperationId, RequestResult r, const QStringList& v) { record(r, v.join(',')); });
         },
         "public_profile,user_photos"},
        {"albums", "/api/me/albums",
         [](FacebookProtocol& p, auto record) {
             return p.albums([record](OperationId, RequestResult r, const QList<Album>& albums) {
                 // Each album becomes id:name:description:privacy. Album 11 gives
                 // "11:Trips:Summer:3", and the gap in "12:Mine::0" is an empty description.
                 QStringList text;
                 for (const Album& a : albums)
                     text << QString("%1:%2:%3:%4").arg(a.id, a.name, a.description).arg(a.privacy);
                 record(r, text.join(' '));
             });
         },
         "11:Trips:Summer:3 12:Mine::0"},
        {"album creation", "/api/me/albums",
         [](FacebookProtocol& p, auto record) {
             // The name holds a letter outside ASCII, spaces and a plus sign, which form encoding
             // would read as a space if left unescaped. It must come back unchanged.
             return p.createAlbum({{}, "Új + album", "about", Ability::Albums::Friends},
                                  [record](OperationId, RequestResult r, const Album& a) {
                                      // A failed creation has to record an empty value, which a
                                      // bare ":" between two empty fields would not be.
                                      record(r, a.id.isEmpty() ? "" : a.id + ":" + a.name);
                                  });
         },
         "77:Új + album"},
        {"feed post", "/api/me/feed",
         [](FacebookProtocol& p, auto record) {
             return p.post({{FacebookProtocol::FIELD_MESSAGE, "Hi #tag"}, {FacebookProtocol::FIELD_MEDIA, "555"}},
                           [record](OperationId, RequestResult r, const QUrl& v) { record(r, v.toString()); });
         },
         "https://www.facebook.com/42_99"},
        {"unpublished upload", "/api/me/photos",
         [photo](FacebookProtocol& p, auto record) {
             return p.uploadPhoto(photo,
                                  {{FacebookProtocol::FIELD_ALBUM, FacebookProtocol::ALBUM_DEFAULT},
                                   {FacebookProtocol::FIELD_CAPTION, "A caption"},
                                   {FacebookProtocol::FIELD_PRIVACY, FacebookProtocol::PRIVACY_ME},
                                   {FacebookProtocol::FIELD_PUBLISHED, FacebookProtocol::PUBLISH_FALSE}},
                                  [record](OperationId, RequestResult r, const QUrl& v) { record(r, v.toString()); });
         },
         "https://www.facebook.com/photo.php?fbid=555"},
        {"upload to an album", "/api/11/photos",
         [photo](FacebookProtocol& p, auto record) {
             // The album identifier becomes part of the path: 11 asks for /api/11/photos, while
             // ALBUM_DEFAULT above asks for /api/me/photos. The result differs as well: a
             // published photo gives the address of its post, 42_555, an unpublished one that of
             // the photo, 555.
             return p.uploadPhoto(photo,
                                  {{FacebookProtocol::FIELD_ALBUM, "11"},
                                   {FacebookProtocol::FIELD_CAPTION, "A caption"},
                                   {FacebookProtocol::FIELD_PUBLISHED, FacebookProtocol::PUBLISH_TRUE}},
                                  [record](OperationId, RequestResult r, const QUrl& v) { record(r, v.toString()); });
         },
         "https://www.facebook.com/42_555"},
    };
}

class FacebookCallsTest : public FacebookProtocolTest
{
protected:
    FacebookCallsTest()
    {
        // The file is closed when this local object goes at the end of the constructor, so its
        // content is complete before a test uploads it.
        QFile file(folder.filePath("photo.jpg"));
        file.open(QIODevice::WriteOnly);
        file.write(StandInServer::PICTURE);
    }

    Outcome& Start(const Call& call)
    {
        return Run([&](auto record) { return call.start(*protocol, record); });
    }

    QTemporaryDir folder;
};

// Puts each row through success, a server error, a timeout and a cancellation, in that order, and
// checks at the end that each was reported once.
TEST_F(FacebookCallsTest, EachCallSucceedsFailsTimesOutAndCancelsOnce)
{
    LogIn();
    // Replies that hang now end after 400 ms; the login had to be done before with the longer
    // limit.
    protocol->setTimeouts(400, 5000);
    for (const Call& call : Calls(folder.filePath("photo.jpg"))) {
        SCOPED_TRACE(call.name);
        // Restores the normal reply. Rows share paths, such as /api/me/albums for listing and
        // creating, so the hanging reply of one row would otherwise meet the next.
        server.Serve(call.path, StandInServer::Route());
        // Makes request 0 below the first of this row, and lets the later count of 4 start from
        // nothing.
        server.requests.clear();

        Outcome& success = Start(call);
        ASSERT_TRUE(Ended(success));
        EXPECT_EQ(success.result, Success);
        EXPECT_EQ(success.value, call.expected);
        EXPECT_FALSE(success.early);
        EXPECT_EQ(server.requests.value(0).headers.value("authorization"),
                  QByteArray("Bearer ") + StandInServer::TOKEN);
        EXPECT_EQ(server.requests.value(0).headers.value("user-agent"), "Zantro Solvari");

        server.Serve(call.path, StandInServer::Reply{500, R"({"error":{}})"});
        Outcome& error = Start(call);
        ASSERT_TRUE(Ended(error));
        EXPECT_EQ(error.result, Error);
        // A failure must not pass on part of a result.
        EXPECT_TRUE(error.value.isEmpty());

        server.Serve(call.path, StandInServer::Reply::Hang());
        Outcome& timedOut = Start(call);
        ASSERT_TRUE(Ended(timedOut));
        EXPECT_EQ(timedOut.result, Error);

        Outcome& cancelled = Start(call);
        // One request each for success, error, timeout and this one make 4, so the cancelled
        // request has reached the server and is still hanging.
        ASSERT_TRUE(WaitUntil([&] { return server.requests.size() == 4; }));
        protocol->cancelOperation(lastId);
        EXPECT_EQ(cancelled.calls, 1);
        EXPECT_EQ(cancelled.result, Cancelled);
        // Cancelling an operation that has already ended must not call back again; the final count
        // would show it.
        protocol->cancelOperation(lastId);

        // 500 ms is longer than the 400 ms limit, so a timeout still running for the cancelled
        // request would fire within this wait.
        WaitUntil([] { return false; }, 500);
        for (const Outcome* outcome : {&success, &error, &timedOut, &cancelled})
            EXPECT_EQ(outcome->calls, 1);
    }
}

TEST_F(FacebookCallsTest, PictureIsFetchedWithoutTheTokenAndKeptInTheCache)
{
    LogIn();
    Outcome& outcome = Run([&](auto record) {
        return protocol->userPicture([record](OperationId, RequestResult r, const QString& v) { record(r, v); });
    });
    ASSERT_TRUE(Ended(outcome));
    ASSERT_EQ(outcome.result, Success);
    // The value is the path of the cached file, not the picture or its address.
    EXPECT_EQ(outcome.value, FacebookProtocol::pictureCachePath());
    EXPECT_FALSE(QImage(outcome.value).isNull());

    protocol->logout();
    // Logging out removes the cached picture along with the stored token.
    EXPECT_FALSE(QFile::exists(outcome.value));
    EXPECT_FALSE(protocol->isLoggedIn());
    EXPECT_TRUE(stored["facebook/token"].isEmpty());
}

// Fetching the picture takes two steps: the API names an address, then the image is loaded from
// there. The table spoils the second step, the last case the first.
TEST_F(FacebookCallsTest, PictureFailsOnEachPhaseAndOnBadContent)
{
    LogIn();
    protocol->setTimeouts(400, 5000);
    const auto picture = [this](auto record) {
        return protocol->userPicture([record](OperationId, RequestResult r, const QString& v) { record(r, v); });
    };
    struct Case
    {
        const char* name;
        StandInServer::Reply reply;
    };
    const Case cases[] = {
        {"not an image", {200, "plain text"}},
        {"too large", {200, QByteArray(FacebookProtocol::MAX_PICTURE_SIZE + 1, 'x')}},
        {"missing", {404, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Serve("/cdn/picture.png", c.reply);
        Outcome& outcome = Run(picture);
        ASSERT_TRUE(Ended(outcome));
        EXPECT_EQ(outcome.result, Error);
    }

    // Cancelled while the picture itself is on its way.
    server.Serve("/cdn/picture.png", StandInServer::Reply::Hang());
    Outcome& cancelled = Run(picture);
    // The three cases above made one request each, so the fourth is this one. The id that
    // userPicture() returned must also cancel the second step.
    ASSERT_TRUE(WaitUntil([&] { return RequestsTo("/cdn/picture.png") == 4; }));
    protocol->cancelOperation(lastId);
    EXPECT_EQ(cancelled.calls, 1);
    EXPECT_EQ(cancelled.result, Cancelled);

    // A picture address of plain http elsewhere is not fetched.
    server.Serve("/api/me/picture", StandInServer::Reply{200, R"({"data":{"url":"http://example.com/p.png"}})"});
    Outcome& insecure = Run(picture);
    ASSERT_TRUE(Ended(insecure));
    EXPECT_EQ(insecure.result, Error);
}

TEST_F(FacebookCallsTest, CallsWithoutLoginOrWithForgedIdentifiersFailFromTheEventLoop)
{
    // The missing login is known at once, but the failure must still come from the event loop, so
    // calls is 0 right after the start.
    Outcome& noLogin = Start(Calls({})[0]);
    EXPECT_EQ(noLogin.calls, 0);
    ASSERT_TRUE(Ended(noLogin));
    EXPECT_EQ(noLogin.result, Error);

    LogIn();
    Outcome& album = Run([&](auto record) {
        // An album identifier goes into the request path, so one with path parts could lead to
        // another address; it has to fail instead.
        return protocol->uploadPhoto(folder.filePath("photo.jpg"), {{FacebookProtocol::FIELD_ALBUM, "../me/feed"}},
                                     [record](OperationId, RequestResult r, const QUrl&) { record(r, {}); });
    });
    Outcome& missing = Run([&](auto record) {
        return protocol->uploadPhoto(folder.filePath("none.jpg"), {},
                                     [record](OperationId, RequestResult r, const QUrl&) { record(r, {}); });
    });
    // Both uploads were started before either is waited for, and each must fail on its own.
    for (Outcome* outcome : {&album, &missing}) {
        ASSERT_TRUE(Ended(*outcome));
        EXPECT_EQ(outcome->result, Error);
        EXPECT_FALSE(outcome->early);
    }
    EXPECT_EQ(RequestsTo("/api/me/feed"), 0);
}

TEST_F(FacebookCallsTest, DestroyingTheProtocolEndsEveryRequest)
{
    LogIn();
    server.Serve("/api/me", StandInServer::Reply::Hang());
    Outcome& pending = Start(Calls({})[0]);
    // The destructor itself makes the callback, so the checks below need no event loop. What a
    // callback refers to must therefore still exist when the protocol is destroyed.
    protocol.reset();
    EXPECT_EQ(pending.calls, 1);
    EXPECT_EQ(pending.result, Cancelled);
}

TEST_F(FacebookCallsTest, TheLogHoldsNoSecretCodeOrToken)
{
    // Raises glog's verbosity so that detailed messages are written too and the search below
    // covers them.
    FLAGS_v = 10;
    Zantro::Testing::LogCapture log;
    LogIn();
    protocol->setTimeouts(300, 5000);
    for (const Call& call : Calls(folder.filePath("photo.jpg"))) {
        server.Serve(call.path, StandInServer::Route());
        // Checks just that the call ended; the results themselves are tested above.
        ASSERT_TRUE(Ended(Start(call)));
        // The error body holds the token, so logging a failed reply's text would be caught.
        server.Serve(call.path, StandInServer::Reply{500, StandInServer::TOKEN});
        ASSERT_TRUE(Ended(Start(call)));
        server.Serve(call.path, StandInServer::Reply::Hang());
        ASSERT_TRUE(Ended(Start(call)));
    }
    // The same for the exchange: a reply that cannot be parsed, with the token in it.
    server.tokenReply = QByteArray("not json ") + StandInServer::TOKEN;
    // Without the logout the next login would succeed from the stored token and never ask for this
    // reply.
    protocol->logout();
    ASSERT_TRUE(Ended(Login()));
    FLAGS_v = 0;

    std::string all;
    for (auto severity : {google::GLOG_INFO, google::GLOG_WARNING, google::GLOG_ERROR})
        for (const std::string& line : log.Lines(severity))
            all += line + "\n";
    // An empty capture would let the search below pass without having looked at anything.
    EXPECT_FALSE(all.empty());
    for (const char* secret : {StandInServer::TOKEN, StandInServer::CODE, StandInServer::SECRET})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

} // namespace
} // namespace Zantro::Social
