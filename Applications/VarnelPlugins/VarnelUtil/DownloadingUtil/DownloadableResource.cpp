#include "DownloadableResource.h"

#include "ResourceParser.h"
#include "ResourceValidator.h"

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <PathTools/PathTools.h>
#include <PictureUtilInt/ZipEntry.h>
#include <ZQtDownloadManager/DownloadManager.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>

#include <glog/logging.h>

#include <atomic>
#include <filesystem>

namespace Zantro::Varnel {

namespace {

// Links-manager key of the content-server template "%1 folder, %2 name, %3 extension".
constexpr int DOWNLOAD_MEDIA_CONTENT_URL = 66;
// An archive entry larger than this once unpacked is refused.
constexpr std::uint64_t MAX_UNPACKED_SIZE = 2ULL * 1024 * 1024 * 1024;

const QString& EmptyString()
{
    static const QString empty;
    return empty;
}

QString Encoded(const QString& part)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(part));
}

// Unpacks the first entry of archive into target: in chunks, within the size cap, refusing
// folders and encrypted entries, with the entry's size and CRC checked against what it declares.
bool Unzip(const QString& archive, const QString& target)
{
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip) || !zip.goToFirstFile())
        return false;
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info) || info.name.endsWith('/') || (info.flags & 1) != 0)
        return false;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    std::string error;
    if (!PictureUtil::CopyZipEntry(zip, out, MAX_UNPACKED_SIZE, error)) {
        LOG(ERROR) << "The archive " << archive.toStdString() << " is refused: " << error;
        return false;
    }
    return out.flush();
}

// Everything the worker needs, copied, so that it never touches the resource.
struct InstallJob
{
    QString downloaded;
    QString target;
    // Whether the target may go without a checksum (the catalogue, which is its own list).
    bool checksumOptional = false;
    std::atomic<bool> success{false};
    // Where the resource now lies: the target, or the downloaded file where the target's folder
    // could not take it. Read after the worker has finished.
    QString installed;
};

void Install(InstallJob& job)
{
    if (!QFile::exists(job.downloaded)) {
        LOG(ERROR) << "Error: downloaded file " << job.downloaded.toStdString() << " does not exist!";
        return;
    }
    QString unpacked = job.downloaded;
    const QFileInfo downloaded(job.downloaded);
    if (downloaded.suffix() == "zip") {
        unpacked = downloaded.absolutePath() + "/" + downloaded.completeBaseName() + ".unpacked";
        if (!Unzip(job.downloaded, unpacked)) {
            LOG(ERROR) << "Error decompressing resource: " << job.downloaded.toStdString() << " to "
                       << job.target.toStdString();
            return;
        }
    }
    const QString expected = GetConfiguredChecksum(job.target);
    const QString actual = CalculateFileCrc(unpacked);
    if (expected.isEmpty() ? !job.checksumOptional : expected != actual) {
        LOG(ERROR) << "Downloaded resource " << job.target.toStdString() << " does not match its checksum "
                   << expected.toStdString() << ", got " << actual.toStdString();
        return;
    }
    // Copied beside the target first, then renamed over it: the old file stays until the new one is whole.
    // Where the resources folder cannot take it, the verified download is used where it lies.
    job.installed = unpacked;
    job.success = true;
    if (!QDir().mkpath(QFileInfo(job.target).absolutePath()))
        return;
    const QString part = job.target + ".part";
    QFile::remove(part);
    if (!QFile::copy(unpacked, part) || CalculateFileCrc(part) != actual) {
        QFile::remove(part);
        return;
    }
    std::error_code error;
    std::filesystem::rename(part.toStdString(), job.target.toStdString(), error);
    if (error) {
        QFile::remove(part);
        return;
    }
    job.installed = job.target;
}

} // namespace

QString DownloadableItem::ToString(bool cutExtension) const
{
    const QString ext = cutExtension ? extension.split(QRegularExpression("\\.")).first() : extension;
    return folder + QDir::separator() + name + "." + ext;
}

struct DownloadableResource::Impl
{
    std::string name;
    QString folder;
    QUrl url;
    QString filePath;
    QPointer<Download::DownloadManager> manager;
    bool downloading = false;
    bool unpacking = false;
    bool validating = false;
    // The local file was judged not usable, so a failed download cannot fall back to it.
    bool localRejected = false;
    bool valid = false;
    DownloadInfo info;
    DownloadHandler handler = [](bool, const IDownloadableResourceInfo&) {
    };
    StatusCallback callback;
    // Receives the manager's and worker's signals; goes with the resource.
    std::unique_ptr<QObject> context = std::make_unique<QObject>();
    QThread* worker = nullptr;
};

