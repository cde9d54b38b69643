/*
 * Ties the editing area to the rest of the application: it binds the open image's controller,
 * tracks unsaved edits, and runs saving, printing, the training tour and the move of the temporary
 * folder. Engine events lead to ReadUnsavedState, which stores the state and announces it. Saving
 * starts in SaveImpl and goes on through the overwrite question or the save dialog; a failure's
 * text arrives through Throw, is kept under a lock, and is shown afterwards by
 * ExecDialogWithError. The tour and the folder move both push the current controller away first
 * and pop it back when they are done.
 */
#include "WorkspaceWindow.h"

#include "Constants.h"
#include "CopyPasteActions.h"
#include "FeedbackDialog.h"
#include "IObjectsConnectorID.h"
#include "ShareDialog.h"
#include "TempDirMove.h"

#include <VarnelUI/UI/Demo/CongratulationsDialog.h>
#include <VarnelUI/UI/Demo/DemoModeController.h>
#include <VarnelUI/UI/FileWatcher/IBandVisibleController.h>

#include <VarnelUI/UI/Dialogs/SaveDialog/SaveDialog.h>
#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>
#include <VarnelUtil/DrawingTools/Constants/ErrorMessages.h>
#include <VarnelUtil/UI/IconButtonNames.h>
#include <VarnelUtil/UI/ProgressBar/ProgressBarController.h>
#include <VarnelUtil/UI/SpecialHotkeyHelper.h>
#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/ErrorDescriptions.h>
#include <VarnelUtil/Utils/PathUtils.h>
#include <VarnelUtil/Utils/QtDialogs.h>
#include <VarnelUtil/Utils/StyleProvider.h>
#include <VarnelUtil/Workspace/IObjectsConnectorID.h>
#include <VarnelUtil/Workspace/PreviewRequestManager.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IRequestManager.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PropertyConstants.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/Settings.h>
#include <PictureCore/SettingsCore.h>
#include <PictureCore/SettingsSave.h>
#include <PictureUtilInt/IPreviewSimpleSource.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/SystemUtils.h>

#include <CoreIface/Exception.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScrollBar>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <cmath>
#include <map>
#include <mutex>

namespace Zantro::Varnel {

namespace {

using Ids = VarnelInt::IObjectsConnectorID;
using Stats = PictureCore::IStatisticsEventHandler;
using IO = PictureCore::IPictureCoreIO;
constexpr Qt::WindowFlags ALERT_FLAGS = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
// The six lowest bits. An action whose type shares a bit with them is disabled while comparing; a
// type of 0x40 alone would share none and stay as it is.
constexpr int COMPARE_LOCKED_TYPES = 0x3f;

// The user text of an engine failure, from the code tables every operation shares.
std::string UserDescription(const boost::exception& error)
{
    // An Exception carries a code that the shared tables turn into text. The unknown flag is
    // required by the call and is not used here.
    if (const auto* exception = dynamic_cast<const Exception*>(&error)) {
        bool unknown = false;
        return GetExceptionUserDescription(*exception, unknown);
    }
    // Other errors are described from the information attached to them. An empty text would keep
    // ExecDialogWithError silent, so the general message takes its place.
    const std::string description = Zantro::GetDescription(error);
    return description.empty() ? ErrorMessages::UNKNOWN_ERROR : description;
}

// Restores the override cursor that a save iteration set, however the iteration ends.
struct OverrideCursor
{
    // Qt keeps override cursors on a stack, so one set needs exactly one restore.
    explicit OverrideCursor(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(shape); }
    ~OverrideCursor() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would restore a second time and take away a cursor that someone else had set.
    OverrideCursor(const OverrideCursor&) = delete;
    OverrideCursor& operator=(const OverrideCursor&) = delete;
};

// The enabled states of the menu actions before a comparison, shared by every window.
std::map<QAction*, bool>& EnabledBeforeCompare()
{
    // The keys are compared with the addresses of live actions and are not dereferenced, so an
    // entry whose action has been deleted does no harm by staying.
    static std::map<QAction*, bool> states;
    return states;
}

// The default destination chooser. It blocks until the dialog closes; no value means that the user
// did not accept.
std::optional<SaveRequest> RunSaveDialog(IWorkspaceController& controller, const QString& imageFolder,
                                         const QString& projectFolder, QWidget* parent)
{
    SaveDialog dialog(&controller, imageFolder, projectFolder, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetSaveRequest();
}

// Reports an outcome that was decided in this window, such as a cancelled dialog. BrowseToSaveFile
// sends the statistics of a real save along in its settings instead.
void SendSaveStatistics(IWorkspaceController& controller, IO::SaveResult result)
{
    controller.SendSaveStatistics(IWorkspaceController::SaveSettings::StatisticsSettings(result));
}

// Previews here are asked for one by one; nothing is kept between runs.
class FakePreviewSource : public PictureUtil::IPreviewSimpleSource
{
public:
    void StorePreviews(const std::vector<PictureUtil::PreviewItem>&) override {}
    std::vector<PictureUtil::CacheEntry> FindPreviews(const std::vector<ioPath>&) override { return {}; }
    void CleanupPreviews(const std::vector<ioPath>&) override {}
};

} // namespace

struct WorkspaceWindow::Impl
{
    // The last known answer of the engine. DiscardUnsavedChanges decides by this copy and does not
    // ask the engine again, so code that changes the saved state has to update it.
    bool unsaved = false;
    // Written on the engine's thread, read and cleared on the GUI thread.
    std::mutex errorMutex;
    // Holds one text: a newer failure replaces an older one that has not been shown.
    std::string lastError;
    // Type bits with their action, in the order they were added. The window does not own the
    // actions; a QPointer turns null when its action is deleted, and the loops over this list skip
    // such entries.
    std::vector<std::pair<int, QPointer<QAction>>> actions;
    // The two folders offered by the next save dialog. Each changes only after a successful save
    // of its own kind.
    QString lastImageFolder;
    QString lastProjectFolder;
    SaveDestinationChooser chooseDestination = &RunSaveDialog;
    // The controller this window is registered with as drawer- and core-event handler.
    std::weak_ptr<IWorkspaceController> registeredWith;
    // These three are created by the window, and the QPointers turn null if one is destroyed
    // earlier.
    QPointer<CopyPasteActions> copyPaste;
    QPointer<DemoModeController> demo;
    QPointer<ProgressBarController> progressBars;
    std::unique_ptr<PictureUtil::ICache> previews =
        PreviewRequestManager::Create(std::make_shared<FakePreviewSource>());

