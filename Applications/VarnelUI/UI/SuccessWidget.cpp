/*
 * Shows the outcome of a finished post and offers to open the post or the folder of the saved
 * copy. SetResult stores the address and path and sets up the folder button and error line; the
 * two buttons then act on the stored values. Each use of a button also leaves a mark in the
 * statistics, which the owner can fetch through GetStatistics.
 */
#include "SuccessWidget.h"

#include "SocialAuthWidget.h"

#include <CoreIface/IoPath.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <ZQtUtil/StringConversions.h>
#include <ZQtUtil/SystemUtils.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include <glog/logging.h>

namespace Zantro::Varnel {

namespace {

using Stats = PictureCore::IStatisticsEventHandler;

} // namespace

struct SuccessWidget::Impl
{
    // Kept exactly as SetResult received it; the test of the address waits until OpenPost.
    QUrl url;
    QString path;
    // A key appears only once its button's method has run, so a missing key means that it was not
    // used.
    std::map<std::string, std::string> statistics;

    QLabel* logo = nullptr;
    QLabel* text = nullptr;
    QToolButton* post = nullptr;
    QToolButton* folder = nullptr;
    QLabel* labelError = nullptr;

    // Stacks the logo and text, the two buttons and the error line, with spacers taking up the
    // rest. The widgets are children of page and are deleted with it.
    void Build(QWidget* page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("SuccessWidget"));
        page->resize(700, 485);
        auto* gridLayout = new QGridLayout(page);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setHorizontalSpacing(0);
        gridLayout->setVerticalSpacing(29);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        gridLayout->addItem(new QSpacerItem(20, 107, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 3, 1, 2);
        gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);

        auto* horizontalLayout2 = new QHBoxLayout;
        horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout2->setSpacing(16);
        logo = new QLabel(page);
        logo->setObjectName(QStringLiteral("logo"));
        logo->setFixedSize(64, 64);
        logo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        logo->setTextFormat(Qt::PlainText);
        logo->setAlignment(Qt::AlignCenter);
        horizontalLayout2->addWidget(logo);
        text = new QLabel(page);
        text->setObjectName(QStringLiteral("text"));
        horizontalLayout2->addWidget(text);
        gridLayout->addLayout(horizontalLayout2, 1, 3, 1, 2);
        gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 5);
        gridLayout->addItem(new QSpacerItem(22, 20, QSizePolicy::Preferred, QSizePolicy::Minimum), 3, 0);
        gridLayout->addItem(new QSpacerItem(22, 20, QSizePolicy::Preferred, QSizePolicy::Minimum), 3, 6);

        auto* gridLayout3 = new QGridLayout;
        gridLayout3->setObjectName(QStringLiteral("gridLayout_3"));
        gridLayout3->setHorizontalSpacing(0);
        gridLayout3->setVerticalSpacing(16);
        gridLayout3->setContentsMargins(0, 0, 0, 0);
        auto* horizontalLayout = new QHBoxLayout;
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        // This spacer and its twin after the buttons grow equally, which keeps the button column
        // in the middle.
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        auto* verticalLayout2 = new QVBoxLayout;
        verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout2->setSpacing(16);
        verticalLayout2->setContentsMargins(0, -1, -1, -1);
        post = new QToolButton(page);
        post->setObjectName(QStringLiteral("post"));
        post->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        verticalLayout2->addWidget(post);
        folder = new QToolButton(page);
        folder->setObjectName(QStringLiteral("folder"));
        folder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        verticalLayout2->addWidget(folder);
        horizontalLayout->addLayout(verticalLayout2);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        gridLayout3->addLayout(horizontalLayout, 0, 1);
        labelError = new QLabel(page);
        labelError->setObjectName(QStringLiteral("labelError"));
        labelError->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        labelError->setAlignment(Qt::AlignCenter);
        labelError->setWordWrap(true);
        labelError->setIndent(0);
        gridLayout3->addWidget(labelError, 1, 1);
        gridLayout->addLayout(gridLayout3, 3, 1, 1, 5);
        gridLayout->addItem(new QSpacerItem(20, 140, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 3, 1, 2);

        // The context name is part of the key under which a translation is found. These fixed
        // texts use "SuccessWidget", while SetResult looks errors up under the full class name;
        // changing either loses its translations.
        page->setWindowTitle(QCoreApplication::translate("SuccessWidget", "Dialog"));
        text->setText(QCoreApplication::translate("SuccessWidget", "Image have successfully uploaded to Facebook!"));
        post->setText(QCoreApplication::translate("SuccessWidget", "Open the post"));
        folder->setText(QCoreApplication::translate("SuccessWidget", "folder"));
    }
};

SuccessWidget::SuccessWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), d(std::make_unique<Impl>())
{
    d->Build(this);
    connect(d->post, &QToolButton::clicked, this, &SuccessWidget::OpenPost);
    connect(d->folder, &QToolButton::clicked, this, &SuccessWidget::OpenFolder);
}

SuccessWidget::~SuccessWidget() = default;

// Can be called again for another result: both stored values, the error line and the folder button
// are set anew each time. The statistics are not cleared.
void SuccessWidget::SetResult(const QUrl& url, const QString& path, const QString& error)
{
    d->url = url;
    d->path = path;
    d->labelError->setVisible(!error.isEmpty());
    // translate takes a plain character pointer, so the UTF-8 bytes are held in a local that
    // outlives the call. An error without a translation is shown as it came.
    const QByteArray source = error.toUtf8();
    d->labelError->setText(error.isEmpty() ? QString()
                                           : QCoreApplication::translate("Zantro::Varnel::SuccessWidget", source));
    // A path without an error gives a working button. An error gives a visible but disabled one,
    // whether or not there is a path. With neither, no copy was asked for or made, and the button
    // is hidden.
    d->folder->setEnabled(error.isEmpty());
    d->folder->setVisible(!error.isEmpty() || !path.isEmpty());
}

// Returns a copy, so clicks made after the call are not in it; fetch it once the user is done with
// the page.
std::map<std::string, std::string> SuccessWidget::GetStatistics() const
{
    return d->statistics;
}

void SuccessWidget::OpenPost()
{
    // The address comes from the service's answer: nothing but a page of the service is opened.
    if (SocialAuthWidget::IsServiceAddress(d->url))
        QDesktopServices::openUrl(d->url);
    else
        LOG(WARNING) << "The post's address is not a page of the service; it is not opened.";
    // Set in both cases: it records the click, not that a page was opened.
    d->statistics[Stats::KEY_SHARE_VIEW_POST_CLICK] = Stats::VAL_YES;
}

void SuccessWidget::OpenFolder()
{
    // The path goes on unchecked. For clicks, SetResult has already hidden or disabled the button
    // when there is no usable copy; code that calls this directly must have set a result with a
    // path.
    Util::ExploreFile(ioPath(Util::QStringToUtf8(d->path)));
    d->statistics[Stats::KEY_SHARE_VIEW_FOLDER_CLICK] = Stats::VAL_YES;
}

} // namespace Zantro::Varnel
