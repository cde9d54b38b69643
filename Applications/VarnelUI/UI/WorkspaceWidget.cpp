/*
 * Builds the main work area around the canvas and ties tools, undo, navigation, comparison and the
 * file band to the image being edited. The constructor creates the widgets and the plug-ins
 * controller and joins the objects connector; SetWorkspaceController then moves everything from
 * one image to the next and registers for the new image's drawer events. Those events refresh the
 * file buttons and the reset button. Without an image, SetPanelsEnabled brings up the start page,
 * whose card opens the demo photo or restores the last session. Impl keeps the shared state,
 * including the weak link used to leave the previous image.
 */
#include "WorkspaceWidget.h"

#include "CanvasAutoFit.h"
#include "ClickableTextImageLabel.h"
#include "Constants.h"
#include "IObjectsConnectorID.h"
#include "LastSessionSnapshot.h"
#include "WorkspaceWidgetUi.h"

#include <VarnelUI/UI/Demo/OfferDemoWidget.h>
#include <VarnelUI/UI/FileInfo.h>
#include <VarnelUI/UI/FileWatcher/FileWatcherView.h>
#include <VarnelUI/UI/FileWatcher/FileWatcherWidget.h>

#include <VarnelUI/Plugins/PluginsController.h>
#include <VarnelUI/UI/Tools/ToolsSelectorRequestManager.h>
#include <VarnelUI/UI/Tools/ToolsSelectorWidget.h>
#include <VarnelUI/UI/Tools/ToolsWidget.h>
#include <VarnelUtil/UI/StyleFix.h>
#include <VarnelUtil/UI/UndoWidget.h>
#include <VarnelUtil/UI/WorkspaceScaleWidget.h>
#include <VarnelUtil/Utils/StyleProvider.h>
#include <VarnelUtil/Utils/Utils.h>
#include <VarnelUtil/Workspace/IObjectsConnectorID.h>
#include <VarnelUtil/Workspace/WorkspaceView.h>

#include <Application/Application.h>
#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PluginNames.h>
#include <Interfaces/ScalableViewEmitter.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/ResetSettings.h>
#include <PictureCore/SettingsCore.h>
#include <QtPixmapUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include <glog/logging.h>

namespace Zantro::Varnel {

namespace {

using Stats = PictureCore::IStatisticsEventHandler;

// Stands in for the title bar the docks do not show, and takes no room. A bare widget's size hint
// is invalid (-1 high), which a dock adds to its content's: its least height would be negative.
class NoTitleBar : public QWidget
{
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {0, 0}; }
    QSize minimumSizeHint() const override { return {0, 0}; }
};
using Ids = VarnelInt::IObjectsConnectorID;
using WorkspaceIds = Workspace::IObjectsConnectorID;

constexpr int TOOL_ID_WITHOUT_PRESERVE = 27;
constexpr int READY_FOR_MEDIA_DELAY_MS = 3000;

} // namespace

struct WorkspaceWidget::Impl
{
    std::shared_ptr<PluginsController> plugins;
    // Not owned. The order here is the order in which SetWorkspaceController hands out a new
    // controller.
    std::vector<IWorkspaceUser*> users;
    // Set on the first show, so that showing the widget again does not start the media timer once
    // more.
    bool shown = false;
    // The controller the widget and the undo widget are registered with, to leave it again.
    std::weak_ptr<IWorkspaceController> registeredWith;
    // What a click on the start page's card does: open the demo photo or restore the session.
    QMetaObject::Connection previewClick;
    // The file band while it is shown.
    std::unique_ptr<FileWatcherView> bandView;
    CanvasAutoFit* autoFit = nullptr;
};

