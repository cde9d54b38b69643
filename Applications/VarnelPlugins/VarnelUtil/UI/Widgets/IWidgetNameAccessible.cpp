/*
 * Defines the naming interface's virtual destructor out of line.
 */
#include <VarnelUtil/UI/Widgets/IWidgetNameAccessible.h>

namespace Zantro::Varnel {

IWidgetNameAccessible::~IWidgetNameAccessible() = default;

} // namespace Zantro::Varnel
