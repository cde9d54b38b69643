/*
 * Drives a tool button from the combined state of a set of resources. Initialize builds the
 * private state, registers the button as the only handler of an IndexedDownloadableResourceList
 * and starts the download; the list then calls HandleStatus, which turns each state into tip,
 * animation, enabled flag and style. A click and a periodic timer feed the same path, either by
 * starting the list again or by reporting Failed directly. Until Initialize has run, d is null, so
 * the methods that Qt or a caller may reach earlier test it first.
 */
#include "DownloadableResourceButton.h"

#include "IndexedDownloadableResourceList.h"
#include "InstalledResources.h"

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

// Property name handed to ApplyWidgetStyle and read back by CheckResourcesStillThere, so the style
// also records whether the last state was a good one.
const char* const STYLE_TAG = "styleTag";
const char* const NOT_DOWNLOADED_TIP = "Resourses are not downloaded!";
const char* const DOWNLOADING_TIP = "Resourses are downloading!";
// The macro only marks the text for translation; tr looks it up at run time under this same
// context, the full class name.
const char* const ERROR_TEXT = QT_TRANSLATE_NOOP("Zantro::Varnel::DownloadableResourceButton",
                                                 "We have a problem downloading resource,\nplease check your internet "
                                                 "connection or contact our technical support.");
constexpr int CHECK_INTERVAL_MS = 5000;

} // namespace

struct DownloadableResourceButton::Private
{
    std::unique_ptr<IndexedDownloadableResourceList> list;
    // The packs are missing and cannot be fetched: the tip says how to install them.
    bool notAvailable = false;
    // Both tips are kept untranslated, so that changeEvent can translate them again for a new
    // language.
    QString defaultTooltip;
    QString currentTooltip;
    bool enableOnFailure = false;
    // Set by a click and cleared once the attempt settles; failures of downloads that nobody
    // clicked for stay out of the pop-up tip.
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

    // Stays disabled until Initialize has looked for the files.
    setEnabled(false);
    UpdateStyle(true);
}

DownloadableResourceButton::~DownloadableResourceButton() = default;

void DownloadableResourceButton::Initialize(Initializer&& init)
{
    if (d)
        return;
    d = std::make_unique<Private>();
    d->list = std::make_unique<IndexedDownloadableResourceList>(std::vector<IDownloadStatusHandler*>{this});
    d->list->SetResources(init.resources);
    d->defaultTooltip = init.tooltip;
    d->currentTooltip = init.tooltip;
    d->enableOnFailure = init.enableOnFailure;
    d->text = init.text;
    d->translationContext = init.translationContext;
    if (!init.animationPath.isEmpty())
        d->movie = new QMovie(init.animationPath, QByteArray(), this);
    if (d->movie)
        movieLabel_->setMovie(d->movie);
    // Files already on disk make the button usable at once, before the list reports its first
    // state.
    setEnabled(d->list->IsResourcesExists());
    UpdateText();
    UpdateTooltip(d->currentTooltip);
    StartDownload();
    auto* timer = new QTimer(this);
    timer->setInterval(CHECK_INTERVAL_MS);
    // The timer is created only after d is set, so the slot can use d without a null test.
    connect(timer, &QTimer::timeout, this, &DownloadableResourceButton::CheckResourcesStillThere, Qt::DirectConnection);
    timer->start();
}

void DownloadableResourceButton::CheckResourcesStillThere()
{
    if (d->notAvailable) {
        // A pack installed by hand is taken up without a restart.
        if (d->list->IsResourcesExists())
            d->list->StartDownload();
        return;
    }
    // An enabled button in normal style had its files when last reported. Reporting Failed
    // switches the style to "needDownload", so the next tick does not report the same loss again,
    // even if enableOnFailure keeps the button enabled.
    if (isEnabled() && property(STYLE_TAG).toString() == QLatin1String("normal") && !d->list->IsResourcesExists())
        HandleStatus({Failed, 0});
}

void DownloadableResourceButton::StartDownload()
{
    if (!d)
        return;
    d->list->StartDownload();
    if (d->movie) {
        d->movie->start();
        movieLabel_->show();
    }
}

