/*
 * Accepts images dropped on the application as image data, local files or web links. DragEnter()
 * decides whether a drag is welcome, and Drop() tries the sources in turn, handing the first that
 * works to the drop user or reporting an error through throwEvent. Links go through
 * DownloadImage(), which waits in a nested event loop, so this object may be destroyed before the
 * call returns. The shared alive flag reveals that, and the downloading flag turns away further
 * drops meanwhile.
 */
#include "DragAndDropBase.h"

#include "IDragAndDropUser.h"
#include "IObjectsConnectorID.h"

#include <AppTools/NetworkCheck.h>
#include <CoreIface/CallStack.h>
#include <CoreIface/Logging.h>
#include <FormatHelper/FormatHelperQt.h>
#include <Interfaces/IObjectsConnectorID.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureLoader/PictureLoader.h>
#include <PictureLoader/PictureLoaderException.h>
#include <ZQtDownloadManager/DownloadManager.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <glog/logging.h>

namespace Zantro::Varnel {

namespace {

constexpr int FINISHED_DELAY_MS = 700;
// With the pause below this allows about one second of waiting, 20 times 50 ms, plus the time
// spent loading.
constexpr int OPEN_ATTEMPTS = 20;
constexpr int OPEN_RETRY_MS = 50;

// Strict mode makes text with characters not allowed in a URL invalid instead of repairing it.
// Trimming drops the line end that dragged text may carry.
QUrl UrlFromText(const QMimeData* data)
{
    return QUrl(QString::fromUtf8(data->data(QStringLiteral("text/plain"))).trimmed(), QUrl::StrictMode);
}

// Repeats the load until it gives an image or the attempts run out. A loader exception counts as
// one failed attempt, and a null image is returned if all fail.
QImage LoadDownloaded(const QString& path)
{
    QImage image;
    for (int attempt = 0; attempt < OPEN_ATTEMPTS && image.isNull(); ++attempt) {
        VLOG(31) << "Trying to open image #" << attempt;
        try {
            image = PictureUtil::PictureLoader::LoadImage(ioPath(path.toStdString()));
        } catch (const PictureUtil::PictureLoaderException& error) {
            VLOG(30) << error.what();
        }
        if (image.isNull()) {
            VLOG(30) << "Trying to open image #" << attempt << " failed";
            // Blocks the calling thread, so no events are handled during the pause.
            QThread::msleep(OPEN_RETRY_MS);
        }
    }
    return image;
}

} // namespace

// The drop user is kept by reference and has to outlive this object.
DragAndDropBase::DragAndDropBase(IDragAndDropUser& dropUser) : user(dropUser), alive(std::make_shared<bool>(true))
{
    Util::ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::UPDATE_CURSOR, this,
                                            &DragAndDropBase::dragAndDropFinished, false);
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::THROW, this, &DragAndDropBase::throwEvent,
                                            false);
    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::SET_FILE_DROP_ENABLED, this,
                                             &DragAndDropBase::OnSetFileDropEnabled, false);
    Util::ObjectsConnector::registerReceiver(VarnelInt::IObjectsConnectorID::ENABLE_OPEN_FILES, this,
                                             SLOT(OnSetOpenFilesEnabled(bool)), true);
}

// The flag is cleared first, so a DownloadImage() still on the stack learns that the members are
// gone. Quitting its loop then lets it return.
DragAndDropBase::~DragAndDropBase()
{
    *alive = false;
    if (runningLoop)
        runningLoop->quit();
}

bool DragAndDropBase::DragEnter(const QMimeData* data) const
{
    if (!data || !fileDropEnabled || !openFilesEnabled || downloading || QApplication::activeModalWidget())
        return false;
    // URLs are accepted here unseen; Drop() sorts out which of them can be used.
    if (data->hasUrls() || data->hasImage())
        return true;
    if (data->data(QStringLiteral("text/plain")).isEmpty())
        return false;
    const QUrl url = UrlFromText(data);
    // Text has to be a full web address of a file with a known format. A bare name such as
    // picture.jpg is refused, having neither scheme nor host.
    return url.isValid() && !url.isLocalFile() && !url.host(QUrl::FullyDecoded).isEmpty() && !url.scheme().isEmpty() &&
           PictureUtil::FormatHelperQt::CanOpenFile(url.fileName(QUrl::FullyDecoded), false);
}

