/*
 * Keeps the failure path of MakeSubplane out of the header template.
 */
#include "Plane.h"

#include "FrameLayout.h"

namespace Zantro::Proc::Details {

void ThrowSubplaneOutside()
{
    ZANTRO_PROC_THROW("Subplane rectangle lies outside the plane");
}

} // namespace Zantro::Proc::Details
