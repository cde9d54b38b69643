#include "RotatePackage.h"

#include <PictureCore/IPictureCoreDrawer.h>

namespace Zantro::Varnel::VarnelRotate {

int TopRotateState(const PictureCore::IPictureCoreDrawer& drawer)
{
    using PictureCore::IPictureCoreDrawer;
    // The entry was applied on the state of its frame index and made the next one.
    const int index = drawer.FindPackagePosition(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ROTATE);
    return index >= 0 && index + 1 == drawer.GetHistoryPosition() ? index + 1 : -1;
}

} // namespace Zantro::Varnel::VarnelRotate