// The order of the steps matters. setupUi creates the widgets, the plug-ins controller needs the
// canvas and its tooltip manager, and registering the plug-ins' interface comes before the buttons
// are placed. Only then can the canvas and the compare buttons be given the tools that the
// plug-ins controller supplies.
WorkspaceWidget::WorkspaceWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), d(std::make_unique<Impl>()), ui(new WorkspaceWidgetUi)
{
    ui->setupUi(this);
    VarnelUI::ApplyFusionStyleToToolBoxes(this);
    StyleFix::Instance().TrackHover(QPointer<QWidget>(ui->previewLabel), QString());
    ui->sideBySideCompareFrame->hide();
    ui->shareButton->setVisible(StyleProvider::Option(StyleProvider::SharingIsEnabled).toBool());
    ui->demoFrame->setVisible(StyleProvider::Option(StyleProvider::DemoModeIsActive).toBool());

    ui->toolsSelectorWidget->SetRequestManager(new ToolsSelectorRequestManager(this));
    for (const auto& [name, option] : {std::pair{"rightContainer", StyleProvider::WidthRightContainer},
                                       std::pair{"leftContainer", StyleProvider::WidthLeftContainer}}) {
        const QVariant width = StyleProvider::Option(option);
        // A container that is not found, or an option without a value, leaves the width as the
        // layout made it.
        if (auto* container = ui->toolsSelectorWidget->findChild<QWidget*>(QString::fromLatin1(name));
            container && !width.isNull())
            container->setFixedWidth(width.toInt());
    }

    d->plugins = std::make_shared<PluginsController>(*ui->graphicsView, ui->graphicsView->GetToolTipManager());
    d->plugins->RegisterPluginsGUI(ui->toolsWidget, ui->toolsSelectorWidget);
    ui->toolsSelectorWidget->PlaceRegisteredButtons();
    ui->graphicsView->Initialize(d->plugins->GetDrawingToolProvider());
    ui->compareOverlayBtn->Initialize(CompareType::Overlay, d->plugins->GetPaintTool(),
                                      d->plugins->GetPaintToolsRegistrator());
    ui->compareSideBySideBtn->Initialize(CompareType::SideBySide, d->plugins->GetPaintTool(),
                                         d->plugins->GetPaintToolsRegistrator());

    for (QDockWidget* dock : {ui->instrumentsDockWidget, ui->topPanelDockWidget})
        dock->setTitleBarWidget(new NoTitleBar(this));
    ui->navigationFrame->SetView(ui->graphicsView);
    d->autoFit = new CanvasAutoFit(ui->graphicsView, ui->graphicsView->GetEmitter(), ui->navigationFrame, this);
    ui->socialFrame->setVisible(IsAppStoreApplication());

    if (ScalableViewEmitter* emitter = ui->graphicsView->GetEmitter()) {
        // Held weakly so that the connection does not keep the paint tool alive. The emitter is
        // also the context object, so the connection ends with it.
        std::weak_ptr<IPaintTool> paintTool = d->plugins->GetPaintTool();
        connect(emitter, &ScalableViewEmitter::scaleChanged, emitter, [paintTool](double scale) {
            if (auto tool = paintTool.lock())
                tool->OnScaleChanged(scale);
        });
    }
    connect(ui->resetAllChangesButton, &QAbstractButton::clicked, this, [this] {
        // Qt does not support exceptions leaving a slot, so a failed reset ends here as a warning.
        // By then stack unwinding has run the guard in ResetAllChangesButtonClicked, which takes
        // back the lock and the busy cursor.
        try {
            ResetAllChangesButtonClicked();
        } catch (const std::exception& error) {
            LOG(WARNING) << "Reset All failed: " << error.what();
        }
    });
    connect(ui->openFileButton, &QAbstractButton::clicked, this, &WorkspaceWidget::browseFile);
    connect(ui->chooseFileButton, &QAbstractButton::clicked, this, &WorkspaceWidget::browseFile);
    connect(ui->demoButton, &QAbstractButton::clicked, this, [this] {
        emit activateDemoMode();
        emit trackEventString(Stats::NAME_TAKE_TUTORIAL_CLICK, {{Stats::KEY_FIRST_START, Stats::VAL_NO}});
    });
    connect(ui->compareOverlayBtn, &QAbstractButton::clicked, this,
            [this] { emit trackEventString(Stats::NAME_COMPARE, {}); });
    // toggled also fires when the button is switched off, so the test for on keeps one comparison
    // from being tracked twice.
    connect(ui->compareSideBySideBtn, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            emit trackEventString(Stats::NAME_BEFORE_AFTER + Stats::SUFFIX_APPLIED, {});
    });
    connect(ui->fileWatcherWidget, &FileWatcherWidget::showBand, this, &WorkspaceWidget::OnShowBand);
    connect(ui->infoButton, &QAbstractButton::clicked, this, &WorkspaceWidget::OnFileInfo);

    using Util::ObjectsConnector;
    // The button itself is the emitter, so a click goes to the receivers of this id without
    // passing through a method of this class.
    ObjectsConnector::registerEmitter(Varnel::IObjectsConnectorID::SHARE_FILE, ui->shareButton,
                                      QStringLiteral("2clicked()"), false);
    ObjectsConnector::registerEmitter(Ids::SAVE_FILE, ui->exportButton, QStringLiteral("2clicked()"), false);
    ObjectsConnector::RegisterEmitter(Ids::CORE_DRAWER_LOCK, this, &WorkspaceWidget::setCoreDrawerLock, false);
    ObjectsConnector::RegisterEmitter(Ids::SET_WORKSPACE_FOCUS, this, &WorkspaceWidget::setWorkspaceFocus, false);
    ObjectsConnector::RegisterEmitter(Ids::READY_FOR_DOWNLOADING_MEDIA, this,
                                      &WorkspaceWidget::readyForDownloadingMedia, true);
    ObjectsConnector::RegisterEmitter(Ids::RESET_MODE_ACTIVATED, this, &WorkspaceWidget::resetModeActivated, false);
    ObjectsConnector::RegisterEmitter(Ids::BEFORE_RESET_WORKSPACECONTROLLER, this,
                                      &WorkspaceWidget::beforeWorkspaceControllerReset, false);
    ObjectsConnector::RegisterEmitter(Ids::TRACK_EVENT_STRING, this, &WorkspaceWidget::trackEventString, false);
    ObjectsConnector::RegisterEmitter(WorkspaceIds::OPEN_FILE_IMAGE_DROP, this, &WorkspaceWidget::openImage, false);
    ObjectsConnector::RegisterEmitter(Ids::ENABLE_FILE_INFO_BUTTON, this, &WorkspaceWidget::enableFileInfo, false);
    ObjectsConnector::RegisterReceiver(Ids::GUIDE_WIDGET_ACTIVATED, this, &WorkspaceWidget::OnCompareButtonsDisabled,
                                       false);
    ObjectsConnector::RegisterReceiver(Ids::DEACTIVATE_COMPARE_BUTTONS, this,
                                       &WorkspaceWidget::OnCompareButtonsDisabled, false);
    ObjectsConnector::RegisterReceiver(Ids::GET_TOOL_ID, this, &WorkspaceWidget::OnGetToolId, false);

    // The plug-ins controller comes first and so learns of a new image before the canvas and the
    // tool widgets do.
    d->users = {d->plugins.get(), ui->graphicsView,        ui->compareOverlayBtn, ui->compareSideBySideBtn,
                ui->toolsWidget,  ui->toolsSelectorWidget, ui->navigationFrame};

    ui->bandContainerWidget->hide();
    ui->navigationFrame->SetInfoButton(ui->infoButton);
    // On a first launch the button stays off until an image enables the panels or the demo offer
    // is declined.
    ui->openFileButton->setDisabled(IsFirstLaunch());
}

