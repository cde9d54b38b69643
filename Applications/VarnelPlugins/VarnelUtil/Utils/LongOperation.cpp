#include "LongOperation.h"

#include <VarnelUtil/UI/Tools/OverrideCursorGuard.h>

#include <Interfaces/IWorkspaceController.h>

#include <CoreIface/IProgressController.h>
#include <PictureCore/IPictureCoreDrawer.h>

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <boost/intrusive_ptr.hpp>

#include <algorithm>
#include <exception>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace Zantro::Varnel {

namespace {

// Quick work never flashes the progress display.
constexpr int SHOW_PROGRESS_AFTER_MS = 300;

// Holds back the user's input to everything but modal windows (the progress display's cancel).
class InputHold final : public QObject
{
public:
    explicit InputHold(HeldInput held) : replays_(held == HeldInput::Replayed) { qApp->installEventFilter(this); }
    ~InputHold() override { qApp->removeEventFilter(this); }

    // Plays the kept mouse input from the event loop, in its order. A press whose release never
    // came (the progress display, a modal window, took the rest of the drag) is dropped: played,
    // its stroke would stay open.
    void Replay()
    {
        const auto ended = std::find_if(kept_.rbegin(), kept_.rend(), [](const Kept& kept) {
            return kept.event->type() == QEvent::MouseButtonRelease && kept.event->buttons() == Qt::NoButton;
        });
        kept_.erase(ended.base(), kept_.end());
        if (kept_.empty())
            return;
        QMetaObject::invokeMethod(
            qApp, [kept = std::make_shared<std::vector<Kept>>(std::move(kept_))] { Play(*kept); },
            Qt::QueuedConnection);
        kept_.clear();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (replays_ && Keeps(watched, event))
            return true;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::Drop:
        case QEvent::Close: {
            // The window system's windows pass their input on to the widgets, where it is held.
            // A hotkey goes to its shortcut or action, no widget: the widget it belongs to decides.
            const bool shortcut = event->type() == QEvent::Shortcut;
            const QObject* target = shortcut && !watched->isWidgetType() ? watched->parent() : watched;
            const auto* widget = qobject_cast<const QWidget*>(target);
            const bool held = widget ? !widget->window()->isModal() : shortcut;
            // The user's close held is a close refused: left accepted, Qt hides the window without
            // its own close handler, and its question about unsaved changes, ever running.
            if (held && event->type() == QEvent::Close && event->spontaneous())
                event->ignore();
            return held;
        }
        default:
            return false;
        }
    }

private:
    struct Kept
    {
        QPointer<QWidget> widget;
        std::unique_ptr<QMouseEvent> event;
    };

    // A press goes to its widget, or, when that has been hidden since (the waiting tip over the
    // canvas), to the widget under it now; what follows a press goes where the press went.
    static void Play(const std::vector<Kept>& kept)
    {
        QPointer<QWidget> receiver;
        for (const Kept& k : kept) {
            const QMouseEvent& event = *k.event;
            if (event.type() == QEvent::MouseButtonPress)
                receiver =
                    k.widget && k.widget->isVisible() ? k.widget.data() : QApplication::widgetAt(event.globalPos());
            if (!receiver)
                continue;
            if (receiver == k.widget) {
                QMouseEvent same(event);
                QCoreApplication::sendEvent(receiver, &same);
                continue;
            }
            const QPoint global = event.globalPos();
            QMouseEvent played(event.type(), receiver->mapFromGlobal(global), receiver->window()->mapFromGlobal(global),
                               event.screenPos(), event.button(), event.buttons(), event.modifiers());
            QCoreApplication::sendEvent(receiver, &played);
        }
    }

    // A press to a widget outside modal windows is kept, and from then on what follows it.
    bool Keeps(QObject* watched, QEvent* event)
    {
        const QEvent::Type type = event->type();
        const bool follows =
            type == QEvent::MouseMove || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
        if (type != QEvent::MouseButtonPress && !(follows && !kept_.empty()))
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window()->isModal())
            return false;
        kept_.push_back(Kept{widget, std::make_unique<QMouseEvent>(*static_cast<QMouseEvent*>(event))});
        return true;
    }

    const bool replays_;
    std::vector<Kept> kept_;
};

} // namespace

void RunLongOperation(IWorkspaceController& controller, const std::function<void()>& work, HeldInput held)
{
    RunLongOperation(controller.GetProgressController(), work, held);
}

void RunLongOperation(const boost::intrusive_ptr<Core::IProgressController>& progress,
                      const std::function<void()>& work, HeldInput held)
{
    // Without an event loop to keep going there is nothing to wait in.
    if (!qApp) {
        work();
        return;
    }
    // Busy until an effect reports its steps.
    if (progress)
        progress->SetMaximum(0);

    const OverrideCursorGuard cursor{QCursor(Qt::BusyCursor)};
    InputHold hold(held);
    QEventLoop loop;
    std::exception_ptr failure;
    bool shown = false;
    bool cancelled = false;
    QTimer showProgress;
    showProgress.setSingleShot(true);
    QObject::connect(&showProgress, &QTimer::timeout, &loop, [&] {
        if (!progress)
            return;
        shown = true;
        progress->Notify(Core::IProgressController::START);
    });
    // The display goes as soon as the work ends, even when a modal window some queued event
    // opened meanwhile holds this loop: that window is the user's to close, which the display
    // would otherwise block.
    const auto ended = [&] {
        showProgress.stop();
        cancelled = failure && progress && progress->CheckForStop();
        if (shown) {
            using Event = Core::IProgressController::NotifyEvent;
            progress->Notify(cancelled ? Event::CANCELLED : failure ? Event::FAILED : Event::FINISHED);
        }
        loop.quit();
    };
    showProgress.start(SHOW_PROGRESS_AFTER_MS);
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, ended, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();

    if (cancelled)
        throw LongOperationCancelled();
    if (failure)
        std::rethrow_exception(failure);
    hold.Replay();
}

void RunLongPaint(IWorkspaceController& controller, PictureCore::IPictureCoreDrawer& drawer,
                  const std::function<void()>& work)
{
    try {
        RunLongOperation(controller, work);
    } catch (...) {
        drawer.CancelPaint(0);
        throw;
    }
}

LongOperationCancelled::LongOperationCancelled() : std::runtime_error("Cancelled by the user") {}

} // namespace Zantro::Varnel
