/*
 * Builds a new info tip for each provider it is given and retires the tip before it; a null
 * provider only retires. The manager also filters the tip's events, which is how the view hears of
 * a wheel turned over it.
 */
#include "ToolTipManager.h"

#include <VarnelUtil/UI/Widgets/InfoTipWidget.h>
#include <VarnelUtil/Workspace/IScalableView.h>

#include <Interfaces/Position.h>

#include <QEvent>
#include <QWheelEvent>

namespace Zantro::Varnel {

namespace {

constexpr int TIP_OFFSET = 30;
constexpr int HIDE_DELAY_MS = 12000;

} // namespace

ToolTipManager::ToolTipManager(QWidget* view, bool enabled) : view_(view), enabled_(enabled) {}

// A live tip belongs to the view, which deletes it.
ToolTipManager::~ToolTipManager() = default;

void ToolTipManager::SetToolTipProvider(IToolTipProvider* provider)
{
    // While disabled, the call changes nothing: the provider is not remembered and has to be set
    // again after enabling.
    if (!enabled_)
        return;
    // Deletion waits for the event loop, so a tip replaced from one of its own handlers is not
    // destroyed in mid-call. Once tip_ is cleared, eventFilter no longer matches the old widget.
    if (tip_)
        tip_->deleteLater();
    tip_ = nullptr;
    if (!provider)
        return;
    // Anchored to the view and owned by it, so that no tip outlives the canvas.
    tip_ = new InfoTipWidget(provider, view_, nullptr, false, false);
    tip_->SetAllowMultipleShow(true);
    tip_->SetTipOffset(TIP_OFFSET, TIP_OFFSET);
    tip_->SetAnchorPosition(static_cast<Position>(int(Position::Bottom) | int(Position::Right)));
    tip_->SetTipAlignment(InfoTipWidgetAbstract::Inner);
    tip_->SetHideDelay(HIDE_DELAY_MS);
    tip_->hide();
    tip_->installEventFilter(this);
    tip_->show(true);
}

void ToolTipManager::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled_ && tip_ && tip_->isVisible())
        tip_->hide();
}

bool ToolTipManager::IsEnabled()
{
    return enabled_;
}

bool ToolTipManager::eventFilter(QObject* watched, QEvent* event)
{
    // The view acts on the wheel, but the event is not consumed: the base filter returns false, so
    // the tip receives it too.
    if (event->type() == QEvent::Wheel && watched == tip_.data()) {
        if (auto* view = dynamic_cast<IScalableView*>(view_))
            view->HandleWheelEvent(static_cast<QWheelEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Zantro::Varnel