// The signal goes out first, while the widgets and plug-ins still exist for its receivers. The
// controller may outlive this widget, so both handlers are unregistered before they go away. The
// band view is owned by Impl although a layout may have given it a parent, so it is released
// before the child widgets are destroyed.
WorkspaceWidget::~WorkspaceWidget()
{
    emit beforeWorkspaceControllerReset();
    if (auto previous = d->registeredWith.lock()) {
        previous->UnregisterDrawerEventHandler(this);
        previous->UnregisterDrawerEventHandler(ui->undoWidget);
    }
    d->bandView.reset();
    d->users.clear();
    delete ui;
    d->plugins.reset();
}

// Any position other than the two panels, or a null widget, leaves everything as it was. Otherwise
// the panel becomes the parent and so the owner. New widgets go to the front: adding A and then B
// gives the order B, A.
void WorkspaceWidget::AddWidgetAtCustomPosition(QWidget* widget, CustomControlPosition position)
{
    QWidget* panel = position == BottomPanel ? ui->bottomPanel : position == TopPanel ? ui->topPanel : nullptr;
    if (!panel || !widget)
        return;
    widget->setParent(panel);
    if (auto* layout = qobject_cast<QBoxLayout*>(panel->layout()))
        layout->insertWidget(0, widget);
}

