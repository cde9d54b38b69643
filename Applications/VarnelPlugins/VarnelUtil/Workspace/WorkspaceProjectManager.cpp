/*
 * Carries out the open and save commands for photo projects, which arrive through
 * ObjectsConnector, and reports back through signals registered there. Opening is handed to
 * whoever listens to openFile, while saving goes straight to the workspace controller. Both paths
 * end by setting currentProject and announcing a change of the recent projects. A plain save
 * reuses currentProject after asking, and falls back to the dialog when there is none. Each save
 * from here passes through SaveProjectTo, where listeners can refuse it.
 */
#include "WorkspaceProjectManager.h"

#include "IObjectsConnectorID.h"

#include <VarnelUtil/Utils/PathUtils.h>
#include <VarnelUtil/Utils/QtDialogs.h>

#include <FormatHelper/FormatHelper.h>
#include <FormatHelper/FormatHelperQt.h>
#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IRequestManager.h>
#include <Interfaces/IWorkspaceController.h>
#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/SystemUtils.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace Zantro::Varnel {

WorkspaceProjectManager::WorkspaceProjectManager(QObject* parent) : QObject(parent)
{
    using Util::ObjectsConnector;
    using WorkspaceIds = Workspace::IObjectsConnectorID;
    using Ids = VarnelInt::IObjectsConnectorID;
    ObjectsConnector::RegisterReceiver(WorkspaceIds::OPEN_PROJECT, this, &WorkspaceProjectManager::OnOpenProject,
                                       false);
    ObjectsConnector::RegisterReceiver(WorkspaceIds::OPEN_PROJECT_AS, this, &WorkspaceProjectManager::OnOpenProjectAs,
                                       false);
    ObjectsConnector::RegisterReceiver(WorkspaceIds::SAVE_PROJECT, this, &WorkspaceProjectManager::OnSaveProject,
                                       false);
    ObjectsConnector::RegisterReceiver(WorkspaceIds::SAVE_PROJECT_AS, this, &WorkspaceProjectManager::OnSaveProjectAs,
                                       false);
    ObjectsConnector::RegisterEmitter(Ids::OPEN_FILE, this, &WorkspaceProjectManager::openFile, false);
    ObjectsConnector::RegisterEmitter(Ids::SAVE_FILE_BEFORE, this, &WorkspaceProjectManager::saveFileBefore, false);
    ObjectsConnector::RegisterEmitter(Ids::REQUEST_SAVE, this, &WorkspaceProjectManager::requestSave, false);
    ObjectsConnector::RegisterEmitter(Ids::RECENT_PROJECTS_CHANGED, this,
                                      &WorkspaceProjectManager::recentProjectsChanged, false);
}

WorkspaceProjectManager::~WorkspaceProjectManager() = default;

void WorkspaceProjectManager::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    // The base class takes the new controller first; the remembered path belonged to the previous
    // image, and keeping it would let a plain save write the new image over the old project.
    IWorkspaceUser::SetWorkspaceController(controller);
    currentProject.clear();
}

void WorkspaceProjectManager::OnOpenProject(const QString& path)
{
    // The controller helper opens the file while the signal is emitted; that reset clears currentProject.
    emit openFile(path);
    // Has to come after the emit, as does the assignment below: set earlier, currentProject would
    // be wiped by the controller change and the next save would ask for a name again.
    AddSaveProjectFileName(path);
    currentProject = path;
    emit recentProjectsChanged();
}

void WorkspaceProjectManager::OnOpenProjectAs()
{
    // An empty answer means the dialog was cancelled, and then nothing is opened and the current
    // project stays as it is.
    const QString path = AskProjectPath(tr("Open project"), QString(), OpenDialog);
    if (!path.isEmpty())
        OnOpenProject(path);
}

void WorkspaceProjectManager::OnSaveProject(const QString& path)
{
    // An explicit path wins over the remembered one. With neither, there is no file to overwrite,
    // so the command turns into "Save As" without the overwrite question.
    const QString name = path.isEmpty() ? currentProject : path;
    if (name.isEmpty()) {
        OnSaveProjectAs();
        return;
    }
    // Yes writes to the name found above and SaveAll asks for another one; with No or a closed
    // question nothing is saved.
    const int answer = AskOverwrite();
    if (answer == QMessageBox::Yes)
        SaveProjectTo(name);
    else if (answer == QMessageBox::SaveAll)
        OnSaveProjectAs();
}

void WorkspaceProjectManager::OnSaveProjectAs()
{
    // The controller supplies the file name that the dialog proposes, so without an open image no
    // dialog appears.
    const auto controller = GetWorkspaceController(false);
    if (!controller)
        return;
    const QString path = AskProjectPath(tr("Save project"), controller->GetFileName(), SaveDialog);
    if (!path.isEmpty())
        SaveProjectTo(path);
}

void WorkspaceProjectManager::SaveProjectTo(const QString& path)
{
    // Listeners get the request by reference and write their answer into it, so the result can be
    // read right after the emit. A refusal leaves the file and currentProject untouched.
    RequestResponse request;
    request.reason = RequestResponse::REASON_SAVE;
    emit requestSave(request);
    if (!request.allowed)
        return;
    emit saveFileBefore();
    // What the listeners posted is handled before the save.
    QCoreApplication::processEvents();
    // Fetched only now because the events handled above may have closed the image or replaced its
    // controller.
    const auto controller = GetWorkspaceController(false);
    if (!controller)
        return;
    controller->Save(IWorkspaceController::SaveSettings(path));
    // Later plain saves go to this file, also after a "Save As" under a new name.
    currentProject = path;
    emit recentProjectsChanged();
}

QString WorkspaceProjectManager::AskProjectPath(const QString& title, const QString& currentFile, DialogMode mode)
{
    // The folder is created only for saving.
    const QString folder = GetDefaultSaveProjectFolder();
    if (mode == SaveDialog && !QDir(folder).exists())
        QDir().mkpath(folder);
    const auto& description =
        PictureUtil::FormatHelper::GetFormatDescription(PictureUtil::FormatHelper::FORMAT_PROJECT, true);
    const QString ext = description.second.extensions.empty()
                            ? QString()
                            : QString::fromStdString(description.second.extensions.front());
    // Opening starts in the folder itself; saving proposes a name in it. completeBaseName cuts
    // only the last suffix, so "trip.v2.jpg" proposes "trip.v2" with the project extension.
    const QString initial = mode == OpenDialog
                                ? folder
                                : folder + QDir::separator() + QFileInfo(currentFile).completeBaseName() + "." + ext;
    const QString filter =
        QCoreApplication::translate("Zantro::Varnel::WorkspaceProjectManager", "Zantro photo project (%1)")
            .arg(PictureUtil::FormatHelperQt::GetSupportedFormatExtensionsForGroup(
                PictureUtil::FormatHelper::FORMAT_PROJECT, ";"));

    QFileDialog dialog(Util::SpontaneousDialog::GetMainWindow(), title, QDir::fromNativeSeparators(initial), filter);
    // Qt appends this suffix when the user types a name without one.
    dialog.setDefaultSuffix(ext);
    dialog.setOptions(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(mode == OpenDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Cancelling returns an empty string, which the callers take as the sign to do nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

int WorkspaceProjectManager::AskOverwrite()
{
    return ShowOverwriteFileDialog(Util::SpontaneousDialog::GetMainWindow());
}

} // namespace Zantro::Varnel
