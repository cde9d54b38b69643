#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QUrl>
#include <QWidget>

#include <memory>

namespace Zantro::Social::Ability {
class Auth;
}

namespace Zantro::Varnel {

// Shows whether the user is logged in to the social network and lets them log in or out:
// logged out, a logo, "You are not authorised" and a "Login" link; logged in, the user's round
// picture, their name linked to their profile, and a "Logout" link that asks first. Works on the
// login ability of the process's protocol object, which it neither makes nor frees; with no
// ability it shows the logged-out look and does nothing. Its requests are cancelled when it goes.
class VARNELUI_EXPORT SocialAuthWidget : public QWidget
{
    Q_OBJECT
    // The widest name in pixels before it is elided; style sheets may set it.
    Q_PROPERTY(int MaxUserNameSize READ maxUserNameSize WRITE setMaxUserNameSize)

public:
    // The service's page of the signed-in user's own profile; profile links stay on its host.
    static const char* const PROFILE_PLACEHOLDER;
    // Whether url may be opened as a page of the service: https on its own host, no user info.
    static bool IsServiceAddress(const QUrl& url);

    // errorToolTip: a failed login shows a tool tip at the link.
    SocialAuthWidget(Social::Ability::Auth* auth, QWidget* parent, bool errorToolTip);
    ~SocialAuthWidget() override;

    // Starts a login (a pending one is given up first).
    void login();
    // Logs out at once, without asking.
    void logout();

    int maxUserNameSize() const;
    void setMaxUserNameSize(int pixels);

signals:
    void loggedIn(bool success);
    void loggedOut();

private:
    void resetInfo();
    void updateInfo();
    void showUser();
    void linkActivated();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
