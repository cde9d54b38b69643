#include "StandInServer.h"
#include "WorkspaceWindowFixture.h"

#include <VarnelUI/UI/ShareDialog.h>
#include <VarnelUI/UI/SocialIntegration.h>

#include <ShareProtocol/FacebookProtocol.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

using ShareWindowTest = Testing::WorkspaceWindowTest;

TEST_F(ShareWindowTest, TheShareButtonRunsTheShareDialogForTheOpenPhoto)
{
    // The dialog logs in at once: to the stand-in, through no browser.
    Social::Testing::StandInServer server;
    Social::FacebookProtocol* protocol = SocialIntegration::facebookProtocol();
    Social::FacebookProtocol::Endpoints endpoints;
    endpoints.authorize = server.Url("/dialog/oauth");
    endpoints.token = server.Url("/oauth/access_token");
    endpoints.api = server.Url("/api/");
    protocol->setEndpoints(endpoints);
    protocol->setBrowserOpener([](const QUrl&) { return false; });

    Open();
    window->show();
    auto* share = window->findChild<QAbstractButton*>("shareButton");
    ASSERT_NE(share, nullptr);
    bool opened = false;
    // Queued before the click because a modal dialog holds up click() in its own event loop, and
    // the timer fires inside that loop. A failed ASSERT_NE leaves just the lambda, so opened stays
    // false.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ShareDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        opened = true;
        // Ends the modal loop so that click() can return.
        dialog->reject();
    });
    share->click();
    EXPECT_TRUE(opened);
    // The count is exactly one even though the dialog was rejected.
    int shared = 0;
    for (const auto& event : statistics.events)
        shared += event.first == PictureCore::IStatisticsEventHandler::NAME_FILE_SHARED;
    EXPECT_EQ(shared, 1);
}

} // namespace
} // namespace Zantro::Varnel
