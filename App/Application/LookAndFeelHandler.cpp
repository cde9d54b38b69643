/*
 * Fills a locale menu and a theme menu with exclusive, checkable actions and keeps their check
 * marks in step with the manager. A pick runs from the action group to an OnInner slot, which
 * calls the manager, moves the mark and emits the handler's own signal. A switch made elsewhere
 * arrives through the observer methods and moves only the mark. The lists and current names are
 * kept here, so Refresh can rebuild a menu that is attached later.
 */
#include "LookAndFeelHandler.h"

#include "ILookAndFeelManager.h"
#include "LanguageDisplayNames.h"

#include <ZQtUtil/StringConversions.h>

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace Zantro::App {

LookAndFeelHandler::LookAndFeelHandler(std::shared_ptr<ILookAndFeelManager> manager, QMenu* localeMenu,
                                       QMenu* themeMenu, QObject* parent)
    : QObject(parent), manager_(std::move(manager)), localeMenu_(localeMenu), themeMenu_(themeMenu)
{
    manager_->RegisterObserver(this);
    localeGroup_ = new QActionGroup(this);
    themeGroup_ = new QActionGroup(this);
    connect(localeGroup_, &QActionGroup::triggered, this, &LookAndFeelHandler::OnInnerLocaleChanged);
    // Connected after OnInnerLocaleChanged, as slots run in the order of connection: the manager
    // must have the new locale before theme names are asked for again.
    connect(localeGroup_, &QActionGroup::triggered, this, &LookAndFeelHandler::Retranslate);
    connect(themeGroup_, &QActionGroup::triggered, this, &LookAndFeelHandler::OnInnerThemeChanged);
}

LookAndFeelHandler::~LookAndFeelHandler()
{
    // The manager is shared and can outlive this object, so it must not keep the pointer.
    manager_->UnregisterObserver(this);
}

QString LookAndFeelHandler::LocaleDisplayName(const std::string& name) const
{
    return Util::Utf8ToQString(GetLanguageDisplayName(name));
}

QString LookAndFeelHandler::ThemeDisplayName(const std::string& name) const
{
    return Util::Utf8ToQString(manager_->GetLocalizedThemeName(name));
}

void LookAndFeelHandler::RebuildLocaleMenu()
{
    RebuildActionMenu(localeMenu_, localeList_, localeGroup_, localeActions_,
                      [this](const std::string& name) { return LocaleDisplayName(name); });
    localeMenu_->addSeparator();
}

// The new entries start unchecked; SelectLocale or Refresh sets the mark.
void LookAndFeelHandler::SetLocaleList(const std::list<std::string>& locales)
{
    localeList_ = locales;
    if (localeMenu_)
        RebuildLocaleMenu();
}

void LookAndFeelHandler::SetThemeList(const std::list<std::string>& themes)
{
    themeList_ = themes;
    if (themeMenu_)
        RebuildActionMenu(themeMenu_, themeList_, themeGroup_, themeActions_,
                          [this](const std::string& name) { return ThemeDisplayName(name); });
}

void LookAndFeelHandler::SetLocaleMenu(QMenu* menu)
{
    // The actions belong to the group, so clear only takes them out of the old menu; Refresh
    // deletes them when it rebuilds.
    if (localeMenu_)
        localeMenu_->clear();
    localeMenu_ = menu;
    Refresh();
}

void LookAndFeelHandler::SetThemeMenu(QMenu* menu)
{
    if (themeMenu_)
        themeMenu_->clear();
    themeMenu_ = menu;
    Refresh();
}

void LookAndFeelHandler::Refresh()
{
    if (localeMenu_ && !currentLocale_.empty()) {
        RebuildLocaleMenu();
        CheckNamedAction(currentLocale_, localeActions_);
    }
    if (themeMenu_ && !currentTheme_.empty()) {
        RebuildActionMenu(themeMenu_, themeList_, themeGroup_, themeActions_,
                          [this](const std::string& name) { return ThemeDisplayName(name); });
        CheckNamedAction(currentTheme_, themeActions_);
    }
}

void LookAndFeelHandler::SelectLocale(const std::string& locale)
{
    currentLocale_ = locale;
    if (localeMenu_)
        CheckNamedAction(locale, localeActions_);
}

void LookAndFeelHandler::SelectTheme(const std::string& theme)
{
    currentTheme_ = theme;
    if (themeMenu_)
        CheckNamedAction(theme, themeActions_);
}

void LookAndFeelHandler::OnLocaleChanged(const std::string& locale)
{
    SelectLocale(locale);
}

void LookAndFeelHandler::OnThemeChanged(const std::string& theme)
{
    SelectTheme(theme);
}

void LookAndFeelHandler::OnInnerLocaleChanged(QAction* action)
{
    // The action's data holds the raw name; its text is only the display name and cannot be passed
    // to the manager.
    const std::string name = Util::QStringToUtf8(action->data().toString());
    manager_->SetLocale(name);
    SelectLocale(name);
    emit LocaleChanged(name);
}

void LookAndFeelHandler::OnInnerThemeChanged(QAction* action)
{
    const std::string name = Util::QStringToUtf8(action->data().toString());
    manager_->SetTheme(name);
    SelectTheme(name);
    emit ThemeChanged(name);
}

void LookAndFeelHandler::Retranslate()
{
    for (const auto& entry : localeActions_)
        entry.second->setText(LocaleDisplayName(Util::QStringToUtf8(entry.second->data().toString())));
    for (const auto& entry : themeActions_)
        entry.second->setText(ThemeDisplayName(Util::QStringToUtf8(entry.second->data().toString())));
}

// Removes everything in the menu, including entries added by others, then adds one action per name
// in list order.
void LookAndFeelHandler::RebuildActionMenu(QMenu* menu, const std::list<std::string>& names, QActionGroup* group,
                                           Actions& actions, DisplayName displayName)
{
    if (!menu || !group)
        return;
    actions.clear();
    for (QAction* action : menu->actions())
        menu->removeAction(action);
    for (QAction* action : group->actions()) {
        group->removeAction(action);
        // Deletion waits for the event loop, so an action whose signal is still being handled
        // stays valid until then.
        action->deleteLater();
    }
    for (const std::string& name : names) {
        auto* action = new QAction(group);
        action->setText(displayName(name));
        action->setData(Util::Utf8ToQString(name));
        action->setCheckable(true);
        group->addAction(action);
        menu->addAction(action);
        actions[name] = action;
    }
}

// The group unchecks the previous action by itself. setChecked does not emit triggered, so marking
// an entry never calls the manager again. A name without an entry leaves the marks as they are.
void LookAndFeelHandler::CheckNamedAction(const std::string& name, const Actions& actions)
{
    const auto found = actions.find(name);
    if (found != actions.end() && !found->second->isChecked())
        found->second->setChecked(true);
}

} // namespace Zantro::App
