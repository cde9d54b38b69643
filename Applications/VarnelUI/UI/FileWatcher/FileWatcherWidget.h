#pragma once

#include <VarnelUI/Engine/Application/FileWatcher/IFileWatcherCallback.h>
#include <VarnelUI/UI/FileWatcher/IBandVisibleController.h>
#include <VarnelUI/VarnelUIExport.h>

#include <Interfaces/IWorkspaceUser.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace Zantro::Varnel {

// Where the file band goes: 1 below the canvas; the window places no other position.
enum BandPosition : int
{
    BandBelowCanvas = 1
};

// The bar in the bottom strip with the previous and next arrows, the toggle that shows or hides
// the file band and the delete button for the open image. It hands the workspace controller on to
// the process's folder watcher, answers the canvas's navigation and delete hotkeys, and remembers
// whether the band was shown between runs. Stepping wraps around the folder.
class VARNELUI_EXPORT FileWatcherWidget : public QWidget,
                                          public IBandVisibleController,
                                          public virtual IWorkspaceUser,
                                          public virtual IFileWatcherCallback
{
    Q_OBJECT

public:
    explicit FileWatcherWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~FileWatcherWidget() override;

    // Shows the band as saved when the first image opens, hides it with the image and shows it
    // again with the next one.
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

    void SuspendBand(bool suspend) override;
    void RestoreBand() override;
    void SetBandVisible(bool visible) override;

    void OnWatcherCreated(QObject* watcher) override;
    void SetNavigationEnabled(bool enabled) override;
    void SetDeleteEnabled(bool enabled) override;
    void SetDeleteVisible(bool visible) override;
    void OnFileListChanged(const std::vector<std::string>& files, int currentIndex) override;
    void OnFileIndexChanged(int currentIndex) override;

signals:
    void showBand(bool visible, Varnel::BandPosition position);
    // If the file asked for next cannot be opened, opening goes on from `start` by `step`.
    void openFileAfterError(const std::vector<std::string>& files, int start, int step);
    void openFile(const QString& path);
    void folderEmpty();
    void fileListChanged(const std::vector<std::string>& files, int currentIndex);
    void fileIndexChanged(int currentIndex);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnNextImageButtonClicked();
    void OnPrevImageButtonClicked();
    void OnDeleteImageButtonClicked();
    void OnNextImageArrow();
    void OnPrevImageArrow();
    void OnNextImagePage();
    void OnPrevImagePage();
    void OnDeleteImageHotkey();
    void OnDirectoryChanged();
    void OnFileSaved(const QString& path);
    void OnGetBandVisibleController(IBandVisibleController*& controller);

private:
    void ShowNext(const std::string& event, const std::string& source);
    void ShowPrevious(const std::string& event, const std::string& source);
    void TrackNavigation(const std::string& event, const std::string& source);
    void DeleteCurrentFile(const std::string& event, const std::string& source);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