void DownloadableResourceButton::HandleStatus(const DownloadInfo& info)
{
    // Must be set before UpdateTooltip, which then shows the missing-packs message and ignores
    // currentTooltip.
    d->notAvailable = info.state == NotAvailable;
    if (info.state == Downloaded)
        d->currentTooltip = d->defaultTooltip;
    else
        d->currentTooltip = QString::fromUtf8(info.state == Failed ? NOT_DOWNLOADED_TIP : DOWNLOADING_TIP);
    UpdateTooltip(d->currentTooltip);
    // Every state except waiting and running ends the attempt. For example, Failed is settled, so
    // it enables the button when enableOnFailure is set; without that flag only Downloaded does.
    const bool settled = info.state != NotDownloaded && info.state != Downloading;
    if (settled) {
        if (d->movie) {
            d->movie->stop();
            movieLabel_->hide();
        }
        // A tip normally waits for the mouse to hover, so the answer to a click is popped up at
        // the cursor. The second branch reuses toolTip(), which UpdateTooltip has just filled.
        if (info.state == Failed && d->manualRequest)
            QToolTip::showText(QCursor::pos(), tr(ERROR_TEXT), this);
        else if (d->notAvailable && d->manualRequest)
            QToolTip::showText(QCursor::pos(), toolTip(), this);
        d->manualRequest = false;
    }
    // Without its packs and without a way to fetch them the feature looks disabled; its tip, shown
    // on a disabled button too, says what is missing.
    setEnabled(!d->notAvailable && (d->enableOnFailure ? settled : info.state == Downloaded));
    // NotDownloaded and Downloading keep the normal style; only Failed and NotAvailable show
    // "needDownload".
    UpdateStyle(info.state != Failed && !d->notAvailable);
}

void DownloadableResourceButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The disk is checked again at each click. When files are missing, the base handler is
    // skipped, so the button neither toggles nor emits clicked, and it stays disabled until
    // HandleStatus decides otherwise.
    const bool exists = d && d->list->IsResourcesExists();
    setEnabled(exists);
    if (!exists) {
        if (d) {
            // Set before StartDownload, so that a state reported during that call already counts
            // as the answer to the click.
            d->manualRequest = true;
            d->list->StartDownload();
            UpdateMovieStatus(true);
        }
        return;
    }
    UpdateMovieStatus(false);
    QToolButton::mouseReleaseEvent(event);
}

void DownloadableResourceButton::UpdateMovieStatus(bool play)
{
    if (!d || !d->movie)
        return;
    if (play)
        d->movie->start();
    else
        d->movie->stop();
    movieLabel_->setVisible(play);
}

void DownloadableResourceButton::UpdateStyle(bool normal)
{
    Util::ApplyWidgetStyle(this, normal ? QStringLiteral("normal") : QStringLiteral("needDownload"), STYLE_TAG);
}

void DownloadableResourceButton::UpdateText()
{
    if (!d || !d->text)
        return;
    setText(d->translationContext ? QCoreApplication::translate(d->translationContext, d->text) : tr(d->text));
}

void DownloadableResourceButton::UpdateTooltip(const QString& source)
{
    if (!d)
        return;
    if (d->notAvailable) {
        // As rich text, so that the long sentence wraps.
        setToolTip(QStringLiteral("<qt>%1</qt>").arg(MissingPacksMessage(d->list->GetResources()).toHtmlEscaped()));
        return;
    }
    const QByteArray utf8 = source.toUtf8();
    // The default tip comes from the creator and is translated in the creator's context; the tips
    // defined in this class go through tr.
    if (source == d->defaultTooltip && d->translationContext)
        setToolTip(QCoreApplication::translate(d->translationContext, utf8.constData()));
    else
        setToolTip(tr(utf8.constData()));
}

void DownloadableResourceButton::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        UpdateTooltip(d ? d->currentTooltip : QString());
        UpdateText();
    }
}

} // namespace Zantro::Varnel
