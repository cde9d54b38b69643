/*
 * Turns the state of one resource's download into what a small panel shows, and turns clicks or
 * the monitor's signal into download requests. A click travels through ObjectsConnector to the
 * frames, and those whose name equals the clicked button's property emit startDownload. The states
 * come back through OnStatusChanged, which picks the tip, the visible child and whether the
 * animation runs. Tips are stored untranslated in a property of the frame and translated on each
 * UpdateText, so a language change only needs that call again.
 */
#include "DownloadableButton.h"

#include "DownloadableResourceMonitor.h"

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/PropertyConstants.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace Zantro::Varnel {

namespace {

const char* const GROUP_PROPERTY = "downloadable_button_group_property";
// QT_TRANSLATE_NOOP only marks these texts for extraction; the translation happens later through
// tr(), whose context must match the class name given here.
const char* const DOWNLOAD_TIP = QT_TRANSLATE_NOOP("Zantro::Varnel::DownloadableButton", "Click to start downloading");
const char* const DOWNLOADING_TIP =
    QT_TRANSLATE_NOOP("Zantro::Varnel::DownloadableButton", "Please wait, %1 is downloading");
const char* const FAILED_TIP =
    QT_TRANSLATE_NOOP("Zantro::Varnel::DownloadableButton",
                      "We have a problem downloading %1, \n please check your internet connection or contact our "
                      "technical support.");
const char* const NOT_AVAILABLE_TIP = QT_TRANSLATE_NOOP("Zantro::Varnel::DownloadableButton",
                                                        "%1 is not installed, and no download address is configured.");

} // namespace

// The movie is a child of the frame and is destroyed with it. Until a file is set it is invalid,
// which selects the percentage display.
DownloadableButton::DownloadableButton(QWidget* parent)
    : QFrame(parent), resourceName_(QStringLiteral("the image")), movie_(new QMovie(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DownloadableButton"));
    resize(243, 152);
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setFrameShape(QFrame::NoFrame);
    setLineWidth(0);

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 5);
    // This spacer and the one after the label both expand, keeping the percentage near the middle
    // of the height.
    verticalLayout->addItem(new QSpacerItem(20, 52, QSizePolicy::Minimum, QSizePolicy::Expanding));
    progressLabel_ = new QLabel(QStringLiteral("%"), this);
    progressLabel_->setObjectName(QStringLiteral("progressLabel"));
    progressLabel_->setAlignment(Qt::AlignBottom | Qt::AlignHCenter);
    verticalLayout->addWidget(progressLabel_);
    verticalLayout->addItem(new QSpacerItem(20, 51, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->addItem(new QSpacerItem(210, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    downloadNowButton_ = new QToolButton(this);
    downloadNowButton_->setObjectName(QStringLiteral("downloadNowButton"));
    downloadNowButton_->setToolTip(tr(DOWNLOAD_TIP));
    horizontalLayout->addWidget(downloadNowButton_);
    verticalLayout->addLayout(horizontalLayout);

    setObjectName(QStringLiteral("downloadableButton"));
    downloadNowButton_->setProperty(GROUP_PROPERTY, resourceName_);
    // Set before the group hears of the click, so only the clicked button pops up its error.
    connect(downloadNowButton_, &QToolButton::clicked, this, [this] { manualStart_ = true; });
    // The leading 2 and 1 are the codes that Qt's SIGNAL() and SLOT() macros put before a
    // signature. As the names are plain strings, the compiler won't notice if the slot is renamed.
    Util::ObjectsConnector::registerEmitter(VarnelInt::IObjectsConnectorID::RETRY_DOWNLOAD_ATTEMPT, downloadNowButton_,
                                            "2clicked()", false);
    Util::ObjectsConnector::registerReceiver(VarnelInt::IObjectsConnectorID::RETRY_DOWNLOAD_ATTEMPT, this,
                                             "1OnManualDownloadStarted()", false);
    connect(&DownloadableResourceMonitor::Instance(), &DownloadableResourceMonitor::downloadMedia, this,
            &DownloadableButton::OnAutomaticDownloadStarted);
    // Deferred to the event loop: a signal emitted inside the constructor would reach nobody,
    // because the owner can't have connected to startDownload yet.
    if (DownloadableResourceMonitor::Instance().ReadyForDownload())
        QTimer::singleShot(0, this, &DownloadableButton::OnAutomaticDownloadStarted);
}

DownloadableButton::~DownloadableButton() = default;

void DownloadableButton::OnManualDownloadStarted()
{
    // The sender may be the button inside another frame, so it is matched by its resource name
    // rather than by its address. A call not made through a signal has no sender and is ignored.
    const QObject* source = sender();
    if (source && source->property(GROUP_PROPERTY).toString() == resourceName_)
        emit startDownload();
}

void DownloadableButton::OnAutomaticDownloadStarted()
{
    // A failure of a download the user didn't click for must not pop up a tip at the cursor.
    manualStart_ = false;
    emit startDownload();
}

void DownloadableButton::SetResourceName(const QString& name)
{
    resourceName_ = name;
    // The property has to follow the name, or clicks on this button would no longer match its
    // group.
    downloadNowButton_->setProperty(GROUP_PROPERTY, resourceName_);
    UpdateText();
}

void DownloadableButton::SetResourceTitle(const QString& title)
{
    resourceTitle_ = title;
    UpdateText();
}

void DownloadableButton::SetAnimationPath(const QString& path)
{
    movie_->setFileName(path);
    if (movie_->isValid()) {
        progressLabel_->setAlignment(Qt::AlignBottom | Qt::AlignRight);
        // setMovie replaces the label's text, so OnStatusChanged must not call setText afterwards.
        progressLabel_->setMovie(movie_);
    }
}

void DownloadableButton::SetTransparentForUI(bool transparent)
{
    transparentForUI_ = transparent;
    setProperty("transparentForUI", true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DownloadableButton::UpdateText()
{
    const QString tip = property(PropertyConstants::TOOLTIP).toString();
    // A title is used as it stands, being translated already, while the resource name goes through
    // tr(). With the title "Portrait", the downloading tip reads "Please wait, Portrait is
    // downloading".
    const QString named = resourceTitle_.isEmpty() ? tr(resourceName_.toUtf8().constData()) : resourceTitle_;
    setToolTip(tip.isEmpty() ? QString() : tr(tip.toUtf8().constData()).arg(named, 0, QLatin1Char(' ')));
}

void DownloadableButton::OnStatusChanged(const DownloadInfo& info)
{
    switch (info.state) {
    case Downloading:
        setProperty(PropertyConstants::TOOLTIP, QString::fromUtf8(DOWNLOADING_TIP));
        UpdateText();
        if (!movie_->isValid())
            progressLabel_->setText(QString::number(info.progress) + "%");
        break;
    case Downloaded:
        setProperty(PropertyConstants::TOOLTIP, QString());
        UpdateText();
        break;
    case Failed:
        DownloadableResourceMonitor::Instance().ReportDownloadingError();
        setProperty(PropertyConstants::TOOLTIP, QString::fromUtf8(FAILED_TIP));
        UpdateText();
        if (manualStart_) {
            // Shown after UpdateText, so toolTip() already holds the failure text. Clearing the
            // flag next limits it to one popup per click.
            QToolTip::showText(QCursor::pos(), toolTip(), this);
            manualStart_ = false;
        }
        break;
    case NotAvailable:
        // Nothing to retry: there is no address to fetch from.
        setProperty(PropertyConstants::TOOLTIP, QString::fromUtf8(NOT_AVAILABLE_TIP));
        UpdateText();
        manualStart_ = false;
        break;
    default:
        break;
    }
    setVisible(info.state != Downloaded);
    // Downloading at 0 percent still shows the button; from 1 percent the label takes its place.
    // Failed with progress 100 shows the button, as the label also requires the Downloading state.
    const bool waiting = info.state == NotDownloaded || info.state == Failed;
    downloadNowButton_->setVisible(!transparentForUI_ &&
                                   (waiting || (info.state == Downloading && info.progress == 0)));
    progressLabel_->setVisible(info.state == Downloading && info.progress > 0);
    if (movie_->isValid()) {
        // isVisibleTo asks whether the label would show if this frame did, so the movie starts
        // even while the surrounding panel is hidden.
        if (progressLabel_->isVisibleTo(this))
            movie_->start();
        else
            movie_->stop();
    }
}

void DownloadableButton::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        downloadNowButton_->setToolTip(tr(DOWNLOAD_TIP));
        UpdateText();
    }
}

} // namespace Zantro::Varnel