void WorkspaceWidget::ScaleImageToFitNoIncrease()
{
    d->autoFit->Start();
}

void WorkspaceWidget::SetFileInfoUIAction(const QAction* action)
{
    // The action plays a press of the info button, whose click then opens the dialog through
    // OnFileInfo. A disabled button ignores animateClick, so the action has no effect while the
    // current file has no full path.
    QObject::connect(action, SIGNAL(triggered()), ui->infoButton, SLOT(animateClick()));
}

bool WorkspaceWidget::IsFirstLaunch()
{
    const auto* application = App::Application::Instance();
    // Without an application object this counts as a later launch, which leaves the open button
    // usable.
    return application && application->GetLaunchType() == App::Application::FirstInstallLaunch;
}

// The user is not owned, must not be null and has to stay alive while controllers are handed out.
// If an image is already open, the user hears of it only at the next SetWorkspaceController call.
void WorkspaceWidget::AddWorkspaceUser(IWorkspaceUser* user)
{
    d->users.push_back(user);
}

bool WorkspaceWidget::CopyPasteEnabled() const
{
    return d->plugins->IsPluginLoaded(PluginNames::COPYPASTE);
}

QWidget* WorkspaceWidget::GetGraphicsView() const
{
    return ui->graphicsView;
}

std::vector<std::string> WorkspaceWidget::LoadedPlugins() const
{
    return d->plugins->GetLoadedPlugins();
}

void WorkspaceWidget::SetPanelsEnabled(bool enabled)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{ui->bottomSubRightFrame, ui->bottomSubPanel,
                                                           ui->instrumentsDockWidget, ui->topSubPanel})
        widget->setEnabled(enabled);
    ui->stackedWidget->setCurrentWidget(enabled ? ui->workPage : ui->emptyPage);
    ui->demoFrame->setVisible(!enabled);
    ui->socialFrame->setVisible(!enabled && IsAppStoreApplication());
    ui->navigationFrame->SetPanelsEnabled(enabled);
    // Off only when both hold: no image is open and this is the first launch.
    ui->openFileButton->setEnabled(enabled || !IsFirstLaunch());
    if (!enabled) {
        // The saved session may have changed since the start page was last shown, so the card is
        // worked out anew on each return to it.
        UpdateLastOpenedPreview();
        ui->toolsWidget->ResetPanelsWorkspace();
        ui->infoButton->setText(QString());
    }
}

void WorkspaceWidget::UpdateLastOpenedPreview()
{
    // Without this each call would add one more handler, and a single click would then run several
    // of them. Disconnecting a connection that was never made does no harm.
    disconnect(d->previewClick);
    // The demo card is set up first as the fallback and replaced below if a session is found.
    // QT_TRANSLATE_NOOP only marks the texts for translation, so the label receives the source
    // strings.
    ui->previewLabel->SetContent(VarnelUI::Constants::DEMO_PHOTO, VarnelUI::Constants::LAST_IMAGE_PREVIEW_SIZE,
                                 QT_TRANSLATE_NOOP("ClickableTextImageLabel", "Is this your first time?"),
                                 QT_TRANSLATE_NOOP("ClickableTextImageLabel", "Try our amazing demo photo!"));
    d->previewClick =
        connect(ui->previewLabel, &ClickableTextImageLabel::clicked, this, &WorkspaceWidget::OpenDemoPhoto);

    const std::optional<LastSessionSnapshot> snapshot = LastSessionSnapshot::Find();
    if (!snapshot)
        return;
    disconnect(d->previewClick);
    ui->previewLabel->SetContent(snapshot->picture, VarnelUI::Constants::LAST_IMAGE_PREVIEW_SIZE,
                                 QT_TRANSLATE_NOOP("ClickableTextImageLabel", "Last edited file:"),
                                 snapshot->openedFile);
    d->previewClick =
        connect(ui->previewLabel, &ClickableTextImageLabel::clicked, this, &WorkspaceWidget::restoreLastSession);
}

