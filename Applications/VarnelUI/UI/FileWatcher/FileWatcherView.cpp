#include "FileWatcherView.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QListView>
#include <QToolButton>

namespace Zantro::Varnel {

namespace {

// The height of the thumbnail strip, thumbnails and their frame included.
constexpr int BAND_HEIGHT = 64;

} // namespace

FileWatcherView::FileWatcherView(QWidget* parent)
    : QFrame(parent), previewView(new QListView(this)), prevButton(new QToolButton(this)),
      nextButton(new QToolButton(this))
{
    previewView->setObjectName(QStringLiteral("previewView"));
    prevButton->setObjectName(QStringLiteral("prevButton"));
    nextButton->setObjectName(QStringLiteral("nextButton"));
    // A thin strip: it never takes height from the canvas.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

FileWatcherView::~FileWatcherView() = default;

void FileWatcherView::SetupLayout(bool vertical)
{
    delete layout();
    auto* box = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    previewView->setFlow(vertical ? QListView::TopToBottom : QListView::LeftToRight);
    box->addWidget(prevButton);
    box->addWidget(previewView, 1);
    box->addWidget(nextButton);
    previewView->setFixedHeight(BAND_HEIGHT);
    UpdateEmptyState();
}

bool FileWatcherView::HasOtherPhotos() const
{
    const QAbstractItemModel* model = previewView->model();
    return model && model->rowCount() > 1;
}

void FileWatcherView::UpdateEmptyState()
{
    // Without other photos of the folder there is nothing to browse: the strip takes no room.
    const bool shown = HasOtherPhotos();
    for (QWidget* part :
         {static_cast<QWidget*>(previewView), static_cast<QWidget*>(prevButton), static_cast<QWidget*>(nextButton)})
        part->setVisible(shown);
}

} // namespace Zantro::Varnel
