/*
 * Holds the one open image of the program and replaces it on request, whether the request comes
 * through the object connector or from a direct call. The open, restore, drop, paste and close
 * paths end in one routine that validates the request, asks the window about unsaved changes,
 * builds the new controller through the provider and then hands it to the window and the project
 * manager. Failures become throw events or log lines and leave no image open. File opens go
 * through a queue of one, shared by all helpers, and the window has to be supplied before the
 * first reset.
 */
#include "WorkspaceControllerHelper.h"

#include "IObjectsConnectorID.h"
#include "WorkspaceController.h"
#include "WorkspaceControllerProvider.h"
#include "WorkspaceProjectManager.h"

#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/FontsLoader/FontsLoader.h>
#include <VarnelUtil/Utils/LongOperation.h>
#include <VarnelUtil/Utils/PathUtils.h>
#include <VarnelUtil/Utils/StatisticsEventHandler.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/IWorkspaceWindow.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/ShapeInfo.h>

#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <CoreIface/Exception.h>

#include <QPixmap>
#include <QTimer>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/exception_ptr.hpp>

#include <glog/logging.h>

#include <stdexcept>

namespace Zantro::Varnel {

using PictureCore::IStatisticsEventHandler;

namespace {

// Shared by every helper: an open is running, and the path asked for meanwhile (latest wins).
bool s_openInProgress = false;
QString s_pendingPath;

} // namespace

WorkspaceControllerHelper::WorkspaceControllerHelper(const Initializer& initializer)
    : QObject(initializer.parent), statisticsHandler(initializer.statisticsHandler)
{
    // The provider gets a bare pointer to the statistics handler, so the handler has to outlive
    // it; the destructor's order depends on this.
    provider = std::make_unique<WorkspaceControllerProvider>(initializer.keepSessions, statisticsHandler.get(),
                                                             initializer.sendOpenStatistics);
    projectManager = new WorkspaceProjectManager(this);

    using Util::ObjectsConnector;
    using VarnelInt::IObjectsConnectorID;
    // The emitters publish this object's signals under shared ids, and the receivers below route
    // requests from elsewhere into its methods, so neither side needs a pointer to the other.
    ObjectsConnector::RegisterEmitter(IObjectsConnectorID::THROW, this, &WorkspaceControllerHelper::throwEvent, false);
    ObjectsConnector::RegisterEmitter(IObjectsConnectorID::BEFORE_RESET_WORKSPACECONTROLLER, this,
                                      &WorkspaceControllerHelper::beforeWorkspaceControllerReset, false);
    ObjectsConnector::RegisterEmitter(IObjectsConnectorID::AFTER_RESET_WORKSPACECONTROLLER, this,
                                      &WorkspaceControllerHelper::afterWorkspaceControllerReset, false);
    ObjectsConnector::RegisterEmitter(IObjectsConnectorID::WORKSPACECONTROLLER_EMPTY, this,
                                      &WorkspaceControllerHelper::workspacecontrollerEmpty, false);
    ObjectsConnector::RegisterEmitter(IObjectsConnectorID::EMULATE_USERCLICK_TOOL, this,
                                      &WorkspaceControllerHelper::activateToolById, false);
    ObjectsConnector::RegisterReceiver(IObjectsConnectorID::OPEN_FILE, this, &WorkspaceControllerHelper::AddFileToOpen,
                                       false);
    ObjectsConnector::RegisterReceiver(IObjectsConnectorID::GET_WORKSPACE_CONTROLLER, this,
                                       &WorkspaceControllerHelper::OnGetWorkspaceController, false);
    ObjectsConnector::RegisterReceiver(Workspace::IObjectsConnectorID::PUSH_WORKSPACECONTROLLER, this,
                                       &WorkspaceControllerHelper::CloseWorkspaceController, false);
    ObjectsConnector::RegisterReceiver(Workspace::IObjectsConnectorID::FOLDER_EMPTY, this,
                                       &WorkspaceControllerHelper::SaveAndResetWorkspaceController, false);
    ObjectsConnector::RegisterReceiver(Workspace::IObjectsConnectorID::OPEN_FILE_IMAGE_DROP, this,
                                       &WorkspaceControllerHelper::ResetWorkspaceControllerWithImageDrop, false);
    ObjectsConnector::RegisterReceiver(Workspace::IObjectsConnectorID::OPEN_FILE_IMAGE_PASTE, this,
                                       &WorkspaceControllerHelper::ResetWorkspaceControllerWithImagePaste, false);

    // Statistics stay off unless the setting is present and true, because a missing value reads as
    // false.
    if (statisticsHandler)
        statisticsHandler->setEnabled(ApplicationServices::ProductSettings().GetBool("sendStatistics", false));

    // A zero timer runs the check from the event loop, after the constructor has returned, so code
    // that connects to throwEvent right after construction still gets the warning. With this
    // object as context, the call is dropped if the helper is destroyed first.
    QTimer::singleShot(0, this, [this]() {
        try {
            CheckTempDirPath();
        } catch (const PictureCore::PictureCoreException&) {
            emit throwEvent(PictureCore::ICoreEventHandler::ThrowEvent(boost::current_exception(), {}, {}));
        } catch (...) {
            // The check only warns about the temporary folder; the program goes on without it.
            LOG(WARNING) << "Temporary folder check failed: " << boost::current_exception_diagnostic_information();
        }
    });
}

WorkspaceControllerHelper::~WorkspaceControllerHelper()
{
    // The handler is closed first but released last: the controller goes before the provider that
    // created it, and the provider before the handler it points to.
    if (statisticsHandler)
        statisticsHandler->close();
    current.reset();
    provider.reset();
    statisticsHandler.reset();
}

// Has to precede any reset, since the reset routine uses the window without a null check. Until
// then AddFileToOpen ignores its requests instead of queueing them.
void WorkspaceControllerHelper::Initialize(IWorkspaceWindow* workspaceWindow)
{
    window = workspaceWindow;
    initialized = true;
}

std::shared_ptr<StatisticsEventHandler> WorkspaceControllerHelper::GetStatisticsHandler() const
{
    return statisticsHandler;
}

void WorkspaceControllerHelper::ResetWorkspaceController(const ioPath& path, const std::string& sessionId,
                                                         bool allowEmpty)
{
    // A session id alone is enough to open something: an empty path with a session id still
    // reaches Create. Only when both are empty does the request mean closing the image, which
    // allowEmpty must permit.
    const bool nothing = path.empty() && sessionId.empty();
    ResetWorkspaceControllerImpl(
        [&]() {
            std::shared_ptr<IWorkspaceController> created;
            if (!nothing)
                created = WorkspaceController::Create(*provider, path, sessionId);
            current = created;
        },
        [&]() {
            if (!allowEmpty && nothing)
                throw std::invalid_argument("There is no file or session to open");
        },
        path, false);
}

void WorkspaceControllerHelper::RestoreSession(const ioPath& path, const std::string& sessionId)
{
    // Standard exceptions from a failed open are handled inside this call, so failure shows up
    // here only as a null current. If the user keeps the unsaved changes, current is still the
    // former image.
    ResetWorkspaceController(path, sessionId, false);
    // A restored document with texts needs the shipped fonts before the texts are drawn.
    if (!current)
        return;
    const auto drawer = current->GetVarnelDrawer();
    if (!drawer || drawer->FindShape(PictureCore::SHAPE_TYPE_TEXT).IsEmpty())
        return;
    try {
        LoadPathForFonts();
    } catch (const Exception& e) {
        // The texts then draw in a fallback font; the restored document itself is fine.
        LOG(ERROR) << "Cannot load the shipped fonts: " << GetDescription(e);
    }
}

void WorkspaceControllerHelper::ResetWorkspaceControllerWithImageImpl(const QPixmap& pixmap,
                                                                      PictureCore::ImageSource source)
{
    ResetWorkspaceControllerImpl(
        [&]() {
            auto created = WorkspaceController::Create(*provider, pixmap, source);
            current = created;
        },
        [&]() {
            if (pixmap.isNull())
                throw std::invalid_argument("The image is empty");
        },
        ioPath(), true);
}

// Runs check, then the window's question, then create, which must set current. Both callbacks run
// before this returns, so callers may capture their locals by reference. A finished reset
// announces before and after; a failed create announces before and then workspacecontrollerEmpty,
// with no after.
void WorkspaceControllerHelper::ResetWorkspaceControllerImpl(const std::function<void()>& create,
                                                             const std::function<void()>& check, const ioPath& path,
                                                             bool logOnly)
{
    try {
        check();
        // A refusal leaves the former image in place and sends no events, which is why the
        // question comes before the first signal.
        if (!window->DiscardUnsavedChanges())
            return;
        emit beforeWorkspaceControllerReset();
        // The former controller stays alive until create assigns current, so for a moment the old
        // and the new one can exist together.
        create();
        window->SetWorkspaceController(current);
        projectManager->SetWorkspaceController(current);
        emit afterWorkspaceControllerReset(current);
    } catch (const LongOperationCancelled&) {
        // The user stopped the open: nothing to report, and no image, as after a failed one.
        current.reset();
    } catch (const Exception& e) {
        // The description attached to the exception is preferred; what() stands in when there is
        // none.
        const std::string description = GetDescription(e).empty() ? e.what() : GetDescription(e);
        if (logOnly)
            LOG(ERROR) << "error open file" << description;
        else
            ReportOpenError(description, path);
        current.reset();
    } catch (const std::exception& e) {
        if (logOnly)
            LOG(ERROR) << "error open file" << e.what();
        ReportOpenError(e.what(), path);
        current.reset();
    }
    // A failed reset always ends with no image, which the open-after-error walk then moves on from.
    if (!current) {
        // A permitted empty request gets here too: create sets current to null, the after event
        // carries that null, and then workspacecontrollerEmpty follows.
        window->SetWorkspaceController(std::weak_ptr<IWorkspaceController>());
        emit workspacecontrollerEmpty();
    }
}

void WorkspaceControllerHelper::ReportOpenError(const std::string& description, const ioPath& path)
{
    const PictureCore::ParamListString params{{IStatisticsEventHandler::KEY_FILE_NAME, path.utf8string()}};
    // copy_exception wraps the error in an exception pointer without throwing it, so listeners get
    // the same form as a caught exception, with the file name among the parameters.
    emit throwEvent(PictureCore::ICoreEventHandler::ThrowEvent(
        boost::copy_exception(PictureCore::OpenExceptionVarnel() << TagDescription(description)),
        IStatisticsEventHandler::NAME_FILE_OPEN_ERROR, params));
}

void WorkspaceControllerHelper::AddFileToOpen(const QString& path)
{
    if (!initialized)
        return;
    // A request can arrive while another is still being opened, and starting it at once would
    // replace the controller in mid-open. For example, if B and then C arrive while A opens, C
    // overwrites B, and only C is opened after A.
    if (s_openInProgress) {
        s_pendingPath = path;
        return;
    }
    s_openInProgress = true;
    try {
        ResetWorkspaceController(ioPath(path.toStdString()), "", true);
        // Recording the opened state writes its picture, a second on a camera photo, while the
        // photo is already shown.
        if (current)
            RunLongOperation(nullptr, [engine = &current->GetIOEngine()] { engine->FinishOpen(); });
    } catch (...) {
        // The flag must drop on failure as well, or each later request would be parked as pending
        // and never opened.
        s_openInProgress = false;
        throw;
    }
    s_openInProgress = false;
    // The path is copied and cleared before the next open is scheduled, so it is opened once. The
    // timer lets this call return first instead of nesting one open inside another.
    const QString pending = s_pendingPath;
    s_pendingPath.clear();
    if (!pending.isEmpty())
        QTimer::singleShot(0, this, [this, pending]() { AddFileToOpen(pending); });
}

void WorkspaceControllerHelper::ActivateTool(const std::string& toolID)
{
    const int id = PictureCore::IToolsId::GetToolID(toolID);
    // An id of -1 means the name matches no tool, and the request is ignored.
    if (id != -1)
        emit activateToolById(id, 0);
}

void WorkspaceControllerHelper::ResetWorkspaceControllerWithImageDrop(const QPixmap& pixmap)
{
    ResetWorkspaceControllerWithImageImpl(pixmap, PictureCore::IMAGE_SOURCE_DROP);
}

void WorkspaceControllerHelper::ResetWorkspaceControllerWithImagePaste(const QPixmap& pixmap)
{
    ResetWorkspaceControllerWithImageImpl(pixmap, PictureCore::IMAGE_SOURCE_PASTE);
}

void WorkspaceControllerHelper::SaveAndResetWorkspaceController()
{
    // The session has to be saved first, because the reset releases the controller that writes it.
    if (current)
        current->SaveSession();
    ResetWorkspaceController(ioPath(), "", true);
}

void WorkspaceControllerHelper::CloseWorkspaceController()
{
    ResetWorkspaceController(ioPath(), "", true);
}

void WorkspaceControllerHelper::OnGetWorkspaceController(std::weak_ptr<IWorkspaceController>& controller) const
{
    // Callers get a weak reference, so they don't keep a replaced image alive; they must lock it
    // and expect null when no image is open.
    controller = current;
}

} // namespace Zantro::Varnel