DownloadableResource::DownloadableResource() : d(std::make_shared<Impl>()) {}

DownloadableResource::DownloadableResource(const DownloadableResource& other)
    : IValidationRequester(other), IDownloadableResourceInfo(other), d(std::make_shared<Impl>())
{
    d->name = other.d->name;
    d->folder = other.d->folder;
    d->url = other.d->url;
    d->filePath = other.d->filePath;
    d->valid = other.d->valid;
    d->info = other.d->info;
    d->handler = other.d->handler;
    d->callback = other.d->callback;
}

DownloadableResource::~DownloadableResource()
{
    if (d->validating)
        UnRegisterValidateResource(this, d->filePath);
    // The worker only holds its own copies; it is waited for so that no thread outlives its manager.
    if (d->worker) {
        d->worker->wait();
        delete d->worker;
    }
    d->context.reset();
    delete d->manager.data();
}

void DownloadableResource::Init(const QString& name, const QString& extension, const QString& folder)
{
    d->name = name.toStdString();
    d->folder = folder;
    d->valid = IsPlainResourceName(name) && IsPlainResourceName(extension) && IsPlainResourceName(folder);
    if (!d->valid) {
        LOG(ERROR) << "Refused downloadable resource with an unsafe name: " << folder.toStdString() << "/"
                   << name.toStdString() << "." << extension.toStdString();
        d->url = QUrl();
        d->filePath.clear();
        return;
    }
    const auto& services = ApplicationServices::Get();
    const QString pattern = services.url ? services.url(DOWNLOAD_MEDIA_CONTENT_URL) : QString();
    // Without a media-content address there is nothing to fetch from: nothing is requested.
    d->url = pattern.isEmpty()
                 ? QUrl()
                 : QUrl(pattern.arg(Encoded(folder), Encoded(name), Encoded(extension)), QUrl::TolerantMode);
    QString path = QString::fromStdString(PictureUtil::GetDownloadableResourcesPath(folder.toStdString())) + "/" +
                   name + "." + extension;
    const QFileInfo info(path);
    if (info.suffix() == "zip")
        path = info.absolutePath() + "/" + info.completeBaseName();
    d->filePath = QDir::fromNativeSeparators(path);
}

void DownloadableResource::Init(const DownloadableItem& item)
{
    Init(item.name, item.extension, item.folder);
}

void DownloadableResource::StartDownload(bool force)
{
    if (!d->valid) {
        SetStatusImpl({Failed, 0});
        return;
    }
    const QString candidate =
        QString::fromStdString(PictureUtil::FindBesideProgram(QFileInfo(d->filePath).fileName().toStdString()));
    if (!candidate.isEmpty()) {
        d->filePath = QDir::fromNativeSeparators(candidate);
        UpdateStatus();
        return;
    }
    if (d->downloading || d->unpacking)
        return;
    d->localRejected = false;
    if (force) {
        StartDownloadImpl();
        return;
    }
    d->validating = true;
    ValidateResource(this, d->filePath);
}

void DownloadableResource::Response(bool valid)
{
    UnRegisterValidateResource(this, d->filePath);
    d->validating = false;
    if (valid) {
        SetStatusImpl({Downloaded, 100});
        return;
    }
    d->localRejected = true;
    StartDownloadImpl();
}

void DownloadableResource::StartDownloadImpl()
{
    if (d->url.isEmpty()) {
        // No address: a local file nobody found wanting stays in use, else there is none.
        const bool keep = !d->localRejected && QFileInfo(d->filePath).isFile();
        SetStatusImpl(keep ? DownloadInfo{Downloaded, 100} : DownloadInfo{NotAvailable, 0});
        return;
    }
    // The local file stays until a verified one replaces it.
    SetStatusImpl({NotDownloaded, 0});
    if (!d->manager) {
        d->manager = new Download::DownloadManager;
        d->manager->SetAutoRemoveTemporaryFiles(false);
        QObject* context = d->context.get();
        QObject::connect(d->manager, &Download::DownloadManager::DownloadComplete, context,
                         [this](int code, const QUrl&, const QString& path) { OnDownloadComplete(code, path); });
        QObject::connect(d->manager, &Download::DownloadManager::StartDownloading, context, [this] {
            SetStatusImpl({Downloading, 0});
        });
        QObject::connect(
            d->manager, &Download::DownloadManager::Progress, context,
            [this](double fraction) { OnProgress(fraction); }, Qt::QueuedConnection);
    }
    d->downloading = true;
    VLOG(30) << d->name << " downloading \"" << d->url.toDisplayString().toStdString() << "\" started";
    d->manager->Download(d->url, {});
}

