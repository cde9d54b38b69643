#pragma once

#include <VarnelUI/VarnelUIExport.h>

namespace Zantro::Social {
class FacebookProtocol;
}

namespace Zantro::Varnel::SocialIntegration {

// The process's one social-network protocol, made on first use (GUI thread, after the
// application object) with the social login settings, a token store and the program's name.
// It lives as long as the application object; callers keep it in guarded pointers.
//
// The social login settings are deployment configuration, read when the library is loaded from
// "Zantro/SocialLogin.ini" in the user's or the system's configuration folders: "appId",
// "appSecret", "redirectPort" (default 47219), and the service addresses "authorizeUrl",
// "tokenUrl", "apiUrl" and "webUrl" (each defaulting to the service's documented one).
VARNELUI_EXPORT Social::FacebookProtocol* facebookProtocol();

} // namespace Zantro::Varnel::SocialIntegration
