/*
 * Builds a theme description from style files on disk and applies it to the running application at
 * the request of a dialog's context menu. An application-wide event filter prepares a dialog when
 * it is shown; the menu action then takes the current theme's name, collects the style sheet paths
 * of its modules and hands them to the look-and-feel manager. The manager's united sheet is set on
 * the application afterwards. Installing the filter needs an existing application object.
 */
#include "StyleUtils.h"

#include <Application/Application.h>
#include <Application/ILookAndFeelManager.h>
#include <CoreIface/IoPath.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QSet>
#include <QStyle>

namespace Zantro::Varnel::StyleUtils {
namespace {

const QString THEMES_SOURCE_DIR = QStringLiteral(SOLVARI_THEMES_SOURCE_DIR);
// The module folders of a theme, in the order their style sheets are joined; modules this
// program lacks have no ".qrc" and are skipped.
const QString STYLE_MODULES = QStringLiteral(
    "AboutPanel;Application;AppTools;AppBase;MailForm;ZQtMediaUi;ZQtUi;ZQtUtil;UpdateProbe;Varnel;"
    "VarnelDrawingTools;VarnelPresetsUtil;VarnelUI;VarnelUtil;qt;VarnelAdjust;VarnelRetouch;VarnelObjectRemove;"
    "VarnelCrop;VarnelBackgroundRemove;VarnelText;VarnelBorder;VarnelDenoise;VarnelAutoRestorer;VarnelCopyPaste;"
    "VarnelRotate;VarnelEffects;VarnelResize;VarnelCollage");

ioPath ToPath(const QString& path)
{
    return ioPath(path.toUtf8().toStdString());
}

QString ToQString(const ioPath& path)
{
    return QString::fromUtf8(path.utf8string().c_str());
}

// For a theme "dark" and the module "Varnel", the file dark/Varnel.qrc must exist under the source
// folder; dark/Varnel/style.qss and then dark/Varnel/fonts_win.qss are added. The two sheets
// themselves are not checked for existence.
App::ILookAndFeelManager::ThemeDescription SourceTheme(const std::string& theme)
{
    const ioPath folder = ToPath(THEMES_SOURCE_DIR) / ioPath(theme);
    App::ILookAndFeelManager::ThemeDescription description;
    for (const QString& module : STYLE_MODULES.split(QLatin1Char(';'))) {
        const QFileInfo collection(ToQString(folder / ToPath(module + QStringLiteral(".qrc"))));
        if (!collection.exists() || !collection.isFile())
            continue;
        const QString moduleFolder = collection.absolutePath() + QStringLiteral("/") + collection.completeBaseName();
        description.styleSheets.push_back((moduleFolder + QStringLiteral("/style.qss")).toUtf8().toStdString());
        description.styleSheets.push_back((moduleFolder + QStringLiteral("/fonts_win.qss")).toUtf8().toStdString());
    }
    return description;
}

// Gives every dialog, on its first show, the context menu that reloads the style sheets.
class StylesheetReloader : public QObject
{
public:
    ~StylesheetReloader() override = default;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees the events of every object in the application's main thread, so the
        // cheap type test precedes the cast. The set keeps a dialog shown twice from being
        // connected twice, which would open two menus for one request.
        auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
        if (dialog && !dialogs_.contains(dialog)) {
            dialog->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(dialog, &QWidget::customContextMenuRequested, this, [dialog](const QPoint& position) {
                auto* menu = new QMenu(dialog);
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->addAction(QStringLiteral("Reload stylesheets"), &ReloadStyleSheet);
                menu->popup(dialog->mapToGlobal(position));
            });
            // Without this removal, a later dialog created at the same address would count as
            // known and get no menu.
            connect(dialog, &QObject::destroyed, this, [this, dialog]() { dialogs_.remove(dialog); });
            dialogs_.insert(dialog);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QSet<QDialog*> dialogs_;
};

} // namespace

void ReloadStyleSheet()
{
    // The cast gives null under another application class, and the reload then does nothing.
    auto* application = qobject_cast<App::Application*>(QCoreApplication::instance());
    const std::shared_ptr<App::ILookAndFeelManager> manager = application ? application->GetLookAndFeel() : nullptr;
    if (!manager)
        return;
    // The theme goes in first, because the united sheet read on the next line is the manager's
    // result.
    manager->ApplyTheme(SourceTheme(manager->GetCurrentTheme()));
    qApp->setStyleSheet(QString::fromStdString(manager->GetUnitedStylesheet()));
    QApplication::style()->unpolish(qApp);
    QApplication::style()->polish(qApp);
}

void InstallReloadStylesheetsContextMenuHelper()
{
    // The filter must outlive the call, hence the static. Installing it again does not double it,
    // as Qt drops the earlier entry.
    static StylesheetReloader reloader;
    QCoreApplication::instance()->installEventFilter(&reloader);
}

} // namespace Zantro::Varnel::StyleUtils
