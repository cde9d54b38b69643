/*
 * Builds a small resource tree on disk and checks what LookAndFeelManager makes of it: which
 * locales and themes it finds, what it falls back to, whom it tells and how it joins style sheets.
 * The last test puts LookAndFeelHandler on top and checks that its two menus follow the manager.
 * Each test gets a new tree and a new manager, with a recorder registered as observer that lists
 * the notifications in order.
 */
#include "TestApplication.h"

#include <Application/ILookAndFeelObserver.h>
#include <Application/LookAndFeelHandler.h>
#include <Application/LookAndFeelManager.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace Zantro::App {
namespace {

void Write(const QString& path, const QByteArray& text)
{
    // Dropping the last part of the path gives the folder: for "themes/dark/ThemeName" that is
    // "themes/dark". It is made first because opening a file does not create its folder.
    QDir().mkpath(path.section('/', 0, -2));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text);
}

struct Recorder : ILookAndFeelObserver
{
    void OnLocaleChanged(const std::string& locale) override { events.push_back("locale " + locale); }
    void OnThemeChanged(const std::string& theme) override { events.push_back("theme " + theme); }
    std::vector<std::string> events;
};

class LookAndFeel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Testing::TestApplication();
        root = Testing::RunFolder() + "/laf";
        // The tests share one root path, so files written by an earlier test are cleared away
        // here.
        QDir(root).removeRecursively();
        QDir().mkpath(root + "/resources/locales/de_DE");
        QDir().mkpath(root + "/resources/locales/en_US");
        // Of the three themes only "dark" has a title file that can be read. That of "broken" is
        // not valid JSON, and "untitled" has none.
        Write(root + "/resources/themes/dark/ThemeName",
              R"({"name":"","children":[{"name":"en_US","value":"Dark"},{"name":"de_DE","value":"Dunkel"}]})");
        Write(root + "/resources/themes/broken/ThemeName", "{not json");
        QDir().mkpath(root + "/resources/themes/untitled");
        manager =
            std::make_unique<LookAndFeelManager>(ioPath(root.toStdString()), "ThemeName", std::list<std::string>{});
        manager->RegisterObserver(&recorder);
    }

    QString root;
    // Registered by address, so it is declared before the manager: members are destroyed in
    // reverse order and the recorder outlives it.
    Recorder recorder;
    std::unique_ptr<LookAndFeelManager> manager;
};

TEST_F(LookAndFeel, FindsLocalesAndOnlyThemesWithAReadableTitle)
{
    std::list<std::string> locales = manager->GetLocales();
    // The order in which folders are found is not part of the check.
    locales.sort();
    EXPECT_EQ(locales, (std::list<std::string>{"de_DE", "en_US"}));
    EXPECT_EQ(manager->GetThemes(), std::list<std::string>{"dark"});
    EXPECT_TRUE(manager->GetCurrentLocale().empty());
}

TEST_F(LookAndFeel, SwitchesLocaleAndTellsObserversOnce)
{
    manager->SetLocale("de_DE");
    // Setting the current locale again must not notify a second time. The recorder holds a single
    // "locale de_DE" at the end.
    manager->SetLocale("de_DE");
    EXPECT_EQ(manager->GetCurrentLocale(), "de_DE");
    EXPECT_EQ(manager->GetLocalizedThemeName("dark"), "Dunkel");
    manager->SetLocale("en_US");
    EXPECT_EQ(manager->GetLocalizedThemeName("dark"), "Dark");
    // A theme that does not exist is given its own name as title.
    EXPECT_EQ(manager->GetLocalizedThemeName("nosuch"), "nosuch");
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"locale de_DE", "locale en_US"}));
}

TEST_F(LookAndFeel, UnknownLocaleFallsBackToAnInstalledOneOrEnglish)
{
    manager->SetLocale("unknown");
    const std::string chosen = manager->GetCurrentLocale();
    // Only these two locales are installed. Either is accepted, so the test does not fix which one
    // is chosen.
    EXPECT_TRUE(chosen == "en_US" || chosen == "de_DE") << chosen;
    EXPECT_EQ(LookAndFeelManager::LocaleNameFromInstallerCode(2070), "pt_PT");
    EXPECT_EQ(LookAndFeelManager::LocaleNameFromInstallerCode(1049), "ru_RU");
    EXPECT_EQ(LookAndFeelManager::LocaleNameFromInstallerCode(0), "en_US");
}

