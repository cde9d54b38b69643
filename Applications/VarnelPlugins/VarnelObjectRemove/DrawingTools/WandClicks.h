#pragma once

#include <VarnelObjectRemove/VarnelObjectRemoveExport.h>

#include <PictureCore/ICoreEventHandler.h>

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>

class QEvent;
class QGraphicsScene;

namespace Zantro::Varnel::VarnelObjectRemove {

// The wand's clicks on one image, worked out beside the window one after another in the order
// they came: on a camera photo a click's region takes most of a second, and the window answers
// meanwhile. Each click adds to the selection the one before left, so none is dropped. What
// reads or changes the selection (a removal, a reset, another painter) waits for them first, and
// so does the input outside the canvas (a key such as Ctrl+Z, a button, a menu, a close or a
// drop) and a press on the canvas other than a left one: what the user did after a click acts
// after it. That input is watched only while clicks are queued. One per scene, its child: the
// tools and the panel of one image share it.
class VARNELOBJECTREMOVE_EXPORT WandClicks : public QObject
{
    Q_OBJECT

public:
    // The scene's queue, made on first use.
    static WandClicks& Of(QGraphicsScene& scene);

    // Waits for the clicks still queued: each lands as it would have.
    ~WandClicks() override;

    // On the window's thread: runs `job` beside it after the jobs posted before it. A job that
    // throws is logged and shown as the window shows a failed operation; the next ones run.
    void Post(std::function<void()> job);
    // Returns once every job posted so far has run; call beside the window.
    void Finish();
    // Whether every job posted so far has run.
    bool Idle() const { return pending_ == 0; }
    // Finish for the window's thread: the window goes on painting meanwhile, and the user's
    // input waits in its queue, none of it dropped.
    void Settle();

signals:
    // A job failed.
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

private:
    class InputHold;

    explicit WandClicks(QGraphicsScene& scene);
    // Runs the window until the jobs posted so far have run, the user's input left in its queue.
    void Wait();
    // Waits first when `event` to `watched` must act after the queued clicks.
    void Hold(QObject* watched, QEvent* event);
    // Whether `watched` is the canvas of a view of the scene: more clicks queue after these.
    bool OnCanvas(const QObject* watched) const;
    // On the window's thread once the queue has run dry: nothing is watched until the next Post.
    void Drained();

    QThreadPool worker_;
    // Jobs posted and not yet run to their end.
    std::atomic<int> pending_{0};
    // A wait is under way: input it lets through (a modal window's) is not held again.
    bool settling_ = false;
    // Watches the application's input while jobs are queued; null otherwise. A child.
    InputHold* hold_ = nullptr;
};

} // namespace Zantro::Varnel::VarnelObjectRemove
