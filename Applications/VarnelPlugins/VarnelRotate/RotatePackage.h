#pragma once

namespace Zantro::PictureCore {
class IPictureCoreDrawer;
}

namespace Zantro::Varnel::VarnelRotate {

// The history position of the state the rotate package made, when that state is the current
// one; otherwise -1. Only a rotation on top is continued: a new angle replaces its angle. Under
// a later edit, or undone, the picture as it is now is what the next rotation turns, so that
// a crop made after a rotation is kept and no turn is applied twice.
int TopRotateState(const PictureCore::IPictureCoreDrawer& drawer);

} // namespace Zantro::Varnel::VarnelRotate
