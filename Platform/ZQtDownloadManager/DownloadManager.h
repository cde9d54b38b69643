#pragma once

#include <ZQtDownloadManager/ZQtDownloadManagerExport.h>

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace Zantro::Download {

// Fetches files over https (plain http only from loopback addresses, for tests) into a fresh
// folder of its own under the manager's temporary root, with a size cap, a transfer time-out
// and a redirect limit. The file is named from the address (or "download"), never from the
// server's reply. All managers of a thread share one network access manager and run at most
// MAX_CONCURRENT_TRANSFERS transfers at a time; the others wait in order, and StartDownloading
// comes when a transfer really begins.
class ZQTDOWNLOADMANAGER_EXPORT DownloadManager : public QObject
{
    Q_OBJECT

public:
    enum Result : int
    {
        Success = 0,
        RefusedAddress = 1,
        NetworkError = 2,
        HttpError = 3,
        TooLarge = 4,
        TimedOut = 5,
        WriteError = 6,
        TooManyRedirects = 7,
        Truncated = 8,
    };

    static constexpr qint64 DEFAULT_MAX_SIZE = 2LL * 1024 * 1024 * 1024;
    static constexpr int DEFAULT_TIMEOUT_MS = 60000;
    static constexpr int DEFAULT_MAX_REDIRECTS = 5;
    static constexpr int MAX_CONCURRENT_TRANSFERS = 4;

    explicit DownloadManager(QObject* parent = nullptr);
    ~DownloadManager() override;

    // With true (the default) a downloaded file and its folder go once DownloadComplete has been
    // handled; with false they are left for the receiver, who removes the folder.
    void SetAutoRemoveTemporaryFiles(bool remove);
    // Default: "downloads" in the user's private temporary folder.
    void SetTemporaryRoot(const QString& root);
    QString GetTemporaryRoot() const;
    void SetMaxSize(qint64 bytes);
    // Without data for this long the transfer fails.
    void SetTimeout(int milliseconds);
    void SetMaxRedirects(int redirects);

    // Whether url may be fetched: https, or http to a loopback address.
    static bool IsAllowedUrl(const QUrl& url);

    // fileName, when a plain name, overrides the name taken from the address. A refused address
    // (an empty one too, which is not logged) sends no request and completes with RefusedAddress.
    void Download(const QUrl& url, const QString& fileName);

signals:
    void StartDownloading(const QUrl& url, const QString& folder, const QString& fileName, qint64 size);
    // fraction of the expected size received, 0 to 1.
    void Progress(double fraction, const QUrl& url);
    // Once per Download: code Success with the complete file, else an error code and "".
    void DownloadComplete(int code, const QUrl& url, const QString& filePath);

private:
    class TransferQueue;
    void Start(const QUrl& url, const QString& fileName);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Download
