/*
 * Defines the virtual destructor out of line, so the interface has one non-inline function to
 * anchor it.
 */
#include "IBasePaintBrushSettings.h"

namespace Zantro::Varnel {

IBasePaintBrushSettings::~IBasePaintBrushSettings() = default;

} // namespace Zantro::Varnel
