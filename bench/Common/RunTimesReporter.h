#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace Zantro::Bench {

// Keeps each run's time per iteration by the benchmark's name and arguments, while the console
// shows the runs as usual, so that main can print the ratios of peers measured in the same
// process. With repetitions, the median of them is kept.
class RunTimesReporter : public benchmark::ConsoleReporter
{
public:
    enum class Clock
    {
        Cpu,
        Wall
    };

    explicit RunTimesReporter(Clock clock) : clock_(clock) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // A median of repetitions, reported after them, stands for them.
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median))
                continue;
            const double total = clock_ == Clock::Cpu ? run.cpu_accumulated_time : run.real_accumulated_time;
            // The arguments belong to the key, or one benchmark's cases would overwrite each other.
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            seconds[name] = total / double(run.iterations);
        }
    }

    std::map<std::string, double> seconds;

private:
    Clock clock_;
};

} // namespace Zantro::Bench