    // Hands the text out once and leaves it empty, so one failure is not shown twice.
    std::string TakeError()
    {
        std::lock_guard<std::mutex> lock(errorMutex);
        return std::exchange(lastError, {});
    }
};

// The base class has already built the widget tree when this body starts, so the searches for
// buttons and sliders below find its controls. The progress bars and the copy and paste actions
// have to exist before a controller is set or a menu is built, as those calls use them.
WorkspaceWindow::WorkspaceWindow(QWidget* parent, Qt::WindowFlags flags)
    : WorkspaceWidget(parent, flags), d(std::make_unique<Impl>())
{
    // Icon buttons, of the window and of every panel, are named by their translated tips.
    IconButtonNames::Install();
    WorkspaceWidget::SetPanelsEnabled(false);
    emit hasUnsavedChanges(false);

    // A widget opts out by having the property set to true. A widget without the property returns
    // an invalid value, which differs from true, so it reports.
    const auto reports = [](const QWidget* widget) {
        return widget->property(PropertyConstants::UI_INTERACTION) != QVariant(true);
    };
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (reports(button))
            connect(button, &QAbstractButton::clicked, this, [this] { emit uiControlUsed(); });
    // Scroll bars are sliders to Qt too, but scrolling is not counted as use of a control. The
    // pressed signal is used because a value can also change from code.
    for (QAbstractSlider* slider : findChildren<QAbstractSlider*>())
        if (reports(slider) && !qobject_cast<QScrollBar*>(slider))
            connect(slider, &QAbstractSlider::sliderPressed, this, [this] { emit uiControlUsed(); });

    d->progressBars = new ProgressBarController(this);

    connect(this, &WorkspaceWidget::browseFile, this, &WorkspaceWindow::BrowseToOpenFile);
    connect(this, &WorkspaceWidget::activateDemoMode, this, [this] { OnDemoMode(true); });
    connect(this, &WorkspaceWindow::saveFileAfter, this, &WorkspaceWindow::OnFileSaved);

    using Util::ObjectsConnector;
    // Emitters publish a signal under an ID and receivers attach a slot to one, so the two sides
    // need to share only the ID and the signature.
    ObjectsConnector::RegisterEmitter(IPC::IObjectsConnectorID::REMOVE_GPS_INFO, this, &WorkspaceWindow::removeGPSInfo,
                                      false);
    ObjectsConnector::RegisterEmitter(IPC::IObjectsConnectorID::SEND_FILE, this, &WorkspaceWindow::sendFile, false);
    ObjectsConnector::RegisterEmitter(Ids::OPEN_FILE, this, &WorkspaceWindow::openFile, false);
    ObjectsConnector::RegisterEmitter(Ids::SAVE_FILE_AFTER, this, &WorkspaceWindow::saveFileAfter, false);
    ObjectsConnector::RegisterEmitter(Ids::SAVE_FILE_BEFORE, this, &WorkspaceWindow::saveFileBefore, false);
    ObjectsConnector::RegisterEmitter(Ids::REQUEST_SAVE, this, &WorkspaceWindow::requestSave, false);
    ObjectsConnector::RegisterEmitter(Ids::UI_CONTROL_USED, this, &WorkspaceWindow::uiControlUsed, false);
    ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::GET_BAND_VISIBLE_CONTROLLER, this,
                                      &WorkspaceWindow::getBandVisibleController, false);
    ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::POP_WORKSPACECONTROLLER, this,
                                      &WorkspaceWindow::popWorkspaceController, false);
    ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::PUSH_WORKSPACECONTROLLER, this,
                                      &WorkspaceWindow::pushWorkspaceController, false);
    ObjectsConnector::RegisterReceiver(Ids::REQUEST_MENU_PROVIDER, this, &WorkspaceWindow::OnRequestMenuProvider,
                                       false);
    ObjectsConnector::RegisterReceiver(Ids::COMPARE_IS_ACTIVE, this, &WorkspaceWindow::OnCompareIsActivated, false);
    ObjectsConnector::RegisterReceiver(Varnel::IObjectsConnectorID::SHARE_FILE, this, &WorkspaceWindow::OnShareFile,
                                       false);

    d->copyPaste = new CopyPasteActions(this, this);
    WorkspaceWidget::SetWorkspaceWindow(this);
    // An event filter sees the window's events before the window's own handlers do, keyPressEvent
    // included.
    installEventFilter(&SpecialHotkeyHelper::Instance());

    if (IsFirstLaunch() && StyleProvider::Option(StyleProvider::DemoModeIsActive).toBool())
        OfferShowDemo();
}

