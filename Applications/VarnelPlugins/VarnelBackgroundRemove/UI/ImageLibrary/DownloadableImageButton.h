#pragma once

#include "ImagesConfigParser.h"

#include <VarnelUtil/DownloadingUtil/DownloadableResource.h>

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <optional>

class QButtonGroup;
class QPushButton;

namespace Zantro::Varnel {
class DownloadableButton;
}

namespace Zantro::Varnel::VarnelBackgroundRemove {

// One stock background of the library: its preview button and the downloadable image behind it.
// The button shows the image scaled to the cell once it is on disk, and a drawn card saying it
// is not downloaded yet before.
class DownloadableImageButton : public QWidget, public DownloadableResource
{
    Q_OBJECT

public:
    DownloadableImageButton(const ImageEntry& entry, const QString& folder, QWidget* parent = nullptr);
    ~DownloadableImageButton() override;

    void AddToButtonGroup(QButtonGroup* group);
    // Reports imageReady at once when the image is on disk already.
    void ReportIfReady();
    const ImageEntry& GetEntry() const { return entry; }

signals:
    void imageReady(const QString& fileName, const QString& locale = QString());
    // A click on the preview; only for an image on disk.
    void imageChosen(const QString& fileName);

protected:
    void SetStatus(const DownloadInfo& info) override;
    void changeEvent(QEvent* event) override;

private:
    // Draws the cell's picture when the image arrived or went since, or when `redraw`.
    void UpdatePicture(bool redraw = false);

    QPushButton* imageButton = nullptr;
    QPointer<DownloadableButton> downloadOverlay;
    ImageEntry entry;
    QImage thumbnail;
    // Whether the picture shown stands for an image on disk; unset before the first.
    std::optional<bool> shownReady;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
