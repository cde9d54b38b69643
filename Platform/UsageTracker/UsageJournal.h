#pragma once

#include <UsageTracker/IApplicationTracker.h>

#include <string>
#include <vector>

namespace Zantro::Tracking {

// One thing a stand-in was given: which stand-in, what and with which parameters.
struct UsageRecord
{
    std::string source;
    std::string name;
    ParamListString params;

    friend bool operator==(const UsageRecord& a, const UsageRecord& b)
    {
        return a.source == b.source && a.name == b.name && a.params == b.params;
    }
};

// Where the tracking, feedback, update and crash-report stand-ins record what they would have
// sent: each record goes to the log at information level and is kept in memory (the latest
// MAX_RECORDS). Safe from any thread.
class USAGETRACKER_EXPORT UsageJournal
{
public:
    static constexpr std::size_t MAX_RECORDS = 1000;

    static void Record(const std::string& source, const std::string& name, const ParamListString& params = {});
    static std::vector<UsageRecord> Records();
    static void Clear();
};

} // namespace Zantro::Tracking
