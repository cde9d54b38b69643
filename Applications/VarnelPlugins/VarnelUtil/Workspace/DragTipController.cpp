/*
 * Keeps the enabled flag, which starts true and is copied along with the object; setting it shows
 * or hides nothing, as display is left to ShowTip.
 */
#include "DragTipController.h"

namespace Zantro::Varnel {

DragTipController::DragTipController() = default;

DragTipController::DragTipController(const DragTipController& other) = default;

DragTipController& DragTipController::operator=(const DragTipController& other) = default;

DragTipController::~DragTipController() = default;

bool DragTipController::IsEnabled() const
{
    return enabled;
}

void DragTipController::SetEnabled(bool value)
{
    enabled = value;
}

} // namespace Zantro::Varnel
