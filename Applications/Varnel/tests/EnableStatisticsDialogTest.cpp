/*
 * Runs the statistics prompt against prepared settings and checks whether it appeared, what it
 * counted and which consent it stored. A Responder is set up before each call, because a modal
 * dialog holds the test until something answers it from inside the event loop.
 */
#include <Engine/Application/Application.h>
#include <UI/EnableStatisticsDialog.h>

#include "TestApplication.h"

#include <PrefsHub/ISettingsManager.h>

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace Zantro::Varnel {
namespace {

enum class Answer
{
    Allow,
    Close,
    Escape,
    LetterThenReturn,
};

// Answers the dialog once it is open; tells whether one was. Its timer dies with it, so an answer
// never reaches a later case's dialog.
class Responder
{
public:
    explicit Responder(Answer answer)
    {
        timer_.setSingleShot(true);
        // The zero-delay timer fires as soon as events are processed: inside the dialog's own loop
        // if one opened, otherwise in the processEvents call after it. In the second case there is
        // no modal dialog and shown stays false.
        QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = true;
            auto press = [dialog](int key) {
                QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(dialog, &event);
            };
            switch (answer) {
            case Answer::Allow:
                // Called by name through the meta-object, so the test needs only the button's
                // object name and not its type.
                QMetaObject::invokeMethod(dialog->findChild<QObject*>("toolButtonOk"), "click");
                break;
            case Answer::Close:
                QMetaObject::invokeMethod(dialog->findChild<QObject*>("toolButtonClose"), "click");
                break;
            case Answer::Escape:
                press(Qt::Key_Escape);
                break;
            case Answer::LetterThenReturn:
                press(Qt::Key_A);
                // sendEvent delivers the letter before returning, so this already sees its effect.
                // If the letter closed the dialog, no Return follows.
                if (dialog->isVisible())
                    press(Qt::Key_Return);
                break;
            }
        });
        timer_.start(0);
    }
    bool shown = false;

private:
    QTimer timer_;
};

QString DaysAgo(int days)
{
    return QDateTime::currentDateTime().addDays(-days).toString("yyyyMMddHHmmss");
}

} // namespace

// The rows place the first showing somewhere after 10 and by 30 days from the first start, and the
// second after 10 and by 29 days from the first showing. A counter of 2 ends the prompts.
TEST(StatisticsConsent, TheDialogIsDueRarelyAndStoresTheAnswer)
{
    auto settings = TheApplication().GetProductSettingsManager();
    const struct
    {
        const char* name;
        std::optional<bool> consent;
        int daysSinceFirstStart;
        int counter;
        QString lastShown;
        Answer answer;
        bool shown;
        int counterAfter;
        bool consentAfter;
    } cases[] = {
        // An unanswered question is no consent: nothing is sent until the prompt is answered.
        {"consent absent, fresh installation", std::nullopt, 10, 0, {}, Answer::Allow, false, 0, false},
        {"consent absent, asked", std::nullopt, 30, 0, {}, Answer::Allow, true, 1, true},
        {"consent given", true, 30, 0, {}, Answer::Close, false, 0, true},
        {"fresh installation", false, 10, 0, {}, Answer::Allow, false, 0, false},
        {"first showing, closed", false, 30, 0, {}, Answer::Close, true, 1, false},
        {"first showing, escape", false, 30, 0, {}, Answer::Escape, true, 1, false},
        {"first showing, allowed", false, 30, 0, {}, Answer::Allow, true, 1, true},
        {"return allows, letters do not", false, 30, 0, {}, Answer::LetterThenReturn, true, 1, true},
        {"too soon after the first", false, 60, 1, DaysAgo(10), Answer::Allow, false, 1, false},
        {"second showing", false, 60, 1, DaysAgo(29), Answer::Close, true, 2, false},
        {"never a third", false, 90, 2, DaysAgo(40), Answer::Allow, false, 2, false},
        {"unreadable date", false, 60, 1, "garbage", Answer::Allow, false, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one settings store, so the earlier answer is removed first. An empty
        // optional then leaves the key absent, which is a different case from a stored false.
        settings->Remove("sendStatistics");
        if (c.consent)
            settings->SetBool("sendStatistics", *c.consent);
        // The two dates use different formats: the first start is Qt's text date, the last showing
        // is the digit form made by DaysAgo.
        settings->SetString(
            "DateOfFirstStart",
            QDateTime::currentDateTime().addDays(-c.daysSinceFirstStart).toString(Qt::TextDate).toStdString());
        settings->SetInt("sendStatisticsCheckEnabledCounter", c.counter);
        settings->SetString("sendStatisticsCheckEnabledDate", c.lastShown.toStdString());

        Responder responder(c.answer);
        ShowEnableStatisticsDialogIfNeeded(nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(responder.shown, c.shown);
        // The default of -1 keeps a missing counter from passing as 0.
        EXPECT_EQ(settings->GetInt("sendStatisticsCheckEnabledCounter", -1), c.counterAfter);
        EXPECT_EQ(settings->GetBool("sendStatistics", false), c.consentAfter);
        if (c.shown) {
            // Only its presence is checked, as the exact moment of the answer isn't known to the
            // test.
            EXPECT_FALSE(settings->GetString("sendStatisticsCheckEnabledDate", "").empty());
        }
    }
}

} // namespace Zantro::Varnel
