#pragma once

#include <VarnelObjectRemove/VarnelObjectRemoveExport.h>

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>

class QGraphicsScene;

namespace Zantro::Varnel::VarnelObjectRemove {

// The wand's clicks on one image, worked out beside the window one after another in the order
// they came: on a camera photo a click's region takes most of a second, and the window answers
// meanwhile. Each click adds to the selection the one before left, so none is dropped. What
// reads or changes the selection (a removal, a reset, another painter) waits for them first.
// One per scene, its child: the tools and the panel of one image share it.
class VARNELOBJECTREMOVE_EXPORT WandClicks : public QObject
{
    Q_OBJECT

public:
    // The scene's queue, made on first use.
    static WandClicks& Of(QGraphicsScene& scene);

    // Waits for the clicks still queued: each lands as it would have.
    ~WandClicks() override;

    // Runs `job` beside the window after the jobs posted before it.
    void Post(std::function<void()> job);
    // Returns once every job posted so far has run; call beside the window.
    void Finish();
    // Finish for the window's thread: the window goes on painting meanwhile, its input waits.
    void Settle();

private:
    explicit WandClicks(QGraphicsScene& scene);

    QThreadPool worker_;
    // Jobs posted and not yet run to their end.
    std::atomic<int> pending_{0};
};

} // namespace Zantro::Varnel::VarnelObjectRemove
