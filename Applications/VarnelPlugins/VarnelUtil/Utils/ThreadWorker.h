#pragma once

#include <PictureUtilInt/ThreadPriority.h>

#include <glog/logging.h>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/exception/exception.hpp>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Zantro::PictureUtil {

// One background thread that turns tasks into results. The derived class keeps the tasks (every
// store call is made under the worker's task lock), decides what processing means and where
// results go; it calls Stop first thing in its destructor.
template <class Task, class Result>
class ThreadWorker
{
public:
    using TaskPtr = std::unique_ptr<Task>;

    explicit ThreadWorker(std::string name) : name_(std::move(name)) { VLOG(30) << name_ << " created"; }
    ThreadWorker(const ThreadWorker&) = delete;
    ThreadWorker& operator=(const ThreadWorker&) = delete;

    virtual ~ThreadWorker() { VLOG(30) << name_ << " dead"; }

    // Returns once the thread runs. Priority 1 asks for a low thread priority; other values keep it.
    void Start(int priority)
    {
        VLOG(30) << name_ << " wait for thread start";
        thread_ = std::thread(&ThreadWorker::Run, this);
        started_.get_future().wait();
        VLOG(30) << name_ << " thread started";
        if (priority == 1 && !SetThreadLowPriority(thread_))
            LOG(WARNING) << name_ << " cannot set low priority";
    }

    // Finishes the task in progress, drops none of the stored ones and joins the thread.
    void Stop()
    {
        VLOG(30) << name_ << " wait for thread stop";
        running_.exchange(false);
        {
            std::lock_guard<std::mutex> lock(waitMutex_);
            wakeUp_.notify_all();
        }
        if (thread_.joinable())
            thread_.join();
        VLOG(30) << name_ << " thread stopped";
    }

    void AddTask(TaskPtr task)
    {
        {
            std::lock_guard<std::mutex> lock(tasksMutex_);
            PushTask(task);
        }
        std::lock_guard<std::mutex> lock(waitMutex_);
        wakeUp_.notify_all();
    }

    bool HasTask() const
    {
        std::lock_guard<std::mutex> lock(tasksMutex_);
        return HasTasks();
    }

protected:
    // Takes ownership by moving out of task.
    virtual void PushTask(TaskPtr& task) = 0;
    // Moves the next task into task; leaving it empty means nothing to do this time.
    virtual void PopTask(TaskPtr& task) = 0;
    virtual void ClearTasks() = 0;
    virtual bool HasTasks() const = 0;
    virtual Result Process(const Task& task) = 0;
    virtual void OnResult(const Result& result) = 0;
    virtual void OnError(const TaskPtr& /*task*/, std::exception_ptr /*error*/) {}
    virtual void OnThreadStarted() {}
    virtual void OnThreadStopped() {}

    // The lock under which the derived class may touch its task store from outside the worker.
    std::mutex& TasksMutex() const { return tasksMutex_; }

private:
    void Run()
    {
        started_.set_value(1);
        OnThreadStarted();
        while (running_) {
            {
                std::unique_lock<std::mutex> lock(waitMutex_);
                wakeUp_.wait(lock, [this] { return !running_ || HasTask(); });
            }
            if (!running_)
                break;
            TaskPtr task;
            {
                std::lock_guard<std::mutex> lock(tasksMutex_);
                PopTask(task);
            }
            if (task)
                RunTask(task);
        }
        OnThreadStopped();
    }

    void RunTask(const TaskPtr& task)
    {
        try {
            OnResult(Process(*task));
        } catch (const boost::exception& e) {
            const std::exception_ptr error = std::current_exception();
            LOG(WARNING) << boost::diagnostic_information(e, true);
            OnError(task, error);
        } catch (const std::exception& e) {
            const std::exception_ptr error = std::current_exception();
            LOG(WARNING) << e.what();
            OnError(task, error);
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            LOG(WARNING) << "Unknown error";
            OnError(task, error);
        }
    }

    const std::string name_;
    std::atomic<bool> running_{true};
    std::promise<int> started_;
    std::mutex waitMutex_;
    mutable std::mutex tasksMutex_;
    std::condition_variable wakeUp_;
    std::thread thread_;
};

} // namespace Zantro::PictureUtil
