/*
 * Holds pointers to the widgets of the editing area that other code works with, plus the two calls
 * that create them and set their texts. The widgets belong to the widget given to setupUi, through
 * Qt's parent chain, so the struct deletes nothing and its pointers are good only as long as that
 * widget lives.
 */
#pragma once

class QDockWidget;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace Zantro::Varnel {

// Forward declarations are enough for pointers; code that calls into one of these widgets has to
// include its header.
class AppStoreFeedbackWidget;
class ClickableTextImageLabel;
class CompareButton;
class DropFrame;
class FileWatcherWidget;
class ToolsSelectorWidget;
class ToolsWidget;
class UndoWidget;
class WorkspaceScaleWidget;
class WorkspaceView;

// The fixed widget tree of the editing area. Object names are part of the window's interface:
// style sheets and the training mode find widgets by them.
struct WorkspaceWidgetUi
{
    // Call it once, before any field is used.
    void setupUi(QWidget* widget);
    // Call it after setupUi, and again when the language changes; the argument is not used.
    void retranslateUi(QWidget* widget);

    // The fields are null until setupUi has run. Helper frames and separator lines have no field
    // and are reached by object name.
    QGridLayout* gridLayout = nullptr;
    QWidget* bandContainerWidget = nullptr;
    QHBoxLayout* bandLayout = nullptr;
    QWidget* bottomPanel = nullptr;
    QWidget* bottomSubPanel = nullptr;
    WorkspaceScaleWidget* navigationFrame = nullptr;
    FileWatcherWidget* fileWatcherWidget = nullptr;
    QToolButton* infoButton = nullptr;
    QFrame* saveFrame = nullptr;
    QFrame* demoFrame = nullptr;
    QLabel* demoLabel = nullptr;
    QToolButton* demoButton = nullptr;
    QDockWidget* topPanelDockWidget = nullptr;
    QWidget* topPanel = nullptr;
    QToolButton* openFileButton = nullptr;
    QWidget* topSubPanel = nullptr;
    QFrame* resetAllFrame = nullptr;
    UndoWidget* undoWidget = nullptr;
    QToolButton* resetAllChangesButton = nullptr;
    ToolsSelectorWidget* toolsSelectorWidget = nullptr;
    CompareButton* compareSideBySideBtn = nullptr;
    CompareButton* compareOverlayBtn = nullptr;
    QFrame* socialFrame = nullptr;
    AppStoreFeedbackWidget* appStoreFrame = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* emptyPage = nullptr;
    DropFrame* dropFrame = nullptr;
    QLabel* dragLabel = nullptr;
    QToolButton* chooseFileButton = nullptr;
    ClickableTextImageLabel* previewLabel = nullptr;
    QWidget* workPage = nullptr;
    QFrame* sideBySideCompareFrame = nullptr;
    QLabel* labelBefore = nullptr;
    QLabel* labelAfter = nullptr;
    WorkspaceView* graphicsView = nullptr;
    QDockWidget* instrumentsDockWidget = nullptr;
    ToolsWidget* toolsWidget = nullptr;
    QFrame* bottomSubRightFrame = nullptr;
    QToolButton* exportButton = nullptr;
    QToolButton* shareButton = nullptr;
};

} // namespace Zantro::Varnel
