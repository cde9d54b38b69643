/*
 * Turns clicks on tagged actions into theme and language changes. handle() takes an action over
 * through Take and connects its trigger to OnTriggered, which reads the name from the action's
 * property and passes it to the shared manager.
 */
#include "LookAndFeelActionHandler.h"

#include <Application/ILookAndFeelManager.h>

#include <QAction>
#include <QVariant>

namespace Zantro::App {
namespace {
const char* const LOCALE_TAG = "localeName";
const char* const THEME_TAG = "themeName";
} // namespace

LookAndFeelActionHandler::LookAndFeelActionHandler(std::shared_ptr<ILookAndFeelManager> manager, QObject* parent)
    : AbstractHandler(parent), manager_(std::move(manager))
{}

LookAndFeelActionHandler::~LookAndFeelActionHandler() = default;

QStringList LookAndFeelActionHandler::tags() const
{
    return {QString::fromLatin1(LOCALE_TAG), QString::fromLatin1(THEME_TAG)};
}

bool LookAndFeelActionHandler::handle(QObject* object)
{
    bool isNew = false;
    QAction* action = Take(object, actions_, &isNew);
    if (!action)
        return false;
    // Connects only an action seen for the first time; a second connection would run OnTriggered
    // twice for one click.
    if (isNew)
        connect(action, &QAction::triggered, this, [this, action] { OnTriggered(action); });
    return true;
}

void LookAndFeelActionHandler::update() {}

void LookAndFeelActionHandler::OnTriggered(QAction* action)
{
    if (!manager_)
        return;
    const QString theme = action->property(THEME_TAG).toString();
    if (!theme.isEmpty())
        manager_->SetTheme(theme.toStdString());
    const QString locale = action->property(LOCALE_TAG).toString();
    if (locale.isEmpty())
        return;
    // The signal depends on what the manager reports before and after, not on the name requested,
    // so asking for the current language emits nothing.
    const std::string before = manager_->GetCurrentLocale();
    manager_->SetLocale(locale.toStdString());
    if (manager_->GetCurrentLocale() != before)
        emit localeChanged(manager_->GetCurrentLocale());
}

} // namespace Zantro::App
