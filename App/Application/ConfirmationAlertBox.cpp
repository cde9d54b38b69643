/*
 * Shows a message box unless an earlier answer was remembered for the same confirmation id. Two
 * settings entries carry that memory: a flag that suppresses the box and the integer answer to
 * return in its place. Exec checks the flag first, and after a shown box writes both entries if
 * the tick and the filters allow it. The id, the filters and a forced answer therefore have to be
 * set before Exec.
 */
#include "ConfirmationAlertBox.h"

#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/StringConversions.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>

#include <boost/format.hpp>

namespace Zantro::App {

ConfirmationAlertBox::ConfirmationAlertBox(std::shared_ptr<ISettingsManager> settings, AlertBox::Level level,
                                           const QString& title, const QString& text,
                                           QMessageBox::StandardButtons buttons, QWidget* parent, Qt::WindowFlags flags)
    : AlertBox(level, title, text, buttons, parent, flags), settingsManager(std::move(settings)),
      checkBox(new QCheckBox(this))
{
    checkBox->setObjectName("dontConfirmCheckBox");
    checkBox->setText(tr("Don't show this again"));
    setCheckBox(checkBox);
}

QMessageBox::StandardButton ConfirmationAlertBox::Exec()
{
    // A remembered answer is given as it was stored; boxes without an id share one pair of keys.
    if (ReadDontConfirm())
        return static_cast<QMessageBox::StandardButton>(ReadAnswer());
    const QMessageBox::StandardButton result = AlertBox::Exec();
    if (!checkBox->isChecked())
        return result;
    // The role is looked up in the QDialogButtonBox that QMessageBox holds as a child.
    auto* buttonBox = findChild<QDialogButtonBox*>();
    // With no recorded click, the button is found again from the result, so the role check below
    // still works.
    QAbstractButton* clicked = clickedButton();
    if (!clicked && result != QMessageBox::NoButton)
        clicked = button(result);
    // InvalidRole is not RejectRole, so a result without a known button passes the next check.
    const auto role = buttonBox && clicked ? buttonBox->buttonRole(clicked) : QDialogButtonBox::InvalidRole;
    // Cancel has RejectRole and is by default not remembered even when ticked; No has NoRole and
    // is.
    if (!rememberOnReject && role == QDialogButtonBox::RejectRole)
        return result;
    // An empty mask accepts every button. With a mask of Yes, an answer of No gives 0 and nothing
    // is written.
    if (!rememberOnly || (rememberOnly & result)) {
        WriteDontConfirm(true);
        WriteAnswer(result);
    }
    return result;
}

QString ConfirmationAlertBox::GetConfirmationId() const
{
    return confirmationId;
}

void ConfirmationAlertBox::SetConfirmationId(const QString& id)
{
    confirmationId = id;
}

QString ConfirmationAlertBox::GetConfirmationText() const
{
    return checkBox->text();
}

void ConfirmationAlertBox::SetConfirmationText(const QString& text)
{
    checkBox->setText(text);
}

// Tells the state of the check box, not whether an answer is stored.
bool ConfirmationAlertBox::IsDontConfirm() const
{
    return checkBox->isChecked();
}

void ConfirmationAlertBox::SetDontConfirm(bool dontConfirm)
{
    checkBox->setChecked(dontConfirm);
}

bool ConfirmationAlertBox::RememberOnReject() const
{
    return rememberOnReject;
}

void ConfirmationAlertBox::SetRememberOnReject(bool remember)
{
    rememberOnReject = remember;
}

QMessageBox::StandardButtons ConfirmationAlertBox::RememberOnly() const
{
    return rememberOnly;
}

void ConfirmationAlertBox::SetRememberOnly(QMessageBox::StandardButtons buttons)
{
    rememberOnly = buttons;
}

// The separate flag lets any integer, 0 included, be forced.
void ConfirmationAlertBox::SetForceSaveAnswer(int answer)
{
    forceSaveAnswer = true;
    forcedAnswer = answer;
}

// Clears just the flag. The old answer stays stored but unread, since Exec asks for it only when
// the flag is set.
void ConfirmationAlertBox::Reset()
{
    WriteDontConfirm(false);
}

// Id "quit" and name "answer" give "confirm/quit_answer". Changing the pattern would orphan the
// answers users have stored.
std::string ConfirmationAlertBox::GetSettingKey(const std::string& name) const
{
    return (boost::format("confirm/%1%_%2%") % Util::QStringToUtf8(confirmationId) % name).str();
}

bool ConfirmationAlertBox::ReadDontConfirm() const
{
    return settingsManager->GetBool(GetSettingKey("dont_confirm"), false);
}

void ConfirmationAlertBox::WriteDontConfirm(bool dontConfirm)
{
    settingsManager->SetBool(GetSettingKey("dont_confirm"), dontConfirm);
}

// The default 0 equals QMessageBox::NoButton, which Exec returns if the flag is set but the answer
// is absent.
int ConfirmationAlertBox::ReadAnswer() const
{
    return settingsManager->GetInt(GetSettingKey("answer"), 0);
}

// A forced answer affects later boxes only; the Exec that stores it still returns the button
// really chosen.
void ConfirmationAlertBox::WriteAnswer(int answer)
{
    settingsManager->SetInt(GetSettingKey("answer"), forceSaveAnswer ? forcedAnswer : answer);
}

} // namespace Zantro::App
