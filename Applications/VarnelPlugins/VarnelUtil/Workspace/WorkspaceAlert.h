#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QMessageBox>
#include <QString>

#include <functional>

namespace Zantro::Varnel {

// A notice the workspace model puts to the user while it opens or saves an image.
struct WorkspaceAlert
{
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    // The Ok button's text when it is not the standard one.
    QString okText;
};

// Shows an alert and answers the button chosen. The workspace model never raises a box itself:
// the program shows one over its window, tests answer through their own presenter.
using WorkspaceAlertPresenter = std::function<QMessageBox::StandardButton(const WorkspaceAlert&)>;

// The program's presenter: an information alert box in the framework's look over the active
// window (the main window when none is active).
VARNELUTIL_EXPORT QMessageBox::StandardButton ShowWorkspaceAlert(const WorkspaceAlert& alert);

} // namespace Zantro::Varnel
