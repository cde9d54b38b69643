/*
 * Builds the modal e-mail prompt and passes what the user does in it to the handler that the panel
 * owns. Ticking the consent box enables the send button; Send then checks the address, reports the
 * record and accepts the dialog. CreateCustomDialog is the way in for a component that knows only
 * AbstractMailPanel.
 */
#include <MailForm/MailForm.h>

#include "ui_MailForm.h"

#include <ZQtUtil/StringConversions.h>
#include <ZQtUtil/SystemUtils.h>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

namespace Zantro::App {

namespace {

// Returns an empty string if the resource cannot be opened; the dialog then simply goes unstyled.
QString ReadStyleSheet()
{
    QFile file(QStringLiteral(":/MailForm/style.qss"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

MailForm::MailForm(std::unique_ptr<IEmailPromptHandler> handler, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint),
      AbstractMailPanel(std::move(handler)), ui_(std::make_unique<Ui::MailForm>())
{
    ui_->setupUi(this);
    setStyleSheet(ReadStyleSheet());

    // The style sheet has to be applied before adjustSize, and the size settled before the dialog
    // is centred from it below.
    style()->polish(this);
    adjustSize();
    ui_->checkBoxLabel->adjustSize();

    // Null when the centre lies on no screen.
    const QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().center() - rect().center());

    setModal(true);

    ui_->emailLineEdit->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    ui_->emailLineEdit->setValidator(Util::GetEmailValidator(this));

    ui_->sendButton->setEnabled(false);

    connect(ui_->policyButton, &QToolButton::clicked, this, [this] { Handler().OnPrivacyPolicy(); });
    connect(ui_->sendButton, &QToolButton::clicked, this, &MailForm::Send);
    connect(ui_->closeButton, &QToolButton::clicked, this, &MailForm::Close);
    connect(ui_->checkBox, &QCheckBox::toggled, ui_->sendButton, &QToolButton::setEnabled);
}

// Defined here, where Ui::MailForm is complete, as unique_ptr needs for deleting it.
MailForm::~MailForm() = default;

int MailForm::Exec()
{
    ui_->emailLineEdit->setFocus(Qt::OtherFocusReason);
    return exec();
}

void MailForm::Send()
{
    // The record claims consent, so it is sent only while the consent box is really ticked.
    if (!ui_->checkBox->isChecked())
        return;
    if (!ui_->emailLineEdit->hasAcceptableInput()) {
        QToolTip::showText(
            ui_->emailLineEdit->mapToGlobal(QPoint(0, 0)),
            QCoreApplication::translate("Zantro::App::MailForm", "Please, enter the correct email address"));
        return;
    }
    const IEmailPromptHandler::SignUpRecord record = {
        {"UserEmail", Util::QStringToUtf8(ui_->emailLineEdit->text().toLower())},
        {"isConfirmed", "1"},
        {"IsRegUser", "1"},
    };
    // The handler is told before accept() ends Exec.
    Handler().OnSend(record);
    accept();
}

void MailForm::Close()
{
    // Escape goes straight to reject(), so it never reports OnClose.
    Handler().OnClose();
    reject();
}

} // namespace Zantro::App

Zantro::App::AbstractMailPanel* CreateCustomDialog(std::unique_ptr<Zantro::App::IEmailPromptHandler> handler,
                                                   QWidget* parent)
{
    // Qt deletes children with their parent, so the caller must destroy the panel before `parent`.
    return new Zantro::App::MailForm(std::move(handler), parent);
}
