/*
 * Stacks pages in one column, each as a header row followed by its widget, and shows or hides the
 * widget with its header's selected state. Clicks, property writes and the fallbacks after
 * removing or disabling a page go through setCurrentIndex, which updates the selection, the
 * visibility and the header colours before it emits its signals. The page list and the column must
 * stay in the same order, so an insertion in the middle rebuilds the column. Page widgets may also
 * be destroyed from outside, which drops their page.
 */
#include "CustomToolBox.h"

#include "CustomToolBoxButton.h"

#include <QBoxLayout>
#include <QEvent>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace Zantro::Varnel::VarnelPresets {

// Holds plain pointers and deletes nothing itself: the widgets are children of the box, and
// DropPage deletes the header explicitly. titleWidget stays null until addWidgetTitleButton sets
// it.
struct CustomToolBox::Page
{
    CustomToolBoxButton* button = nullptr;
    QWidget* titleWidget = nullptr;
    QWidget* widget = nullptr;
    QHBoxLayout* titleRow = nullptr;
};

namespace {

QVBoxLayout* NewColumn()
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

} // namespace

struct CustomToolBox::Impl
{
    // Pages are held by pointer so that their addresses, kept in current and in local variables,
    // survive growth and reordering of the vector.
    std::vector<std::unique_ptr<Page>> pages;
    QVBoxLayout* layout = nullptr;
    QVBoxLayout* column = nullptr;
    Page* current = nullptr;
    // Kept beside the column because insertItem replaces the column and must give the new one the
    // same spacing.
    int spacing = 0;
    bool compatible = false;

    // Answers null for an index out of range, which turns the setters below into no-ops and makes
    // the getters return empty values.
    Page* PageAt(int index) const
    {
        return index >= 0 && index < int(pages.size()) ? pages[std::size_t(index)].get() : nullptr;
    }
    int IndexOfPage(const Page* page) const
    {
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (pages[i].get() == page)
                return int(i);
        return -1;
    }
    Page* PageOf(const QObject* object) const
    {
        for (const auto& page : pages)
            if (page->widget == object || page->button == object)
                return page.get();
        return nullptr;
    }
    void AddToColumn(Page& page)
    {
        column->addLayout(page.titleRow);
        column->addWidget(page.widget);
    }

    // The header after the current one takes the colour of the open page, so they read as one.
    void UpdateTabs()
    {
        // Indexes are handed out again on each pass because an insertion shifts the later pages.
        // With page 0 current, only header 1 enters the colour branch; with the last page current,
        // or none, no header does.
        CustomToolBoxButton* previous = nullptr;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            CustomToolBoxButton* button = pages[i]->button;
            button->setIndex(int(i));
            if (previous && current && previous == current->button) {
                QPalette palette = button->palette();
                const QColor colour = pages[i]->widget->palette().color(pages[i]->widget->backgroundRole());
                palette.setColor(button->backgroundRole(), colour);
                button->setPalette(palette);
                button->update();
            } else if (button->backgroundRole() != QPalette::Window) {
                button->setBackgroundRole(QPalette::Window);
                button->update();
            }
            previous = button;
        }
    }
};

CustomToolBox::CustomToolBox(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags), d(std::make_unique<Impl>())
{
    d->layout = new QVBoxLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->layout->setSpacing(0);
    // The pages have a column of their own, so insertItem can replace it at position 0 while the
    // stretch below keeps them packed at the top.
    d->column = NewColumn();
    d->layout->addLayout(d->column);
    d->layout->addStretch();
    setBackgroundRole(QPalette::Button);
    // Visits all pages, not just the one reported, since compatible mode closes another page in
    // the same step. Unpolishing and polishing makes the style evaluate the title widget again for
    // its new enabled state.
    connect(this, &CustomToolBox::currentChanged, this, [this] {
        for (const auto& page : d->pages) {
            if (!page->titleWidget)
                continue;
            page->titleWidget->setEnabled(page->button->isSelected());
            page->titleWidget->style()->unpolish(page->titleWidget);
            page->titleWidget->style()->polish(page->titleWidget);
        }
    });
}

CustomToolBox::~CustomToolBox()
{
    // The pages' widgets go with the box; their destroyed signals must not reach a half-gone box.
    for (const auto& page : d->pages)
        disconnect(page->widget, &QObject::destroyed, this, &CustomToolBox::_q_widgetDestroyed);
}

int CustomToolBox::addItem(QWidget* widget, const QIcon& icon, const QString& text)
{
    return insertItem(-1, widget, icon, text);
}

int CustomToolBox::addItem(QWidget* widget, const QString& text)
{
    return insertItem(-1, widget, QIcon(), text);
}

int CustomToolBox::insertItem(int index, QWidget* widget, const QString& text)
{
    return insertItem(index, widget, QIcon(), text);
}

