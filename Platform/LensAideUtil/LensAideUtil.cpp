#include "LensAideUtil.h"

#include <QtGlobal>

// Outside any namespace: Q_INIT_RESOURCE declares the registration function where it stands.
static bool RegisterLensAideUtilResources()
{
    Q_INIT_RESOURCE(LensAideUtil);
    return true;
}

namespace Zantro::LensAideUtil {

void InitializeResources()
{
    static const bool registered = RegisterLensAideUtilResources();
    (void)registered;
}

} // namespace Zantro::LensAideUtil
