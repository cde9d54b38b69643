/*
 * Shows or hides tagged actions and menus according to the platforms their tag lists. handle
 * remembers an object and applies its tag at once; update reads the tags of the remembered ones
 * again.
 */
#include "PlatformActionHandler.h"

#include "Tags.h"

#include <QAction>
#include <QMenu>
#include <QVariant>

namespace Zantro::App {

PlatformActionHandler::PlatformActionHandler(QObject* parent) : AbstractHandler(parent) {}

PlatformActionHandler::~PlatformActionHandler() = default;

QStringList PlatformActionHandler::tags() const
{
    return {QString::fromLatin1(Tags::PLATFORM)};
}

bool PlatformActionHandler::MatchesPlatform(const QString& tag)
{
#if defined(Q_OS_MACOS)
    const QStringList running = {"mac"};
#elif defined(Q_OS_WIN)
    const QStringList running = {"win"};
#else
    // Items tagged for Windows are shown here too, so "win" alone does not hide an item on Linux.
    const QStringList running = {"linux", "win"};
#endif
    QStringList listed;
    for (const QString& platform : tag.split(',', Qt::SkipEmptyParts)) {
        // For example, " Win, ,linux" gives "win" and "linux": blank parts are dropped and case
        // does not matter.
        if (!platform.trimmed().isEmpty())
            listed.append(platform.trimmed().toLower());
    }
    // A tag that names no platform, like the menu bar's empty one, shows everywhere.
    if (listed.isEmpty())
        return true;
    for (const QString& platform : listed) {
        if (running.contains(platform))
            return true;
    }
    return false;
}

bool PlatformActionHandler::handle(QObject* object)
{
    // Checked before Take, so that a tagged object of another kind is not remembered.
    const bool isItem = qobject_cast<QAction*>(object) || qobject_cast<QMenu*>(object);
    if (!isItem || !Take(object, objects_))
        return false;
    Apply(object);
    return true;
}

void PlatformActionHandler::update()
{
    for (QObject* object : Alive(objects_))
        Apply(object);
}

// A menu is shown or hidden through its entry, the menuAction, because the QMenu itself is only
// the popup.
void PlatformActionHandler::Apply(QObject* object) const
{
    const bool visible = MatchesPlatform(object->property(Tags::PLATFORM).toString());
    if (auto* action = qobject_cast<QAction*>(object))
        action->setVisible(visible);
    else if (auto* menu = qobject_cast<QMenu*>(object))
        menu->menuAction()->setVisible(visible);
}

} // namespace Zantro::App