// An index below 0 or past the end appends. The page starts closed; the very first one is then
// opened through setCurrentIndex, so currentChanged is emitted before the itemInserted hook runs.
int CustomToolBox::insertItem(int index, QWidget* widget, const QIcon& icon, const QString& text)
{
    if (!widget)
        return -1;
    connect(widget, &QObject::destroyed, this, &CustomToolBox::_q_widgetDestroyed);

    auto page = std::make_unique<Page>();
    page->widget = widget;
    page->titleRow = new QHBoxLayout;
    page->titleRow->setContentsMargins(0, 0, 0, 0);
    page->titleRow->setSpacing(1);
    page->button = new CustomToolBoxButton(this);
    page->button->setObjectName(QStringLiteral("qt_toolbox_toolboxbutton"));
    page->button->setCollapsable(!d->compatible);
    connect(page->button, &QAbstractButton::clicked, this, &CustomToolBox::_q_buttonClicked);
    page->button->setText(text);
    page->button->setIcon(icon);
    page->titleRow->addWidget(page->button);
    widget->setParent(this);
    widget->hide();

    Page* raw = page.get();
    if (index < 0 || index >= int(d->pages.size())) {
        index = int(d->pages.size());
        d->pages.push_back(std::move(page));
        d->AddToColumn(*raw);
    } else {
        // Taken before the insertion, which shifts the pages. With page 1 current, inserting at 0
        // or 1 clears current, while inserting at 2 keeps it.
        const int currentPosition = d->IndexOfPage(d->current);
        d->pages.insert(d->pages.begin() + index, std::move(page));
        // Rebuild the column in the new order, in the same place before the stretch; the rows
        // are taken out first, as a layout deletes the layouts it holds.
        for (const auto& each : d->pages) {
            d->column->removeItem(each->titleRow);
            each->titleRow->setParent(nullptr);
            d->column->removeWidget(each->widget);
        }
        delete d->column;
        d->column = NewColumn();
        d->column->setSpacing(d->spacing);
        d->layout->insertLayout(0, d->column);
        for (const auto& each : d->pages)
            d->AddToColumn(*each);
        if (d->current && index <= currentPosition)
            d->current = nullptr;
    }
    raw->button->show();

    if (d->pages.size() == 1)
        setCurrentIndex(0, true);
    d->UpdateTabs();
    itemInserted(index);
    return index;
}

void CustomToolBox::removeItem(int index)
{
    Page* page = d->PageAt(index);
    if (!page)
        return;
    // The page is dropped right here, so the later deletion of its widget needs no second notice.
    disconnect(page->widget, &QObject::destroyed, this, &CustomToolBox::_q_widgetDestroyed);
    page->widget->setParent(this);
    DropPage(page, true);
    itemRemoved(index);
}

// Compares addresses only, as the object is already in its destructor. The return is needed:
// DropPage erases from the vector this loop walks.
void CustomToolBox::_q_widgetDestroyed(QObject* object)
{
    if (!object)
        return;
    for (const auto& page : d->pages) {
        // Already being destroyed: only its header is left to delete.
        if (page->widget == object)
            return DropPage(page.get(), false);
    }
}

void CustomToolBox::DropPage(Page* page, bool deleteWidget)
{
    d->column->removeWidget(page->widget);
    d->column->removeWidget(page->button);
    if (deleteWidget)
        page->widget->deleteLater();
    // Must be read before the erase, which frees the page.
    const bool wasCurrent = d->current == page;
    delete page->button;
    d->pages.erase(d->pages.begin() + d->IndexOfPage(page));
    if (d->pages.empty()) {
        d->current = nullptr;
        emit currentChanged(-1);
    } else if (wasCurrent) {
        // Cleared before a new page is opened, or the compatible branch of setCurrentIndex would
        // reach into the freed page.
        d->current = nullptr;
        setCurrentIndex(0, true);
    }
}

// The box becomes the parent even when the index is invalid; the widget then stays hidden, because
// setParent hides it and show isn't reached. The enabled state is set at once, as no
// currentChanged need follow.
void CustomToolBox::addWidgetTitleButton(QWidget* widget, int index)
{
    if (!widget)
        return;
    widget->setParent(this);
    Page* page = d->PageAt(index);
    if (!page)
        return;
    page->titleRow->addWidget(widget);
    page->titleWidget = widget;
    widget->setEnabled(page->button->isSelected());
    widget->show();
}