WorkspaceWindow::~WorkspaceWindow()
{
    // Removed while the window is still whole. Left to Qt, it would be deleted as a child after
    // this class's members are gone. Deleting a null pointer does nothing.
    delete d->demo.data();
    // The controller may outlive the window, and its events must not reach a half-destroyed
    // object. If it is already gone, there is nothing to unregister from.
    if (auto controller = d->registeredWith.lock()) {
        controller->UnregisterCoreEventHandler(this);
        controller->UnregisterDrawerEventHandler(static_cast<WorkspaceWidget*>(this));
    }
}

// An empty chooser brings the standard dialog back, so BrowseToSaveFile can call the stored one
// without testing it.
void WorkspaceWindow::SetSaveDestinationChooser(SaveDestinationChooser chooser)
{
    d->chooseDestination = chooser ? std::move(chooser) : SaveDestinationChooser(&RunSaveDialog);
}

bool WorkspaceWindow::HasUnsavedChanges() const
{
    return d->unsaved;
}

void WorkspaceWindow::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& weak)
{
    // Stored first, so that the next line and everything called below already get the new
    // controller.
    IWorkspaceUser::SetWorkspaceController(weak);
    const auto controller = GetWorkspaceController(false);
    // An image that lives on elsewhere must no longer report its failures to this window.
    if (auto previous = d->registeredWith.lock(); previous && previous != controller)
        previous->UnregisterCoreEventHandler(this);
    // Filled again only after RegisterCoreEventHandler has returned.
    d->registeredWith.reset();
    try {
        WorkspaceWidget::SetPanelsEnabled(bool(controller));
        if (!controller)
            emit hasUnsavedChanges(false);
        WorkspaceWidget::SetWorkspaceController(weak);
        // After the widget: the bar goes over the view that now shows the image. Without an image
        // it lets go of the last one, which may live on elsewhere.
        d->progressBars->SetWorkspaceController(weak);
        if (controller) {
            d->progressBars->OnSetProgressBarWidget(ProgressBarWidgetType::Dialog);
            controller->RegisterCoreEventHandler(this);
            d->registeredWith = controller;
            // Comes last: the image may arrive with edits, and by now the window is registered to
            // hear of further changes.
            ReadUnsavedState();
        }
    } catch (const std::logic_error& error) {
        // A logic error leaves the window on the start page with nothing to save. Exceptions of
        // other types are not caught and go to the caller.
        LOG(WARNING) << "Binding the workspace controller failed: " << error.what();
        WorkspaceWidget::SetPanelsEnabled(false);
        emit hasUnsavedChanges(false);
    }
}

void WorkspaceWindow::SetPanelsEnabled(bool enabled)
{
    WorkspaceWidget::SetPanelsEnabled(enabled);
    if (!enabled)
        emit hasUnsavedChanges(false);
}

