#include "WindowDimmerFrame.h"

#include <Interfaces/IObjectsConnectorID.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace Zantro::Varnel {

WindowDimmerFrame::WindowDimmerFrame(QWidget* parent, const ColorsConfig& colors, const WidgetsConfig& widgets)
    : QFrame(parent), colors_(colors), widgets_(widgets)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WindowDimmerFrame"));
    resize(400, 300);
    setWindowTitle(tr("Frame"));

    // The parent's own rectangle: its geometry() is in its parent's (or, for a window, the
    // screen's) coordinates and would shift the frame off the window.
    setGeometry(parent->rect());
    parent->installEventFilter(this);
    grabKeyboard();
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::ENABLE_MENU, this,
                                            &WindowDimmerFrame::enableMenu, false);
    if (widgets_.content) {
        // Not in a layout, which would stretch it over the whole window: the content keeps its
        // own size and places itself.
        widgets_.content->setParent(this);
        widgets_.content->hide();
        // It must stay inside the mask wherever it moves.
        widgets_.content->installEventFilter(this);
    }
    emit enableMenu(false);
    show();
    UpdateMask();
}

WindowDimmerFrame::~WindowDimmerFrame()
{
    releaseKeyboard();
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    emit enableMenu(true);
}

bool WindowDimmerFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widgets_.content) {
        // Before the content's own show handling, which places it by its size.
        if (event->type() == QEvent::Show)
            widgets_.content->adjustSize();
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)
            UpdateMask();
        return false;
    }
    if (watched != parentWidget())
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
        event->accept();
        return true;
    case QEvent::Resize:
        if (widgets_.content)
            widgets_.content->hide();
        setGeometry(parentWidget()->rect());
        if (widgets_.content)
            widgets_.content->show();
        UpdateMask();
        return false;
    case QEvent::LayoutRequest:
        update();
        return false;
    default:
        return false;
    }
}

void WindowDimmerFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    // The widgets may have moved since the last paint.
    UpdateMask();
    QPainter painter(this);
    SetDarkBackground(painter);
    SetHighlightedWidgets(painter);
}

void WindowDimmerFrame::SetDarkBackground(QPainter& painter)
{
    QPainterPath shade;
    shade.addRect(rect());
    for (const auto* items : {&widgets_.uncoveredItems, &widgets_.highlightedItems})
        for (const std::unique_ptr<IRectItem>& item : *items) {
            QPainterPath cut;
            cut.addRegion(item->GetVisibleRegionInParentCoords(this));
            shade = shade.subtracted(cut);
        }
    painter.fillPath(shade, QBrush(colors_.shadowColor));
}

void WindowDimmerFrame::SetHighlightedWidgets(QPainter& painter)
{
    if (widgets_.highlightedItems.empty())
        return;
    QVector<QRect> rects;
    for (const std::unique_ptr<IRectItem>& item : widgets_.highlightedItems)
        rects.append(item->GetRectInParentCoords(this));
    painter.setPen(QPen(QBrush(colors_.highlightBorderColor), static_cast<qreal>(colors_.highlightBorderWidth),
                        Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QBrush(colors_.highlightFillColor));
    painter.drawRects(rects);
}

void WindowDimmerFrame::UpdateMask()
{
    QRegion shaded(rect());
    // Rectangles, not the visible regions the shade is cut by: those are found by rendering the
    // widgets, too dear for every move of the tip.
    for (const std::unique_ptr<IRectItem>& item : widgets_.uncoveredItems)
        shaded -= item->GetRectInParentCoords(this);
    // The outline stays on the frame; what it encloses belongs to the control.
    const int border = colors_.highlightBorderWidth;
    for (const std::unique_ptr<IRectItem>& item : widgets_.highlightedItems)
        shaded -= item->GetRectInParentCoords(this).adjusted(border, border, -border, -border);
    if (widgets_.content && widgets_.content->isVisible())
        shaded += widgets_.content->geometry();
    if (shaded != mask())
        setMask(shaded);
}

} // namespace Zantro::Varnel
