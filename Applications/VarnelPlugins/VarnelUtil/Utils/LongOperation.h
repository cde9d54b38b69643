#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <stdexcept>

namespace Zantro::Core {
class IProgressController;
}

namespace Zantro::PictureCore {
class IPictureCoreDrawer;
}

namespace Zantro::Varnel {

class IWorkspaceController;

// What becomes of the mouse input held back while long work runs.
enum class HeldInput
{
    // Thrown away.
    Dropped,
    // A press, and the moves and releases after it, played to their widgets once the work has
    // ended well, so that a stroke begun meanwhile is painted as begun; a failure or a cancel
    // drops them, and so does a press whose release was not seen.
    Replayed,
};

// Runs work, an engine call that can take seconds on a large photo, on a worker thread and
// returns when it has ended, while the calling GUI thread goes on painting. Work that has not
// ended after a moment shows the image's progress display (the steps an effect reports, or the
// busy state), whose cancel asks the effects to stop. Mouse and keyboard input outside modal
// windows waits meanwhile, so that nothing else starts on the image.
// Throws LongOperationCancelled when the work stopped because the user cancelled it, and
// rethrows any other failure of the work.
VARNELUTIL_EXPORT void RunLongOperation(IWorkspaceController& controller, const std::function<void()>& work,
                                        HeldInput held = HeldInput::Dropped);

// RunLongOperation for work that no open image reports, such as opening one: `progress` (null:
// none) is the display it reports to and whose cancel it polls.
VARNELUTIL_EXPORT void RunLongOperation(const boost::intrusive_ptr<Core::IProgressController>& progress,
                                        const std::function<void()>& work, HeldInput held = HeldInput::Dropped);

// RunLongOperation for work inside the drawer's open painting run: when the work fails or is
// cancelled the run is cancelled too, so the photo stays as it was, and the failure rethrown.
VARNELUTIL_EXPORT void RunLongPaint(IWorkspaceController& controller, PictureCore::IPictureCoreDrawer& drawer,
                                    const std::function<void()>& work);

// The user cancelled a long operation: the image is as it was, and nothing needs telling.
class VARNELUTIL_EXPORT LongOperationCancelled : public std::runtime_error
{
public:
    LongOperationCancelled();
};

} // namespace Zantro::Varnel
