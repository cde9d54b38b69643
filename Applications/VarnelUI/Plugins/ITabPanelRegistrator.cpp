/*
 * Defines the tab panel registrator's destructor out of line, within this library.
 */
#include "ITabPanelRegistrator.h"

namespace Zantro::Varnel {

ITabPanelRegistrator::~ITabPanelRegistrator() = default;

} // namespace Zantro::Varnel
