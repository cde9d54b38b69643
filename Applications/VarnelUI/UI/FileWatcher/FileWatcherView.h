#pragma once

#include <VarnelUI/Engine/Application/FileWatcher/IFileWatcherCallback.h>
#include <VarnelUI/VarnelUIExport.h>

#include <QColor>
#include <QFrame>

#include <memory>
#include <string>
#include <vector>

class QItemSelection;

namespace Zantro::Varnel {

class IWorkspaceController;

// The band of thumbnails of the files beside the open image, between a previous and a next arrow.
// It mirrors the process's folder watcher: its list, the open image highlighted, the arrows
// enabled when there is somewhere to go. A click on a thumbnail opens that file, a drag carries
// it as a file (into a collage cell, say); the highlight moves when the workspace reports the file
// open. The context menu shows a file in the file
// manager or moves it to the trash. While the list holds no other photo the band takes no room.
// The style sheet sets the sizes, colours and images below before SetupLayout.
class VARNELUI_EXPORT FileWatcherView : public QFrame, public virtual IFileWatcherCallback
{
    Q_OBJECT
    Q_PROPERTY(int PreviewHeight MEMBER previewHeight)
    Q_PROPERTY(int PreviewWidth MEMBER previewWidth)
    Q_PROPERTY(int GridHeight MEMBER gridHeight)
    Q_PROPERTY(int GridWidth MEMBER gridWidth)
    Q_PROPERTY(int MarginTop MEMBER marginTop)
    Q_PROPERTY(int BorderWidth MEMBER borderWidth)
    Q_PROPERTY(QColor BorderColor MEMBER borderColor)
    Q_PROPERTY(QString ErrorPreviewPath MEMBER errorPreviewPath)
    Q_PROPERTY(QString EmptyPreviewPath MEMBER emptyPreviewPath)

public:
    explicit FileWatcherView(QWidget* parent = nullptr);
    ~FileWatcherView() override;

    // Builds the band once: arrows and list top to bottom (true) or left to right (false).
    void SetupLayout(bool vertical);

    void OnWatcherCreated(QObject* watcher) override;
    void SetNavigationEnabled(bool enabled) override;
    void SetDeleteEnabled(bool enabled) override;
    void SetDeleteVisible(bool visible) override;
    void OnFileListChanged(const std::vector<std::string>& files, int currentIndex) override;
    void OnFileIndexChanged(int currentIndex) override;

signals:
    void openFile(const QString& path);
    // If the file asked for next cannot be opened, opening goes on from `start` by `step`.
    void openFileAfterError(const std::vector<std::string>& files, int start, int step);
    void getWorkspaceController(std::weak_ptr<IWorkspaceController>& controller);
    void folderEmpty();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowNext();
    void ShowPrevious();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnContextMenu(const QPoint& position);
    void DeleteFile(const QString& path);
    void Retranslate();

    int previewHeight = 0;
    int previewWidth = 0;
    int gridHeight = 0;
    int gridWidth = 0;
    int marginTop = 0;
    int borderWidth = 0;
    QColor borderColor;
    QString errorPreviewPath;
    QString emptyPreviewPath;

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
