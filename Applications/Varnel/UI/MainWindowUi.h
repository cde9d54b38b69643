/*
 * Holds the form as a set of plain pointers that are null until setupUi creates the objects behind
 * them. Code that owns the form calls setupUi once on its window, then reaches the entries through
 * these public fields and calls retranslateUi when the language changes.
 */
#pragma once

// Only pointers are stored, so declarations are enough here. Code that calls methods on a field
// has to include the matching Qt header itself.
class QAction;
class QGridLayout;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;

namespace Zantro::Varnel {

// Has to stand outside Ui: declared inside, it would name a different, undefined class.
class WorkspaceWindow;

namespace Ui {

// The main window's form: the embedded workspace window and the whole menu bar. Object names
// and dynamic properties are part of the window's interface: the application's action parser
// gives the entries their hotkeys, links, platforms and look-and-feel choices through them.
class MainWindow
{
public:
    // A second call would create a second set of objects and overwrite the pointers to the first.
    void setupUi(QMainWindow* window);
    // All texts and translatable properties again, in the context "MainWindow".
    void retranslateUi(QMainWindow* window);

    // Fields starting with action_ go into menuMac, the others into the remaining menus.
    // Counterparts such as action_Quit and actionExit are separate objects, so a change of state
    // must be applied to both.
    QAction* action_About = nullptr;
    QAction* action_Check_for_Updates = nullptr;
    QAction* action_Preferences = nullptr;
    QAction* action_Shortcuts = nullptr;
    QAction* action_Get_More_Zantro_Software = nullptr;
    QAction* action_Try_Zantro_Solvari = nullptr;
    QAction* action_Hide_Application = nullptr;
    QAction* action_Hide_Others = nullptr;
    QAction* action_Quit = nullptr;
    QAction* action_Get_Zantro_Orvanta = nullptr;
    QAction* action_Learn_About_Zantro_Orvanta = nullptr;
    QAction* actionOpen = nullptr;
    QAction* actionSave = nullptr;
    QAction* actionSave_as = nullptr;
    QAction* actionOpen_project = nullptr;
    QAction* actionRecent_projects = nullptr;
    QAction* actionSave_project = nullptr;
    QAction* actionSave_project_as = nullptr;
    QAction* actionOpen_selection = nullptr;
    QAction* actionSave_selection = nullptr;
    QAction* actionPrint = nullptr;
    QAction* actionFile_information = nullptr;
    QAction* actionExit = nullptr;
    QAction* actionPreferences = nullptr;
    QAction* actionShortcuts = nullptr;
    QAction* actionFeedback = nullptr;
    QAction* actionCheck_For_Updates = nullptr;
    QAction* actionGet_More_Zantro_Software = nullptr;
    QAction* actionTry_Zantro_Solvari = nullptr;
    QAction* actionGet_Zantro_Orvanta = nullptr;
    QAction* actionLearn_About_Zantro_Orvanta = nullptr;
    QAction* actionAbout = nullptr;
    QAction* actionTutorial = nullptr;
    QAction* actionHelp_Topics = nullptr;
    QAction* actionVideo_lessons = nullptr;
    QAction* actionContact_Support = nullptr;
    QAction* actionLeave_feedback = nullptr;
    QAction* actionVkontakte = nullptr;
    QAction* actionOdnoklassniki = nullptr;
    QAction* actionFacebook = nullptr;
    QAction* actionInstagram = nullptr;
    QAction* actionYoutube = nullptr;

    // The widgets and menus belong to the window through Qt's parent links, so destroying the form
    // deletes none of them.
    QWidget* centralwidget = nullptr;
    QGridLayout* gridLayout = nullptr;
    WorkspaceWindow* workspaceWindow = nullptr;
    QMenuBar* menubar = nullptr;
    QMenu* menuMac = nullptr;
    QMenu* menu_Language = nullptr;
    QMenu* menu_Theme = nullptr;
    QMenu* menuFile = nullptr;
    QMenu* menuSettings = nullptr;
    QMenu* menuLanguage = nullptr;
    QMenu* menuTheme = nullptr;
    QMenu* menuHelp = nullptr;
    QMenu* menuFAQ = nullptr;
    QMenu* menuZantro_social = nullptr;
    QMenu* menuEdit = nullptr;
    QMenu* menuAbout = nullptr;
};

} // namespace Ui
} // namespace Zantro::Varnel
