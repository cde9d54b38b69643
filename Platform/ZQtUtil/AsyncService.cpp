#include "AsyncService.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace Zantro::Util {

AsyncService::Progress::~Progress() = default;

struct AsyncService::Task::State : AsyncService::Progress
{
    Work work;
    QPointer<QObject> context;
    Completion completion;
    std::shared_ptr<std::atomic<bool>> cancelled;
    std::function<void(std::shared_ptr<State>)> starter;

    void Report(int) override {}
    bool IsCancelled() const override { return cancelled->load(); }
};

struct AsyncService::Impl
{
    // Shared with the tasks: a completion still queued when the service is gone reads it.
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
    std::mutex mutex;
    std::vector<std::thread> threads;
};

AsyncService::Task::Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

AsyncService::Task& AsyncService::Task::Then(QObject* context, Completion completion)
{
    state_->context = context;
    state_->completion = std::move(completion);
    return *this;
}

void AsyncService::Task::Start()
{
    if (state_->starter)
        state_->starter(state_);
    state_->starter = nullptr;
}

AsyncService::AsyncService() : d(std::make_unique<Impl>()) {}

AsyncService::~AsyncService()
{
    *d->cancelled = true;
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        threads.swap(d->threads);
    }
    for (std::thread& thread : threads)
        thread.join();
}

AsyncService::Task AsyncService::Post(Work work)
{
    auto state = std::make_shared<Task::State>();
    state->work = std::move(work);
    state->cancelled = d->cancelled;
    Impl* impl = d.get();
    state->starter = [impl](std::shared_ptr<Task::State> task) {
        std::lock_guard<std::mutex> lock(impl->mutex);
        if (*impl->cancelled)
            return;
        impl->threads.emplace_back([task] {
            std::exception_ptr error;
            try {
                task->work(*task);
            } catch (...) {
                // Whatever the work throws goes to the completion; nothing ends the process.
                error = std::current_exception();
            }
            if (!task->completion || task->IsCancelled() || !QCoreApplication::instance())
                return;
            // Queued to the GUI thread; the context is looked at there only, where it lives, and
            // a context gone by then drops the completion.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [task, error] {
                    if (task->context && !task->IsCancelled())
                        task->completion(error);
                },
                Qt::QueuedConnection);
        });
    };
    return Task(state);
}

} // namespace Zantro::Util
