/*
 * Shows a two-page download panel whose page, button and tooltip follow the statuses handed to
 * HandleStatus. A request to download comes from a click, from the resource monitor or from a
 * timer that looks for packs installed by hand. All of them pass through OnStartDownload, which
 * turns to the animation and emits startDownload. The widget fetches nothing itself and learns the
 * outcome through HandleStatus. The notAvailable flag in Ui ties the title text, the button's
 * visibility and the timer together.
 */
#include "DownloadableStackedWidget.h"

#include <VarnelAutoRestorer/ModelsDownloader.h>

#include <VarnelUtil/DownloadingUtil/DownloadableResourceMonitor.h>
#include <VarnelUtil/DownloadingUtil/InstalledResources.h>
#include <VarnelUtil/UI/Widgets/GifLabel.h>

#include <Interfaces/PropertyConstants.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>

namespace Zantro::Varnel::VarnelAutoRestorer {

// Holds the untranslated source text; UpdateTooltip translates it when it is shown. The context
// given here must stay equal to the full class name, because UpdateTooltip looks the text up under
// metaObject()->className().
const char* const DownloadableStackedWidget::FAILURE_MESSAGE =
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAutoRestorer::DownloadableStackedWidget",
                      "We have a problem with downloading, \n please check your internet connection or contact our "
                      "technical support.");

namespace {

constexpr int INSTALL_CHECK_MS = 5000;

// Returns an item without a parent; the layout it is added to takes ownership. One on each side of
// a widget keeps that widget centred in its row.
QSpacerItem* HorizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

// The widgets belong to their Qt parents, so these plain pointers are never deleted here. Ui goes
// away before the QFrame base deletes the child widgets.
struct DownloadableStackedWidget::Ui
{
    QStackedWidget* stackedWidget = nullptr;
    QWidget* downloadButtonPage = nullptr;
    QLabel* titleLabel = nullptr;
    QToolButton* downloadButton = nullptr;
    QWidget* downloadGifPage = nullptr;
    GifLabel* downloadGifLabel = nullptr;
    QLabel* downloadLabel = nullptr;
    bool notAvailable = false;
    // While not available: packs installed by hand are taken up without a restart.
    QTimer* installCheck = nullptr;

    void Build(QFrame* page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("DownloadableStackedWidget"));
        page->resize(242, 94);
        auto* main = new QVBoxLayout(page);
        main->setObjectName(QStringLiteral("verticalLayout"));
        main->setSpacing(0);
        main->setContentsMargins(0, 0, 0, 0);
        stackedWidget = new QStackedWidget(page);
        stackedWidget->setObjectName(QStringLiteral("stackedWidget"));

        downloadButtonPage = new QWidget();
        downloadButtonPage->setObjectName(QStringLiteral("downloadButtonPage"));
        auto* buttonLayout = new QVBoxLayout(downloadButtonPage);
        buttonLayout->setObjectName(QStringLiteral("verticalLayout_3"));
        buttonLayout->setSpacing(0);
        buttonLayout->setContentsMargins(12, 13, 12, 0);
        titleLabel = new QLabel(downloadButtonPage);
        titleLabel->setObjectName(QStringLiteral("titleLabel"));
        titleLabel->setAlignment(Qt::AlignCenter);
        titleLabel->setWordWrap(true);
        buttonLayout->addWidget(titleLabel);
        auto* buttonRow = new QHBoxLayout();
        buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
        buttonRow->setSpacing(0);
        // A margin of -1 leaves that side at the layout's default, so only the gap of 13 above the
        // button is set.
        buttonRow->setContentsMargins(-1, 13, -1, -1);
        downloadButton = new QToolButton(downloadButtonPage);
        downloadButton->setObjectName(QStringLiteral("downloadButton"));
        // The style may replace the tool's own picture.
        downloadButton->setIcon(QIcon(QStringLiteral(":/VarnelAutoRestorer/Icons/download.svg")));
        downloadButton->setIconSize(QSize(32, 32));
        buttonRow->addWidget(downloadButton);
        buttonLayout->addLayout(buttonRow);
        buttonLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
        // The stack takes ownership of the page, which was made without a parent. The order of the
        // two addWidget calls fixes the page numbers: this one is 0 and the animation is 1, as
        // ShowPage and CurrentPage expect.
        stackedWidget->addWidget(downloadButtonPage);

