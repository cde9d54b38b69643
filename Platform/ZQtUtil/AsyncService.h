#pragma once

#include <ZQtUtil/ZQtUtilExport.h>

#include <exception>
#include <functional>
#include <memory>

class QObject;

namespace Zantro::Util {

// Runs work off the GUI thread and finishes it on the GUI thread. Post work,
// attach a completion, start. The completion receives what the work threw (null when it
// returned) and is dropped when its context is destroyed first. The service's destructor asks
// the running work to stop and waits for it; work not started yet never runs.
class ZQTUTIL_EXPORT AsyncService
{
public:
    // What the work may report and ask; reporting progress is optional.
    class ZQTUTIL_EXPORT Progress
    {
    public:
        virtual ~Progress();
        virtual void Report(int percent) = 0;
        virtual bool IsCancelled() const = 0;
    };

    using Work = std::function<void(Progress& progress)>;
    using Completion = std::function<void(std::exception_ptr error)>;

    class Task
    {
    public:
        // One completion per task; a second replaces the first.
        Task& Then(QObject* context, Completion completion);
        void Start();

    private:
        friend class AsyncService;
        struct State;
        explicit Task(std::shared_ptr<State> state);
        std::shared_ptr<State> state_;
    };

    AsyncService();
    ~AsyncService();
    AsyncService(const AsyncService&) = delete;
    AsyncService& operator=(const AsyncService&) = delete;

    Task Post(Work work);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Util
