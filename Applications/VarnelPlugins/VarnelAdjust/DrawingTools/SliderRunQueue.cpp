#include "SliderRunQueue.h"

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/ISettingsPainter.h>

#include <QGuiApplication>
#include <QObject>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace Zantro::Varnel::VarnelAdjust {

namespace {

constexpr int MAX_POS = PictureCore::IPictureCoreDrawerPainter::MAX_POS;
// A little below the window's thread: on a core another program keeps busy the looks of new
// values still show within 0.1 s, and the full render still has a fair share (at 10 it waited
// behind such a program three times as long).
constexpr int BACKGROUND_NICE = 3;

struct Job
{
    enum class Kind
    {
        Begin,
        Update,
        End
    };
    Kind kind = Kind::Begin;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
    std::optional<PictureCore::EffectsSettings> settings;
    // The look above the canvas that this render replaces; 0 for none.
    std::uint64_t look = 0;
    // The painter installed when the run began on the window's thread.
    boost::intrusive_ptr<PictureCore::ISettingsPainter> painter;
};

// Opens the run with the painter installed when it was asked for: the window may have
// installed another since (a canvas tool of its own), which stays installed for the next runs.
void BeginWith(PictureCore::IPictureCoreDrawer& drawer,
               const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter)
{
    const boost::intrusive_ptr<PictureCore::ISettingsPainter> installed = drawer.GetPainter();
    if (installed == painter) {
        drawer.BeginPaint(MAX_POS, MAX_POS);
        return;
    }
    drawer.SetPainter(painter);
    drawer.BeginPaint(MAX_POS, MAX_POS);
    drawer.SetPainter(installed);
}

void Run(const Job& job)
{
    switch (job.kind) {
    case Job::Kind::Begin:
        BeginWith(*job.drawer, job.painter);
        break;
    case Job::Kind::Update:
        job.drawer->UpdateSettings(*job.settings, false);
        break;
    case Job::Kind::End:
        job.drawer->EndPaint(MAX_POS, MAX_POS, 0);
        break;
    }
}

} // namespace

struct SliderRunQueue::Impl
{
    TargetSource target;
    PendingChanged pending;

    // The window's thread's view.
    LivePreview preview;
    // The look shown last; a render of an older one leaves it in place.
    std::uint64_t looks = 0;
    // The drawer of the open run: the image may change before the run ends.
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> open;
    const void* owner = nullptr;
    // The drag step shown only scaled down, which the end of the run renders in full.
    std::optional<PictureCore::EffectsSettings> dragged;
    std::uint64_t draggedLook = 0;
    bool reported = false;
    // Receives the worker's news on the window's thread; its end drops the news not delivered.
    QObject news;

    // Shared with the worker.
    mutable std::mutex mutex;
    std::condition_variable wake;
    // Told when the worker has nothing left to render.
    std::condition_variable idle;
    std::deque<Job> jobs;
    bool working = false;
    bool quit = false;
    std::thread worker;

    bool Busy() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return working || !jobs.empty();
    }

    void Enqueue(Job job)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The run's newest change replaces one that has not begun to render.
            if (job.kind == Job::Kind::Update && !jobs.empty() && jobs.back().kind == Job::Kind::Update)
                jobs.back() = std::move(job);
            else
                jobs.push_back(std::move(job));
            if (!worker.joinable())
                worker = std::thread([this] { Work(); });
        }
        wake.notify_one();
        Report();
    }

    void Work()
    {
        // Below the window's thread: on a busy core the looks of new values come first.
        setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), BACKGROUND_NICE);
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return quit || !jobs.empty(); });
                if (jobs.empty())
                    return;
                job = std::move(jobs.front());
                jobs.pop_front();
                working = true;
            }
            bool failed = false;
            try {
                Run(job);
            } catch (...) {
                failed = true;
                LOG(ERROR) << "Rendering the adjustment failed: " << boost::current_exception_diagnostic_information();
                if (job.kind != Job::Kind::End) {
                    try {
                        job.drawer->CancelPaint(0);
                    } catch (...) {
                        LOG(ERROR) << "Cancelling the run failed: "
                                   << boost::current_exception_diagnostic_information();
                    }
                }
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                // The rest of a failed run has nothing to render on.
                if (failed && job.kind != Job::Kind::End) {
                    while (!jobs.empty()) {
                        const bool end = jobs.front().kind == Job::Kind::End;
                        jobs.pop_front();
                        if (end)
                            break;
                    }
                }
                working = false;
            }
            idle.notify_all();
            QMetaObject::invokeMethod(
                &news, [this, look = job.look, failed] { Rendered(look, failed); }, Qt::QueuedConnection);
        }
    }

    void Rendered(std::uint64_t look, bool failed)
    {
        // The canvas shows the full photo now, unless a newer look waits for its render.
        if (failed || (look != 0 && look == looks))
            preview.Hide();
        Report();
    }

    void Report()
    {
        const bool now = open != nullptr || Busy();
        if (now == reported)
            return;
        reported = now;
        if (pending)
            pending(now);
    }
};

