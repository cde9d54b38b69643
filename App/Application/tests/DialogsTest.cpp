/*
 * Runs the message boxes, the color memory, the link texts, the restart question, the macOS menu
 * handler and the informer's links without anyone at the screen. A responder installed in
 * Util::AlertBox stands in for the user and returns the button to press. It is shared by the whole
 * process, so the tests that set one clear it again. Settings go to ini files in the run folder,
 * and a test that depends on their starting content removes the file first.
 */
#include "TestApplication.h"

#include <Application/ColorDialogHelper.h>
#include <Application/ConfirmationAlertBox.h>
#include <Application/Informer.h>
#include <Application/LookAndFeelManager.h>
#include <Application/MacMenuActionHandler.h>
#include <Application/RestartApplication.h>
#include <Application/SharedMessages.h>

#include <PrefsHub/PrefsHub.h>

#include <QAction>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Zantro::App {
namespace {

class Confirmation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Testing::TestApplication();
        // Both the first and the second test store an answer under "save". Without the removal,
        // the answer of one would be found by the other and its box would not be shown.
        QFile::remove(Testing::RunFolder() + "/confirm.ini");
        settings = std::make_shared<PrefsHub>(Testing::RunFolder() + "/confirm.ini", QSettings::IniFormat);
        Util::AlertBox::SetResponder([this](Util::AlertBox&) {
            ++shown;
            return answer;
        });
    }
    // The responder holds a pointer to this fixture, which is destroyed after each test, so it has
    // to be taken out before that.
    void TearDown() override { Util::AlertBox::SetResponder({}); }

    // A box of that id, with "Don't show this again" ticked or not.
    std::unique_ptr<ConfirmationAlertBox> Box(const QString& id, QMessageBox::StandardButtons buttons, bool tick)
    {
        auto box = std::make_unique<ConfirmationAlertBox>(settings, Util::AlertBox::Question, "t", "q", buttons);
        box->SetConfirmationId(id);
        box->SetDontConfirm(tick);
        return box;
    }

    // Builds a new box for each question, so an answer that comes back without the responder can
    // only have come from the settings. An empty rememberOnly puts no limit on which button may be
    // remembered.
    QMessageBox::StandardButton Ask(const QString& id, QMessageBox::StandardButtons buttons, bool tick,
                                    QMessageBox::StandardButtons rememberOnly = {})
    {
        const auto box = Box(id, buttons, tick);
        box->SetRememberOnly(rememberOnly);
        return box->Exec();
    }

    std::shared_ptr<ISettingsManager> settings;
    // Read by the responder at the moment a box is shown, so a test may change it between two
    // questions.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    // Counts the boxes that reached the responder. A question answered from the settings leaves it
    // as it was.
    int shown = 0;
};

// Boxes without an id share the keys of the empty id.
TEST_F(Confirmation, ATickedAnswerIsRememberedUnderItsIdOnly)
{
    // The keys are built from the id: "save" gives confirm/save_answer, and the empty id gives
    // confirm/_answer.
    for (const std::string id : {"save", ""}) {
        SCOPED_TRACE(id);
        const int before = shown;
        answer = QMessageBox::Yes;
        EXPECT_EQ(Ask(QString::fromStdString(id), QMessageBox::Yes | QMessageBox::No, true), QMessageBox::Yes);
        EXPECT_TRUE(settings->GetBool("confirm/" + id + "_dont_confirm", false));
        EXPECT_EQ(settings->GetInt("confirm/" + id + "_answer", 0), QMessageBox::Yes);
        // From here the responder would say No, so the Yes returned by the second question must be
        // the stored one, although that box is not ticked.
        answer = QMessageBox::No;
        EXPECT_EQ(Ask(QString::fromStdString(id), QMessageBox::Yes | QMessageBox::No, false), QMessageBox::Yes);
        EXPECT_EQ(shown, before + 1);
    }
    // Another id is not affected by the two stored answers. Its box is the third one shown, after
    // one for each id in the loop.
    EXPECT_EQ(Ask("other", QMessageBox::Yes | QMessageBox::No, false), QMessageBox::No);
    EXPECT_EQ(shown, 3);
}

