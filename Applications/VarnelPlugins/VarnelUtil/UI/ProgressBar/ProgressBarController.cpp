/*
 * Answers requests to change the progress display by handing the workspace controller a different
 * progress controller. A request arrives through the objects connector in one of the two slots,
 * which looks up the workspace controller and does nothing when there is none. For a bar of its
 * own it builds the dialog over the scene's first view, remembers it both as a bar and as a
 * guarded dialog, and passes on that bar's progress controller. Bars that callers own are passed
 * straight through and never stored.
 */
#include "ProgressBarController.h"

#include "CompactProgressBar.h"
#include "IProgressBar.h"
#include "ProgressBar.h"

#include <CoreIface/ProgressControllerStub.h>
#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsScene>
#include <QGraphicsView>

namespace Zantro::Varnel {
namespace {

// One stub serves every request for no display, since it is created at the first call and kept in
// a static.
const boost::intrusive_ptr<Core::IProgressController>& Stub()
{
    static const boost::intrusive_ptr<Core::IProgressController> stub = Core::ProgressControllerStub::Create();
    return stub;
}

QWidget* FirstView(const IWorkspaceController& controller)
{
    // Null when the controller has no scene or the scene is not shown in a view, which the caller
    // takes as a reason to make no bar.
    const QGraphicsScene* scene = controller.GetScene();
    if (!scene || scene->views().isEmpty())
        return nullptr;
    return scene->views().first();
}

} // namespace

ProgressBarController::ProgressBarController(QObject* parent) : QObject(parent)
{
    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::SET_PROGRESS_BAR_WIDGET, this,
                                             &ProgressBarController::OnSetProgressBarWidget, false);
    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::SET_PROGRESS_BAR, this,
                                             &ProgressBarController::OnSetProgressBar, false);
}

ProgressBarController::~ProgressBarController()
{
    // The view is the dialog's parent and may have deleted it already; the guarded pointer is then
    // null and the delete does nothing.
    delete currentDialog_.data();
}

template <class Bar>
void ProgressBarController::Replace(QWidget* view)
{
    // The new bar exists before the old one goes, so the engine always has a display.
    const QPointer<QDialog> previous = currentDialog_;
    auto* bar = new Bar(view);
    // Both pointers name the same object: current_ gives the bar interface, while currentDialog_
    // tells whether the object still exists.
    current_ = bar;
    currentDialog_ = bar;
    delete previous.data();
}

void ProgressBarController::OnSetProgressBarWidget(ProgressBarWidgetType type)
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (!controller)
        return;
    switch (type) {
    case ProgressBarWidgetType::None:
        // The current dialog is left alive here, so it can be handed back later.
        controller->SetProgressController(Stub());
        return;
    case ProgressBarWidgetType::Dialog:
    case ProgressBarWidgetType::Compact: {
        // A bar without a view would be a top-level window the user never asked for.
        QWidget* view = FirstView(*controller);
        if (!view)
            return;
        if (type == ProgressBarWidgetType::Dialog)
            Replace<ProgressBar>(view);
        else
            Replace<CompactProgressBar>(view);
        break;
    }
    }
    // current_ is a plain pointer that would dangle once the view deletes the dialog, so the guard
    // is tested before it is used.
    if (currentDialog_)
        controller->SetProgressController(current_->GetProgressController());
}

void ProgressBarController::OnSetProgressBar(const IProgressBar* progressBar)
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (controller && progressBar)
        controller->SetProgressController(progressBar->GetProgressController());
}

} // namespace Zantro::Varnel