// The event's content is ignored and the engine is asked anew, so late or repeated events still
// end in the current state.
void WorkspaceWindow::HandleChangeToSaveInternal(const DrawerEventChangeToSave&)
{
    ReadUnsavedState();
}

// The type may combine several bits, and one common bit is a match. With actions added as 0x01 and
// then 0x02, asking for 0x03 returns the first. The result is null when nothing matches.
QAction* WorkspaceWindow::GetAction(MenuActionType type) const
{
    for (const auto& [kind, action] : d->actions)
        if ((kind & type) != 0 && action)
            return action;
    return nullptr;
}

// Uses the same test as GetAction but collects every match, in the order of adding.
std::vector<QAction*> WorkspaceWindow::GetActions(MenuActionType type) const
{
    std::vector<QAction*> found;
    for (const auto& [kind, action] : d->actions)
        if ((kind & type) != 0 && action)
            found.push_back(action);
    return found;
}

void WorkspaceWindow::AddAction(MenuActionType type, QAction* action)
{
    d->actions.emplace_back(type, action);
}

// Answers through the reference, so the one who asks has the provider as soon as its signal
// returns.
void WorkspaceWindow::OnRequestMenuProvider(IAppMenuProvider*& menuProvider)
{
    menuProvider = this;
}

void WorkspaceWindow::EditMainMenuSetup(QMenu* menu)
{
    if (CopyPasteEnabled() && d->copyPaste)
        d->copyPaste->AddToMainMenu(menu);
}

void WorkspaceWindow::EditContextMenuSetup(QMenu* menu)
{
    if (CopyPasteEnabled() && d->copyPaste)
        d->copyPaste->AddToContextMenu(menu);
}

std::vector<std::string> WorkspaceWindow::GetLoadedPlugins() const
{
    return LoadedPlugins();
}

void WorkspaceWindow::AddWorkspaceUser(IWorkspaceUser* user)
{
    WorkspaceWidget::AddWorkspaceUser(user);
}

void WorkspaceWindow::OnFileSaved(const QString& path)
{
    // A preview made before the save shows the file's old content, so it is dropped for this path.
    // The cleanup is called on the concrete manager, hence the cast from the interface.
    if (auto* previews = dynamic_cast<PreviewRequestManager*>(d->previews.get()))
        previews->CleanupCache({ioPath(path.toUtf8().toStdString())});
}

void WorkspaceWindow::ShowFeedbackDialog(FeedbackDialogMode mode)
{
    FeedbackDialog dialog(this);
    dialog.Show(mode);
}

void WorkspaceWindow::keyPressEvent(QKeyEvent* event)
{
    // QWidget ignores a key press it has no use for, and that is what the accepted test below
    // detects: a hotkey gets the key only when nothing else wanted it.
    QWidget::keyPressEvent(event);
    if (!event->isAccepted() && !event->isAutoRepeat())
        SpecialHotkeyHelper::HandlePressEvent(event);
}

void WorkspaceWindow::keyReleaseEvent(QKeyEvent* event)
{
    QWidget::keyReleaseEvent(event);
    // A key held down sends repeated pairs of release and press. Without the repeat test, a
    // function meant to last while its key is held would end and restart with each pair.
    if (!event->isAccepted() && !event->isAutoRepeat())
        SpecialHotkeyHelper::HandleReleaseEvent(event);
}

// Refreshes the stored state and announces it together. Without a controller the state is false.
// The signal is sent even when the value has not changed.
void WorkspaceWindow::ReadUnsavedState()
{
    const auto controller = GetWorkspaceController(false);
    try {
        d->unsaved = controller && controller->HasChanged();
    } catch (const std::exception& error) {
        // Runs from queued engine events; an engine that cannot tell keeps the edits asked about.
        LOG(WARNING) << "The unsaved state cannot be read: " << error.what();
        d->unsaved = true;
    }
    emit hasUnsavedChanges(d->unsaved);
}