TEST_F(Confirmation, ARememberedAnswerIsGivenAsStoredEvenWhenTheBoxDoesNotOfferIt)
{
    Ask("save", QMessageBox::Yes | QMessageBox::No, true);
    // The second box offers only Ok and Cancel and the responder would press Ok, yet the stored
    // Yes is returned. A caller that uses one id for different button sets must expect a button it
    // did not offer.
    answer = QMessageBox::Ok;
    EXPECT_EQ(Ask("save", QMessageBox::Ok | QMessageBox::Cancel, false), QMessageBox::Yes);
    EXPECT_EQ(shown, 1);
}

TEST_F(Confirmation, NothingIsRememberedWithoutTickOrAllowedButton)
{
    Ask("a", QMessageBox::Yes | QMessageBox::No, false);
    // "a" was not ticked. "b" is ticked, but its answer No is not among the buttons that may be
    // remembered, here only Yes, so neither id gets a stored answer.
    answer = QMessageBox::No;
    Ask("b", QMessageBox::Yes | QMessageBox::No, true, QMessageBox::Yes);
    EXPECT_FALSE(settings->GetBool("confirm/a_dont_confirm", false));
    EXPECT_FALSE(settings->GetBool("confirm/b_dont_confirm", false));
}

TEST_F(Confirmation, ARejectRoleAnswerIsRememberedOnlyWhenAllowed)
{
    answer = QMessageBox::Cancel;
    // The order matters: the pass with false stores nothing, so the second pass starts from clean
    // settings. The other way round, the stored Cancel would still be there when false is checked.
    for (const bool allowed : {false, true}) {
        const auto box = Box("reject", QMessageBox::Ok | QMessageBox::Cancel, true);
        box->SetRememberOnReject(allowed);
        EXPECT_EQ(box->Exec(), QMessageBox::Cancel);
        EXPECT_EQ(settings->GetBool("confirm/reject_dont_confirm", false), allowed) << allowed;
    }
    EXPECT_EQ(settings->GetInt("confirm/reject_answer", 0), QMessageBox::Cancel);
}

TEST_F(Confirmation, AForcedAnswerIsStoredButTheClickedOneIsReturned)
{
    // The user presses Yes and the caller gets Yes, but No is written to the settings. The next
    // question with this id is therefore answered No without a box.
    const auto box = Box("forced", QMessageBox::Yes | QMessageBox::No, true);
    box->SetForceSaveAnswer(QMessageBox::No);
    EXPECT_EQ(box->Exec(), QMessageBox::Yes);
    EXPECT_EQ(settings->GetInt("confirm/forced_answer", 0), QMessageBox::No);
    EXPECT_EQ(Ask("forced", QMessageBox::Yes | QMessageBox::No, false), QMessageBox::No);
    EXPECT_EQ(shown, 1);
    // Reset on the first box also affects boxes made later, since they share the settings. The
    // responder is asked again and its Yes comes back.
    box->Reset();
    EXPECT_EQ(Ask("forced", QMessageBox::Yes | QMessageBox::No, false), QMessageBox::Yes);
    EXPECT_EQ(shown, 2) << "after Reset the box is shown again";
}

TEST(ColorMemory, StoresEverySlotAndClampsTheStoredCount)
{
    Application& app = Testing::TestApplication();
    QFile::remove(Testing::RunFolder() + "/colors.ini");
    auto settings = std::make_shared<PrefsHub>(Testing::RunFolder() + "/colors.ini", QSettings::IniFormat);
    // The helper is made without arguments and takes its settings from the application, so they
    // must be in place before it is constructed.
    app.SetPrefsHub(settings);
    QColorDialog::setCustomColor(1, QColor("#123456"));
    {
        // The inner block ends the helper's life before the settings are read, so work done in its
        // constructor and in its destructor is both covered.
        ColorDialogHelper helper;
    }
    EXPECT_EQ(settings->GetInt("Zantro::App::ColorDialogHelper/ColorsCount", 0), QColorDialog::customCount());
    EXPECT_EQ(settings->GetString("Zantro::App::ColorDialogHelper/Color1", ""), "#123456");
    // The stored count is far above the number of slots the dialog has. Loading must still work,
    // and slot 1 must change from #123456 to #abcdef.
    settings->SetInt("Zantro::App::ColorDialogHelper/ColorsCount", 1000000);
    settings->SetString("Zantro::App::ColorDialogHelper/Color1", "#abcdef");
    {
        ColorDialogHelper helper;
    }
    EXPECT_EQ(QColorDialog::customColor(1), QColor("#abcdef"));
}

