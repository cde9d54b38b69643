#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <CoreIface/IProgressController.h>

#include <boost/intrusive_ptr.hpp>

namespace Zantro::Varnel {

// A progress display driven by a ProgressController; every call comes on the GUI thread.
class VARNELUTIL_EXPORT IProgressBar
{
public:
    IProgressBar() = default;
    IProgressBar(const IProgressBar&) = default;
    IProgressBar& operator=(const IProgressBar&) = default;

    // An operation has started: show the display.
    virtual void OnStarted() = 0;
    virtual void OnFinished(Core::IProgressController::NotifyEvent event) = 0;
    // Completion in percent, 0 to 100.
    virtual void SetValue(int percent) = 0;
    // The controller that feeds this display; hand it to the worker.
    virtual boost::intrusive_ptr<Core::IProgressController> GetProgressController() const = 0;
    virtual void Close();
    // The total is unknown (busy mode) or known again.
    virtual void SetInfiniteProgress(bool infinite);
    virtual ~IProgressBar();
};

} // namespace Zantro::Varnel
