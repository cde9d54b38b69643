#include "FileWatcherView.h"

#include <QBoxLayout>
#include <QListView>
#include <QToolButton>

namespace Zantro::Varnel {

FileWatcherView::FileWatcherView(QWidget* parent)
    : QFrame(parent), previewView(new QListView(this)), prevButton(new QToolButton(this)),
      nextButton(new QToolButton(this))
{
    previewView->setObjectName(QStringLiteral("previewView"));
    prevButton->setObjectName(QStringLiteral("prevButton"));
    nextButton->setObjectName(QStringLiteral("nextButton"));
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
}

} // namespace Zantro::Varnel
