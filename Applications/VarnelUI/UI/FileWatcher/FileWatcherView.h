#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QFrame>

class QListView;
class QToolButton;

namespace Zantro::Varnel {

// The band of thumbnails of the open image's folder, between a previous and a next arrow. The
// list stays empty until a folder watcher fills it.
class VARNELUI_EXPORT FileWatcherView : public QFrame
{
    Q_OBJECT

public:
    explicit FileWatcherView(QWidget* parent = nullptr);
    ~FileWatcherView() override;

    // Lays the arrows and the list out top to bottom (true) or left to right (false).
    void SetupLayout(bool vertical);

private:
    QListView* previewView;
    QToolButton* prevButton;
    QToolButton* nextButton;
};

} // namespace Zantro::Varnel
