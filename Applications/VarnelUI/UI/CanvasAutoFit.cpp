/*
 * Keeps a picture fitted by setting the scale widget to its fit state until the user takes over
 * the zoom. Start switches fitting on and fits at once; after that, resizes reported by the
 * emitter lead to further fits through a zero timer. The event filter only clears active_ and
 * passes the events on, so fitting resumes only with another Start.
 */
#include "CanvasAutoFit.h"

#include <VarnelUtil/UI/WorkspaceScaleWidget.h>

#include <Interfaces/ScalableViewEmitter.h>

#include <QEvent>
#include <QGraphicsView>
#include <QTimer>

namespace Zantro::Varnel {

CanvasAutoFit::CanvasAutoFit(QGraphicsView* view, ScalableViewEmitter* emitter, WorkspaceScaleWidget* scale,
                             QObject* parent)
    : QObject(parent), view_(view), scale_(scale)
{
    // A graphics view gets its wheel events through the viewport, so the filter sits there and not
    // on the view.
    view->viewport()->installEventFilter(this);
    scale->installEventFilter(this);
    for (QWidget* child : scale->findChildren<QWidget*>())
        child->installEventFilter(this);
    if (emitter) {
        // Once per burst of resizes, after the view has laid itself out.
        connect(emitter, &ScalableViewEmitter::viewResized, this, [this] {
            if (!active_ || pending_)
                return;
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                // Checked again because the user may have zoomed between the resize and this
                // timer.
                if (active_)
                    Fit();
            });
        });
    }
}

CanvasAutoFit::~CanvasAutoFit() = default;

void CanvasAutoFit::Start()
{
    active_ = true;
    Fit();
}

void CanvasAutoFit::Fit()
{
    if (scale_ && view_ && view_->scene())
        scale_->SetState(WorkspaceScaleWidget::FitNoIncrease);
}

bool CanvasAutoFit::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel:
        if (view_ && watched == view_->viewport())
            active_ = false;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        if (view_ && watched != view_->viewport())
            active_ = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Zantro::Varnel