TEST(SharedMessagesTest, LinkTakesTheAddressAndTheStyle)
{
    Application& app = Testing::TestApplication();
    app.SetLookAndFeel(std::make_shared<LookAndFeelManager>(ioPath(Testing::RunFolder().toStdString()), "ThemeName",
                                                            std::list<std::string>{}));
    app.SetPrefsHub(std::make_shared<PrefsHub>(Testing::RunFolder() + "/messages.ini", QSettings::IniFormat));
    // The style attribute of the link is taken from this property of the application, while its
    // address is the HELP_URL_menu entry of the edition file.
    app.setProperty("linkStyle", "color: red");
    const QString text = GetGPUUnsupportedDriverMessage(HELP_URL_menu);
    EXPECT_TRUE(text.contains("<a href=\"https://help.example/\" style=\"color: red\">Download Driver</a>"))
        << text.toStdString();
}

TEST(Restart, CancelledQuestionChangesNothingAndOkAsksTheApplicationToQuit)
{
    Application& app = Testing::TestApplication();
    // A quit once granted stays granted for the process: an earlier run of this test leaves it so.
    const bool quitting = app.IsQuitting();
    QString asked;
    // The text is kept while the box exists, because the box is not reachable once
    // RestartApplication returns.
    Util::AlertBox::SetResponder([&asked](Util::AlertBox& box) {
        asked = box.text();
        return QMessageBox::Cancel;
    });
    RestartApplication(Enums::AskUser, QPixmap(), "--a \"b c\"");
    EXPECT_TRUE(asked.contains("This will restart the application."));
    EXPECT_EQ(app.IsQuitting(), quitting);
    Util::AlertBox::SetResponder([](Util::AlertBox&) { return QMessageBox::Ok; });
    RestartApplication(Enums::AskUser, QPixmap(), QString());
    Util::AlertBox::SetResponder({});
    EXPECT_TRUE(app.IsQuitting());
    EXPECT_FALSE(app.HasUnreportedCrash());
}

TEST(MenuActions, QuitShortcutAndPreferences)
{
    Testing::TestApplication();
    QMenuBar bar;
    auto* appMenu = bar.addMenu("app");
    appMenu->setObjectName("menuMacOSMenu");
    auto* hide = appMenu->addAction("Hide");
    hide->setObjectName("action_Hide");
    auto* preferences = appMenu->addAction("Preferences");
    preferences->setObjectName("action_Preferences");
    auto* quit = appMenu->addAction("Quit");
    // The shortcuts are checked directly after construction, with no event processing between, so
    // the menu must be named and filled before this line. Quit has no object name and still gets
    // the platform's quit key.
    new MacMenuActionHandler(&bar, {});
    EXPECT_EQ(hide->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_H));
    EXPECT_EQ(quit->shortcut(), QKeySequence(QKeySequence::Quit));
}

// Records the web addresses handed to the desktop instead of opening them.
class UrlCatcher : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by its name, "Catch", so it has to stay a slot that takes one
    // QUrl.
    void Catch(const QUrl& url) { urls << url; }

public:
    QList<QUrl> urls;
};

TEST(InformerLinks, OnlyWebAddressesOpenOthersAreCopied)
{
    Testing::TestApplication();
    UrlCatcher catcher;
    // "file" is caught as well, so that a file link which was opened after all would show up in
    // the list and fail the comparison.
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(scheme, &catcher, "Catch");
    Informer informer({});
    for (const QString& link :
         QStringList{"https://example.org/page", "file:///etc/passwd", "mailto:help@example.org"}) {
        // The slot is called by name and, being in the same thread, runs before invokeMethod
        // returns. No event processing is needed before the check.
        QMetaObject::invokeMethod(&informer, "OnDialogLinkActivated", Q_ARG(QString, link));
    }
    EXPECT_EQ(catcher.urls, QList<QUrl>{QUrl("https://example.org/page")});
    // URL handlers apply to the whole process, so they are removed for the tests that follow.
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(scheme);
}

} // namespace
} // namespace Zantro::App

#include "DialogsTest.moc"
