#pragma once

#include <QFutureWatcher>
#include <QtConcurrent>

#include <functional>
#include <utility>

namespace Zantro::Varnel {

// Work for the screen done beside the GUI thread, one job at a time: a job may hold what takes
// one caller at a time (a resizer). Each job is made for a key that says what it is of; its
// result reaches `done` from the event loop with that key, for the owner to take while it is
// still wanted. A job's work holds copies only, as it may outlive its owner; once the owner is
// gone the result is dropped.
template <typename Key, typename Result>
class BackgroundJob
{
public:
    using Done = std::function<void(const Key& key, const Result& result)>;

    explicit BackgroundJob(Done done) : done_(std::move(done))
    {
        QObject::connect(&watcher_, &QFutureWatcher<Result>::finished, &watcher_,
                         [this] { done_(key_, watcher_.result()); });
    }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Starts `work` for `key` unless a job runs.
    template <typename Work>
    void Start(const Key& key, Work&& work)
    {
        if (watcher_.isRunning())
            return;
        key_ = key;
        watcher_.setFuture(QtConcurrent::run(std::forward<Work>(work)));
    }

    bool IsRunning() const { return watcher_.isRunning(); }
    // Its result still reaches `done` from the event loop.
    void Wait() { watcher_.waitForFinished(); }

private:
    Done done_;
    QFutureWatcher<Result> watcher_;
    Key key_{};
};

} // namespace Zantro::Varnel