void WorkspaceWidget::OpenDemoPhoto()
{
    const QPixmap photo = PictureUtil::ImageUtils::LoadPixmap(VarnelUI::Constants::DEMO_PHOTO);
    // A picture that cannot be loaded gives a null pixmap, and then nothing is opened.
    if (!photo.isNull())
        emit openImage(photo);
}

void WorkspaceWidget::OfferShowDemo()
{
    ui->demoFrame->hide();
    ui->socialFrame->hide();
    auto* offer = new OfferDemoWidget(ui->stackedWidget);
    // Read before the offer becomes current, so that closing it can return to this page. addWidget
    // appends, so the index stays valid while the offer is up.
    const int previousIndex = ui->stackedWidget->currentIndex();
    connect(offer, &OfferDemoWidget::closed, offer,
            [this, offer, previousIndex](bool showDemo) { OnOfferClosed(offer, previousIndex, showDemo); });
    ui->stackedWidget->addWidget(offer);
    ui->stackedWidget->setCurrentWidget(offer);
}

// Ends the offer started by OfferShowDemo. Accepting leaves the demo and social frames hidden and
// goes straight to demo mode; declining brings back the start page as it was and also unlocks the
// open button on a first launch.
void WorkspaceWidget::OnOfferClosed(QWidget* offer, int previousIndex, bool showDemo)
{
    ui->stackedWidget->removeWidget(offer);
    // The offer is still emitting closed when this runs, so it must not be deleted until control
    // is back in the event loop.
    offer->deleteLater();
    if (showDemo) {
        emit activateDemoMode();
        emit trackEventString(Stats::NAME_TAKE_TUTORIAL_CLICK, {{Stats::KEY_FIRST_START, Stats::VAL_YES}});
        return;
    }
    ui->demoFrame->show();
    ui->navigationFrame->SetView(ui->graphicsView);
    ui->socialFrame->setVisible(IsAppStoreApplication());
    ui->openFileButton->setEnabled(true);
    ui->stackedWidget->setCurrentIndex(previousIndex);
    emit trackEventString(Stats::NAME_TUTORIAL_SKIP, {});
}

// Moves the whole area to another image, or to none if the pointer is empty. The old image is left
// first, then scene and undo engine change, then each user gets the new controller, and
// registration for events comes last. Registering earlier could let an event of the new image
// reach widgets that still hold the old one.
void WorkspaceWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    const auto current = GetWorkspaceController(false);

    // Events of an image that is no longer shown must not reach these handlers.
    if (auto previous = d->registeredWith.lock(); previous && previous != current) {
        previous->UnregisterDrawerEventHandler(this);
        previous->UnregisterDrawerEventHandler(ui->undoWidget);
        // Unregistering stops new events only; those already queued for the old image have to be
        // thrown away separately.
        DropPendingEvents();
        ui->undoWidget->DropPendingEvents();
    }
    d->registeredWith.reset();

    ui->fileWatcherWidget->SetWorkspaceController(controller);
    if (current) {
        ui->graphicsView->setScene(current->GetScene());
        d->autoFit->Start();
        ui->undoWidget->SetUndoEngine(current->GetUndoEngine());
    } else {
        // An empty engine makes the undo widget let go of the previous image's history.
        ui->undoWidget->SetUndoEngine({});
    }
    for (IWorkspaceUser* user : d->users)
        user->SetWorkspaceController(controller);
    if (current)
        BindController(current);
}

