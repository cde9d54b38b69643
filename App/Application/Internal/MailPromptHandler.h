#pragma once

#include <MailForm/IEmailPromptHandler.h>

#include <memory>

namespace Zantro::App {
class ILinksManager;
class ISettingsManager;
} // namespace Zantro::App

namespace Zantro::App::Internal {

// Keeps what the user entered in the e-mail prompt in the mail settings.
class MailPromptHandler : public IEmailPromptHandler
{
public:
    MailPromptHandler(std::shared_ptr<ISettingsManager> settings, std::shared_ptr<ILinksManager> links);

    void OnSend(const SignUpRecord& record) override;
    void OnClose() override;
    void OnPrivacyPolicy() override;

private:
    std::shared_ptr<ISettingsManager> settings_;
    std::shared_ptr<ILinksManager> links_;
};

} // namespace Zantro::App::Internal