// An invalid index changes nothing and emits nothing, and neither does forcing a page that is
// already open. Otherwise both signals come last, when selection and visibility are settled.
void CustomToolBox::setCurrentIndex(int index, bool forceSelect)
{
    Page* page = d->PageAt(index);
    if (!page)
        return;
    if (forceSelect) {
        if (page->button->isSelected())
            return;
        page->button->setSelected(true);
    } else {
        page->button->setSelected(!page->button->isSelected());
    }
    // Closes the current page before the new one is shown. If they are the same page, its header
    // is selected again, so a toggle in compatible mode can't close it.
    if (d->compatible && d->current) {
        d->current->widget->hide();
        d->current->button->setSelected(false);
        if (d->current == page)
            page->button->setSelected(true);
    }
    // Set even when the page was just closed, so current means last toggled, not necessarily open.
    d->current = page;
    // Has to follow the compatible branch, which may have hidden this same widget.
    page->widget->setVisible(page->button->isSelected());
    d->UpdateTabs();
    emit currentChanged(index);
    emit expandedChanged(index, page->button->isSelected());
}

void CustomToolBox::setCurrentWidget(QWidget* widget)
{
    const int index = indexOf(widget);
    if (index < 0) {
        qWarning("CustomToolBox::setCurrentWidget: widget not contained in tool box");
        return;
    }
    setCurrentIndex(index, true);
}

void CustomToolBox::_q_buttonClicked()
{
    Page* page = d->PageOf(sender());
    // The page is found by the signal's sender, so this works only as a slot. In compatible mode a
    // click only opens; otherwise it toggles.
    if (page)
        setCurrentIndex(d->IndexOfPage(page), d->compatible);
}

void CustomToolBox::setItemEnabled(int index, bool enabled)
{
    Page* page = d->PageAt(index);
    if (!page)
        return;
    page->button->setEnabled(enabled);
    if (enabled)
        return;
    if (page->titleWidget)
        page->titleWidget->setEnabled(false);
    if (page != d->current)
        return;
    // Open the nearest enabled page, looking after it first, then before it.
    const int n = count();
    // With five pages and page 1 disabled, the order tried is 2, 0, 3, -1, 4, -2; isItemEnabled
    // answers false for those out of range.
    for (int distance = 1; distance < n; ++distance) {
        for (const int candidate : {index + distance, index - distance}) {
            if (isItemEnabled(candidate)) {
                setCurrentIndex(candidate, true);
                return;
            }
        }
    }
    // No other page is enabled, so the disabled one is kept open.
    setCurrentIndex(index, true);
}

bool CustomToolBox::isItemEnabled(int index) const
{
    const Page* page = d->PageAt(index);
    return page && page->button->isEnabled();
}

void CustomToolBox::setItemText(int index, const QString& text)
{
    if (Page* page = d->PageAt(index))
        page->button->setText(text);
}

QString CustomToolBox::itemText(int index) const
{
    const Page* page = d->PageAt(index);
    return page ? page->button->text() : QString();
}

void CustomToolBox::setItemIcon(int index, const QIcon& icon)
{
    if (Page* page = d->PageAt(index))
        page->button->setIcon(icon);
}

QIcon CustomToolBox::itemIcon(int index) const
{
    const Page* page = d->PageAt(index);
    return page ? page->button->icon() : QIcon();
}

void CustomToolBox::setItemToolTip(int index, const QString& toolTip)
{
    if (Page* page = d->PageAt(index))
        page->button->setToolTip(toolTip);
}

QString CustomToolBox::itemToolTip(int index) const
{
    const Page* page = d->PageAt(index);
    return page ? page->button->toolTip() : QString();
}

int CustomToolBox::currentIndex() const
{
    return d->IndexOfPage(d->current);
}

QWidget* CustomToolBox::currentWidget() const
{
    return d->current ? d->current->widget : nullptr;
}

QWidget* CustomToolBox::widget(int index) const
{
    const Page* page = d->PageAt(index);
    return page ? page->widget : nullptr;
}

int CustomToolBox::indexOf(QWidget* widget) const
{
    if (!widget)
        return -1;
    for (std::size_t i = 0; i < d->pages.size(); ++i)
        if (d->pages[i]->widget == widget)
            return int(i);
    return -1;
}

int CustomToolBox::count() const
{
    return int(d->pages.size());
}

int CustomToolBox::getSpacing() const
{
    return d->spacing;
}

void CustomToolBox::setSpacing(int spacing)
{
    d->spacing = spacing;
    d->column->setSpacing(spacing);
}

// Changes the headers and later selections only. Pages already open stay open, and the next
// selection closes just the current one.
void CustomToolBox::SetCompat(bool compatible)
{
    d->compatible = compatible;
    for (const auto& page : d->pages)
        page->button->setCollapsable(!compatible);
}

void CustomToolBox::itemInserted(int) {}

void CustomToolBox::itemRemoved(int) {}

bool CustomToolBox::event(QEvent* event)
{
    return QFrame::event(event);
}

void CustomToolBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

// Header colours are taken from palettes, which a new style may change, so they are worked out
// again.
void CustomToolBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        d->UpdateTabs();
    QFrame::changeEvent(event);
}

} // namespace Zantro::Varnel::VarnelPresets
