/*
 * Gives the tip-manager interface its out-of-line virtual destructor; showing tips is left to the
 * implementer.
 */
#include "IToolTip.h"

namespace Zantro::Varnel {

IToolTip::~IToolTip() = default;

} // namespace Zantro::Varnel
