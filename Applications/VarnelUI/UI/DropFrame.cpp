/*
 * Highlights a frame while the workspace's handler accepts the drag over it, and passes the
 * dropped data to that handler. GetDrag() is asked again for each enter and drop and may give
 * null, in which case nothing is accepted here.
 */
#include "DropFrame.h"

#include <VarnelUtil/Workspace/DragAndDropBase.h>

#include <ZQtUtil/WidgetStyle.h>

#include <QDragEnterEvent>
#include <QDropEvent>

namespace Zantro::Varnel {

namespace {
const char* const STYLE_HINT = "styleHint";
}

DropFrame::DropFrame(QWidget* parent) : QFrame(parent) {}

DropFrame::~DropFrame() = default;

void DropFrame::dragEnterEvent(QDragEnterEvent* event)
{
    DragAndDropBase* drag = GetDrag();
    if (drag && drag->DragEnter(event->mimeData())) {
        Util::ApplyWidgetStyle(this, QStringLiteral("dropHover"), STYLE_HINT);
        event->acceptProposedAction();
        return;
    }
    QWidget::dragEnterEvent(event);
}

void DropFrame::dragLeaveEvent(QDragLeaveEvent* event)
{
    Util::ApplyWidgetStyle(this, QString(), STYLE_HINT);
    QWidget::dragLeaveEvent(event);
}

void DropFrame::dropEvent(QDropEvent* event)
{
    // A drop is not followed by a leave event, so the hover style must be cleared here too.
    Util::ApplyWidgetStyle(this, QString(), STYLE_HINT);
    if (DragAndDropBase* drag = GetDrag(); drag && drag->Drop(event->mimeData()))
        event->acceptProposedAction();
    QWidget::dropEvent(event);
}

} // namespace Zantro::Varnel
