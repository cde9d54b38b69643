#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QFrame>

class QListView;
class QToolButton;

namespace Zantro::Varnel {

// The band of thumbnails of the open image's folder, between a previous and a next arrow. The
// list stays empty until a folder watcher fills it; while it lists no other photo the band is
// hidden and takes no height.
class VARNELUI_EXPORT FileWatcherView : public QFrame
{
    Q_OBJECT

public:
    explicit FileWatcherView(QWidget* parent = nullptr);
    ~FileWatcherView() override;

    // Lays the arrows and the list out top to bottom (true) or left to right (false).
    void SetupLayout(bool vertical);
    // More than the open photo is listed: only then the strip shows.
    bool HasOtherPhotos() const;

private:
    void UpdateEmptyState();

    QListView* previewView;
    QToolButton* prevButton;
    QToolButton* nextButton;
};

} // namespace Zantro::Varnel