// Registers both handlers and then runs this widget's own once by hand. The image may have reached
// its present state before the registration, and the buttons would otherwise keep the state of the
// previous image until something changed.
void WorkspaceWidget::BindController(const std::shared_ptr<IWorkspaceController>& controller)
{
    controller->RegisterDrawerEventHandler(this);
    controller->RegisterDrawerEventHandler(ui->undoWidget);
    d->registeredWith = controller;
    static_cast<PictureCore::IDrawerEventHandler*>(this)->HandleFrame(DrawerEventFrame());
    HandleUndoInternal(DrawerEventUndo());
    // Sends the current scale again because listeners such as the paint tool, connected in the
    // constructor, otherwise hear only of later changes.
    if (ScalableViewEmitter* emitter = ui->graphicsView->GetEmitter())
        emit emitter->scaleChanged(ui->graphicsView->GetCurrentScalePercent());
    update();
}

void WorkspaceWidget::SetWorkspaceWindow(IWorkspaceWindow* window)
{
    ui->undoWidget->SetWorkspaceWindow(window);
    ui->graphicsView->SetWorkspaceWindow(window);
}

// Also called on a language change, when there may be no image, hence the two early returns.
void WorkspaceWidget::HandleFrameInternal(const DrawerEventFrame&)
{
    const auto controller = GetWorkspaceController(false);
    if (!controller)
        return;
    const auto drawer = controller->GetVarnelDrawer();
    if (!drawer)
        return;
    const PictureCore::SettingsCore frame =
        drawer->GetEffectsSettings(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
    const QString fileName = QString::fromUtf8(frame.GetGeneralSettings().GetFileName().utf8string().c_str());
    // A bare name such as a.jpg is relative and counts as an image without a known file, so info
    // and delete are switched off. With an absolute path, delete still needs the file to be
    // writable.
    const bool relative = QFileInfo(fileName).isRelative();
    emit enableFileInfo(!relative);
    ui->infoButton->setEnabled(!relative);
    ui->fileWatcherWidget->SetDeleteEnabled(!relative && QFileInfo(fileName).isWritable());
    if (auto* application = App::Application::Instance()) {
        if (QWidget* mainWindow = application->GetMainWindow()) {
            // sendEvent delivers at once and does not take ownership, so the event can live on the
            // stack. It tells the main window to refresh its title for the new file.
            QEvent titleChange(QEvent::WindowTitleChange);
            QCoreApplication::sendEvent(mainWindow, &titleChange);
        }
    }
}

void WorkspaceWidget::HandleUndoInternal(const DrawerEventUndo&)
{
    // The result is used without a null test, so this may run only while a controller is set, as
    // it is in BindController.
    const auto controller = GetWorkspaceController(true);
    const auto drawer = controller->GetVarnelDrawer();
    ui->resetAllChangesButton->setEnabled(drawer && drawer->CanReset());
}

// Locks the drawer, announces the reset mode and shows the busy cursor, then resets through the
// undo engine. The guard object takes these three back on leaving the function, also when the
// reset throws. The focus request has no counterpart and stays in force.
void WorkspaceWidget::ResetAllChangesButtonClicked()
{
    emit setCoreDrawerLock(true);
    emit resetModeActivated(ResetMode::All, true);
    emit setWorkspaceFocus(true);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    struct Restore
    {
        WorkspaceWidget* widget;
        // Runs in reverse order, with the drawer unlocked last. Destructors are noexcept by
        // default, so a receiver of these signals that throws would end the program.
        ~Restore()
        {
            QGuiApplication::restoreOverrideCursor();
            emit widget->resetModeActivated(ResetMode::All, false);
            emit widget->setCoreDrawerLock(false);
        }
    } restore{this};

    PictureCore::ResetSettings settings(PictureCore::ResetSettings::RESET_ALL);
    PictureCore::ToolsId toolId(PictureCore::IToolsId::NONE);
    // Depends on the default tab, not on the page being shown: a default of 4 gives true, and 27
    // gives false.
    toolId.SetPreserveToolIdOnUndo(ui->toolsWidget->GetDefaultTabId() != TOOL_ID_WITHOUT_PRESERVE);
    settings.SetToolId(toolId);
    GetWorkspaceController(true)->GetUndoEngine()->Reset(settings);
}

// Only the side-by-side comparison touches zoom and its extra frame; the disabling of the tool
// panels at the end applies to both types.
void WorkspaceWidget::CompareIsActivated(bool active, CompareType type)
{
    if (type == CompareType::SideBySide) {
        if (active) {
            // Must come before SetState, or RestoreState would bring back the fitted view instead
            // of the user's own scale.
            ui->navigationFrame->SaveState();
            ui->navigationFrame->SetState(WorkspaceScaleWidget::FitToScreen);
        } else {
            // The restored scale is applied in one go once the comparison's own events are in.
            ui->graphicsView->setUpdatesEnabled(false);
            // This delivers the posted events of all objects in the thread, so other handlers may
            // run in the middle of this method. Painting of the canvas is off meanwhile, which
            // hides the steps in between.
            QCoreApplication::sendPostedEvents();
            ui->navigationFrame->RestoreState();
            ui->graphicsView->setUpdatesEnabled(true);
        }
        ui->sideBySideCompareFrame->setVisible(active);
    }
    // Needs both the end of the comparison and an open image, so ending a comparison after the
    // image was closed leaves the panels disabled.
    const bool enabled = !active && GetWorkspaceController(false);
    ui->instrumentsDockWidget->setEnabled(enabled);
    ui->resetAllFrame->setEnabled(enabled);
}

void WorkspaceWidget::OnCompareButtonsDisabled(bool value)
{
    ui->compareOverlayBtn->setDisabled(value);
    ui->compareSideBySideBtn->setDisabled(value);
}

void WorkspaceWidget::OnFileInfo()
{
    FileInfo dialog(GetWorkspaceController(true), this,
                    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                        Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    // exec runs its own event loop until the dialog closes. The dialog is on the stack with this
    // widget as parent, so the widget must not be destroyed in the meantime.
    dialog.exec();
}

void WorkspaceWidget::OnShowBand(bool visible, BandPosition position)
{
    if (!visible) {
        if (position == BandBelowCanvas)
            ui->bandContainerWidget->hide();
        // Deleting the view also takes it out of the layout it was placed in.
        d->bandView.reset();
        return;
    }
    // Showing again while a band is up replaces it: the assignment deletes the old view. For a
    // position other than below the canvas, the new view is not placed in a layout here.
    d->bandView = std::make_unique<FileWatcherView>();
    if (position == BandBelowCanvas) {
        ui->bandLayout->addWidget(d->bandView.get());
        ui->bandContainerWidget->show();
    }
    d->bandView->SetupLayout(false);
}

// Answers through the reference. With no image or drawer the id keeps the value the caller put in,
// so the caller should set it beforehand.
void WorkspaceWidget::OnGetToolId(int& id)
{
    if (const auto controller = GetWorkspaceController(false))
        if (const auto drawer = controller->GetVarnelDrawer())
            id = drawer->GetToolId();
}

void WorkspaceWidget::showEvent(QShowEvent* event)
{
    if (!d->shown) {
        d->shown = true;
        // Sends the signal once, 3000 ms after the first show. With this widget as context, the
        // timer does nothing if the widget is gone by then.
        QTimer::singleShot(READY_FOR_MEDIA_DELAY_MS, this, &WorkspaceWidget::readyForDownloadingMedia);
    }
    QWidget::showEvent(event);
}

void WorkspaceWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Translating the form sets its texts again, so the file state is applied once more and
        // the main window is told to renew its title.
        HandleFrameInternal(DrawerEventFrame());
    }
}

} // namespace Zantro::Varnel
