/*
 * Stores each field of a submitted sign-up record under its own key, so the record's keys become
 * setting names, and opens the privacy policy through the links manager; closing the prompt writes
 * nothing.
 */
#include "MailPromptHandler.h"

#include <Application/URLKeys.h>

#include <AppBase/ILinksManager.h>
#include <PrefsHub/ISettingsManager.h>

namespace Zantro::App::Internal {

MailPromptHandler::MailPromptHandler(std::shared_ptr<ISettingsManager> settings, std::shared_ptr<ILinksManager> links)
    : settings_(std::move(settings)), links_(std::move(links))
{}

void MailPromptHandler::OnSend(const SignUpRecord& record)
{
    for (const auto& [key, value] : record)
        settings_->SetString(key, value);
}

void MailPromptHandler::OnClose() {}

void MailPromptHandler::OnPrivacyPolicy()
{
    links_->OpenUrl(PRIVACY_POLICY_URL);
}

} // namespace Zantro::App::Internal
