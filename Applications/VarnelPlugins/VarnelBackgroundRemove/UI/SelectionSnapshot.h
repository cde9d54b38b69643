#pragma once

#include <PictureCore/ShapeInfo.h>

#include <memory>
#include <vector>

namespace Zantro::PictureCore {
class IPictureCoreDrawer;
}

namespace Zantro::Varnel {
class IWorkspaceController;
}

namespace Zantro::Varnel::VarnelBackgroundRemove {

// The selection step as it was when the later steps began: its lasso outlines and the history
// position of its selection, so that going back to the first step restores it.
struct SelectionSnapshot
{
    static std::unique_ptr<SelectionSnapshot> Take(const PictureCore::IPictureCoreDrawer& drawer);
    // Brings the selection back; with lasso outlines as one undo step.
    void Restore(IWorkspaceController& controller) const;

    std::vector<PictureCore::ShapeInfo> lassoShapes;
    int selectionPosition = 0;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