SliderRunQueue::SliderRunQueue(TargetSource target, PendingChanged pending) : d(std::make_unique<Impl>())
{
    d->target = std::move(target);
    d->pending = std::move(pending);
}

SliderRunQueue::~SliderRunQueue()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->quit = true;
    }
    d->wake.notify_one();
    if (d->worker.joinable())
        d->worker.join();
}

void SliderRunQueue::Begin(const void* control)
{
    if (d->open && d->owner == control)
        return;
    End(d->owner);
    const LiveTarget where = d->target();
    if (!where.drawer)
        return;
    d->dragged.reset();
    // Nothing renders: the run opens at once, and its first step can show.
    if (!d->Busy())
        where.drawer->BeginPaint(MAX_POS, MAX_POS);
    else
        d->Enqueue({Job::Kind::Begin, where.drawer, std::nullopt, 0, where.drawer->GetPainter()});
    d->open = where.drawer;
    d->owner = control;
    d->Report();
}

void SliderRunQueue::Change(const void* control, const PictureCore::EffectsSettings& settings)
{
    Begin(control);
    if (!d->open)
        return;
    LiveTarget where = d->target();
    // A look only on the image the run paints.
    if (where.drawer != d->open)
        where = LiveTarget{d->open, nullptr, nullptr};
    const bool dragging = QGuiApplication::mouseButtons() != Qt::NoButton;
    // While earlier runs render the open one is theirs: the adjust runs all start from the look
    // before the package, so the newest settings show the same on it.
    // Every render replaces the looks shown before it.
    const std::uint64_t look = ++d->looks;
    if (d->preview.Show(settings, where)) {
        if (dragging) {
            d->dragged = settings;
            d->draggedLook = look;
            return;
        }
        d->dragged.reset();
        d->Enqueue({Job::Kind::Update, where.drawer, settings, look, nullptr});
        return;
    }
    d->dragged.reset();
    // The steps of a drag on a photo the view shows whole follow the pointer in full.
    if (dragging && !d->Busy()) {
        where.drawer->UpdateSettings(settings, false);
        return;
    }
    d->Enqueue({Job::Kind::Update, where.drawer, settings, look, nullptr});
}

void SliderRunQueue::End(const void* control)
{
    if (!d->open || d->owner != control)
        return;
    d->owner = nullptr;
    const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer = std::move(d->open);
    d->open.reset();
    if (d->dragged)
        d->Enqueue({Job::Kind::Update, drawer, std::move(d->dragged), d->draggedLook, nullptr});
    d->dragged.reset();
    d->Enqueue({Job::Kind::End, drawer, std::nullopt, 0, nullptr});
}

void SliderRunQueue::Finish()
{
    End(d->owner);
    std::unique_lock<std::mutex> lock(d->mutex);
    d->idle.wait(lock, [this] { return !d->working && d->jobs.empty(); });
}

bool SliderRunQueue::IsPending() const
{
    return d->open != nullptr || d->Busy();
}

} // namespace Zantro::Varnel::VarnelAdjust
