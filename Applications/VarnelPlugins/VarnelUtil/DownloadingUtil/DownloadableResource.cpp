#include "DownloadableResource.h"

#include "ResourceParser.h"
#include "ResourceValidator.h"

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <PathTools/PathTools.h>
#include <ZQtDownloadManager/DownloadManager.h>

#include <QCoreApplication>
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
constexpr qint64 MAX_UNPACKED_SIZE = 2LL * 1024 * 1024 * 1024;
constexpr qint64 CHUNK = 1 << 20;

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
// folders and encrypted entries, with the archive's own CRC checked at the end.
bool Unzip(const QString& archive, const QString& target)
{
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip) || !zip.goToFirstFile())
        return false;
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info) || info.name.endsWith('/') || (info.flags & 1) != 0 ||
        info.uncompressedSize > static_cast<quint64>(MAX_UNPACKED_SIZE))
        return false;
    QuaZipFile entry(&zip);
    QFile out(target);
    if (!entry.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    qint64 total = 0;
    while (true) {
        const QByteArray chunk = entry.read(CHUNK);
        if (chunk.isEmpty())
            break;
        total += chunk.size();
        if (total > MAX_UNPACKED_SIZE || out.write(chunk) != chunk.size())
            return false;
    }
    entry.close();
    return entry.getZipError() == UNZ_OK && out.flush();
}