        downloadGifPage = new QWidget();
        downloadGifPage->setObjectName(QStringLiteral("downloadGifPage"));
        auto* gifLayout = new QVBoxLayout(downloadGifPage);
        gifLayout->setObjectName(QStringLiteral("verticalLayout_2"));
        gifLayout->setSpacing(0);
        gifLayout->setContentsMargins(12, 18, 12, 0);
        auto* gifRow = new QHBoxLayout();
        gifRow->setObjectName(QStringLiteral("horizontalLayout_2"));
        gifRow->setSpacing(0);
        gifRow->setContentsMargins(0, 0, 0, 7);
        gifRow->addItem(HorizontalSpacer());
        downloadGifLabel = new GifLabel(downloadGifPage);
        downloadGifLabel->setObjectName(QStringLiteral("downloadGifLabel"));
        downloadGifLabel->setIndent(0);
        gifRow->addWidget(downloadGifLabel);
        gifRow->addItem(HorizontalSpacer());
        gifLayout->addLayout(gifRow);
        auto* textRow = new QHBoxLayout();
        textRow->setObjectName(QStringLiteral("horizontalLayout_3"));
        textRow->setSpacing(0);
        textRow->setContentsMargins(0, 0, 0, 0);
        textRow->addItem(HorizontalSpacer());
        downloadLabel = new QLabel(downloadGifPage);
        downloadLabel->setObjectName(QStringLiteral("downloadLabel"));
        downloadLabel->setAlignment(Qt::AlignCenter);
        downloadLabel->setWordWrap(true);
        downloadLabel->setIndent(0);
        textRow->addWidget(downloadLabel);
        textRow->addItem(HorizontalSpacer());
        gifLayout->addLayout(textRow);
        gifLayout->addItem(new QSpacerItem(20, 11, QSizePolicy::Minimum, QSizePolicy::Expanding));
        stackedWidget->addWidget(downloadGifPage);

        main->addWidget(stackedWidget);
        Retranslate(page);
        stackedWidget->setCurrentIndex(0);
    }

    // Runs at the end of Build, on a language change and when notAvailable flips. During Build
    // installCheck is still null, so nothing here may use it.
    void Retranslate(QFrame* page)
    {
        page->setWindowTitle(QCoreApplication::translate("DownloadableStackedWidget", "Form"));
        // Without an address to download from, the page says what is missing instead.
        titleLabel->setText(notAvailable
                                ? MissingPacksMessage(ModelsDownloader::MakeResources())
                                : QCoreApplication::translate("DownloadableStackedWidget", "Download Recovery Plugin"));
        // The button shows the download sign only.
        downloadButton->setToolTip(
            QCoreApplication::translate("DownloadableStackedWidget", "Download Recovery Plugin"));
        downloadLabel->setText(
            QCoreApplication::translate("DownloadableStackedWidget", "Загрузка плагина восстановления"));
    }
};