void WorkspaceWindow::OnDemoMode(bool activate)
{
    // A tour that is still running is removed before a new one starts.
    delete d->demo.data();
    if (!activate)
        return;
    // The band keeps its state for afterwards and stays hidden during the tour.
    if (IBandVisibleController* band = BandVisibleController()) {
        band->SuspendBand(true);
        band->SetBandVisible(false);
    }
    // Has to be read before the push and before the demo photo opens, since afterwards a
    // controller no longer tells whether the user had an image. The value is copied into the end
    // handler, which decides by it between giving the image back and opening the demo photo.
    const bool imageWasOpen = bool(GetWorkspaceController(false));
    if (imageWasOpen)
        emit pushWorkspaceController();
    try {
        // The controller publishes the demo photo, which the workspace opens into this window.
        d->demo = new DemoModeController(GetGraphicsView(), this, VarnelUI::Constants::DEMO_PHOTO);
        connect(d->demo.data(), &DemoModeController::deactivateDemoMode, this,
                [this, imageWasOpen](bool skipped) { EndDemoMode(skipped, imageWasOpen); });
        // By now the controller is the demo photo's and not the user's, which was pushed away
        // above.
        d->demo->SetWorkspaceController(GetWorkspaceController(true));
    } catch (const std::exception& error) {
        // A tour that cannot start gives the user's image back at once.
        LOG(WARNING) << "The training tour cannot start: " << error.what();
        // Undoes the start in the same order as EndDemoMode: first the tour, then the user's
        // image, then the band and the unsaved state.
        delete d->demo.data();
        if (imageWasOpen)
            emit popWorkspaceController();
        if (IBandVisibleController* band = BandVisibleController())
            band->RestoreBand();
        ReadUnsavedState();
    }
}

// Asks by signal and gets the answer through the reference, which works only if the receiver runs
// during the emit. The result is null when nobody answers, so the callers test it.
IBandVisibleController* WorkspaceWindow::BandVisibleController()
{
    IBandVisibleController* band = nullptr;
    emit getBandVisibleController(band);
    return band;
}

void WorkspaceWindow::EndDemoMode(bool skipped, bool imageWasOpen)
{
    // Never deleted while it delivers the end of the tour.
    if (d->demo)
        d->demo->deleteLater();
    // Cleared by hand, because a QPointer turns null only when the deferred deletion really
    // happens. Until then the destructor or a new tour would delete the object directly, perhaps
    // in the middle of its own signal.
    d->demo = nullptr;
    if (!skipped) {
        // Paints at once, so that the window is up to date behind the dialog, which blocks until
        // it is closed.
        repaint();
        CongratulationsDialog(this).exec();
    }
    // The tour's own edits are nobody's to save.
    d->unsaved = false;
    if (imageWasOpen) {
        emit popWorkspaceController();
        // The restored photo's session is recorded again, as after opening it.
        if (const auto controller = GetWorkspaceController(false))
            controller->GetIOEngine().FinishOpen();
    } else {
        // There is no earlier image to return to, so the user goes on with the demo photo opened
        // as a new image.
        OpenDemoPhoto();
    }
    // Has to follow the pop or the opening, as it reads the state of the controller that is
    // current now.
    ReadUnsavedState();
    if (IBandVisibleController* band = BandVisibleController())
        band->RestoreBand();
    repaint();
    emit trackEventString(skipped ? Stats::NAME_TUTORIAL_EXIT : Stats::NAME_TAKE_TUTORIAL_FINISHED, {});
}

// Returns true when the caller may drop the current image: nothing is unsaved, the user discards
// the edits, or the save left none behind. The window is brought to the front first so that the
// question is not hidden behind others.
bool WorkspaceWindow::DiscardUnsavedChanges()
{
    activateWindow();
    raise();
    if (!GetWorkspaceController(false) || !d->unsaved)
        return true;
    Util::AlertBox box(Util::AlertBox::Question, tr("Attention"),
                       tr("<b>Would you like to save changes?</b><br>All unsaved changes will be lost."),
                       QMessageBox::NoButton, this, ALERT_FLAGS);
    const auto run =
        StyleAlertBox(box, {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel}, QMessageBox::NoButton);
    switch (run()) {
    case QMessageBox::Save:
        SaveImpl(SaveType::Save);
        // The result of SaveImpl is not used, because it is false after a project save even though
        // the edits are on disk. The stored state covers both kinds.
        return !d->unsaved;
    case QMessageBox::Discard:
        return true;
    // Cancel ends here, and so does closing the box without choosing.
    default:
        return false;
    }
}

// Only picks a path; opening it is left to the receivers of openFile. An empty path means that the
// user chose nothing.
void WorkspaceWindow::BrowseToOpenFile()
{
    const QString path = ChooseFileFromFilesystem(QPointer<QWidget>(this), PictureCore::Settings::OPEN, false);
    LOG(INFO) << "Open file: " << path.toStdString();
    if (!path.isEmpty())
        emit openFile(path);
}

bool WorkspaceWindow::OnSave()
{
    return SaveImpl(SaveType::Save);
}

bool WorkspaceWindow::OnSaveAs()
{
    return SaveImpl(SaveType::SaveAs);
}

