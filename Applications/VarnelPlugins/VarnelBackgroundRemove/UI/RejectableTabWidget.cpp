#include "RejectableTabWidget.h"

#include <QTabBar>
#include <QTimer>

#include <algorithm>

namespace Zantro::Varnel::VarnelBackgroundRemove {

RejectableTabWidget::RejectableTabWidget(QWidget* parent) : QTabWidget(parent)
{
    // The size is fixed before the change is reported.
    connect(this, &QTabWidget::currentChanged, this, &RejectableTabWidget::FitToTab);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (changeRejected)
            changeRejected = false;
        else
            emit currentTabChanged(index);
    });
    connect(tabBar(), &QTabBar::tabBarClicked, this, &RejectableTabWidget::OnTabBarClicked);
}

RejectableTabWidget::~RejectableTabWidget() = default;

void RejectableTabWidget::OnTabBarClicked(int index)
{
    // A click on the current tab or beside every tab changes nothing, so nobody is asked.
    if (index < 0 || index == currentIndex())
        return;
    ChangeEvent event;
    emit currentTabChanging(index, event);
    if (event.accepted) {
        changeRejected = false;
        setCurrentIndex(index);
        return;
    }
    // The tab bar switches to the clicked tab after this returns; the next turn switches back.
    changeRejected = true;
    const int previous = currentIndex();
    QTimer::singleShot(0, this, [this, previous] { setCurrentIndex(previous); });
}

void RejectableTabWidget::FitToTab(int index)
{
    QWidget* page = widget(index);
    if (!page)
        return;
    tabBar()->adjustSize();
    // The height the shown page needs; its width follows the panel, so the page is measured,
    // never resized to its own hint (which would leave it narrower than the panel).
    setMinimumWidth(std::max(tabBar()->width(), page->minimumSizeHint().width()));
    const int height = page->hasHeightForWidth() && page->width() > 0 ? page->heightForWidth(page->width())
                                                                      : page->sizeHint().height();
    setFixedHeight(height + tabBar()->height());
}

void RejectableTabWidget::showEvent(QShowEvent* event)
{
    QTabWidget::showEvent(event);
    FitToTab(currentIndex());
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