void DownloadableResource::OnProgress(double fraction)
{
    if (!d->downloading)
        return;
    const int percent = static_cast<int>(fraction * 100.0);
    if (d->info.state == Downloading && d->info.progress == percent)
        return;
    SetStatusImpl({Downloading, percent});
}

void DownloadableResource::OnDownloadComplete(int code, const QString& downloadedPath)
{
    if (!d->downloading || d->unpacking)
        return;
    d->downloading = false;
    if (code != 0) {
        // Offline with a local file nobody found wanting: it stays in use.
        if (!d->localRejected && QFileInfo(d->filePath).isFile())
            SetStatusImpl({Downloaded, 100});
        else
            SetStatusImpl({Failed, 0});
        return;
    }
    d->unpacking = true;
    auto job = std::make_shared<InstallJob>();
    job->downloaded = downloadedPath;
    job->target = d->filePath;
    job->checksumOptional = d->folder == "configs" && QFileInfo(d->filePath).fileName() == "list.json";
    const QString folder = QFileInfo(downloadedPath).absolutePath();
    d->worker = QThread::create([job] { Install(*job); });
    QObject::connect(
        d->worker, &QThread::finished, d->context.get(),
        [this, job, folder] {
            if (job->success)
                d->filePath = job->installed;
            OnUnpacked(job->success, folder);
        },
        Qt::QueuedConnection);
    SetStatusImpl({Downloading, 100});
    d->worker->start();
}

void DownloadableResource::OnUnpacked(bool success, const QString& folder)
{
    d->worker->wait();
    d->worker->deleteLater();
    d->worker = nullptr;
    // Only a folder the manager made for this download goes, never anything else, and never the
    // one the resource is used from.
    if (d->manager &&
        QFileInfo(folder).absolutePath() == QFileInfo(d->manager->GetTemporaryRoot()).absoluteFilePath() &&
        !d->filePath.startsWith(QDir(folder).absolutePath() + "/"))
        QDir(folder).removeRecursively();
    SetStatusImpl({success ? Downloaded : Failed, 100});
    d->unpacking = false;
}

void DownloadableResource::SetStatusImpl(const DownloadInfo& info)
{
    d->info = info;
    if (info.progress >= 1 && info.progress % 10 == 0)
        VLOG(30) << d->name << " downloading: " << info.progress << "%";
    if (info.state == Downloaded) {
        d->handler(true, *this);
        VLOG(30) << d->name << " downloading done";
    } else if (info.state == Failed) {
        d->handler(false, *this);
        LOG(ERROR) << d->name << " downloading error";
    } else if (info.state == NotAvailable) {
        d->handler(false, *this);
        LOG(INFO) << d->name << " is not installed, and no download address is configured";
    }
    SetStatus(info);
    if (d->callback)
        d->callback(info);
}

void DownloadableResource::UpdateStatus()
{
    const bool exists = QFileInfo(d->filePath).isFile();
    if (d->info.state == Downloaded) {
        if (!exists)
            SetStatusImpl({NotDownloaded, 0});
    } else if (exists && d->valid)
        SetStatusImpl({Downloaded, 100});
}

DownloadInfo DownloadableResource::GetDownloadInfo() const
{
    return d->info;
}

const std::string& DownloadableResource::GetName() const
{
    return d->name;
}

const QString& DownloadableResource::GetFilePath() const
{
    return d->info.state == Downloaded ? d->filePath : EmptyString();
}

QString DownloadableResource::GetFolderPath() const
{
    const QString& path = GetFilePath();
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

void DownloadableResource::SetDownloadHandler(DownloadHandler handler)
{
    if (handler)
        d->handler = std::move(handler);
}

void DownloadableResource::SetStatusCallback(StatusCallback callback)
{
    d->callback = std::move(callback);
}

void DownloadableResource::SetStatus(const DownloadInfo&) {}

} // namespace Zantro::Varnel
