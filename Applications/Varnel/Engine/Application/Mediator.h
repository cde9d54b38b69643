#pragma once

#include <PictureCore/ParamListString.h>
#include <UpdateProbe/UpdateManager.h>

#include <QObject>

#include <memory>
#include <string>

class QMainWindow;

namespace Zantro::Varnel {

class IFileUser;
enum PreferencesPage : int;

// Serves the main window for the whole run. It owns the framework's process-wide helpers (resource
// catalogue and validator, workspace helper, hotkeys, folder-watcher releaser), reads the command
// line, opens the start-up file, answers the window's requests (last session, preferences, hotkey
// editor, survey, update checks) and, when the sibling application started the program, keeps the
// link to it and keeps the user from opening files.
class Mediator : public QObject, public virtual App::IUpdateManagerObserver
{
    Q_OBJECT

public:
    Mediator(int argc, char** argv);
    ~Mediator() override;

    // window is the program's MainWindow; fileUser may be null, else its pending file is the one
    // the system asked for before the window existed.
    void Initialize(QMainWindow* window, IFileUser* fileUser);

signals:
    void trackEventString(const std::string& name, const PictureCore::ParamListString& params);
    void setOpenFilesEnabled(bool enabled);

public slots:
    void RestoreLastSession();
    // Confirms the e-mail address the application's prompt collected; sent over https only.
    void OnCollectEmail();

private slots:
    void OnWidgetCreated(QWidget* widget);
    void OnFileSaved(const QString& path);

private:
    void OnVersionChecked(const Core::Version& installed, const Core::Version& available) override;
    void OnCheckFailed(const std::string& reason) override;
    void ReportFailedUserCheck(const std::string& reason);

    void ParseCommandLine(int argc, char** argv);
    void OnApplicationStarted();
    void OnAutoUpdateCheckRequested();
    void OnCheckForUpdateRequested();
    void OnShowToParent();
    void ShowCommandLineHelp(const QString& text);
    void ShowPreferences(PreferencesPage page);
    void ShowShortcutDialog();
    void ShowNpsDialog();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Zantro::Varnel
