#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/DrawingTools/EventHandlerUI.h>

#include <CoreIface/EventHandlerList.h>
#include <PictureCore/ICoreEventHandler.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/PictureCoreException.h>

#include <functional>
#include <memory>

class QWidget;

namespace Zantro::Varnel {

class AfterErrorOpenController;

// Shows the engine's failures to the user: at most one message box at a time, on the GUI thread,
// with the text of the error tables; a failed open of a file list goes on with the next file; a
// failure that names its action is also sent to the statistics handlers registered here. The
// engine's busy state becomes the busy cursor of the parent widget. Its owner registers it with
// the workspace controllers.
class VARNELUTIL_EXPORT CoreEventHandlerUI
    : public virtual EventHandlerUI<PictureCore::ICoreEventHandler>,
      public virtual Core::EventHandlerList<PictureCore::IStatisticsEventHandler, Core::SyncExecutePolicy>
{
public:
    // Neither is owned; both outlive the handler. The controller may be null.
    CoreEventHandlerUI(QWidget* parent, AfterErrorOpenController* controller);
    ~CoreEventHandlerUI() override;

    // Runs after Ok on the box of a failure with this code; replaces an earlier callback.
    void SetErrorHandleCallback(PictureCore::PictureCoreError code, std::function<void()>&& callback);
    // With a minor update known, a failure without a text of its own offers the download.
    void SetHasMinorUpdate(bool hasMinorUpdate);

    // Any thread. Failures reported while one is being handled are dropped.
    void Throw(const ThrowEvent& event) override;
    // On the GUI thread at once; from another thread the cursor changes later on the GUI thread.
    void Wait(bool wait) override;
    void Saved(const SavedEvent& event) override;

protected:
    // GUI thread: classifies, reports and shows one failure.
    void ThrowInternal(const ThrowEvent& event);

private:
    void HandleCoreError(PictureCore::PictureCoreError code);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