// Asks the receivers of requestSave for permission and then saves. True means that an image file
// was written; a cancel, a refusal and a saved project all give false.
bool WorkspaceWindow::SaveImpl(SaveType type)
{
    emit uiControlUsed();
    RequestResponse request;
    request.reason = RequestResponse::REASON_SAVE;
    // The request is passed by reference and read on the next line, so a receiver has to withdraw
    // the permission while the signal is being delivered.
    emit requestSave(request);
    if (!request.allowed) {
        SendSaveStatistics(*GetWorkspaceController(true), IO::SAVE_RESULT_CANCELLED);
        return false;
    }
    return (type == SaveType::SaveAs ? BrowseToSaveFile() : SaveOverwrite()) == IO::SAVE_RESULT_SUCCESS;
}

// Saves over the open file after a question. The save dialog takes over in three cases: the file
// cannot be written, the user picks the SaveAll button, or overwriting fails.
WorkspaceWindow::SaveResult WorkspaceWindow::SaveOverwrite()
{
    const auto controller = GetWorkspaceController(true);
    const QString fileName = controller->GetFileName();
    // QFileInfo also answers no for a file that does not exist, so an image whose file was deleted
    // or moved goes to the dialog too.
    if (!QFileInfo(fileName).isWritable())
        return BrowseToSaveFile();
    switch (ShowOverwriteFileDialog(this)) {
    case QMessageBox::SaveAll:
        return BrowseToSaveFile();
    case QMessageBox::Yes: {
        emit saveFileBefore();
        if (controller->SaveOverwrite() != IO::SAVE_RESULT_SUCCESS) {
            // Tells the user why before the dialog opens. BrowseToSaveFile counts its own
            // attempts, so it sends saveFileBefore again.
            ExecDialogWithError();
            return BrowseToSaveFile();
        }
        // Cleared before the signal, so that a receiver asking HasUnsavedChanges gets the new
        // state.
        d->unsaved = false;
        emit saveFileAfter(controller->GetFileName());
        return IO::SAVE_RESULT_SUCCESS;
    }
    default:
        SendSaveStatistics(*controller, IO::SAVE_RESULT_CANCELLED);
        return IO::SAVE_RESULT_CANCELLED;
    }
}

// One turn of the loop is one attempt. A failed save shows its reason and asks for a destination
// again; success, a cancel or another result of the engine ends the loop.
WorkspaceWindow::SaveResult WorkspaceWindow::BrowseToSaveFile()
{
    const auto controller = GetWorkspaceController(true);
    bool firstAttempt = true;
    for (;;) {
        // Shows the arrow over a wait cursor that may be active. As a local of the loop body it is
        // undone at the end of each turn, on continue and return alike.
        const OverrideCursor arrow(Qt::ArrowCursor);
        std::optional<SaveRequest> request;
        try {
            request = d->chooseDestination(*controller, d->lastImageFolder, d->lastProjectFolder, this);
        } catch (const std::exception& error) {
            LOG(WARNING) << "The save dialog failed: " << error.what();
            // The statistics record a refusal, while the caller is told that the save was
            // cancelled.
            SendSaveStatistics(*controller, static_cast<SaveResult>(IO::SAVE_RESULT_REFUSED));
            return IO::SAVE_RESULT_CANCELLED;
        }
        if (!request || request->path.isEmpty()) {
            SendSaveStatistics(*controller, IO::SAVE_RESULT_CANCELLED);
            return IO::SAVE_RESULT_CANCELLED;
        }
        LOG(INFO) << "Save file: " << request->path.toStdString();
        // Announces the save once, however many attempts follow. Pending events are handled before
        // the save starts, so the closed dialog can vanish from the screen.
        if (std::exchange(firstAttempt, false)) {
            emit saveFileBefore();
            QCoreApplication::processEvents();
        }
        // Throws away a text left over from earlier, so that a failure shown below belongs to this
        // attempt.
        d->TakeError();
        IWorkspaceController::SaveSettings settings(request->path);
        settings.statistics.result = IO::SAVE_RESULT_SUCCESS;
        settings.statistics.savedFromWindow = true;
        const SaveResult result = controller->Save(settings);
        // Only this result leads to another attempt; others that are not a success go to the
        // caller unchanged.
        if (result == IO::SAVE_RESULT_FAILED) {
            ExecDialogWithError();
            continue;
        }
        if (result != IO::SAVE_RESULT_SUCCESS)
            return result;
        if (request->openInFolder)
            Util::ExploreFile(ioPath(request->path.toUtf8().toStdString()));
        // Asked of the engine and not assumed to be false, so edits that the engine still counts
        // as unsaved stay protected by the question in DiscardUnsavedChanges.
        d->unsaved = controller->HasChanged();
        emit saveFileAfter(request->path);
        (request->isImage ? d->lastImageFolder : d->lastProjectFolder) = QFileInfo(request->path).dir().path();
        // A written project is returned as cancelled, although saveFileAfter has been sent and the
        // folder remembered. Callers that need to know whether edits remain have to look at the
        // unsaved state.
        return request->isImage ? IO::SAVE_RESULT_SUCCESS : IO::SAVE_RESULT_CANCELLED;
    }
}

