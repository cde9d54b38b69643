#include "DownloadManager.h"

#include <PathTools/PathTools.h>

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <glog/logging.h>

#include <algorithm>
#include <functional>

#include <deque>
#include <map>

namespace Zantro::Download {

namespace {

bool IsPlainFileName(const QString& name)
{
    static const QRegularExpression plain("^[A-Za-z0-9_.-]+$");
    return plain.match(name).hasMatch() && !name.contains("..");
}

// The result of a transfer that ended without an abort of ours.
int Classify(const QNetworkReply& reply, qint64 expected, qint64 received)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool short_ = expected >= 0 && received < expected;
    switch (reply.error()) {
    case QNetworkReply::NoError:
        return status >= 400 ? DownloadManager::HttpError
               : short_      ? DownloadManager::Truncated
                             : DownloadManager::Success;
    case QNetworkReply::OperationCanceledError:
        return DownloadManager::TimedOut;
    case QNetworkReply::TooManyRedirectsError:
        return DownloadManager::TooManyRedirects;
    default:
        if (status >= 400)
            return DownloadManager::HttpError;
        return short_ ? DownloadManager::Truncated : DownloadManager::NetworkError;
    }
}

} // namespace

// One network access manager and one queue of transfers per thread, shared by every manager of
// that thread: a catalogue of thousands of entries costs a few transfers, not a network thread
// and open files per entry. It lives while a manager of its thread does.
class DownloadManager::TransferQueue
{
public:
    static std::shared_ptr<TransferQueue> ForThisThread()
    {
        thread_local std::weak_ptr<TransferQueue> current;
        std::shared_ptr<TransferQueue> queue = current.lock();
        if (!queue) {
            queue = std::make_shared<TransferQueue>();
            current = queue;
        }
        return queue;
    }

    QNetworkAccessManager& Network() { return network_; }

    // start runs at once while fewer than MAX_CONCURRENT_TRANSFERS run, else when one ends.
    void Enqueue(const DownloadManager* owner, std::function<void()> start)
    {
        pending_.push_back({owner, std::move(start)});
        StartWaiting();
    }

    // Called by a started transfer when it ends, before its completion is reported. The next one
    // starts from the event loop: managers that go one after another (a catalogue closing) must
    // not start each other's waiting transfers on their way out.
    void Release()
    {
        --running_;
        QMetaObject::invokeMethod(
            &network_, [this] { StartWaiting(); }, Qt::QueuedConnection);
    }

    // The owner is going: what it queued is never started.
    void Withdraw(const DownloadManager* owner)
    {
        pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                      [owner](const Waiting& waiting) { return waiting.owner == owner; }),
                       pending_.end());
    }

private:
    struct Waiting
    {
        const DownloadManager* owner;
        std::function<void()> start;
    };

    void StartWaiting()
    {
        while (running_ < MAX_CONCURRENT_TRANSFERS && !pending_.empty()) {
            Waiting next = std::move(pending_.front());
            pending_.pop_front();
            ++running_;
            next.start();
        }
    }

    QNetworkAccessManager network_;
    std::deque<Waiting> pending_;
    int running_ = 0;
};

struct DownloadManager::Impl
{
    struct Transfer
    {
        QUrl url;
        QString folder;
        std::unique_ptr<QFile> file;
        qint64 expected = -1;
        qint64 received = 0;
        int code = Success;
        int redirects = 0;
    };

    std::shared_ptr<TransferQueue> queue = TransferQueue::ForThisThread();
    std::map<QNetworkReply*, Transfer> transfers;
    bool autoRemove = true;
    QString root;
    qint64 maxSize = DEFAULT_MAX_SIZE;
    int timeout = DEFAULT_TIMEOUT_MS;
    int maxRedirects = DEFAULT_MAX_REDIRECTS;
};

DownloadManager::DownloadManager(QObject* parent) : QObject(parent), d(std::make_unique<Impl>()) {}

DownloadManager::~DownloadManager()
{
    d->queue->Withdraw(this);
    std::map<QNetworkReply*, Impl::Transfer> transfers = std::move(d->transfers);
    d->transfers.clear();
    for (auto& [reply, transfer] : transfers) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        transfer.file.reset();
        QDir(transfer.folder).removeRecursively();
        d->queue->Release();
    }
}

void DownloadManager::SetAutoRemoveTemporaryFiles(bool remove)
{
    d->autoRemove = remove;
}

void DownloadManager::SetTemporaryRoot(const QString& root)
{
    d->root = root;
}

QString DownloadManager::GetTemporaryRoot() const
{
    if (d->root.isEmpty())
        d->root = QString::fromStdString(PictureUtil::GetPrivateTempPath()) + "/downloads";
    return d->root;
}

void DownloadManager::SetMaxSize(qint64 bytes)
{
    d->maxSize = bytes;
}

void DownloadManager::SetTimeout(int milliseconds)
{
    d->timeout = milliseconds;
}

void DownloadManager::SetMaxRedirects(int redirects)
{
    d->maxRedirects = redirects;
}

