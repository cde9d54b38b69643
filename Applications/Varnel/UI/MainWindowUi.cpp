/*
 * Builds the window's actions, menus and central widget from two static tables, then fills in the
 * translated texts. A row ties a field of the form, through a pointer to member, to an object
 * name, a source text and dynamic properties. setupUi creates the objects, sets the untranslated
 * properties and lays out the menus by hand. It then calls retranslateUi, which walks the same
 * tables for texts and translatable properties and can be called again after a language change.
 * The tables hold source texts rather than translated ones, so repeated calls start from the same
 * input.
 */
#include "MainWindowUi.h"

#include <VarnelUI/UI/WorkspaceWindow.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace Zantro::Varnel::Ui {

namespace {

using ActionMember = QAction* MainWindow::*;
using MenuMember = QMenu* MainWindow::*;

// One dynamic property for an action or a menu. A null name marks an unused slot, and translatable
// decides which of the two passes sets it: setupUi for false, retranslateUi for true.
struct Property
{
    const char* name = nullptr;
    const char* value = nullptr;
    bool translatable = false;
};

// Rows are filled by position, so a new field in the middle would shift the values of existing
// rows. Trailing fields left out take the defaults given here. The row for actionSave, for
// example, reads noRole false, enabled false, textAsIconText false, no tool tip, then hotkeyTag
// "save".
struct ActionEntry
{
    // The field of the form that receives the action. setupUi writes through it and retranslateUi
    // reads through it, so an action field without a row stays null and must not be added to a
    // menu.
    ActionMember member;
    // Repeats the field name as a string. The compiler does not tie the two together, so a rename
    // has to change both.
    const char* objectName;
    // Null leaves the action's text alone, as for action_Hide_Application, which carries its
    // wording in the actionText property instead.
    const char* text;
    bool noRole = false;
    bool enabled = true;
    // Sets the icon text explicitly. Qt otherwise derives it from the text and strips the dots, so
    // "Open project..." would become "Open project".
    bool textAsIconText = false;
    const char* toolTip = nullptr;
    // Unused slots keep a null name and are skipped. A fourth property in a row does not compile
    // until this size is raised.
    Property properties[3] = {};
};

// Like ActionEntry, but with room for a single property, and with a parent that is itself given as
// a field of the form.
struct MenuEntry
{
    MenuMember member;
    const char* objectName;
    MenuMember parent; // null: the menu bar
    const char* title;
    Property property = {};
};

// Expands to the bare literal, so the tables stay constant data and nothing is translated when
// they are initialised. The context has to match the one in Translate, or the lookup will not find
// the text.
#define TR(text) QT_TRANSLATE_NOOP("MainWindow", text)

// In table order; texts and translatable properties go through the translation again on every
// language change.
const ActionEntry actionEntries[] = {
    {&MainWindow::action_About, "action_About", TR(" About product"), true},
    {&MainWindow::action_Check_for_Updates, "action_Check_for_Updates", TR(" Check for Updates\u2026"), true},
    {&MainWindow::action_Preferences,
     "action_Preferences",
     TR(" Preferences..."),
     true,
     true,
     false,
     nullptr,
     {{"hotkeyTag", "preferences"}}},
    {&MainWindow::action_Shortcuts, "action_Shortcuts", TR(" Shortcuts")},
    {&MainWindow::action_Get_More_Zantro_Software,
     "action_Get_More_Zantro_Software",
     TR(" Get More Zantro Software"),
     true,
     true,
     false,
     nullptr,
     {{"linkTag", "GET_MORE_SOFTWARE_URL_menu"}}},
    {&MainWindow::action_Try_Zantro_Solvari,
     "action_Try_Zantro_Solvari",
     TR("Try Zantro Solvari Mac"),
     true,
     true,
     false,
     nullptr,
     {{"linkTag", "TRY_SOLVARI_URL_menu"}}},
    {&MainWindow::action_Hide_Application,
     "action_Hide_Application",
     nullptr,
     true,
     true,
     false,
     nullptr,
     {{"hotkeyTag", "hide"}, {"macSpecificTag", "hide"}, {"actionText", TR(" Hide %1"), true}}},
    {&MainWindow::action_Hide_Others,
     "action_Hide_Others",
     TR(" Hide Others"),
     true,
     true,
     false,
     nullptr,
     {{"hotkeyTag", "hideOther"}, {"macSpecificTag", TR("hideOther"), true}}},
    {&MainWindow::action_Quit,
     "action_Quit",
     TR(" Quit"),
     true,
     true,
     false,
     nullptr,
     {{"hotkeyTag", "quit"}, {"platformTag", TR("mac"), true}}},
    {&MainWindow::action_Get_Zantro_Orvanta,
     "action_Get_Zantro_Orvanta",
     TR(" Get Zantro Orvanta"),
     true,
     true,
     false,
     nullptr,
     {{"linkTag", "GET_MORE_ORVANTA_URL_menu"}}},
    {&MainWindow::action_Learn_About_Zantro_Orvanta,
     "action_Learn_About_Zantro_Orvanta",
     TR(" Learn About Zantro Orvanta"),
     true,
     true,
     false,
     nullptr,
     {{"linkTag", "ORVANTA_URL_slr_crosssale_orv"}}},
    {&MainWindow::actionOpen, "actionOpen", TR("Open..."), false, true, false, nullptr, {{"hotkeyTag", "open"}}},
    {&MainWindow::actionSave, "actionSave", TR("Save"), false, false, false, nullptr, {{"hotkeyTag", "save"}}},
    {&MainWindow::actionSave_as,
     "actionSave_as",
     TR("Save As\u2026"),
     false,
     false,
     false,
     nullptr,
     {{"hotkeyTag", "saveAs"}}},
    {&MainWindow::actionOpen_project, "actionOpen_project", TR("Open project..."), false, true, true},
    {&MainWindow::actionRecent_projects, "actionRecent_projects", TR("Recent projects"), false, false},
    {&MainWindow::actionSave_project, "actionSave_project", TR("Save project"), false, false},
    {&MainWindow::actionSave_project_as, "actionSave_project_as", TR("Save project as..."), false, false, true,
     TR("Save project as")},
    {&MainWindow::actionOpen_selection, "actionOpen_selection", TR("Open Selection...")},
    {&MainWindow::actionSave_selection, "actionSave_selection", TR("Save Selection...")},
    {&MainWindow::actionPrint, "actionPrint", TR("Print..."), false, false, false, nullptr, {{"hotkeyTag", "print"}}},
    {&MainWindow::actionFile_information,
     "actionFile_information",
     TR("File Information"),
     false,
     false,
     false,
     nullptr,
     {{"hotkeyTag", "fileInfo"}}},
    {&MainWindow::actionExit,
     "actionExit",
     TR("Exit"),
     false,
     true,
     false,
     nullptr,
     {{"platformTag", "win"}, {"hotkeyTag", "quit"}}},
    {&MainWindow::actionPreferences,
     "actionPreferences",
     TR("Preferences..."),
     false,
     true,
     false,
     nullptr,
     {{"hotkeyTag", "preferences"}}},
    {&MainWindow::actionShortcuts,
     "actionShortcuts",
     TR("Shortcuts"),
     false,
     true,
     false,
     nullptr,
     {{"hotkeyTag", "Shortcuts"}}},
    {&MainWindow::actionFeedback,
     "actionFeedback",
     TR("Feedback"),
     false,
     true,
     false,
     nullptr,
     {{"platformTag", TR("win"), true}}},
    {&MainWindow::actionCheck_For_Updates,
     "actionCheck_For_Updates",
     TR("Check for Updates\u2026"),
     true,
     true,
     false,
     nullptr,
     {{"platformTag", "win"}}},
    {&MainWindow::actionGet_More_Zantro_Software,
     "actionGet_More_Zantro_Software",
     TR("Get More Zantro Software"),
     false,
     true,
     false,
     nullptr,
     {{"linkTag", "GET_MORE_SOFTWARE_URL_menu"}, {"platformTag", TR("win"), true}}},
    {&MainWindow::actionTry_Zantro_Solvari,
     "actionTry_Zantro_Solvari",
     TR("Try Zantro Solvari"),
     false,
     true,
     false,
     nullptr,
     {{"linkTag", TR("TRY_SOLVARI_URL_menu"), true}}},
    {&MainWindow::actionGet_Zantro_Orvanta,
     "actionGet_Zantro_Orvanta",
     TR("Get Zantro Orvanta"),
     false,
     true,
     false,
     nullptr,
     {{"linkTag", "GET_MORE_ORVANTA_URL_menu"}}},
    {&MainWindow::actionLearn_About_Zantro_Orvanta,
     "actionLearn_About_Zantro_Orvanta",
     TR("Learn About Zantro Orvanta"),
     false,
     true,
     false,
     nullptr,
     {{"linkTag", "ORVANTA_URL_slr_crosssale_orv"}}},
    {&MainWindow::actionAbout, "actionAbout", TR("About Zantro Solvari")},
    {&MainWindow::actionTutorial, "actionTutorial", TR("Tutorial")},
    {&MainWindow::actionHelp_Topics,
     "actionHelp_Topics",
     TR("Help Topics"),
     false,
     true,
     false,
     nullptr,
     {{"hotkeyTag", "help"}, {"linkTag", "HELP_URL_menu"}}},
    {&MainWindow::actionVideo_lessons,
     "actionVideo_lessons",
     TR("Video lessons"),
     false,
     true,
     false,
     nullptr,
     {{"hotkeyTag", "videoLessons"}, {"linkTag", "VIDEO_LESSONS_URL_menu"}}},
    {&MainWindow::actionContact_Support,
     "actionContact_Support",
     TR("Contact support"),
     false,
     true,
     false,
     nullptr,
     {{"linkTag", "CONTACT_SUPPORT_menu"}}},
    {&MainWindow::actionLeave_feedback,
     "actionLeave_feedback",
     TR("Leave feedback"),
     false,
     true,
     false,
     nullptr,
     {{"platformTag", TR("mac"), true}}},
    {&MainWindow::actionVkontakte,
     "actionVkontakte",
     TR("Vkontakte"),
     false,
     true,
     false,
     nullptr,
     {{"linkTag", TR("VKONTAKTE_URL_menu"), true}}},
    {&MainWindow::actionOdnoklassniki,
     "actionOdnoklassniki",
     TR("Odnoklassniki"),
     false,
     true,
     false,
     nullptr,
     {{"linkTag", TR("ODNOKLASSNIKI_URL_menu"), true}}},
    {&MainWindow::actionFacebook,
     "actionFacebook",
     TR("Facebook"),
     false,
     true,
     false,
     nullptr,
     {{"linkTag", TR("FACEBOOK_URL_menu"), true}}},
    {&MainWindow::actionInstagram,
     "actionInstagram",
     TR("Instagram"),
     false,
     true,
     false,
     nullptr,
     {{"linkTag", TR("INSTAGRAM_URL_menu"), true}}},
    {&MainWindow::actionYoutube,
     "actionYoutube",
     TR("Youtube"),
     false,
     true,
     false,
     nullptr,
     {{"linkTag", TR("YOU_TUBE_URL_menu"), true}}},
};

// A parent must stand above its children, because setupUi reads the parent's field while it
// creates the child. With menu_Language above menuMac, the field would still be null and the
// submenu would get no parent to own it. This order does not decide the order in the menu bar.
const MenuEntry menuEntries[] = {
    {&MainWindow::menuMac, "menuMac", nullptr, TR("MacOSMenu"), {"platformTag", "mac"}},
    {&MainWindow::menu_Language, "menu_Language", &MainWindow::menuMac, TR(" Language"), {"lafMenu", "locale"}},
    {&MainWindow::menu_Theme, "menu_Theme", &MainWindow::menuMac, TR(" Theme"), {"lafMenu", "theme"}},
    {&MainWindow::menuFile, "menuFile", nullptr, TR("File")},
    {&MainWindow::menuSettings, "menuSettings", nullptr, TR("Settings"), {"platformTag", "win,linux"}},
    {&MainWindow::menuLanguage, "menuLanguage", &MainWindow::menuSettings, TR("Language"), {"lafMenu", "locale"}},
    {&MainWindow::menuTheme, "menuTheme", &MainWindow::menuSettings, TR("Theme"), {"lafMenu", "theme"}},
    {&MainWindow::menuHelp, "menuHelp", nullptr, TR("Help")},
    {&MainWindow::menuFAQ, "menuFAQ", &MainWindow::menuHelp, TR("FAQ")},
    {&MainWindow::menuZantro_social, "menuZantro_social", &MainWindow::menuHelp, TR("Zantro social")},
    {&MainWindow::menuEdit, "menuEdit", nullptr, TR("Edit")},
    {&MainWindow::menuAbout, "menuAbout", nullptr, TR("About"), {"platformTag", TR("win"), true}},
};

#undef TR

// Looks the text up in the installed translators and returns the source text itself when none of
// them has an entry.
QString Translate(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// Called once per pass with the wanted kind, and does nothing for an empty slot or the other kind.
// For action_Hide_Application the false pass sets hotkeyTag and macSpecificTag, and the true pass
// sets actionText, with its %1 still in place.
void SetProperty(QObject* object, const Property& property, bool translatable)
{
    if (property.name && property.translatable == translatable)
        object->setProperty(property.name, translatable ? Translate(property.value) : QString(property.value));
}

} // namespace

void MainWindow::setupUi(QMainWindow* window)
{
    // Keeps a name the caller has already given to the window.
    if (window->objectName().isEmpty())
        window->setObjectName("MainWindow");
    window->resize(1280, 685);
    // Equal to the initial size, so the user can enlarge the window but not shrink it below 1280
    // by 685.
    window->setMinimumSize(1280, 685);
    window->setWindowTitle("Zantro Solvari");

    // Actions come first because the menus below are filled from these fields. The window is the
    // parent and deletes them; the form keeps plain pointers.
    for (const ActionEntry& entry : actionEntries) {
        auto* action = new QAction(window);
        action->setObjectName(entry.objectName);
        // By default Qt on macOS guesses a role from the text and may move entries that look like
        // About, Preferences or Quit into the application menu. NoRole keeps them where they are
        // put, and it has to be set before the action reaches the menu bar.
        if (entry.noRole)
            action->setMenuRole(QAction::NoRole);
        // Save, Save As, the project save entries, recent projects, print and file information
        // start disabled.
        action->setEnabled(entry.enabled);
        for (const Property& property : entry.properties)
            SetProperty(action, property, false);
        this->*entry.member = action;
    }

    centralwidget = new QWidget(window);
    centralwidget->setObjectName("centralwidget");
    gridLayout = new QGridLayout(centralwidget);
    gridLayout->setObjectName("gridLayout");
    // Without zero spacing and margins, the style's defaults would leave a border around the
    // workspace.
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    workspaceWindow = new WorkspaceWindow(centralwidget);
    workspaceWindow->setObjectName("workspaceWindow");
    // setSizePolicy replaces the whole policy, and a new QSizePolicy has no height-for-width flag.
    // The flag is therefore copied from the widget's current policy first.
    QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    policy.setHeightForWidth(workspaceWindow->sizePolicy().hasHeightForWidth());
    workspaceWindow->setSizePolicy(policy);
    gridLayout->addWidget(workspaceWindow, 0, 0, 1, 1);
    window->setCentralWidget(centralwidget);

    menubar = new QMenuBar(window);
    menubar->setObjectName("menubar");
    menubar->setGeometry(QRect(0, 0, 1280, 22));
    for (const MenuEntry& entry : menuEntries) {
        // The cast gives both branches a common type, since QMenu and QMenuBar pointers do not
        // convert to each other. The parent settles ownership only; a menu becomes visible through
        // its menuAction, added below.
        QWidget* parent = entry.parent ? static_cast<QWidget*>(this->*entry.parent) : menubar;
        auto* menu = new QMenu(parent);
        menu->setObjectName(entry.objectName);
        SetProperty(menu, entry.property, false);
        this->*entry.member = menu;
    }
    window->setMenuBar(menubar);

    // This list sets the order in the bar, which differs from the table: Edit follows File here,
    // but stands after the Help submenus there.
    for (QMenu* menu : {menuMac, menuFile, menuEdit, menuSettings, menuAbout, menuHelp})
        menubar->addAction(menu->menuAction());

    // The macOS-style menu has its own actions, separate from those in the other menus.
    // action_Preferences and actionPreferences share the hotkeyTag "preferences" but are two
    // objects, so disabling or changing one leaves the other as it was. Both sets are created on
    // every platform, and only their properties tell them apart.
    menuMac->addAction(action_About);
    menuMac->addSeparator();
    menuMac->addAction(menu_Language->menuAction());
    menuMac->addAction(menu_Theme->menuAction());
    menuMac->addAction(action_Preferences);
    menuMac->addAction(action_Shortcuts);
    menuMac->addSeparator();
    menuMac->addAction(action_Check_for_Updates);
    menuMac->addSeparator();
    menuMac->addAction(action_Get_Zantro_Orvanta);
    menuMac->addAction(action_Learn_About_Zantro_Orvanta);
    menuMac->addAction(action_Get_More_Zantro_Software);
    menuMac->addAction(action_Try_Zantro_Solvari);
    menuMac->addSeparator();
    menuMac->addAction(action_Hide_Application);
    menuMac->addAction(action_Hide_Others);
    menuMac->addSeparator();
    menuMac->addAction(action_Quit);

    menuFile->addAction(actionOpen);
    menuFile->addAction(actionSave);
    menuFile->addAction(actionSave_as);
    menuFile->addSeparator();
    menuFile->addAction(actionOpen_project);
    menuFile->addAction(actionRecent_projects);
    menuFile->addAction(actionSave_project);
    menuFile->addAction(actionSave_project_as);
    menuFile->addAction(actionOpen_selection);
    menuFile->addAction(actionSave_selection);
    menuFile->addSeparator();
    menuFile->addAction(actionPrint);
    menuFile->addSeparator();
    menuFile->addAction(actionFile_information);
    menuFile->addSeparator();
    menuFile->addAction(actionExit);

    // Submenus enter a menu as their menuAction, so their place follows the order of these calls
    // like that of a plain action.
    menuSettings->addAction(menuLanguage->menuAction());
    menuSettings->addAction(menuTheme->menuAction());
    menuSettings->addAction(actionPreferences);
    menuSettings->addAction(actionShortcuts);

    menuHelp->addAction(actionTutorial);
    menuHelp->addSeparator();
    menuHelp->addAction(actionHelp_Topics);
    menuHelp->addAction(menuFAQ->menuAction());
    menuHelp->addAction(actionVideo_lessons);
    menuHelp->addSeparator();
    menuHelp->addAction(actionContact_Support);
    menuHelp->addAction(actionLeave_feedback);
    menuHelp->addSeparator();
    menuHelp->addAction(menuZantro_social->menuAction());

    for (QAction* action : {actionVkontakte, actionOdnoklassniki, actionFacebook, actionInstagram, actionYoutube})
        menuZantro_social->addAction(action);

    menuAbout->addAction(actionFeedback);
    menuAbout->addAction(actionCheck_For_Updates);
    menuAbout->addSeparator();
    menuAbout->addAction(actionGet_Zantro_Orvanta);
    menuAbout->addAction(actionLearn_About_Zantro_Orvanta);
    menuAbout->addAction(actionGet_More_Zantro_Software);
    menuAbout->addAction(actionTry_Zantro_Solvari);
    menuAbout->addSeparator();
    menuAbout->addAction(actionAbout);

    // Has to come after both tables are processed and the menu bar exists, because it dereferences
    // those fields without a null check.
    retranslateUi(window);
    // Matches slots of the window to child objects by object name, so it must run after the names
    // are set.
    QMetaObject::connectSlotsByName(window);
}

void MainWindow::retranslateUi(QMainWindow*)
{
    // Translates from the table's source text, not from the action's current text, so switching
    // languages several times does not build on an earlier translation.
    for (const ActionEntry& entry : actionEntries) {
        QAction* action = this->*entry.member;
        if (entry.text) {
            action->setText(Translate(entry.text));
            if (entry.textAsIconText)
                action->setIconText(Translate(entry.text));
        }
        if (entry.toolTip)
            action->setToolTip(Translate(entry.toolTip));
    }
    // The parentheses are needed because -> binds tighter than ->*. Titles need no null check like
    // the one for action texts, as each row has one.
    for (const MenuEntry& entry : menuEntries)
        (this->*entry.member)->setTitle(Translate(entry.title));
    menubar->setProperty("platformTag", QString());
    for (const ActionEntry& entry : actionEntries) {
        for (const Property& property : entry.properties)
            SetProperty(this->*entry.member, property, true);
    }
    for (const MenuEntry& entry : menuEntries)
        SetProperty(this->*entry.member, entry.property, true);
}

} // namespace Zantro::Varnel::Ui
