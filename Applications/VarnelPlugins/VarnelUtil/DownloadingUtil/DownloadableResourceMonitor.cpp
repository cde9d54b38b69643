#include "DownloadableResourceMonitor.h"

#include <Interfaces/IObjectsConnectorID.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QTimer>

namespace Zantro::Varnel {

namespace {

// Made while the library loads, so that the window's announcement never comes before the receiver.
const DownloadableResourceMonitor& monitorAtLoad = DownloadableResourceMonitor::Instance();

} // namespace

DownloadableResourceMonitor::DownloadableResourceMonitor(QObject* parent)
    : QObject(parent), retryTimer_(new QTimer(this))
{
    retryTimer_->setInterval(RETRY_INTERVAL_MS);
    connect(retryTimer_, &QTimer::timeout, this, &DownloadableResourceMonitor::OnStartDownloadingMedia);
    Util::ObjectsConnector::registerReceiver(VarnelInt::IObjectsConnectorID::READY_FOR_DOWNLOADING_MEDIA, this,
                                             "1OnStartDownloadingMedia()", true);
}

DownloadableResourceMonitor::~DownloadableResourceMonitor() = default;

DownloadableResourceMonitor& DownloadableResourceMonitor::Instance()
{
    // Lives until the process ends: buttons connect to it from static and late destruction paths.
    static DownloadableResourceMonitor* instance = new DownloadableResourceMonitor;
    return *instance;
}

bool DownloadableResourceMonitor::ReadyForDownload() const
{
    return readyForDownload_;
}

void DownloadableResourceMonitor::ReportDownloadingError()
{
    retryTimer_->start();
}

void DownloadableResourceMonitor::OnStartDownloadingMedia()
{
    readyForDownload_ = true;
    retryTimer_->stop();
    emit downloadMedia();
}

} // namespace Zantro::Varnel
