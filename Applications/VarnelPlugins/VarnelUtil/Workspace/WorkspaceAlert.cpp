/*
 * Builds an alert box from the given texts and buttons, runs it and returns its answer.
 */
#include "WorkspaceAlert.h"

#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/QtDialogs.h>

#include <ZQtUtil/AlertBox.h>

#include <QAbstractButton>
#include <QApplication>

namespace Zantro::Varnel {

QMessageBox::StandardButton ShowWorkspaceAlert(const WorkspaceAlert& alert)
{
    QWidget* parent = QApplication::activeWindow();
    if (!parent)
        parent = ApplicationServices::MainWindow();
    Util::AlertBox box(Util::AlertBox::Information, alert.title, alert.text, alert.buttons, parent,
                       Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    StyleAlertBox(box, {}, QMessageBox::NoButton);
    // The new text applies only if the alert has an Ok button; otherwise okText has no effect.
    if (!alert.okText.isEmpty())
        if (QAbstractButton* ok = box.button(QMessageBox::Ok))
            ok->setText(alert.okText);
    return box.Exec();
}

} // namespace Zantro::Varnel