TEST_F(LookAndFeel, ThemeSwitchUsesTheDefaultForAMissingOrDamagedTheme)
{
    manager->SetTheme("dark");
    EXPECT_EQ(manager->GetCurrentTheme(), "dark");
    manager->SetTheme("broken");
    EXPECT_EQ(manager->GetCurrentTheme(), "dark");
    manager->SetTheme("");
    EXPECT_TRUE(manager->GetCurrentTheme().empty());
    // The damaged theme ends up as "dark" again, and observers are told a second time although the
    // name is the same. The empty theme clears the name without a notification.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"theme dark", "theme dark"}));
}

TEST_F(LookAndFeel, VariablesWhoseNamesArePrefixesAreEachSubstituted)
{
    manager->SetLocale("de_DE");
    // "color" is given twice, and the entry for win and de_DE replaces the general one: the style
    // sheet gets blue, not red.
    Write(root + "/vars.json", R"({"all_platforms":{"all_languages":{"font":"Sans","fontSize":"12px","color":"red"}},
                                   "win":{"de_DE":{"color":"blue"}}})");
    Write(root + "/broken.json", "{oops");
    // "@font" is the beginning of "@fontSize". Replacing the shorter name first would turn
    // "@fontSize" into "SansSize" instead of "12px".
    Write(root + "/style.qss", "QLabel { font-family: @font; font-size: @fontSize; color: @color; }");
    ILookAndFeelManager::ThemeDescription description;
    // Each list ends with an entry that cannot be used, a damaged file and a missing one. They
    // must not spoil the result of the good ones.
    description.variableFiles = {(root + "/vars.json").toStdString(), (root + "/broken.json").toStdString()};
    description.styleSheets = {(root + "/style.qss").toStdString(), (root + "/missing.qss").toStdString()};
    manager->ApplyTheme(description);
    EXPECT_EQ(manager->GetUnitedStylesheet(), "QLabel { font-family: Sans; font-size: 12px; color: blue; }\n\n");
}

// Writes a menu as plain texts for comparison: "|" is a separator, and a "*" at the end marks a
// checked entry.
QStringList Texts(const QMenu& menu)
{
    QStringList texts;
    for (QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text() + (action->isChecked() ? "*" : ""));
    return texts;
}

TEST_F(LookAndFeel, MenusListNamesAndFollowSwitches)
{
    // The handler shares ownership of the manager. The fixture's own pointer is empty from here
    // on, so the rest of the test uses only "shared".
    std::shared_ptr<ILookAndFeelManager> shared = std::move(manager);
    QMenu locales;
    QMenu themes;
    LookAndFeelHandler handler(shared, &locales, &themes, nullptr);
    QSignalSpy localeSignals(&handler, &LookAndFeelHandler::LocaleChanged);
    shared->SetLocale("en_US");
    // An entry that was in the menu before must be gone once the list is set.
    locales.addAction("foreign");
    handler.SetLocaleList({"en_US", "de_DE", "xx_YY", "und"});
    handler.SetThemeList({"dark"});
    // A locale without a known language name is shown by its code, as "xx_YY" is. The menu ends
    // with an entry without text and a separator.
    EXPECT_EQ(Texts(locales), (QStringList{"English", "Deutsch", "xx_YY", "", "|"}));
    EXPECT_EQ(Texts(themes), QStringList{"Dark"});

    handler.SelectLocale("en_US");
    EXPECT_EQ(Texts(locales).first(), "English*");
    shared->SetLocale("de_DE"); // elsewhere: the mark moves, theme titles stay
    EXPECT_EQ(Texts(locales)[1], "Deutsch*");
    EXPECT_EQ(Texts(themes), QStringList{"Dark"});
    // Neither SelectLocale nor a switch made directly on the manager sends the signal. Only a pick
    // in the menu does.
    EXPECT_EQ(localeSignals.count(), 0);

    locales.actions().first()->trigger(); // picked in the menu: switch, signal, re-title
    EXPECT_EQ(shared->GetCurrentLocale(), "en_US");
    EXPECT_EQ(localeSignals.count(), 1);
    themes.actions().first()->trigger();
    EXPECT_EQ(shared->GetCurrentTheme(), "dark");
    EXPECT_EQ(Texts(themes), QStringList{"Dark*"});
    shared->SetLocale("de_DE");
    // German is already the current locale here, set on the manager one line before. Picking it
    // must still renew the theme titles, from "Dark" to "Dunkel".
    locales.actions()[1]->trigger();
    EXPECT_EQ(Texts(themes), QStringList{"Dunkel*"});
    // The manager is now held by locals of this test, so the recorder is taken off while it is
    // still alive.
    shared->UnregisterObserver(&recorder);
}

} // namespace
} // namespace Zantro::App
