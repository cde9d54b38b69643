#pragma once

#include <Application/ApplicationExport.h>
#include <Application/ILookAndFeelObserver.h>

#include <QObject>
#include <QString>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

// Lets qobject_cast reach the observer side of the handler.
Q_DECLARE_INTERFACE(Zantro::App::ILookAndFeelObserver, "ILookAndFeelObserver")

class QAction;
class QActionGroup;
class QMenu;

namespace Zantro::App {

class ILookAndFeelManager;

// Binds a locale menu and a theme menu to the look-and-feel manager: one checkable entry per
// name; picking one switches the manager, and switches made elsewhere move the check mark.
class APPLICATION_EXPORT LookAndFeelHandler : public QObject, public ILookAndFeelObserver
{
    Q_OBJECT
    Q_INTERFACES(Zantro::App::ILookAndFeelObserver)

public:
    LookAndFeelHandler(std::shared_ptr<ILookAndFeelManager> manager, QMenu* localeMenu, QMenu* themeMenu,
                       QObject* parent);
    ~LookAndFeelHandler() override;

    void SetLocaleList(const std::list<std::string>& locales);
    void SetThemeList(const std::list<std::string>& themes);
    void SetLocaleMenu(QMenu* menu);
    void SetThemeMenu(QMenu* menu);
    void Refresh();
    // Moves the check mark only; the manager is not called.
    void SelectLocale(const std::string& locale);
    void SelectTheme(const std::string& theme);

    void OnLocaleChanged(const std::string& locale) override;
    void OnThemeChanged(const std::string& theme) override;

signals:
    void LocaleChanged(const std::string& locale);
    void ThemeChanged(const std::string& theme);

private slots:
    void OnInnerLocaleChanged(QAction* action);
    void OnInnerThemeChanged(QAction* action);
    void Retranslate();

private:
    using DisplayName = std::function<QString(const std::string&)>;
    using Actions = std::map<std::string, QAction*>;

    void RebuildActionMenu(QMenu* menu, const std::list<std::string>& names, QActionGroup* group, Actions& actions,
                           DisplayName displayName);
    static void CheckNamedAction(const std::string& name, const Actions& actions);
    void RebuildLocaleMenu();
    QString LocaleDisplayName(const std::string& name) const;
    QString ThemeDisplayName(const std::string& name) const;

    std::shared_ptr<ILookAndFeelManager> manager_;
    QMenu* localeMenu_;
    QActionGroup* localeGroup_;
    std::list<std::string> localeList_;
    Actions localeActions_;
    std::string currentLocale_;
    QMenu* themeMenu_;
    QActionGroup* themeGroup_;
    std::list<std::string> themeList_;
    Actions themeActions_;
    std::string currentTheme_;
};

} // namespace Zantro::App
