#pragma once

#include <MailForm/IEmailPromptHandler.h>

#include <memory>
#include <utility>

class QWidget;

namespace Zantro::App {

// The e-mail prompt as its owner runs and destroys it; it owns the handler of its results.
class ZANTRO_DECL_EXPORT AbstractMailPanel
{
public:
    explicit AbstractMailPanel(std::unique_ptr<IEmailPromptHandler> handler) : handler_(std::move(handler)) {}
    AbstractMailPanel(const AbstractMailPanel&) = delete;
    AbstractMailPanel& operator=(const AbstractMailPanel&) = delete;
    virtual ~AbstractMailPanel() = default;

    // Shows the prompt modally and returns its QDialog result.
    virtual int Exec() = 0;

protected:
    IEmailPromptHandler& Handler() const { return *handler_; }

private:
    std::unique_ptr<IEmailPromptHandler> handler_;
};

// The factory that the prompt library exports under the plain name "CreateCustomDialog". The
// caller owns the result and destroys it through AbstractMailPanel.
using CreateCustomDialogFunction = AbstractMailPanel* (*)(std::unique_ptr<IEmailPromptHandler> handler,
                                                          QWidget* parent);

} // namespace Zantro::App
