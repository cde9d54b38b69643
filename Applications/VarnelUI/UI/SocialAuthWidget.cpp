/*
 * Drives the login panel: one link logs in or out, and the service's answers fill in the picture,
 * name and profile link. A successful login leads to updateInfo, which shows the logged-in look at
 * once and starts three requests whose answers each improve one part of it. resetInfo is the way
 * back to the logged-out look. The ids of open requests wait in pending, and a callback acts only
 * if it can still take its id out, so dropping an id silences its answer.
 */
#include "SocialAuthWidget.h"

#include <QtPixmapUtil/ImageUtils.h>
#include <ShareProtocol/Ability.h>
#include <VarnelUtil/UI/StyleFix.h>
#include <VarnelUtil/Utils/QtDialogs.h>
#include <VarnelUtil/Utils/QtUtils.h>
#include <ZQtUtil/AlertBox.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QSpacerItem>
#include <QToolTip>
#include <QVBoxLayout>

namespace Zantro::Varnel {

const char* const SocialAuthWidget::PROFILE_PLACEHOLDER = "https://www.facebook.com/me";

namespace {

using Social::OperationId;
using Social::RequestResult;

const char* const DEFAULT_LOGO = ":/VarnelUI/Background/SocialAuthWidget/userLogo/logo.png";
constexpr int LOGO_SIZE = 80;

} // namespace

bool SocialAuthWidget::IsServiceAddress(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && url.userInfo().isEmpty() &&
           url.host().compare(QUrl(PROFILE_PLACEHOLDER).host(), Qt::CaseInsensitive) == 0;
}

struct SocialAuthWidget::Impl
{
    // May be null. The panel's methods test it before use, except CancelPending, which leaves that
    // to its callers.
    Social::Ability::Auth* auth = nullptr;
    bool errorToolTip = false;
    int maxUserNameSize = 150;
    // Requests whose callbacks have not come yet; a callback whose id is gone is ignored.
    QSet<OperationId> pending;
    // 0 while no login is waiting; otherwise the same id is in pending too, and both must change
    // together.
    OperationId loginId = 0;
    // What the logged-in look shows; empty until the requests answer.
    QString userName;
    // Set only after IsServiceAddress accepted the address, because the label opens it without
    // another test.
    QUrl profile;

    QLabel* logo = nullptr;
    QFrame* loginFrame = nullptr;
    QLabel* label = nullptr;
    QLabel* labelLog = nullptr;
    QLabel* labelIcon = nullptr;

    // Lays out the logo at the left, the name above the log link in the middle and the icon at the
    // right. The widgets have the panel or its frame as parent, so Qt deletes them with it.
    void Build(SocialAuthWidget* panel)
    {
        if (panel->objectName().isEmpty())
            panel->setObjectName(QStringLiteral("SocialAuthWidget"));
        panel->setFixedSize(400, 80);
        panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        panel->setWindowTitle(QStringLiteral("Form"));
        auto* horizontalLayout = new QHBoxLayout(panel);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);

        logo = new QLabel(panel);
        logo->setObjectName(QStringLiteral("logo"));
        logo->setFixedSize(LOGO_SIZE, LOGO_SIZE);
        logo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        logo->setAlignment(Qt::AlignCenter);
        horizontalLayout->addWidget(logo);

        loginFrame = new QFrame(panel);
        loginFrame->setObjectName(QStringLiteral("loginFrame"));
        auto* verticalLayout = new QVBoxLayout(loginFrame);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(12, 0, 0, 0);
        label = new QLabel(QStringLiteral("TextLabel"), loginFrame);
        label->setObjectName(QStringLiteral("label"));
        label->setWordWrap(false);
        label->setIndent(0);
        // Qt itself opens a link clicked in this label. labelLog lacks this setting, so its clicks
        // arrive as linkActivated and its address serves only to make the text clickable.
        label->setOpenExternalLinks(true);
        verticalLayout->addWidget(label);
        verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        auto* horizontalLayout2 = new QHBoxLayout;
        horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout2->setSpacing(0);
        labelLog = new QLabel(QStringLiteral("Log"), loginFrame);
        labelLog->setObjectName(QStringLiteral("labelLog"));
        labelLog->setMinimumWidth(150);
        labelLog->setIndent(0);
        horizontalLayout2->addWidget(labelLog);
        horizontalLayout2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addLayout(horizontalLayout2);
        horizontalLayout->addWidget(loginFrame);

