#include "DownloadableResourceButton.h"

#include "IndexedDownloadableResourceList.h"

#include <ZQtUtil/WidgetStyle.h>

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QSpacerItem>
#include <QTimer>
#include <QToolTip>

namespace Zantro::Varnel {

namespace {

const char* const STYLE_TAG = "styleTag";
const char* const NOT_DOWNLOADED_TIP = "Resourses are not downloaded!";
const char* const DOWNLOADING_TIP = "Resourses are downloading!";
const char* const ERROR_TEXT = QT_TRANSLATE_NOOP("Zantro::Varnel::DownloadableResourceButton",
                                                 "We have a problem downloading resource,\nplease check your internet "
                                                 "connection or contact our technical support.");
constexpr int CHECK_INTERVAL_MS = 5000;

} // namespace

struct DownloadableResourceButton::Private
{
    std::unique_ptr<IndexedDownloadableResourceList> list;
    QString defaultTooltip;
    QString currentTooltip;
    bool enableOnFailure = false;
    bool manualRequest = false;
    QPointer<QMovie> movie;
    const char* text = nullptr;
    const char* translationContext = nullptr;
};

DownloadableResourceButton::DownloadableResourceButton(QWidget* parent) : QToolButton(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DownloadableResourceButton"));
    resize(375, 99);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setCheckable(true);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    movieLabel_ = new QLabel(this);
    movieLabel_->setObjectName(QStringLiteral("movieLabel"));
    movieLabel_->setIndent(0);
    layout->addWidget(movieLabel_);

    setEnabled(false);
    UpdateStyle(true);
}

DownloadableResourceButton::~DownloadableResourceButton() = default;

void DownloadableResourceButton::Initialize(Initializer&& init)
{
    if (d_)
        return;
    d_ = std::make_unique<Private>();
    d_->list = std::make_unique<IndexedDownloadableResourceList>(std::vector<IDownloadStatusHandler*>{this});
    d_->list->SetResources(init.resources);
    d_->defaultTooltip = init.tooltip;
    d_->currentTooltip = init.tooltip;
    d_->enableOnFailure = init.enableOnFailure;
    d_->text = init.text;
    d_->translationContext = init.translationContext;
    if (!init.animationPath.isEmpty())
        d_->movie = new QMovie(init.animationPath, QByteArray(), this);
    if (d_->movie)
        movieLabel_->setMovie(d_->movie);
    setEnabled(d_->list->IsResourcesExists());
    UpdateText();
    UpdateTooltip(d_->currentTooltip);
    StartDownload();
    auto* timer = new QTimer(this);
    timer->setInterval(CHECK_INTERVAL_MS);
    connect(timer, &QTimer::timeout, this, &DownloadableResourceButton::CheckResourcesStillThere, Qt::DirectConnection);
    timer->start();
}

void DownloadableResourceButton::CheckResourcesStillThere()
{
    if (isEnabled() && property(STYLE_TAG).toString() == QLatin1String("normal") && !d_->list->IsResourcesExists())
        HandleStatus({Failed, 0});
}

void DownloadableResourceButton::StartDownload()
{
    if (!d_)
        return;
    d_->list->StartDownload();
    if (d_->movie) {
        d_->movie->start();
        movieLabel_->show();
    }
}

void DownloadableResourceButton::HandleStatus(const DownloadInfo& info)
{
    if (info.state == Downloaded)
        d_->currentTooltip = d_->defaultTooltip;
    else
        d_->currentTooltip = QString::fromUtf8(info.state == Failed ? NOT_DOWNLOADED_TIP : DOWNLOADING_TIP);
    UpdateTooltip(d_->currentTooltip);
    const bool settled = info.state != NotDownloaded && info.state != Downloading;
    if (settled) {
        if (d_->movie) {
            d_->movie->stop();
            movieLabel_->hide();
        }
        if (info.state == Failed && d_->manualRequest)
            QToolTip::showText(QCursor::pos(), tr(ERROR_TEXT), this);
        d_->manualRequest = false;
    }
    setEnabled(d_->enableOnFailure ? settled : info.state == Downloaded);
    UpdateStyle(info.state != Failed);
}

void DownloadableResourceButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool exists = d_ && d_->list->IsResourcesExists();
    setEnabled(exists);
    if (!exists) {
        if (d_) {
            d_->manualRequest = true;
            d_->list->StartDownload();
            UpdateMovieStatus(true);
        }
        return;
    }
    UpdateMovieStatus(false);
    QToolButton::mouseReleaseEvent(event);
}

void DownloadableResourceButton::UpdateMovieStatus(bool play)
{
    if (!d_ || !d_->movie)
        return;
    if (play)
        d_->movie->start();
    else
        d_->movie->stop();
    movieLabel_->setVisible(play);
}

void DownloadableResourceButton::UpdateStyle(bool normal)
{
    Util::ApplyWidgetStyle(this, normal ? QStringLiteral("normal") : QStringLiteral("needDownload"), STYLE_TAG);
}

void DownloadableResourceButton::UpdateText()
{
    if (!d_ || !d_->text)
        return;
    setText(d_->translationContext ? QCoreApplication::translate(d_->translationContext, d_->text) : tr(d_->text));
}

void DownloadableResourceButton::UpdateTooltip(const QString& source)
{
    if (!d_)
        return;
    const QByteArray utf8 = source.toUtf8();
    if (source == d_->defaultTooltip && d_->translationContext)
        setToolTip(QCoreApplication::translate(d_->translationContext, utf8.constData()));
    else
        setToolTip(tr(utf8.constData()));
}

void DownloadableResourceButton::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        UpdateTooltip(d_ ? d_->currentTooltip : QString());
        UpdateText();
    }
}

} // namespace Zantro::Varnel
