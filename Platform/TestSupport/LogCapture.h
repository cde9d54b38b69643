#pragma once

#include <glog/logging.h>

#include <mutex>
#include <string>
#include <vector>

namespace Zantro::Testing {

// Collects what glog logs, on any thread, while it lives.
class LogCapture : public google::LogSink
{
public:
    LogCapture() { google::AddLogSink(this); }
    ~LogCapture() override { google::RemoveLogSink(this); }

    void send(google::LogSeverity severity, const char*, const char*, int, const google::LogMessageTime&,
              const char* message, size_t length) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back({severity, std::string(message, length)});
    }

    // The messages logged at exactly this severity, in order.
    std::vector<std::string> Lines(google::LogSeverity severity) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> out;
        for (const Line& line : lines_)
            if (line.severity == severity)
                out.push_back(line.text);
        return out;
    }
    std::vector<std::string> Infos() const { return Lines(google::GLOG_INFO); }
    std::vector<std::string> Errors() const { return Lines(google::GLOG_ERROR); }

private:
    struct Line
    {
        google::LogSeverity severity;
        std::string text;
    };
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

// Lets glog log from `level` up while it lives, whatever level an earlier test of the process set.
class MinLogLevelScope
{
public:
    explicit MinLogLevelScope(int level) : previous_(FLAGS_minloglevel) { FLAGS_minloglevel = level; }
    ~MinLogLevelScope() { FLAGS_minloglevel = previous_; }
    MinLogLevelScope(const MinLogLevelScope&) = delete;
    MinLogLevelScope& operator=(const MinLogLevelScope&) = delete;

private:
    int previous_;
};

} // namespace Zantro::Testing
