/*
 * Defines the virtual destructor out of line; the interface's other virtual functions are pure and
 * left to the implementer.
 */
#include "IPaintTool.h"

namespace Zantro::Varnel {

IPaintTool::~IPaintTool() = default;

} // namespace Zantro::Varnel