bool DragAndDropBase::Drop(const QMimeData* data)
{
    // Started before any check, so the finished signal follows refused drops too. With this object
    // as context, the timer does nothing once the object is destroyed.
    QTimer::singleShot(FINISHED_DELAY_MS, this, &DragAndDropBase::dragAndDropFinished);
    if (!data || downloading)
        return false;

    // Image data goes first: a drag that also carries a link then needs no download.
    if (data->hasImage()) {
        const QVariant variant = data->imageData();
        const QImage image = variant.canConvert<QImage>() ? variant.value<QImage>() : QImage();
        user.OpenImage(QPixmap::fromImage(image));
        return true;
    }

    // A copy of the shared pointer, so the flag can still be read after this object is destroyed.
    const std::shared_ptr<bool> guard = alive;
    QString name;
    // Success also stands for "nothing has failed yet", so a drop in which no source was tried
    // ends without an error.
    PictureCore::PictureCoreError code = PictureCore::PICTURE_CORE_ERROR_SUCCESS;
    if (data->hasUrls()) {
        QString lastLocal;
        for (const QUrl& url : data->urls()) {
            if (!url.isValid())
                continue;
            if (url.isLocalFile()) {
                lastLocal = url.toLocalFile();
                // The first local file that can be opened ends the drop; the remaining URLs are
                // not looked at.
                if (PictureUtil::FormatHelperQt::CanOpenFile(lastLocal, true)) {
                    user.OpenFile(lastLocal);
                    return true;
                }
                continue;
            }
            name = url.toString();
            code = DownloadImage(url);
            // The object may have been destroyed during the download, so no member may be touched
            // before this check.
            if (!*guard)
                return false;
            if (code == PictureCore::PICTURE_CORE_ERROR_SUCCESS)
                return true;
        }
        // A refused local file takes precedence over a failed link: if both were dropped, the
        // error names the file.
        if (!lastLocal.isEmpty()) {
            name = QFileInfo(lastLocal).fileName();
            code = PictureCore::PICTURE_CORE_ERROR_DROP_FILE;
        }
    }

    // Tried even after the URLs have failed. If it succeeds, the earlier error is not reported.
    const QUrl textUrl = UrlFromText(data);
    if (textUrl.isValid() && !textUrl.isLocalFile() && !textUrl.isEmpty()) {
        name = textUrl.toString();
        code = DownloadImage(textUrl);
        if (!*guard)
            return false;
        if (code == PictureCore::PICTURE_CORE_ERROR_SUCCESS)
            return true;
    }
    if (code == PictureCore::PICTURE_CORE_ERROR_SUCCESS)
        return true;

    PictureCore::DownloadExceptionVarnel error;
    error << PictureCore::TagPictureCoreErrorCode(code) << TagDescription("Cannot open uri")
          << TagCallStack(GetCallStack()) << boost::throw_function(BOOST_CURRENT_FUNCTION)
          << boost::throw_file(__FILE__) << boost::throw_line(__LINE__);
    // The exception is not thrown but sent as a signal, with the file name or address added for
    // the statistics.
    emit throwEvent(PictureCore::ICoreEventHandler::ThrowEvent(
        boost::copy_exception(error), PictureCore::IStatisticsEventHandler::NAME_FILE_OPEN_ERROR,
        {{PictureCore::IStatisticsEventHandler::KEY_FILE_NAME, name.toStdString()}}));
    return false;
}

