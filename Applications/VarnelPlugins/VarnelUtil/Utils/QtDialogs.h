#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace Zantro::Util {
class AlertBox;
}

// The open dialogs for pictures, the overwrite question and the framework's look of alert boxes.
// GUI thread only; the dialogs show the arrow cursor while they run.
namespace Zantro::Varnel {

// One picture to open, starting in folder; empty when cancelled. withProjects also offers projects.
VARNELUTIL_EXPORT QString ChooseFileFromFilesystem(QPointer<QWidget> parent, const QString& folder, bool withProjects);
// The same, starting in the folder remembered under key, which then becomes the chosen file's folder.
VARNELUTIL_EXPORT QString ChooseFileFromFilesystem(QPointer<QWidget> parent, const std::string& key, bool withProjects);
// Every picture below folder, depth first: a folder's own files before its sub-folders', the
// sub-folder listed last first. Links to folders are not followed, so a link loop ends.
VARNELUTIL_EXPORT QList<QString> ChooseFilesFromDirectory(const QString& folder);
// The pictures below a folder the user chooses; the folder is remembered under key.
VARNELUTIL_EXPORT QList<QString> ChooseFilesFromDirectoryFromFilesystem(QPointer<QWidget> parent,
                                                                        const std::string& key);
// Pictures and whole folders of pictures the user chooses together; the folder of the first
// choice is remembered under key. Files that cannot be opened are dropped.
VARNELUTIL_EXPORT QList<QString> ChooseFilesFromFilesystem(QPointer<QWidget> parent, const std::string& key,
                                                           bool withProjects);

// Asks before a file is overwritten: SaveAll ("Save As..."), Yes or No; any other answer means
// not saving.
VARNELUTIL_EXPORT QMessageBox::StandardButton ShowOverwriteFileDialog(QWidget* parent);

using AlertBoxRun = std::function<QMessageBox::StandardButton()>;
// Puts the framework's icon, buttons and layout on box. Of buttons, Save, SaveAll, Yes, No, Cancel,
// Discard, Apply and Reset become buttons of the framework's look, in that order of the list;
// escape names a standard button the box was built with. The returned function shows the box
// (each call again) and answers the code of the pressed button, or what the box answered when
// none of those was pressed. box must outlive the function.
VARNELUTIL_EXPORT AlertBoxRun StyleAlertBox(Util::AlertBox& box, std::vector<QMessageBox::StandardButton> buttons,
                                            QMessageBox::StandardButton escape);

} // namespace Zantro::Varnel