bool DownloadManager::IsAllowedUrl(const QUrl& url)
{
    if (!url.isValid())
        return false;
    if (url.scheme() == "https")
        return true;
    if (url.scheme() != "http")
        return false;
    const QHostAddress host(url.host());
    return url.host() == "localhost" || (!host.isNull() && host.isLoopback());
}

void DownloadManager::Download(const QUrl& url, const QString& fileName)
{
    if (!IsAllowedUrl(url)) {
        // No address configured is not a fault of the address: refused without a word.
        if (!url.isEmpty())
            LOG(ERROR) << "Download refused, not a secure address: " << url.toDisplayString().toStdString();
        QMetaObject::invokeMethod(
            this, [this, url] { emit DownloadComplete(RefusedAddress, url, {}); }, Qt::QueuedConnection);
        return;
    }
    d->queue->Enqueue(this, [this, url, fileName] { Start(url, fileName); });
}

void DownloadManager::Start(const QUrl& url, const QString& fileName)
{
    // A transfer that cannot begin gives its place back at once and reports later, as any other.
    auto fail = [this, url](int code) {
        d->queue->Release();
        QMetaObject::invokeMethod(
            this, [this, url, code] { emit DownloadComplete(code, url, {}); }, Qt::QueuedConnection);
    };
    QDir().mkpath(GetTemporaryRoot());
    QTemporaryDir folder(GetTemporaryRoot() + "/download-XXXXXX");
    if (!folder.isValid()) {
        fail(WriteError);
        return;
    }
    folder.setAutoRemove(false);
    const QString name = IsPlainFileName(fileName)         ? fileName
                         : IsPlainFileName(url.fileName()) ? url.fileName()
                                                           : QString("download");
    auto file = std::make_unique<QFile>(folder.filePath(name));
    if (!file->open(QIODevice::WriteOnly)) {
        QDir(folder.path()).removeRecursively();
        fail(WriteError);
        return;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(d->maxRedirects);
    request.setTransferTimeout(d->timeout);
    QNetworkReply* reply = d->queue->Network().get(request);
    Impl::Transfer& transfer = d->transfers[reply];
    transfer.url = url;
    transfer.folder = folder.path();
    transfer.file = std::move(file);

    // Aborting finishes the reply at once, and Qt may still deliver signals queued before that:
    // every handler looks its transfer up and does nothing once it is gone.
    auto transferOf = [this, reply]() -> Impl::Transfer* {
        auto it = d->transfers.find(reply);
        return it == d->transfers.end() ? nullptr : &it->second;
    };
    auto abortWith = [reply, transferOf](int code) {
        if (Impl::Transfer* t = transferOf()) {
            t->code = code;
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::redirected, this, [this, reply, abortWith, transferOf](const QUrl& target) {
        Impl::Transfer* t = transferOf();
        if (!t)
            return;
        if (!IsAllowedUrl(target))
            return abortWith(RefusedAddress);
        if (++t->redirects > d->maxRedirects)
            return abortWith(TooManyRedirects);
        emit reply->redirectAllowed();
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, abortWith, transferOf] {
        Impl::Transfer* t = transferOf();
        if (!t)
            return;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            t->expected = length.toLongLong();
        if (t->expected > d->maxSize)
            abortWith(TooLarge);
    });
    auto consume = [this, reply, abortWith, transferOf] {
        Impl::Transfer* t = transferOf();
        if (!t || t->code != Success || !reply->isOpen())
            return;
        const QByteArray data = reply->readAll();
        t->received += data.size();
        if (t->received > d->maxSize)
            return abortWith(TooLarge);
        if (t->file->write(data) != data.size())
            return abortWith(WriteError);
        if (t->expected > 0)
            emit Progress(static_cast<double>(t->received) / static_cast<double>(t->expected), t->url);
    };
    connect(reply, &QNetworkReply::readyRead, this, consume);
    connect(reply, &QNetworkReply::finished, this, [this, reply, consume] {
        if (d->transfers.count(reply) == 0)
            return;
        consume();
        Impl::Transfer t = std::move(d->transfers[reply]);
        d->transfers.erase(reply);
        reply->deleteLater();
        // The place goes to the next transfer before the receiver hears, who may delete us.
        d->queue->Release();
        if (t.code == Success)
            t.code = Classify(*reply, t.expected, t.received);
        if (!t.file->flush() && t.code == Success)
            t.code = WriteError;
        const QString path = t.file->fileName();
        t.file.reset();
        if (t.code != Success) {
            LOG(ERROR) << "Download of " << t.url.toDisplayString().toStdString() << " failed with code " << t.code;
            QDir(t.folder).removeRecursively();
            emit DownloadComplete(t.code, t.url, {});
            return;
        }
        emit Progress(1.0, t.url);
        emit DownloadComplete(Success, t.url, path);
        if (d->autoRemove)
            QDir(t.folder).removeRecursively();
    });
    emit StartDownloading(url, transfer.folder, name, -1);
}

} // namespace Zantro::Download
