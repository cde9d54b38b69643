/*
 * Drives the real dialog through its exported factory and checks what reaches the handler. The
 * fixture finds the widgets by object name, acts on them with simulated clicks and keys, and reads
 * the results from Events, which RecordingHandler fills. Tests that need the dialog's result run
 * it through ExecWhile; the others just show it and leave it open.
 */
#include <MailForm/MailForm.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Zantro::App::AbstractMailPanel;
using Zantro::App::IEmailPromptHandler;

namespace {

// What the handler was told; it outlives the handler, which the dialog owns.
struct Events
{
    std::vector<IEmailPromptHandler::SignUpRecord> sent;
    int closed = 0;
    int privacyPolicy = 0;
    bool handlerDeleted = false;
};

class RecordingHandler : public IEmailPromptHandler
{
public:
    explicit RecordingHandler(Events& events) : events_(events) {}
    ~RecordingHandler() override { events_.handlerDeleted = true; }
    void OnSend(const SignUpRecord& record) override { events_.sent.push_back(record); }
    void OnClose() override { ++events_.closed; }
    void OnPrivacyPolicy() override { ++events_.privacyPolicy; }

private:
    Events& events_;
};

class MailFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panel_.reset(CreateCustomDialog(std::make_unique<RecordingHandler>(events), nullptr));
        // A cross-cast: AbstractMailPanel and QDialog are unrelated bases of the same object, so
        // only dynamic_cast can get from one to the other.
        dialog = dynamic_cast<QDialog*>(panel_.get());
        ASSERT_NE(dialog, nullptr);
        // The names come from the form's .ui file; renaming a widget there makes the assertion
        // below fail.
        email = dialog->findChild<QLineEdit*>("emailLineEdit");
        consent = dialog->findChild<QCheckBox*>("checkBox");
        send = dialog->findChild<QToolButton*>("sendButton");
        close = dialog->findChild<QToolButton*>("closeButton");
        policy = dialog->findChild<QToolButton*>("policyButton");
        ASSERT_TRUE(email && consent && send && close && policy);
    }

    // The tool tip belongs to the application, not to the dialog, and would stay visible into the
    // next test.
    void TearDown() override { QToolTip::hideText(); }

    // Runs Exec with `act` called once the dialog is up; returns Exec's result.
    int ExecWhile(const std::function<void()>& act)
    {
        // Queued before Exec because Exec blocks; the timer fires once the dialog's own event loop
        // runs. `act` must close the dialog, or Exec does not return.
        QTimer::singleShot(0, dialog, act);
        return panel_->Exec();
    }

    // Declared before panel_ so that it is destroyed after it: the handler's destructor still
    // writes handlerDeleted.
    Events events;
    std::unique_ptr<AbstractMailPanel> panel_;
    QDialog* dialog = nullptr;
    QLineEdit* email = nullptr;
    QCheckBox* consent = nullptr;
    QToolButton* send = nullptr;
    QToolButton* close = nullptr;
    QToolButton* policy = nullptr;
};

} // namespace

TEST_F(MailFormTest, OpensModalFramelessAndCentredWithSendDisabled)
{
    EXPECT_EQ(dialog->objectName(), "MailForm");
    EXPECT_EQ(dialog->windowTitle(), "Form");
    EXPECT_TRUE(dialog->isModal());
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::BypassWindowManagerHint));
    EXPECT_FALSE(send->isEnabled());
    EXPECT_EQ(email->inputMethodHints(), Qt::ImhEmailCharactersOnly);
    // The style sheet came from the resources and fixes the width.
    EXPECT_TRUE(dialog->styleSheet().contains("#MailForm"));
    EXPECT_EQ(dialog->width(), 468);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Allows one pixel, since the centres are rounded to whole pixels.
    EXPECT_LE((dialog->geometry().center() - available.center()).manhattanLength(), 1);
}

TEST_F(MailFormTest, SendNeedsTheConsentBox)
{
    dialog->show();
    email->setText("someone@example.com");
    struct Step
    {
        bool tick;
        bool sendEnabled;
    };
    // Ends unticked, so the click below lands on a disabled button and must send nothing.
    for (const Step& step : {Step{true, true}, Step{false, false}, Step{true, true}, Step{false, false}}) {
        consent->setChecked(step.tick);
        EXPECT_EQ(send->isEnabled(), step.sendEnabled);
    }
    QTest::mouseClick(send, Qt::LeftButton);
    EXPECT_TRUE(events.sent.empty());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(MailFormTest, ValidAddressIsSentInLowerCaseAndAccepts)
{
    const int result = ExecWhile([&] {
        email->setText("Jane.Doe@Example.COM");
        QTest::mouseClick(consent, Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
        ASSERT_TRUE(consent->isChecked());
        QTest::mouseClick(send, Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    const std::vector<IEmailPromptHandler::SignUpRecord> expected = {
        {{"UserEmail", "jane.doe@example.com"}, {"isConfirmed", "1"}, {"IsRegUser", "1"}}};
    EXPECT_EQ(events.sent, expected);
    EXPECT_EQ(events.closed, 0);
}

TEST_F(MailFormTest, InvalidAddressShowsTheTipAndKeepsTheDialogOpen)
{
    dialog->show();
    consent->setChecked(true);
    for (const char* invalid : {"", "jane", "jane@", "@example.com", "jane doe@example.com"}) {
        SCOPED_TRACE(invalid);
        // Hides the tip of the previous round, so a visible one must come from this click.
        QToolTip::hideText();
        email->setText(invalid);
        QTest::mouseClick(send, Qt::LeftButton);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), "Please, enter the correct email address");
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(events.sent.empty());
    }
    // The same dialog must still accept a corrected address after all the refusals.
    email->setText("jane@example.com");
    QTest::mouseClick(send, Qt::LeftButton);
    ASSERT_EQ(events.sent.size(), 1u);
    EXPECT_EQ(events.sent[0].at("UserEmail"), "jane@example.com");
    // Read from the dialog because it was opened with show() and there is no Exec to return it.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(MailFormTest, PrivacyPolicyIsReportedEachTimeAndKeepsTheDialogOpen)
{
    dialog->show();
    QTest::mouseClick(policy, Qt::LeftButton);
    QTest::mouseClick(policy, Qt::LeftButton);
    EXPECT_EQ(events.privacyPolicy, 2);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(MailFormTest, EscapeRejectsSilentlyAndTheCloseButtonReportsOnce)
{
    struct Case
    {
        const char* name;
        std::function<void()> act;
        int closed;
    };
    const Case cases[] = {
        {"Escape", [this] { QTest::keyClick(dialog, Qt::Key_Escape); }, 0},
        {"close button", [this] { QTest::mouseClick(close, Qt::LeftButton); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the same dialog and handler, so the count starts again for each; this
        // also shows that the prompt can be run twice.
        events.closed = 0;
        EXPECT_EQ(ExecWhile(c.act), QDialog::Rejected);
        EXPECT_EQ(events.closed, c.closed);
        EXPECT_TRUE(events.sent.empty());
    }
}

TEST_F(MailFormTest, DestroyingThePanelDeletesTheHandler)
{
    // The widget pointers of the fixture dangle from here on; only `events` may still be read.
    panel_.reset();
    EXPECT_TRUE(events.handlerDeleted);
}
