#include "DownloadableImageButton.h"

#include <VarnelUtil/DownloadingUtil/DownloadableButton.h>
#include <VarnelUtil/UI/StyleFix.h>

#include <QButtonGroup>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zantro::Varnel::VarnelBackgroundRemove {

namespace {

const QSize PICTURE_SIZE(116, 76);
constexpr double CORNER = 4.0;

// The image the cell stands for, filling the cell, cut at the centre; read at about the cell's
// size, so a large photo costs no more than a small one.
QImage Thumbnail(const QString& file)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid())
        reader.setScaledSize(full.scaled(PICTURE_SIZE, Qt::KeepAspectRatioByExpanding));
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    const QSize scaled = image.size().scaled(PICTURE_SIZE, Qt::KeepAspectRatioByExpanding);
    const QImage filled = image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return filled.copy(
        QRect(QPoint((scaled.width() - PICTURE_SIZE.width()) / 2, (scaled.height() - PICTURE_SIZE.height()) / 2),
              PICTURE_SIZE));
}

// The cell's picture: the thumbnail with rounded corners, or, for an image not on disk, a drawn
// card that says so in the palette's colours.
QPixmap CellPicture(const QImage& thumbnail, const QPalette& palette, const QString& text, qreal ratio)
{
    QPixmap picture(PICTURE_SIZE * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(QPointF(0.5, 0.5), QSizeF(PICTURE_SIZE) - QSizeF(1, 1)), CORNER, CORNER);
    if (!thumbnail.isNull()) {
        painter.setClipPath(card);
        painter.drawImage(QRect(QPoint(0, 0), PICTURE_SIZE), thumbnail);
        return picture;
    }
    const QColor ink = palette.color(QPalette::WindowText);
    QColor fill = ink;
    fill.setAlphaF(0.08);
    QColor line = ink;
    line.setAlphaF(0.35);
    painter.fillPath(card, fill);
    painter.setPen(QPen(line, 1, Qt::DashLine));
    painter.drawPath(card);
    // A download arrow over a tray.
    QPen pen(line, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    const QPointF top(PICTURE_SIZE.width() / 2.0, 12);
    painter.drawLine(top, top + QPointF(0, 16));
    painter.drawPolyline(QPolygonF({top + QPointF(-6, 10), top + QPointF(0, 16), top + QPointF(6, 10)}));
    painter.drawPolyline(
        QPolygonF({top + QPointF(-10, 18), top + QPointF(-10, 22), top + QPointF(10, 22), top + QPointF(10, 18)}));
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    QColor words = ink;
    words.setAlphaF(0.8);
    painter.setPen(words);
    painter.drawText(QRect(4, 38, PICTURE_SIZE.width() - 8, PICTURE_SIZE.height() - 40),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
    return picture;
}

} // namespace

DownloadableImageButton::DownloadableImageButton(const ImageEntry& imageEntry, const QString& folder, QWidget* parent)
    : QWidget(parent), entry(imageEntry)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DownloadableImageButton"));
    resize(244, 158);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    imageButton = new QPushButton(this);
    imageButton->setObjectName(QStringLiteral("imageButton"));
    imageButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    imageButton->setCheckable(true);
    imageButton->setFlat(true);
    layout->addWidget(imageButton);

    downloadOverlay = new DownloadableButton(this);
    // One download group: starting one image starts them all.
    downloadOverlay->SetResourceName(QStringLiteral("image"));
    Init(entry.name, QStringLiteral("jpg"), folder);
    setObjectName(QStringLiteral("downloadableImageButton_%1").arg(entry.name));
    imageButton->setFixedSize(PICTURE_SIZE + QSize(4, 4));
    imageButton->setIconSize(PICTURE_SIZE);
    // The picture fills the cell: no padding or minimum of the theme's push buttons shrinks it.
    imageButton->setStyleSheet(QStringLiteral("QPushButton { padding: 0; margin: 0; border: 2px solid transparent; "
                                              "min-height: %1px; min-width: %2px; background: transparent; }"
                                              "QPushButton:checked { border-color: palette(highlight); }")
                                   .arg(PICTURE_SIZE.height())
                                   .arg(PICTURE_SIZE.width()));
    UpdatePicture();
    StyleFix::Instance().TrackOpacity(imageButton, 1.0 / 3.0);
    setVisible(!entry.hidden);

    connect(imageButton, &QPushButton::clicked, this, [this] {
        const QString path = GetFilePath();
        // An image still on its way applies nothing.
        if (!path.isEmpty())
            emit imageChosen(path);
    });
    connect(downloadOverlay, &DownloadableButton::startDownload, this, [this, folder] {
        // The content server's address as it is now: the services may have been set after the
        // library was built.
        if (GetDownloadInfo().state != Downloading)
            Init(entry.name, QStringLiteral("jpg"), folder);
        StartDownload(false);
    });
}

DownloadableImageButton::~DownloadableImageButton() = default;

void DownloadableImageButton::AddToButtonGroup(QButtonGroup* group)
{
    group->addButton(imageButton);
}

void DownloadableImageButton::ReportIfReady()
{
    if (GetDownloadInfo().state == Downloaded)
        emit imageReady(GetFilePath());
}

void DownloadableImageButton::SetStatus(const DownloadInfo& info)
{
    if (downloadOverlay)
        downloadOverlay->OnStatusChanged(info);
    UpdatePicture();
    if (info.state == Downloaded)
        emit imageReady(GetFilePath(), entry.locale);
}

void DownloadableImageButton::UpdatePicture(bool redraw)
{
    // The progress of a download reports often: the picture changes only when the image arrives.
    const bool ready = GetDownloadInfo().state == Downloaded;
    if (shownReady == ready && !redraw)
        return;
    if (shownReady != ready)
        thumbnail = ready ? Thumbnail(GetFilePath()) : QImage();
    shownReady = ready;
    imageButton->setIcon(CellPicture(thumbnail, palette(), tr("Not downloaded yet"), devicePixelRatioF()));
    imageButton->setToolTip(tr("Use this image as the new background"));
}

void DownloadableImageButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange)
        UpdatePicture(true);
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
