#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/Workspace/IWorkspaceProjectManager.h>

#include <QObject>
#include <QString>

namespace Zantro::Varnel {

struct RequestResponse;

// Opens and saves photo projects: remembers the project file of the current image so a later
// save can overwrite it (after asking), and keeps the recent-projects list up to date.
class VARNELUTIL_EXPORT WorkspaceProjectManager : public QObject, public IWorkspaceProjectManager
{
    Q_OBJECT
public:
    enum DialogMode
    {
        OpenDialog = 0,
        SaveDialog = 1,
    };

    explicit WorkspaceProjectManager(QObject* parent = nullptr);
    ~WorkspaceProjectManager() override;

    // Forgets the project file: a new image has none until opened or saved as a project.
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

signals:
    void openFile(const QString& path);
    void saveFileBefore();
    // Before a save: a tool holding unfinished work may ask the user and refuse the save.
    void requestSave(RequestResponse& request);
    void recentProjectsChanged();

public slots:
    void OnOpenProject(const QString& path);
    void OnOpenProjectAs();
    void OnSaveProject(const QString& path);
    void OnSaveProjectAs();

protected:
    // The project file chosen in a dialog, or empty when cancelled.
    virtual QString AskProjectPath(const QString& title, const QString& currentFile, DialogMode mode);
    // The answer to "Overwrite existing file?": QMessageBox::Yes, QMessageBox::SaveAll for
    // "Save As..." or QMessageBox::No.
    virtual int AskOverwrite();

private:
    void SaveProjectTo(const QString& path);

    QString currentProject;
};

} // namespace Zantro::Varnel
