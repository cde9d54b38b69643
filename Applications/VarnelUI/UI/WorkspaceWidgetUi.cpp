/*
 * Creates the widgets of the editing area in code and gives them their texts. setupUi works from
 * the containers inwards: a widget is made under its object name, put into a layout with no
 * spacing or margins, and the finished parts are placed in one outer grid. The texts come last
 * through retranslateUi, which needs the widgets to exist and can be run again when the language
 * changes. Qt's parent chain owns the result, so nothing is deleted here. Widgets made without a
 * parent are adopted by the stacked widget or the dock widget they are handed to.
 */
#include "WorkspaceWidgetUi.h"

#include "AppStoreFeedbackWidget.h"
#include "ClickableTextImageLabel.h"
#include "DropFrame.h"

#include <VarnelUI/UI/FileWatcher/FileWatcherWidget.h>

#include <VarnelUI/UI/Tools/ToolsSelectorWidget.h>
#include <VarnelUI/UI/Tools/ToolsWidget.h>
#include <VarnelUtil/UI/CompareButton.h>
#include <VarnelUtil/UI/UndoWidget.h>
#include <VarnelUtil/UI/WorkspaceScaleWidget.h>
#include <VarnelUtil/Workspace/WorkspaceView.h>

#include <QCoreApplication>
#include <QDockWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

