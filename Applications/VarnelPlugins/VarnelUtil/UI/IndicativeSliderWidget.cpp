/*
 * Previews the brush while the size slider moves. A value change asks for the current drawing tool
 * by signal, the tool's holder answers through SetDrawingTool, and the cursor image appears left
 * of the slider; without an answer nothing is shown. One timer, restarted by each preview and by
 * the end of a change, hides the window again.
 */
#include "IndicativeSliderWidget.h"

#include "BrushWindow.h"

#include <Interfaces/IDrawingTool.h>
#include <Interfaces/IObjectsConnectorID.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QEvent>
#include <QTimer>

namespace Zantro::Varnel {
namespace {

const int HIDE_DELAY_MS = 800;
// The brush window's centre stands this far left of the slider.
const int WINDOW_OFFSET = 68;

} // namespace

IndicativeSliderWidget::IndicativeSliderWidget(QWidget* parent, Qt::WindowFlags flags)
    : NamedSliderWidget(parent, flags), brushWindow_(new BrushWindow(this)), hideTimer_(new QTimer(this))
{
    hideTimer_->setInterval(HIDE_DELAY_MS);
    // Queued: the request goes out once the paint tools have taken the new size.
    connect(this, &AbstractSliderWidget::valueChanging, this, &IndicativeSliderWidget::UpdateSize,
            Qt::QueuedConnection);
    connect(this, &AbstractSliderWidget::valueChangeFinished, this, &IndicativeSliderWidget::TimerReset);
    connect(hideTimer_, &QTimer::timeout, this, &IndicativeSliderWidget::HideBrushWindow);
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::REQUEST_CURRENT_DRAWING_TOOL, this,
                                            &IndicativeSliderWidget::requestDrawingTool, false);
}

IndicativeSliderWidget::~IndicativeSliderWidget() = default;

bool IndicativeSliderWidget::event(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        HideBrushWindow();
    return QFrame::event(event);
}

void IndicativeSliderWidget::SetDrawingTool(IDrawingTool& tool)
{
    MoveBrushWindow();
    brushWindow_->show(tool.GetCursorImage(1.0, static_cast<IDrawingTool::CursorType>(-1)));
    // The delay runs during the drag as well: a pause of 800 ms hides the window until the next
    // change.
    hideTimer_->stop();
    hideTimer_->start();
}

void IndicativeSliderWidget::UpdateSize(int)
{
    emit requestDrawingTool(*this);
}

void IndicativeSliderWidget::TimerReset() const
{
    hideTimer_->stop();
    hideTimer_->start();
}

void IndicativeSliderWidget::HideBrushWindow() const
{
    // The timer repeats by default, so stopping it here keeps it to one timeout per preview.
    hideTimer_->stop();
    if (brushWindow_->isVisible())
        brushWindow_->hide();
}

void IndicativeSliderWidget::MoveBrushWindow() const
{
    const QPoint global = mapToGlobal(QPoint(0, 0));
    const QPoint centre = brushWindow_->rect().center();
    // With the slider's corner at global (500, 300), a height of 20 and a 100 by 100 window, the
    // centre is (49, 49) and the window goes to (383, 261).
    brushWindow_->move(global.x() - WINDOW_OFFSET - centre.x(), global.y() + height() / 2 - centre.y());
}

} // namespace Zantro::Varnel
