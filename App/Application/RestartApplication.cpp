#include "RestartApplication.h"

#include "Application.h"

#include <ZQtUtil/AlertBox.h>

#include <QPixmap>
#include <QProcess>
#include <QStringList>

namespace Zantro::App {

void RestartApplication(Enums::WorkingMode mode, const QPixmap& icon, const QString& arguments)
{
    Application* application = Application::Instance();
    if (!application)
        return;
    if (mode == Enums::AskUser) {
        Util::AlertBox box(
            Util::AlertBox::Information, QCoreApplication::translate("ApplicationRestarter", "Attention"),
            QCoreApplication::translate("ApplicationRestarter", "<b>This will restart the application.</b>"
                                                                "<br>Do you want to continue?"),
            QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow(),
            Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        if (!icon.isNull())
            box.setIconPixmap(icon);
        if (box.Exec() != QMessageBox::Ok)
            return;
    }
    application->ClearCrashes();
    if (!application->TryToQuit())
        return;
    // Started when the loop has ended, so the old process has finished quitting and a refused
    // quit (a cancelled close of the main window) never leaves two programs running.
    const QString program = QCoreApplication::applicationFilePath();
    const QStringList list = QProcess::splitCommand(arguments);
    QObject::connect(application, &QCoreApplication::aboutToQuit, application,
                     [program, list]() { QProcess::startDetached(program, list); });
}

} // namespace Zantro::App
