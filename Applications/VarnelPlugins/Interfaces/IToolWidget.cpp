/*
 * Gives the tool-panel interface its out-of-line virtual destructor; both getters are left to the
 * panels.
 */
#include "IToolWidget.h"

namespace Zantro::Varnel {

IToolWidget::~IToolWidget() = default;

} // namespace Zantro::Varnel