namespace Zantro::Varnel {

namespace {

// The parent owns the new widget. A null parent is for pages and dock contents, which a later
// addWidget or setWidget adopts; until that call nothing owns them.
template <class Widget>
Widget* Make(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// With a parent the layout is installed on that widget at once, so the widget must not have a
// layout yet. With null it stays free until addLayout puts it into another one. Spacing and
// margins are zeroed in place of the style's defaults, so gaps come from spacers or from values
// set after this call.
template <class Layout>
Layout* MakeLayout(QWidget* parent, const char* name)
{
    auto* layout = parent ? new Layout(parent) : new Layout();
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// The policy decides what the width means: Fixed makes it an exact gap, MinimumExpanding a floor,
// and Expanding a mere wish that can shrink to nothing. Vertically the 20 is a floor, so a row
// that holds a spacer is at least 20 pixels high.
QSpacerItem* Spacer(int width, QSizePolicy::Policy horizontal)
{
    return new QSpacerItem(width, 20, horizontal, QSizePolicy::Minimum);
}

// A frame without a shape has a frame width of 0, so its layout gets the whole area of the widget.
void PlainFrame(QFrame* frame)
{
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
}

} // namespace

// Run it once, on a widget that has no layout yet, and before any field is read, as the fields are
// null until then. The order within matters where a part is nested: a container has to exist
// before its children name it as their parent.
void WorkspaceWidgetUi::setupUi(QWidget* widget)
{
    using P = QSizePolicy;
    // A name the caller gave the widget beforehand is kept.
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("WorkspaceWidget"));
    widget->resize(1225, 581);
    widget->setSizePolicy(P::MinimumExpanding, P::MinimumExpanding);
    widget->setWindowTitle(QString());
    // The creation order below is not the order on the screen; the grid cells are. The top bar is
    // in row 0 across both columns. Column 0 holds the pages in row 1, the demo offer in row 4,
    // the social bar in row 5, the bottom panel in row 6 and the band in row 7. Column 1 is the
    // tool column, from row 1 down. Rows 2 and 3 hold nothing of their own in column 0.
    gridLayout = MakeLayout<QGridLayout>(widget, "gridLayout");

    // The container of the file band, below everything.
    bandContainerWidget = Make<QWidget>(widget, "bandContainerWidget");
    auto* horizontalLayout_2 = MakeLayout<QHBoxLayout>(bandContainerWidget, "horizontalLayout_2");
    // Made without a parent because it is nested in horizontalLayout_2, and a nested layout has no
    // margins by default. It stays empty here; whatever is put into it later shows up below the
    // bottom panel.
    bandLayout = new QHBoxLayout();
    bandLayout->setObjectName(QStringLiteral("bandLayout"));
    bandLayout->setSpacing(0);
    horizontalLayout_2->addLayout(bandLayout);
    gridLayout->addWidget(bandContainerWidget, 7, 0, 1, 1);

    bottomPanel = Make<QWidget>(widget, "bottomPanel");
    // Maximum stops the panel from growing past its hint, which leaves extra height to the pages
    // above. The minimum of 40 keeps the bar's height even when its content is hidden.
    bottomPanel->setSizePolicy(P::Preferred, P::Maximum);
    bottomPanel->setMinimumSize(0, 40);
    auto* verticalLayout_3 = MakeLayout<QVBoxLayout>(bottomPanel, "verticalLayout_3");
    bottomSubPanel = Make<QWidget>(bottomPanel, "bottomSubPanel");
    auto* horizontalLayout_9 = MakeLayout<QHBoxLayout>(bottomSubPanel, "horizontalLayout_9");
    navigationFrame = Make<WorkspaceScaleWidget>(bottomSubPanel, "navigationFrame");
    navigationFrame->setSizePolicy(P::Maximum, P::Expanding);
    navigationFrame->setFrameShape(QFrame::StyledPanel);
    navigationFrame->setFrameShadow(QFrame::Raised);
    horizontalLayout_9->addWidget(navigationFrame);
    fileWatcherWidget = Make<FileWatcherWidget>(bottomSubPanel, "fileWatcherWidget");
    horizontalLayout_9->addWidget(fileWatcherWidget);
    infoButton = Make<QToolButton>(bottomSubPanel, "infoButton");
    horizontalLayout_9->addWidget(infoButton);
    // Lines and frames that only shape the layout are kept in locals. Their parent owns them, and
    // they can still be found by object name.
    auto* exportLine = Make<QFrame>(bottomSubPanel, "exportLine");
    exportLine->setFrameShape(QFrame::VLine);
    exportLine->setFrameShadow(QFrame::Sunken);
    horizontalLayout_9->addWidget(exportLine);
    saveFrame = Make<QFrame>(bottomSubPanel, "saveFrame");
    saveFrame->setSizePolicy(P::Maximum, P::Maximum);
    saveFrame->setMinimumSize(0, 0);
    // The layout is left empty for content added later. The result may be dropped, because the
    // frame owns the layout and returns it from layout().
    MakeLayout<QHBoxLayout>(saveFrame, "horizontalLayout_51");
    horizontalLayout_9->addWidget(saveFrame);
    verticalLayout_3->addWidget(bottomSubPanel);
    gridLayout->addWidget(bottomPanel, 6, 0, 1, 1);

    demoFrame = Make<QFrame>(widget, "demoFrame");
    auto* horizontalLayout_12 = MakeLayout<QHBoxLayout>(demoFrame, "horizontalLayout_12");
    // This spacer and its twin at the end share the free width equally, which centres the label
    // and the button as a group. The fixed 24 between them does not change.
    horizontalLayout_12->addItem(Spacer(0, P::Expanding));
    demoLabel = Make<QLabel>(demoFrame, "demoLabel");
    demoLabel->setAlignment(Qt::AlignCenter);
    demoLabel->setIndent(0);
    horizontalLayout_12->addWidget(demoLabel);
    horizontalLayout_12->addItem(Spacer(24, P::Fixed));
    demoButton = Make<QToolButton>(demoFrame, "demoButton");
    demoButton->setSizePolicy(P::Preferred, P::Fixed);
    demoButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    horizontalLayout_12->addWidget(demoButton);
    horizontalLayout_12->addItem(Spacer(0, P::Expanding));
    gridLayout->addWidget(demoFrame, 4, 0, 1, 1);

    topPanelDockWidget = Make<QDockWidget>(widget, "topPanelDockWidget");
    // The bar and what holds it may be narrowed below the tabs they show (Expanding, not
    // MinimumExpanding): the tabs then go back into More. A floor at the shown tabs' width would
    // keep a window made larger and small again as wide as its widest row, past the screen's edge,
    // and give the excess to the tool column.
    topPanelDockWidget->setSizePolicy(P::Expanding, P::Maximum);
    // Without features the dock widget cannot be closed, moved or floated by the user, so it acts
    // as a fixed part of the grid.
    topPanelDockWidget->setFeatures(QDockWidget::NoDockWidgetFeatures);
    topPanelDockWidget->setAllowedAreas(Qt::TopDockWidgetArea);
    // Has no parent until setWidget below hands it to the dock widget. Without that call it would
    // be a separate top-level widget.
    topPanel = Make<QWidget>(nullptr, "topPanel");
    topPanel->setSizePolicy(P::Expanding, P::Maximum);
    topPanel->setMinimumSize(0, 0);
    auto* horizontalLayout_5 = MakeLayout<QHBoxLayout>(topPanel, "horizontalLayout_5");
    openFileButton = Make<QToolButton>(topPanel, "openFileButton");
    openFileButton->setSizePolicy(P::Fixed, P::Fixed);
    horizontalLayout_5->addWidget(openFileButton);
    topSubPanel = Make<QWidget>(topPanel, "topSubPanel");
    auto* horizontalLayout_8 = MakeLayout<QHBoxLayout>(topSubPanel, "horizontalLayout_8");
    auto* leftFrame = Make<QFrame>(topSubPanel, "leftFrame");
    auto* horizontalLayout_3 = MakeLayout<QHBoxLayout>(leftFrame, "horizontalLayout_3");
    resetAllFrame = Make<QFrame>(leftFrame, "resetAllFrame");
    resetAllFrame->setMinimumSize(0, 0);
    PlainFrame(resetAllFrame);
    auto* horizontalLayout_6 = MakeLayout<QHBoxLayout>(resetAllFrame, "horizontalLayout_6");
    undoWidget = Make<UndoWidget>(resetAllFrame, "undoWidget");
    // 16777215 is QWIDGETSIZE_MAX, Qt's value for no maximum; it lifts a limit the widget may have
    // set on itself.
    undoWidget->setMaximumSize(16777215, 16777215);
    horizontalLayout_6->addWidget(undoWidget);
    resetAllChangesButton = Make<QToolButton>(resetAllFrame, "resetAllChangesButton");
    horizontalLayout_6->addWidget(resetAllChangesButton);
    horizontalLayout_3->addWidget(resetAllFrame);
    horizontalLayout_8->addWidget(leftFrame);
    toolsSelectorWidget = Make<ToolsSelectorWidget>(topSubPanel, "toolsSelectorWidget");
    toolsSelectorWidget->setSizePolicy(P::Expanding, P::Preferred);
    // The bar takes the room the frames beside it leave, so that tools go into More only when
    // they do not fit (the compare buttons' frame grows too, by policy alone).
    horizontalLayout_8->addWidget(toolsSelectorWidget, 1);
    auto* rightFrame = Make<QFrame>(topSubPanel, "rightFrame");
    rightFrame->setMinimumSize(0, 0);
    // Set explicitly so that the frame does not inherit a right-to-left direction, which would
    // mirror the order of the compare buttons and move the spacer to their other side.
    rightFrame->setLayoutDirection(Qt::LeftToRight);
    auto* horizontalLayout = MakeLayout<QHBoxLayout>(rightFrame, "horizontalLayout");
    // Keeps at least 40 pixels between the tool tabs and the compare buttons, and pushes the
    // buttons to the right edge when the frame is wider.
    horizontalLayout->addItem(Spacer(40, P::MinimumExpanding));
    compareSideBySideBtn = Make<CompareButton>(rightFrame, "compareSideBySideBtn");
    // A toggle that stays down after a click. The overlay button below is not made checkable here.
    compareSideBySideBtn->setCheckable(true);
    compareSideBySideBtn->setProperty("hotkeyTag", QStringLiteral("compareSideBySide"));
    horizontalLayout->addWidget(compareSideBySideBtn);
    compareOverlayBtn = Make<CompareButton>(rightFrame, "compareOverlayBtn");
    horizontalLayout->addWidget(compareOverlayBtn);
    horizontalLayout_8->addWidget(rightFrame);
    horizontalLayout_5->addWidget(topSubPanel);
    topPanelDockWidget->setWidget(topPanel);
    gridLayout->addWidget(topPanelDockWidget, 0, 0, 1, 2);

    socialFrame = Make<QFrame>(widget, "socialFrame");
    socialFrame->setMinimumSize(0, 20);
    auto* gridLayout_4 = MakeLayout<QGridLayout>(socialFrame, "gridLayout_4");
    appStoreFrame = Make<AppStoreFeedbackWidget>(socialFrame, "appStoreFrame");
    gridLayout_4->addWidget(appStoreFrame, 0, 0, 1, 1);
    // Takes the free width so that the feedback widget stays at the left. The 1039 forces nothing,
    // as an Expanding spacer can shrink to zero.
    gridLayout_4->addItem(Spacer(1039, P::Expanding), 0, 1, 1, 1);
    auto* lineSocial = Make<QFrame>(socialFrame, "lineSocial");
    lineSocial->setFrameShape(QFrame::HLine);
    lineSocial->setFrameShadow(QFrame::Sunken);
    gridLayout_4->addWidget(lineSocial, 1, 0, 1, 2);
    gridLayout->addWidget(socialFrame, 5, 0, 1, 1);

    auto* stackedWidgetFrame = Make<QFrame>(widget, "stackedWidgetFrame");
    PlainFrame(stackedWidgetFrame);
    auto* verticalLayout_5 = MakeLayout<QVBoxLayout>(stackedWidgetFrame, "verticalLayout_5");
    stackedWidget = Make<QStackedWidget>(stackedWidgetFrame, "stackedWidget");
    stackedWidget->setSizePolicy(P::Expanding, P::Expanding);
    // Qt offers a drag to the innermost widget under the cursor that accepts drops and climbs the
    // parents until it finds one. On the start page that is dropFrame; a drag over the margin
    // around it passes emptyPage and this widget and goes on to their ancestors.
    stackedWidget->setAcceptDrops(false);
    emptyPage = Make<QWidget>(nullptr, "emptyPage");
    emptyPage->setSizePolicy(P::Preferred, P::Preferred);
    emptyPage->setAcceptDrops(false);
    auto* verticalLayout = MakeLayout<QVBoxLayout>(emptyPage, "verticalLayout");
    // Overrides the zero margins from MakeLayout, so the drop area stands 24 pixels off the page's
    // edges.
    verticalLayout->setContentsMargins(24, 24, 24, 24);
    dropFrame = Make<DropFrame>(emptyPage, "dropFrame");
    dropFrame->setMinimumSize(0, 0);
    dropFrame->setAcceptDrops(true);
    PlainFrame(dropFrame);
    // Not made with MakeLayout, so this layout keeps the margins and spacing of the current style.
    auto* verticalLayout_7 = new QVBoxLayout(dropFrame);
    verticalLayout_7->setObjectName(QStringLiteral("verticalLayout_7"));
    auto* topDropFrame = Make<QFrame>(dropFrame, "topDropFrame");
    topDropFrame->setSizePolicy(P::Preferred, P::Preferred);
    PlainFrame(topDropFrame);
    topDropFrame->setLineWidth(0);
    auto* verticalLayout_6 = MakeLayout<QVBoxLayout>(topDropFrame, "verticalLayout_6");
    verticalLayout_6->setSpacing(24);
    auto* buttonFrame = Make<QFrame>(topDropFrame, "buttonFrame");
    buttonFrame->setMinimumSize(0, 0);
    PlainFrame(buttonFrame);
    buttonFrame->setLineWidth(0);
    auto* verticalLayout_2 = MakeLayout<QVBoxLayout>(buttonFrame, "verticalLayout_2");
    verticalLayout_2->setSpacing(58);
    dragLabel = Make<QLabel>(buttonFrame, "dragLabel");
    dragLabel->setSizePolicy(P::Expanding, P::Preferred);
    dragLabel->setMinimumSize(0, 0);
    dragLabel->setAlignment(Qt::AlignCenter);
    verticalLayout_2->addWidget(dragLabel);
    chooseFileButton = Make<QToolButton>(buttonFrame, "chooseFileButton");
    chooseFileButton->setSizePolicy(P::Preferred, P::Fixed);
    chooseFileButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // With an alignment the button keeps the width of its hint; without one the layout could
    // stretch it across the whole frame.
    verticalLayout_2->addWidget(chooseFileButton, 0, Qt::AlignHCenter);
    verticalLayout_6->addWidget(buttonFrame);
    previewLabel = Make<ClickableTextImageLabel>(topDropFrame, "previewLabel");
    previewLabel->setMinimumSize(0, 10);
    verticalLayout_6->addWidget(previewLabel, 0, Qt::AlignHCenter);
    // Centred in both directions, so the group of label, button and preview keeps its own size in
    // the middle of the drop area, however large the window is.
    verticalLayout_7->addWidget(topDropFrame, 0, Qt::AlignCenter);
    verticalLayout->addWidget(dropFrame);
    // The order of the two addWidget calls fixes the page numbers: emptyPage is 0 and workPage is
    // 1. The setCurrentIndex call at the end relies on it.
    stackedWidget->addWidget(emptyPage);
    workPage = Make<QWidget>(nullptr, "workPage");
    workPage->setAcceptDrops(true);
    auto* gridLayout_3 = MakeLayout<QGridLayout>(workPage, "gridLayout_3");
    sideBySideCompareFrame = Make<QFrame>(workPage, "sideBySideCompareFrame");
    sideBySideCompareFrame->setMinimumSize(0, 0);
    // The labels follow the canvas's width; their wide spacer must not widen the canvas
    // and push the tool panel aside while comparing.
    sideBySideCompareFrame->setSizePolicy(P::Ignored, P::Preferred);
    sideBySideCompareFrame->setFrameShape(QFrame::NoFrame);
    sideBySideCompareFrame->setFrameShadow(QFrame::Raised);
    auto* horizontalLayout_11 = MakeLayout<QHBoxLayout>(sideBySideCompareFrame, "horizontalLayout_11");
    // Starts from the application's default font, so the two labels differ from it in size alone.
    QFont labelFont;
    labelFont.setPointSize(16);
    labelBefore = Make<QLabel>(sideBySideCompareFrame, "labelBefore");
    labelBefore->setFont(labelFont);
    labelBefore->setIndent(0);
    horizontalLayout_11->addWidget(labelBefore);
    horizontalLayout_11->addItem(Spacer(945, P::Expanding));
    labelAfter = Make<QLabel>(sideBySideCompareFrame, "labelAfter");
    labelAfter->setFont(labelFont);
    labelAfter->setIndent(0);
    horizontalLayout_11->addWidget(labelAfter);
    gridLayout_3->addWidget(sideBySideCompareFrame, 0, 0, 1, 1);
    graphicsView = Make<WorkspaceView>(workPage, "graphicsView");
    graphicsView->setSizePolicy(P::MinimumExpanding, P::MinimumExpanding);
    graphicsView->setAcceptDrops(true);
    // Hidden scroll bars take no room from the canvas. The view can still be scrolled from code,
    // since the policy affects only whether the bars are shown.
    graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gridLayout_3->addWidget(graphicsView, 1, 0, 1, 1);
    stackedWidget->addWidget(workPage);
    verticalLayout_5->addWidget(stackedWidget);
    gridLayout->addWidget(stackedWidgetFrame, 1, 0, 1, 1);

    // Belongs to no widget until the grid adopts it below, so the widgets put into it name the
    // outer widget as their parent themselves.
    auto* verticalLayout_4 = MakeLayout<QVBoxLayout>(nullptr, "verticalLayout_4");
    instrumentsDockWidget = Make<QDockWidget>(widget, "instrumentsDockWidget");
    // No minimum size of its own: a dock widget with one keeps the largest minimum its layout ever
    // gave it, and the tool column would stay as wide as the widest panel once shown.
    instrumentsDockWidget->setSizePolicy(P::Maximum, P::MinimumExpanding);
    instrumentsDockWidget->setFloating(false);
    instrumentsDockWidget->setFeatures(QDockWidget::NoDockWidgetFeatures);
    instrumentsDockWidget->setAllowedAreas(Qt::RightDockWidgetArea);
    auto* instrumentsDockWidgetContents = Make<QWidget>(nullptr, "instrumentsDockWidgetContents");
    instrumentsDockWidgetContents->setMinimumSize(0, 0);
    auto* gridLayout_2 = MakeLayout<QGridLayout>(instrumentsDockWidgetContents, "gridLayout_2");
    toolsWidget = Make<ToolsWidget>(instrumentsDockWidgetContents, "toolsWidget");
    gridLayout_2->addWidget(toolsWidget, 0, 0, 1, 1);
    instrumentsDockWidget->setWidget(instrumentsDockWidgetContents);
    verticalLayout_4->addWidget(instrumentsDockWidget);
    auto* bottomRightFrame = Make<QFrame>(widget, "bottomRightFrame");
    auto* leftBottomlLayout = MakeLayout<QHBoxLayout>(bottomRightFrame, "leftBottomlLayout");
    leftBottomlLayout->addItem(Spacer(0, P::Expanding));
    bottomSubRightFrame = Make<QFrame>(bottomRightFrame, "bottomSubRightFrame");
    auto* bottomSubRightL = MakeLayout<QHBoxLayout>(bottomSubRightFrame, "bottomSubRightL");
    exportButton = Make<QToolButton>(bottomSubRightFrame, "exportButton");
    exportButton->setMinimumSize(70, 33);
    bottomSubRightL->addWidget(exportButton);
    shareButton = Make<QToolButton>(bottomSubRightFrame, "shareButton");
    shareButton->setMinimumSize(70, 33);
    bottomSubRightL->addWidget(shareButton);
    leftBottomlLayout->addWidget(bottomSubRightFrame);
    // Aligned, so that its stretching spacer does not make the whole column stretch: the canvas
    // takes the room a larger window gives, and the column keeps the width its tool asks for.
    verticalLayout_4->addWidget(bottomRightFrame, 0, Qt::AlignRight);
    // Eleven rows from row 1 reach row 11, past the band in row 7, so the column runs beside
    // everything below the top bar.
    gridLayout->addLayout(verticalLayout_4, 1, 1, 11, 1);

    retranslateUi(widget);
    stackedWidget->setCurrentIndex(0);
    // Connects slots named in the form on_objectName_signalName by searching the children, so it
    // has to come after the whole tree is built and named. A second run would connect such slots
    // twice.
    QMetaObject::connectSlotsByName(widget);
}

// Reads the fields without testing them, so setupUi has to have created the widgets first. It sets
// texts and tool tips and nothing else, which lets it run again after a language change without
// touching the layout or the state of a button.
void WorkspaceWidgetUi::retranslateUi(QWidget*)
{
    // Translations are looked up by this context together with the English text. If either is
    // changed without the translation files, the lookup fails and the English text is shown.
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("WorkspaceWidget", text);
    };
    infoButton->setToolTip(tr("File information"));
    demoLabel->setText(tr("Or read the program in the training mode"));
    demoButton->setText(tr("Try demo"));
    openFileButton->setToolTip(tr("Open File"));
    openFileButton->setText(tr("Open File"));
    resetAllChangesButton->setToolTip(tr("Reset All"));
    resetAllChangesButton->setText(tr("Reset All"));
    compareSideBySideBtn->setToolTip(tr("Before / After"));
    compareSideBySideBtn->setText(tr("before/after"));
    compareOverlayBtn->setToolTip(tr("hold b"));
    compareOverlayBtn->setText(tr("Original"));
    dragLabel->setText(tr("Drag & Drop\nyour image here"));
    chooseFileButton->setText(tr("Choose file to upload"));
    labelBefore->setText(tr("Before"));
    labelAfter->setText(tr("After"));
    exportButton->setText(tr("Export"));
    shareButton->setText(tr("Share"));
}

} // namespace Zantro::Varnel