void WorkspaceWindow::ExecDialogWithError()
{
    const std::string text = d->TakeError();
    // No kept text means that there is nothing to explain, so no box appears.
    if (text.empty())
        return;
    // The text is kept as it came and translated only here; one without a translation is shown
    // unchanged.
    Util::AlertBox box(Util::AlertBox::Error, QString(), QCoreApplication::translate("Exception", text.c_str()),
                       QMessageBox::Ok, this, ALERT_FLAGS);
    StyleAlertBox(box, {}, QMessageBox::Ok);
    box.Exec();
}

// Rethrows the stored exception to sort it by type. The catch order matters: an IOExceptionVarnel
// is kept whatever the event's name, while the wider boost::exception branch keeps only failures
// of saving. Everything is caught here, so nothing escapes into the code that delivers the event.
void WorkspaceWindow::Throw(const ThrowEvent& event)
{
    if (!event.exception)
        return;
    try {
        boost::rethrow_exception(event.exception);
    } catch (const PictureCore::IOExceptionVarnel& error) {
        KeepError(error);
    } catch (const boost::exception& error) {
        // A failed save must reach the user whatever the engine's exception type; the type may
        // also be lost on the way from the engine's thread, its error information is not.
        if (event.name == Stats::NAME_SAVING_IMAGE)
            KeepError(error);
    } catch (...) {
        // Other failures reach the user through the engine-event relay.
    }
}

void WorkspaceWindow::KeepError(const boost::exception& error)
{
    // The text is made and logged before the lock is taken, so the GUI thread waits no longer than
    // the assignment takes.
    const std::string text = UserDescription(error);
    LOG(WARNING) << text << "\n" << boost::diagnostic_information(error);
    std::lock_guard<std::mutex> lock(d->errorMutex);
    d->lastError = text;
}

void WorkspaceWindow::OnCompareIsActivated(bool active, Varnel::CompareType type)
{
    CompareIsActivated(active, type);
    auto& states = EnabledBeforeCompare();
    if (active) {
        // Entries of an earlier comparison would otherwise be applied when this one ends.
        states.clear();
        for (const auto& [kind, action] : d->actions) {
            if ((kind & COMPARE_LOCKED_TYPES) == 0 || !action)
                continue;
            // The state is noted before the action is disabled, since afterwards it could not be
            // told from one that was disabled already.
            states[action] = action->isEnabled();
            action->setEnabled(false);
        }
        return;
    }
    // Only what was enabled before is enabled again: an action that was disabled before the
    // comparison has false in the map and stays disabled. The count test comes first because the
    // index operator would add an entry for an unknown action.
    for (const auto& [kind, action] : d->actions)
        if (action && states.count(action) && states[action])
            action->setEnabled(true);
}

void WorkspaceWindow::OnPrintClicked()
{
    emit uiControlUsed();
    const auto controller = GetWorkspaceController(true);
    const auto drawer = controller->GetVarnelDrawer();
    if (!drawer || !drawer->GetCurrentImage())
        return;
    // The screen resolution is a starting value; OnPrintPreview replaces it with the image's
    // before it paints.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(
        QFileInfo(QString::fromStdString(controller->GetIOEngine().GetSaveSettings(true).GetFileName())).fileName());
    QPrintPreviewDialog dialog(&printer, this, Qt::Window);
    // Nine tenths of the window with the fraction cut off: 1225 by 581 gives 1102 by 522.
    dialog.resize(int(width() * 0.9), int(height() * 0.9));
    // The dialog sends this signal for its preview and again for the real print, so one slot draws
    // both.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &WorkspaceWindow::OnPrintPreview);
    SendStatisticPrintResult(dialog.exec() == QDialog::Accepted);
}

void WorkspaceWindow::SendStatisticPrintResult(bool accepted)
{
    if (accepted)
        emit trackEventString(Stats::NAME_FILE_PRINTED, {});
}

void WorkspaceWindow::OnShareFile()
{
    ShareDialog dialog(GetWorkspaceController(true), this);
    dialog.ExecShare();
}

