#pragma once

#include <Application/ApplicationExport.h>

#include <deque>
#include <memory>
#include <string>

namespace Zantro::App {

// Marks each running session of the executable in a small INI file and, at start, reports the
// sessions whose marks were left behind by a process that is gone: those crashed or were killed.
class APPLICATION_EXPORT CrashTracker
{
public:
    CrashTracker();
    // For tests: the marker file at an explicit path.
    explicit CrashTracker(const std::string& markerFile);
    ~CrashTracker();
    CrashTracker(const CrashTracker&) = delete;
    CrashTracker& operator=(const CrashTracker&) = delete;

    // The session ended normally: its mark goes.
    void StopSession();
    // Forgets the reported crashes and wipes every mark.
    void ClearHistory();

    bool HasUnreportedCrash() const;
    std::deque<std::string> BadSessionsList() const;
    std::string SessionId() const;

    // Where the marks of this executable are kept.
    static std::string DefaultMarkerFile();

private:
    void StartSession();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::App
