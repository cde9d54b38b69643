/*
 * Tests the feedback path in parts: the sender wrapper with a preset delivery result, then the
 * form and the survey dialog with a recording sender. Controls are found by object name and driven
 * by clicks, so renaming one in the widgets breaks these tests. The fixture holds the test
 * services that supply the product settings.
 */
#include "TestServices.h"

#include <VarnelUtil/UI/Widgets/CheckBoxEmu.h>
#include <VarnelUtil/Utils/Feedback/FeedbackWidget.h>
#include <VarnelUtil/Utils/Feedback/NPSDialog.h>
#include <VarnelUtil/Utils/FeedbackSenderWrapper/FeedbackSenderWrapper.h>

#include <OpinionSend/FeedbackSender.h>
#include <PrefsHub/ISettingsManager.h>
#include <TestSupport/LogCapture.h>
#include <UsageTracker/UsageJournal.h>
#include <ZQtUtil/AlertBox.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

// Runs the event loop for the full 300 ms, even when nothing is pending, to give work started by a
// send time to finish. Each pass is limited to 5 ms so that the deadline is checked often.
void Settle()
{
    QDeadlineTimer deadline(300);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class FeedbackTest : public ::testing::Test
{
protected:
    // The delivery result is static and outlives the test, so it is put back for the next one.
    ~FeedbackTest() override { Feedback::FeedbackSender::SetDeliveryResult(false); }
    App::ISettingsManager& Product() { return ApplicationServices::ProductSettings(); }

    TestServices services_{
        "GetProductNameWithOrganization=Acme Editor\nGetSupportEmailAddress=mailto:help@acme.test\n"};
};

TEST_F(FeedbackTest, OutcomeIsLoggedButNeverTheAddressOrComment)
{
    // The failed delivery goes first: the setting must still be false then, and a true left by the
    // successful pass would spoil that check.
    for (const bool delivered : {false, true}) {
        Feedback::FeedbackSender::SetDeliveryResult(delivered);
        // Created anew in each pass and before the send, so that the lines checked belong to this
        // pass.
        Testing::LogCapture log;
        FeedbackSenderWrapper().Send("someone@example.com", "my private words", {});
        Settle();
        EXPECT_EQ(Product().GetBool("FEEDBACK_WAS_LEFT", false), delivered);
        // With no logged line the loop below would check nothing and still pass.
        ASSERT_FALSE(log.Infos().empty());
        for (const std::string& line : log.Infos()) {
            EXPECT_EQ(line.find("someone@example.com"), std::string::npos) << line;
            EXPECT_EQ(line.find("my private words"), std::string::npos) << line;
        }
    }
}

// Takes the place of both senders and keeps what it was given. It reports the outcome before Send
// returns, so the tests can check right after a click without Settle.
class RecordingSender : public IFeedbackSender, public INPSSender
{
public:
    void Send(const QString& email, const QString& comment, Delivered delivered) override
    {
        // Recorded before the outcome is reported, so sent also counts attempts that are then
        // reported as failed.
        sent.emplace_back(email, comment);
        delivered(deliver);
    }
    bool deliver = true;
    void Send(int value, const QString& comment) override { votes.emplace_back(value, comment); }
    std::vector<std::pair<QString, QString>> sent;
    std::vector<std::pair<int, QString>> votes;
};

TEST_F(FeedbackTest, FormChecksItsFieldsInOrderAndFollowsTheConsent)
{
    auto sender = std::make_shared<RecordingSender>();
    FeedbackWidget form(nullptr);
    form.SetSender(sender);
    auto* email = form.findChild<QLineEdit*>("lineEditEmail");
    auto* comment = form.findChild<QPlainTextEdit*>("textEditComment");
    auto* send = form.findChild<QToolButton*>("toolButtonSend");
    auto* consent = form.findChild<CheckBoxEmu*>("privacyCheckBox");
    EXPECT_FALSE(send->isEnabled());
    consent->setChecked(true);
    EXPECT_TRUE(send->isEnabled());

    int sentSignals = 0;
    QObject::connect(&form, &FeedbackWidget::sent, [&] { ++sentSignals; });
    // Three clicks that must send nothing: each corrects the input that stopped the one before,
    // from no address to a malformed one to a missing comment.
    send->click(); // empty address
    email->setText("not an address");
    send->click();
    email->setText("someone@example.com");
    send->click(); // empty comment
    EXPECT_TRUE(sender->sent.empty());
    // Blanks count as a comment and are handed over untrimmed; only an empty text is refused.
    comment->setPlainText("   ");
    send->click();
    ASSERT_EQ(sender->sent.size(), 1u);
    EXPECT_EQ(sender->sent[0], std::make_pair(QString("someone@example.com"), QString("   ")));
    EXPECT_EQ(sentSignals, 1);

    // Consent works both ways: withdrawing it disables the button even after a successful send.
    consent->setChecked(false);
    EXPECT_FALSE(send->isEnabled());
}

TEST_F(FeedbackTest, AMessageThatCouldNotBeSentIsToldAndKept)
{
    auto sender = std::make_shared<RecordingSender>();
    sender->deliver = false;
    FeedbackWidget form(nullptr);
    form.SetSender(sender);
    form.findChild<QLineEdit*>("lineEditEmail")->setText("someone@example.com");
    form.findChild<QPlainTextEdit*>("textEditComment")->setPlainText("the words");
    form.findChild<CheckBoxEmu*>("privacyCheckBox")->setChecked(true);
    QStringList told;
    // Answers in place of the user and records the text of each box.
    Util::AlertBox::SetResponder([&told](Util::AlertBox& box) {
        told << box.text();
        return QMessageBox::Ok;
    });
    int sentSignals = 0;
    QObject::connect(&form, &FeedbackWidget::sent, [&] { ++sentSignals; });
    auto* send = form.findChild<QToolButton*>("toolButtonSend");
    send->click();
    // The responder refers to the local told, so it has to be removed before the test returns.
    Util::AlertBox::SetResponder({});
    EXPECT_EQ(sentSignals, 0) << "the form stays open";
    EXPECT_EQ(told, QStringList{"The message could not be sent. Check the Internet connection and try again."});
    EXPECT_EQ(form.findChild<QPlainTextEdit*>("textEditComment")->toPlainText(), "the words");
    EXPECT_TRUE(send->isEnabled()) << "the user can try again";
}

TEST_F(FeedbackTest, SurveyHandsOverTheChosenValue)
{
    auto sender = std::make_shared<RecordingSender>();
    NPSDialog dialog(sender, nullptr);
    auto* send = dialog.findChild<QToolButton*>("sendButton");
    EXPECT_FALSE(send->isEnabled());
    const QList<QRadioButton*> values = dialog.findChildren<QRadioButton*>("valueButton");
    // Stops the test here on a wrong count, since the buttons are indexed below.
    ASSERT_EQ(values.size(), 11);
    // Button 0 has to give the vote 0, which also shows that the lowest value counts as a choice
    // and not as nothing chosen.
    values[0]->click();
    EXPECT_TRUE(send->isEnabled());
    send->click();
    ASSERT_EQ(sender->votes.size(), 1u);
    EXPECT_EQ(sender->votes[0], std::make_pair(0, QString()));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    NPSDialog closed(sender, nullptr);
    // A value is chosen first, so that closing has a vote it could send; the count stays at the 1
    // left by the first dialog.
    closed.findChildren<QRadioButton*>("valueButton")[7]->click();
    closed.findChild<QToolButton*>("closeButton")->click();
    EXPECT_EQ(sender->votes.size(), 1u) << "closing sends nothing";
}

} // namespace
