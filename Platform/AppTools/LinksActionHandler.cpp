/*
 * Connects tagged actions to an opener for web and mail addresses. handle connects the action;
 * each trigger then reads its tag, has the resolver turn the key into an address and passes that
 * to the opener if its kind is allowed. As the key is read at that moment, a changed tag needs no
 * update.
 */
#include "LinksActionHandler.h"

#include "Tags.h"

#include <ZQtUtil/WebAddress.h>

#include <QAction>
#include <QDesktopServices>
#include <QUrl>
#include <QVariant>

#include <glog/logging.h>

namespace Zantro::App {
namespace {
constexpr const char* CONNECTED = "zantroLinkConnected";
}

LinksActionHandler::LinksActionHandler(QObject* parent)
    : AbstractHandler(parent), opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{}

LinksActionHandler::~LinksActionHandler() = default;

void LinksActionHandler::setLinkResolver(LinkResolver resolver)
{
    resolver_ = std::move(resolver);
}

void LinksActionHandler::setLinkOpener(LinkOpener opener)
{
    // An empty opener is ignored, since Open calls opener_ without testing it.
    if (opener)
        opener_ = std::move(opener);
}

QStringList LinksActionHandler::tags() const
{
    return {QString::fromLatin1(Tags::LINK)};
}

bool LinksActionHandler::handle(QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    if (!action || !HasTag(action))
        return false;
    if (!action->property(CONNECTED).toBool()) {
        // The mark sits on the action itself; connected twice, one trigger would open the address
        // twice.
        action->setProperty(CONNECTED, true);
        connect(action, &QAction::triggered, this, [this, action] { Open(action); });
    }
    return true;
}

void LinksActionHandler::Open(const QAction* action) const
{
    const QString key = action->property(Tags::LINK).toString();
    const QString address = resolver_ ? resolver_(key) : QString();
    const QUrl url(address, QUrl::TolerantMode);
    if (!Util::IsWebOrMailAddress(url)) {
        LOG(WARNING) << "No web address to open for link key " << key.toStdString();
        return;
    }
    opener_(url);
}

} // namespace Zantro::App
