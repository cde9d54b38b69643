#pragma once

#include <RunTimesReporter.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>

namespace Zantro::Bench {

// One piece of our work beside its peer at 12 and 24 megapixels: registers both per size, runs
// them on the wall clock and prints "<title> at <size>: <ratio>" (ours / peer) after the runs.
struct SizedPeers
{
    using Body = std::function<void(benchmark::State&, int width, int height)>;

    std::string ours;
    Body oursBody;
    std::string peer;
    Body peerBody;
    // Printed before each ratio, and after it what is wanted, when given.
    std::string title;
    std::string wanted;

    int Run(int argc, char** argv) const
    {
        for (const Size& size : kSizes) {
            const int w = size.width, h = size.height;
            benchmark::RegisterBenchmark((ours + "_" + size.name).c_str(),
                                         [body = oursBody, w, h](benchmark::State& state) { body(state, w, h); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark((peer + "_" + size.name).c_str(),
                                         [body = peerBody, w, h](benchmark::State& state) { body(state, w, h); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
        benchmark::Initialize(&argc, argv);
        RunTimesReporter reporter(RunTimesReporter::Clock::Wall);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        for (const Size& size : kSizes) {
            const auto a = reporter.seconds.find(ours + "_" + size.name);
            const auto b = reporter.seconds.find(peer + "_" + size.name);
            if (a != reporter.seconds.end() && b != reporter.seconds.end() && b->second > 0)
                std::printf("%s at %s: %.2f%s\n", title.c_str(), size.name, a->second / b->second,
                            wanted.empty() ? "" : (" (" + wanted + ")").c_str());
        }
        benchmark::Shutdown();
        return 0;
    }

private:
    struct Size
    {
        const char* name;
        int width;
        int height;
    };
    static constexpr Size kSizes[] = {{"12MP", 4000, 3000}, {"24MP", 6000, 4000}};
};

} // namespace Zantro::Bench
