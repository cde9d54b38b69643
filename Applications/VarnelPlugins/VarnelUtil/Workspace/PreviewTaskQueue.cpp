/*
 * Serves a vector from its back and keeps the raw tasks together at its front. Push alone
 * maintains that order and Pop relies on it; there is no lock in here.
 */
#include "PreviewTaskQueue.h"

#include <algorithm>

namespace Zantro::Varnel {

PreviewTaskQueue::PreviewTaskQueue() = default;

PreviewTaskQueue::~PreviewTaskQueue() = default;

void PreviewTaskQueue::Push(TaskPtr& task)
{
    // With R for raw and N for other tasks, pushing R2 onto [R1, N1, N2] gives [R1, R2, N2, N1],
    // so N1 is served next. With raw tasks only, the new one is appended.
    if (task->isRaw != 0) {
        const auto lower = std::find_if(tasks.begin(), tasks.end(),
                                        [&task](const TaskPtr& queued) { return queued->isRaw < task->isRaw; });
        if (lower != tasks.end()) {
            // The new task takes the place of the first lower one, which moves to the back.
            TaskPtr displaced = std::move(*lower);
            *lower = std::move(task);
            tasks.push_back(std::move(displaced));
            return;
        }
    }
    tasks.push_back(std::move(task));
}

PreviewTaskQueue::TaskPtr PreviewTaskQueue::Pop()
{
    if (tasks.empty())
        return {};
    TaskPtr task = std::move(tasks.back());
    tasks.pop_back();
    return task;
}

bool PreviewTaskQueue::Empty() const
{
    return tasks.empty();
}

void PreviewTaskQueue::Clear()
{
    tasks.clear();
}

} // namespace Zantro::Varnel