// Everything the worker needs, copied, so that it never touches the resource.
struct InstallJob
{
    QString downloaded;
    QString target;
    // Whether the target may go without a checksum (the catalogue, which is its own list).
    bool checksumOptional = false;
    std::atomic<bool> success{false};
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
    job.success = true;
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

DownloadableResource::DownloadableResource() : impl_(std::make_shared<Impl>()) {}

DownloadableResource::DownloadableResource(const DownloadableResource& other)
    : IValidationRequester(other), IDownloadableResourceInfo(other), impl_(std::make_shared<Impl>())
{
    impl_->name = other.impl_->name;
    impl_->folder = other.impl_->folder;
    impl_->url = other.impl_->url;
    impl_->filePath = other.impl_->filePath;
    impl_->valid = other.impl_->valid;
    impl_->info = other.impl_->info;
    impl_->handler = other.impl_->handler;
    impl_->callback = other.impl_->callback;
}

DownloadableResource::~DownloadableResource()
{
    if (impl_->validating)
        UnRegisterValidateResource(this, impl_->filePath);
    // The worker only holds its own copies; it is waited for so that no thread outlives its manager.
    if (impl_->worker) {
        impl_->worker->wait();
        delete impl_->worker;
    }
    impl_->context.reset();
    delete impl_->manager.data();
}

void DownloadableResource::Init(const QString& name, const QString& extension, const QString& folder)
{
    impl_->name = name.toStdString();
    impl_->folder = folder;
    impl_->valid = IsPlainResourceName(name) && IsPlainResourceName(extension) && IsPlainResourceName(folder);
    if (!impl_->valid) {
        LOG(ERROR) << "Refused downloadable resource with an unsafe name: " << folder.toStdString() << "/"
                   << name.toStdString() << "." << extension.toStdString();
        impl_->url = QUrl();
        impl_->filePath.clear();
        return;
    }
    const auto& services = ApplicationServices::Get();
    const QString pattern = services.url ? services.url(DOWNLOAD_MEDIA_CONTENT_URL) : QString();
    impl_->url = QUrl(pattern.arg(Encoded(folder), Encoded(name), Encoded(extension)), QUrl::TolerantMode);
    QString path = QString::fromStdString(PictureUtil::GetDownloadableResourcesPath(folder.toStdString())) + "/" +
                   name + "." + extension;
    const QFileInfo info(path);
    if (info.suffix() == "zip")
        path = info.absolutePath() + "/" + info.completeBaseName();
    impl_->filePath = QDir::fromNativeSeparators(path);
}

void DownloadableResource::Init(const DownloadableItem& item)
{
    Init(item.name, item.extension, item.folder);
}

void DownloadableResource::StartDownload(bool force)
{
    if (!impl_->valid) {
        SetStatusImpl({Failed, 0});
        return;
    }
    const QString candidate = QCoreApplication::applicationDirPath() + "/" + QFileInfo(impl_->filePath).fileName();
    if (QFileInfo(candidate).isFile()) {
        impl_->filePath = QDir::fromNativeSeparators(candidate);
        UpdateStatus();
        return;
    }
    if (impl_->downloading || impl_->unpacking)
        return;
    impl_->localRejected = false;
    if (force) {
        StartDownloadImpl();
        return;
    }
    impl_->validating = true;
    ValidateResource(this, impl_->filePath);
}

void DownloadableResource::Response(bool valid)
{
    UnRegisterValidateResource(this, impl_->filePath);
    impl_->validating = false;
    if (valid) {
        SetStatusImpl({Downloaded, 100});
        return;
    }
    impl_->localRejected = true;
    StartDownloadImpl();
}

void DownloadableResource::StartDownloadImpl()
{
    // The local file stays until a verified one replaces it.
    SetStatusImpl({NotDownloaded, 0});
    if (!impl_->manager) {
        impl_->manager = new Download::DownloadManager;
        impl_->manager->SetAutoRemoveTemporaryFiles(false);
        QObject* context = impl_->context.get();
        QObject::connect(impl_->manager, &Download::DownloadManager::DownloadComplete, context,
                         [this](int code, const QUrl&, const QString& path) { OnDownloadComplete(code, path); });
        QObject::connect(impl_->manager, &Download::DownloadManager::StartDownloading, context, [this] {
            SetStatusImpl({Downloading, 0});
        });
        QObject::connect(
            impl_->manager, &Download::DownloadManager::Progress, context,
            [this](double fraction) { OnProgress(fraction); }, Qt::QueuedConnection);
    }
    impl_->downloading = true;
    VLOG(30) << impl_->name << " downloading \"" << impl_->url.toDisplayString().toStdString() << "\" started";
    impl_->manager->Download(impl_->url, {});
}

void DownloadableResource::OnProgress(double fraction)
{
    if (!impl_->downloading)
        return;
    const int percent = static_cast<int>(fraction * 100.0);
    if (impl_->info.state == Downloading && impl_->info.progress == percent)
        return;
    SetStatusImpl({Downloading, percent});
}

void DownloadableResource::OnDownloadComplete(int code, const QString& downloadedPath)
{
    if (!impl_->downloading || impl_->unpacking)
        return;
    impl_->downloading = false;
    if (code != 0) {
        // Offline with a local file nobody found wanting: it stays in use.
        if (!impl_->localRejected && QFileInfo(impl_->filePath).isFile())
            SetStatusImpl({Downloaded, 100});
        else
            SetStatusImpl({Failed, 0});
        return;
    }
    impl_->unpacking = true;
    auto job = std::make_shared<InstallJob>();
    job->downloaded = downloadedPath;
    job->target = impl_->filePath;
    job->checksumOptional = impl_->folder == "configs" && QFileInfo(impl_->filePath).fileName() == "list.json";
    const QString folder = QFileInfo(downloadedPath).absolutePath();
    impl_->worker = QThread::create([job] { Install(*job); });
    QObject::connect(
        impl_->worker, &QThread::finished, impl_->context.get(),
        [this, job, folder] { OnUnpacked(job->success, folder); }, Qt::QueuedConnection);
    SetStatusImpl({Downloading, 100});
    impl_->worker->start();
}

void DownloadableResource::OnUnpacked(bool success, const QString& folder)
{
    impl_->worker->wait();
    impl_->worker->deleteLater();
    impl_->worker = nullptr;
    // Only a folder the manager made for this download goes, never anything else.
    if (impl_->manager &&
        QFileInfo(folder).absolutePath() == QFileInfo(impl_->manager->GetTemporaryRoot()).absoluteFilePath())
        QDir(folder).removeRecursively();
    SetStatusImpl({success ? Downloaded : Failed, 100});
    impl_->unpacking = false;
}

void DownloadableResource::SetStatusImpl(const DownloadInfo& info)
{
    impl_->info = info;
    if (info.progress >= 1 && info.progress % 10 == 0)
        VLOG(30) << impl_->name << " downloading: " << info.progress << "%";
    if (info.state == Downloaded) {
        impl_->handler(true, *this);
        VLOG(30) << impl_->name << " downloading done";
    } else if (info.state == Failed) {
        impl_->handler(false, *this);
        LOG(ERROR) << impl_->name << " downloading error";
    }
    SetStatus(info);
    if (impl_->callback)
        impl_->callback(info);
}

void DownloadableResource::UpdateStatus()
{
    const bool exists = QFileInfo(impl_->filePath).isFile();
    if (impl_->info.state == Downloaded) {
        if (!exists)
            SetStatusImpl({NotDownloaded, 0});
    } else if (exists && impl_->valid)
        SetStatusImpl({Downloaded, 100});
}

DownloadInfo DownloadableResource::GetDownloadInfo() const
{
    return impl_->info;
}

const std::string& DownloadableResource::GetName() const
{
    return impl_->name;
}

const QString& DownloadableResource::GetFilePath() const
{
    return impl_->info.state == Downloaded ? impl_->filePath : EmptyString();
}

QString DownloadableResource::GetFolderPath() const
{
    const QString& path = GetFilePath();
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

void DownloadableResource::SetDownloadHandler(DownloadHandler handler)
{
    if (handler)
        impl_->handler = std::move(handler);
}

void DownloadableResource::SetStatusCallback(StatusCallback callback)
{
    impl_->callback = std::move(callback);
}

void DownloadableResource::SetStatus(const DownloadInfo&) {}

} // namespace Zantro::Varnel
