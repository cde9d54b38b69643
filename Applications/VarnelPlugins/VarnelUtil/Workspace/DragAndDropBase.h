#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <PictureCore/ICoreEventHandler.h>
#include <PictureCore/PictureCoreException.h>

#include <QObject>

#include <memory>

class QEventLoop;
class QMimeData;
class QUrl;

namespace Zantro::Varnel {

class IDragAndDropUser;

// Decides whether a drag may land on the canvas and opens what is dropped: image data, a local
// file, or a web image that it downloads (through the download manager: https, size-capped, 5 s in all).
// Failures go out as engine throw events.
class VARNELUTIL_EXPORT DragAndDropBase : public QObject
{
    Q_OBJECT
public:
    // Largest download accepted, in bytes.
    static constexpr qint64 MAX_DOWNLOAD_BYTES = qint64(64) * 1024 * 1024;
    // Time a download with its decoding may take.
    static constexpr int DOWNLOAD_TIMEOUT_MS = 5000;

    explicit DragAndDropBase(IDragAndDropUser& user);
    ~DragAndDropBase() override;

    bool DragEnter(const QMimeData* data) const;
    // True when the drop was handled. While a download runs a second drop is refused.
    bool Drop(const QMimeData* data);

signals:
    void dragAndDropFinished();
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

private slots:
    void OnSetFileDropEnabled(bool enabled);
    void OnSetOpenFilesEnabled(bool enabled);

private:
    // Downloads url and opens it; runs a nested event loop, during which this object may be
    // destroyed (then the result is meaningless and nothing of this object may be touched).
    PictureCore::PictureCoreError DownloadImage(const QUrl& url);

    bool fileDropEnabled = true;
    bool openFilesEnabled = true;
    bool downloading = false;
    IDragAndDropUser& user;
    // The nested wait of a running download; ended when this object goes.
    QEventLoop* runningLoop = nullptr;
    std::shared_ptr<bool> alive;
};

} // namespace Zantro::Varnel
