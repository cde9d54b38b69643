/*
 * Registers itself as a glog sink and keeps copies of error messages for a test to read. Messages
 * may arrive from other threads, so writing and reading share one mutex.
 */
#pragma once

#include <glog/logging.h>

#include <mutex>
#include <string>
#include <vector>

// Collects what is logged at error level while it lives.
class LogCapture : public google::LogSink
{
public:
    LogCapture() { google::AddLogSink(this); }
    // Has to happen before the members are destroyed, or glog could call a dead sink.
    ~LogCapture() override { google::RemoveLogSink(this); }

    void send(google::LogSeverity severity, const char*, const char*, int, const struct ::tm*, const char* message,
              size_t length) override
    {
        // Severities are ordered, so fatal messages pass as well.
        if (severity < google::GLOG_ERROR)
            return;
        std::lock_guard<std::mutex> lock(mutex_);
        // The length is passed along because the text need not end in a null.
        errors_.emplace_back(message, length);
    }

    std::vector<std::string> Errors()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return errors_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> errors_;
};
