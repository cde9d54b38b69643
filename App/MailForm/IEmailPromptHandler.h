#pragma once

#include <CoreIface/CoreIfaceExport.h>

#include <map>
#include <string>

namespace Zantro::App {

// Receives what the user does in the e-mail prompt; the prompt itself stores and sends nothing.
class ZANTRO_DECL_EXPORT IEmailPromptHandler
{
public:
    using SignUpRecord = std::map<std::string, std::string>;

    virtual ~IEmailPromptHandler() = default;

    // The user signed up: "UserEmail" (lower case, UTF-8), "isConfirmed" and "IsRegUser".
    virtual void OnSend(const SignUpRecord& record) = 0;
    // The user closed the prompt with its close button.
    virtual void OnClose() = 0;
    virtual void OnPrivacyPolicy() = 0;
};

} // namespace Zantro::App
