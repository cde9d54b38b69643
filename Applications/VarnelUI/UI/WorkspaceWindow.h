#pragma once

#include <VarnelUI/UI/WorkspaceWidget.h>
#include <VarnelUI/VarnelUIExport.h>

#include <Interfaces/IWorkspaceWindow.h>

#include <PictureCore/ICoreEventHandler.h>
#include <PictureCore/IPictureCoreIO.h>

#include <functional>
#include <optional>

class QKeyEvent;
class QPrinter;

namespace boost {
class exception;
}

namespace Zantro::Varnel {

class IBandVisibleController;
struct RequestResponse;
struct SaveRequest;
enum class FeedbackDialogMode : int;

// The editing window: the editing area plus everything about the open document as a whole:
// unsaved-changes tracking, open, save and print, the Edit-menu action registry, the comparison
// lock of the menus, the feedback dialog, the training tour and the move of the session's
// temporary files.
class VARNELUI_EXPORT WorkspaceWindow : public WorkspaceWidget,
                                        public virtual IWorkspaceWindow,
                                        public virtual PictureCore::ICoreEventHandler
{
    Q_OBJECT

public:
    using SaveResult = PictureCore::IPictureCoreIO::SaveResult;
    enum class SaveType
    {
        Save = 0,
        SaveAs = 1
    };
    // Asks where to save; empty when the user cancelled. The default runs the save dialog.
    using SaveDestinationChooser = std::function<std::optional<SaveRequest>(
        IWorkspaceController& controller, const QString& imageFolder, const QString& projectFolder, QWidget* parent)>;

    explicit WorkspaceWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~WorkspaceWindow() override;

    bool DiscardUnsavedChanges() override;
    void AddWorkspaceUser(IWorkspaceUser* user) override;
    void EditMainMenuSetup(QMenu* menu) override;
    void EditContextMenuSetup(QMenu* menu) override;
    std::vector<std::string> GetLoadedPlugins() const override;

    QAction* GetAction(MenuActionType type) const override;
    std::vector<QAction*> GetActions(MenuActionType type) const override;
    void AddAction(MenuActionType type, QAction* action) override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;
    void SetPanelsEnabled(bool enabled) override;

    // Runs on the engine's reporting thread: only keeps the user text of an input-output failure.
    void Throw(const ThrowEvent& event) override;
    void Wait(bool) override {}
    void Saved(const SavedEvent&) override {}

    void SetSaveDestinationChooser(SaveDestinationChooser chooser);
    bool HasUnsavedChanges() const;

    void ShowFeedbackDialog(FeedbackDialogMode mode);

public slots:
    void BrowseToOpenFile();
    SaveResult BrowseToSaveFile();
    SaveResult SaveOverwrite();
    bool OnSave();
    bool OnSaveAs();
    void ChangeTempDir(const QString& last, const QString& current);
    void OnPrintClicked();
    // Paints the current frame on printer, for the preview and for the real print.
    void OnPrintPreview(QPrinter* printer);
    // Runs the share dialog for the open image.
    void OnShareFile();
    void OnCompareIsActivated(bool active, Varnel::CompareType type);
    // Starts the training tour over the demo photo, or ends a running one without restoring.
    void OnDemoMode(bool activate);
    // Drops the cached previews of the saved file.
    void OnFileSaved(const QString& path);

signals:
    void hasUnsavedChanges(bool changed);
    void uiControlUsed();
    void saveFileBefore();
    // Before a save: a tool holding unfinished work may ask the user and refuse the save.
    void requestSave(RequestResponse& request);
    void saveFileAfter(const QString& path);
    void openFile(const QString& path);
    void pushWorkspaceController();
    void popWorkspaceController();
    void sendFile(const QString& file, const QString& target);
    void removeGPSInfo(const QString& file);
    // Answered through the connector by the file band.
    void getBandVisibleController(IBandVisibleController*& controller);

protected:
    void HandleChangeToSaveInternal(const DrawerEventChangeToSave& event) override;
    // Keys nothing else took go to the keys that act while held.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private slots:
    void OnRequestMenuProvider(IAppMenuProvider*& menuProvider);

private:
    bool SaveImpl(SaveType type);
    void ExecDialogWithError();
    // Counts a print the user accepted; a cancelled one is not counted.
    void SendStatisticPrintResult(bool accepted);
    void KeepError(const boost::exception& error);
    void ShowTempDirMoveFailure();
    void RestoreTempDirSetting(const QString& last);
    void EndDemoMode(bool skipped, bool imageWasOpen);
    // The file band's control, or null without a band.
    IBandVisibleController* BandVisibleController();
    // The unsaved state is the engine's: read again after the image came back.
    void ReadUnsavedState();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
