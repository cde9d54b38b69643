#include "WandClicks.h"

#include <VarnelUtil/Utils/LongOperation.h>

#include <CoreIface/IProgressController.h>

#include <QGraphicsScene>

namespace Zantro::Varnel::VarnelObjectRemove {

WandClicks& WandClicks::Of(QGraphicsScene& scene)
{
    if (auto* found = scene.findChild<WandClicks*>(QString(), Qt::FindDirectChildrenOnly))
        return *found;
    return *new WandClicks(scene);
}

WandClicks::WandClicks(QGraphicsScene& scene) : QObject(&scene)
{
    // One thread: the clicks land in the order they came.
    worker_.setMaxThreadCount(1);
    // Kept between clicks: a new thread each time would only cost.
    worker_.setExpiryTimeout(-1);
}

WandClicks::~WandClicks()
{
    Finish();
}

void WandClicks::Post(std::function<void()> job)
{
    ++pending_;
    worker_.start([this, job = std::move(job)] {
        job();
        --pending_;
    });
}

void WandClicks::Finish()
{
    worker_.waitForDone();
}

void WandClicks::Settle()
{
    if (pending_ > 0)
        RunLongOperation(nullptr, [this] { Finish(); });
}

} // namespace Zantro::Varnel::VarnelObjectRemove
