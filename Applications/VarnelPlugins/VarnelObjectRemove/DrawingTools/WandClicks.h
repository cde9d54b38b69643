#pragma once

#include <VarnelObjectRemove/VarnelObjectRemoveExport.h>

#include <PictureCore/ICoreEventHandler.h>

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>

class QGraphicsScene;

namespace Zantro::Varnel::VarnelObjectRemove {

// The wand's clicks on one image, worked out beside the window one after another in the order
// they came: on a camera photo a click's region takes most of a second, and the window answers
// meanwhile. Each click adds to the selection the one before left, so none is dropped. What
// reads or changes the selection (a removal, a reset, another painter) waits for them first, and
// so does the input outside the canvas (a key such as Ctrl+Z, a button, a menu): what the user
// did after a click acts after it. One per scene, its child: the tools and the panel of one
// image share it.
class VARNELOBJECTREMOVE_EXPORT WandClicks : public QObject
{
    Q_OBJECT

public:
    // The scene's queue, made on first use.
    static WandClicks& Of(QGraphicsScene& scene);

    // Waits for the clicks still queued: each lands as it would have.
    ~WandClicks() override;

    // Runs `job` beside the window after the jobs posted before it. A job that throws is logged
    // and shown as the window shows a failed operation; the next ones run.
    void Post(std::function<void()> job);
    // Returns once every job posted so far has run; call beside the window.
    void Finish();
    // Whether every job posted so far has run.
    bool Idle() const { return pending_ == 0; }
    // Finish for the window's thread: the window goes on painting meanwhile, its input waits.
    void Settle();

signals:
    // A job failed.
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

protected:
    // Holds a key or a press outside the canvas until the queued clicks have landed.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WandClicks(QGraphicsScene& scene);
    // Whether `watched` is the canvas of a view of the scene: more clicks queue after these.
    bool OnCanvas(const QObject* watched) const;

    QThreadPool worker_;
    // Jobs posted and not yet run to their end.
    std::atomic<int> pending_{0};
    // Settle's wait is under way: input it lets through is not held again.
    bool settling_ = false;
};

} // namespace Zantro::Varnel::VarnelObjectRemove
