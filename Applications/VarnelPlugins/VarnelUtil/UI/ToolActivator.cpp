/*
 * Builds a tool button that starts out checkable and hidden.
 */
#include "ToolActivator.h"

namespace Zantro::Varnel {

ToolActivator::ToolActivator(QWidget* parent) : QToolButton(parent)
{
    setCheckable(true);
    setVisible(false);
}

ToolActivator::~ToolActivator() = default;

} // namespace Zantro::Varnel
