#pragma once

#include <MailForm/AbstractMailPanel.h>
#include <MailForm/MailFormExport.h>

#include <QDialog>

#include <memory>

namespace Ui {
class MailForm;
}

namespace Zantro::App {

// The e-mail prompt: asks for an address for news and offers, sends it to the handler only with
// the user's consent and a valid address, and reports closing and the privacy-policy request.
class MailForm : public QDialog, public AbstractMailPanel
{
public:
    MailForm(std::unique_ptr<IEmailPromptHandler> handler, QWidget* parent);
    ~MailForm() override;

    // Accepted after a successful send; rejected by the close button or Escape.
    int Exec() override;

private:
    void Send();
    void Close();

    std::unique_ptr<Ui::MailForm> ui_;
};

} // namespace Zantro::App

// Creates the prompt; exported under this plain name for the component that loads the library.
extern "C" MAILFORM_EXPORT Zantro::App::AbstractMailPanel*
CreateCustomDialog(std::unique_ptr<Zantro::App::IEmailPromptHandler> handler, QWidget* parent);
