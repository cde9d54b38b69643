/*
 * Writes each record to the log and appends it to one process-wide queue guarded by a mutex;
 * readers get a copy, so they hold no lock while they look at it.
 */
#include "UsageJournal.h"

#include <glog/logging.h>

#include <deque>
#include <mutex>

namespace Zantro::Tracking {

namespace {

struct Journal
{
    std::mutex mutex;
    std::deque<UsageRecord> records;
};

Journal& TheJournal()
{
    // Built on first use, which the language makes thread-safe, so there is no start-up order to
    // keep.
    static Journal journal;
    return journal;
}

} // namespace

void UsageJournal::Record(const std::string& source, const std::string& name, const ParamListString& params)
{
    std::string text;
    for (const auto& [key, value] : params)
        text += (text.empty() ? "" : ", ") + key + "=" + value;
    LOG(INFO) << source << " (recorded, nothing sent): " << name << " {" << text << "}";

    Journal& journal = TheJournal();
    const std::lock_guard<std::mutex> lock(journal.mutex);
    journal.records.push_back({source, name, params});
    // One record comes in per call, so dropping one is enough: the 1001st push leaves 1000.
    if (journal.records.size() > MAX_RECORDS)
        journal.records.pop_front();
}

std::vector<UsageRecord> UsageJournal::Records()
{
    Journal& journal = TheJournal();
    const std::lock_guard<std::mutex> lock(journal.mutex);
    return {journal.records.begin(), journal.records.end()};
}

void UsageJournal::Clear()
{
    Journal& journal = TheJournal();
    const std::lock_guard<std::mutex> lock(journal.mutex);
    journal.records.clear();
}

} // namespace Zantro::Tracking