DownloadableStackedWidget::DownloadableStackedWidget(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui>())
{
    ui->Build(this);
    DownloadableResourceMonitor& monitor = DownloadableResourceMonitor::Instance();
    connect(&monitor, &DownloadableResourceMonitor::downloadMedia, this, &DownloadableStackedWidget::OnStartDownload);
    // The request waits for the event loop, since a signal emitted inside the constructor would
    // find no receiver connected yet. With this as the context, the call is dropped if the widget
    // is destroyed first.
    if (monitor.ReadyForDownload())
        QTimer::singleShot(0, this, [this] { OnStartDownload(); });
    // Only created here; HandleStatus starts and stops it as availability changes.
    ui->installCheck = new QTimer(this);
    ui->installCheck->setInterval(INSTALL_CHECK_MS);
    connect(ui->installCheck, &QTimer::timeout, this, [this] {
        const std::vector<DownloadableItem> packs = ModelsDownloader::MakeResources();
        // Every pack has to be found before anything starts. With two packs and one of them
        // installed, this tick does nothing and the next look comes 5000 ms later.
        if (std::all_of(packs.begin(), packs.end(),
                        [](const DownloadableItem& pack) { return !FindInstalledResource(pack).isEmpty(); }))
            OnStartDownload();
    });
    connect(ui->downloadButton, &QToolButton::clicked, this, [this] {
        // Only this path sets the flag; requests from the monitor or the timer leave it alone, so
        // by themselves they cause no popup on failure.
        clicked_ = true;
        OnStartDownload();
    });
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares it.
DownloadableStackedWidget::~DownloadableStackedWidget() = default;

int DownloadableStackedWidget::CurrentPage() const
{
    return ui->stackedWidget->currentIndex();
}

void DownloadableStackedWidget::ShowPage(int page)
{
    if (ui->stackedWidget->currentIndex() != page)
        ui->stackedWidget->setCurrentIndex(page);
}

// The page turns before the signal goes out. If a receiver reports a status at once, HandleStatus
// then has the last word: a failure reported during the emit leaves page 0 showing, not the
// animation.
void DownloadableStackedWidget::OnStartDownload()
{
    ShowPage(1);
    emit startDownload();
}

void DownloadableStackedWidget::HandleStatus(const DownloadInfo& info)
{
    QToolButton* button = ui->downloadButton;
    // Acts only when availability changes. Starting a running QTimer begins its interval again, so
    // repeated NotAvailable statuses less than 5000 ms apart would otherwise keep the check from
    // ever firing.
    if (ui->notAvailable != (info.state == NotAvailable)) {
        ui->notAvailable = info.state == NotAvailable;
        button->setVisible(!ui->notAvailable);
        ui->Retranslate(this);
        if (ui->notAvailable)
            ui->installCheck->start();
        else
            ui->installCheck->stop();
    }
    // Needed for each such status, not just the first: the timer's request turns to page 1, and a
    // further NotAvailable must bring the message back although the flag has not changed.
    if (ui->notAvailable)
        ShowPage(0);
    switch (info.state) {
    case NotDownloaded:
    case Downloading:
        ShowPage(info.state == NotDownloaded ? 0 : 1);
        button->setProperty(PropertyConstants::TOOLTIP, QString());
        UpdateTooltip();
        break;
    // The page is left as it is; what is shown after the download is up to the receivers of
    // downloadFinish.
    case Downloaded:
        emit downloadFinish();
        button->setProperty(PropertyConstants::TOOLTIP, QString());
        UpdateTooltip();
        break;
    case Failed:
        ShowPage(0);
        DownloadableResourceMonitor::Instance().ReportDownloadingError();
        // The property keeps the source text, so the tooltip can be translated again later.
        // UpdateTooltip has to run before the popup, which reads the finished text back from the
        // button.
        button->setProperty(PropertyConstants::TOOLTIP, QString::fromUtf8(FAILURE_MESSAGE));
        UpdateTooltip();
        // Clearing the flag limits the popup to one per click: if a later attempt that nobody
        // clicked for fails as well, only the tooltip tells of it.
        if (clicked_) {
            QToolTip::showText(button->mapToGlobal(QPoint(0, 0)), button->toolTip());
            clicked_ = false;
        }
        break;
    default:
        break;
    }
}

// Derives the tooltip from the stored source text, and an empty property clears it. The text goes
// back to UTF-8 because translate looks messages up by their source bytes.
void DownloadableStackedWidget::UpdateTooltip()
{
    const QString text = ui->downloadButton->property(PropertyConstants::TOOLTIP).toString();
    ui->downloadButton->setToolTip(
        text.isEmpty() ? QString() : QCoreApplication::translate(metaObject()->className(), text.toUtf8().constData()));
}

void DownloadableStackedWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Retranslate writes the button's tooltip too, so UpdateTooltip must come second or a
        // pending failure message would be lost.
        ui->Retranslate(this);
        UpdateTooltip();
    }
}

} // namespace Zantro::Varnel::VarnelAutoRestorer
