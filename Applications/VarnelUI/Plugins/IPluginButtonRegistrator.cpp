/*
 * Defines the button registrator's destructor out of line, within this library.
 */
#include "IPluginButtonRegistrator.h"

namespace Zantro::Varnel {

IPluginButtonRegistrator::~IPluginButtonRegistrator() = default;

} // namespace Zantro::Varnel
