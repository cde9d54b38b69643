#include "DownloadableImageButton.h"

#include <VarnelUtil/DownloadingUtil/DownloadableButton.h>
#include <VarnelUtil/UI/StyleFix.h>

#include <QButtonGroup>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zantro::Varnel::VarnelBackgroundRemove {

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
    setStyleSheet(QStringLiteral("Zantro--Varnel--VarnelBackgroundRemove--ImageLibraryWidget #%1 #imageButton "
                                 "\t\t\t\t\t\t{ background: "
                                 "url(':/VarnelBackgroundRemove/Background/ImageLibraryWidget/previews/%2.png'); }")
                      .arg(objectName(), entry.name));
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
    if (info.state == Downloaded)
        emit imageReady(GetFilePath(), entry.locale);
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
