/*
 * Defines the stacking values, from -1 behind the default items up to the largest double. The last
 * four share that maximum, so among siblings their insertion order decides which is on top.
 */
#include "UIDefaultValue.h"

#include <limits>

namespace Zantro::Varnel::UIDefaultValue {

const double ZValue::RotateItem = -1.0;
const double ZValue::Default = 0.0;
const double ZValue::ForegroundItem = 1.0;
const double ZValue::GreyAreaOverlay = 7.0;
const double ZValue::OriginalImage = std::numeric_limits<double>::max();
const double ZValue::BorderDash = std::numeric_limits<double>::max();
const double ZValue::PathItem = std::numeric_limits<double>::max();
const double ZValue::PointButtonItem = std::numeric_limits<double>::max();

} // namespace Zantro::Varnel::UIDefaultValue
