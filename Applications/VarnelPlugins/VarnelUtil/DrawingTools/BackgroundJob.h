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
        QObject::connect(&watcher_, &QFutureWatcher<Result>::finished, &watcher_, [this] { Deliver(); });
    }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Starts `work` for `key` unless a job runs. A job that has ended but whose result still
    // waits in the event loop hands it to `done` first: a new job would drop it, and owners that
    // ask on every paint would then never see one. Nothing starts if that result was for `key`.
    template <typename Work>
    void Start(const Key& key, Work&& work)
    {
        if (watcher_.isRunning())
            return;
        if (undelivered_) {
            const Key delivered = key_;
            Deliver();
            // `done` may have started the next job itself.
            if (delivered == key || watcher_.isRunning() || undelivered_)
                return;
        }
        key_ = key;
        undelivered_ = true;
        watcher_.setFuture(QtConcurrent::run(std::forward<Work>(work)));
    }

    bool IsRunning() const { return watcher_.isRunning(); }
    // A job was started whose result has not reached `done` yet.
    bool IsUndelivered() const { return undelivered_; }
    // Its result still reaches `done` from the event loop.
    void Wait() { watcher_.waitForFinished(); }
    // The job, to wait for where the owner may be gone by its end.
    QFuture<Result> Future() const { return watcher_.future(); }
    // Waits for the job and hands its result to `done` now rather than from the event loop;
    // nothing when no result is undelivered.
    void Finish()
    {
        if (!undelivered_)
            return;
        watcher_.waitForFinished();
        Deliver();
    }

private:
    void Deliver()
    {
        if (!undelivered_)
            return;
        undelivered_ = false;
        done_(key_, watcher_.result());
    }

    Done done_;
    QFutureWatcher<Result> watcher_;
    Key key_{};
    bool undelivered_ = false;
};

} // namespace Zantro::Varnel
