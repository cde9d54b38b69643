/*
 * Shows a provider's text as a QToolTip at a fixed offset from the view's corner. A null provider
 * hides the tip, and a provider handed over while tips are disabled is dropped, not kept for
 * later.
 */
#include "CanvasToolTip.h"

#include <Interfaces/IToolTipProvider.h>

#include <QToolTip>
#include <QWidget>

namespace Zantro::Varnel {

namespace {
const QPoint TIP_OFFSET(16, 16);
}

CanvasToolTip::CanvasToolTip(QWidget* view) : view(view) {}

void CanvasToolTip::SetToolTipProvider(IToolTipProvider* provider)
{
    if (!enabled || !view)
        return;
    if (!provider) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(view->mapToGlobal(TIP_OFFSET), provider->GetToolTipText(), view);
}

void CanvasToolTip::SetEnabled(bool on)
{
    enabled = on;
    if (!enabled)
        QToolTip::hideText();
}

bool CanvasToolTip::IsEnabled()
{
    return enabled;
}

} // namespace Zantro::Varnel
