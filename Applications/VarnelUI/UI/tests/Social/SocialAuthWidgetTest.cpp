/*
 * Checks the login panel by its labels, its logo and its signals, mostly against a login ability
 * that keeps every request open until the test answers it. A panel made while logged in asks for
 * name, profile address and picture at once; one made logged out asks only after a successful
 * login. This lets the tests choose the order of answers, make some fail, or end the panel while
 * requests are open. The last test runs the same panel on the real protocol class with a local
 * server. In all of them the ability must outlive the panel, which cancels its open requests when
 * it is destroyed.
 */
#include <VarnelUI/UI/SocialAuthWidget.h>

#include "StandInServer.h"

#include <ShareProtocol/Ability.h>
#include <ShareProtocol/FacebookProtocol.h>
#include <TestSupport/WaitUntil.h>
#include <ZQtUtil/AlertBox.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolTip>

#include <gtest/gtest.h>

#include <map>

namespace Zantro::Varnel {
namespace {

using Social::OperationId;
using Social::RequestResult;
using Zantro::Testing::WaitUntil;

// A login ability whose answers the test hands out one by one; cancelling answers at once.
class FakeAuth : public Social::Ability::Auth
{
public:
    void cancelOperation(OperationId id) override
    {
        // Counts every call, also one for an id that is no longer open. The callback runs inside
        // this call, so a panel that cancels gets the Cancelled answer before its own method goes
        // on.
        ++cancels;
        Answer(id, Social::Cancelled);
    }
    bool isLoggedIn() const override { return loggedIn; }
    OperationId login(const QMap<QString, QString>&, Social::Ability::Callback callback) override
    {
        return Add("login", [this, callback](OperationId id, RequestResult r) {
            // The flag is set before the callback, so the panel already sees isLoggedIn as true
            // there. A failed or cancelled attempt does not end an earlier login.
            loggedIn = loggedIn || r == Social::Success;
            callback(id, r);
        });
    }
    void logout() override { loggedIn = false; }
    OperationId userName(Social::Ability::TextCallback callback) override
    {
        // The name is read when the answer is given, not when it is asked for. The profile address
        // and the picture work the same way.
        return Add("name", [this, callback](OperationId id, RequestResult r) { callback(id, r, name); });
    }
    OperationId userProfileUrl(Social::Ability::UrlCallback callback) override
    {
        return Add("profile", [this, callback](OperationId id, RequestResult r) { callback(id, r, profile); });
    }
    OperationId userPicture(Social::Ability::TextCallback callback) override
    {
        return Add("picture", [this, callback](OperationId id, RequestResult r) { callback(id, r, picture); });
    }

    // Answers every open request of that kind.
    void Answer(const QString& kind, RequestResult result = Social::Success)
    {
        // Walks over a copy because a callback may add or cancel requests and so change the map.
        // Requests added meanwhile are not answered: answering "login" leaves the three requests
        // that follow it open. An id that has gone in the meantime is skipped by the lookup.
        for (const auto& [id, request] : std::map<OperationId, Request>(open_))
            if (request.kind == kind)
                Answer(id, result);
    }
    int Pending(const QString& kind) const
    {
        int count = 0;
        for (const auto& entry : open_)
            count += entry.second.kind == kind;
        return count;
    }
    int OpenCount() const { return static_cast<int>(open_.size()); }

    bool loggedIn = false;
    QString name = QStringLiteral("Ada Lovelace");
    QUrl profile{QStringLiteral("https://www.facebook.com/profile.php?id=7")};
    QString picture;
    int cancels = 0;

private:
    // One open request: the kind lets a test pick it, and the function ends in the caller's
    // callback.
    struct Request
    {
        QString kind;
        std::function<void(OperationId, RequestResult)> answer;
    };

    OperationId Add(const QString& kind, std::function<void(OperationId, RequestResult)> answer)
    {
        // The counter is raised before use, so ids start at 1 and are not reused.
        open_[++next_] = {kind, std::move(answer)};
        return next_;
    }
    void Answer(OperationId id, RequestResult result)
    {
        // An id is answered at most once; a second answer or a late cancel finds nothing and
        // returns.
        const auto found = open_.find(id);
        if (found == open_.end())
            return;
        // The function is copied and its entry erased before the call. The callback may change the
        // map, and OpenCount has to leave this request out by then.
        const auto answer = found->second.answer;
        open_.erase(found);
        answer(id, result);
    }