// Returns only when the download has ended, though events keep running meanwhile. On success the
// image has already been passed to the drop user. The caller must check its own guard before using
// any member.
PictureCore::PictureCoreError DragAndDropBase::DownloadImage(const QUrl& url)
{
    VLOG(30) << "Trying to download '" << url.toString().toStdString() << "'";
    if (!Download::DownloadManager::IsAllowedUrl(url)) {
        LOG(WARNING) << "Not downloaded, only secure web addresses (https) are: "
                     << url.toDisplayString().toStdString();
        return PictureCore::PICTURE_CORE_ERROR_DOWNLOAD;
    }
    if (!App::IsInternetConnectionAvailable())
        return PictureCore::PICTURE_CORE_ERROR_NO_CONNECTION;

    const std::shared_ptr<bool> guard = alive;
    // Set before the nested loop starts, as that loop can deliver another drag or drop.
    downloading = true;
    // Assumes failure, so a loop ended early, for instance by the destructor, does not pass for
    // success.
    PictureCore::PictureCoreError result = PictureCore::PICTURE_CORE_ERROR_DOWNLOAD;
    QImage image;
    {
        // Removes the downloaded file once the completion below has decoded it.
        Download::DownloadManager manager;
        manager.SetMaxSize(MAX_DOWNLOAD_BYTES);
        manager.SetTimeout(DOWNLOAD_TIMEOUT_MS);
        QEventLoop loop;
        QTimer timer;
        // Limits progress messages to steps of at least 5%: after a report at 0.12 the next one
        // waits for 0.17.
        double nextMark = 0.05;

        // The loop is the context of these connections, so they end with it and the lambdas do not
        // outlast the local variables they capture.
        QObject::connect(&manager, &Download::DownloadManager::Progress, &loop, [&](double fraction, const QUrl&) {
            if (fraction >= nextMark) {
                nextMark = fraction + 0.05;
                VLOG(30) << "Progress: " << int(fraction * 100 + 0.5) << "%";
            }
        });
        QObject::connect(&manager, &Download::DownloadManager::DownloadComplete, &loop,
                         [&](int status, const QUrl&, const QString& localPath) {
                             // A finished transfer is not enough: the file must exist and decode
                             // as an image, otherwise the general download error stands.
                             if (status == Download::DownloadManager::Success) {
                                 if (!QFileInfo::exists(localPath)) {
                                     LOG(WARNING) << "Downloaded file not found \"" << localPath.toStdString() << "\"";
                                 } else {
                                     image = LoadDownloaded(localPath);
                                     if (image.isNull())
                                         LOG(WARNING)
                                             << "Cannot open downloaded file \"" << localPath.toStdString() << "\"";
                                     else
                                         result = PictureCore::PICTURE_CORE_ERROR_SUCCESS;
                                 }
                             }
                             loop.quit();
                         });
        // Ends the wait even if the manager never reports completion.
        QObject::connect(&timer, &QTimer::timeout, &loop, [&]() {
            LOG(WARNING) << "Timeout expired";
            result = PictureCore::PICTURE_CORE_ERROR_DOWNLOAD_TIMEOUT;
            loop.quit();
        });
        timer.setSingleShot(true);
        timer.start(DOWNLOAD_TIMEOUT_MS);
        manager.Download(url, QString());
        // Gives the destructor a way to end the wait.
        runningLoop = &loop;
        loop.exec();
        // The pointer is a member, so it may be reset only while the object still exists.
        if (*guard)
            runningLoop = nullptr;
        // An unfinished download is cancelled with its manager.
        manager.disconnect();
    }
    // Leaves before the downloading flag and the drop user are touched, since both belong to the
    // destroyed object.
    if (!*guard)
        return result;
    // Cleared before the image is handed over, so anything OpenImage() sets off finds the download
    // finished.
    downloading = false;
    if (result == PictureCore::PICTURE_CORE_ERROR_SUCCESS) {
        VLOG(30) << "Trying to open image";
        user.OpenImage(QPixmap::fromImage(image));
    }
    return result;
}

// Switches dropping alone. DragEnter() needs both this flag and the one for opening files to be
// set.
void DragAndDropBase::OnSetFileDropEnabled(bool enabled)
{
    fileDropEnabled = enabled;
}

void DragAndDropBase::OnSetOpenFilesEnabled(bool enabled)
{
    openFilesEnabled = enabled;
}

} // namespace Zantro::Varnel
