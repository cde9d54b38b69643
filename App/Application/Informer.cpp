/*
 * Builds a new alert box for each ExecDialog call, waits in its Exec and returns the button
 * chosen. The shared record remembers the current box, so that Close can reach it while ExecDialog
 * is still waiting. Links clicked in the labels of the box arrive in OnDialogLinkActivated.
 */
#include "Informer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QToolTip>
#include <QUrl>

namespace Zantro::App {

struct Informer::Impl
{
    // Becomes null by itself when the box is destroyed, for instance together with its parent
    // widget.
    QPointer<Util::AlertBox> box;
    std::function<QWidget*()> parentProvider;
};

Informer::Informer(const std::function<QWidget*()>& parentProvider) : d(std::make_unique<Impl>())
{
    d->parentProvider = parentProvider;
    if (parentProvider)
        setParent(parentProvider());
}

Informer::~Informer() = default;

QMessageBox::StandardButtons Informer::ExecDialog(const QString& text, const QString& learnMoreLink,
                                                  const QString& iconPath, Util::AlertBox::Level level,
                                                  const std::map<QMessageBox::StandardButton, QString>& buttons)
{
    QMessageBox::StandardButtons flags;
    for (const auto& entry : buttons)
        flags |= entry.first;
    QWidget* parent = d->parentProvider ? d->parentProvider() : nullptr;
    auto* box =
        new Util::AlertBox(level, QString(), text, flags, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    d->box = box;
    for (const auto& [key, caption] : buttons) {
        // The buttons exist because their flags went to the constructor; an empty caption keeps
        // the standard text.
        if (QAbstractButton* button = box->button(key); button && !caption.isEmpty())
            button->setText(caption);
    }
    box->setObjectName("Informer_AlertBox");
    box->setIconPixmap(QPixmap(iconPath.isEmpty() ? QStringLiteral(":/Icons/large_icon.png") : iconPath));
    box->SetLearnMoreLink(learnMoreLink);
    for (QLabel* label : box->findChildren<QLabel*>()) {
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // With this off the label emits linkActivated instead of opening the link itself, which
        // leaves the choice to the slot. The loop reaches only labels that exist by now.
        label->setOpenExternalLinks(false);
        connect(label, &QLabel::linkActivated, this, &Informer::OnDialogLinkActivated);
    }
    box->SetWidth(450);

    // This object may be destroyed while Exec runs, and d with it; the guard keeps the lines below
    // from touching either.
    QPointer<Informer> self(this);
    const QMessageBox::StandardButton result = box->Exec();
    if (self) {
        box->deleteLater();
        d->box = nullptr;
    }
    return result;
}

bool Informer::Close()
{
    // False means that the box refused to close.
    return d->box ? d->box->close() : true;
}

void Informer::OnDialogLinkActivated(QString link)
{
    bool handled = false;
    if (!link.contains("mailto:")) {
        // Only web pages are opened from a box; anything else is copied for the user instead.
        const QUrl url(link, QUrl::TolerantMode);
        const QString scheme = url.scheme().toLower();
        // Stays false when the browser cannot be started, so a web link is then copied as well.
        handled = (scheme == "http" || scheme == "https") && QDesktopServices::openUrl(url);
    }
    // Without a widget as sender, as in a direct call, nothing is copied.
    if (!handled && qobject_cast<QWidget*>(sender())) {
        QApplication::clipboard()->setText(QString(link).remove("mailto:"), QClipboard::Clipboard);
        QToolTip::showText(QCursor::pos(), tr("Email address has been copied to the clipboard"));
    }
}

} // namespace Zantro::App