        horizontalLayout->addItem(new QSpacerItem(128, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        auto* verticalLayout2 = new QVBoxLayout;
        verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout2->setSpacing(0);
        verticalLayout2->setContentsMargins(15, -1, -1, -1);
        verticalLayout2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        labelIcon = new QLabel(panel);
        labelIcon->setObjectName(QStringLiteral("labelIcon"));
        verticalLayout2->addWidget(labelIcon);
        verticalLayout2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        horizontalLayout->addLayout(verticalLayout2);
    }

    // Ends every request of the panel; their callbacks, which come before this returns, are ignored.
    void CancelPending()
    {
        // The ids are copied and pending is emptied before the first cancel. Callbacks run inside
        // cancelOperation and must find their id gone; the loop also must not walk a set that they
        // could change.
        const QSet<OperationId> ids = pending;
        pending.clear();
        loginId = 0;
        for (const OperationId id : ids)
            auth->cancelOperation(id);
    }
};

// Build comes first because the other calls need its labels. resetInfo then gives the logged-out
// look, which stays unless updateInfo finds a login that already exists.
SocialAuthWidget::SocialAuthWidget(Social::Ability::Auth* auth, QWidget* parent, bool errorToolTip)
    : QWidget(parent), d(std::make_unique<Impl>())
{
    d->auth = auth;
    d->errorToolTip = errorToolTip;
    d->Build(this);
    connect(d->labelLog, &QLabel::linkActivated, this, &SocialAuthWidget::linkActivated);
    resetInfo();
    updateInfo();
    StyleFix::Instance().TrackOpacity(d->label, 0.5).TrackOpacity(d->labelIcon, 0.5).TrackOpacity(d->labelLog, 0.5);
}

SocialAuthWidget::~SocialAuthWidget()
{
    // The guarded pointers in the callbacks are not null yet at this point, so it is the emptied
    // pending set that keeps cancelled callbacks from touching the panel.
    if (d->auth)
        d->CancelPending();
}

int SocialAuthWidget::maxUserNameSize() const
{
    return d->maxUserNameSize;
}

void SocialAuthWidget::setMaxUserNameSize(int pixels)
{
    // Only stored: a name already on show keeps its width until showUser runs again.
    d->maxUserNameSize = pixels;
}

void SocialAuthWidget::login()
{
    if (!d->auth)
        return;
    // A login still waiting for the browser holds the redirect port: it gives way to the new one.
    if (d->loginId != 0) {
        // The old id is dropped before the cancel, so the replaced login ends without a
        // loggedIn(false) or a tool tip.
        const OperationId previous = d->loginId;
        d->pending.remove(previous);
        d->loginId = 0;
        d->auth->cancelOperation(previous);
    }
    QPointer<SocialAuthWidget> self(this);
    const OperationId id = d->auth->login({}, [self](OperationId id, RequestResult result) {
        if (!self || !self->d->pending.remove(id))
            return;
        self->d->loginId = 0;
        const bool success = result == Social::Success;
        if (success) {
            // Comes before the signal, so that listeners find the panel in its logged-in look,
            // though the name and picture may still be on their way.
            self->updateInfo();
        } else if (self->d->errorToolTip) {
            QToolTip::showText(self->d->labelLog->mapToGlobal(QPoint(0, 0)), tr("Auth error. Please try again."),
                               self->d->labelLog);
        }
        emit self->loggedIn(success);
    });
    d->pending.insert(id);
    d->loginId = id;
}

// Even without an ability the look is reset and loggedOut is sent. A login still waiting is
// cancelled by resetInfo and sends no loggedIn.
void SocialAuthWidget::logout()
{
    if (d->auth)
        d->auth->logout();
    resetInfo();
    emit loggedOut();
}

void SocialAuthWidget::resetInfo()
{
    // Cancelling comes first; otherwise a late answer could put the former user's name or picture
    // back on the logged-out panel.
    if (d->auth)
        d->CancelPending();
    d->userName.clear();
    d->profile.clear();
    d->labelLog->setText(tr("<a href=\"%1\">%2</a>").arg(PROFILE_PLACEHOLDER, tr("Login")));
    d->label->setText(tr("You are not authorised"));
    d->logo->setPixmap(QPixmap(DEFAULT_LOGO));
}

void SocialAuthWidget::updateInfo()
{
    if (!d->auth || !d->auth->isLoggedIn())
        return;
    d->labelLog->setText(tr("<a href=\"%1\">%2</a>").arg(PROFILE_PLACEHOLDER, tr("Logout")));
    showUser();

    QPointer<SocialAuthWidget> self(this);
    // Must be the first test in each callback: it takes the id out of pending even when the
    // request failed, and it shows that self may be used. A failed request leaves the default
    // picture, name or address standing.
    const auto mine = [self](OperationId id) {
        return self && self->d->pending.remove(id);
    };
    d->pending.insert(d->auth->userPicture([self, mine](OperationId id, RequestResult result, const QString& path) {
        if (!mine(id) || result != Social::Success || path.isEmpty())
            return;
        const QPixmap picture = PictureUtil::ImageUtils::LoadPixmap(path);
        if (picture.isNull())
            return;
        // A 200 by 200 picture becomes 80 by 80 and is rounded with 40, giving a circle; one of
        // 200 by 100 becomes 80 by 40 and is rounded with 20.
        const QPixmap fitted = picture.scaled(LOGO_SIZE, LOGO_SIZE, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        self->d->logo->setPixmap(GetRoundedPixmap(fitted, fitted.height() / 2.0, fitted.height() / 2.0));
    }));
    d->pending.insert(d->auth->userName([self, mine](OperationId id, RequestResult result, const QString& name) {
        if (!mine(id) || result != Social::Success || name.isEmpty())
            return;
        self->d->userName = name;
        self->showUser();
    }));
    d->pending.insert(d->auth->userProfileUrl([self, mine](OperationId id, RequestResult result, const QUrl& url) {
        if (!mine(id) || result != Social::Success || !IsServiceAddress(url))
            return;
        self->d->profile = url;
        self->showUser();
    }));
}

// The name is elided to MaxUserNameSize and goes in as text, never as markup.
void SocialAuthWidget::showUser()
{
    const QString name = d->userName.isEmpty() ? tr("User Name") : d->userName;
    // Elided before it is escaped: an escaped ampersand is five characters long, which would spoil
    // the measured width and could be cut in the middle.
    const QString elided = d->label->fontMetrics().elidedText(name, Qt::ElideRight, d->maxUserNameSize);
    const QString address =
        d->profile.isEmpty() ? QString(PROFILE_PLACEHOLDER) : d->profile.toString(QUrl::FullyEncoded);
    // Both values go in through one arg call. An encoded address can contain text such as %20,
    // which a second, chained call would take for a place marker.
    d->label->setText(tr("<font>You are authorised as</font><br> <a href=\"%1\">%2</a>")
                          .arg(address.toHtmlEscaped(), elided.toHtmlEscaped()));
}

void SocialAuthWidget::linkActivated()
{
    if (!d->auth)
        return;
    // The ability's state at the moment of the click decides, not the text the link shows.
    if (!d->auth->isLoggedIn()) {
        login();
        return;
    }
    Util::AlertBox box(Util::AlertBox::Question, tr("Logout: are you sure?"), tr("Are you sure want to logout?"),
                       QMessageBox::Yes | QMessageBox::No, this, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    StyleAlertBox(box, {}, QMessageBox::NoButton);
    if (box.Exec() == QMessageBox::Yes)
        logout();
}

} // namespace Zantro::Varnel
