#include "DownloadableRetouchButton.h"

#include <VarnelUtil/DownloadingUtil/DownloadableButton.h>

#include <QEvent>
#include <QFile>
#include <QPushButton>

#include <algorithm>

namespace Zantro::Varnel::VarnelRetouch {

void DownloadableRetouchButton::Impl::AddStatusHandler(QObject* owner, StatusHandler handler)
{
    statusHandlers_.emplace_back(owner, handler);
    handler(GetDownloadInfo());
}

void DownloadableRetouchButton::Impl::SetStatus(const DownloadInfo& info)
{
    // A destroyed button is never reached.
    statusHandlers_.erase(std::remove_if(statusHandlers_.begin(), statusHandlers_.end(),
                                         [](const auto& entry) { return entry.first.isNull(); }),
                          statusHandlers_.end());
    // A handler may add buttons; those heard the state already.
    const auto handlers = statusHandlers_;
    for (const auto& [owner, handler] : handlers)
        if (owner)
            handler(info);
}

std::map<std::string, std::shared_ptr<DownloadableRetouchButton::Impl>>& DownloadableRetouchButton::DownloadStates()
{
    static std::map<std::string, std::shared_ptr<Impl>> states;
    return states;
}

DownloadableRetouchButton::DownloadableRetouchButton(boost::intrusive_ptr<IDownloadableSetting> setting,
                                                     QWidget* parent)
    : QWidget(parent), button_(new QPushButton(this)), downloadableSetting_(std::move(setting)),
      downloadButton_(new DownloadableButton(this))
{
    if (downloadableSetting_->IsTransparentForUI())
        downloadButton_->SetTransparentForUI(true);
    downloadButton_->SetResourceName(QStringLiteral("library"));
    downloadButton_->SetAnimationPath(QStringLiteral(":/VarnelRetouch/Background/downloading/cloud.gif"));
    const std::string name = downloadableSetting_->GetResourceName();
    std::shared_ptr<Impl>& state = DownloadStates()[name];
    if (!state) {
        state = std::make_shared<Impl>();
        state->Init(QString::fromStdString(name), QStringLiteral("dat.zip"), QStringLiteral("libraries"));
    }
    impl_ = state;
    impl_->AddStatusHandler(this, [this](const DownloadInfo& info) { HandleStatus(info); });
    connect(downloadButton_, &DownloadableButton::startDownload, this, [this] { impl_->StartDownload(false); });
    connect(button_, &QAbstractButton::clicked, this, &DownloadableRetouchButton::OnCheckFileValid);
    button_->installEventFilter(this);
}

DownloadableRetouchButton::~DownloadableRetouchButton() = default;

void DownloadableRetouchButton::HandleStatus(const DownloadInfo& info)
{
    if (downloadButton_)
        downloadButton_->OnStatusChanged(info);
    switch (info.state) {
    case Downloaded:
        downloadableSetting_->SetResourcePath(impl_->GetFilePath().toStdString());
        break;
    case NotDownloaded:
    case Failed:
        downloadableSetting_->SetResourcePath(std::string());
        break;
    default:
        break;
    }
}

void DownloadableRetouchButton::OnCheckFileValid()
{
    const DownloadInfo info = impl_->GetDownloadInfo();
    if (info.state == Downloaded && !QFile::exists(impl_->GetFilePath()))
        impl_->UpdateStatus();
}

bool DownloadableRetouchButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == button_ && event->type() == QEvent::Show)
        OnCheckFileValid();
    return false;
}

QSize DownloadableRetouchButton::sizeHint() const
{
    return button_ ? button_->sizeHint() : QWidget::sizeHint();
}

QSize DownloadableRetouchButton::minimumSizeHint() const
{
    return button_ ? button_->minimumSizeHint() : QWidget::minimumSizeHint();
}

void DownloadableRetouchButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The overlay lies over the whole button.
    if (button_)
        button_->setGeometry(rect());
    if (downloadButton_)
        downloadButton_->setGeometry(rect());
}

} // namespace Zantro::Varnel::VarnelRetouch
