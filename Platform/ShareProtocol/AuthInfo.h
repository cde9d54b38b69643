#pragma once

#include <QString>

namespace Zantro::Social::OAuth2 {

// The registration of the program with the service and where the service sends the user back.
struct AuthInfo
{
    QString clientId;
    // Deployment configuration; may be empty when the service accepts the PKCE verifier alone.
    QString clientSecret;
    // Comma-separated permission names, as the service spells them.
    QString scope;
    // http on a loopback host with the registered port; port 0 takes any free port (tests).
    QString redirectUrl;
    QString reserved1;
    QString reserved2;
};

} // namespace Zantro::Social::OAuth2
