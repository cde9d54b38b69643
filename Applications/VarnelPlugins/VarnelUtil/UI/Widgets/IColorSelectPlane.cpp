/*
 * Defines the colour plane interface's virtual destructor out of line.
 */
#include <VarnelUtil/UI/Widgets/IColorSelectPlane.h>

namespace Zantro::Varnel {

IColorSelectPlane::~IColorSelectPlane() = default;

} // namespace Zantro::Varnel
