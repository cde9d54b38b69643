/*
 * Puts the delete question to the user, moves a file to the trash and blanks the stored session
 * id. The steps are separate and share no state: a caller asks first, trashes on true, and forgets
 * the session once the open image's file is gone.
 */
#include "FileDeletion.h"

#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/QtDialogs.h>

#include <CoreIface/Trash.h>
#include <Interfaces/IWorkspaceController.h>
#include <PictureCore/Settings.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/AlertBox.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <glog/logging.h>

namespace Zantro::Varnel {

bool ConfirmFileDeletion(const char* context, const QString& path, const IWorkspaceController* open, QWidget* parent)
{
    const QString name = QFileInfo(path).fileName();
    // Deleting the open image also throws its edits away: the question must not hide that.
    const bool unsaved = open && open->HasChanged();
    // With `open` null the short question is used, so a caller passes the controller just when
    // path is the open image's file.
    const QString text =
        unsaved ? QCoreApplication::translate(context, "The file '%1' has unsaved changes. Are you sure you want to "
                                                       "delete it? The changes will be lost.")
                      .arg(name)
                : QCoreApplication::translate(context, "Are you sure you want to delete file '%1'?").arg(name);
    // The styled Yes and No are the box's only buttons: built with standard ones too, it showed both pairs.
    Util::AlertBox box(Util::AlertBox::Question, QCoreApplication::translate(context, "Attention"), text,
                       QMessageBox::NoButton, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    const AlertBoxRun run = StyleAlertBox(box, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::NoButton);
    // An outcome other than Yes, such as closing the box, counts as a refusal.
    return run() == QMessageBox::Yes;
}

bool MoveFileToTrash(const QString& path)
{
    // A relative path is resolved against the working directory before it is handed over.
    if (Core::MoveToTrash(QFileInfo(path).absoluteFilePath().toStdString()))
        return true;
    LOG(ERROR) << "Can not delete the file '" << path.toStdString() << "'";
    return false;
}

void ForgetStoredSession()
{
    // Without user settings there is no stored id to overwrite, and the call does nothing.
    if (const auto& settings = ApplicationServices::Get().userSettings)
        settings->SetString(PictureUtil::Settings::Name(PictureCore::Settings::SESSION, PictureCore::Settings::ID, ""),
                            "");
}

} // namespace Zantro::Varnel
