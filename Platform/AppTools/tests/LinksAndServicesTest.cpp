/*
 * Checks link actions, the network check and deferred proposals without opening a browser or
 * needing a connection. The link test swaps in its own resolver and opener, and the network test
 * its own answer. The gateway test runs the event loop by hand.
 */
#include <AppTools/ExternalStimulus.h>
#include <AppTools/LinksActionHandler.h>
#include <AppTools/NetworkCheck.h>
#include <AppTools/Tags.h>

#include <QAction>
#include <QCoreApplication>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Zantro::App;

namespace {

TEST(LinksActionHandler, OpensTheResolvedWebAddressOnly)
{
    QStringList opened;
    LinksActionHandler handler;
    handler.setLinkOpener([&](const QUrl& url) {
        opened.append(url.toString());
        return true;
    });
    // Three outcomes: a web address, a file address that must not reach the opener, and an empty
    // string for an unknown key. handle accepts all three actions, so the refusal has to come when
    // they are triggered.
    handler.setLinkResolver([](const QString& key) {
        if (key == "HELP_URL_menu")
            return QString("https://help.example/");
        if (key == "LOCAL")
            return QString("file:///etc/passwd");
        return QString();
    });

    QAction help, local, missing, untagged;
    help.setProperty(Tags::LINK, "HELP_URL_menu");
    local.setProperty(Tags::LINK, "LOCAL");
    missing.setProperty(Tags::LINK, "NO_SUCH_KEY");
    for (QAction* action : {&help, &local, &missing})
        EXPECT_TRUE(handler.handle(action));
    EXPECT_FALSE(handler.handle(&untagged));
    handler.handle(&help); // a second parse must not open twice

    for (QAction* action : {&help, &local, &missing, &untagged})
        action->trigger();
    EXPECT_EQ(opened, QStringList{"https://help.example/"});
}

TEST(NetworkCheck, TestsAnswerWithoutANetwork)
{
    SetInternetConnectionCheck([] { return false; });
    EXPECT_FALSE(IsInternetConnectionAvailable());
    SetInternetConnectionCheck([] { return true; });
    EXPECT_TRUE(IsInternetConnectionAvailable());
    // An empty function takes the test's answer away again, so later callers do not get it.
    SetInternetConnectionCheck({});
    (void)IsInternetConnectionAvailable(); // the built-in check asks the interfaces and sends nothing
}

TEST(ExternalStimulusGateway, ShowsAProposalAfterTheCurrentEvent)
{
    ExternalStimulus::Gateway gateway;
    int shown = 0;
    gateway.ProposeAction({"EMAIL_DIALOG", [&] {
                               ++shown;
                           }});
    // Still 0 here: the proposal is only queued, and processEvents runs it while the captured
    // counter is alive.
    EXPECT_EQ(shown, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, 1);
}

} // namespace
