#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QObject>
#include <QPointer>

class QTimer;

namespace Zantro::Varnel {

// Tells the download buttons and tools when resource downloads may start: once the workspace
// window allows media downloads, and again five minutes after a reported error, so that every
// listener retries. It downloads nothing itself. GUI thread only.
class VARNELUTIL_EXPORT DownloadableResourceMonitor : public QObject
{
    Q_OBJECT

public:
    static DownloadableResourceMonitor& Instance();

    // True once downloads have been allowed.
    bool ReadyForDownload() const;
    // (Re)arms the five-minute retry; several errors lead to one retry after the last.
    void ReportDownloadingError();

    static constexpr int RETRY_INTERVAL_MS = 300000;

signals:
    // Downloads may start now, or be tried again.
    void downloadMedia();

private slots:
    void OnStartDownloadingMedia();

private:
    explicit DownloadableResourceMonitor(QObject* parent = nullptr);
    ~DownloadableResourceMonitor() override;

    QPointer<QTimer> retryTimer_;
    bool readyForDownload_ = false;
};

} // namespace Zantro::Varnel