    std::map<OperationId, Request> open_;
    OperationId next_ = 0;
};

// Owns the ability as a member, while the panels are locals of the tests, so a panel is destroyed
// first and can still cancel through it.
class SocialAuthWidgetTest : public ::testing::Test
{
protected:
    std::unique_ptr<SocialAuthWidget> Make(bool toolTip = true)
    {
        auto panel = std::make_unique<SocialAuthWidget>(&auth, nullptr, toolTip);
        // The labels belong to the panel made last, so these pointers are valid only while that
        // panel lives and are set anew by each call.
        label = panel->findChild<QLabel*>("label");
        labelLog = panel->findChild<QLabel*>("labelLog");
        logo = panel->findChild<QLabel*>("logo");
        return panel;
    }

    void LogInAndAnswerAll(SocialAuthWidget& panel)
    {
        panel.login();
        // The login has to be answered first, because the other three requests do not exist before
        // it succeeds.
        auth.Answer("login");
        for (const char* kind : {"picture", "name", "profile"})
            auth.Answer(kind);
    }

    // Returns an image because QImage compares by content, which tells the default logo from a
    // loaded picture.
    static QImage Logo(const QLabel* logo) { return logo->pixmap(Qt::ReturnByValue).toImage(); }

    FakeAuth auth;
    QLabel* label = nullptr;
    QLabel* labelLog = nullptr;
    QLabel* logo = nullptr;
};

TEST_F(SocialAuthWidgetTest, LoggedOutAndLoggedInLooks)
{
    QTemporaryDir folder;
    // The picture is larger than the logo, so the 80 by 80 result below shows that it was scaled.
    QImage square(120, 120, QImage::Format_RGB32);
    square.fill(Qt::red);
    auth.picture = folder.filePath("me.png");
    ASSERT_TRUE(square.save(auth.picture));

    auto panel = Make();
    EXPECT_EQ(panel->objectName(), "SocialAuthWidget");
    EXPECT_EQ(panel->size(), QSize(400, 80));
    EXPECT_EQ(label->text(), "You are not authorised");
    EXPECT_TRUE(labelLog->text().contains(">Login</a>"));
    const QImage defaultLogo = Logo(logo);
    EXPECT_FALSE(defaultLogo.isNull());
    EXPECT_EQ(auth.OpenCount(), 0);

    QSignalSpy loggedIn(panel.get(), &SocialAuthWidget::loggedIn);
    panel->login();
    EXPECT_EQ(label->text(), "You are not authorised") << "unchanged until the login answers";
    auth.Answer("login");
    ASSERT_EQ(loggedIn.size(), 1);
    EXPECT_TRUE(loggedIn.at(0).at(0).toBool());
    EXPECT_TRUE(labelLog->text().contains(">Logout</a>"));
    EXPECT_TRUE(label->text().contains("User Name"));
    EXPECT_TRUE(label->text().contains(SocialAuthWidget::PROFILE_PLACEHOLDER));

    // Another order than in LogInAndAnswerAll, since the text has to come out the same whichever
    // answer arrives first.
    for (const char* kind : {"profile", "name", "picture"})
        auth.Answer(kind);
    EXPECT_EQ(label->text(), "<font>You are authorised as</font><br> <a "
                             "href=\"https://www.facebook.com/profile.php?id=7\">Ada Lovelace</a>");
    const QImage round = Logo(logo);
    ASSERT_EQ(round.size(), QSize(80, 80));
    // The circle has radius 40 around the middle, and the corner lies about 56 away from it, so it
    // must be fully transparent.
    EXPECT_EQ(qAlpha(round.pixel(0, 0)), 0) << "corners are cut round";
    EXPECT_EQ(QColor(round.pixel(40, 40)), QColor(Qt::red));
}

TEST_F(SocialAuthWidgetTest, NamesAreTextAndProfileLinksStayOnTheServiceSite)
{
    // The name is escaped so that its markup shows as text. An address that is not https on the
    // expected host is replaced by the placeholder while the name still appears, and a quote in an
    // accepted address is encoded as %22, so it cannot end the href.
    const struct
    {
        const char* name;
        QString userName;
        QUrl profile;
        QString expectedHref;
        QString expectedName;
    } cases[] = {
        {"markup in the name", "<b>Bold</b> & co", QUrl("https://www.facebook.com/x"), "https://www.facebook.com/x",
         "&lt;b&gt;Bold&lt;/b&gt; &amp; co"},
        {"javascript address", "Eve", QUrl("javascript:alert(1)"), SocialAuthWidget::PROFILE_PLACEHOLDER, "Eve"},
        {"file address", "Eve", QUrl("file:///etc/passwd"), SocialAuthWidget::PROFILE_PLACEHOLDER, "Eve"},
        {"another host", "Eve", QUrl("https://www.facebook.com.example.org/x"), SocialAuthWidget::PROFILE_PLACEHOLDER,
         "Eve"},
        {"plain http", "Eve", QUrl("http://www.facebook.com/x"), SocialAuthWidget::PROFILE_PLACEHOLDER, "Eve"},
        {"quote in the address", "Eve", QUrl("https://www.facebook.com/a\"onclick=\"x"),
         "https://www.facebook.com/a%22onclick=%22x", "Eve"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous round left the flag set, and a panel made then would send its requests
        // before the login.
        auth.loggedIn = false;
        auth.name = c.userName;
        auth.profile = c.profile;
        auto panel = Make();
        // Wide enough that no name of the table is shortened, which would spoil the exact
        // comparison.
        panel->setMaxUserNameSize(2000);
        LogInAndAnswerAll(*panel);
        // Both values go into one arg call, which replaces the markers in a single pass. With two
        // chained calls the %22 inside the address would itself be taken for a marker.
        EXPECT_EQ(label->text().toStdString(), QString("<font>You are authorised as</font><br> <a href=\"%1\">%2</a>")
                                                   .arg(c.expectedHref, c.expectedName)
                                                   .toStdString());
    }
}

TEST_F(SocialAuthWidgetTest, LongNamesAreElidedToTheStyledWidth)
{
    auth.name = QString(60, 'W');
    auto panel = Make();
    LogInAndAnswerAll(*panel);
    // The character is the ellipsis that stands for the part cut off.
    EXPECT_TRUE(label->text().contains(QChar(0x2026)));
    EXPECT_FALSE(label->text().contains(auth.name));

    // In a style sheet selector the colons of a namespace are written as dashes, and qproperty-
    // sets a Qt property of the widget.
    panel->setStyleSheet("Zantro--Varnel--SocialAuthWidget { qproperty-MaxUserNameSize: 4000; }");
    // Style sheet properties are applied when a widget is polished, which normally happens on
    // showing, and this panel is not shown.
    panel->ensurePolished();
    EXPECT_EQ(panel->maxUserNameSize(), 4000);
    auth.loggedIn = false;
    // The same name is fetched again, so that the label is built with the new width and shows all
    // 60 letters.
    LogInAndAnswerAll(*panel);
    EXPECT_TRUE(label->text().contains(auth.name));
}

TEST_F(SocialAuthWidgetTest, FailedAnswersLeaveThePlaceholders)
{
    // The picture request itself succeeds in both rounds, once without a path and once with a path
    // that cannot be loaded, so keeping the default logo depends on the picture and not on the
    // result code.
    for (const char* picture : {"", "/nonexistent/picture.png"}) {
        SCOPED_TRACE(picture);
        auth.loggedIn = true;
        auth.picture = picture;
        auto panel = Make();
        // Taken before any answer, so that it is the logo of an untouched panel.
        const QImage defaultLogo = Logo(logo);
        auth.Answer("name", Social::Error);
        auth.Answer("profile", Social::Error);
        auth.Answer("picture");
        EXPECT_TRUE(label->text().contains("User Name"));
        EXPECT_TRUE(label->text().contains(SocialAuthWidget::PROFILE_PLACEHOLDER));
        EXPECT_EQ(Logo(logo), defaultLogo);
    }
}

TEST_F(SocialAuthWidgetTest, AFailedLoginShowsTheToolTipOnlyWhenAskedAndAlwaysSignals)
{
    for (const bool toolTip : {true, false}) {
        SCOPED_TRACE(toolTip);
        auto panel = Make(toolTip);
        panel->show();
        // Tool tips belong to the whole application, so one round must not inherit the text of
        // another.
        QToolTip::hideText();
        QSignalSpy loggedIn(panel.get(), &SocialAuthWidget::loggedIn);
        panel->login();
        auth.Answer("login", Social::Error);
        ASSERT_EQ(loggedIn.size(), 1);
        EXPECT_FALSE(loggedIn.at(0).at(0).toBool());
        EXPECT_EQ(QToolTip::text(), toolTip ? "Auth error. Please try again." : "");
        EXPECT_EQ(label->text(), "You are not authorised");
        QToolTip::hideText();
    }
}

TEST_F(SocialAuthWidgetTest, TheLogoutLinkAsksFirst)
{
    auth.loggedIn = true;
    auto panel = Make();
    QSignalSpy loggedOut(panel.get(), &SocialAuthWidget::loggedOut);
    QStringList asked;
    QMessageBox::StandardButton answer = QMessageBox::No;
    // The responder answers the message box in place of a user. It reads the variable anew at each
    // question, so assigning Yes later changes the next answer.
    Util::AlertBox::SetResponder([&](Util::AlertBox& box) {
        asked << box.windowTitle() + "|" + box.text();
        return answer;
    });
    emit labelLog->linkActivated(SocialAuthWidget::PROFILE_PLACEHOLDER);
    EXPECT_EQ(asked, QStringList{"Logout: are you sure?|Are you sure want to logout?"});
    EXPECT_TRUE(auth.loggedIn);
    EXPECT_TRUE(labelLog->text().contains(">Logout</a>"));
    EXPECT_TRUE(loggedOut.isEmpty());

    answer = QMessageBox::Yes;
    emit labelLog->linkActivated(SocialAuthWidget::PROFILE_PLACEHOLDER);
    // The responder refers to locals of this test and has to be removed before they go out of
    // scope.
    Util::AlertBox::SetResponder({});
    EXPECT_FALSE(auth.loggedIn);
    EXPECT_EQ(loggedOut.size(), 1);
    EXPECT_EQ(label->text(), "You are not authorised");

    // Logged out, the link logs in without a question.
    emit labelLog->linkActivated(SocialAuthWidget::PROFILE_PLACEHOLDER);
    EXPECT_EQ(auth.Pending("login"), 1);
    EXPECT_EQ(asked.size(), 2);
}

TEST_F(SocialAuthWidgetTest, LogoutWithAnswersPendingKeepsTheLoggedOutLook)
{
    auth.loggedIn = true;
    auto panel = Make();
    // Name, profile address and picture, all requested during construction because the user is
    // already logged in.
    ASSERT_EQ(auth.OpenCount(), 3);
    QSignalSpy loggedOut(panel.get(), &SocialAuthWidget::loggedOut);
    // Cancelling runs the three callbacks with Cancelled before logout returns, and none of them
    // may bring the logged-in text back.
    panel->logout();
    EXPECT_EQ(loggedOut.size(), 1);
    EXPECT_EQ(auth.OpenCount(), 0) << "the panel's requests were cancelled";
    EXPECT_EQ(label->text(), "You are not authorised");
    EXPECT_TRUE(labelLog->text().contains(">Login</a>"));
}

TEST_F(SocialAuthWidgetTest, ASecondLoginGivesUpTheFirst)
{
    auto panel = Make();
    QSignalSpy loggedIn(panel.get(), &SocialAuthWidget::loggedIn);
    panel->login();
    // The first attempt is answered with Cancelled inside this call. The panel must tell that
    // apart from a failed login, which it would signal.
    panel->login();
    EXPECT_EQ(auth.Pending("login"), 1);
    EXPECT_TRUE(loggedIn.isEmpty()) << "the given-up login is not reported";
    auth.Answer("login");
    EXPECT_EQ(loggedIn.size(), 1);
}

TEST_F(SocialAuthWidgetTest, DestructionCancelsEveryRequestInFlight)
{
    auth.loggedIn = true;
    auto panel = Make();
    panel->login();
    // Three requests from construction and one from login.
    ASSERT_EQ(auth.OpenCount(), 4);
    QSignalSpy loggedIn(panel.get(), &SocialAuthWidget::loggedIn);
    // The callbacks run with Cancelled while the panel is being destroyed, and no signal may come
    // from that.
    panel.reset();
    EXPECT_EQ(auth.OpenCount(), 0);
    EXPECT_EQ(auth.cancels, 4);
    EXPECT_TRUE(loggedIn.isEmpty());
}

TEST_F(SocialAuthWidgetTest, WithoutAnAbilityThePanelStaysLoggedOut)
{
    // With a null ability both login and the link have to do nothing.
    SocialAuthWidget panel(nullptr, nullptr, true);
    panel.login();
    emit panel.findChild<QLabel*>("labelLog")->linkActivated({});
    EXPECT_EQ(panel.findChild<QLabel*>("label")->text(), "You are not authorised");
}

TEST(SocialAuthWidgetProtocolTest, ALoginThroughTheServiceShowsTheUserAndGoesWithRequestsInFlight)
{
    using Social::Testing::StandInServer;
    // Server, browser and protocol are declared before the panels, so they outlive them.
    StandInServer server;
    Social::Testing::FollowingBrowser browser;
    Social::FacebookProtocol protocol(
        {StandInServer::CLIENT_ID, StandInServer::SECRET, "public_profile", "http://127.0.0.1:0/", {}, {}}, nullptr);
    Social::FacebookProtocol::Endpoints endpoints;
    endpoints.authorize = server.Url("/dialog/oauth");
    endpoints.token = server.Url("/oauth/access_token");
    endpoints.api = server.Url("/api/");
    // Set before the login, so that each request goes to the local server.
    protocol.setEndpoints(endpoints);
    protocol.setBrowserOpener([&](const QUrl& url) { return browser.Open(url); });
    server.user = "<i>Jürgen</i>";

    auto panel = std::make_unique<SocialAuthWidget>(&protocol, nullptr, true);
    QSignalSpy loggedIn(panel.get(), &SocialAuthWidget::loggedIn);
    panel->login();
    auto* label = panel->findChild<QLabel*>("label");
    auto* logo = panel->findChild<QLabel*>("logo");
    const QImage defaultLogo = logo->pixmap(Qt::ReturnByValue).toImage();
    // The three answers arrive independently, so the wait covers name, address and picture
    // together.
    ASSERT_TRUE(WaitUntil([&] {
        return label->text().contains("&lt;i&gt;Jürgen&lt;/i&gt;") && label->text().contains("profile.php?id=42") &&
               logo->pixmap(Qt::ReturnByValue).toImage() != defaultLogo;
    }));
    ASSERT_EQ(loggedIn.size(), 1);
    EXPECT_TRUE(loggedIn.at(0).at(0).toBool());

    // Answers that never come: the panel goes at once, and its requests with it.
    server.Serve("/api/me", StandInServer::Reply::Hang());
    server.Serve("/api/me/picture", StandInServer::Reply::Hang());
    const int before = server.requests.size();
    auto again = std::make_unique<SocialAuthWidget>(&protocol, nullptr, true);
    // Waits until the new panel's three requests have reached the server, so that they are truly
    // under way when the panel goes.
    ASSERT_TRUE(WaitUntil([&] { return server.requests.size() == before + 3; }));
    again.reset();
    panel.reset();
    // The condition is never true, so this only lets events run for the full time, in which a late
    // callback to a destroyed panel would show up.
    WaitUntil([] { return false; }, 300);
    // Destroying a panel ends its requests, not the login.
    EXPECT_TRUE(protocol.isLoggedIn());
}

} // namespace
} // namespace Zantro::Varnel
