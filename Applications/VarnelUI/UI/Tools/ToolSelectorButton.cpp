/*
 * Turns a press and a pull on a movable button into a drag. The press stores the starting point,
 * the move measures from it, and the MimeData handed to QDrag points back to the button and
 * carries the target that the receiving widget writes into it.
 */
#include "ToolSelectorButton.h"

#include <VarnelUI/UI/Constants.h>

#include <VarnelUtil/Utils/StyleProvider.h>

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QPixmap>

namespace Zantro::Varnel {

ToolSelectorButton::MimeData::MimeData(const QPointer<ToolSelectorButton>& source) : source(source) {}

ToolSelectorButton::MimeData::~MimeData() = default;

QStringList ToolSelectorButton::MimeData::formats() const
{
    return {VarnelUI::Constants::TOOL_BUTTON_MIME_TYPE};
}

ToolSelectorButton::ToolSelectorButton(QWidget* parent, bool movable) : QToolButton(parent), movable(movable) {}

ToolSelectorButton::~ToolSelectorButton() = default;

void ToolSelectorButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    if (movable && event->button() == Qt::LeftButton)
        pressPosition = event->pos();
}

void ToolSelectorButton::mouseMoveEvent(QMouseEvent* event)
{
    QToolButton::mouseMoveEvent(event);
    if (!movable || !(event->buttons() & Qt::LeftButton))
        return;
    // With a start distance of 10, a move by 6 and 4 pixels starts the drag, one by 5 and 4 does
    // not.
    if ((event->pos() - pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(new MimeData(this));
    // The drag swallows the mouse release, so the pressed and hovered looks are cleared by hand,
    // before the picture is rendered.
    setDown(false);
    setAttribute(Qt::WA_UnderMouse, false);
    QPixmap pixmap(width(), StyleProvider::Option(StyleProvider::ToolsSelectorButtonHeight).toInt());
    pixmap.fill(Qt::transparent);
    render(&pixmap, QPoint(0, 0), QRegion(rect()), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    drag->setPixmap(pixmap);
    drag->exec(Qt::MoveAction);
}

} // namespace Zantro::Varnel
