#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <ShareProtocol/O0AbstractStore.h>

namespace Zantro::Varnel::SocialIntegration {

// Keeps the social login between runs: each value goes to the user's desktop keyring (the
// Secret Service), and the user's settings hold only a mark that it is there. Without a keyring
// a value lasts for the running process only; it is never written in clear text. A plain value
// found in the settings reads back unchanged, until the next write of its key protects it.
class VARNELUI_EXPORT Store : public Social::O0AbstractStore
{
public:
    // The mark that stands in the settings for a value kept in the keyring.
    static constexpr const char* PROTECTED_MARK = "@keyring";
    // How long a keyring call may take (an unlock prompt included) before it counts as absent.
    static constexpr int KEYRING_TIMEOUT_MS = 20000;

    Store() = default;
    ~Store() override;

    QString value(const QString& key, const QString& defaultValue = QString()) override;
    void setValue(const QString& key, const QString& value) override;
};

} // namespace Zantro::Varnel::SocialIntegration