// Can run many times for one dialog, for instance after a change of paper or orientation, so it
// fetches the frame and the resolution anew on each call.
void WorkspaceWindow::OnPrintPreview(QPrinter* printer)
{
    const auto controller = GetWorkspaceController(true);
    const auto drawer = controller->GetVarnelDrawer();
    const auto frame = drawer ? drawer->GetCurrentImage() : nullptr;
    if (!frame)
        return;
    const QImage image = controller->GetImageUtils().FrameToImage(frame);
    double resolution = drawer->GetEffectsSettings(PictureCore::IPictureCoreDrawer::POSITION_CURRENT)
                            .GetPassThroughSettings()
                            .GetResolution();
    // A resolution below the default, such as an unset 0, is raised to the default. The printer
    // has to get it before the painter starts, as it cannot be changed during painting.
    resolution = std::max(resolution, PictureCore::IPictureCoreDrawer::RESOLUTION_DEFAULT);
    printer->setResolution(int(std::lround(resolution)));
    QPainter painter(printer);
    const QRect viewport = painter.viewport();
    // Guards the two divisions below against an empty page area.
    if (viewport.width() > 0 && viewport.height() > 0) {
        // The larger ratio makes both sides fit. An image of 3000 by 2000 on a page of 1000 by
        // 1000 gives ratios of 3 and 2, so it is drawn at a third, about 1000 by 667. An image of
        // 600 by 400 gives 0.6, which is not above 1, and keeps its size.
        const double k = std::max(double(image.height()) / viewport.height(), double(image.width()) / viewport.width());
        if (k > 1)
            painter.scale(1 / k, 1 / k);
    }
    painter.drawImage(QPointF(0, 0), image);
    painter.end();
}

// Moves the session's files when the folder for temporary files changes. The open image is pushed
// away for the move and popped back whatever the outcome; after a cancel or a failure the setting
// goes back to the old folder.
void WorkspaceWindow::ChangeTempDir(const QString& last, const QString& current)
{
    const std::string sessionId = ApplicationServices::UserSettings().GetString(
        PictureUtil::Settings::Name(PictureCore::Settings::SESSION, PictureCore::Settings::ID, ""), "");
    TempDirMove move(last, current, sessionId);
    // Without a session ID there is no session whose files would have to follow.
    if (sessionId.empty())
        return;
    // The unsaved state is the engine's: it is read again once the move is over.
    const bool imageOpen = bool(GetWorkspaceController(false));
    if (imageOpen)
        emit pushWorkspaceController();

    QProgressDialog progress(tr("Files are moving..."), QString(), 0, 100, this);
    progress.setWindowModality(Qt::WindowModal);
    // A move that is expected to take less than half a second shows no dialog.
    progress.setMinimumDuration(500);
    // Turns the progress into percent: 50 of 200 gives 25, and a total of 0 counts as done.
    // Multiplying first keeps the integer division from cutting the share to 0. For a modal dialog
    // setValue also handles events, so the window stays alive; returning false asks the move to
    // stop.
    move.SetProgress([&progress](std::int64_t done, std::int64_t total) {
        progress.setValue(total > 0 ? int(done * 100 / total) : 100);
        return !progress.wasCanceled();
    });
    const TempDirMove::Result result = move.Run();
    // Closes the progress dialog before a failure box may open.
    progress.reset();

    switch (result) {
    case TempDirMove::Result::Moved:
    // With no session to move, the new folder simply stays in force.
    case TempDirMove::Result::NoSession:
        break;
    case TempDirMove::Result::Cancelled:
        // The user asked for this, so the setting is put back without a message.
        RestoreTempDirSetting(last);
        break;
    default:
        RestoreTempDirSetting(last);
        ShowTempDirMoveFailure();
        break;
    }
    if (imageOpen) {
        emit popWorkspaceController();
        // The pop may bring no controller back, and then there is no state to read.
        if (GetWorkspaceController(false))
            ReadUnsavedState();
    }
}

// Writes the earlier folder back to the settings. A default folder is stored as it is; for another
// one the parent is stored, so /data/Work/Temp/ becomes /data/Work/. Cleaning the path first
// matters: with its trailing separator, QFileInfo would return the folder itself and not its
// parent.
void WorkspaceWindow::RestoreTempDirSetting(const QString& last)
{
    QString folder = AddLastSeparator(QDir::cleanPath(last));
    if (!IsDefaultTempDirPath(folder.toStdString()))
        folder = AddLastSeparator(QFileInfo(QDir::cleanPath(last)).path());
    ApplicationServices::UserSettings().SetString(PictureUtil::Settings::TEMP_DIR_PATH, folder.toStdString());
}

void WorkspaceWindow::ShowTempDirMoveFailure()
{
    Util::AlertBox box(Util::AlertBox::Error, tr("Unable to move temp dir"),
                       tr("Unable to move temp dir, files are at the same place"), QMessageBox::Ok, this, ALERT_FLAGS);
    box.Exec();
}

} // namespace Zantro::Varnel
