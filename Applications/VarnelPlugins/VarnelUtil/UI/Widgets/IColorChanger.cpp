/*
 * Defines the colour control interface's virtual destructor out of line.
 */
#include <VarnelUtil/UI/Widgets/IColorChanger.h>

namespace Zantro::Varnel {

IColorChanger::~IColorChanger() = default;

} // namespace Zantro::Varnel
